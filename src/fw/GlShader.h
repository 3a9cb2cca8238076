// Compiling and linking the GLSL programs of the sprite batch and of effects (GL thread only).
#pragma once

#include <string>

namespace fw {

class GlShader {
public:
    // The vertex shader every sprite program shares: inputs aPosition, aTexCoord, aColor; uniform
    // uMatrix; outputs vTexCoord and vColor (premultiplied vertex colour).
    static const char* SpriteVertexSource();
    // Plain sprite fragment shader: the texture (sampler "Texture") times the vertex colour.
    static const char* SpriteFragmentSource();
    // The plain sprite shader with its colour doubled (clamped when written): one draw adds what
    // two additive draws of the plain shader add.
    static const char* DoubledSpriteFragmentSource();
    // The vertex colour alone: what the plain shader gives for a texture of opaque white texels,
    // without reading the texture.
    static const char* ColourFragmentSource();
    // Returns the program, or 0 with the compiler's or linker's message in log.
    static unsigned Link(const std::string& vertexSource, const std::string& fragmentSource, std::string& log);
};

}  // namespace fw
