#!/usr/bin/env python3
"""The translation files of src/translations (Qt Linguist .ts, one per source folder).

  ts_tool.py flatten FRESH.ts EXISTING.ts
      Writes EXISTING.ts from the texts lupdate found (FRESH.ts): every text in
      the one context "Quorvit", sorted by source, each keeping the translation
      EXISTING.ts had for it; a translated text no longer in the sources stays
      as "vanished" (lrelease leaves it out), so no work is lost.
  ts_tool.py fill FILE.ts PAIRS.tsv
      Takes "source<TAB>translation" lines, or "source<TAB>translation<TAB>
      disambiguation" for a text written tr("source", "disambiguation")
      (\\n and \\t written so, # starts a comment line), and writes each
      translation as finished.
  ts_tool.py untranslated FILE.ts
      Prints the sources that still want a translation, one a line.
  ts_tool.py check FILE.ts ...
      Fails (and lists them) on texts without a finished translation and on
      translations whose printf conversions or %1 placeholders differ from
      their source's.
"""
import re
import sys
import xml.etree.ElementTree as ET

CONTEXT = "Quorvit"

# printf conversions ("%1.4g", "%d", "%%", "%-6.2f", "%ld") and Qt's "%1".."%99".
PRINTF = re.compile(r"%%|%[-+ #0]*(?:\d+|\*)?(?:\.(?:\d+|\*))?(?:hh|h|ll|l|L|z|j|t)?[diouxXeEfFgGaAcsp]")
QT_ARG = re.compile(r"%L?\d{1,2}")


def placeholders(text):
    conversions = PRINTF.findall(text)
    rest = PRINTF.sub("", text)
    return sorted(conversions), sorted(QT_ARG.findall(rest))


def read(path):
    """(source, comment) -> (translation, type) of a .ts file, in file order."""
    messages = {}
    try:
        root = ET.parse(path).getroot()
    except (FileNotFoundError, ET.ParseError):
        return messages
    for message in root.iter("message"):
        source = message.findtext("source", "")
        comment = message.findtext("comment", "")
        t = message.find("translation")
        translation = (t.text or "") if t is not None else ""
        kind = t.get("type", "") if t is not None else "unfinished"
        messages[(source, comment)] = (translation, kind)
    return messages


def write(path, entries, language="en"):
    """entries: (source, comment, translation, type) tuples."""
    root = ET.Element("TS", version="2.1", language=language, sourcelanguage="ru")
    context = ET.SubElement(root, "context")
    ET.SubElement(context, "name").text = CONTEXT
    for source, comment, translation, kind in entries:
        message = ET.SubElement(context, "message")
        ET.SubElement(message, "source").text = source
        if comment:
            ET.SubElement(message, "comment").text = comment
        t = ET.SubElement(message, "translation")
        if kind:
            t.set("type", kind)
        t.text = translation
    ET.indent(root, space="    ")
    body = ET.tostring(root, encoding="unicode")
    with open(path + ".new", "w", encoding="utf-8") as out:
        out.write('<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n' + body + "\n")
    import os
    os.replace(path + ".new", path)


def language_of(path):
    m = re.search(r"_([a-z]{2})\.ts$", path)
    return m.group(1) if m else "en"


def flatten(fresh_path, existing_path):
    fresh = read(fresh_path)
    existing = read(existing_path)
    entries = []
    for key in sorted(fresh):
        translation, kind = existing.get(key, ("", "unfinished"))
        if kind in ("vanished", "obsolete"):
            kind = "unfinished" if not translation else ""
        entries.append((key[0], key[1], translation, kind or ""))
    for key in sorted(existing):
        translation, kind = existing[key]
        if key not in fresh and translation:
            entries.append((key[0], key[1], translation, "vanished"))
    write(existing_path, entries, language_of(existing_path))


def unescape(text):
    return text.replace("\\n", "\n").replace("\\t", "\t").replace("\\\\", "\\")


def fill(path, pairs_path):
    pairs = {}
    with open(pairs_path, encoding="utf-8") as f:
        for n, line in enumerate(f, 1):
            line = line.rstrip("\n")
            if not line or line.startswith("#"):
                continue
            if "\t" not in line:
                sys.exit(f"{pairs_path}:{n}: no tab between source and translation")
            source, translation, *comment = line.split("\t")
            pairs[(unescape(source), comment[0] if comment else "")] = unescape(translation)
    messages = read(path)
    entries = []
    used = set()
    for key, (translation, kind) in messages.items():
        if key in pairs and kind != "vanished":
            translation, kind = pairs[key], ""
            used.add(key)
        entries.append((key[0], key[1], translation, kind))
    write(path, entries, language_of(path))
    for key in sorted(set(pairs) - used):
        print(f"not in {path}: {key[0]!r}" + (f" ({key[1]})" if key[1] else ""), file=sys.stderr)


def problems(path):
    found = []
    for (source, _), (translation, kind) in read(path).items():
        if kind == "vanished":
            continue
        if kind == "unfinished" or not translation.strip():
            found.append(f"{path}: no finished translation: {source!r}")
        elif placeholders(source) != placeholders(translation):
            found.append(f"{path}: placeholders differ: {source!r} -> {translation!r}")
    return found


def main(argv):
    if len(argv) >= 3 and argv[1] == "flatten" and len(argv) == 4:
        flatten(argv[2], argv[3])
    elif len(argv) == 4 and argv[1] == "fill":
        fill(argv[2], argv[3])
    elif len(argv) == 3 and argv[1] == "untranslated":
        for (source, _), (translation, kind) in read(argv[2]).items():
            if kind == "unfinished" or (kind != "vanished" and not translation.strip()):
                print(source.replace("\\", "\\\\").replace("\n", "\\n").replace("\t", "\\t"))
    elif len(argv) >= 3 and argv[1] == "check":
        found = [p for path in argv[2:] for p in problems(path)]
        for line in found:
            print(line)
        return 1 if found else 0
    else:
        print(__doc__, file=sys.stderr)
        return 2
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
