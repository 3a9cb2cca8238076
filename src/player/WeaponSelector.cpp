#include "player/WeaponSelector.h"

#include "fw/ContentManager.h"
#include "fw/SpriteBatch.h"
#include "fw/SpriteFont.h"
#include "names/AssetNames.h"
#include "names/CueNames.h"
#include "player/Player.h"
#include "player/Weapon.h"
#include "player/WeaponKinds.h"
#include "shared/GameQuery.h"
#include "shared/GameState.h"
#include "shared/InputState.h"

namespace game {

namespace {
namespace weaponselector {

// The wheel pops in by a scale step a frame; it shows from a small scale, its icons and the name
// only once it is almost full. Sizes are in texture pixels, offsets in world units from the wheel's
// anchor above the player's head.
constexpr float PopStep = 0.5f;
constexpr float FullScale = PixelScale;
constexpr float ShownAbove = 1.5f;
constexpr float IconsAbove = 3.8f;
constexpr float WheelWidening = 1.2f;  // the background is drawn this much wider than tall
constexpr int AnchorX = 32;            // from the player's truncated position
constexpr int AnchorY = 48 - 68;       // above the head
constexpr SpriteSheet WheelSheet{.FrameWidth = 60, .FrameHeight = 32, .Origin = {30.0f, 31.0f}};
constexpr float NameY = -184.0f;
constexpr fw::Color NameColour{255, 255, 0};
// A column per weapon; row 0 normal, row 1 the middle one highlighted.
constexpr SpriteSheet Icons{.FrameWidth = 24, .FrameHeight = 24, .Origin = {12.0f, 12.0f}};
constexpr float IconY = -110.0f;
constexpr float IconSpacing = 92.0f;
constexpr fw::Color LowEnergyColour{255, 0, 0};
// Sort keys: the wheel, its name above it, its icons on top.
constexpr float WheelDepth = 99.0f;
constexpr float NameDepth = 99.05f;
constexpr float IconDepth = 99.1f;

struct IconRow {
    int Column;
    int RedBelow;
};

IconRow IconFor(const Weapon* w) {
    const WeaponKind* kind = WeaponKind::OfExactClass(w);
    return kind ? IconRow{kind->IconColumn, kind->RedBelow} : IconRow{0, 0};
}

}  // namespace weaponselector
}  // namespace

WeaponSelector::WeaponSelector() {
    if (GameState::Content == nullptr) return;
    WheelTexture = GameState::Content->LoadTexture(asset::AssetWeaponWheel);
    IconSheet = GameState::Content->LoadTexture(asset::AssetWeaponIcons);
}

int WeaponSelector::IconColumn(const Weapon* weapon) { return weaponselector::IconFor(weapon).Column; }

int WeaponSelector::RedBelow(const Weapon* weapon) { return weaponselector::IconFor(weapon).RedBelow; }

void WeaponSelector::Cycle(const fw::GameTime&) {
    if (Scale < weaponselector::FullScale) Scale += weaponselector::PopStep;
    const std::shared_ptr<Player> player = GameState::PlayerInstance;
    if (!player) return;
    const int count = static_cast<int>(player->Weapons.size());
    const fw::Vector2 camera = query::CameraPosition();
    if (InputState::RightPressed()) {
        GameState::PlaySound(cue::CueWheelTick, camera);
        if (++Index > count - 1) Index = 0;
    } else if (InputState::LeftPressed()) {
        GameState::PlaySound(cue::CueWheelTick, camera);
        if (--Index < 0) Index = count - 1;
    }
    // A list that became shorter than the index (a weapon taken away) wraps to its start.
    if (Index < 0 || Index >= count) Index = 0;
    if (count == 0) return;
    player->CurrentWeapon = player->Weapons[static_cast<size_t>(Index)];
    player->ChargeAllowed = false;
}

void WeaponSelector::Draw(fw::SpriteBatch& batch) {
    if (Scale <= weaponselector::ShownAbove) return;
    const std::shared_ptr<Player> player = GameState::PlayerInstance;
    if (!player) return;
    const float s = Scale;
    const fw::Vector2 b(static_cast<float>(static_cast<int>(player->Position.X) + weaponselector::AnchorX),
                        static_cast<float>(static_cast<int>(player->Position.Y) + weaponselector::AnchorY));
    DrawFrame(batch, WheelTexture, weaponselector::WheelSheet.WithScale({weaponselector::WheelWidening * s, s}), b, 0,
              {.Depth = weaponselector::WheelDepth});
    if (s <= weaponselector::IconsAbove) return;
    const int count = static_cast<int>(player->Weapons.size());
    if (count == 0) return;
    const int index = Index >= 0 && Index < count ? Index : 0;
    const Weapon* current = player->Weapons[static_cast<size_t>(index)].get();
    if (const auto font = GameState::DialogueFont; font && current) {
        const float w = font->MeasureString(current->Name).X;
        batch.DrawString(font, current->Name, b + fw::Vector2(-w / 2.0f, weaponselector::NameY),
                         weaponselector::NameColour, 0.0f, fw::Vector2(), 1.0f, fw::SpriteEffects::None,
                         weaponselector::NameDepth);
    }
    const int slots[3] = {index - 1 < 0 ? count - 1 : index - 1, index, index + 1 > count - 1 ? 0 : index + 1};
    const float offsets[3] = {-weaponselector::IconSpacing, 0.0f, weaponselector::IconSpacing};
    const fw::SpriteEffects flip = player->Facing == -1 ? fw::SpriteEffects::FlipHorizontally : fw::SpriteEffects::None;
    for (int k = 0; k < 3; ++k) {
        const Weapon* weapon = player->Weapons[static_cast<size_t>(slots[k])].get();
        const weaponselector::IconRow icon = weaponselector::IconFor(weapon);
        const fw::Color colour = player->Energy < icon.RedBelow ? weaponselector::LowEnergyColour : fw::Color::White();
        DrawFrame(batch, IconSheet, weaponselector::Icons.WithScale(s),
                  b + fw::Vector2(offsets[k], weaponselector::IconY), {icon.Column, k == 1 ? 1 : 0},
                  {.Colour = colour, .Effects = flip, .Depth = weaponselector::IconDepth});
    }
}

}  // namespace game
