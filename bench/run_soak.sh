#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The KIVRA developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The soak (tests/soak, kivra_soak): whole games through the real windows, off
# screen, many times over, watching for states play cannot reach and for
# memory that keeps growing. CTest runs a short version (soak_short, 40 games)
# on every change; this runs a long one.
#
#   bench/run_soak.sh [--games N] [--asan]
#
# --asan builds with AddressSanitizer, UndefinedBehaviorSanitizer and
# LeakSanitizer and fails on any report; memory growth is not judged there.
# Environment: KIVRA_BENCH_JOBS (default 2) build jobs.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD

games=1000
asan=0
while (($#)); do
  case "$1" in
    --games) games=$2; shift 2 ;;
    --asan) asan=1; shift ;;
    *) echo "usage: $0 [--games N] [--asan]" >&2; exit 2 ;;
  esac
done

if ((asan)); then
  tree=$root/build-bench/asan
  cmake -S "$root" -B "$tree" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKIVRA_SANITIZE=ON -DKIVRA_BUILD_TESTS=ON >/dev/null
else
  tree=$root/build-bench
  cmake -S "$root" -B "$tree" -G Ninja -DKIVRA_BUILD_TESTS=ON >/dev/null
fi
ninja -C "$tree" -j "${KIVRA_BENCH_JOBS:-2}" kivra_soak

export QT_QPA_PLATFORM=offscreen
if ((asan)); then
  export ASAN_OPTIONS=detect_leaks=1:halt_on_error=1:abort_on_error=1
  export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
  export LSAN_OPTIONS=suppressions=$root/scripts/lsan.supp:print_suppressions=0
fi
exec "$tree/bin/kivra_soak" --games "$games"
