/*
 * Runs a foe that waits shut, opens, lobs a single drop and shuts again. Frame decides which half
 * of the cycle an update runs: up to frame 1 StepClosed counts OpenCountdown down, above it
 * StepOpen plays the shell up and back down. ShellOpen tells opening from closing, since both pass
 * through the same frames. TakeHit reads Frame as well to see whether the shell guards, so a
 * change to the animation changes when it can be hurt.
 */
#include "enemies/shooters/ShellLobber.h"

#include <memory>

#include "combat/DriftingDrop.h"
#include "combat/Projectile.h"
#include "fw/Random.h"
#include "fw/SpriteBatch.h"
#include "names/AssetNames.h"
#include "names/CueNames.h"
#include "names/KindNames.h"
#include "player/Player.h"
#include "player/PlayerTuning.h"
#include "shared/GameState.h"

namespace game {

namespace {
namespace lobber {

constexpr int FirstWait = 60, FirstWaitEnd = 200;  // frames, the end excluded
constexpr int Wait = 120, WaitEnd = 200;

// The six fragments of its death, kinds 120 on: sizes in world units. The fourth flies in whole units.
struct Fragment {
    int Width, Height;
};
constexpr int FirstFragment = 120;
constexpr int WholeUnitFragment = 3;
constexpr Fragment Fragments[] = {{48, 48}, {40, 48}, {40, 32}, {52, 40}, {32, 32}, {16, 12}};

}  // namespace lobber
}  // namespace

ShellLobber::ShellLobber(fw::Vector2 position) {
    fw::Random& random = GameState::SharedRandom;
    OpenCountdown = random.Next(lobber::FirstWait, lobber::FirstWaitEnd);
    KindName = kind::KindShellLobber;
    Standard = {.ContactDamage = ContactDamage, .BlastEmptiesHealth = true};
    Position = SpawnPosition = position;
    Size = {64.0f, 64.0f};
    const int whole = random.Next(10);
    // Ranges from 65.00 to 74.99: a whole part of 3 and 47 hundredths give 68.47.
    Depth = 65.0f + static_cast<float>(whole) + static_cast<float>(random.Next(100)) / 100.0f;
    Health = StartHealth;
    Texture = LoadSheet(asset::AssetShellLobberSheet);
}

void ShellLobber::DrawPreview(fw::SpriteBatch& batch, fw::Vector2 at) {
    DrawFrame(batch, Texture, BodySheet, at + fw::Vector2(0.0f, -DrawRise), 0, {.Depth = Depth});
}

void ShellLobber::Draw(fw::SpriteBatch& batch) {
    const fw::Vector2 at(static_cast<float>(static_cast<int>(Position.X)),
                         static_cast<float>(static_cast<int>(Position.Y)) - DrawRise);
    DrawFrame(batch, Texture, BodySheet, at, Frame, {.Effects = Flip, .Depth = Depth});
}

void ShellLobber::TakeHit(Projectile& shot) {
    if (Health < 1) return;
    // Squares compare the two speeds without regard to sign. Up to 45 degrees counts as level:
    // (10, -10) does, while (3, -4) does not, since 16 is more than 9, and so it gets through even
    // a shut shell.
    const bool level = shot.Velocity.Y * shot.Velocity.Y <= shot.Velocity.X * shot.Velocity.X;
    if (Frame <= GuardedFrame && level) {
        if (shot.PassesArmour()) return;  // the beam passes the closed shell
        // The shell turns the shot: one step on, then straight up one step.
        GameState::PlaySound(cue::CueFoeDeflect, Position);
        shot.Position += shot.Velocity;
        shot.SpawnImpactDebris(0, Position);
        shot.Velocity = fw::Vector2(0.0f, GlancingShotSpeed);
        shot.Position += shot.Velocity;
        return;
    }
    GameState::PlaySound(cue::CueFoeHit, Position);
    HitFlash = FlashMs;
    Health = 0;  // whatever the shot's damage
    shot.OnHitWall(0, 0);
}

void ShellLobber::Update(const fw::GameTime& gameTime) {
    RunClock(Clock(), static_cast<float>(gameTime.ElapsedGameTime.Milliseconds()));
    if (Frame <= LastClosedFrame) {
        StepClosed();
    } else {
        StepOpen();
    }
    FacePlayer();
    Enemy::Update(gameTime);
}

void ShellLobber::StepClosed() {
    Advance(Clock(), ClosedPose);
    if (OpenCountdown >= 1) {
        // Runs only in the shut frames, so the time spent closing is not part of the wait. With 1
        // left, this update brings it to 0 and the next one opens the shell.
        --OpenCountdown;
    } else if (!ShellOpen) {
        ShellOpen = true;
        Restart(Clock(), FirstOpenFrame);
    }
}

void ShellLobber::StepOpen() {
    if (!ShellOpen) {
        Advance(Clock(), ClosingPose);
        return;
    }
    const SheetStep step = Advance(Clock(), OpenPose);
    // OpenPose holds frame 5 when it ends, so the end is tested first; with the tests swapped,
    // that last step could lob a second drop.
    if (step.Ended) {
        ShellOpen = false;
        OpenCountdown = GameState::SharedRandom.Next(lobber::Wait, lobber::WaitEnd);
    } else if (step && Frame == ShotFrame) {
        Lob();
    }
}

void ShellLobber::Lob() {
    const Player* player = GameState::PlayerInstance.get();
    const double dx = player ? static_cast<double>(player->Position.X) - static_cast<double>(Position.X) : 0.0;
    // A player 400 to the right gives 400 / 40 * 0.9 = 9, one 400 to the left gives -9, and
    // without a player the drop has no sideways speed.
    const float vx = static_cast<float>(dx / static_cast<double>(LobDivisor) * LobShare);
    auto shot = std::make_shared<DriftingDrop>(Position, fw::Vector2(vx, LobFall));
    shot->Depth = Depth + static_cast<float>(GameState::SharedRandom.Next(10, 100)) / 100.0f;
    GameState::Projectiles.push_back(shot);
}

void ShellLobber::FacePlayer() {
    const Player* player = GameState::PlayerInstance.get();
    if (player && player->Position.X + playertuning::BodyHalf > Position.X) {
        Facing = 1;
        Flip = fw::SpriteEffects::None;
    } else {
        Facing = -1;
        Flip = fw::SpriteEffects::FlipHorizontally;
    }
}

void ShellLobber::Die() {
    if (!BeginDying()) return;
    GameState::DropLoot(LootRolls, Position);
    DeathBurst(cue::CueFoeDeathSmall);
    fw::Random& random = GameState::SharedRandom;
    int n = 0;
    for (const lobber::Fragment& f : lobber::Fragments) {
        const int kind = lobber::FirstFragment + n;
        // The kind is taken before n goes up, and the test still sees the old n: the fourth entry
        // has index 3 and kind 123.
        if (n++ == lobber::WholeUnitFragment) {
            const float vx = static_cast<float>(random.Next(-10, 10));
            // The upper end is left out of the draw, so this comes to -4 each time.
            const float vy = static_cast<float>(random.Next(-4, -3));
            AddFragment(kind, Position, fw::Vector2(vx, vy), f.Width, f.Height);
        } else {
            AddThrownFragment(kind, Position, -40, -30, f.Width, f.Height);
        }
    }
}

}  // namespace game
