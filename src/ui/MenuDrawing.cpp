/*
 * Turns virtual-screen points into world points around the camera and draws the menus' backdrop,
 * text and pictures there. Pictures go through At and text through TextAt, so callers give plain
 * 1280 by 720 coordinates. Wrapped is separate from the drawing: it splits a text at its own line
 * breaks and lets WrapParagraph fill lines by measured width.
 */
#include "ui/MenuDrawing.h"

#include <cmath>
#include <string>

#include "fw/SpriteBatch.h"
#include "fw/SpriteFont.h"
#include "names/TextNames.h"
#include "shared/GameQuery.h"
#include "shared/GameState.h"

namespace game::menu {

namespace {
namespace drawing {

// At writes the same middle as the literals 640 and 360, so a change here has to be made there
// too.
const fw::Vector2 ScreenMiddle(640.0f, 360.0f);
const fw::Color BackdropBlack(0, 0, 0, 240);

}  // namespace drawing
}  // namespace

// With the camera at (700.6, 400.2), the point (90, 72) becomes (150, 112) here and (150.6, 112.2)
// in TextAt.
fw::Vector2 At(float x, float y) {
    const fw::Vector2 c = query::CameraPosition(drawing::ScreenMiddle);
    return fw::Vector2(std::trunc(c.X) + x - 640.0f, std::trunc(c.Y) + y - 360.0f);
}

fw::Vector2 TextAt(float x, float y) {
    return query::CameraPosition(drawing::ScreenMiddle) + fw::Vector2(x, y) - drawing::ScreenMiddle;
}

// Gives 0 without a font, so DrawTitle can still work out a position; DrawText then draws nothing.
float TextWidth(const std::shared_ptr<fw::SpriteFont>& font, const std::string& text) {
    return font ? font->MeasureString(text).X : 0.0f;
}

void DrawBackdrop(fw::SpriteBatch& batch) {
    const fw::Vector2 none(0.0f, 0.0f);
    batch.Draw(GameState::BlankTexture, At(0.0f, 0.0f), fw::Rectangle(0, 0, 1280, 720), fw::Color::White() * 0.6f, 0.0f,
               none, 1.0f, fw::SpriteEffects::None, DepthVeil);
    // The bar covers y 72 to 116 and the panel 124 to 644, leaving a strip of 8 between them.
    batch.Draw(GameState::BlankTexture, At(90.0f, 72.0f), fw::Rectangle(0, 0, 1100, 44), drawing::BackdropBlack, 0.0f,
               none, 1.0f, fw::SpriteEffects::None, DepthTitleBar);
    batch.Draw(GameState::BlankTexture, At(90.0f, 124.0f), fw::Rectangle(0, 0, 1100, 520), drawing::BackdropBlack, 0.0f,
               none, 1.0f, fw::SpriteEffects::None, DepthPanel);
}

void DrawTitle(fw::SpriteBatch& batch, const std::string& title) {
    const float w = TextWidth(GameState::MainFont, title);
    DrawText(batch, GameState::MainFont, title, fw::Vector2(640.0f - w / 2.0f, 78.0f), fw::Color::Yellow());
}

void DrawText(fw::SpriteBatch& batch, const std::shared_ptr<fw::SpriteFont>& font, const std::string& text,
              fw::Vector2 screen, fw::Color colour, float depth, float scale) {
    if (!font) return;
    batch.DrawString(*font, text, TextAt(screen.X, screen.Y), colour, 0.0f, fw::Vector2(0.0f, 0.0f), scale,
                     fw::SpriteEffects::None, depth);
}

void DrawPicture(fw::SpriteBatch& batch, const std::shared_ptr<fw::Texture2D>& texture, const fw::Rectangle& source,
                 fw::Vector2 screen, fw::Color colour, float depth, float scale) {
    batch.Draw(texture, At(screen.X, screen.Y), source, colour, 0.0f, fw::Vector2(0.0f, 0.0f), scale,
               fw::SpriteEffects::None, depth);
}

namespace {
namespace drawing {

// Appends one paragraph (no line breaks in it) to out, wrapped.
void WrapParagraph(const fw::SpriteFont& font, const std::string& paragraph, float maxWidth, std::string& out) {
    std::string line;
    // Measures the whole candidate line instead of adding up word widths, so spacing between
    // characters counts too.
    auto fits = [&](const std::string& s) { return font.MeasureString(s).X <= maxWidth; };
    auto endLine = [&]() {
        out += line;
        out += '\n';
        line.clear();
    };
    size_t at = 0;
    // The end position itself is allowed, so an empty paragraph or a trailing space gets one pass
    // with an empty word.
    while (at <= paragraph.size()) {
        size_t end = paragraph.find(' ', at);
        if (end == std::string::npos) end = paragraph.size();
        std::string word = paragraph.substr(at, end - at);
        at = end + 1;
        if (!line.empty() && fits(line + " " + word)) {
            line += " " + word;
            continue;
        }
        if (!line.empty()) endLine();
        // A word too wide for a line of its own goes in pieces; one character always fits in.
        while (!word.empty() && !fits(word)) {
            // The whole word is known to be too wide, so the search starts one byte short. If
            // seven letters of ten fit, the cut is at 7 and the other three go round again.
            size_t cut = word.size() - 1;
            while (cut > 1 && !fits(word.substr(0, cut))) --cut;
            // Never between the bytes of one character.
            while (cut > 1 && (static_cast<unsigned char>(word[cut]) & 0xC0) == 0x80) --cut;
            line = word.substr(0, cut);
            endLine();
            word = word.substr(cut);
        }
        // The rest of a broken word starts a line that following words may still join.
        line = word;
    }
    // The last line gets no break here; Wrapped adds those between paragraphs.
    out += line;
}

}  // namespace drawing
}  // namespace

std::string Wrapped(const std::shared_ptr<fw::SpriteFont>& font, const std::string& text, float maxWidth) {
    if (!font) return text;
    std::string out;
    size_t at = 0;
    while (true) {
        const size_t end = text.find('\n', at);
        drawing::WrapParagraph(*font, text.substr(at, end == std::string::npos ? std::string::npos : end - at),
                               maxWidth, out);
        // Tested after wrapping, so the text behind the last break is handled too, even when it is
        // empty.
        if (end == std::string::npos) break;
        out += '\n';
        at = end + 1;
    }
    return out;
}

}  // namespace game::menu
