/*
 * Drives a foe through hanging, falling, standing, throwing and climbing without a state variable:
 * Frame, Velocity.Y and Cooldown together tell the phase. Update first lets HangOrThrow decide on
 * a drop or a throw, then counts down the stand, moves the body and, while it falls, lets Land
 * look for a floor. Land sets Cooldown, whose end starts the throw animation; the end of that
 * starts the climb, and the anchor's height stops it. SpawnPosition serves as the anchor for both
 * movement and thread.
 */
#include "enemies/shooters/HangingBomber.h"

#include <algorithm>
#include <cstdint>

#include "combat/Particle.h"
#include "enemies/FoeGrid.h"
#include "fw/Random.h"
#include "fw/SpriteBatch.h"
#include "level/Level.h"
#include "names/AssetNames.h"
#include "names/CueNames.h"
#include "names/KindNames.h"
#include "player/HangingBomberBomb.h"
#include "player/Player.h"
#include "player/PlayerTuning.h"
#include "shared/Camera.h"
#include "shared/GameState.h"

namespace game {

namespace {
namespace bomber {

constexpr float DustSide = 16.0f;
constexpr float DustDrop = 32.0f;

}  // namespace bomber
}  // namespace

HangingBomber::HangingBomber(fw::Vector2 position) {
    KindName = kind::KindHangingBomber;
    Standard = {.HitFlashMs = FlashMs, .ContactDamage = ContactDamage, .BlastEmptiesHealth = true};
    Texture = LoadSheet(asset::AssetHangingBomberSheet);
    RopeTexture = LoadSheet(asset::AssetHangingBomberRope);
    Position = SpawnPosition = position;
    Size = {64.0f, 64.0f};
    Health = 20;
    Depth = 60.0f + static_cast<float>(GameState::SharedRandom.Next(1000)) / 100.0f;
    Facing = 1;
}

void HangingBomber::Update(const fw::GameTime& gameTime) {
    const int ms = gameTime.ElapsedGameTime.Milliseconds();
    HangOrThrow(ms);
    if (Cooldown > 0) {
        Cooldown -= ms;
        // Whole updates are taken off, so the count may pass below zero: at 16 ms each, 200 leaves
        // 8 after twelve updates and -8 after the thirteenth, which starts the throw.
        if (Cooldown < 1) {  // done standing: the throw starts
            Restart(Clock(), 1);
        }
    }
    Position += Velocity;
    // The test is strict: a climb that ends exactly on the anchor runs one update further and is
    // then pulled back.
    if (Position.Y < SpawnPosition.Y) {  // back at the anchor
        Position.Y = SpawnPosition.Y;
        Velocity.Y = 0.0f;
    }
    // Asked only while falling, so the floor cannot catch the bomber again as it climbs away.
    if (Velocity.Y > 0.0f) Land();
    const Player* player = GameState::PlayerInstance.get();
    // The facing follows the player while frame 0 shows, falling and standing included. From frame
    // 1 on it is frozen, and the bomb goes to that side.
    if (Frame == 0 && player) {
        const bool left = player->Position.X <= Position.X;
        Facing = left ? -1 : 1;
        Flip = left ? fw::SpriteEffects::FlipHorizontally : fw::SpriteEffects::None;
    }
    Enemy::Update(gameTime);
}

void HangingBomber::HangOrThrow(int elapsedMs) {
    if (Frame == 0) {
        const Player* player = GameState::PlayerInstance.get();
        const bool below = player && player->Position.X + playertuning::BodyHalf > Position.X - TriggerHalfWidth &&
                           player->Position.X + playertuning::BodyHalf < Position.X + TriggerHalfWidth &&
                           player->Position.Y > Position.Y;
        // Speed is zero on the floor as well as at the anchor; Cooldown is what keeps a standing
        // bomber from dropping again.
        if (Velocity.Y == 0.0f && Cooldown <= 1 && below) {
            Velocity.Y = DropSpeed;
            GameState::PlaySound(cue::CueBomberDrop, Position);
        }
        return;
    }
    const SheetStep step = Advance(Clock(), BodySheet, static_cast<float>(elapsedMs));
    if (!step) return;
    if (Frame == ThrowFrame) {
        GameState::PlaySound(cue::CueBomberThrow, Position);
        auto bomb = std::make_shared<HangingBomberBomb>();
        bomb->Position = Position;
        bomb->Velocity = {static_cast<float>(Facing) * BombSpeed,
                          static_cast<float>(GameState::SharedRandom.Next(-9, -6))};
        GameState::ThrownObjects.push_back(bomb);
    }
    if (step.Ended) {
        Velocity.Y = ClimbSpeed;
        // Update adds the same velocity again right after this, so the first climbing update rises
        // 10 units, not 5.
        Position.Y += Velocity.Y;
        GameState::PlaySound(cue::CueBomberClimb, Position);
    }
}

// Only a solid cell under its feet stops the fall; outside the grid is open air.
void HangingBomber::Land() {
    const Level* level = GameState::CurrentLevel.get();
    if (!level) return;
    // The probe reaches 32 below the centre, while a landed bomber is set 24 above the floor's
    // top, so at rest the probe lies 8 units inside the solid cell.
    const int row = (static_cast<int>(Position.Y) + static_cast<int>(FootDrop)) / foegrid::Tile;
    const int column = static_cast<int>(Position.X) / foegrid::Tile;
    if (level->Collision(row, column) != collision::Solid) return;
    Position.Y = static_cast<float>(row * foegrid::Tile) - LandedRise;
    Velocity.Y = 0.0f;
    Cooldown = StandMs;
    if (GameState::CameraInstance) GameState::CameraInstance->Shake(ShakeStrength, ShakeDecay);
    Restart(Clock(), Frame);
    GameState::PlaySound(cue::CueBomberLand, Position);
    RaiseDust();
}

void HangingBomber::RaiseDust() const {
    fw::Random& random = GameState::SharedRandom;
    for (int n = 0; n < DustPairs; ++n) {
        // Drawn once per pair, so the left and right flecks share one grey between 100 and 254.
        const auto g = static_cast<uint8_t>(random.Next(100, 255));
        for (const int side : {-1, 1}) {
            // The upper bound is never drawn: left flecks get -3 to -1, right ones 0 to 2, and the
            // upward speed below comes out as -1 each time.
            const float vx = static_cast<float>(side < 0 ? random.Next(-3, 0) : random.Next(0, 3));
            const float vy = static_cast<float>(random.Next(-1, 0));
            const int w = random.Next(1, 5);
            const int h = random.Next(1, 5);
            const float fade = static_cast<float>(random.Next(100, 200));
            const float depth = static_cast<float>(random.Next(61, 75)) + 0.03f;
            const fw::Vector2 at =
                Position + fw::Vector2(static_cast<float>(side) * bomber::DustSide, bomber::DustDrop);
            GameState::Particles.push_back(std::make_shared<Particle>(
                at, fw::Vector2(vx, vy), w, h, fade, fw::Color(g, g, g), 1, kind::KindParticleFleck, depth, 20));
        }
    }
}

void HangingBomber::Die() {
    if (!BeginDying()) return;
    GameState::DropLoot(LootRolls, Position);
    DeathBurst(cue::CueFoeDeathHeavy);
    // The pieces use consecutive sheet cells, 350 first.
    for (int k = 0; k < FragmentCount; ++k) AddThrownFragment(FirstFragment + k, Position, -40, -30);
}

void HangingBomber::DrawPreview(fw::SpriteBatch& batch, fw::Vector2 at) {
    DrawFrame(batch, Texture, BodySheet, at, 0, {.Depth = Depth});
}

void HangingBomber::Draw(fw::SpriteBatch& batch) {
    // Anchor and body are both cut to whole units, as is the thread's length, so the thread and
    // the bomber move in the same steps.
    const fw::Vector2 anchor = foegrid::Truncated(SpawnPosition);
    // A bomber fallen further than its thread is long shows the whole thread, never past the sheet.
    const int length = std::min(static_cast<int>(Position.Y) - static_cast<int>(SpawnPosition.Y) + 1, ThreadTexels);
    // The thread is drawn at scale 1, one texel to a unit: at the anchor its length is 1, and 200
    // units down it is 201.
    DrawFrame(batch, RopeTexture, ThreadSheet.WithFrameSize(ThreadSheet.FrameWidth, length),
              anchor - fw::Vector2(0.0f, ThreadRise), 0,
              {.Effects = fw::SpriteEffects::FlipVertically, .Depth = Depth - 1.0f});
    DrawFrame(batch, Texture, BodySheet, foegrid::Truncated(Position), Frame, {.Effects = Flip, .Depth = Depth});
}

}  // namespace game
