#!/bin/bash
# SPDX-FileCopyrightText: 2026 The KIVRA developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Proves that an installation lays KIVRA out where a Linux desktop looks for
# it, that the desktop entry and the AppStream data validate, that a file
# manager would know a .kvr file as a KIVRA saved game, that the
# installed program finds its data from any folder, and that the Debian
# package carries the same files and depends on the libraries and faces used.
#
# Usage: install_test.sh <build folder> <end-to-end test script>
set -u

readonly BUILD=${1:?usage: install_test.sh <build folder> <e2e script>}
readonly E2E=${2:?usage: install_test.sh <build folder> <e2e script>}
readonly SKIP=77

for tool in cmake cpack dpkg-deb desktop-file-validate appstreamcli update-mime-database update-desktop-database gio xmllint; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit $SKIP; }
done

WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

root="$WORK/root"
DESTDIR="$root" cmake --install "$BUILD" --prefix /usr >"$WORK/install.log" 2>&1 ||
    { cat "$WORK/install.log"; fail "cmake --install failed"; }

expected=(
    usr/bin/kivra
    usr/share/kivra/begin.wav usr/share/kivra/right.wav usr/share/kivra/wrong.wav
    usr/share/kivra/lose.wav usr/share/kivra/score.wav
    usr/share/kivra/boss2.bmp usr/share/kivra/smile.ico usr/share/kivra/sad.ico
    usr/share/kivra/boss2@2x.png usr/share/kivra/smile@2x.png usr/share/kivra/sad@2x.png
    usr/share/applications/kivra.desktop
    usr/share/metainfo/io.github.kivra.kivra.metainfo.xml
    usr/share/mime/packages/kivra.xml
    usr/share/icons/hicolor/scalable/apps/kivra.svg
)
for size in 16 32 48 64 128 256; do
    expected+=("usr/share/icons/hicolor/${size}x${size}/apps/kivra.png")
done
for f in "${expected[@]}"; do
    [ -f "$root/$f" ] || fail "the installation lacks $f"
done
[ -x "$root/usr/bin/kivra" ] || fail "usr/bin/kivra is not executable"
for size in 16 32 48 64 128 256; do
    file "$root/usr/share/icons/hicolor/${size}x${size}/apps/kivra.png" | grep -q "$size x $size" ||
        fail "the ${size}x${size} icon has another size"
done

desktop-file-validate "$root/usr/share/applications/kivra.desktop" || fail "the desktop entry does not validate"
grep -qx 'Categories=Game;LogicGame;' "$root/usr/share/applications/kivra.desktop" || fail "wrong categories"
appstreamcli validate --no-net "$root/usr/share/metainfo/io.github.kivra.kivra.metainfo.xml" ||
    fail "the AppStream metainfo does not validate"

# Saved games: the desktop entry takes them, the metainfo names their type,
# and the type itself says what a .kvr file is and how it looks.
readonly TYPE=application/x-kivra-savedgame
grep -qx "MimeType=$TYPE;" "$root/usr/share/applications/kivra.desktop" || fail "the desktop entry takes no saved games"
grep -qx 'Exec=kivra %f' "$root/usr/share/applications/kivra.desktop" || fail "the desktop entry passes no file"
grep -q "<mediatype>$TYPE</mediatype>" "$root/usr/share/metainfo/io.github.kivra.kivra.metainfo.xml" ||
    fail "the metainfo does not name $TYPE"
mime="$root/usr/share/mime/packages/kivra.xml"
xmllint --noout "$mime" || fail "the MIME type is not well-formed XML"
mime_field() {
    xmllint --xpath "string(//*[local-name()='mime-type'][@type='$TYPE']/$1)" "$mime"
}
[ "$(mime_field "*[local-name()='glob']/@pattern")" = '*.kvr' ] || fail "the MIME type does not glob *.kvr"
[ "$(mime_field "*[local-name()='comment']")" = 'KIVRA saved game' ] || fail "the MIME type has another comment"
[ "$(mime_field "*[local-name()='icon']/@name")" = kivra ] || fail "the MIME type does not show the game's icon"
# What the packaging's trigger does on a desktop: build the database, then
# ask it as a file manager would, looking only in the installed tree.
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

# The installed program, started from another folder, must find its data:
# a missing picture would stop the played game at a message box.
if [ "${KIVRA_SKIP_INSTALLED_RUN:-}" != 1 ]; then
    (cd / && "$E2E" "$root/usr/bin/kivra") || fail "the installed program did not play"
fi

(cd "$BUILD" && cpack -G DEB -B "$WORK/package" >"$WORK/cpack.log" 2>&1) ||
    { cat "$WORK/cpack.log"; fail "cpack failed"; }
deb=$(ls "$WORK"/package/*.deb 2>/dev/null | head -n 1)
[ -n "$deb" ] || fail "cpack made no .deb"
depends=$(dpkg-deb -f "$deb" Depends)
for needed in libqt6widgets6 libsdl2 libc6 fonts-kristi fonts-liberation qt6-qpa-plugins qt6-wayland; do
    [[ "$depends" == *"$needed"* ]] || fail "the package does not depend on $needed: $depends"
done
contents=$(dpkg-deb -c "$deb")
for f in "${expected[@]}"; do
    grep -q "\./$f\$" <<<"$contents" || fail "the package lacks $f"
done
echo "installation and package are complete: $(basename "$deb")"
