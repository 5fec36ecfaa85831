#!/usr/bin/env python3
"""Puts the translation sections of a settings file written by the program
(after it rebuilt them) into data/VelmoGtr.INI, with the English texts of
data/translations/english.txt ("Italian text<TAB>English text" per line).

usage: translate-sections.py GENERATED_INI SECTION...
Sections named are replaced in the delivered file (or added before the
catalogue sections); their English entries take the dictionary's texts."""
import os
import sys

root = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
delivered = os.path.join(root, "data", "VelmoGtr.INI")
dictionary = os.path.join(root, "data", "translations", "english.txt")


def read_sections(path):
    order, sections = [], {}
    current = None
    for line in open(path, "rb").read().decode("latin-1").splitlines():
        if line.startswith("[") and "]" in line:
            current = line[1 : line.index("]")]
            order.append(current)
            sections[current] = []
        elif current is not None:
            sections[current].append(line)
        else:
            order.append(None)
            sections.setdefault(None, []).append(line)
    return order, sections


english = {}
for line in open(dictionary, encoding="utf-8").read().splitlines():
    if "\t" in line and not line.startswith("#"):
        italian, text = line.split("\t", 1)
        english[italian] = text

generated_order, generated = read_sections(sys.argv[1])
order, sections = read_sections(delivered)
missing = set()
for name in sys.argv[2:]:
    lines = []
    for line in generated[name]:
        key, _, value = line.partition("=")
        if key.endswith(".English"):
            caption, _, tooltip = value.partition("\xa7")
            def tr(text):
                if text in ("", "^"):
                    return text
                if text not in english:
                    missing.add(text)
                return english.get(text, text)
            value = tr(caption) + "\xa7" + tr(tooltip)
        lines.append(key + "=" + value)
    if name not in sections:
        at = next((i for i, s in enumerate(order) if s in ("Scales", "Chords", "Tunings")), len(order))
        order.insert(at, name)
    sections[name] = lines

out = []
for name in order:
    if name is not None:
        out.append("[" + name + "]")
    out.extend(sections[name])
open(delivered, "wb").write(("\r\n".join(out) + "\r\n").encode("latin-1"))
for text in sorted(missing):
    print("no English text for:", text, file=sys.stderr)
