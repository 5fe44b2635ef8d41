#!/usr/bin/env python3
"""Lists every character the game can put on screen, for cutting the font down to them.

Usage: font_characters.py ASSET_FOLDER SOURCE_FOLDER OUTPUT

Every string of every JSON asset (language tables, scenes, templates, camera scripts), every
character outside ASCII in the sources, printable ASCII and Latin-1 (the languages that carry
English text until translated), and the few marks the text renderer itself may need.
"""
import json
import pathlib
import sys


def strings(value):
    if isinstance(value, str):
        yield value
    elif isinstance(value, dict):
        for k, v in value.items():
            yield k
            yield from strings(v)
    elif isinstance(value, list):
        for v in value:
            yield from strings(v)


def main():
    assets, sources, output = (pathlib.Path(a) for a in sys.argv[1:4])
    chars = {chr(c) for c in range(0x20, 0x7F)} | {chr(c) for c in range(0xA0, 0x100)}
    chars |= set("\u2026\u2014\u2013\u2018\u2019\u201c\u201d\u00b7\u3000\u3001\u3002\uff0c\uff01\uff1f\uff1a\uff1b\uff08\uff09\ufffd")
    for path in sorted(assets.rglob("*.json")):
        try:
            data = json.loads(path.read_text(encoding="utf-8"))
        except (UnicodeDecodeError, json.JSONDecodeError) as e:
            sys.exit(f"{path}: {e}")
        for s in strings(data):
            chars.update(s)
    for path in sorted(list(sources.rglob("*.cpp")) + list(sources.rglob("*.hpp"))):
        chars.update(c for c in path.read_text(encoding="utf-8") if ord(c) > 0x7F)
    chars = {c for c in chars if c.isprintable() or c == "\u3000"}
    output.write_text("".join(sorted(chars)), encoding="utf-8")


if __name__ == "__main__":
    main()
