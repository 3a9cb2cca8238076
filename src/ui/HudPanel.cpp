// The player panel in the top-left corner: lives and money, the bar frames, the health pips, the
// energy strip with its cost ticks and burst notch, and the throwable slots with the refill icon.
#include <cmath>
#include <string>

#include "combat/TextureRegistry.h"
#include "fw/SpriteBatch.h"
#include "fw/SpriteFont.h"
#include "names/AssetNames.h"
#include "names/TextNames.h"
#include "player/Player.h"
#include "player/Weapon.h"
#include "shared/GameState.h"
#include "ui/Hud.h"

namespace game {

namespace {
namespace hud_box {

// The HUD sheet's columns, each 1 texel wide and 4 high, drawn at scale 4.
constexpr int ColumnHealthHigh = 0;
constexpr int ColumnEnergyLow = 2;  // also the health colour below a third
constexpr int ColumnEnergy = 3;
constexpr int ColumnEmpty = 4;
constexpr int ColumnThrowable = 5;  // 3 texels wide
constexpr int ColumnHeight = 4;
constexpr float SheetScale = 4.0f;

// The x equals BoxWidth, so the bars join the counter box without a gap; moving one means moving
// the other.
const fw::Vector2 BarsStart(60.0f, 4.0f);  // where the bars start
constexpr int BoxWidth = 60;
constexpr int BoxHeight = 72;
constexpr float LivesY = 8.0f;
constexpr float MoneyY = 36.0f;
const fw::Color ThrowableSlotColour(200, 200, 200);

const fw::Color ExtraLifeColour(250, 241, 0);
const fw::Color MaxHealthColour(60, 255, 60);
const fw::Color MaxEnergyColour(60, 188, 252);
const fw::Color MaxThrowablesColour(190, 190, 190);
const fw::Color AlarmColour(255, 0, 0);

const fw::Vector2 NoOrigin(0.0f, 0.0f);

std::shared_ptr<fw::Texture2D> SheetTexture() {
    return GameState::TextureRegistryInstance ? GameState::TextureRegistryInstance->Get(asset::AssetHudSheet) : nullptr;
}

// A column is one texel wide, so scale.X is the length in pixels, and the usual y scale of 4 makes
// it 16 high. Pips and whole strips come from the same call.
void SheetColumn(fw::SpriteBatch& batch, const std::shared_ptr<fw::Texture2D>& sheet, int column, fw::Vector2 at,
                 fw::Vector2 scale, fw::Color colour = fw::Color::White()) {
    batch.Draw(sheet, at, fw::Rectangle(column, 0, 1, ColumnHeight), colour, 0.0f, NoOrigin, scale,
               fw::SpriteEffects::None, 0.0f);
}

void HighlightColumn(fw::SpriteBatch& batch, fw::Vector2 at, fw::Vector2 scale) {
    batch.Draw(GameState::FadeTexture, at, fw::Rectangle(0, 0, 1, ColumnHeight), fw::Color::White(), 0.0f, NoOrigin,
               scale, fw::SpriteEffects::None, 0.0f);
}

// A counter string whose centre lies at x, in the font made at the size it is shown: scaling a
// smaller one up smears it.
void CounterDigits(fw::SpriteBatch& batch, const std::string& text, float centreX, float y, fw::Color colour) {
    // The font is used without a check here; DrawCounters returns early when there is none, and a
    // new caller must do the same.
    const fw::SpriteFont& font = *GameState::CounterFont;
    const float w = font.MeasureString(text).X;
    // Rounding puts the digits on whole pixels: a 15-pixel text around 43 would start at 35.5 and
    // goes to 36.
    batch.DrawString(font, text, fw::Vector2(std::round(centreX - w / 2.0f), y), colour, 0.0f, NoOrigin, 1.0f,
                     fw::SpriteEffects::None, 0.0f);
}

}  // namespace hud_box
}  // namespace

fw::Color Hud::PanelColour(const Player& player) const {
    fw::Color colour = fw::Color::Black();
    // Later tests overwrite earlier ones, so with several timers running the last that is lit
    // gives the colour, and the alarm beats them all.
    if (FlashOn(ExtraLifeFlash)) colour = hud_box::ExtraLifeColour;
    if (FlashOn(MaxHealthFlash)) colour = hud_box::MaxHealthColour;
    if (FlashOn(MaxEnergyFlash)) colour = hud_box::MaxEnergyColour;
    if (FlashOn(MaxThrowablesFlash)) colour = hud_box::MaxThrowablesColour;
    const int alarm = player.AlarmFrames;
    if ((alarm > 20 && alarm < 30) || (alarm > 50 && alarm < 60) || (alarm > 80 && alarm < 90))
        colour = hud_box::AlarmColour;
    return colour;
}

void Hud::DrawPanel(fw::SpriteBatch& batch, const Player& player) const {
    // The colour is worked out once and handed on, so the box, the bar frames and the energy ticks
    // change together. The frames come before the pips and strips, which are drawn on top of them.
    const fw::Color colour = PanelColour(player);
    batch.Draw(GameState::BlankTexture, hud_box::NoOrigin, fw::Rectangle(0, 0, hud_box::BoxWidth, hud_box::BoxHeight),
               colour, 0.0f, hud_box::NoOrigin, 1.0f, fw::SpriteEffects::None, 0.0f);
    DrawCounters(batch, player);
    DrawBarFrames(batch, player, colour);
    DrawHealthPips(batch, player);
    DrawEnergy(batch, player, colour);
    DrawThrowables(batch, player);
}

void Hud::DrawCounters(fw::SpriteBatch& batch, const Player& player) const {
    if (!GameState::CounterFont) return;
    const std::string pad = text::TextDigitPad;
    const fw::Color white = fw::Color::White();
    const fw::Color yellow = fw::Color::Yellow();
    const std::string lives = std::to_string(player.Lives);
    if (GameState::MenuOptionFlag) {
        hud_box::CounterDigits(batch, pad, 24.0f, hud_box::LivesY, white);
        hud_box::CounterDigits(batch, pad, 40.0f, hud_box::LivesY, white);
    } else if (player.Lives > 99) {
        // Three digits do not fit the two fixed places, so the number is written whole from x 6.
        batch.DrawString(*GameState::CounterFont, lives, fw::Vector2(6.0f, hud_box::LivesY), white, 0.0f,
                         hud_box::NoOrigin, 1.0f, fw::SpriteEffects::None, 0.0f);
    } else if (player.Lives < 10) {
        // A single digit goes in the right place with the pad text on its left; from 10 on, each
        // digit is centred by itself.
        hud_box::CounterDigits(batch, pad, 21.0f, hud_box::LivesY, white);
        hud_box::CounterDigits(batch, lives, 43.0f, hud_box::LivesY, white);
    } else {
        hud_box::CounterDigits(batch, lives.substr(0, 1), 22.0f, hud_box::LivesY, white);
        hud_box::CounterDigits(batch, lives.substr(1, 1), 42.0f, hud_box::LivesY, white);
    }
    const std::string money = std::to_string(player.Money);
    if (player.Money < 10) {
        hud_box::CounterDigits(batch, pad, 22.0f, hud_box::MoneyY, yellow);
        hud_box::CounterDigits(batch, money, 42.0f, hud_box::MoneyY, yellow);
    } else {
        hud_box::CounterDigits(batch, money.substr(0, 1), 22.0f, hud_box::MoneyY, yellow);
        hud_box::CounterDigits(batch, money.substr(1, 1), 42.0f, hud_box::MoneyY, yellow);
    }
}

void Hud::DrawBarFrames(fw::SpriteBatch& batch, const Player& player, fw::Color colour) const {
    const fw::Rectangle strip(0, 0, 1, 8);
    // Units are 8 pixels apart and the frame adds 4: 10 units give 84 pixels, from 60 to 144,
    // while the last pip ends at 136. Each frame is 32 high, so the health and energy frames
    // overlap and, having one colour, merge into one shape.
    auto frame = [&](int units, float y) {
        batch.Draw(GameState::BlankTexture, fw::Vector2(hud_box::BarsStart.X, y), strip, colour, 0.0f,
                   hud_box::NoOrigin, fw::Vector2(static_cast<float>((2 * units + 1) * 4), 4.0f),
                   fw::SpriteEffects::None, 0.0f);
    };
    frame(player.MaxHealth, hud_box::BarsStart.Y - 4.0f);
    if (!player.Weapons.empty()) frame(player.MaxEnergy, hud_box::BarsStart.Y + 16.0f);
    if (player.HasThrow)
        batch.Draw(GameState::BlankTexture, hud_box::BarsStart + fw::Vector2(0.0f, 36.0f),
                   fw::Rectangle(0, 0, 16 * player.MaxThrowables + 4, 32), colour, 0.0f, hud_box::NoOrigin, 1.0f,
                   fw::SpriteEffects::None, 0.0f);
}

void Hud::DrawHealthPips(fw::SpriteBatch& batch, const Player& player) const {
    const std::shared_ptr<fw::Texture2D> sheet = hud_box::SheetTexture();
    const float health = static_cast<float>(player.Health);
    const float max = static_cast<float>(player.MaxHealth);
    int colourColumn = hud_box::ColumnHealthHigh;
    // The second test has to come after the first, since a health below a third passes both. With
    // a maximum of 10, health 7 keeps the first column, 6 takes the second and 3 the third.
    if (health < 0.66f * max) colourColumn = hud_box::ColumnHealthHigh + 1;
    if (health < 0.33f * max) colourColumn = hud_box::ColumnEnergyLow;
    const fw::Vector2 scale(hud_box::SheetScale, hud_box::SheetScale);
    for (int i = 0; i < player.MaxHealth; ++i) {
        const fw::Vector2 at = hud_box::BarsStart + fw::Vector2(static_cast<float>(8 * i), 4.0f);
        // Pip i stands for health i + 1: at health 3, pips 0 to 2 are filled and the rest empty.
        if (i + 1 > player.Health || player.Health == 0) {
            hud_box::SheetColumn(batch, sheet, hud_box::ColumnEmpty, at, scale);
        } else if ((HealthPulse > 0.0f && static_cast<int>(HealthPulse / 100.0f) % 2 == 0) || LowHealthBlink > 300) {
            // A pulse of 250 gives 2, an even number, and highlights; 150 gives 1 and does not. In
            // the low-health blink the highlight holds for every value above 300.
            hud_box::HighlightColumn(batch, at, scale);
        } else {
            hud_box::SheetColumn(batch, sheet, colourColumn, at, scale);
        }
    }
}

void Hud::DrawEnergy(fw::SpriteBatch& batch, const Player& player, fw::Color colour) const {
    if (player.Weapons.empty()) return;
    const std::shared_ptr<fw::Texture2D> sheet = hud_box::SheetTexture();
    const fw::Vector2 strip = hud_box::BarsStart + fw::Vector2(0.0f, 24.0f);
    hud_box::SheetColumn(batch, sheet, hud_box::ColumnEmpty, strip,
                         fw::Vector2(static_cast<float>((2 * player.MaxEnergy - 1) * 4), hud_box::SheetScale));
    const Weapon* weapon = player.CurrentWeapon.get();
    if (!weapon) return;
    const int e = player.Energy;
    const fw::Vector2 length(static_cast<float>((2 * e - 1) * 4), hud_box::SheetScale);
    if (player.EnergyBoostTimer > 0 && (player.EnergyBoostTimer / 100) % 2 == 1) {
        hud_box::HighlightColumn(batch, strip, length);
    } else if (e >= weapon->EnergyCost) {
        // Energy for at least one shot has the normal colour; a rest too small for one gets the
        // low colour in the next branch.
        hud_box::SheetColumn(batch, sheet, hud_box::ColumnEnergy, strip, length);
    } else if (e > 0) {
        hud_box::SheetColumn(batch, sheet, hud_box::ColumnEnergyLow, strip, length);
    }
    // Ticks in the panel colour cut the strip into units of one shot's cost.
    const int k = std::max(weapon->EnergyCost, 1);
    // A cost of 0 counts as 1, or the step would be 0 and the loop would not end. At cost 2 the
    // ticks stand at 56, 72, 88 and so on; the first lies on the counter box, in the same colour,
    // and is not seen.
    for (int j = 0; j <= 2 * player.MaxEnergy; j += 2 * k)
        hud_box::SheetColumn(batch, sheet, hud_box::ColumnEnergy,
                             hud_box::BarsStart + fw::Vector2(static_cast<float>(4 * j - 4), 24.0f),
                             fw::Vector2(hud_box::SheetScale, hud_box::SheetScale), colour);
    // The empty colour eats into the last unit as the automatic gun's four shots are used.
    const int shots = weapon->ShotsLeftInUnit();
    if (shots >= 1 && shots <= 3) {
        // The bite sits on the last filled unit and grows upward from the strip's bottom at 44:
        // with 3 shots left it is 4 pixels high from 40, with 1 left 12 pixels from 32. At energy
        // 5 its x is 92.
        const float x = static_cast<float>(60 + 8 * e - 8);
        const int height = 4 - shots;
        batch.Draw(sheet, fw::Vector2(x, static_cast<float>(28 + 4 * shots)),
                   fw::Rectangle(hud_box::ColumnEmpty, 0, 1, height), fw::Color::White(), 0.0f, hud_box::NoOrigin,
                   hud_box::SheetScale, fw::SpriteEffects::None, 0.0f);
    }
}

void Hud::DrawThrowables(fw::SpriteBatch& batch, const Player& player) const {
    if (!player.HasThrow) return;
    const std::shared_ptr<fw::Texture2D> sheet = hud_box::SheetTexture();
    // Slots are 16 apart and 12 wide, which leaves 4 between them.
    auto slot = [](int i) { return hud_box::BarsStart + fw::Vector2(static_cast<float>(16 * i), 44.0f); };
    for (int i = 0; i < player.MaxThrowables; ++i) {
        hud_box::SheetColumn(batch, sheet, hud_box::ColumnEmpty, slot(i), fw::Vector2(12.0f, hud_box::SheetScale),
                             hud_box::ThrowableSlotColour);
        if (i < player.Throwables)
            batch.Draw(sheet, slot(i), fw::Rectangle(hud_box::ColumnThrowable, 0, 3, hud_box::ColumnHeight),
                       fw::Color::White(), 0.0f, hud_box::NoOrigin, hud_box::SheetScale, fw::SpriteEffects::None, 0.0f);
    }
    // The next free slot shows the refill as a part of the icon, one texel or 4 pixels for each
    // step. With all slots full there is no free one, and the test keeps the icon from landing
    // past the last.
    if (player.Throwables < player.MaxThrowables)
        batch.Draw(sheet, slot(player.Throwables),
                   fw::Rectangle(hud_box::ColumnThrowable, 0, GameState::ThrowableRegenSteps, hud_box::ColumnHeight),
                   hud_box::ThrowableSlotColour, 0.0f, hud_box::NoOrigin,
                   fw::Vector2(hud_box::SheetScale, hud_box::SheetScale), fw::SpriteEffects::None, 0.0f);
}

}  // namespace game
