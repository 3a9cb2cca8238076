// The sprite batch's queued quad, shared by the file that sends it (SpriteBatch.cpp) and the one
// that cuts what it cannot show (FillCuts.cpp).
#pragma once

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
};

}  // namespace fw
