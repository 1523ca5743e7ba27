#!/bin/bash
# SPDX-FileCopyrightText: 2026 The KIVRA developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Proves that the built program answers --help and --version, and refuses a
# wrong command line with one line of usage and exit code 2, without a
# display: it reads its arguments before it opens anything.
#
# Usage: command_line_run_test.sh <path to the built kivra>
set -u

readonly KIVRA=${1:?usage: command_line_run_test.sh <path to kivra>}
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# Runs the program with no display of any kind; sets status, out and err.
run() {
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$KIVRA" "$@" >"$WORK/out" 2>"$WORK/err"
    status=$?
    out=$(cat "$WORK/out")
    err=$(cat "$WORK/err")
}

run --help
[ "$status" -eq 0 ] || fail "--help ended with $status: $err"
[[ "$out" == *"Usage: kivra"*"FILE"*".kvr"* ]] || fail "--help printed: $out"
[ -z "$err" ] || fail "--help wrote to stderr: $err"

run --version
[ "$status" -eq 0 ] || fail "--version ended with $status: $err"
[[ "$out" =~ ^kivra\ [0-9]+\.[0-9]+\.[0-9]+$ ]] || fail "--version printed: $out"

for wrong in "--level" "-q game.kvr" "a.kvr b.kvr"; do
    # shellcheck disable=SC2086
    run $wrong
    [ "$status" -eq 2 ] || fail "'kivra $wrong' ended with $status, not 2: $err"
    [ -z "$out" ] || fail "'kivra $wrong' wrote to stdout: $out"
    [ "$(wc -l <"$WORK/err")" -eq 1 ] || fail "'kivra $wrong' wrote more than one line: $err"
    [[ "$err" == *"Usage: kivra"* ]] || fail "'kivra $wrong' printed no usage: $err"
done
echo "PASS: --help, --version and a wrong command line work without a display"
