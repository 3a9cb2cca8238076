"""Where each named tile sits in the nine tilesets, shared by the tileset drawer and the level builder.

A tileset is a 960 x 960 sheet of 16 x 16 tiles, 60 per row (3600 tiles). Tileset k (1..9) holds the
global ids 3600 * (k - 1) + 1 .. 3600 * k; a tile at (row, column) of tileset k has the global id
3600 * (k - 1) + 60 * row + column + 1.
"""

TILE = 16
PER_ROW = 60
PER_SET = 3600
SHEET = TILE * PER_ROW  # 960

# Collision values of the level files.
EMPTY, SOLID, ONE_WAY, LADDER, SPIKES, WALL_ALL_FOES, WALL_FOES, HAZARD, WALL_ONE_FOE, START = 0, 1, 2, 3, 4, 5, 6, 7, 8, 20
COLLISION_VALUES = (EMPTY, SOLID, ONE_WAY, LADDER, SPIKES, WALL_ALL_FOES, WALL_FOES, HAZARD, WALL_ONE_FOE, START)

# Flip flags of a tile layer's global id.
FLIP_H = 0x80000000
FLIP_V = 0x40000000
FLIP_D = 0x20000000

TILESET_NAMES = ["terrain", "backdrop", "timber", "foliage", "crystal", "sky", "ridges", "metal", "shadow"]


def gid(tileset, row, col):
    return PER_SET * (tileset - 1) + PER_ROW * row + col + 1


def position(global_id):
    """(tileset 1..9, row, column) of a global id without flags."""
    sheet = (global_id - 1) // PER_SET
    local = global_id - PER_SET * sheet
    return sheet + 1, (local - 1) // PER_ROW, (local - 1) % PER_ROW


TILES = {}


def _put(name, tileset, row, col):
    g = gid(tileset, row, col)
    assert name not in TILES, name
    assert g not in TILES.values(), (name, g)
    TILES[name] = g


# --- tileset 1: terrain ---
# Row 0: the collision legend; the collision layer's values 1..20 are these tiles' ids, so the
# collision layer reads as coloured markers in a tile-map editor.
for value in range(1, 21):
    _put("collision%d" % value, 1, 0, value - 1)
# Rows 1 and 2: rock and brick joined to their neighbours; the column is the neighbour mask
# (1 solid above, 2 solid right, 4 solid below, 8 solid left).
for mask in range(16):
    _put("rock%d" % mask, 1, 1, mask)
    _put("brick%d" % mask, 1, 2, mask)
    _put("dirt%d" % mask, 1, 3, mask)
for i in range(4):
    _put("rockfill%d" % i, 1, 1, 16 + i)
    _put("brickfill%d" % i, 1, 2, 16 + i)
for i, name in enumerate(["plank_l", "plank_m", "plank_r", "plank_1", "ladder", "ladder_top", "spikes_up",
                          "spikes_down", "lava_top", "lava", "water_top", "water", "crate", "post", "chain",
                          "rope", "girder_l", "girder_m", "girder_r", "girder_1", "spikes_left", "spikes_right"]):
    _put(name, 1, 4, i)
for i, name in enumerate(["tuft0", "tuft1", "tuft2", "tuft3", "flower0", "flower1", "pebbles", "shroom",
                          "bones", "skull"]):
    _put(name, 1, 5, i)
# Special ids of tileset 1 that the level turns into props (short table: both levels kinds).
TILES["torch_left"] = 3259    # flame prop at +(8, 16)
TILES["torch_right"] = 3265   # flame prop at +(12, 16), mirrored
TILES["brazier"] = 3064       # full table: brazier fire prop

# --- tileset 2: backdrop walls ---
for i in range(4):
    _put("cave%d" % i, 2, 0, i)
    _put("backbrick%d" % i, 2, 1, i)
    _put("planks%d" % i, 2, 1, 4 + i)
for i in range(4):
    _put("deepcave%d" % i, 2, 3, 20 + i)
for i, name in enumerate(["cave_top", "cave_bottom", "cave_left", "cave_right", "window_lit", "window_dark",
                          "arch_l", "arch_r", "pillar", "pillar_top", "pillar_base", "banner", "cobweb",
                          "backbrick_top", "planks_top", "crack"]):
    _put(name, 2, 0, 4 + i)
# Full-table ids that fall into tileset 2 (drawn as wall fixtures matching their props).
for name, g in [("wick_l", 3670), ("wick_r", 3671), ("drip_a", 3722), ("drip_b", 3739), ("lamp_a", 3785),
                ("lamp_b", 3795), ("lamp_c", 3849), ("spout_a", 3902), ("spout_b", 3905), ("spout_c", 3915),
                ("spout_d", 3919), ("glow_a", 4082), ("glow_b", 4083), ("candle_l", 4150), ("candle_r", 4151),
                ("drip_c", 4202), ("drip_d", 4219), ("lamp_d", 4329), ("drip_e", 4382), ("spout_e", 4385),
                ("spout_f", 4395), ("drip_f", 4399), ("rail_a", 4639), ("fan", 4647), ("beads_a", 4810),
                ("beads_b", 4812), ("beads_c", 4872), ("rail_b", 4879), ("coil_a", 4987), ("rail_c", 4998),
                ("rail_d", 5002), ("vent_big", 5057), ("coil_b", 5107), ("spark_a", 5227), ("spark_b", 5228),
                ("sconce_a", 6301), ("sconce_b", 6303), ("sconce_c", 6361), ("sconce_d", 6364)]:
    TILES[name] = g

# --- tileset 3: timber and stone structures ---
for i, name in enumerate(["beam_h", "beam_v", "beam_x", "brace_l", "brace_r", "fence", "fence_post", "lamp_post",
                          "lamp_head", "sign", "barrel", "shelf", "frame_tl", "frame_tr", "frame_bl", "frame_br",
                          "roof_l", "roof_m", "roof_r", "chimney", "tent_l", "tent_r", "tent_top", "log_pile",
                          "stone_block", "stone_top", "statue_top", "statue_base", "well_l", "well_r"]):
    _put(name, 3, 0, i)

# --- tileset 4: foliage and markers ---
for i, name in enumerate(["bush_l", "bush_m", "bush_r", "vine_top", "vine", "vine_end", "fern", "reed",
                          "flower_red", "flower_blue", "leaves_tl", "leaves_tr", "leaves_bl", "leaves_br",
                          "root_top", "root", "root_end", "moss_patch", "lichen", "sprout"]):
    _put(name, 4, 1, i)
# Marker ids the level turns into foes and hazards; they are never drawn in the game.
TILES["mark_random_foe"] = 10821
TILES["mark_hazard"] = 10822
TILES["mark_hazard_half"] = 10823
TILES["mark_unused"] = 10824
TILES["mark_gunner_chance"] = 10825
TILES["vent_sparks"] = 11463   # full table: emitter mode 1
TILES["mist_window"] = 11464   # full table: fading decoration
TILES["vent_embers"] = 11465   # both tables: emitter mode 0
TILES["scatter_right"] = 11581  # full table: scattered props
TILES["scatter_wide"] = 11582
TILES["scatter_left"] = 11583

# --- tileset 5: crystals and lights ---
for i, name in enumerate(["crystal_a", "crystal_b", "crystal_c", "crystal_hang", "glowshroom", "glowshroom2",
                          "lantern", "candles", "gem_rock", "glow_moss", "firefly", "ember_coal"]):
    _put(name, 5, 0, i)

# --- tileset 6: sky ---
for i in range(12):
    _put("sky%d" % i, 6, 0, i)  # top (deep) to horizon (warm)
for i in range(4):
    _put("stars%d" % i, 6, 1, i)
for r in range(2):
    for c in range(4):
        _put("cloud_%d_%d" % (r, c), 6, 2 + r, c)
for r in range(2):
    for c in range(2):
        _put("moon_%d_%d" % (r, c), 6, 2 + r, 6 + c)

# --- tileset 7: ridges (far mountains and near hills) ---
for band, row in (("far", 0), ("near", 2), ("mid", 4)):
    for i, name in enumerate(["fill", "up", "down", "flat", "peak_l", "peak_r", "foot_l", "foot_r", "snow"]):
        _put("%s_%s" % (band, name), 7, row, i)
for i, name in enumerate(["tree_top", "tree_mid", "tree_trunk", "pine_top", "pine_mid", "pine_trunk"]):
    _put("silhouette_" + name, 7, 1, i)

# --- tileset 8: metal ---
for i, name in enumerate(["plate", "plate_rivet", "grate", "pipe_h", "pipe_v", "pipe_tl", "pipe_tr", "pipe_bl",
                          "pipe_br", "valve", "fan_a", "fan_b", "stripes", "panel_light", "panel_dark",
                          "gauge", "cable_h", "cable_v"]):
    _put(name, 8, 0, i)

# --- tileset 9: front shadows ---
for i, name in enumerate(["shade_root_top", "shade_root", "shade_root_end", "stalactite", "stalactite_big",
                          "leaf_clump", "leaf_edge", "grass_blades", "grass_tall", "shade_rock_l", "shade_rock_r",
                          "shade_fill", "chain_front", "web_front", "drip_front"]):
    _put(name, 9, 0, i)

MAX_GID = PER_SET * 9
