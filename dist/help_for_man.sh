#!/bin/sh
# SPDX-FileCopyrightText: 2026 The KIVRA developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs the program named by $KIVRA_PROGRAM with the arguments given, for
# help2man. kivra --help sets its list of FILE and options flush left, while
# help2man knows list items only by the indent that GNU programs give them,
# so the lines after the second blank line are indented here.
set -e
output=$("${KIVRA_PROGRAM:?}" "$@")
printf '%s\n' "$output" | awk 'NF == 0 { blanks++ } { print (blanks >= 2 && NF ? "  " : "") $0 }'
