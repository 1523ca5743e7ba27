#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The KIVRA developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Checks that every language is complete and that no translation broke a text.

    check_translations.py TRANSLATIONS_DIR LANGUAGE... [--lupdate LUPDATE --sources LIST_FILE]

lrelease builds a .qm from any .ts, finished or not, and a missing translation
quietly shows the English. This fails instead, naming each fault:
  - a text with no finished translation (unfinished, empty, obsolete or
    vanished), or with an empty plural form;
  - a translation that lost or added a placeholder (%1, %2, %n, ...), or
    lost a number the English has (the 7 lines of a saved game, -32768);
  - a translation that lost a blank the source marks to keep, with lupdate's
    meta string "//~ keep-blanks" (<extra-keep-blanks> in the .ts file):
    "leading" keeps the blanks at the start, "around-numbers" the blanks on
    both sides of every placeholder and number;
  - a spoken line marked "//~ begins-with <English text>" that does not
    begin with that text's translation in the same language (the balloon's
    answer, which a screen reader's listener hears first);
  - a plural text with fewer or more forms than Qt gives the language
    (with --lupdate, which knows the forms of each language);
  - kivra_en.ts, the English plural forms, with a plural form missing;
  - with --lupdate, a .ts file that does not hold exactly the texts the
    sources have now (run the update_translations target).
"""

import argparse
import os
import re
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

PLACEHOLDER = re.compile(r"%(?:L?n|\d{1,2})")
NUMBER = re.compile(r"(?<![%\d])-?\d+")


def read_messages(path):
    """(context, source, comment) -> the <message> element, for every message."""
    root = ET.parse(path).getroot()
    messages = {}
    for context in root.iter("context"):
        name = context.findtext("name", "")
        for message in context.iter("message"):
            source = message.findtext("source", "")
            disambiguation = message.findtext("comment", "")
            messages[(name, source, disambiguation)] = message
    return messages


def forms(message):
    translation = message.find("translation")
    if translation is None:
        return None, []
    if message.get("numerus") == "yes":
        return translation, [f.text or "" for f in translation.iter("numerusform")]
    return translation, [translation.text or ""]


def leading_blanks(text):
    return text[: len(text) - len(text.lstrip(" "))]


def blanks_round_numbers(text):
    """Each placeholder and number with the blanks just before and after it."""
    return sorted(re.findall(r"( *)(%(?:L?n|\d{1,2})|(?<![%\d])\d+)( *)", text), key=lambda m: m[1])


def rules(message, tag):
    """The words of a meta string lupdate wrote as <extra-TAG>."""
    return (message.findtext(f"extra-{tag}", "") or "").split()


def check_message(key, message, english_plurals, messages=None):
    context, source, _ = key
    where = f"{context}: {source!r}"
    faults = []
    translation, texts = forms(message)
    if english_plurals and message.get("numerus") != "yes":
        return [f"{where}: kivra_en.ts holds only plural forms"]
    if translation is None:
        return [f"{where}: no translation"]
    kind = translation.get("type")
    if kind in ("unfinished", "obsolete", "vanished"):
        faults.append(f"{where}: translation is {kind}")
    if not texts or any(not t for t in texts):
        faults.append(f"{where}: empty translation")
        return faults
    keep = rules(message, "keep-blanks")
    unknown = set(keep) - {"leading", "around-numbers"}
    if unknown:
        faults.append(f"{where}: unknown keep-blanks rule {sorted(unknown)}")
    opening = None
    begins_with = (message.findtext("extra-begins-with", "") or "").strip()
    if begins_with and messages is not None:
        opening = opening_text(messages, begins_with)
        if opening is None:
            faults.append(f"{where}: begins with {begins_with!r}, which is no text of the file")
    wanted = sorted(PLACEHOLDER.findall(source))
    for text in texts:
        got = sorted(PLACEHOLDER.findall(text))
        if got != wanted:
            faults.append(f"{where}: placeholders {got} in {text!r}, the English has {wanted}")
        for number in NUMBER.findall(source):
            if number not in NUMBER.findall(text):
                faults.append(f"{where}: lost the number {number} in {text!r}")
        if "leading" in keep and leading_blanks(text) != leading_blanks(source):
            faults.append(f"{where}: lost the leading blanks in {text!r}")
        if "around-numbers" in keep and blanks_round_numbers(text) != blanks_round_numbers(source):
            faults.append(f"{where}: lost the blanks around the numbers in {text!r}")
        if opening and not text.startswith(opening):
            faults.append(f"{where}: {text!r} does not begin with the balloon's {opening!r}")
    return faults


def opening_text(messages, english):
    """The translation, without its leading blanks, of the text whose English
    is `english` (leading blanks aside), or None when the file has no such text."""
    for (_, source, _), message in messages.items():
        if source.strip() == english and message.get("numerus") != "yes":
            _, texts = forms(message)
            return texts[0].strip() if texts and texts[0].strip() else None
    return None


def plural_forms(lupdate, language, cache={}):
    """How many plural forms Qt gives `language`, from a .ts that lupdate makes for it."""
    if language not in cache:
        with tempfile.TemporaryDirectory() as folder:
            source = os.path.join(folder, "one.cpp")
            with open(source, "w", encoding="utf-8") as f:
                f.write('QT_TRANSLATE_N_NOOP("C", "%n things");\n')
            ts = os.path.join(folder, "one.ts")
            subprocess.run([lupdate, "-silent", source, "-ts", ts, "-target-language", language], check=True)
            message = next(iter(read_messages(ts).values()))
            cache[language] = len(message.find("translation").findall("numerusform"))
    return cache[language]


def current_texts(lupdate, sources_file):
    """The texts the sources have now, as lupdate finds them."""
    with tempfile.TemporaryDirectory() as folder:
        ts = os.path.join(folder, "now.ts")
        with open(sources_file, encoding="utf-8") as f:
            sources = [line.strip() for line in f if line.strip()]
        subprocess.run(
            [lupdate, "-silent", "-locations", "none", *sources, "-ts", ts],
            check=True,
        )
        return {k: m.get("numerus") == "yes" for k, m in read_messages(ts).items()}


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("folder")
    parser.add_argument("languages", nargs="+")
    parser.add_argument("--lupdate")
    parser.add_argument("--sources")
    args = parser.parse_args()

    now = current_texts(args.lupdate, args.sources) if args.lupdate else None
    faults = []
    for language in [*args.languages, "en"]:
        name = f"kivra_{language}.ts"
        path = os.path.join(args.folder, name)
        if not os.path.exists(path):
            faults.append(f"{name}: missing")
            continue
        english = language == "en"
        messages = read_messages(path)
        live = {k: m for k, m in messages.items()
                if (m.find("translation") is None
                    or m.find("translation").get("type") not in ("obsolete", "vanished"))}
        for key, message in messages.items():
            faults += [f"{name}: {f}" for f in check_message(key, message, english, None if english else messages)]
            if args.lupdate and message.get("numerus") == "yes" and key in live:
                _, texts = forms(message)
                needed = plural_forms(args.lupdate, language)
                if len(texts) != needed:
                    faults.append(f"{name}: {key[0]}: {key[1]!r} has {len(texts)} plural forms, "
                                  f"Qt gives {language} {needed}")
        if now is not None:
            # English holds the texts with plural forms, every other language all.
            expected = {k for k, numerus in now.items() if numerus or not english}
            have = set(live)
            for key in sorted(expected - have):
                faults.append(f"{name}: {key[0]}: {key[1]!r} is in the sources but not in the file")
            for key in sorted(have - expected):
                faults.append(f"{name}: {key[0]}: {key[1]!r} is no longer in the sources")
    if faults:
        print("\n".join(faults))
        print(f"{len(faults)} fault(s) in the translations")
        return 1
    print(f"translations complete: {', '.join(args.languages)} and the English plural forms")
    return 0


if __name__ == "__main__":
    sys.exit(main())
