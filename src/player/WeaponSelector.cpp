#include "player/WeaponSelector.h"

#include "fw/ContentManager.h"
#include "fw/SpriteBatch.h"
#include "fw/SpriteFont.h"
#include "player/Player.h"
#include "player/Weapon.h"
#include "player/WeaponKinds.h"
#include "shell/AssetNames.h"
#include "shell/Camera.h"
#include "shell/CueNames.h"
#include "shell/InputState.h"
#include "shell/MainGame.h"

namespace game {

namespace {

struct IconRow {
    int Column;
    int RedBelow;
};

IconRow IconFor(const Weapon* w) {
    const WeaponKind* kind = WeaponKind::OfExactClass(w);
    return kind ? IconRow{kind->IconColumn, kind->RedBelow} : IconRow{0, 0};
}

}  // namespace

WeaponSelector::WeaponSelector() {
    if (MainGame::Content == nullptr) return;
    WheelTexture = MainGame::Content->LoadTexture(asset::AssetWeaponWheel);
    IconSheet = MainGame::Content->LoadTexture(asset::AssetWeaponIcons);
}

int WeaponSelector::IconColumn(const Weapon* weapon) { return IconFor(weapon).Column; }

int WeaponSelector::RedBelow(const Weapon* weapon) { return IconFor(weapon).RedBelow; }

void WeaponSelector::Cycle(const fw::GameTime&) {
    if (Scale < 4.0f) Scale += 0.5f;
    const std::shared_ptr<Player> player = MainGame::PlayerInstance;
    if (!player) return;
    const int count = static_cast<int>(player->Weapons.size());
    const fw::Vector2 camera = MainGame::CameraInstance ? MainGame::CameraInstance->Position : fw::Vector2();
    if (InputState::RightPressed()) {
        MainGame::PlaySound(cue::CueWheelTick, camera);
        if (++Index > count - 1) Index = 0;
    } else if (InputState::LeftPressed()) {
        MainGame::PlaySound(cue::CueWheelTick, camera);
        if (--Index < 0) Index = count - 1;
    }
    // A list that became shorter than the index (a weapon taken away) wraps to its start.
    if (Index < 0 || Index >= count) Index = 0;
    if (count == 0) return;
    player->CurrentWeapon = player->Weapons[static_cast<size_t>(Index)];
    player->ChargeAllowed = false;
}

void WeaponSelector::Draw(fw::SpriteBatch& batch) {
    if (Scale <= 1.5f) return;
    const std::shared_ptr<Player> player = MainGame::PlayerInstance;
    if (!player) return;
    const float s = Scale;
    const fw::Vector2 b(static_cast<float>(static_cast<int>(player->Position.X) + 32),
                        static_cast<float>(static_cast<int>(player->Position.Y) + 48 - 68));
    batch.Draw(WheelTexture, b, fw::Rectangle(0, 0, 60, 32), fw::Color::White(), 0.0f, fw::Vector2(30.0f, 31.0f),
               fw::Vector2(1.2f * s, s), fw::SpriteEffects::None, 99.0f);
    if (s <= 3.8f) return;
    const int count = static_cast<int>(player->Weapons.size());
    if (count == 0) return;
    const int index = Index >= 0 && Index < count ? Index : 0;
    const Weapon* current = player->Weapons[static_cast<size_t>(index)].get();
    if (const auto font = MainGame::DialogueFont; font && current) {
        const float w = font->MeasureString(current->Name).X;
        batch.DrawString(font, current->Name, b + fw::Vector2(-w / 2.0f, -184.0f), fw::Color(255, 255, 0), 0.0f,
                         fw::Vector2(), 1.0f, fw::SpriteEffects::None, 99.05f);
    }
    const int slots[3] = {index - 1 < 0 ? count - 1 : index - 1, index, index + 1 > count - 1 ? 0 : index + 1};
    const float offsets[3] = {-92.0f, 0.0f, 92.0f};
    const fw::SpriteEffects flip = player->Facing == -1 ? fw::SpriteEffects::FlipHorizontally : fw::SpriteEffects::None;
    for (int k = 0; k < 3; ++k) {
        const Weapon* weapon = player->Weapons[static_cast<size_t>(slots[k])].get();
        const IconRow icon = IconFor(weapon);
        const fw::Color colour = player->Energy < icon.RedBelow ? fw::Color(255, 0, 0) : fw::Color::White();
        batch.Draw(IconSheet, b + fw::Vector2(offsets[k], -110.0f),
                   fw::Rectangle(24 * icon.Column, k == 1 ? 24 : 0, 24, 24), colour, 0.0f, fw::Vector2(12.0f, 12.0f), s,
                   flip, 99.1f);
    }
}

}  // namespace game
