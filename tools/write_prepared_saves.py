#!/usr/bin/env python3
"""Writes the prepared save files of content/saves/ (the title's saved-games page lists them): a few
games at chosen story points, each written by the game's own slot writer, the tool target
`prepared_save` (tools/prepared_save.cpp), sealed with the default save passphrase.

Run: python3 tools/write_prepared_saves.py BUILD_DIR [content folder]
     (BUILD_DIR holds the built prepared_save, e.g. build-dev after `ninja -C build-dev prepared_save`)

Each entry: the file's name (the page shows it), then the slot's values. The level and (x, y) are
where a continue starts: a place to stand in a level of the demo world. Items are acquired item
ids: 0 the charge gun, 1 the scatter gun, 3 the auto gun, 4 the spread gun, 10 the dash, 19 the
throw, 36 the mark of a game begun with the lives option on.
"""

import os
import subprocess
import sys

SAVES = [
    # At the gatehouse's checkpoint by its door, the crusher's dialogue about to start (story 21: its
    # fight is next), holding what a played game holds there: the armory's scatter gun and bombs, the
    # lives option's mark (36), a new game's lives, health, energy and bombs, no warp.
    ("01_before_the_crusher.sav",
     dict(level="gatehouse.tmx", x=448, y=512, story=21, lives=15, health=10, energy=4, throwables=3,
          items="0,1,19,36", warps="", hours=0, minutes=42,
          visited="start.tmx,hermit_hollow.tmx,armory.tmx,hermit_room.tmx,watchtower.tmx,workshop.tmx,"
                  "warden_hall.tmx,lookout.tmx,detour.tmx,launch_pad.tmx,launch_bay.tmx,swarm_nest.tmx,"
                  "swarm_hall.tmx,gatehouse.tmx")),
    # On the gate boss's arena checkpoint under its door from the sentinel gate, its scene begun (story
    # 48; a continue sets the fight up again from its opening), holding what play holds there: the
    # first save's things and the hive mother's spread gun (4), the third warp station's destination.
    ("02_before_the_gate_boss.sav",
     dict(level="gate_boss.tmx", x=1280, y=512, story=48, lives=15, health=10, energy=4, throwables=3,
          items="0,1,4,19,36", warps="2", hours=2, minutes=10,
          visited="start.tmx,sentinel_gate.tmx,gate_boss.tmx")),
    # The late game: the final arena, on the middle pillar's checkpoint, the last fight ahead (story 70).
    ("03_the_last_fight.sav",
     dict(level="final_boss.tmx", x=576, y=808, story=70, lives=16, health=11, energy=4, throwables=3,
          items="0,1,4,12,14,19,36", warps="2,4,5,6,7", hours=5, minutes=30,
          visited="start.tmx,gate_boss.tmx,deep_boss.tmx,archive.tmx,lift_hall.tmx,core_boss.tmx,"
                  "citadel_split_b.tmx,citadel.tmx,warp_7.tmx,camp_market.tmx,foundry.tmx,pillar_fall.tmx,final_boss.tmx")),
]


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    tool = os.path.join(sys.argv[1], "prepared_save")
    content = sys.argv[2] if len(sys.argv) > 2 else os.path.join(os.path.dirname(__file__), "..", "content")
    folder = os.path.join(content, "saves")
    os.makedirs(folder, exist_ok=True)
    env = dict(os.environ, ASAN_OPTIONS="detect_leaks=0")
    for name, values in SAVES:
        args = [tool, os.path.join(folder, name)] + ["%s=%s" % kv for kv in values.items()]
        subprocess.run(args, check=True, env=env)


if __name__ == "__main__":
    main()
