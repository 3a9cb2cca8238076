/*
 * Generates the GLSL sources for drawing sprites and turns pairs of sources into linked programs.
 * The sprite shaders are assembled from text pieces, with the colour either blended or flat and
 * with optional parts of the fragment shader left out or added. Link compiles both stages, fixes
 * the attribute slots, links, and cleans up whatever it created on failure. Its GL calls need a
 * current context; producing the sources does not.
 */
#include "fw/GlShader.h"

#include <vector>

#include <epoxy/gl.h>

namespace fw {
namespace {
namespace gl_shader {

// Shaders and programs have separate query functions in GL, so the flag must match the kind of
// object.
std::string InfoLog(GLuint object, bool program) {
    GLint length = 0;
    if (program)
        glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
    else
        glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    if (length <= 0) return {};
    // The extra zero byte keeps the text terminated even if the driver fills the whole reported
    // length.
    std::vector<char> text(static_cast<size_t>(length) + 1, '\0');
    if (program)
        glGetProgramInfoLog(object, length, nullptr, text.data());
    else
        glGetShaderInfoLog(object, length, nullptr, text.data());
    std::string s(text.data());
    while (!s.empty() && (s.back() == '\n' || s.back() == '\r' || s.back() == ' ')) s.pop_back();
    return s;
}

// Returns the shader, which the caller must delete, or 0 with a message in log. The message is
// never empty on failure, and log is left alone on success.
GLuint CompileStage(GLenum stage, const std::string& source, std::string& log) {
    GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok != GL_TRUE) {
        log = InfoLog(shader, false);
        if (log.empty()) log = "compilation failed";
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

}  // namespace gl_shader
}  // namespace

namespace {
namespace gl_shader {

// The sprite vertex shader, its colour blended across the quad or flat.
std::string SpriteVertex(bool flatColour) {
    // The locations here match the slots bound in Link. The flat qualifier on vColor has to agree
    // with the fragment shader that the program is linked with.
    return std::string(R"(#version 330 core
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aTexCoord;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec4 aSource;
uniform mat4 uMatrix;
out vec2 vTexCoord;
)") + (flatColour ? "flat " : "") +
           R"(out vec4 vColor;
flat out vec4 vSource;
void main() {
    gl_Position = uMatrix * vec4(aPosition, 0.0, 1.0);
    vTexCoord = aTexCoord;
    vColor = aColor;
    vSource = aSource;
}
)";
}

}  // namespace gl_shader
}  // namespace

const char* GlShader::SpriteVertexSource() {
    // Built on the first call and kept for the rest of the program, so the returned pointer stays
    // valid.
    static const std::string Source = gl_shader::SpriteVertex(false);
    return Source.c_str();
}

const char* GlShader::FlatColourSpriteVertexSource() {
    static const std::string Source = gl_shader::SpriteVertex(true);
    return Source.c_str();
}

namespace {
namespace gl_shader {

// The clamp of a sprite's reads to its source.
const char* const SourceClamp = R"(
    // A pixel centre right on a sprite's edge may land a rounding error outside its source, on the
    // neighbouring texel of the sheet: a seam between tiles at scales such as 0.625. Kept inside
    // the source's outer texel centres, every texel read inside the source stays the one it was.
    if (vSource.z < 65535.0) {
        vec2 size = vec2(textureSize(Texture, 0));
        uv = clamp(uv, (vSource.xy + 0.5) / size, (vSource.zw - 0.5) / size);
    })";

}  // namespace gl_shader
}  // namespace

namespace {
namespace gl_shader {

// Starts from the texel and appends factors by bit: shading 0 gives texture * vColor, 5 (Unclamped
// and Doubled) gives texture * vColor * 2.0 without the clamp, and 6 gives texture * 2.0 with it.
// For a source from 32 to 64 on a sheet 256 texels wide, the clamp keeps uv.x between 32.5 / 256
// and 63.5 / 256.
std::string SpriteFragment(unsigned shading, bool flatColour) {
    std::string colour = (shading & GlShader::Uncoloured) != 0 ? "" : " * vColor";
    if ((shading & GlShader::Doubled) != 0) colour += " * 2.0";
    // The coordinate is copied to a local uv because a fragment shader cannot write to its inputs,
    // and the clamp needs to change it.
    return std::string(R"(#version 330 core
uniform sampler2D Texture;
in vec2 vTexCoord;
)") + (flatColour ? "flat " : "") +
           R"(in vec4 vColor;
// The sprite's source rectangle in texels (left, top, right, bottom); a right edge of 65535 for none.
flat in vec4 vSource;
out vec4 FragColor;
void main() {
    vec2 uv = vTexCoord;)" +
           ((shading & GlShader::Unclamped) != 0 ? "" : SourceClamp) + "\n    FragColor = texture(Texture, uv)" +
           colour + ";\n}\n";
}

}  // namespace gl_shader
}  // namespace

// Declares vColor flat, so it pairs with FlatColourSpriteVertexSource; the overload without
// arguments pairs with SpriteVertexSource.
std::string GlShader::SpriteFragmentSource(unsigned shading) { return gl_shader::SpriteFragment(shading, true); }

const char* GlShader::SpriteFragmentSource() {
    static const std::string Source = gl_shader::SpriteFragment(0, false);
    return Source.c_str();
}

const char* GlShader::ColourFragmentSource() {
    return R"(#version 330 core
flat in vec4 vColor;
out vec4 FragColor;
void main() {
    FragColor = vColor;
}
)";
}

unsigned GlShader::Link(const std::string& vertexSource, const std::string& fragmentSource, std::string& log) {
    GLuint vs = gl_shader::CompileStage(GL_VERTEX_SHADER, vertexSource, log);
    if (vs == 0) {
        log = "vertex shader: " + log;
        return 0;
    }
    GLuint fs = gl_shader::CompileStage(GL_FRAGMENT_SHADER, fragmentSource, log);
    if (fs == 0) {
        // The vertex shader is already compiled at this point and would leak without this.
        glDeleteShader(vs);
        return 0;
    }
    GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    // Bindings take effect only at link time, so they must come before glLinkProgram. They serve
    // vertex shaders that name these attributes without a layout location; an explicit location in
    // the source takes precedence.
    glBindAttribLocation(program, 0, "aPosition");
    glBindAttribLocation(program, 1, "aTexCoord");
    glBindAttribLocation(program, 2, "aColor");
    glBindAttribLocation(program, 3, "aSource");
    glLinkProgram(program);
    // Attached shaders are only marked for deletion and go away with the program, so this is right
    // whether or not the link succeeded.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) {
        log = gl_shader::InfoLog(program, true);
        if (log.empty()) log = "link failed";
        glDeleteProgram(program);
        return 0;
    }
    return program;
}

}  // namespace fw
