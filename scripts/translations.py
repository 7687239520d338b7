#!/usr/bin/env python3
"""The English translation of the German interface texts (translations/kanalwerk_en.ts).

German is the source of every text: the UserText constants of the texts headers (context "UserText")
and the items of the text table (context: the table's group, e.g. "dbAufnahme"). A translation is
looked up by its German text, so the headers and the table never change for it.

  translations.py check DUMP      fails when a German text has no English translation, or when a
                                  translation loses or adds a placeholder (%1, %2, ...)
  translations.py missing DUMP    prints the untranslated texts as JSON {context: {german: ""}}
  translations.py fill DUMP FILE  takes translations from such a JSON file and rewrites the .ts file
                                  (texts no longer in the sources are dropped)

DUMP is the dump_text_table program of the build (it prints the table's items).
"""
import json
import pathlib
import re
import subprocess
import sys
import xml.etree.ElementTree as ET

ROOT = pathlib.Path(__file__).resolve().parent.parent
TS_FILE = ROOT / "translations" / "kanalwerk_en.ts"
PLACEHOLDER = re.compile(r"%\d+")
ESCAPES = {"n": "\n", "t": "\t", '"': '"', "\\": "\\", "'": "'", "?": "?"}


def unescape(literal):
    out = []
    i = 0
    while i < len(literal):
        c = literal[i]
        if c == "\\" and i + 1 < len(literal):
            nxt = literal[i + 1]
            if nxt not in ESCAPES:
                raise ValueError("escape \\%s is not handled: %r" % (nxt, literal))
            out.append(ESCAPES[nxt])
            i += 2
        else:
            out.append(c)
            i += 1
    return "".join(out)


def u_literals(code):
    """The u"..." texts of C++ code, outside comments and other literals. Adjacent literals (u"a" u"b",
    as the formatter splits long lines) are one text, as for the compiler."""
    i, n = 0, len(code)
    text, text_end = None, 0
    while i < n:
        if code.startswith("//", i):
            i = code.find("\n", i)
            i = n if i < 0 else i
        elif code.startswith("/*", i):
            i = code.find("*/", i)
            i = n if i < 0 else i + 2
        elif code[i] in "\"'":
            quote, j = code[i], i + 1
            while j < n and code[j] != quote:
                j += 2 if code[j] == "\\" else 1
            is_u = quote == '"' and i > 0 and code[i - 1] == "u" and (i < 2 or not code[i - 2].isalnum())
            if is_u and text is not None and not code[text_end:i - 1].strip():
                text += unescape(code[i + 1:j])
            else:
                if text is not None:
                    yield text
                text = unescape(code[i + 1:j]) if is_u else None
            text_end = j + 1
            i = j + 1
        else:
            i += 1
    if text is not None:
        yield text


def header_sources():
    texts = []
    for header in sorted((ROOT / "src").rglob("*Texts.h")):
        texts.extend(u_literals(header.read_text(encoding="utf-8")))
    return texts


def sources(dump):
    """{context: [german, ...]} in a stable order, without repeats."""
    result = {"UserText": []}
    for text in header_sources():
        if text.strip() and text not in result["UserText"]:
            result["UserText"].append(text)
    output = subprocess.run([dump], check=True, capture_output=True, text=True).stdout
    for line in output.splitlines():
        item = json.loads(line)
        group = result.setdefault(item["group"], [])
        if item["text"] not in group:
            group.append(item["text"])
    return result


def read_ts():
    """{context: {german: english or None (unfinished)}}"""
    translations = {}
    if not TS_FILE.exists():
        return translations
    for context in ET.parse(TS_FILE).getroot().iter("context"):
        name = context.findtext("name")
        table = translations.setdefault(name, {})
        for message in context.iter("message"):
            translation = message.find("translation")
            finished = translation is not None and translation.get("type") is None
            table[message.findtext("source")] = translation.text or "" if finished else None
    return translations


def write_ts(src, translations):
    root = ET.Element("TS", version="2.1", language="en_GB", sourcelanguage="de_DE")
    for context, texts in src.items():
        element = ET.SubElement(root, "context")
        ET.SubElement(element, "name").text = context
        for german in texts:
            message = ET.SubElement(element, "message")
            ET.SubElement(message, "source").text = german
            english = translations.get(context, {}).get(german)
            translation = ET.SubElement(message, "translation")
            if english is None:
                translation.set("type", "unfinished")
            else:
                translation.text = english
    ET.indent(root)
    body = ET.tostring(root, encoding="unicode")
    TS_FILE.parent.mkdir(exist_ok=True)
    TS_FILE.write_text('<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n' + body + "\n",
                       encoding="utf-8")


def problems(src, translations):
    found = []
    for context, texts in src.items():
        for german in texts:
            english = translations.get(context, {}).get(german)
            if english is None or not english.strip():
                found.append("%s: no English for %r" % (context, german))
            elif sorted(PLACEHOLDER.findall(german)) != sorted(PLACEHOLDER.findall(english)):
                found.append("%s: placeholders differ in %r -> %r" % (context, german, english))
            elif context != "UserText" and ";" in english:
                found.append("%s: a table item's English holds ';' (it would split): %r" % (context, english))
    return found


def main():
    if len(sys.argv) < 3 or sys.argv[1] not in ("check", "missing", "fill"):
        print(__doc__)
        return 2
    command, dump = sys.argv[1], sys.argv[2]
    src = sources(dump)
    translations = read_ts()
    if command == "check":
        found = problems(src, translations)
        for line in found:
            print(line)
        total = sum(len(texts) for texts in src.values())
        print("%d German texts, %d without a sound English translation" % (total, len(found)))
        return 1 if found else 0
    if command == "missing":
        missing = {}
        for context, texts in src.items():
            for german in texts:
                if translations.get(context, {}).get(german) is None:
                    missing.setdefault(context, {})[german] = ""
        print(json.dumps(missing, ensure_ascii=False, indent=1))
        return 0
    new = json.loads(pathlib.Path(sys.argv[3]).read_text(encoding="utf-8"))
    for context, table in new.items():
        for german, english in table.items():
            if english:
                translations.setdefault(context, {})[german] = english
    write_ts(src, translations)
    return 0


if __name__ == "__main__":
    sys.exit(main())
