// The geometry of the sprite batch's fill cuts: which pixels of the viewport opaque sprites write,
// and which whole texel rows and columns along an upright sprite's edges they (or the viewport's
// edges) write over. Worked out on boxes in the viewport's pixels, so that it can be checked without
// a GPU.
#pragma once

#include <cstdint>
#include <vector>

#include "fw/Math.h"

namespace fw {

// Which pixels of a viewport opaque boxes write, to tell whether together they write every one.
class PixelCover {
public:
    PixelCover(int viewportWidth, int viewportHeight);
    // The pixels wholly inside a box (viewport pixels).
    void Mark(float left, float top, float right, float bottom);
    bool Full() const;
    // Every pixel of the viewport that a box (viewport pixels) reaches into, however little, is
    // marked: whatever is drawn inside the box is written over. Beyond the viewport nothing is drawn.
    bool Holds(float left, float top, float right, float bottom) const;

private:
    int width_ = 0;
    int height_ = 0;
    int words_ = 0;  // a row's 64-pixel words
    std::vector<uint64_t> rows_;
};

// Whole texels an upright sprite leaves out along each edge; Hidden when nothing of it shows.
struct HiddenTexels {
    int Left = 0;
    int Right = 0;
    int Top = 0;
    int Bottom = 0;
    bool Hidden = false;
};

// What later opaque sprites write over of a sprite drawn left to right and top to bottom over the
// box from topLeft to bottomRight (viewport pixels), its source `texels` across and down: whole
// texel columns from each side, then whole texel rows over the columns left, each only where every
// pixel it reaches into is written. Texels are cut only where each is a whole number of pixels and
// the box's corner keeps clear of pixel centres, so that the kept pixels read the texels they did
// whatever the rounding of the moved corners; a sprite written over whole is Hidden either way.
HiddenTexels FindHiddenTexels(Vector2 topLeft, Vector2 bottomRight, Point texels, const PixelCover& written);

// Whether a box between two corners (viewport pixels) holds the whole viewport.
bool HoldsViewport(Vector2 a, Vector2 b, int viewportWidth, int viewportHeight);

}  // namespace fw
