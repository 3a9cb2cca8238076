#!/bin/sh
# Regenerates the demo content from the scripts in this folder: the nine tilesets, the scenery and
# decoration textures, the glow layer, the effect, particle, pickup and debris sheets, the sheets of
# the blocks, switches, doors and gates, the cues and songs, the level map files with the area map
# and its pictures, then checks the world.
set -e
here=$(cd "$(dirname "$0")" && pwd)
content=${1:-"$here/../content"}
python3 "$here/draw_tilesets.py" "$content"
python3 "$here/draw_textures.py" "$content"
python3 "$here/draw_glow_art.py" "$content"
python3 "$here/draw_effects_art.py" "$content"
python3 "$here/draw_foeshots_art.py" "$content"
python3 "$here/draw_foes1_art.py" "$content"
python3 "$here/draw_foes1b_art.py" "$content"
python3 "$here/draw_foes1c_art.py" "$content"
python3 "$here/draw_foes2a_art.py" "$content"
python3 "$here/draw_foes19b_art.py" "$content"
python3 "$here/draw_foes19c_art.py" "$content"
python3 "$here/draw_foes20a_art.py" "$content"
python3 "$here/draw_foes20b_art.py" "$content"
python3 "$here/draw_foes20c_art.py" "$content"
python3 "$here/draw_weapons_art.py" "$content"
python3 "$here/draw_items_art.py" "$content"
python3 "$here/draw_blocks_art.py" "$content"
python3 "$here/draw_platforms_a_art.py" "$content"
python3 "$here/draw_platforms_b_art.py" "$content"
python3 "$here/draw_platforms_c_art.py" "$content"
python3 "$here/draw_props_art.py" "$content"
python3 "$here/draw_gear_art.py" "$content"
python3 "$here/draw_ui_art.py" "$content"
python3 "$here/draw_title_art.py" "$content"
python3 "$here/write_panel_files.py" "$content"
python3 "$here/draw_dialogue_art.py" "$content"
python3 "$here/draw_cutscene_art.py" "$content"
python3 "$here/draw_chars_art.py" "$content"
python3 "$here/draw_bosses27b_art.py" "$content"
python3 "$here/draw_bosses27a_art.py" "$content"
python3 "$here/draw_ambush_art.py" "$content"
python3 "$here/make_sounds.py" "$content"
python3 "$here/make_music.py" "$content"
python3 "$here/build_levels.py" "$content"
python3 "$here/check_levels.py" "$content"
python3 "$here/check_reach.py" "$content"
