#!/usr/bin/env python3
"""Writes the translations of one table into its language's PO file.

A table has one line per text: "ID|translation", with the PO escapes (\\n, \\").
"ID=|why" keeps the English text on purpose and says why in a translator comment.
Lines starting with '#' are comments. Run: fill.py TABLE PO-FILE
"""
import re
import sys


def read_table(path):
    table = {}
    for raw in open(path, encoding="utf-8"):
        line = raw.rstrip("\n")
        if not line or line.startswith("#"):
            continue
        m = re.match(r"(\d+)(=?)\|(.*)$", line)
        if not m:
            sys.exit(f"{path}: bad line: {line}")
        tid = int(m.group(1))
        if tid in table:
            sys.exit(f"{path}: id {tid} twice")
        table[tid] = ("same", m.group(3)) if m.group(2) else ("text", m.group(3))
    return table


def msgid_of(lines):
    out, on = "", False
    for l in lines:
        if l.startswith("msgid "):
            on = True
            out += l[7:-1]
        elif l.startswith("msgstr"):
            break
        elif on and l.startswith('"'):
            out += l[1:-1]
    return out


def main():
    table_path, po_path = sys.argv[1], sys.argv[2]
    table = read_table(table_path)
    blocks = open(po_path, encoding="utf-8").read().rstrip("\n").split("\n\n")
    seen = set()
    out = []
    for block in blocks:
        lines = block.split("\n")
        ctx = next((l for l in lines if l.startswith("msgctxt ")), None)
        if ctx is None:
            out.append(block)
            continue
        tid = int(re.match(r'msgctxt "(\d+)"', ctx).group(1))
        if tid not in table:
            sys.exit(f"{table_path}: no translation for {tid}")
        seen.add(tid)
        kind, value = table[tid]
        english = msgid_of(lines)
        lines = [l for l in lines if not l.startswith("# same as English")]
        head = []
        for l in lines:
            if l.startswith("msgstr"):
                break
            head.append(l)
        if kind == "same":
            head.insert(0, f"# same as English: {value}")
            value = english
        elif value == english:
            sys.exit(f"{table_path}: {tid} equals English but is not marked")
        out.append("\n".join(head + [f'msgstr "{value}"']))
    missing = set(table) - seen
    if missing:
        sys.exit(f"{table_path}: ids not in the PO file: {sorted(missing)}")
    open(po_path, "w", encoding="utf-8").write("\n\n".join(out) + "\n")


main()
