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
    VertexData Corners[4];  // top-left, top-right, bottom-left, bottom-right
};

}  // namespace fw
