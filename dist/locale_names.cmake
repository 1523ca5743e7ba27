# SPDX-FileCopyrightText: 2026 The KIVRA developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Writes the languages of a file merged by msgfmt --xml as the desktop's
# locale names (pt_BR, zh_CN), the names GLib matches the player's locale
# against when a file manager shows a type's comment. gettext from 0.22 on
# writes them as BCP 47 tags instead (pt-BR, zh-Hans-CN), which that lookup
# never finds, so that a Chinese desktop would show the English comment.
#
# Usage: cmake -DFILE=<merged file> "-DLANGUAGES=<language;...>" -P locale_names.cmake
file(READ ${FILE} text)
set(before "${text}")
foreach(language IN LISTS LANGUAGES)
  if(language MATCHES "^([a-z]+)_([A-Z]+)$")
    set(code ${CMAKE_MATCH_1})
    set(region ${CMAKE_MATCH_2})
    # The language, a script or other subtags, then the region.
    string(REGEX REPLACE "xml:lang=\"${code}(-[A-Za-z0-9]+)*-${region}\"" "xml:lang=\"${language}\"" text "${text}")
  endif()
endforeach()
if(NOT text STREQUAL before)
  file(WRITE ${FILE} "${text}")
endif()
