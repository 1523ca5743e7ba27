#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The KIVRA developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs every end-to-end test of a build many times, two at a time, while a
# CPU hog keeps both cores busy: the way to show that they wait for states
# and not for moments. Prints a count of runs and failures per test and the
# time taken; the failing runs' output is in <build>/Testing/Temporary.
#
#   scripts/e2e_under_load.sh [build folder] [runs]      (default: build 20)
#
# The hog is stress-ng when installed, else one busy shell loop a core. The
# package tests, which build the package, are left out; the screen-reader
# test runs alone under /tmp/kivra-orca.lock, since Orca replaces any other.
set -uo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
runs=${2:-20}
cores=$(nproc)

hog_pids=()
if command -v stress-ng >/dev/null; then
    stress-ng --cpu "$cores" --quiet &
    hog_pids+=($!)
else
    for _ in $(seq "$cores"); do
        (while :; do :; done) &
        hog_pids+=($!)
    done
fi
trap 'kill "${hog_pids[@]}" 2>/dev/null; wait 2>/dev/null' EXIT
echo "CPU hog on $cores cores: ${hog_pids[*]}"

started=$(date +%s)
status=0
# Each test is run the given number of times; --repeat until-fail stops a
# test at its first failure, which the summary then shows.
ctest --test-dir "$build" -L e2e -E '^(debian_|main_screen_reader_e2e$)' -j 2 \
    --repeat "until-fail:$runs" --output-on-failure --timeout 600 || status=1
flock /tmp/kivra-orca.lock ctest --test-dir "$build" -R '^main_screen_reader_e2e$' \
    --repeat "until-fail:$runs" --output-on-failure --timeout 900 || status=1
echo "$runs runs of each end-to-end test under load took $(($(date +%s) - started)) s"
exit $status
