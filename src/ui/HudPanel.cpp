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

// The HUD sheet's columns, each 1 texel wide and 4 high, drawn at scale 4.
constexpr int ColumnHealthHigh = 0;
constexpr int ColumnEnergyLow = 2;  // also the health colour below a third
constexpr int ColumnEnergy = 3;
constexpr int ColumnEmpty = 4;
constexpr int ColumnThrowable = 5;  // 3 texels wide
constexpr int ColumnHeight = 4;
constexpr float SheetScale = 4.0f;

const fw::Vector2 PanelBars(60.0f, 4.0f);  // where the bars start
constexpr int PanelWidth = 60;
constexpr int PanelHeight = 72;
constexpr float LivesY = 8.0f;
constexpr float MoneyY = 36.0f;
const fw::Color ThrowableSlotColour(200, 200, 200);

const fw::Color ExtraLifeColour(250, 241, 0);
const fw::Color MaxHealthColour(60, 255, 60);
const fw::Color MaxEnergyColour(60, 188, 252);
const fw::Color MaxThrowablesColour(190, 190, 190);
const fw::Color AlarmColour(255, 0, 0);

const fw::Vector2 PanelNoOrigin(0.0f, 0.0f);

std::shared_ptr<fw::Texture2D> HudSheetTexture() {
    return GameState::TextureRegistryInstance ? GameState::TextureRegistryInstance->Get(asset::AssetHudSheet) : nullptr;
}

void SheetColumn(fw::SpriteBatch& batch, const std::shared_ptr<fw::Texture2D>& sheet, int column, fw::Vector2 at,
                 fw::Vector2 scale, fw::Color colour = fw::Color::White()) {
    batch.Draw(sheet, at, fw::Rectangle(column, 0, 1, ColumnHeight), colour, 0.0f, PanelNoOrigin, scale,
               fw::SpriteEffects::None, 0.0f);
}

void HighlightColumn(fw::SpriteBatch& batch, fw::Vector2 at, fw::Vector2 scale) {
    batch.Draw(GameState::FadeTexture, at, fw::Rectangle(0, 0, 1, ColumnHeight), fw::Color::White(), 0.0f,
               PanelNoOrigin, scale, fw::SpriteEffects::None, 0.0f);
}

// A counter string whose centre lies at x, in the font made at the size it is shown: scaling a
// smaller one up smears it.
void CounterDigits(fw::SpriteBatch& batch, const std::string& text, float centreX, float y, fw::Color colour) {
    const fw::SpriteFont& font = *GameState::CounterFont;
    const float w = font.MeasureString(text).X;
    batch.DrawString(font, text, fw::Vector2(std::round(centreX - w / 2.0f), y), colour, 0.0f, PanelNoOrigin, 1.0f,
                     fw::SpriteEffects::None, 0.0f);
}

}  // namespace

fw::Color Hud::PanelColour(const Player& player) const {
    fw::Color colour = fw::Color::Black();
    if (FlashOn(ExtraLifeFlash)) colour = ExtraLifeColour;
    if (FlashOn(MaxHealthFlash)) colour = MaxHealthColour;
    if (FlashOn(MaxEnergyFlash)) colour = MaxEnergyColour;
    if (FlashOn(MaxThrowablesFlash)) colour = MaxThrowablesColour;
    const int alarm = player.AlarmFrames;
    if ((alarm > 20 && alarm < 30) || (alarm > 50 && alarm < 60) || (alarm > 80 && alarm < 90)) colour = AlarmColour;
    return colour;
}

void Hud::DrawPanel(fw::SpriteBatch& batch, const Player& player) const {
    const fw::Color colour = PanelColour(player);
    batch.Draw(GameState::BlankTexture, PanelNoOrigin, fw::Rectangle(0, 0, PanelWidth, PanelHeight), colour, 0.0f,
               PanelNoOrigin, 1.0f, fw::SpriteEffects::None, 0.0f);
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
        CounterDigits(batch, pad, 24.0f, LivesY, white);
        CounterDigits(batch, pad, 40.0f, LivesY, white);
    } else if (player.Lives > 99) {
        batch.DrawString(*GameState::CounterFont, lives, fw::Vector2(6.0f, LivesY), white, 0.0f, PanelNoOrigin, 1.0f,
                         fw::SpriteEffects::None, 0.0f);
    } else if (player.Lives < 10) {
        CounterDigits(batch, pad, 21.0f, LivesY, white);
        CounterDigits(batch, lives, 43.0f, LivesY, white);
    } else {
        CounterDigits(batch, lives.substr(0, 1), 22.0f, LivesY, white);
        CounterDigits(batch, lives.substr(1, 1), 42.0f, LivesY, white);
    }
    const std::string money = std::to_string(player.Money);
    if (player.Money < 10) {
        CounterDigits(batch, pad, 22.0f, MoneyY, yellow);
        CounterDigits(batch, money, 42.0f, MoneyY, yellow);
    } else {
        CounterDigits(batch, money.substr(0, 1), 22.0f, MoneyY, yellow);
        CounterDigits(batch, money.substr(1, 1), 42.0f, MoneyY, yellow);
    }
}

void Hud::DrawBarFrames(fw::SpriteBatch& batch, const Player& player, fw::Color colour) const {
    const fw::Rectangle strip(0, 0, 1, 8);
    auto frame = [&](int units, float y) {
        batch.Draw(GameState::BlankTexture, fw::Vector2(PanelBars.X, y), strip, colour, 0.0f, PanelNoOrigin,
                   fw::Vector2(static_cast<float>((2 * units + 1) * 4), 4.0f), fw::SpriteEffects::None, 0.0f);
    };
    frame(player.MaxHealth, PanelBars.Y - 4.0f);
    if (!player.Weapons.empty()) frame(player.MaxEnergy, PanelBars.Y + 16.0f);
    if (player.HasThrow)
        batch.Draw(GameState::BlankTexture, PanelBars + fw::Vector2(0.0f, 36.0f),
                   fw::Rectangle(0, 0, 16 * player.MaxThrowables + 4, 32), colour, 0.0f, PanelNoOrigin, 1.0f,
                   fw::SpriteEffects::None, 0.0f);
}

void Hud::DrawHealthPips(fw::SpriteBatch& batch, const Player& player) const {
    const std::shared_ptr<fw::Texture2D> sheet = HudSheetTexture();
    const float health = static_cast<float>(player.Health);
    const float max = static_cast<float>(player.MaxHealth);
    int colourColumn = ColumnHealthHigh;
    if (health < 0.66f * max) colourColumn = ColumnHealthHigh + 1;
    if (health < 0.33f * max) colourColumn = ColumnEnergyLow;
    const fw::Vector2 scale(SheetScale, SheetScale);
    for (int i = 0; i < player.MaxHealth; ++i) {
        const fw::Vector2 at = PanelBars + fw::Vector2(static_cast<float>(8 * i), 4.0f);
        if (i + 1 > player.Health || player.Health == 0) {
            SheetColumn(batch, sheet, ColumnEmpty, at, scale);
        } else if ((HealthPulse > 0.0f && static_cast<int>(HealthPulse / 100.0f) % 2 == 0) || LowHealthBlink > 300) {
            HighlightColumn(batch, at, scale);
        } else {
            SheetColumn(batch, sheet, colourColumn, at, scale);
        }
    }
}

void Hud::DrawEnergy(fw::SpriteBatch& batch, const Player& player, fw::Color colour) const {
    if (player.Weapons.empty()) return;
    const std::shared_ptr<fw::Texture2D> sheet = HudSheetTexture();
    const fw::Vector2 strip = PanelBars + fw::Vector2(0.0f, 24.0f);
    SheetColumn(batch, sheet, ColumnEmpty, strip,
                fw::Vector2(static_cast<float>((2 * player.MaxEnergy - 1) * 4), SheetScale));
    const Weapon* weapon = player.CurrentWeapon.get();
    if (!weapon) return;
    const int e = player.Energy;
    const fw::Vector2 length(static_cast<float>((2 * e - 1) * 4), SheetScale);
    if (player.EnergyBoostTimer > 0 && (player.EnergyBoostTimer / 100) % 2 == 1) {
        HighlightColumn(batch, strip, length);
    } else if (e >= weapon->EnergyCost) {
        SheetColumn(batch, sheet, ColumnEnergy, strip, length);
    } else if (e > 0) {
        SheetColumn(batch, sheet, ColumnEnergyLow, strip, length);
    }
    // Ticks in the panel colour cut the strip into units of one shot's cost.
    const int k = std::max(weapon->EnergyCost, 1);
    for (int j = 0; j <= 2 * player.MaxEnergy; j += 2 * k)
        SheetColumn(batch, sheet, ColumnEnergy, PanelBars + fw::Vector2(static_cast<float>(4 * j - 4), 24.0f),
                    fw::Vector2(SheetScale, SheetScale), colour);
    // The empty colour eats into the last unit as the automatic gun's four shots are used.
    const int shots = weapon->ShotsLeftInUnit();
    if (shots >= 1 && shots <= 3) {
        const float x = static_cast<float>(60 + 8 * e - 8);
        const int height = 4 - shots;
        batch.Draw(sheet, fw::Vector2(x, static_cast<float>(28 + 4 * shots)), fw::Rectangle(ColumnEmpty, 0, 1, height),
                   fw::Color::White(), 0.0f, PanelNoOrigin, SheetScale, fw::SpriteEffects::None, 0.0f);
    }
}

void Hud::DrawThrowables(fw::SpriteBatch& batch, const Player& player) const {
    if (!player.HasThrow) return;
    const std::shared_ptr<fw::Texture2D> sheet = HudSheetTexture();
    auto slot = [](int i) { return PanelBars + fw::Vector2(static_cast<float>(16 * i), 44.0f); };
    for (int i = 0; i < player.MaxThrowables; ++i) {
        SheetColumn(batch, sheet, ColumnEmpty, slot(i), fw::Vector2(12.0f, SheetScale), ThrowableSlotColour);
        if (i < player.Throwables)
            batch.Draw(sheet, slot(i), fw::Rectangle(ColumnThrowable, 0, 3, ColumnHeight), fw::Color::White(), 0.0f,
                       PanelNoOrigin, SheetScale, fw::SpriteEffects::None, 0.0f);
    }
    if (player.Throwables < player.MaxThrowables)
        batch.Draw(sheet, slot(player.Throwables),
                   fw::Rectangle(ColumnThrowable, 0, GameState::ThrowableRegenSteps, ColumnHeight), ThrowableSlotColour,
                   0.0f, PanelNoOrigin, fw::Vector2(SheetScale, SheetScale), fw::SpriteEffects::None, 0.0f);
}

}  // namespace game
