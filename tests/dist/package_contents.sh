#!/bin/bash
# SPDX-FileCopyrightText: 2026 The KIVRA developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Proves that the built package lays KIVRA out where a Linux desktop looks for
# it: the program in /usr/games, the menu entry and the AppStream data valid,
# a .kvr file known as a KIVRA saved game, the manual page readable, and the
# program, started as the menu entry starts it, finding its data and playing.
# The clean-room check (clean_room_test.sh) runs it on the package that sbuild
# built.
#
# Usage: package_contents.sh <source folder> <.deb> <scratch folder> <end-to-end test script>
set -u

readonly USAGE="usage: package_contents.sh <source folder> <.deb> <scratch folder> <e2e script>"
readonly SRC=${1:?$USAGE}
readonly deb=${2:?$USAGE}
readonly WORK=${3:?$USAGE}
E2E=${4:?$USAGE}
E2E=$(realpath "$E2E") || exit 1
readonly E2E

fail() { echo "FAIL: $*" >&2; exit 1; }

for tool in dpkg-deb dpkg-parsechangelog man appstreamcli desktop-file-validate update-mime-database \
    update-desktop-database gio xmllint file; do
    command -v "$tool" >/dev/null || fail "$tool is not installed; scripts/setup.sh --test installs it"
done

rm -rf "$WORK"
mkdir -p "$WORK"
version=$(dpkg-parsechangelog -l "$SRC/debian/changelog" -S Version) || fail "cannot read debian/changelog"

root="$WORK/root"
dpkg-deb -x "$deb" "$root" || fail "cannot unpack the package"

expected=(
    usr/games/kivra
    usr/share/kivra/begin.wav usr/share/kivra/right.wav usr/share/kivra/wrong.wav
    usr/share/kivra/lose.wav usr/share/kivra/score.wav
    usr/share/kivra/boss2.bmp usr/share/kivra/smile.ico usr/share/kivra/sad.ico
    usr/share/kivra/boss2@2x.png usr/share/kivra/smile@2x.png usr/share/kivra/sad@2x.png
    usr/share/applications/kivra.desktop
    usr/share/metainfo/io.github.kivra.kivra.metainfo.xml
    usr/share/mime/packages/kivra.xml
    usr/share/icons/hicolor/scalable/apps/kivra.svg
    usr/share/man/man6/kivra.6.gz
    usr/share/doc/kivra/copyright usr/share/doc/kivra/changelog.gz
)
for size in 16 32 48 64 128 256; do
    expected+=("usr/share/icons/hicolor/${size}x${size}/apps/kivra.png")
done
for f in "${expected[@]}"; do
    [ -f "$root/$f" ] || fail "the package lacks $f"
done
[ -x "$root/usr/games/kivra" ] || fail "usr/games/kivra is not executable"
[ ! -e "$root/usr/bin" ] || fail "the package puts something in usr/bin: $(ls "$root/usr/bin")"
for size in 16 32 48 64 128 256; do
    file "$root/usr/share/icons/hicolor/${size}x${size}/apps/kivra.png" | grep -q "$size x $size" ||
        fail "the ${size}x${size} icon has another size"
done

depends=$(dpkg-deb -f "$deb" Depends)
mapfile -t fonts <"$SRC/platform/font-packages.txt"
for needed in libqt6widgets6 libsdl2 libc6 qt6-qpa-plugins qt6-wayland libqt6svg6 "${fonts[@]}"; do
    [[ "$depends" == *"$needed"* ]] || fail "the package does not depend on $needed: $depends"
done
# The faces of the other scripts are recommended, not required: the desktop's
# own faces draw those languages without them.
recommends=$(dpkg-deb -f "$deb" Recommends)
mapfile -t script_fonts <"$SRC/platform/script-font-packages.txt"
for wanted in qt6-translations-l10n "${script_fonts[@]}"; do
    [[ ", $recommends," == *", $wanted,"* ]] || fail "the package does not recommend $wanted: $recommends"
    [[ ", $depends," != *", $wanted,"* ]] || fail "the package depends on $wanted, which it should only recommend"
done
[ "$(dpkg-deb -f "$deb" Section)" = games ] || fail "the package is not in the section games"

# The version the program prints is the package's.
[ "$("$root/usr/games/kivra" --version)" = "kivra $version" ] ||
    fail "the program's version is not the package's $version: $("$root/usr/games/kivra" --version)"

# The manual page: man reads it without a complaint, and it names the
# options, the saved game, the data folder and the exit statuses.
page=$(LC_ALL=C MANWIDTH=80 man --warnings -l "$root/usr/share/man/man6/kivra.6.gz" 2>"$WORK/man.err") ||
    fail "man cannot read the manual page"
[ ! -s "$WORK/man.err" ] || { cat "$WORK/man.err"; fail "man complains about the manual page"; }
for words in 'kivra - number-finding game for the desktop' '--help' '--version' 'FILE' \
    '/usr/share/kivra/' '.kvr' 'EXIT STATUS' 'No X or Wayland display'; do
    grep -qF -- "$words" <<<"$page" || fail "the manual page does not say '$words'"
done

entry="$root/usr/share/applications/kivra.desktop"
metainfo="$root/usr/share/metainfo/io.github.kivra.kivra.metainfo.xml"
desktop-file-validate "$entry" || fail "the desktop entry does not validate"
grep -qx 'Categories=Game;LogicGame;' "$entry" || fail "wrong categories"
"$(dirname "$0")/validate_metainfo.sh" "$metainfo" || fail "the AppStream metainfo does not validate"
grep -q '<project_license>GPL-3.0-or-later</project_license>' "$metainfo" ||
    fail "the metainfo does not name the program's licence"

# Saved games: the desktop entry takes them, the metainfo names their type,
# and the type itself says what a .kvr file is and how it looks.
readonly TYPE=application/x-kivra-savedgame
grep -qx "MimeType=$TYPE;" "$entry" || fail "the desktop entry takes no saved games"
grep -qx 'Exec=/usr/games/kivra %f' "$entry" || fail "the desktop entry passes no file"
grep -q "<mediatype>$TYPE</mediatype>" "$metainfo" || fail "the metainfo does not name $TYPE"
mime="$root/usr/share/mime/packages/kivra.xml"
xmllint --noout "$mime" || fail "the MIME type is not well-formed XML"
mime_field() {
    xmllint --xpath "string(//*[local-name()='mime-type'][@type='$TYPE']/$1)" "$mime"
}
[ "$(mime_field "*[local-name()='glob']/@pattern")" = '*.kvr' ] || fail "the MIME type does not glob *.kvr"
[ "$(mime_field "*[local-name()='comment']")" = 'KIVRA saved game' ] || fail "the MIME type has another comment"
[ "$(mime_field "*[local-name()='icon']/@name")" = kivra ] || fail "the MIME type does not show the game's icon"
# The three files speak every language that translations/ holds.
mapfile -t languages < <(grep -v '^#' "$SRC/translations/LINGUAS")
"$SRC/tests/dist/desktop_translations_test.sh" "$SRC" "$entry" "$metainfo" "$mime" "${languages[@]}" ||
    fail "the menu entry, the metainfo or the saved-game type lacks a language"
# What the package's triggers do on a desktop: build the database, then
# ask it as a file manager would, looking only in the unpacked tree.
XDG_DATA_DIRS="$root/usr/share" update-mime-database "$root/usr/share/mime" || fail "update-mime-database refused the MIME type"
grep -qx "50:$TYPE:\*.kvr" "$root/usr/share/mime/globs2" || fail "the database does not glob *.kvr"
mkdir "$WORK/home" "$WORK/game"
printf '2\r\n3\r\n40\r\n12\r\n57\r\n35\r\n8\r\n' >"$WORK/game/my game.kvr"
found=$(XDG_DATA_HOME="$WORK/home" XDG_DATA_DIRS="$root/usr/share" GIO_USE_VFS=local \
    gio info -a standard::content-type "$WORK/game/my game.kvr" | sed -n 's/^ *standard::content-type: //p')
[ "$found" = "$TYPE" ] || fail "a .kvr file is known as '$found', not as $TYPE"
# And the desktop's list of which program opens which type names KIVRA.
update-desktop-database "$root/usr/share/applications" || fail "update-desktop-database refused the entry"
grep -qx "$TYPE=kivra.desktop;" "$root/usr/share/applications/mimeinfo.cache" ||
    fail "the desktop database does not offer KIVRA for $TYPE"

# The menu entry starts the packaged program by its full path, which holds
# whatever PATH the desktop has. Started from another folder, the program
# must find its data: a missing picture would stop the game at a message box.
program=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$entry")
[ "$program" = /usr/games/kivra ] || fail "the menu entry starts '$program', not /usr/games/kivra"
program="$root$program"
# A failing play keeps its screenshot beside the scratch folder.
(cd / && KIVRA_FAILURE_DIR="$(dirname "$WORK")/e2e-failures" "$E2E" "$program") ||
    fail "the packaged program did not play"

echo "the package is complete: $(basename "$deb")"
