#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The KIVRA developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Makes the gettext template of the texts that the desktop reads about KIVRA
# (the menu entry, the AppStream metainfo and the saved-game type) and
# brings every language's .po file in translations/ up to date with it.
# Run it after changing an English text in dist/, then translate what
# msgmerge marks untranslated or fuzzy.
#   scripts/update_desktop_translations.sh                    the template and the .po files
#   scripts/update_desktop_translations.sh --template FILE    only the template, written to FILE
# The build merges the .po files back into the three files (dist/CMakeLists.txt).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"

template=translations/kivra.pot
only_template=false
if [[ "${1:-}" == "--template" ]]; then
  template=${2:?usage: update_desktop_translations.sh [--template FILE]}
  only_template=true
fi

# The rules that say which XML elements a translator sees are the ones the
# formats' own packages ship (appstream, shared-mime-info), named here so
# that gettext's older copy of the metainfo rules, which does not know
# translate="no", cannot be picked instead.
its_dir=/usr/share/gettext/its
for rules in metainfo.its shared-mime-info.its; do
  [[ -f "$its_dir/$rules" ]] || {
    echo "update_desktop_translations: $its_dir/$rules is missing; scripts/setup.sh installs it" >&2
    exit 1
  }
done

# The program's name, KIVRA, is the same in every language: the menu
# entry's Name is left out, the metainfo marks its name translate="no".
# A text that two files share (the entry's Comment and the metainfo's
# summary) becomes one message.
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
common=(--from-code=UTF-8 --add-comments --package-name=kivra
  "--copyright-holder=The KIVRA developers" --msgid-bugs-address=kivra@kivra.invalid)
xgettext "${common[@]}" -k --keyword=GenericName --keyword=Comment --keyword=Keywords \
  -o "$scratch/kivra.pot" dist/kivra.desktop.in
xgettext "${common[@]}" --join-existing --its="$its_dir/metainfo.its" \
  -o "$scratch/kivra.pot" dist/io.github.kivra.kivra.metainfo.xml
xgettext "${common[@]}" --join-existing --its="$its_dir/shared-mime-info.its" \
  -o "$scratch/kivra.pot" dist/kivra-savedgame.xml

# xgettext's header comment is a form to fill in; the template says its
# licence instead, like every file here. The translations are CC0-1.0 like
# the metainfo, whose installed copy carries them. (The markers keep reuse
# from reading the lines written out as this script's own licence.)
# REUSE-IgnoreStart
{
  echo '# Texts of the menu entry, the AppStream metainfo and the saved-game type.'
  echo '# SPDX-FileCopyrightText: 2026 The KIVRA developers'
  echo '# SPDX-License-Identifier: CC0-1.0'
  sed -n '/^#, fuzzy$/,$p' "$scratch/kivra.pot"
} >"$template"
# REUSE-IgnoreEnd

if ! $only_template; then
  while read -r lang; do
    msgmerge --quiet --update --backup=none --previous "translations/$lang.po" "$template"
  done < <(grep -v '^#' translations/LINGUAS | tr ' ' '\n' | grep .)
fi
