#!/bin/bash
# SPDX-FileCopyrightText: 2026 The KIVRA developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Proves that the menu entry, the AppStream metainfo and the saved-game type
# speak every language KIVRA ships: each .po file in translations/ has a
# finished translation of every text of the current template, each
# translated key or element is in the merged files once per language beside
# its unchanged English text, and desktop-file-validate, appstreamcli
# (pedantic), xmllint and update-mime-database take the merged files
# without a remark.
#
# Usage: desktop_translations_test.sh <source folder> <menu entry> <metainfo> <MIME type> <language>...
# The three files are the merged ones, from the build tree or from the
# unpacked package.
set -u

usage='usage: desktop_translations_test.sh <source folder> <menu entry> <metainfo> <MIME type> <language>...'
readonly SRC=${1:?$usage} ENTRY=${2:?$usage} METAINFO=${3:?$usage} MIME=${4:?$usage}
shift 4
(($# > 0)) || { echo "$usage" >&2; exit 2; }
readonly LANGUAGES=("$@")

failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

for tool in msgfmt msgmerge xgettext desktop-file-validate appstreamcli xmllint update-mime-database; do
    command -v "$tool" >/dev/null || { echo "FAIL: $tool is not installed; scripts/setup.sh --test installs it" >&2; exit 1; }
done
for f in "$ENTRY" "$METAINFO" "$MIME"; do
    [ -f "$f" ] || { echo "FAIL: $f does not exist" >&2; exit 1; }
done

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# The .po files -------------------------------------------------------------

# The committed template holds the texts the files have now. The file
# positions and the date may differ; a text or a translator's note may not.
"$SRC/scripts/update_desktop_translations.sh" --template "$scratch/fresh.pot" ||
    { echo "FAIL: cannot make the template" >&2; exit 1; }
# The character set xgettext names in the header is its own choice: CHARSET
# before gettext 0.22, UTF-8 since.
texts_of() { grep -v -e '^#:' -e '^"POT-Creation-Date:' -e '^"Content-Type: text/plain; charset=' "$1"; }
diff -u <(texts_of "$SRC/translations/kivra.pot") <(texts_of "$scratch/fresh.pot") >"$scratch/pot.diff" ||
    { cat "$scratch/pot.diff" >&2; fail "translations/kivra.pot is not the template of dist/ (run scripts/update_desktop_translations.sh)"; }

# A language with a translation of the program's texts but missing from the
# list would be left out of the program and of the menu entry alike.
linguas=$(grep -v '^#' "$SRC/translations/LINGUAS" | tr ' ' '\n' | grep . | sort | paste -sd' ')
translated=$(cd "$SRC/translations" && ls kivra_*.ts | sed 's/^kivra_//; s/\.ts$//' | grep -vx en | sort | paste -sd' ')
[ "$linguas" = "$translated" ] ||
    fail "translations/LINGUAS lists '$linguas', but translations/ holds the program's texts in '$translated'"

# Every language translates every text of the fresh template: one merged
# with it has neither untranslated nor fuzzy entries, and msgfmt -c finds
# its header and texts sound.
texts=$(grep -c '^msgid ' "$scratch/fresh.pot")
texts=$((texts - 1)) # the header
for lang in "${LANGUAGES[@]}"; do
    po="$SRC/translations/$lang.po"
    [ -f "$po" ] || { fail "translations/$lang.po does not exist"; continue; }
    msgmerge --quiet --no-fuzzy-matching -o "$scratch/$lang.po" "$po" "$scratch/fresh.pot" 2>"$scratch/$lang.err" ||
        { cat "$scratch/$lang.err" >&2; fail "msgmerge cannot read translations/$lang.po"; continue; }
    stats=$(LC_ALL=C msgfmt -c --statistics -o /dev/null "$scratch/$lang.po" 2>&1)
    [ "$stats" = "$texts translated messages." ] ||
        fail "translations/$lang.po is not complete: msgfmt says '$stats', not '$texts translated messages.'"
done

# The menu entry ------------------------------------------------------------

# The English text of a key, in the source of the entry and in a merged file.
entry_value() { sed -n "s/^$2=//p" "$1"; }
for key in Name GenericName Comment Keywords; do
    english=$(entry_value "$SRC/dist/kivra.desktop.in" "$key")
    [ "$(entry_value "$ENTRY" "$key")" = "$english" ] ||
        fail "the menu entry's $key is '$(entry_value "$ENTRY" "$key")', not '$english'"
done
for lang in "${LANGUAGES[@]}"; do
    for key in GenericName Comment Keywords; do
        values=$(grep -c "^$key\[$lang\]=." "$ENTRY")
        [ "$values" = 1 ] || fail "the menu entry has $values ${key}[$lang] lines, not one"
    done
    # A desktop reads Keywords as a list: without the last semicolon it
    # would run the last word into the next key's.
    keywords=$(entry_value "$ENTRY" "Keywords\[$lang\]")
    [[ "$keywords" == *";" && "$keywords" != *";;"* ]] ||
        fail "Keywords[$lang] is not a list of words each ended by a semicolon: '$keywords'"
done
if ! validation=$(desktop-file-validate "$ENTRY" 2>&1) || [ -n "$validation" ]; then
    fail "desktop-file-validate remarks on the menu entry: $validation"
fi

# The AppStream metainfo ----------------------------------------------------

count() { xmllint --xpath "count($2)" "$1" 2>/dev/null; }
# Every paragraph and list item of the description has one translation per
# language; msgfmt puts each beside its English original.
paragraphs=$(count "$METAINFO" "/component/description//*[(self::p or self::li) and not(@xml:lang)]")
[ "$paragraphs" -gt 0 ] 2>/dev/null || fail "the metainfo has no description paragraphs"
[ "$(count "$METAINFO" "/component/summary[not(@xml:lang)]")" = 1 ] || fail "the metainfo has no English summary"
for lang in "${LANGUAGES[@]}"; do
    n=$(count "$METAINFO" "/component/summary[@xml:lang='$lang'][normalize-space()]")
    [ "$n" = 1 ] || fail "the metainfo has $n summaries in $lang, not one"
    n=$(count "$METAINFO" "/component/description//*[(self::p or self::li) and @xml:lang='$lang'][normalize-space()]")
    [ "$n" = "$paragraphs" ] || fail "the metainfo's description has $n paragraphs in $lang, not $paragraphs"
done
# The name is the same in every language.
n=$(count "$METAINFO" "/component/name[@xml:lang]")
[ "$n" = 0 ] || fail "the metainfo has $n translated names; KIVRA is KIVRA in every language"
"$(dirname "$0")/validate_metainfo.sh" "$METAINFO" >&2 || fail "appstreamcli has remarks on the metainfo"

# The saved-game type -------------------------------------------------------

readonly TYPE=application/x-kivra-savedgame
if ! wellformed=$(xmllint --noout "$MIME" 2>&1) || [ -n "$wellformed" ]; then
    fail "xmllint remarks on the MIME type: $wellformed"
fi
comment="//*[local-name()='mime-type'][@type='$TYPE']/*[local-name()='comment']"
[ "$(xmllint --xpath "string(${comment}[not(@xml:lang)])" "$MIME")" = 'KIVRA saved game' ] ||
    fail "the MIME type's English comment is not 'KIVRA saved game'"
# The database a file manager reads, built from this file alone, carries
# the comment in every language, and update-mime-database says nothing
# against the file.
mkdir -p "$scratch/mime/packages"
cp "$MIME" "$scratch/mime/packages/kivra.xml"
if ! database=$(XDG_DATA_DIRS="$scratch" update-mime-database "$scratch/mime" 2>&1) || [ -n "$database" ]; then
    fail "update-mime-database remarks on the MIME type: $database"
fi
for lang in "${LANGUAGES[@]}"; do
    n=$(count "$MIME" "${comment}[@xml:lang='$lang'][normalize-space()]")
    [ "$n" = 1 ] || fail "the MIME type has $n comments in $lang, not one"
    n=$(count "$scratch/mime/$TYPE.xml" "${comment}[@xml:lang='$lang'][normalize-space()]")
    [ "$n" = 1 ] || fail "the MIME database has $n comments in $lang for $TYPE, not one"
done

((failures == 0)) || { echo "$failures faults" >&2; exit 1; }
echo "the menu entry, the metainfo and the saved-game type speak ${LANGUAGES[*]}"
