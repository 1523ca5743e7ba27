#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The KIVRA developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs what is missing, then builds and runs every test: once with
# AddressSanitizer and UndefinedBehaviorSanitizer, the saved-game fuzzer for a
# short while, and last the normal build, whose CTest summary ends the output.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh --test

jobs=$(nproc)

# Every test runs in English, whatever the machine's desktop says; the tests
# of a language set their own.
export LC_ALL=C.UTF-8
unset LANGUAGE

echo "== sanitizer build =="
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKIVRA_SANITIZE=ON -DKIVRA_FUZZ=OFF -DKIVRA_BUILD_TESTS=ON >/dev/null
cmake --build build-asan -j "$jobs"
# Any sanitizer report fails the run: halt_on_error turns it into a failed test.
ASAN_OPTIONS=detect_leaks=1:halt_on_error=1:abort_on_error=1 \
UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
LSAN_OPTIONS=suppressions="$PWD/scripts/lsan.supp":print_suppressions=0 \
  ctest --test-dir build-asan --output-on-failure -j "$jobs" --timeout 300

if [[ -x fuzz/run_fuzz.sh ]]; then
  echo "== saved-game fuzzer =="
  fuzz/run_fuzz.sh "${KIVRA_FUZZ_SECONDS:-60}"
fi

echo "== build =="
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKIVRA_BUILD_TESTS=ON >/dev/null
cmake --build build -j "$jobs"
ctest --test-dir build --output-on-failure -j "$jobs" --timeout 300
