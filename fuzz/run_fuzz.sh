#!/bin/sh
# SPDX-FileCopyrightText: 2026 The KIVRA developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the saved-game fuzz target with clang, libFuzzer, AddressSanitizer
# and UndefinedBehaviorSanitizer in build-fuzz/, then runs it for the given
# number of seconds from the seeds in fuzz/corpus/. Exits non-zero on any
# crash, broken round trip or sanitizer report.
#   usage: fuzz/run_fuzz.sh SECONDS
set -eu

seconds=${1:?usage: fuzz/run_fuzz.sh SECONDS}
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build-fuzz"
cxx=$(command -v clang++-14 || command -v clang++ || true)
if [ -z "$cxx" ]; then
  echo "run_fuzz.sh: clang++ not found" >&2
  exit 2
fi

cmake -S "$root" -B "$build" -G Ninja \
  -DCMAKE_CXX_COMPILER="$cxx" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DKIVRA_BUILD_UI=OFF -DKIVRA_BUILD_TESTS=OFF -DKIVRA_SANITIZE=ON -DKIVRA_FUZZ=ON >/dev/null
ninja -C "$build" -j2 savegame_fuzz >/dev/null

# New inputs go to a scratch corpus, so the committed seeds stay as they are.
mkdir -p "$build/corpus"
# max_len above the reader's bound, so inputs can reach past it
# libFuzzer's progress lines go to a log; a failure shows its end.
log="$build/fuzz.log"
if "$build/bin/savegame_fuzz" -max_total_time="$seconds" -max_len=8192 -timeout=10 \
  -print_final_stats=1 -artifact_prefix="$build/" "$build/corpus" "$root/fuzz/corpus" >"$log" 2>&1; then
  echo "fuzz: no fault in $(grep -m1 -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$') inputs over ${seconds} s"
else
  status=$?
  tail -n 60 "$log" >&2
  echo "fuzz: the saved-game reader failed (exit $status); the input is in $build/" >&2
  exit "$status"
fi
