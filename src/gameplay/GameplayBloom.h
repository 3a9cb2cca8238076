// The layout of the composite passes that light the level with the glow layer and its bloom: the
// pixels each picture is read past its edge, the reduced resolutions of the bloom, the passes, and
// the tiles that the passes draw in (only those near a glow). GameplayDraw.cpp and GameplayBloom.cpp
// draw by them.
#pragma once

#include <vector>

#include "fw/Math.h"

namespace game::bloom {

// The effect's pass that draws the bloom is the composite pass this far on.
inline constexpr int BloomPassOffset = 2;
// Pixels beyond the picture that later passes read: the level image (filtering) and the glow
// layer (the bloom's widest ring and the reduced-resolution reads).
inline constexpr int LevelReach = 2;
inline constexpr int GlowReach = 32;
// The bloom is drawn at a quarter of the glow layer's resolution from a half-resolution copy of
// the layer: the copy's filtered read averages each 2x2 block, so no glow falls between taps.
inline constexpr int GlowHalfScaleDown = 2;
inline constexpr int BloomScaleDown = 4;
inline constexpr int BloomReach = 2 * BloomScaleDown;
// The bloom is drawn in tiles of this many pixels, only those within BloomGlowReach of a glow
// sprite's box (its widest ring, the filtered reads and the reduced-resolution steps). Small tiles:
// past the reach the halo is black, and each pixel drawn there is a shaded fragment that adds
// nothing; eight pixels are two bloom texels, so a tile is whole texels at both reduced sizes.
inline constexpr int BloomTile = 8;
inline constexpr int BloomGlowReach = 16;
// The rectangles of the area (in layer pixels, whole tiles cut to the area) that lie near a glow.
std::vector<fw::Rectangle> BloomRuns(const std::vector<fw::Rectangle>& glowBoxes, fw::Point area);
// The area's tiles of `tile` pixels that come within `reach` of a box (or, with `near` false,
// those that do not), each row's neighbouring tiles in one rectangle, grown down over the rows
// below that hold the same span, cut to the area; the rectangles never overlap.
std::vector<fw::Rectangle> TileRuns(const std::vector<fw::Rectangle>& boxes, fw::Point area, int tile, int reach,
                                    bool near = true);
// The glow layer is added onto the level image in tiles of this many pixels, those a glow touches.
inline constexpr int GlowTile = 16;
// The tiles of the glow layer cleared where it was drawn into (larger: each is a clear of its own).
inline constexpr int LayerClearTile = 64;
// The composite pass that lights the level with the glow doubled and its bloom, and the one that
// darkens the level and lights it by the glow.
inline constexpr int LitPass = 1;
inline constexpr int DarkPass = 2;
// The darkened level's shade where no light falls (0.3 of its colour).
inline constexpr int DarkShade = 77;
// The tiles of the area that the bloom's reads reach: those of the bloom's runs (also just past
// the area), grown by the pixels whose filtered read of the reduced bloom reaches into them; with
// `lit` false, the other tiles of the area.
std::vector<fw::Rectangle> LitRuns(const std::vector<fw::Rectangle>& glowBoxes, fw::Point area, bool lit = true);

}  // namespace game::bloom
