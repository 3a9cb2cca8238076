// A bitmap font built at load time from a TrueType face: a glyph atlas texture plus per-glyph
// metrics. Covers printable ASCII and Latin-1 (text is UTF-8); other characters draw as the
// default character.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>

#include "fw/Math.h"

namespace fw {

class Texture2D;

class SpriteFont {
public:
    struct Glyph {
        Rectangle Source;  // cell in the atlas
        int OffsetX = 0;   // cell's left edge relative to the pen position
        int OffsetY = 0;   // cell's top edge below the top of the line
        int Advance = 0;   // pen movement after the glyph
    };

    // Builds the font from a TTF file at a pixel size (clamped to 4..200). Safe on any thread (no
    // OpenGL). Returns nullptr with a log line when the face cannot be opened.
    static std::shared_ptr<SpriteFont> FromTtf(const std::string& assetName, const std::string& ttfPath, int pixelSize,
                                               float spacing = 0.0f);
    // Reads a description file of the form "face=DejaVuSans-Bold.ttf size=24 spacing=0" (faces
    // are looked up in the font folder). A missing or bad file falls back to DejaVuSans at 16 with
    // a log line; nullptr only when even that fails.
    static std::shared_ptr<SpriteFont> FromDescription(const std::string& assetName, const std::string& path);
    // The system font folder the faces come from.
    static std::string FontDirectory();

    const std::string& Name() const { return name_; }
    // Size of the text as drawn at scale 1: the widest line, and lines × LineSpacing.
    Vector2 MeasureString(const std::string& text) const;
    int LineSpacing() const { return lineSpacing_; }
    void SetLineSpacing(int spacing) { lineSpacing_ = spacing; }
    float Spacing() const { return spacing_; }
    void SetSpacing(float spacing) { spacing_ = spacing; }
    char DefaultCharacter() const { return defaultCharacter_; }
    void SetDefaultCharacter(char c) { defaultCharacter_ = c; }

    // Framework internals.
    const std::shared_ptr<Texture2D>& Atlas() const { return atlas_; }
    // Glyph of a code point, or of the default character when the font lacks it.
    const Glyph& GlyphFor(char32_t codePoint) const;
    // Decodes UTF-8; an invalid byte becomes U+FFFD (drawn as the default character).
    static char32_t NextCodePoint(const std::string& text, size_t& index);

private:
    SpriteFont() = default;
    static bool HasGlyph(char32_t c) { return (c >= 32 && c <= 126) || (c >= 160 && c <= 255); }

    std::string name_;
    std::shared_ptr<Texture2D> atlas_;
    std::array<Glyph, 256> glyphs_{};
    int lineSpacing_ = 0;
    float spacing_ = 0.0f;
    char defaultCharacter_ = '?';
};

}  // namespace fw
