/*
 * Supplies the steps from which the missile kinds build their updates. HomingStep turns Heading,
 * RampSpeed and DecayTurnRate adjust the two rates, and Move turns heading and speed into a new
 * position. The contact tests read that position, so they belong after Move. Barriers, and the
 * player in ChasePlayer, are answered through the virtual OnHitWall, which lets each kind burst in
 * its own way.
 */
#include "combat/MissileShot.h"

#include <cmath>

#include "combat/EffectSupport.h"
#include "combat/Particle.h"
#include "combat/ShotSupport.h"
#include "fw/SpriteBatch.h"
#include "level/Level.h"
#include "names/AssetNames.h"
#include "names/CueNames.h"
#include "names/KindNames.h"
#include "objects/LevelObject.h"
#include "player/Player.h"
#include "player/PlayerTuning.h"
#include "shared/GameState.h"

namespace game {

namespace {
namespace missileshot {

constexpr double DegreesPerRadian = 180.0 / fw::PiDouble;
constexpr int BlastDamage = 3;

}  // namespace missileshot
}  // namespace

const MissileShot::TurnedSheet MissileShot::MissileSheet{
    asset::AssetMissile, {.FrameWidth = 27, .FrameHeight = 12, .Origin = {14.0f, 6.0f}}};

void MissileShot::HomingStep(int dx, int dy, bool window) {
    --HomingDelay;
    if (HomingDelay >= 1) return;
    // The delay keeps falling below zero and serves as the window's clock: values 0 down to -299
    // give 300 homing steps, after which the heading stays put.
    if (!window || HomingDelay > -FoeHomingWindow) {
        // Swapping the arguments and negating dy puts 0 at up: an offset of (10, 0) gives 90, and
        // (-10, 0) gives -90, which becomes 270. A zero offset gives 180, since the negated zero
        // makes atan2 return pi.
        TargetAngle = static_cast<float>(std::atan2(static_cast<double>(dx), -static_cast<double>(dy)) *
                                         missileshot::DegreesPerRadian);
        if (TargetAngle < 0.0f) TargetAngle += 360.0f;
        const float diff = TargetAngle - Heading;
        // The starting turn rate of 2.6 is smaller than this band, so a turn does not step past
        // the target and swing back.
        if (-HomingSnapBand < diff && diff < HomingSnapBand) {
            Heading = TargetAngle;
        } else if (TargetAngle > Heading) {
            const float d = TargetAngle - Heading;
            if (d < HomingBehindLow) Heading += TurnRate;
            if (d > HomingBehindHigh) Heading -= TurnRate;
        } else {
            // Mirrors the branch above. With heading 359 and target 1 the gap is 358, so the
            // heading grows by 2.6 to 361.6, wraps to 1.6 below, and snaps on the next step.
            const float d = Heading - TargetAngle;
            if (d < HomingBehindLow) Heading -= TurnRate;
            if (d > HomingBehindHigh) Heading += TurnRate;
        }
    }
    // One correction is enough because a step moves the heading by no more than the turn rate; the
    // comparisons above rely on both angles lying within 0 to 360.
    if (Heading > 360.0f) Heading -= 360.0f;
    if (Heading < 0.0f) Heading += 360.0f;
}

// The cap is tested before the step is added, so the speed can settle just over it: from 3 toward
// 6 it takes 28 updates and ends near 6.08.
void MissileShot::RampSpeed(float cap) {
    if (Speed < cap) Speed = static_cast<float>(static_cast<double>(Speed) + static_cast<double>(RampStep));
}

// Likewise tested first, so the rate can end slightly under the floor.
void MissileShot::DecayTurnRate(float step, float floor) {
    if (TurnRate > floor) TurnRate -= step;
}

void MissileShot::Move() {
    const float radians = static_cast<float>(static_cast<double>(Heading) * (fw::PiDouble / 180.0));
    Position = Position + AngleToVector(radians) * Speed;
}

void MissileShot::Smoke(fw::Color tint) {
    fw::Random& random = GameState::SharedRandom;
    const int width = random.Next(1, 3);
    const int height = random.Next(1, 3);
    const float alpha = static_cast<float>(random.Next(222, 255));
    // Drawn in hundredths, giving depths from 60.00 to 69.99.
    const float depth = static_cast<float>(random.Next(6000, 7000)) / 100.0f;
    GameState::Particles.push_back(std::make_shared<Particle>(Position, fw::Vector2(0.0f, -1.0f), width, height, alpha,
                                                              tint, 1, kind::KindParticleFleck, depth, SmokeRate));
}

void MissileShot::CullOutsideView() {
    if (OutsideView()) Alive = false;
}

void MissileShot::AnimateFrames(const fw::GameTime& gameTime, int frameMs, int frameCount) {
    // Last is an index, so nine frames become 8.
    shot::Animate(*this, fx::ElapsedMs(gameTime), {.FrameMs = static_cast<float>(frameMs), .Last = frameCount - 1});
}

void MissileShot::HitBarriers(ShotRole barrier) {
    Level* level = GameState::CurrentLevel.get();
    if (!level) return;
    const fw::Rectangle box = BoxAround(ShotBoxHalf);
    for (size_t i = 0; i < level->Objects.size(); ++i) {
        // Holding a shared pointer and indexing the list keep this loop valid if a wall reaction
        // adds to the level's objects.
        const std::shared_ptr<LevelObject> object = level->Objects[i];
        if (object->RoleForShots() != barrier) continue;
        const fw::Rectangle objectBox(fw::Trunc(object->Position.X), fw::Trunc(object->Position.Y), BlockSize,
                                      fw::Trunc(object->Size.Y));
        if (!objectBox.Intersects(box)) continue;
        OnHitWall(NoCell, NoCell);
        GameState::PlaySound(cue::CueShotWall, Position);
    }
}

bool MissileShot::TouchesPlayer() const {
    const Player* player = GameState::PlayerInstance.get();
    return player && BoxAround(ShotBoxHalf).Intersects(player->Bounds());
}

void MissileShot::BlastPlayer() const {
    Player* player = GameState::PlayerInstance.get();
    if (!player || !BoxAround(BlastHalf).Intersects(player->Bounds())) return;
    // Compared with the middle of the player's body rather than his left edge, so the push points
    // away from the blast.
    const float knockX = Position.X > player->Position.X + playertuning::BodyHalf ? -10.0f : 10.0f;
    player->TakeDamage(missileshot::BlastDamage, 0, fw::Vector2(knockX, -12.0f));
}

void MissileShot::DrawTurned(fw::SpriteBatch& batch, const TurnedSheet& sheet) const {
    const float rotation =
        static_cast<float>(static_cast<double>(Heading) * (fw::PiDouble / 180.0) - fw::PiDouble / 2.0);
    DrawFrame(batch, Texture, sheet.Frames, shot::Snapped(Position), Frame, {.Rotation = rotation, .Depth = Depth});
}

// Without a player the homing countdown stands still and the missile keeps its heading, though
// speed and turn rate still change.
void MissileShot::ChasePlayer(const fw::GameTime& gameTime, const PlayerChase& chase) {
    const Player* player = GameState::PlayerInstance.get();
    if (player) {
        const fw::Point centre = player->Centre();
        HomingStep(centre.X - fw::Trunc(Position.X), centre.Y - fw::Trunc(Position.Y), true);
    }
    RampSpeed(chase.SpeedCap);
    DecayTurnRate(ChaseTurnStep, chase.TurnFloor);
    Move();
    Smoke(chase.SmokeTint);
    CullOutsideView();
    AnimateFrames(gameTime, chase.FrameMs, chase.Frames);
    // A player with no health left is flown through. No damage is dealt here; that is left to the
    // kind's own reaction.
    if (player && TouchesPlayer() && player->Health > 0) OnHitWall(NoCell, NoCell);
    HitBarriers(ShotRole::ClosedShutter);
    HitTiles();
}

}  // namespace game
