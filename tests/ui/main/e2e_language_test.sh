#!/bin/bash
# SPDX-FileCopyrightText: 2026 The KIVRA developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Proves that the real program speaks a desktop's language: it runs on a
# private X server with LANGUAGE and LANG set as a desktop in that language
# sets them, its level window and main window are read from the
# accessibility tree (as a screen reader reads them), a miss is played with
# the mouse, and the answer, the range and the announcement must be in that
# language; the locale the program tells the accessibility bus must be that
# language's too, so that a screen reader picks a voice for it.
#
# The expected texts are written out below for each language, copied from
# translations/kivra_<language>.ts, rather than read from those files: a text
# lost between the file and the screen (a missing .qm, a context renamed in
# the code, a plural form chosen wrongly) then fails here.
#
# The clock stands still at 10:00:00 (libfaketime), so that every round hides
# |0 + 0 - 19| = 19 and 50 is a miss.
#
# Usage: e2e_language_test.sh <path to the built kivra> [de|ru|ja]
#        (German when no language is given)

set -u

KIVRA=$(realpath "${1:?usage: e2e_language_test.sh <path to kivra> [de|ru|ja]}")
readonly KIVRA
readonly SKIP=77
readonly LANGUAGE_CODE=${2:-de}

# What the desktop sets and what the tree must then hold, per language:
#   LOCALE_NAME  the desktop's locale (LANG is it with .UTF-8), which the
#                program must also tell the accessibility bus
#   NAME         the language's name in English, for the test's messages
#   HEADING      the level window's heading
#   LEVEL_ONE    the first level option's name, its chances included
#   OPEN         the OPEN button's name
#   CHANCES      the caption above the chances display
#   FIRST_RANGE  the range display before the first guess (its leading
#                blanks are the display's look)
#   RANGE_SAYS   the range display's description
#   ENTRY_SAYS   the entry display's description
#   ANSWER       the host's answer to a miss
#   HOST_SAYS    the balloon text's description
#   RANGE_0_50   the range display after 50 misses 19
#   ANNOUNCEMENT what a screen reader is told after that miss, 9 chances
#                left (Russian takes the plural form for 5 to 20)
case "$LANGUAGE_CODE" in
de)
    LOCALE_NAME=de_DE NAME=German
    HEADING="STUFE WÄHLEN:"
    LEVEL_ONE="STUFE 1, 10 Leben"
    OPEN="Spielstand öffnen"
    CHANCES="LEBEN"
    FIRST_RANGE="     VON 1 BIS 100"
    RANGE_SAYS="Der Bereich der versteckten Zahl"
    ENTRY_SAYS="Die eingegebene Zahl"
    ANSWER="Nochmal versuchen"
    HOST_SAYS="Was der Spielleiter sagt"
    RANGE_0_50="VON  0  BIS  50"
    ANNOUNCEMENT="Nochmal versuchen. Von 0 bis 50. Noch 9 Leben."
    ;;
ru)
    LOCALE_NAME=ru_RU NAME=Russian
    HEADING="ВЫБОР УРОВНЯ:"
    LEVEL_ONE="Уровень 1, 10 шансов"
    OPEN="Открыть сохранённую игру"
    CHANCES="ШАНСЫ"
    FIRST_RANGE="     ОТ 1 ДО 100"
    RANGE_SAYS="Диапазон загаданного числа"
    ENTRY_SAYS="Введённое число"
    ANSWER="Ещё раз!"
    HOST_SAYS="Что говорит ведущий"
    RANGE_0_50="ОТ  0  ДО  50"
    ANNOUNCEMENT="Ещё раз! От 0 до 50. Осталось 9 шансов."
    ;;
ja)
    LOCALE_NAME=ja_JP NAME=Japanese
    HEADING="レベル選択："
    LEVEL_ONE="レベル 1、チャンス 10 回"
    OPEN="セーブデータを開く"
    CHANCES="チャンス"
    FIRST_RANGE="     範囲 1 〜 100"
    RANGE_SAYS="隠れた数字の範囲"
    ENTRY_SAYS="入力した数字"
    ANSWER="はずれ！"
    HOST_SAYS="司会者のセリフ"
    RANGE_0_50="範囲  0  〜  50"
    ANNOUNCEMENT="はずれ！0 から 50 まで。残りチャンスは 9 回。"
    ;;
*)
    echo "usage: e2e_language_test.sh <path to kivra> [de|ru|ja]" >&2
    exit 2
    ;;
esac
# A failure's screenshot is named after the language.
MODE=$LANGUAGE_CODE

# shellcheck source=../../support/e2e_lib.sh
source "$(dirname "$0")/../../support/e2e_lib.sh"

find_faketime
start_x_server 800x600x24
unset QT_QPA_PLATFORM WAYLAND_DISPLAY
# shellcheck source=../../support/screen_reader_lib.sh
source "$(dirname "$0")/../../support/screen_reader_lib.sh"
trap 'stop_screen_reader; cleanup' EXIT
start_accessibility_bus

echo "-- the program starts in $NAME"
(cd "$WORK" && exec env -u LC_ALL -u LC_MESSAGES LANGUAGE="$LANGUAGE_CODE" LANG="$LOCALE_NAME.UTF-8" \
    LD_PRELOAD="$FAKETIME_LIB" FAKETIME="2026-01-01 10:00:00" DONT_FAKE_MONOTONIC=1 \
    ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0" \
    QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 SDL_AUDIODRIVER=dummy "$KIVRA") >"$WORK/kivra.log" 2>&1 &
APP_PID=$!

expect_in_tree "locale|$LOCALE_NAME"
expect_in_tree "label|$HEADING|"
expect_in_tree "radio button|$LEVEL_ONE|"

echo "-- OK in the level window"
# The level window's OK..., inside the level window at 3045, 900 twips.
click_twips $((3045 + 1680)) $((900 + 3240)) 1215 495
expect_in_tree "push button|$OPEN|"
expect_in_tree "label|$CHANCES|"
expect_in_tree "label|$FIRST_RANGE|$RANGE_SAYS"

echo "-- 5, 0 and submit: a miss"
click_twips 6600 3960 1575 615
expect_in_tree "label|5|$ENTRY_SAYS"
click_twips 7560 5880 2535 615
expect_in_tree "label|50|$ENTRY_SAYS"
listen_for_announcements
click_twips 5640 6840 3495 1455
expect_in_tree "label|$ANSWER|$HOST_SAYS"
expect_in_tree "label|$RANGE_0_50|$RANGE_SAYS"
expect_announced "$ANNOUNCEMENT"

echo "PASS: the program speaks $NAME"
