// The HUD's later sections: developer countdown, code keypad, boss and vehicle bars, the ending
// screen, the message panel, the text terminal and the jukebox menus.
#include <algorithm>
#include <string>

#include "combat/TextureRegistry.h"
#include "enemies/Enemy.h"
#include "fw/SpriteBatch.h"
#include "fw/SpriteFont.h"
#include "fw/Texture2D.h"
#include "level/Level.h"
#include "names/AssetNames.h"
#include "names/TextNames.h"
#include "objects/LevelObject.h"
#include "player/Player.h"
#include "shared/GameState.h"
#include "shared/InputState.h"
#include "ui/Hud.h"
#include "ui/TitleLogo.h"

namespace game {

namespace {
namespace overlays {

const fw::Vector2 NoOrigin(0.0f, 0.0f);
const fw::Vector2 ScreenCentre(640.0f, 360.0f);
constexpr int ScreenWidth = 1280;
constexpr int ScreenHeight = 720;

std::shared_ptr<fw::Texture2D> TextureNamed(const char* name) {
    return GameState::TextureRegistryInstance ? GameState::TextureRegistryInstance->Get(name) : nullptr;
}

// Without the font the text is left out and the rest of the overlay is still drawn.
void DrawText(fw::SpriteBatch& batch, const std::shared_ptr<fw::SpriteFont>& font, const std::string& text,
              fw::Vector2 at, fw::Color colour, float scale = 1.0f, fw::Vector2 origin = NoOrigin) {
    if (font) batch.DrawString(*font, text, at, colour, 0.0f, origin, scale, fw::SpriteEffects::None, 0.0f);
}

float TextWidth(const std::shared_ptr<fw::SpriteFont>& font, const std::string& text) {
    return font ? font->MeasureString(text).X : 0.0f;
}

// Text whose scaled centre lies at x.
void DrawCentred(fw::SpriteBatch& batch, const std::shared_ptr<fw::SpriteFont>& font, const std::string& text, float x,
                 float y, fw::Color colour, float scale = 1.0f) {
    // MeasureString knows nothing of the scale, so the width is multiplied by it first: 100 pixels
    // at scale 2 around x 640 start at 540.
    DrawText(batch, font, text, fw::Vector2(x - TextWidth(font, text) * scale / 2.0f, y), colour, scale);
}

void DrawBox(fw::SpriteBatch& batch, fw::Vector2 at, int width, int height, fw::Color colour,
             fw::Vector2 origin = NoOrigin) {
    // At scale 1 the source rectangle's size is the box's size on screen, and the origin is in the
    // same pixels: half the width and height centre the box on the given point.
    batch.Draw(GameState::BlankTexture, at, fw::Rectangle(0, 0, width, height), colour, 0.0f, origin, 1.0f,
               fw::SpriteEffects::None, 0.0f);
}

// Keypad keys 1..12: three columns, four rows around the screen centre.
constexpr float KeypadColumnX[3] = {-98.0f, 0.0f, 98.0f};
// Rows lie 98 apart, as the columns do. Each small label sits 29 below its key's centre, so a
// change to a row must be carried into the label table too.
constexpr float KeypadRowY[4] = {-105.0f, -7.0f, 91.0f, 189.0f};
constexpr float KeypadSmallLabelY[3] = {-76.0f, 22.0f, 120.0f};
constexpr float KeypadBottomLabelY = 194.0f;
// Indexed by key minus 1, so the order must follow the keys: entry 1 belongs to key 2.
const char* const KeypadSmallLabels[9] = {"",
                                          text::TextKeypad2,
                                          text::TextKeypad3,
                                          text::TextKeypad4,
                                          text::TextKeypad5,
                                          text::TextKeypad6,
                                          text::TextKeypad7,
                                          text::TextKeypad8,
                                          text::TextKeypad9};

// A dialogue-font label centred on both axes.
void KeypadLabel(fw::SpriteBatch& batch, const std::string& label, fw::Vector2 at, float scale, fw::Color colour) {
    if (!GameState::DialogueFont) return;
    // The origin is taken in unscaled font pixels, so half the measured size centres the label at
    // every scale.
    const fw::Vector2 size = GameState::DialogueFont->MeasureString(label);
    DrawText(batch, GameState::DialogueFont, label, at, colour, scale, size / 2.0f);
}

constexpr int BossBarLength = 700;  // texels of the bar texture
constexpr int BossBarRowNormal = 0;
constexpr int BossBarRowAlternate = 32;
constexpr int BossBarRowUpperHalf = 64;
constexpr int BossBarHeight = 32;
constexpr int BossBoxY = 606;
constexpr int BossBoxHeight = 48;
// The ending screen's backdrop: the deep blue behind the game's logo.
const fw::Color EndingFill(14, 12, 34);

}  // namespace overlays
}  // namespace

void Hud::DrawDeveloperCountdown(fw::SpriteBatch& batch) const {
    // The countdown is in milliseconds, and 0 or less hides it. A value of 83456 splits into 1
    // minute, 23 seconds and 45 hundredths.
    if (GameState::DebugCountdown <= 0.0f) return;
    const int t = static_cast<int>(GameState::DebugCountdown);
    const int cs = (t % 1000) / 10;
    const int s = (t % 60000) / 1000;
    const int m = t / 60000;
    // The second picture shows for the lower half of each second. In the last ten seconds the
    // picture changes about every quarter instead: 51 to 74 and 1 to 24 hundredths show the second
    // one.
    bool frameB = cs <= 50;
    if (t <= 10000) frameB = (cs > 50 && cs < 75) || (cs > 0 && cs < 25);
    batch.Draw(overlays::TextureNamed(asset::AssetHudCountdown), fw::Vector2(956.0f, 20.0f),
               fw::Rectangle(frameB ? 76 : 0, 0, 76, 20), fw::Color::White(), 0.0f, overlays::NoOrigin, 4.0f,
               fw::SpriteEffects::None, 0.0f);
    const struct {
        std::string Text;
        float X;
    } parts[] = {{std::to_string(m / 10), 980.0f},        {std::to_string(m % 10), 1018.0f},
                 {text::TextCountdownSeparator, 1056.0f}, {std::to_string(s / 10), 1070.0f},
                 {std::to_string(s % 10), 1108.0f},       {text::TextCountdownSeparator, 1146.0f},
                 {std::to_string(cs / 10), 1160.0f},      {std::to_string(cs % 10), 1198.0f}};
    for (const auto& part : parts)
        overlays::DrawText(batch, GameState::MainFont, part.Text, fw::Vector2(part.X, 32.0f), fw::Color::White(), 2.0f);
}

void Hud::DrawCodeEntry(fw::SpriteBatch& batch) const {
    if (!CodeEntryActive) return;
    overlays::DrawBox(batch, overlays::ScreenCentre, 320, 498, fw::Color(0, 0, 0, 200), fw::Vector2(160.0f, 249.0f));
    batch.Draw(overlays::TextureNamed(asset::AssetHudKeypad), overlays::ScreenCentre, std::nullopt,
               fw::Color(255, 255, 255, 150), 0.0f, fw::Vector2(143.0f, 234.0f), 1.0f, fw::SpriteEffects::None, 0.0f);
    // Keys count from 1 row by row: cursor 5 gives k 4, column 1 and row 1, the centre column's
    // second key. A cursor outside 1 to 12 draws no highlight and never reaches the tables.
    if (CodeCursor >= 1 && CodeCursor <= 12) {
        const int k = CodeCursor - 1;
        batch.Draw(overlays::TextureNamed(asset::AssetHudKeyHighlight),
                   overlays::ScreenCentre + fw::Vector2(overlays::KeypadColumnX[k % 3], overlays::KeypadRowY[k / 3]),
                   std::nullopt, fw::Color::White(), 0.0f, fw::Vector2(45.0f, 45.0f), 1.0f, fw::SpriteEffects::None,
                   0.0f);
    }
    // The cursor shows for the last 650 of each 1000 ms and stays away once the code is at its
    // full length.
    const bool caret = CodeBlink > 350.0f && EnteredCode.size() < static_cast<size_t>(MaxCodeLength);
    const std::string code = caret ? EnteredCode + text::TextCodeCursor : EnteredCode;
    overlays::DrawText(batch, GameState::DialogueFont, code, fw::Vector2(520.0f, 143.0f), fw::Color::White(), 2.0f);
    for (int key = 1; key <= 9; ++key) {
        const int col = (key - 1) % 3;
        const int row = (key - 1) / 3;
        overlays::KeypadLabel(
            batch, std::to_string(key),
            overlays::ScreenCentre + fw::Vector2(overlays::KeypadColumnX[col], overlays::KeypadRowY[row]), 2.0f,
            fw::Color::White());
        overlays::KeypadLabel(
            batch, overlays::KeypadSmallLabels[key - 1],
            overlays::ScreenCentre + fw::Vector2(overlays::KeypadColumnX[col], overlays::KeypadSmallLabelY[row]), 1.0f,
            fw::Color::White());
    }
    overlays::KeypadLabel(
        batch, text::TextKeypadDelete,
        overlays::ScreenCentre + fw::Vector2(overlays::KeypadColumnX[0], overlays::KeypadBottomLabelY), 1.5f,
        fw::Color(255, 50, 50));
    overlays::KeypadLabel(
        batch, text::TextDigitPad,
        overlays::ScreenCentre + fw::Vector2(overlays::KeypadColumnX[1], overlays::KeypadBottomLabelY), 2.0f,
        fw::Color::White());
    overlays::KeypadLabel(
        batch, text::TextKeypadEnter,
        overlays::ScreenCentre + fw::Vector2(overlays::KeypadColumnX[2], overlays::KeypadBottomLabelY), 1.5f,
        fw::Color(50, 255, 50));
}

void Hud::DrawBossBar(fw::SpriteBatch& batch) const {
    // A bar set up without a maximum has nothing to measure against.
    if (!BossBarVisible || !Boss || BossMaxHealth <= 0.0f) return;
    // The box is the name, the 700-pixel bar and three 8-pixel gaps. A 100-pixel name gives 824:
    // the box starts at 228, the name at 236 and the bar at 344, ending 8 short of the box's edge
    // at 1052.
    const int w = static_cast<int>(overlays::TextWidth(GameState::MainFont, BossName)) + 24 + overlays::BossBarLength;
    const int x0 = (overlays::ScreenWidth - w) / 2;
    overlays::DrawBox(batch, fw::Vector2(static_cast<float>(x0), static_cast<float>(overlays::BossBoxY)), w,
                      overlays::BossBoxHeight, fw::Color::Black());
    overlays::DrawText(batch, GameState::MainFont, BossName, fw::Vector2(static_cast<float>(x0 + 8), 616.0f),
                       fw::Color::White());
    const fw::Vector2 at(static_cast<float>(x0 + w - 708), 614.0f);
    const std::shared_ptr<fw::Texture2D> bar = overlays::TextureNamed(asset::AssetHudBossBar);
    auto strip = [&](int row, int width) {
        batch.Draw(bar, at, fw::Rectangle(0, row, width, overlays::BossBarHeight), fw::Color::White(), 0.0f,
                   overlays::NoOrigin, 1.0f, fw::SpriteEffects::None, 0.0f);
    };
    const float health = static_cast<float>(Boss->Health);
    if (Boss->HealthBarInHalves()) {
        // Each half of the health fills the whole bar. With a maximum of 1000, health 750 draws
        // the full normal row and 350 texels of the upper row over it, while 250 draws 350 texels
        // of the normal row. The upper strip has to come second or the full row would cover it.
        const float half = BossMaxHealth / 2.0f;
        if (health > half) {
            strip(overlays::BossBarRowNormal, overlays::BossBarLength);
            strip(overlays::BossBarRowUpperHalf, 7 * static_cast<int>((health - half) / half * 100.0f));
        } else {
            strip(overlays::BossBarRowNormal,
                  static_cast<int>(health / half * static_cast<float>(overlays::BossBarLength)));
        }
        return;
    }
    int width = static_cast<int>(health / BossMaxHealth * static_cast<float>(overlays::BossBarLength));
    // A boss barely alive keeps a visible sliver: health 3 of 1000 comes to 2 texels and is raised
    // to 4.
    if (health > 0.0f && width < 4) width = 4;
    strip(Boss->HealthBarAlternate() ? overlays::BossBarRowAlternate : overlays::BossBarRowNormal, width);
}

void Hud::DrawVehicleBar(fw::SpriteBatch& batch, const Player& player) const {
    if (!player.Riding) return;
    overlays::DrawBox(batch, fw::Vector2(248.0f, 606.0f), 784, 48, fw::Color::Black());
    overlays::DrawText(batch, GameState::MainFont, text::TextVehicleLabel, fw::Vector2(256.0f, 616.0f),
                       fw::Color::White());
    // At 1.2 pixels a point, 500 points make 600 pixels, which ends at 1024, 8 inside the box's
    // right edge.
    const int length = static_cast<int>(static_cast<float>(player.VehicleHealth) * 1.2f);
    // One texel column is stretched to the length, so the bar can be drawn without a source as
    // wide as itself. A length of 0 draws nothing.
    if (length > 0)
        batch.Draw(overlays::TextureNamed(asset::AssetHudBossBar), fw::Vector2(424.0f, 614.0f),
                   fw::Rectangle(0, overlays::BossBarRowAlternate, 1, overlays::BossBarHeight), fw::Color::White(),
                   0.0f, overlays::NoOrigin, fw::Vector2(static_cast<float>(length), 1.0f), fw::SpriteEffects::None,
                   0.0f);
}

void Hud::DrawEnding(fw::SpriteBatch& batch) const {
    const int counter = GameState::EndingCounter;
    // The counter is both the switch and the clock: below 1 nothing shows, up to 254 the backdrop
    // fades in, and from 255 the whole screen stands.
    if (counter < 1) return;
    // The logo's sheet gives the screen its colour (its top-left pixel) and the logo over it.
    const TitleLogo* logo = GameState::TitleLogoInstance && GameState::TitleLogoInstance->frameSheet
                                ? GameState::TitleLogoInstance.get()
                                : nullptr;
    const std::shared_ptr<fw::Texture2D> backdrop = logo ? logo->frameSheet : GameState::BlankTexture;
    // A white tint leaves the sheet's own pixel colour as it is; the blank texture has to get its
    // colour from the tint.
    const fw::Color fill = logo ? fw::Color::White() : overlays::EndingFill;
    const fw::Vector2 screen(static_cast<float>(overlays::ScreenWidth), static_cast<float>(overlays::ScreenHeight));
    if (counter <= 254) {
        // The counter serves as the alpha, which needs the batch's non-premultiplied blending;
        // staying at 254 or below keeps the cast within a byte. One pixel is scaled over the whole
        // screen.
        batch.Draw(backdrop, overlays::NoOrigin, fw::Rectangle(0, 0, 1, 1),
                   fw::Color(fill.R, fill.G, fill.B, static_cast<uint8_t>(counter)), 0.0f, overlays::NoOrigin, screen,
                   fw::SpriteEffects::None, 0.0f);
        return;
    }
    batch.Draw(backdrop, overlays::NoOrigin, fw::Rectangle(0, 0, 1, 1), fill, 0.0f, overlays::NoOrigin, screen,
               fw::SpriteEffects::None, 0.0f);
    overlays::DrawCentred(batch, GameState::MainFont, text::TextEndingTitle, 640.0f, 386.0f, fw::Color::White(), 2.0f);
    // The first prompt shows for counter values 255 to 294, the other from 295 on.
    if (counter < 295) {
        overlays::DrawCentred(batch, GameState::MainFont, text::TextEndingPrompt, 640.0f, 478.0f, fw::Color::Yellow());
    } else {
        overlays::DrawCentred(batch, GameState::MainFont, text::TextEndingPromptAlt, 640.0f, 478.0f,
                              fw::Color::White());
    }
    overlays::DrawCentred(batch, GameState::MainFont, std::to_string(GameState::HudCounterValue / 1000), 640.0f, 538.0f,
                          fw::Color::White(), 2.0f);
    // The logo last, over the texts.
    if (logo) logo->Draw(batch);
}

void Hud::DrawMessagePanel(fw::SpriteBatch& batch) const {
    const int timer = GameState::NoteTimer;
    if (timer <= 0) return;
    // Every part is multiplied by f, so the panel fades as one over the timer's last 500: at 250
    // it stands at half strength.
    const float f = timer < 500 ? static_cast<float>(timer) / 500.0f : 1.0f;
    overlays::DrawBox(batch, fw::Vector2(495.0f, 10.0f), 290, 64, fw::Color::Black() * f);
    overlays::DrawText(batch, GameState::DialogueFont, text::TextMessageLabel, fw::Vector2(560.0f, 20.0f),
                       fw::Color::White() * f);
    std::string message = GameState::NoteText;
    // A message of 14 characters is left whole; one of 15 keeps its first 14 and gets the
    // ellipsis.
    if (message.size() > 14) message = message.substr(0, 14) + text::TextEllipsis;
    overlays::DrawText(batch, GameState::DialogueFont, message, fw::Vector2(560.0f, 44.0f), fw::Color::Yellow() * f);
    fw::Rectangle glyph(16, 0, 16, 16);
    fw::Vector2 at(528.0f, 42.0f);
    if (InputState::PadActive) {
        glyph = InputState::ThumbstickMode ? fw::Rectangle(0, 16, 16, 16) : fw::Rectangle(48, 32, 16, 18);
        at = fw::Vector2(526.0f, 42.0f);
    }
    // The origin is the middle of a 16-texel cell, so at scale 4 the glyph spreads 32 pixels to
    // the left and right of its point.
    batch.Draw(GameState::PauseButtonTexture, at, glyph, fw::Color::White() * f, 0.0f, fw::Vector2(8.0f, 8.0f), 4.0f,
               fw::SpriteEffects::None, 0.0f);
}

void Hud::DrawTerminal(fw::SpriteBatch& batch) const {
    if (!TerminalOpen) return;
    const fw::Vector2 centre(740.0f, 360.0f);
    // The white box is 12 larger than the black one each way, which leaves a 6-pixel border. The
    // origins are not half the widths: the panel runs from 539 to 1005, further to the right of
    // its centre.
    overlays::DrawBox(batch, centre, 466, 522, fw::Color::White(), fw::Vector2(201.0f, 261.0f));
    overlays::DrawBox(batch, centre, 454, 510, fw::Color::Black(), fw::Vector2(195.0f, 255.0f));
    batch.Draw(GameState::FadeTexture, fw::Vector2(964.0f, 162.0f), fw::Rectangle(0, 0, 12, 380), fw::Color::White(),
               0.0f, overlays::NoOrigin, 1.0f, fw::SpriteEffects::None, 0.0f);
    // The terminal keeps its line within range; the draw does not rely on it.
    const int top = std::clamp(TerminalTop, 0, TerminalTopMax);
    // The knob moves 0.75 pixels a line: at the last top, 487, it stands at 529.25 and ends at
    // 537.25, inside the track that ends at 542.
    overlays::DrawBox(batch, fw::Vector2(966.0f, 164.0f + 0.75f * static_cast<float>(top)), 8, 8, fw::Color::Black());
    overlays::DrawText(batch, GameState::SmallFont, text::TextTerminalHeader, fw::Vector2(570.0f, 126.0f),
                       fw::Color::Yellow(), 3.0f);
    // With top at most 487 the last line read is 502, within the 505 entries.
    for (int i = top; i < top + TerminalLinesShown; ++i)
        overlays::DrawText(batch, GameState::SmallFont, TerminalLines[static_cast<size_t>(i)],
                           fw::Vector2(570.0f, 164.0f + 24.0f * static_cast<float>(i - top)), fw::Color::White(), 3.0f);
    overlays::DrawText(batch, GameState::SmallFont, text::TextTerminalClose, fw::Vector2(900.0f, 570.0f),
                       fw::Color::White(), 3.0f);
}

void Hud::DrawJukeboxMenus(fw::SpriteBatch& batch, const Player& player) const {
    if (!player.InMenu) return;
    // The local pointer keeps the level alive for the whole loop. Each object is handed the batch
    // and draws its own menu.
    const std::shared_ptr<Level> level = GameState::CurrentLevel;
    if (!level) return;
    for (size_t i = 0; i < level->Objects.size(); ++i) level->Objects[i]->DrawHudMenu(batch);
}

}  // namespace game
