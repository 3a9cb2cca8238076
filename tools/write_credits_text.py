#!/usr/bin/env python3
"""Writes src/ui/CreditsText.cpp: the credit roll's fixed lines and its three tables (28 short names
shown in pairs, 45 centred lines with five blank separators, 296 entries shown in pairs), crediting
the parts of this project and the free tools it stands on.

Run: python3 tools/write_credits_text.py
"""

import os

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "src", "ui", "CreditsText.cpp")

FIXED = [
    "EMBERFALL", "a small game about a warm world",
    "Design", "Build", "taken from the notes", "written anew in C++20",
    "Game shell", "screens, input, sound and saves",
    "The world", "levels, rooms, the area map",
    "The player", "running, jumping, eleven weapons",
    "Friends and foes", "talkers, givers, bosses",
    "The team",
    "With thanks to",
    "Every part of the game",
]
SHORT = ["Shell", "Levels", "Player", "Gameplay", "Objects A", "Combat", "Enemies I", "Enemies II",
         "Bosses", "Objects B", "Dialogue", "HUD", "Menus", "Editor I", "Editor II", "Tools",
         "Rooms", "Sounds", "Music", "Pictures", "Tests", "Benches", "Fonts", "Builds",
         "Reviews", "Landing", "Notes", "Playtests"]
MAIN = [
    "A game made by a team of engineers", "each one building a part in turn", "and landing it on main",
    "many times an hour",
    "",
    "Built with SDL2 and OpenGL", "tested on Mesa's software renderer", "with GoogleTest and CTest",
    "",
    "Compiled by GCC, built by CMake", "and Ninja, formatted by clang-format", "checked by the sanitizers",
    "Pictures drawn by Python scripts", "pixel by pixel, seeded by name", "Songs written as tracker modules",
    "",
    "played back through libmodplug", "Cues made by our own synthesiser",
    "",
    "Letters set in the DejaVu fonts", "drawn into atlases at load time",
    "",
    "Levels laid out as tile maps", "that Tiled can open", "every room within a jump",
    "every cue with a sound", "every kind met in play", "Saves sealed with a digest",
    "and never lost on a bad file", "Thanks to everyone who plays",
    "to the end of the roll", "and to the embers, which wait",
    "for the next one to come", "Lamps were left on", "Kettles were left humming",
    "No crawler was harmed", "The forge is cold now",
    "The gate is open", "The pool is warm", "The tower still stands",
    "The caverns echo", "The steps are mossy", "The shore is glass",
    "The end is a beginning", "Good night",
]
PLACES = ["Cinder Gate", "Mossy Steps", "Glass Shore", "Old Tower", "Lower Caverns", "Ash Hollow",
          "Ember Pool", "Deep Forge"]
JOBS = ["rooms laid out", "tiles drawn", "foes placed", "songs written", "cues tuned", "jumps measured",
        "doors linked", "lamps hung", "secrets hidden", "routes tested", "saves checked", "maps joined",
        "signs written", "shops stocked", "bosses woken", "paths swept", "crates stacked", "vents lit"]


def long_list():
    out = []
    for p in range(len(PLACES)):
        for j in range(len(JOBS)):
            if len(out) >= 296:
                break
            out.append(PLACES[p] if j % 2 == 0 else JOBS[(j + p) % len(JOBS)])
    while len(out) < 296:
        out.append(JOBS[len(out) % len(JOBS)])
    # The same names turn up again at the end, as the credits of a big team do.
    out[143] = out[142]
    for li, mi in ((48, 27), (164, 24), (170, 23), (243, 43)):
        out[li] = MAIN[mi]
    for li, si in ((54, 4), (86, 6), (90, 7), (132, 13), (161, 16), (272, 24), (274, 25), (289, 27)):
        out[li] = SHORT[si]
    return out


def table(name, items):
    body = "\n".join(f'    "{s}",' for s in items)
    return f"const char* const {name}[] = {{\n{body}\n}};\n"


def main():
    longs = long_list()
    assert len(SHORT) == 28 and len(set(SHORT)) == 28 and all(len(s) <= 14 for s in SHORT)
    assert len(MAIN) == 45 and [i for i, s in enumerate(MAIN) if not s] == [4, 8, 15, 18, 21]
    assert all(len(s) <= 36 for s in MAIN) and len(FIXED) == 17
    assert len(longs) == 296 and all(len(s) <= 28 for s in longs)
    text = f"""// Written by tools/write_credits_text.py: the credit roll's lines.
#include "ui/CreditsSequence.h"

namespace game {{

namespace {{
namespace credits_text {{

{table("FixedLines", FIXED)}
{table("ShortNames", SHORT)}
{table("MainLines", MAIN)}
{table("LongNames", longs)}
}}  // namespace credits_text
}}  // namespace

void FillCreditLines(CreditsSequence& credits) {{
    credits.fixedLines.assign(std::begin(credits_text::FixedLines), std::end(credits_text::FixedLines));
    credits.shortList.assign(std::begin(credits_text::ShortNames), std::end(credits_text::ShortNames));
    credits.mainLines.assign(std::begin(credits_text::MainLines), std::end(credits_text::MainLines));
    credits.longList.assign(std::begin(credits_text::LongNames), std::end(credits_text::LongNames));
}}

}}  // namespace game
"""
    with open(OUT, "w") as f:
        f.write(text)


if __name__ == "__main__":
    main()
