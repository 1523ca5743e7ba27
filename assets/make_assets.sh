#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The KIVRA developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Makes every generated asset anew from its source: the pictures from the SVG
# drawings in src/, the sounds from tools/make_sounds.py. The results are kept
# in the repository, so the game's build needs neither Python nor this script.
#
# Usage: assets/make_assets.sh [BUILD_FOLDER_FOR_THE_PICTURE_MAKER]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=${1:-${TMPDIR:-/tmp}/kivra-make-pictures}

cmake -S "$here/tools" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" --target kivra_make_pictures -- -j2
QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen} "$build/kivra_make_pictures" "$here/src" "$here"
python3 "$here/tools/make_sounds.py" "$here/data"
echo "assets made in $here"
