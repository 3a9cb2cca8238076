// Compiling and linking the GLSL programs of the sprite batch and of effects (GL thread only).
#pragma once

#include <string>

namespace fw {

class GlShader {
public:
    // The vertex shader every sprite program shares: inputs aPosition, aTexCoord, aColor; uniform
    // uMatrix; outputs vTexCoord and vColor (premultiplied vertex colour).
    static const char* SpriteVertexSource();
    // The same with the colour flat, for the batch's own programs: every corner of a queued sprite
    // has its sprite's colour, so nothing is blended across it, and a software renderer spends
    // nothing on blending it across the pixels.
    static const char* FlatColourSpriteVertexSource();
    // Plain sprite fragment shader: the texture (sampler "Texture") times the vertex colour, its
    // reads kept inside the sprite's source rectangle.
    static const char* SpriteFragmentSource();
    // What the plain sprite shader can leave out, or add, for a sprite: each a bit of a shading.
    // Unclamped: the reads are not kept inside the source (the same texels for a sprite none of whose
    // pixel centres lies near its edges). Uncoloured: the texel alone (a sprite drawn in opaque
    // white). Doubled: the colour doubled (clamped when written), so that one draw adds what two
    // additive draws of the plain shader add. A software renderer shades a pixel in about half the
    // time without the first two.
    enum Shading : unsigned { Unclamped = 1, Uncoloured = 2, Doubled = 4 };
    static constexpr unsigned Shadings = 8;
    // The batch's own programs, for the flat-colour vertex shader.
    static std::string SpriteFragmentSource(unsigned shading);
    // The vertex colour alone: what the plain shader gives for a texture of opaque white texels,
    // without reading the texture (for the flat-colour vertex shader).
    static const char* ColourFragmentSource();
    // Returns the program, or 0 with the compiler's or linker's message in log.
    static unsigned Link(const std::string& vertexSource, const std::string& fragmentSource, std::string& log);
};

}  // namespace fw
