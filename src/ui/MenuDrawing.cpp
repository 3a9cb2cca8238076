#include "ui/MenuDrawing.h"

#include <cmath>

#include "fw/SpriteBatch.h"
#include "fw/SpriteFont.h"
#include "shell/GameQuery.h"
#include "shell/MainGame.h"
#include "shell/TextNames.h"

namespace game::menu {

namespace {

const fw::Vector2 ScreenMiddle(640.0f, 360.0f);
const fw::Color BackdropBlack(0, 0, 0, 240);

}  // namespace

fw::Vector2 At(float x, float y) {
    const fw::Vector2 c = query::CameraPosition(ScreenMiddle);
    return fw::Vector2(std::trunc(c.X) + x - 640.0f, std::trunc(c.Y) + y - 360.0f);
}

fw::Vector2 TextAt(float x, float y) { return query::CameraPosition(ScreenMiddle) + fw::Vector2(x, y) - ScreenMiddle; }

float TextWidth(const std::shared_ptr<fw::SpriteFont>& font, const std::string& text) {
    return font ? font->MeasureString(text).X : 0.0f;
}

void DrawBackdrop(fw::SpriteBatch& batch) {
    const fw::Vector2 none(0.0f, 0.0f);
    batch.Draw(MainGame::BlankTexture, At(0.0f, 0.0f), fw::Rectangle(0, 0, 1280, 720), fw::Color::White() * 0.6f, 0.0f,
               none, 1.0f, fw::SpriteEffects::None, DepthVeil);
    batch.Draw(MainGame::BlankTexture, At(90.0f, 72.0f), fw::Rectangle(0, 0, 1100, 44), BackdropBlack, 0.0f, none, 1.0f,
               fw::SpriteEffects::None, DepthTitleBar);
    batch.Draw(MainGame::BlankTexture, At(90.0f, 124.0f), fw::Rectangle(0, 0, 1100, 520), BackdropBlack, 0.0f, none,
               1.0f, fw::SpriteEffects::None, DepthPanel);
}

void DrawTitle(fw::SpriteBatch& batch, const std::string& title) {
    const float w = TextWidth(MainGame::MainFont, title);
    DrawText(batch, MainGame::MainFont, title, fw::Vector2(640.0f - w / 2.0f, 78.0f), fw::Color::Yellow());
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

}  // namespace game::menu
