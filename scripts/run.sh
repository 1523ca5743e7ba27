#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The KIVRA developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs what is missing, builds KIVRA and starts it.
# The game is built in build-play/, without the tests, so that it leaves
# scripts/test.sh's build/ as that script configured it, and the reverse.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh
cmake -S . -B build-play -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKIVRA_BUILD_TESTS=OFF >/dev/null
cmake --build build-play -j "$(nproc)" --target kivra
exec build-play/bin/kivra
