#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The KIVRA developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs what is missing, then builds and runs every test.
#   scripts/test.sh             on this machine, whatever its Debian release:
#                               the sanitizer build with every test, the
#                               saved-game fuzzer for a short while, and the
#                               normal build with every test (the Debian
#                               package checked in clean chroots of this
#                               machine's release among them)
#   scripts/test.sh --releases  what CI runs, on a Debian 12 machine: the
#                               sanitizer build with every test and the
#                               fuzzer here; the normal build with every test
#                               in a Debian 13 system (the package checked in
#                               Debian 13 chroots among them); the package
#                               built with its own tests in Debian 12 and
#                               Debian testing chroots
#   scripts/test.sh --stage sanitizer|fuzz|normal   one of those stages alone
# The normal build's CTest summary ends the output of a run on one machine.
set -euo pipefail
cd "$(dirname "$0")/.."

mode=${1:-}
case "$mode" in
  "" | --releases) ;;
  --stage)
    stage=${2:-}
    [[ "$stage" == sanitizer || "$stage" == fuzz || "$stage" == normal ]] ||
      { echo "usage: $0 [--releases | --stage sanitizer|fuzz|normal]" >&2; exit 2; }
    ;;
  *) echo "usage: $0 [--releases | --stage sanitizer|fuzz|normal]" >&2; exit 2 ;;
esac

scripts/setup.sh --test

jobs=$(nproc)

# Every test runs in English, whatever the machine's desktop says; the tests
# of a language set their own.
export LC_ALL=C.UTF-8
unset LANGUAGE

# What a stage ran on, for its log.
where() {
  echo "on $(. /etc/os-release && echo "$PRETTY_NAME"), Qt $(dpkg-query -W -f='${Version}' qt6-base-dev),"\
    "$(g++ --version | head -n 1), $(cmake --version | head -n 1)"
}

sanitizer() {
  echo "== sanitizer build, $(where) =="
  cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKIVRA_SANITIZE=ON -DKIVRA_FUZZ=OFF -DKIVRA_BUILD_TESTS=ON >/dev/null
  cmake --build build-asan -j "$jobs"
  # Any sanitizer report fails the run: halt_on_error turns it into a failed test.
  ASAN_OPTIONS=detect_leaks=1:halt_on_error=1:abort_on_error=1 \
  UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
  LSAN_OPTIONS=suppressions="$PWD/scripts/lsan.supp":print_suppressions=0 \
    ctest --test-dir build-asan --output-on-failure -j "$jobs" --timeout 300
}

fuzz() {
  if [[ -x fuzz/run_fuzz.sh ]]; then
    echo "== saved-game fuzzer =="
    fuzz/run_fuzz.sh "${KIVRA_FUZZ_SECONDS:-60}"
  fi
}

normal() {
  echo "== build, $(where) =="
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKIVRA_BUILD_TESTS=ON >/dev/null
  cmake --build build -j "$jobs"
  ctest --test-dir build --output-on-failure -j "$jobs" --timeout 300
}

# The package built as a buildd of each release given builds it, its own
# tests included, with this machine's sbuild. The releases build side by
# side: while one chroot installs its build dependencies, mostly waiting on
# the mirror, the other compiles. Each log is shown whole once its build ends.
packages_on() {
  local release pids=() failed=()
  mkdir -p build-sbuild-logs
  for release in "$@"; do
    tests/dist/clean_room_test.sh --build-only --release "$release" "$PWD" "$PWD/build-sbuild-$release" \
      "$PWD/tests/ui/startup/e2e_test.sh" >"build-sbuild-logs/$release.log" 2>&1 &
    pids+=($!)
  done
  for i in "${!pids[@]}"; do
    release=${*:i+1:1}
    wait "${pids[i]}" || failed+=("$release")
    echo "== the package built with its tests in a clean $release chroot =="
    cat "build-sbuild-logs/$release.log"
  done
  ((${#failed[@]} == 0)) || { echo "FAIL: the package did not build with its tests on ${failed[*]}"; return 1; }
}

case "$mode" in
  "") sanitizer; fuzz; normal ;;
  --stage) "$stage" ;;
  --releases)
    sanitizer
    fuzz
    packages_on bookworm forky
    echo "== Debian 13 =="
    scripts/debian_system.sh trixie scripts/test.sh --stage normal
    ;;
esac
