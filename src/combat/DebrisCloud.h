// The debris list drawn as a cloud. A burrow throws up hundreds of small turned pieces heaped on one
// another, and each costs its whole quad of fill; a piece whose every pixel that it would change is
// replaced by an opaque texel of a piece sent after it changes nothing in the picture, so it is not
// sent. Judged at the viewport's pixel centres, each with a margin for the rasterizer's rounding: a
// pixel counts as replaced when every point near its centre reads an opaque texel of one later piece
// drawn in full alpha, and a piece as changing a pixel when a texel that is not transparent black
// lies near its centre.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "fw/Math.h"

namespace fw {
class SpriteBatch;
}

namespace game {

class TumblingDebris;

// A frame's texels, a bit each (bit x of row y), for frames up to MaxSide texels a side.
struct TexelMask {
    static constexpr int MaxSide = 64;
    int Width = 0;
    int Height = 0;
    std::array<uint64_t, MaxSide> Shows{};   // not transparent black: it changes the pixel under it
    std::array<uint64_t, MaxSide> Opaque{};  // alpha 255: drawn in full alpha, it replaces that pixel
    bool ShownOpaque = false;                // every texel that shows is opaque
    // A texel of the sheet just outside the frame shows: a pixel centre on the frame's very edge may
    // read it, so every pixel near the edge counts as changed, and none as replaced.
    bool EdgesBleed = false;
};

// One piece as the batch draws it: the frame's origin at Position, turned about it by Rotation, Scale
// world units a texel.
struct CloudPiece {
    fw::Vector2 Position;
    fw::Vector2 Origin;  // frame texels
    float Scale = 1.0f;
    float Rotation = 0.0f;            // radians
    bool FullAlpha = false;           // drawn in a colour of alpha 255
    const TexelMask* Mask = nullptr;  // none: never hidden, and hides nothing
};

class DebrisCloud {
public:
    // Which of the pieces, given in the order they are sent (the last on top), change no pixel of a
    // viewport `pixels` in size that `toPixels` takes the world onto (a piece wholly outside it
    // changes none). Nothing is hidden under a transform that flattens the world.
    static std::vector<bool> Hidden(const std::vector<CloudPiece>& sendingOrder, const fw::Matrix& toPixels,
                                    fw::Point pixels);
    // Draws the list as each piece draws itself, less the hidden pieces, where the batch's states let
    // an opaque texel replace the pixel under it exactly (point-sampled, in a sending order known
    // here); otherwise every piece.
    static void Draw(fw::SpriteBatch& batch, const std::vector<std::shared_ptr<TumblingDebris>>& pieces);
    // The masks of a frame of `pixels` (rows of `width`); empty (size 0) for a frame over MaxSide a side
    // or not wholly on them.
    static TexelMask MaskOf(const std::vector<fw::Color>& pixels, int width, const fw::Rectangle& frame);
};

}  // namespace game
