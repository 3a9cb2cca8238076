// The sprite batch's queued quad, shared by the file that sends it (SpriteBatch.cpp) and the one
// that cuts what it cannot show (FillCuts.cpp).
#pragma once

#include <algorithm>

#include "fw/SpriteBatch.h"

namespace fw {

struct SpriteBatch::Sprite {
    const Texture2D* Texture;
    float Depth;
    // Every texel it shows is opaque, in a blend that keeps an opaque source as it is: it is sent
    // with blending off, which writes the same pixels for less work.
    bool Unblended;
    // What the sprite program may leave out for it (GlShader::Unclamped, Uncoloured): the clamp of its
    // reads when every pixel centre it covers lies inside it by more than the rounding of its corners
    // (its reads stay inside its source anyway), the colour when it is opaque white.
    unsigned Shading;
    // Its texels are opaque and its colour white in a see-through alpha, in a blend that then weighs
    // each texel by that alpha alone: sent uncoloured, the alpha given to the blend (the same sums,
    // for less work a pixel on a software renderer).
    bool ColourInBlend;
    VertexData Corners[4];  // top-left, top-right, bottom-left, bottom-right

    // Unturned: its left corners share an x, its top corners a y (and so its right and bottom ones).
    bool Upright() const {
        return Corners[0].X == Corners[2].X && Corners[1].X == Corners[3].X && Corners[0].Y == Corners[1].Y &&
               Corners[2].Y == Corners[3].Y;
    }
    // The box it lands in: its four corners through a transform, the lowest and highest of each axis.
    struct Box {
        Vector2 Low;
        Vector2 High;
    };
    Box Landing(const Matrix& transform) const {
        Vector2 low = Transform(Vector2(Corners[0].X, Corners[0].Y), transform);
        Vector2 high = low;
        for (int i = 1; i < 4; ++i) {
            const Vector2 p = Transform(Vector2(Corners[i].X, Corners[i].Y), transform);
            low = {std::min(low.X, p.X), std::min(low.Y, p.Y)};
            high = {std::max(high.X, p.X), std::max(high.Y, p.Y)};
        }
        return {low, high};
    }
};

}  // namespace fw
