/*
 * Runs a foe that does not move itself: it waits, plays a loading and firing cycle, and lobs a
 * shell at the player. WaitFrames switches between the two phases: above zero Update calls Wait,
 * at zero it calls Cycle, which sets a new wait when the pose ends. Fire turns the horizontal
 * distance into a lob speed through LobSpeed. On death it either flies to pieces or leaves its
 * rider behind as a HoppingGunner in the level's list of foes.
 */
#include "enemies/shooters/MortarCarrier.h"

#include "combat/DropletLob.h"
#include "enemies/FoeGrid.h"
#include "enemies/contact/SwarmHopper.h"
#include "enemies/shooters/HoppingGunner.h"
#include "fw/Random.h"
#include "fw/SpriteBatch.h"
#include "level/Level.h"
#include "level/LevelKeys.h"
#include "names/AssetNames.h"
#include "names/CueNames.h"
#include "names/KindNames.h"
#include "player/Player.h"
#include "player/PlayerTuning.h"
#include "shared/GameState.h"

namespace game {

namespace {
namespace mortarcarrier {

constexpr float DrawLift = 16.0f;
constexpr float PreviewReach = 24.0f;
constexpr float DrawReach = 16.0f;
constexpr float MuzzleLift = 12.0f;
// One unit of sideways speed per 50 units of distance.
constexpr float SpeedDivisor = 50.0f;
constexpr float Slowest = 4.0f;  // slower lobs are sped up to...
constexpr float ShortLob = 6.0f;
constexpr float Fastest = 15.0f;
constexpr float SteepUpTo = 12.0f;  // lobs up to this sideways speed rise at 7, faster ones at 9
constexpr int BlastPairs = 10;

}  // namespace mortarcarrier
}  // namespace

MortarCarrier::MortarCarrier(fw::Vector2 position) {
    fw::Random& random = GameState::SharedRandom;
    WaitFrames = random.Next(90, 150);
    KindName = kind::KindMortarCarrier;
    Standard = {.HitFlashMs = FlashMs, .ContactDamage = ContactDamage};
    Position = SpawnPosition = position;
    Size = {156.0f, 64.0f};
    const int whole = random.Next(0, 10);
    // Gives depths from 65.00 to 74.99. The whole part is drawn in the statement before, which
    // fixes the order of the two random draws.
    Depth = 65.0f + static_cast<float>(whole) + static_cast<float>(random.Next(0, 100)) / 100.0f;
    Texture = LoadSheet(asset::AssetMortarCarrierSheet);
    Health = StartHealth;
    Facing = 1;
    FlashRowOffset = BodySheet.FrameHeight;
}

void MortarCarrier::DrawPreview(fw::SpriteBatch& batch, fw::Vector2 at) {
    const fw::Vector2 offset(static_cast<float>(Facing) * mortarcarrier::PreviewReach, -mortarcarrier::DrawLift);
    DrawFrame(batch, Texture, BodySheet, at + offset, 0, {.Depth = Depth});
}

void MortarCarrier::Draw(fw::SpriteBatch& batch) {
    // Position is cut to whole pixels before the offsets are added, so the picture does not
    // shimmer between pixels.
    const fw::Vector2 at(
        static_cast<float>(static_cast<int>(Position.X)) + static_cast<float>(Facing) * mortarcarrier::DrawReach,
        static_cast<float>(static_cast<int>(Position.Y)) - mortarcarrier::DrawLift);
    const int flashDrop = HitFlash > 0.0f ? FlashRowOffset : 0;
    DrawFrame(batch, Texture, BodySheet.WithFirst({0, flashDrop}), at, Frame, {.Effects = Flip, .Depth = Depth});
}

void MortarCarrier::Update(const fw::GameTime& gameTime) {
    if (WaitFrames > 0)
        Wait();
    else
        Cycle(gameTime.ElapsedGameTime.Milliseconds());
    const Player* player = GameState::PlayerInstance.get();
    // The facing is renewed during the wait and the cycle alike. Without a player it faces left.
    if (player && player->Position.X + playertuning::BodyHalf > Position.X) {
        Facing = 1;
        Flip = fw::SpriteEffects::None;
    } else {
        Facing = -1;
        Flip = fw::SpriteEffects::FlipHorizontally;
    }
    Enemy::Update(gameTime);
}

// The range is tested as the wait runs out, then every 30 frames until the player comes near.
void MortarCarrier::Wait() {
    // A wait that ends with the player in range leaves WaitFrames at 0, and Update starts the
    // cycle on the next update.
    if (--WaitFrames != 0) return;
    const Player* player = GameState::PlayerInstance.get();
    const float range = static_cast<float>(PatrolRange);
    // Only the horizontal distance counts; a player far above or below is still near.
    const bool near = player && player->Position.X > Position.X - range && player->Position.X < Position.X + range;
    if (!near) WaitFrames = RetestFrames;
}

void MortarCarrier::Cycle(int ms) {
    // The pace follows the frame shown before the step: the frames up to LastQuickFrame pass at
    // the quick rate, the rest at the pose's own.
    const SheetAnimation pose = Frame <= LastQuickFrame ? CyclePose.WithFrameMs(QuickStepMs) : CyclePose;
    const SheetStep step = Advance(Clock(), pose, static_cast<float>(ms));
    // Without a frame change nothing below may run, or the sound and the shell would repeat on
    // every update that shows their frame.
    if (!step) return;
    if (Frame == LoadFrame) {
        GameState::PlaySound(cue::CueSwarmToss, Position);
    } else if (Frame == FireFrame) {
        Fire();
    } else if (step.Ended) {
        WaitFrames = GameState::SharedRandom.Next(30, 80);
    }
}

// A player 500 units to the right gives 10. At 100 the result would be 2, which is raised to 6,
// and at 1000 it would be 20, which is cut to 15. A distance of exactly 0 counts as left and gives
// -6.
float MortarCarrier::LobSpeed(float playerX, float x) {
    float v = (playerX - x) / mortarcarrier::SpeedDivisor;
    if (v > -mortarcarrier::Slowest && v < mortarcarrier::Slowest)
        v = v > 0.0f ? mortarcarrier::ShortLob : -mortarcarrier::ShortLob;
    if (v > mortarcarrier::Fastest) v = mortarcarrier::Fastest;
    if (v < -mortarcarrier::Fastest) v = -mortarcarrier::Fastest;
    return v;
}

void MortarCarrier::Fire() {
    const Player* player = GameState::PlayerInstance.get();
    // Without a player its own X is passed, so the shell still leaves, at the short speed of -6.
    const float v = LobSpeed(player ? player->Position.X : Position.X, Position.X);
    // The limit of 12 matches a distance of 600 units; beyond it the shell rises faster, which
    // keeps it in the air longer.
    const float rise = v >= -mortarcarrier::SteepUpTo && v <= mortarcarrier::SteepUpTo ? -7.0f : -9.0f;
    GameState::PlaySound(cue::CueMortarFire, Position);
    auto shell =
        std::make_shared<DropletLob>(Position + fw::Vector2(0.0f, -mortarcarrier::MuzzleLift), fw::Vector2(v, rise));
    // The shell's depth is 0.10 to 0.99 below the carrier's, so the two do not share one.
    shell->Depth = Depth - static_cast<float>(GameState::SharedRandom.Next(10, 100)) / 100.0f;
    GameState::Projectiles.push_back(shell);
}

void MortarCarrier::Die() {
    if (!BeginDying()) return;
    GameState::TintCounter1 = GameState::SharedRandom.Next(30, 60);
    DeathBurst(cue::CueFoeDeathSmall);
    // A health of exactly BlastHealth marks a death by explosion; any other value lets the rider
    // live.
    if (Health == BlastHealth) {
        // The blast takes the rider too: only pieces fly, all up and to the left.
        for (int pair = 0; pair < mortarcarrier::BlastPairs; ++pair) {
            SwarmHopper::SwarmFragment(Position, 1, 8, 31);
            SwarmHopper::SwarmFragment(Position, 1, 4, 32);
        }
    } else {
        const bool right = Facing == 1;
        // The rider takes this place as its spawn point, so its patrol band centres on where the
        // carrier died.
        auto rider = std::make_shared<HoppingGunner>(Position + fw::Vector2(right ? RiderOffset : -RiderOffset, 0.0f));
        if (!right) {
            rider->Facing = -1;
            // The rider is built walking right. Reversing the velocity is enough to turn it,
            // because its own Move sets the walking state from the sign.
            rider->Velocity = -rider->Velocity;
        }
        // Without a level there is no list to hold the rider, and it is gone when this block ends.
        if (Level* level = GameState::CurrentLevel.get()) level->Foes.push_back(rider);
    }
    GameState::DropLoot(LootRolls, Position);
}

const FoeProperties& MortarCarrier::FileProperties() {
    // The facing is the one value listed here, in a table built on the first call.
    static const FoeProperties Properties{{
        foefile::WalkingFacing(),
    }};
    return Properties;
}

}  // namespace game
