#!/bin/bash
# Proves that an installation lays KIVRA out where a Linux desktop looks for
# it, that the desktop entry and the AppStream data validate, that the
# installed program finds its data from any folder, and that the Debian
# package carries the same files and depends on the libraries and faces used.
#
# Usage: install_test.sh <build folder> <end-to-end test script>
set -u

readonly BUILD=${1:?usage: install_test.sh <build folder> <e2e script>}
readonly E2E=${2:?usage: install_test.sh <build folder> <e2e script>}
readonly SKIP=77

for tool in cmake cpack dpkg-deb desktop-file-validate appstreamcli; do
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
    usr/share/metainfo/io.github.kivra.KIVRA.metainfo.xml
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
appstreamcli validate --no-net "$root/usr/share/metainfo/io.github.kivra.KIVRA.metainfo.xml" ||
    fail "the AppStream metainfo does not validate"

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
