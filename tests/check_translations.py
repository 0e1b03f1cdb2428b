#!/usr/bin/python3
"""Every text of the programs has its translation in every language, and the
translation files are up to date with the sources: the texts are gathered
from the sources afresh (tools/update-translations.sh --into a folder of its
own, as lupdate finds them), and each message of each file must be finished
and hold the same placeholders (%1, %2...) as its source, and as many
mnemonics (&) as its source. A text in tr() that no file has yet, or one
changed since it was translated, comes in unfinished, and fails.

    tests/check_translations.py [--lupdate PATH]

Lists each text that lacks a language, with its class and the file to mend,
and how to mend it. Exit status 0 when every text has every language, 1 when
one does not.
"""
import argparse
import os
import re
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
PLACEHOLDER = re.compile(r"%(\d)")


def mnemonics(text):
    return text.replace("&&", "").count("&")


def problems_of(path):
    """(class, source, what is wrong) of each message of a .ts file."""
    found = []
    for context in ET.parse(path).getroot().iter("context"):
        name = context.find("name").text
        for message in context.iter("message"):
            source = message.find("source").text or ""
            translation = message.find("translation")
            kind = translation.get("type")
            if kind in ("vanished", "obsolete"):
                continue
            if message.get("numerus") == "yes":
                texts = [form.text or "" for form in translation.iter("numerusform")]
            else:
                texts = [translation.text or ""]
            if kind == "unfinished" or not all(texts):
                found.append((name, source, "has no translation" if not any(texts) else "is unfinished"))
                continue
            wanted = sorted(set(PLACEHOLDER.findall(source)))
            for text in texts:
                if sorted(set(PLACEHOLDER.findall(text))) != wanted:
                    found.append((name, source, f"has placeholders {PLACEHOLDER.findall(text)} in {text!r}"))
                elif mnemonics(text) != mnemonics(source):
                    found.append((name, source, f"has {mnemonics(text)} mnemonics (&) in {text!r}"))
    return found


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--lupdate", default=None)
    args = parser.parse_args()
    environment = dict(os.environ)
    if args.lupdate:
        environment["LUPDATE"] = args.lupdate
    failed = 0
    with tempfile.TemporaryDirectory() as fresh:
        update = subprocess.run([os.path.join(ROOT, "tools", "update-translations.sh"), "--into", fresh],
                                env=environment, capture_output=True, text=True)
        if update.returncode != 0:
            print(f"FAIL the texts cannot be gathered from the sources: {update.stderr.strip()}")
            return 1
        files = sorted(f for f in os.listdir(fresh) if f.endswith(".ts"))
        if not files:
            print("FAIL no translation file in translations/")
            return 1
        for name in files:
            problems = problems_of(os.path.join(fresh, name))
            for context, source, what in problems:
                print(f"FAIL translations/{name}: {context}: {source!r} {what}")
            if not problems:
                print(f"ok   translations/{name}: every text is translated")
            failed += len(problems)
    if failed:
        print(f"FAIL: {failed} texts. Run tools/update-translations.sh, translate each text marked unfinished "
              "in the .ts files (Qt Linguist: linguist translations/tessivarne_LANGUAGE.ts), and commit them "
              "(docs/translating.md)")
        return 1
    print("PASS")
    return 0


if __name__ == "__main__":
    sys.exit(main())
