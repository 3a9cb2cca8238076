/*
 * Turns a TrueType face into a glyph table and one texture atlas, and measures text against that
 * table. FromDescription reads a small key=value text and passes its settings to FromTtf, which
 * rasterises characters 32 to 255 under a process-wide lock, packs their ink into the atlas and
 * fills the table. MeasureString then decodes UTF-8 through NextCodePoint and looks up advances
 * through GlyphFor, so it needs neither SDL_ttf nor the lock.
 */
#include "fw/SpriteFont.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <mutex>
#include <sstream>
#include <vector>

#include <SDL.h>
#include <SDL_ttf.h>

#include "fw/Log.h"
#include "fw/Texture2D.h"

namespace fw {
namespace {
namespace sprite_font {

// SDL_ttf is not thread-safe; fonts may load on worker threads.
std::mutex& TtfMutex() {
    // A function-local static is built on first use and its initialisation is thread-safe, so two
    // loaders racing here still share one mutex.
    static std::mutex m;
    return m;
}

// Holds one character between rasterising and packing, so the face can be closed before the atlas
// is laid out. Alpha has Width * Height bytes, row by row. Width 0 means no ink, as for a space,
// and a negative Advance marks a character the face could not supply.
struct RenderedGlyph {
    char32_t CodePoint = 0;
    int Width = 0, Height = 0;  // ink box
    int OffsetX = 0, OffsetY = 0, Advance = 0;
    std::vector<uint8_t> Alpha;
};

constexpr int MinPixelSize = 4;
constexpr int MaxPixelSize = 200;

}  // namespace sprite_font
}  // namespace

std::string SpriteFont::FontDirectory() { return EMBER_FONT_DIR; }

std::shared_ptr<SpriteFont> SpriteFont::FromTtf(const std::string& assetName, const std::string& ttfPath, int pixelSize,
                                                float spacing) {
    pixelSize = std::clamp(pixelSize, sprite_font::MinPixelSize, sprite_font::MaxPixelSize);
    std::vector<sprite_font::RenderedGlyph> rendered;
    int lineSkip = 0;
    {
        // Held from initialisation until the face is closed, early returns included; packing below
        // uses only local data and runs unlocked.
        std::lock_guard lock(sprite_font::TtfMutex());
        if (TTF_WasInit() == 0 && TTF_Init() != 0) {
            Log::Line("Font " + assetName + ": the font renderer did not start: " + TTF_GetError());
            return nullptr;
        }
        TTF_Font* face = TTF_OpenFont(ttfPath.c_str(), pixelSize);
        if (face == nullptr) {
            Log::Line("Font " + assetName + ": cannot open " + ttfPath + ": " + TTF_GetError());
            return nullptr;
        }
        lineSkip = TTF_FontLineSkip(face);
        const SDL_Color white{255, 255, 255, 255};
        for (char32_t cp = 32; cp <= 255; ++cp) {
            if (!HasGlyph(cp)) continue;
            sprite_font::RenderedGlyph g;
            g.CodePoint = cp;
            int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
            if (!TTF_GlyphIsProvided32(face, cp) ||
                TTF_GlyphMetrics32(face, cp, &minx, &maxx, &miny, &maxy, &advance) != 0) {
                g.Advance = -1;  // missing: becomes the default character
                rendered.push_back(std::move(g));
                continue;
            }
            // Set before rendering, so a character whose surface cannot be made still moves the
            // pen and merely draws nothing.
            g.Advance = advance;
            SDL_Surface* surface = TTF_RenderGlyph32_Blended(face, cp, white);
            // RGBA32 fixes the byte order in memory on either endianness, which is why alpha is
            // always byte 3 of a pixel below.
            SDL_Surface* rgba = surface ? SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
            if (surface) SDL_FreeSurface(surface);
            if (rgba != nullptr) {
                // Crop the cell to its ink; the cell's left edge sits at the pen plus min(0, minx).
                int x0 = rgba->w, x1 = -1, y0 = rgba->h, y1 = -1;
                SDL_LockSurface(rgba);
                auto alphaAt = [&](int x, int y) {
                    // Rows are stepped by pitch, which is in bytes and may exceed four times the
                    // width.
                    return static_cast<const uint8_t*>(
                        rgba->pixels)[static_cast<size_t>(y) * rgba->pitch + static_cast<size_t>(x) * 4 + 3];
                };
                for (int y = 0; y < rgba->h; ++y)
                    for (int x = 0; x < rgba->w; ++x)
                        if (alphaAt(x, y) != 0) {
                            x0 = std::min(x0, x);
                            x1 = std::max(x1, x);
                            y0 = std::min(y0, y);
                            y1 = std::max(y1, y);
                        }
                // The bounds start inverted, so a cell with no ink fails this test and keeps Width
                // 0 along with its advance.
                if (x1 >= x0 && y1 >= y0) {
                    g.Width = x1 - x0 + 1;
                    g.Height = y1 - y0 + 1;
                    // With minx 2 the ink starts in column 2 of the cell and the offset is 0 + 2 =
                    // 2; with minx -1 it starts in column 0 and the offset is -1, left of the pen.
                    g.OffsetX = std::min(0, minx) + x0;
                    g.OffsetY = y0;
                    g.Alpha.resize(static_cast<size_t>(g.Width) * static_cast<size_t>(g.Height));
                    for (int y = 0; y < g.Height; ++y)
                        for (int x = 0; x < g.Width; ++x)
                            g.Alpha[static_cast<size_t>(y) * static_cast<size_t>(g.Width) + static_cast<size_t>(x)] =
                                alphaAt(x0 + x, y0 + y);
                }
                SDL_UnlockSurface(rgba);
                SDL_FreeSurface(rgba);
            }
            rendered.push_back(std::move(g));
        }
        TTF_CloseFont(face);
    }

    // Pack the cells in rows, one pixel apart so linear filtering never bleeds between glyphs.
    const int atlasWidth = pixelSize <= 40 ? 512 : (pixelSize <= 100 ? 1024 : 2048);
    int x = 1, y = 1, rowHeight = 0;
    // Runs parallel to rendered: entry i belongs to glyph i, so inkless glyphs keep an unused
    // entry rather than being left out.
    std::vector<Rectangle> places(rendered.size());
    for (size_t i = 0; i < rendered.size(); ++i) {
        const sprite_font::RenderedGlyph& g = rendered[i];
        if (g.Width == 0) continue;
        // In a 512 wide atlas with x at 500, a glyph 11 wide gives 512 and stays, leaving column
        // 511 blank; one 12 wide gives 513 and starts a new row.
        if (x + g.Width + 1 > atlasWidth) {
            x = 1;
            y += rowHeight + 1;
            rowHeight = 0;
        }
        places[i] = {x, y, g.Width, g.Height};
        x += g.Width + 1;
        rowHeight = std::max(rowHeight, g.Height);
    }
    const int atlasHeight = std::max(1, y + rowHeight + 1);
    std::vector<Color> pixels(static_cast<size_t>(atlasWidth) * static_cast<size_t>(atlasHeight));
    for (size_t i = 0; i < rendered.size(); ++i) {
        const sprite_font::RenderedGlyph& g = rendered[i];
        for (int gy = 0; gy < g.Height; ++gy)
            for (int gx = 0; gx < g.Width; ++gx) {
                uint8_t a = g.Alpha[static_cast<size_t>(gy) * static_cast<size_t>(g.Width) + static_cast<size_t>(gx)];
                // White ink, premultiplied.
                pixels[static_cast<size_t>(places[i].Y + gy) * static_cast<size_t>(atlasWidth) +
                       static_cast<size_t>(places[i].X + gx)] = Color(a, a, a, a);
            }
    }

    std::shared_ptr<SpriteFont> font(new SpriteFont());
    font->name_ = assetName;
    font->lineSpacing_ = lineSkip;
    font->spacing_ = spacing;
    font->atlas_ = Texture2D::FromPixels(assetName, atlasWidth, atlasHeight, std::move(pixels));
    // Codes still false after the loop, including 0 to 31, take a copy of the '?' entry, so that
    // copying must come after the loop has filled '?'.
    std::array<bool, 256> present{};
    for (size_t i = 0; i < rendered.size(); ++i) {
        const sprite_font::RenderedGlyph& g = rendered[i];
        if (g.Advance < 0) continue;
        Glyph& out = font->glyphs_[g.CodePoint];
        out.Source = places[i];
        out.OffsetX = g.OffsetX;
        out.OffsetY = g.OffsetY;
        out.Advance = g.Advance;
        present[g.CodePoint] = true;
    }
    // Characters the face lacks draw as the default character.
    for (char32_t cp = 0; cp < 256; ++cp)
        if (!present[cp]) font->glyphs_[cp] = font->glyphs_[static_cast<unsigned char>('?')];
    return font;
}

// Entries are separated by whitespace, so a value cannot contain a space, and a later entry
// overrides an earlier one. Bad entries are logged and skipped while the rest still apply; null
// comes back only when DejaVuSans itself cannot be loaded.
std::shared_ptr<SpriteFont> SpriteFont::FromDescription(const std::string& assetName, const std::string& path) {
    std::string face = "DejaVuSans.ttf";
    int size = 16;
    float spacing = 0.0f;
    int lineSpacing = 0;
    bool ok = false;
    std::ifstream in(path);
    if (path.empty() || !in) {
        Log::Line("Font " + assetName + ": no description at " + (path.empty() ? "(invalid name)" : path) +
                  "; using DejaVuSans 16");
    } else {
        ok = true;
        std::string token;
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (text.size() > 4096) text.resize(4096);
        std::istringstream words(text);
        while (words >> token) {
            // A '#' opens a comment only at the start of a token; inside one it is part of the
            // value. Extraction never yields an empty token, so index 0 exists.
            if (token[0] == '#') {
                std::string rest;
                std::getline(words, rest);
                continue;
            }
            size_t eq = token.find('=');
            std::string key = eq == std::string::npos ? token : token.substr(0, eq);
            std::string value = eq == std::string::npos ? "" : token.substr(eq + 1);
            try {
                // Keeps the face a plain file name inside FontDirectory. A refused value matches
                // no later branch either, so it ends in the final else and the previous face
                // stays.
                if (key == "face" && !value.empty() && value.find('/') == std::string::npos &&
                    value.find('\\') == std::string::npos && value.find("..") == std::string::npos)
                    face = value;
                else if (key == "size")
                    size = std::stoi(value);
                else if (key == "spacing")
                    spacing = std::stof(value);
                else if (key == "linespacing")
                    lineSpacing = std::stoi(value);
                else
                    ok = false;
            } catch (const std::exception&) {
                // stoi and stof throw before the assignment happens, so the earlier value
                // survives, as with a bare "size" whose value is empty.
                ok = false;
            }
            // stof accepts "nan" and "inf", which would otherwise spread into every measured
            // width.
            if (!std::isfinite(spacing) || std::fabs(spacing) > 1000.0f) {
                spacing = 0.0f;
                ok = false;
            }
        }
        if (!ok) Log::Line("Font " + assetName + ": " + path + " has entries that were not understood");
        // Out-of-range sizes are replaced here, not clamped: 300 becomes 16, while a direct call
        // to FromTtf would turn it into 200.
        if (size < sprite_font::MinPixelSize || size > sprite_font::MaxPixelSize) {
            Log::Line("Font " + assetName + ": size " + std::to_string(size) + " out of range; using 16");
            size = 16;
        }
    }
    std::shared_ptr<SpriteFont> font = FromTtf(assetName, FontDirectory() + "/" + face, size, spacing);
    if (!font && face != "DejaVuSans.ttf") {
        Log::Line("Font " + assetName + ": falling back to DejaVuSans 16");
        font = FromTtf(assetName, FontDirectory() + "/DejaVuSans.ttf", 16, 0.0f);
    }
    // Zero means no override, which leaves the line skip reported by the face.
    if (font && lineSpacing > 0 && lineSpacing < 1000) font->lineSpacing_ = lineSpacing;
    return font;
}

// Decodes one UTF-8 character and moves index past it. The caller must pass index below
// text.size(); each call advances by at least one byte, so loops over the text end. For C3 A9,
// extra is 1, the mask 0x1F leaves 3, and (3 << 6) | 0x29 gives 0xE9.
char32_t SpriteFont::NextCodePoint(const std::string& text, size_t& index) {
    auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    unsigned char b0 = byte(index);
    if (b0 < 0x80) {
        ++index;
        return b0;
    }
    int extra = (b0 & 0xE0) == 0xC0 ? 1 : (b0 & 0xF0) == 0xE0 ? 2 : (b0 & 0xF8) == 0xF0 ? 3 : -1;
    // Catches a stray continuation byte and a sequence cut off by the end of the text, before any
    // byte past the end is read.
    if (extra < 0 || index + static_cast<size_t>(extra) >= text.size()) {
        ++index;
        return 0xFFFD;
    }
    char32_t cp = b0 & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) {
        unsigned char b = byte(index + static_cast<size_t>(k));
        if ((b & 0xC0) != 0x80) {
            // Skips only the lead byte, so the byte that broke the sequence is decoded afresh: C3
            // 41 gives U+FFFD and then 'A'.
            ++index;
            return 0xFFFD;
        }
        cp = (cp << 6) | (b & 0x3F);
    }
    index += static_cast<size_t>(extra) + 1;
    return cp;
}

// The range test comes first because the table is filled for codes below 256 only; U+20AC, for
// instance, gets the default character's entry. The reference points into this font and must not
// outlive it.
const SpriteFont::Glyph& SpriteFont::GlyphFor(char32_t codePoint) const {
    if (codePoint < 256 && HasGlyph(codePoint)) return glyphs_[codePoint];
    return glyphs_[static_cast<unsigned char>(defaultCharacter_)];
}

// Returns the widest line and the line count times the line spacing. With spacing 2 and advances
// 10, 12 and 9, "AB\nC" has lines of 24 and 9, giving a width of 24 and two lines. A trailing
// newline counts as a further, empty line.
Vector2 SpriteFont::MeasureString(const std::string& text) const {
    if (text.empty()) return {};
    float widest = 0.0f, width = 0.0f;
    int lines = 1;
    bool lineStart = true;
    size_t i = 0;
    while (i < text.size()) {
        char32_t cp = NextCodePoint(text, i);
        if (cp == U'\r') continue;
        if (cp == U'\n') {
            widest = std::max(widest, width);
            width = 0.0f;
            ++lines;
            lineStart = true;
            continue;
        }
        // Spacing goes between characters only, so a line of n characters gets n - 1 gaps.
        if (!lineStart) width += spacing_;
        lineStart = false;
        width += static_cast<float>(GlyphFor(cp).Advance);
    }
    // The last line has no newline to fold it in, so it is compared here.
    widest = std::max(widest, width);
    return {widest, static_cast<float>(lines * lineSpacing_)};
}

}  // namespace fw
