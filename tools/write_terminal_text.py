#!/usr/bin/env python3
"""Writes src/ui/HudTerminalText.cpp: the 505 lines of the station log that the HUD's text terminal
scrolls through (no line longer than 28 characters).

Run: python3 tools/write_terminal_text.py
The log is an opening note, then one short entry per watch day of the ember vents, then a closing
note; short days are padded with blank lines so the text ends exactly on line 505.
"""

import os
import textwrap

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "src", "ui", "HudTerminalText.cpp")
COUNT = 505
WIDTH = 28

OPENING = (
    "Ember Vent Station, lower ring. Whoever reads this: the pumps still answer the levers by the "
    "door, the lamps do not. We kept this log for the ones who come after the quiet."
)
CLOSING = (
    "Last entry. The vents are asleep, and so are we, more or less. Take the lift up, mind the "
    "third step, and leave the lamp on for the next one."
)
VENTS = ["north", "east", "south", "west", "deep"]
MOODS = [
    "steady glow, no smoke",
    "ash on the grates again",
    "a hum under the floor",
    "warm wind from the shafts",
    "the gauges sang at noon",
    "sparks in the east pipe",
    "cold for an hour, then fine",
    "crawlers seen near the lift",
    "pressure high, valves open",
    "quiet. too quiet, says Oda",
]


def wrap(text):
    return textwrap.wrap(text, WIDTH)


def lines():
    out = ["STATION LOG, RING TWO", ""]
    out += wrap(OPENING) + [""]
    closing = [""] + wrap(CLOSING)
    day = 1
    while len(out) + 4 + len(closing) <= COUNT:
        vent = VENTS[day % len(VENTS)]
        mood = MOODS[(day * 7) % len(MOODS)]
        out += [f"DAY {day:03d} - {vent} vent", mood[:WIDTH], f"reading {(day * 37) % 900 + 100} units", ""]
        day += 1
    out += closing
    out += [""] * (COUNT - len(out))
    assert len(out) == COUNT and all(len(l) <= WIDTH for l in out)
    return out


def main():
    body = "\n".join(f'        "{l}",' for l in lines())
    text = f"""// Written by tools/write_terminal_text.py: the station log the text terminal scrolls through.
#include "ui/Hud.h"

namespace game {{

void FillTerminalLines(std::array<std::string, Hud::TerminalLineCount>& lines) {{
    static const char* const text[Hud::TerminalLineCount] = {{
{body}
    }};
    for (size_t i = 0; i < lines.size(); ++i) lines[i] = text[i];
}}

}}  // namespace game
"""
    with open(OUT, "w") as f:
        f.write(text)


if __name__ == "__main__":
    main()
