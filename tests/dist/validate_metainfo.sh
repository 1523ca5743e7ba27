#!/bin/bash
# SPDX-FileCopyrightText: 2026 The KIVRA developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Validates an AppStream metainfo file as software centres read it
# (appstreamcli validate --pedantic, offline) and fails on any remark but
# two, which say what the project does not have or what an older validator
# does not know: the project has no homepage yet (url-homepage-missing, a
# warning from AppStream 1.0 on, Debian 13), and AppStream before 1.0
# (Debian 12) does not know the developer element that later ones ask for.
# Prints the validator's report when it fails.
#
# Usage: validate_metainfo.sh <metainfo file>
set -u
metainfo=${1:?usage: validate_metainfo.sh <metainfo file>}
report=$(appstreamcli validate --pedantic --no-net "$metainfo" 2>&1)
status=$?
remarks=$(grep '^[EWIP]:' <<<"$report" |
    grep -vE '^W: [^ ]+: url-homepage-missing$|^I: [^ ]+: unknown-tag developer$')
if [ -n "$remarks" ] || { [ "$status" -ne 0 ] && ! grep -q 'url-homepage-missing' <<<"$report"; }; then
    echo "$report"
    exit 1
fi
