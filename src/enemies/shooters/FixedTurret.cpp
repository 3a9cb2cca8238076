/*
 * Runs a shooter that stays put, on a countdown kept in updates and an animation clock kept in
 * milliseconds. When the countdown reaches zero, Update starts a volley, fires one pellet as the
 * shot frame comes up and draws the next pause once the animation has ended. Velocity x is no
 * speed here but the variant number: the constructor sets it, the editor key toggles it, and
 * drawing and firing both read it through Lobs. Dying drops loot and hands over to ThrowWreck,
 * which needs no turret's state.
 */
#include "enemies/shooters/FixedTurret.h"

#include <memory>

#include "combat/FallingPellet.h"
#include "fw/SpriteBatch.h"
#include "level/LevelKeys.h"
#include "names/AssetNames.h"
#include "names/CueNames.h"
#include "names/KindNames.h"
#include "player/Player.h"
#include "shared/GameState.h"

namespace game {

namespace {

namespace turret {}  // namespace turret

// Each fragment's kind, size and whole-unit speed ranges ([min, max) on both axes).
namespace fixedturret {
struct Piece {
    int Kind, Width, Height;
    int VxMin, VxMax, VyMin, VyMax;
};
}  // namespace fixedturret
namespace turret {
// Upper bounds are left out of the draw: the second piece gets x speeds of -7 to -1 and so flies
// left, the third gets 0 to 6 and never does.
constexpr fixedturret::Piece Fragments[] = {
    {90, 32, 16, -10, 10, -7, -5}, {91, 32, 16, -7, 0, -8, -5}, {92, 20, 16, 0, 7, -7, -5},
    {93, 16, 20, -6, 6, -7, -5},   {94, 36, 20, -7, 7, -8, -5}, {95, 28, 28, -8, 8, -9, -6},
    {96, 32, 12, -7, 7, -9, -5},   {97, 28, 20, -9, 9, -9, -5}, {98, 28, 20, -7, 7, -9, -4},
    {99, 24, 16, -7, 7, -9, -4},
};
}  // namespace turret

}  // namespace

FixedTurret::FixedTurret(fw::Vector2 position) {
    KindName = kind::KindFixedTurret;
    Standard = {.HitFlashMs = FlashMs, .ContactDamage = ContactDamage, .BlastEmptiesHealth = true};
    Position = SpawnPosition = position;
    Velocity = {1.0f, 0.0f};  // the flat-shot variant
    Size = {64.0f, 48.0f};
    fw::Random& random = GameState::SharedRandom;
    VolleyCountdown = random.Next(PauseMin, PauseMax);
    const float whole = static_cast<float>(random.Next(10));
    Depth = 56.0f + whole + static_cast<float>(random.Next(100)) / 100.0f;
    Health = 10;
    Facing = -1;
    FlashRowOffset = FlashRows;
    Texture = LoadSheet(asset::AssetFixedTurretSheet);
}

void FixedTurret::DrawPreview(fw::SpriteBatch& batch, fw::Vector2 at) {
    DrawFrame(batch, Texture, BodySheet, at, 0, {.Depth = Depth});
}

void FixedTurret::Draw(fw::SpriteBatch& batch) {
    // The flash moves the sheet's start down 52 texels, two rows of 26, and the variant's row
    // still counts from there: a flashing flat-shot turret is drawn from texel row 78.
    const SpriteSheet sheet = BodySheet.WithFirst({0, HitFlash > 0.0f ? FlashRowOffset : 0});
    const SheetCell cell(Frame, Lobs() ? 0 : 1);
    if (Facing == -1) {
        DrawFrame(batch, Texture, sheet, Position, cell, {.Depth = Depth});
    } else {
        DrawFrame(batch, Texture, sheet, Position + fw::Vector2(MirrorShift, 0.0f), cell,
                  {.Effects = fw::SpriteEffects::FlipHorizontally, .Depth = Depth});
    }
}

void FixedTurret::Update(const fw::GameTime& gameTime) {
    RunClock(Clock(), static_cast<float>(gameTime.ElapsedGameTime.Milliseconds()));
    if (VolleyCountdown > 0) --VolleyCountdown;
    if (VolleyCountdown <= 0 && !VolleyActive) {
        VolleyActive = true;
        Restart(Clock(), Frame);
    }
    // The clock runs on between volleys and starts again with each; a step adds no more time.
    const SheetStep step = VolleyActive ? Advance(Clock(), BodySheet) : SheetStep{};
    // Frame keeps its value over many updates; testing it only on a step gives one pellet per
    // volley.
    if (step) {
        if (Frame == ShotFrame) Fire();
        if (step.Ended) {
            VolleyActive = false;
            VolleyCountdown = GameState::SharedRandom.Next(PauseMin, PauseMax);
        }
    }
    // The countdown passes 104 to 101 about a hundred updates before the volley, and the facing
    // then holds until the shot. A pause drawn as 100 starts below this window, so the turret
    // keeps its old facing.
    if (VolleyCountdown >= TurnFrom && VolleyCountdown <= TurnTo) {
        const Player* player = GameState::PlayerInstance.get();
        if (player) Facing = player->Position.X > Position.X ? 1 : -1;
    }
    Enemy::Update(gameTime);  // the flash and the death test
}

void FixedTurret::Fire() {
    GameState::PlaySound(cue::CueTurretPellet, Position);
    const float facing = static_cast<float>(Facing);
    auto shot = std::make_shared<FallingPellet>(Position, fw::Vector2(facing * ShotSpeed, Lobs() ? LobRise : FlatRise));
    shot->Depth = Depth - static_cast<float>(GameState::SharedRandom.Next(10, 100)) / 100.0f;
    GameState::Projectiles.push_back(shot);
}

void FixedTurret::Die() {
    // Loot, burst and wreck all hang on this answer; a refusal leaves the turret as it is.
    if (!BeginDying()) return;
    GameState::DropLoot(LootRolls, Position);
    DeathBurst(cue::CueFoeDeath);
    ThrowWreck(Position);
}

void FixedTurret::ThrowWreck(fw::Vector2 at) {
    fw::Random& random = GameState::SharedRandom;
    for (const fixedturret::Piece& f : turret::Fragments) {
        const float vx = static_cast<float>(random.Next(f.VxMin, f.VxMax));
        const float vy = static_cast<float>(random.Next(f.VyMin, f.VyMax));
        AddFragment(f.Kind, at, fw::Vector2(vx, vy), f.Width, f.Height);
    }
}

// Built on the first call and shared by all turrets. The switch between 0 and 1 writes the very
// number Lobs tests.
const FoeProperties& FixedTurret::FileProperties() {
    static const FoeProperties Properties{{
        foefile::Velocity(Axis::X)
            .Pressed(fw::Keys::W, edit::Switch(0.0f, 1.0f))
            .ShowsText(panel::Line1, "W flattens the arc"),
    }};
    return Properties;
}

}  // namespace game
