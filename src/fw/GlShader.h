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
    // Returns the program, or 0 with the compiler's or linker's message in log.
    static unsigned Link(const std::string& vertexSource, const std::string& fragmentSource, std::string& log);
};

}  // namespace fw
