/*
 * Flies a foe level across the screen until RangeLeft is used up or its health is gone. Frame
 * doubles as the mode: Dive moves it from cruising to diving to the first recovering frame, and
 * the body animation in Update brings it back to cruising. DropTimer serves first as the dive's
 * clock and then as the cooldown. RangeLeft must be set before the first Update, as its default of
 * 0 ends the run at once.
 */
#include "enemies/contact/Flyer.h"

#include "fw/Random.h"
#include "fw/SpriteBatch.h"
#include "names/AssetNames.h"
#include "names/CueNames.h"
#include "names/KindNames.h"
#include "player/FlyerBomb.h"
#include "player/Player.h"
#include "shared/GameState.h"

namespace game {

namespace {

namespace flyer {

constexpr float RotorOffsetY = -24.0f;
constexpr float RotorOffsetRight = -8.0f;  // facing right
constexpr float RotorOffsetLeft = 4.0f;
constexpr float BodyDepthStep = 0.5f;

// The eight fragments of its death: kind, velocity ranges (whole units) and size.
struct Fragment {
    int Kind;
    int VxMin, VxMax, VyMin, VyMax;
    int Width, Height;
};
constexpr Fragment Fragments[] = {
    {100, -10, 10, -7, -5, 20, 20}, {101, -7, 0, -8, -5, 20, 20}, {102, 0, 7, -7, -5, 20, 20},
    {103, -6, 6, -7, -5, 20, 20},   {104, -7, 7, -8, -5, 20, 20}, {105, -8, 8, -9, -6, 20, 12},
    {106, -7, 7, -9, -5, 20, 12},   {107, -9, 9, -9, -5, 20, 12},
};
}  // namespace flyer

}  // namespace

Flyer::Flyer(fw::Vector2 position) {
    KindName = kind::KindFlyer;
    Standard = {.HitFlashMs = FlashMs, .ContactDamage = ContactDamage};
    Position = SpawnPosition = position;
    Size = BodySheet.Box;
    const int whole = GameState::SharedRandom.Next(10);
    Depth = 65.0f + static_cast<float>(whole) + static_cast<float>(GameState::SharedRandom.Next(100)) / 100.0f;
    Health = 5;
    Texture = LoadSheet(asset::AssetFlyerSheet);
    RotorTexture = LoadSheet(asset::AssetFlyerRotor);
}

void Flyer::DrawPreview(fw::SpriteBatch& batch, fw::Vector2 at) {
    DrawFrame(batch, Texture, PreviewSheet, at, 0, {.Depth = Depth});
}

void Flyer::Draw(fw::SpriteBatch& batch) {
    const bool right = Facing == 1;
    const fw::SpriteEffects flip = right ? fw::SpriteEffects::None : fw::SpriteEffects::FlipHorizontally;
    // Truncated once and shared, so the rotor and body land on the same whole units and do not
    // jitter against each other.
    const fw::Vector2 at(static_cast<float>(static_cast<int>(Position.X)),
                         static_cast<float>(static_cast<int>(Position.Y)));
    DrawFrame(batch, RotorTexture, RotorSheet,
              at + fw::Vector2(right ? flyer::RotorOffsetRight : flyer::RotorOffsetLeft, flyer::RotorOffsetY),
              Rotor.Frame, {.Effects = flip, .Depth = Depth});
    DrawFrame(batch, Texture, BodySheet, at, {Frame, Row}, {.Effects = flip, .Depth = Depth + flyer::BodyDepthStep});
}

void Flyer::Update(const fw::GameTime& gameTime) {
    const float ms = static_cast<float>(gameTime.ElapsedGameTime.Milliseconds());
    Advance(Rotor, RotorSheet, ms);
    // Cruising and diving frames are held still; animating them would change the mode, since Frame
    // is the mode.
    if (Frame >= FirstRecovering) Advance(Clock(), BodySheet, ms);
    Position.X += CruiseSpeed * static_cast<float>(Facing);
    // The run ends quietly: no burst, no sound, no fragments.
    RangeLeft -= static_cast<float>(Facing * Facing) * CruiseSpeed;
    // The squared Facing makes the distance count down in either direction. A range of 400 at 4
    // units an update lasts 100 updates.
    if (RangeLeft <= 0.0f) Alive = false;
    Dive();
    if (Health <= 0) Die();
}

// Only the mode and timer change here, never the height. The timer starts at 15 and drops to 14 in
// the same call; the bomb falls at 10, on the fifth update, and recovery starts at 5, on the
// tenth.
void Flyer::Dive() {
    const Player* player = GameState::PlayerInstance.get();
    if (player && Frame == Cruising && DropTimer <= 0 && player->Position.Y > Position.Y &&
        player->Position.X > Position.X - DiveReach && player->Position.X < Position.X + DiveReach) {
        Frame = Diving;
        DropTimer = DiveFrames;
    }
    if (Frame != Diving) {
        if (DropTimer >= 1) --DropTimer;
        return;
    }
    if (DropTimer >= 1) --DropTimer;
    // The dive ends at 5, before the timer could reach 0, so 10 is the one multiple it meets and
    // one bomb falls per dive.
    if (DropTimer % 10 == 0) {
        auto bomb = std::make_shared<FlyerBomb>();
        bomb->Position = Position;
        bomb->Velocity = fw::Vector2(BombSpeed * static_cast<float>(Facing), 0.0f);
        GameState::ThrownObjects.push_back(bomb);
    }
    if (DropTimer == 5) {
        Restart(Clock(), FirstRecovering);
        // Counting starts on the next update; a new dive needs both this at 0 and the cruising
        // frame.
        DropTimer = RecoverCooldown;
    }
}

void Flyer::Die() {
    if (!BeginDying()) return;
    DeathBurst(cue::CueFoeDeath);
    fw::Random& random = GameState::SharedRandom;
    for (const flyer::Fragment& f : flyer::Fragments) {
        // The upper bound is left out: kind 101 gets -7 to -1 and flies left, kind 102 gets 0 to
        // 6.
        const float vx = static_cast<float>(random.Next(f.VxMin, f.VxMax));
        const float vy = static_cast<float>(random.Next(f.VyMin, f.VyMax));
        AddFragment(f.Kind, Position, fw::Vector2(vx, vy), f.Width, f.Height);
    }
}

}  // namespace game
