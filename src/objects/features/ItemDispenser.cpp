/*
 * Draws an upgrade station and turns its first touch into one step of a player maximum.
 * Parameter.X ties the parts together: it is the top of the sprite row that is drawn and also the
 * key that Upgrade looks up in the Upgrades table. OnTouch takes the station out of play and
 * records its use before it calls Upgrade, which writes to the player and the notices through the
 * member pointers of the matching row. The W key changes the same X, so picture and effect stay in
 * step.
 */
#include "objects/features/ItemDispenser.h"

#include <initializer_list>

#include "combat/EffectSupport.h"
#include "fw/SpriteBatch.h"
#include "level/GlowTextures.h"
#include "level/Level.h"
#include "level/LevelKeys.h"
#include "names/AssetNames.h"
#include "names/CueNames.h"
#include "names/KindNames.h"
#include "names/TextNames.h"
#include "player/Player.h"
#include "progress/Achievements.h"
#include "progress/ProgressRecord.h"
#include "shared/GameQuery.h"
#include "shared/GameState.h"
#include "shared/Notices.h"
#include "shared/RoomRulesHere.h"

namespace game {

namespace {
namespace item_dispenser {

const fw::Vector2 Overhang(24.0f, 28.0f);  // the sprite stands out of the box by this

// Ties one row number to the player fields, message and flash it affects. The member pointers let
// Upgrade treat all the maxima with the same few lines, so a new kind of upgrade needs a table row
// rather than new code there.
struct UpgradeRow {
    int Row;
    int Player::*Max;
    int Player::*Value;
    const char* Message;
    fw::Color Colour;
    int Notices::*Flash;
    // The achievements the new maximum checks on reaching their marks (None: no second one).
    int FirstAchievement, SecondAchievement;
};
const UpgradeRow Upgrades[] = {
    {ItemDispenser::HealthRow, &Player::MaxHealth, &Player::Health, text::TextUpgradeHealth,
     fw::Color(60, 255, 60, 255), &Notices::MaxHealthFlash, Achievement::Health25, Achievement::Health50},
    {ItemDispenser::EnergyRow, &Player::MaxEnergy, &Player::Energy, text::TextUpgradeEnergy,
     fw::Color(60, 188, 252, 255), &Notices::MaxEnergyFlash, Achievement::Energy25, Achievement::Energy50},
    {ItemDispenser::ThrowablesRow, &Player::MaxThrowables, &Player::Throwables, text::TextUpgradeThrowables,
     fw::Color(190, 190, 190, 255), &Notices::MaxThrowablesFlash, Achievement::Throwables10, Achievement::None},
};

}  // namespace item_dispenser
}  // namespace

// Parameter.X starts at 0, the health row, so a station whose vector is not changed afterwards
// raises health.
ItemDispenser::ItemDispenser(fw::Vector2 position) {
    Kind = kind::KindItemDispenser;
    Position = position;
    Size = {40.0f, 64.0f};
    Depth = RandomDepth(70.0, 100, 100.0);
    Parameter.X = 0.0f;
    Show(Clock(), 1);
    Texture = LoadSheet(asset::AssetItemDispenser);
}

// Draws cell 0 without looking at Alive. The row still comes from Parameter.X, so the preview
// shows the chosen upgrade.
void ItemDispenser::DrawPreview(fw::SpriteBatch& batch, fw::Vector2 at) {
    DrawFrame(batch, Texture, UpgradeRow(), at - item_dispenser::Overhang, 0, {.Depth = Depth});
}

void ItemDispenser::Draw(fw::SpriteBatch& batch) {
    if (!Alive) return;
    // The position is cut to whole units before the overhang comes off: an X of 100.7 becomes 100,
    // and the sprite starts at 76.
    const fw::Vector2 at(static_cast<float>(static_cast<int>(Position.X)) - item_dispenser::Overhang.X,
                         static_cast<float>(static_cast<int>(Position.Y)) - item_dispenser::Overhang.Y);
    DrawFrame(batch, Texture, UpgradeRow(), at, Frame, {.Depth = Depth});
}

void ItemDispenser::Update(const fw::GameTime& gameTime) {
    if (!Alive) return;
    Advance(Clock(), BodySheet, FrameMs(gameTime));
}

void ItemDispenser::OnTouch(const std::string&) {
    if (!Alive) return;
    // Cleared before anything is given, so a second touch returns at the check above and cannot
    // raise the maximum twice.
    Alive = false;
    GameState::PlaySound(cue::CueDispenser, query::CameraPosition());
    RecordUsed();
    // Each linked level's entry is written with this station's own Kind and Position.
    if (GameState::ProgressRecordInstance)
        for (const std::string& other : RoomRulesHere<Rules>().LinkedLevels)
            GameState::ProgressRecordInstance->RecordUsedObject(other, Kind, Position);
    Upgrade();
}

void ItemDispenser::Upgrade() const {
    Player* p = GameState::PlayerInstance.get();
    if (!p) return;
    for (const item_dispenser::UpgradeRow& u : item_dispenser::Upgrades) {
        // The exact float comparison works because 0, 30 and 60 have exact float values. An X that
        // matches no row gives nothing.
        if (static_cast<float>(u.Row) != Parameter.X) continue;
        // The maximum has to rise first, as the refill copies it: 1 of 4 becomes 5 of 5.
        p->*u.Max += 1;
        p->*u.Value = p->*u.Max;
        if (Notices* hud = Notices::Current()) {
            hud->ShowNotification(u.Message, u.Colour);
            hud->*u.Flash = Notices::FlashMs;
        }
        // Checked at the step that reaches a mark, not past it.
        if (Achievements* a = GameState::AchievementsInstance.get())
            for (const int n : {u.FirstAchievement, u.SecondAchievement})
                if (n != Achievement::None && p->*u.Max == Achievements::FigureMarkOf(n)) a->Check(n);
        return;
    }
}

// A faint copy of itself under the composite passes that use the layer, while it is there.
void ItemDispenser::DrawGlow(fw::SpriteBatch& batch, const GlowTextures&) {
    if (GameState::EffectPassMode <= 0 || !Alive) return;
    DrawFrame(batch, Texture, UpgradeRow(), Position - fw::Vector2(24.0f, 28.0f), Frame,
              {.Colour = fw::Color::White() * 0.3f, .Depth = 1.0f});
}

namespace {
namespace item_dispenser {

// W: the upgrade it hands out: health, then energy, then throws.
void NextUpgrade(float& upgrade, const EditArrows&) {
    // These repeat HealthRow, EnergyRow and ThrowablesRow and must change with them. X goes 0, 30,
    // 60 and back to 0, and any other value also returns to 0.
    constexpr float Health = 0.0f, Energy = 30.0f, Throws = 60.0f;
    upgrade = upgrade == Health ? Energy : upgrade == Energy ? Throws : Health;
}

}  // namespace item_dispenser
}  // namespace

const ObjectPropertyList& ItemDispenser::FileProperties() {
    static const ObjectPropertyList Properties{{
        objectfile::KeptVector(objectfile::VectorKept::X)
            .Pressed(fw::Keys::W, item_dispenser::NextUpgrade)
            .ShowsText(panel::Line1, "Upgrade: W (health, energy, throws)"),
    }};
    return Properties;
}

}  // namespace game
