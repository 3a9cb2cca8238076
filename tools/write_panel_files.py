#!/usr/bin/env python3
"""Writes the value panel's three text files into content/panel/: field notes, survey tables and old
songs of the ember country, long enough for every page the panel's scroll values can reach.

Run: python3 tools/write_panel_files.py [content folder]
"""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
PLACES = ["Cinder Gate", "Mossy Steps", "Glass Shore", "Old Tower", "Lower Caverns", "Ash Hollow",
          "Ember Pool", "Deep Forge"]
THINGS = ["moss", "ash", "glass", "iron", "ember", "salt", "bone", "rain"]
SONG = ["The embers sleep below the hill,", "the kettle hums, the night is still,",
        "so set your lamp upon the sill", "and walk the warm road home."]


def notes(n):
    out = []
    for i in range(n):
        place = PLACES[i % len(PLACES)]
        thing = THINGS[(i * 3) % len(THINGS)]
        out.append(f"Note {i + 1}: {thing} found near {place}"[:36])
    return out


def tables(n):
    return [f"{i + 1:5d}  {PLACES[i % 8][:12]:<12} {(i * 37) % 997:4d}" for i in range(n)]


def songs(n):
    out = []
    for i in range(n):
        verse = i // 5
        line = i % 5
        out.append(f"Verse {verse + 1}" if line == 0 else SONG[(line - 1 + verse) % 4])
    return out


def main():
    content = sys.argv[1] if len(sys.argv) > 1 else os.path.join(HERE, "..", "content")
    folder = os.path.join(content, "panel")
    os.makedirs(folder, exist_ok=True)
    # Each file reaches one page past its cap, so the last page is full.
    for name, lines in (("notes.txt", notes(7140)), ("tables.txt", tables(8025)), ("songs.txt", songs(8520))):
        with open(os.path.join(folder, name), "w") as f:
            f.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
