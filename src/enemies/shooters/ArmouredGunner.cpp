/*
 * Runs a heavy ground foe as a state machine on one animation clock. Each Update advances the
 * clock, lets Step act for the current state, applies friction and gravity, then settles the body
 * against tiles with Land and Slide. Firing sends two shots and, with the player level and near,
 * leads through WindUp to Charging; a wall met on the way ends in Dazed, or in Recovering when the
 * player is hit. Frame, State and Velocity are shared between the state steps and the tile tests,
 * so the order inside Update matters.
 */
#include "enemies/shooters/ArmouredGunner.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "combat/GhostTrailBolt.h"
#include "combat/Particle.h"
#include "combat/Pickup.h"
#include "combat/Projectile.h"
#include "enemies/FoeGrid.h"
#include "fw/SpriteBatch.h"
#include "level/CollisionValues.h"
#include "level/Level.h"
#include "names/AssetNames.h"
#include "names/CueNames.h"
#include "names/KindNames.h"
#include "player/Player.h"
#include "player/PlayerTuning.h"
#include "shared/Camera.h"
#include "shared/GameState.h"

namespace game {

namespace {
namespace gunner {

using StateKind = ArmouredGunner::ArmouredGunnerState;

constexpr int BoxInset = 40;     // the lower box leaves this much of each side
constexpr int BoxDrop = 56;      // and this much of the top
constexpr int PlayerInset = 12;  // the player's box it touches and crushes
constexpr int PlayerWidth = 40;
constexpr int PlayerTop = 8;
constexpr int PlayerHeight = 56;
constexpr float JumpSpeed = -19.0f;
constexpr float JumpSteer = 0.5f;
constexpr float JumpMax = 7.0f;
constexpr int JumpFrame = 2;
constexpr int HoldFrom = 5;  // in the air past this step, it holds at HoldAt
constexpr int HoldAt = 4;
constexpr int LastJumpFrame = 7;
constexpr SheetAnimation JumpSteps = ArmouredGunner::JumpPose.Between(0, LastJumpFrame);
constexpr int LandingFrame = 6;
constexpr float ChargeShake = 3.0f;
constexpr float LandingShake = 5.0f;
constexpr int LandingDamage = 3;
constexpr int DustPerStep = 5;
constexpr int DustFan = 9;
constexpr int PickupChances = 4;
constexpr int PickupOdds = 6;  // random [0, 10) at or above it drops one

struct Piece {
    int Kind, Width, Height;
};
constexpr Piece Fragments[] = {{60, 48, 56}, {61, 48, 48}, {62, 56, 40}, {63, 48, 48}, {64, 32, 52},
                               {65, 64, 64}, {66, 48, 48}, {67, 28, 24}, {68, 64, 52}, {69, 56, 12}};

fw::Rectangle PlayerCrushBox(const Player& p, int top, int height) {
    return {static_cast<int>(p.Position.X) + PlayerInset, static_cast<int>(p.Position.Y) + top, PlayerWidth, height};
}

}  // namespace gunner
}  // namespace

ArmouredGunner::ArmouredGunner(fw::Vector2 position) {
    KindName = kind::KindArmouredGunner;
    Standard.BlastEmptiesHealth = true;
    Position = SpawnPosition = position;
    Size = {200.0f, 152.0f};
    fw::Random& random = GameState::SharedRandom;
    RestFrames = random.Next(RestMin, RestMax);
    Depth = 70.0f + static_cast<float>(random.Next(100)) / 100.0f;
    Health = 100;
    Facing = -1;
    FlashRowOffset = FlashRows;
    Texture = LoadSheet(asset::AssetArmouredGunnerSheet);
    MuzzleTexture = LoadSheet(asset::AssetArmouredGunnerMuzzle);
}

fw::Rectangle ArmouredGunner::LowerBox() const {
    const int w = static_cast<int>(Size.X);
    const int h = static_cast<int>(Size.Y);
    return {static_cast<int>(Position.X) - w / 2 + gunner::BoxInset,
            static_cast<int>(Position.Y) - h / 2 + gunner::BoxDrop, w - 2 * gunner::BoxInset, h - gunner::BoxDrop};
}

void ArmouredGunner::DrawPreview(fw::SpriteBatch& batch, fw::Vector2 at) {
    DrawFrame(batch, Texture, BodySheet, foegrid::Truncated(at), {Frame, static_cast<int>(State)}, {.Depth = Depth});
}

void ArmouredGunner::Draw(fw::SpriteBatch& batch) {
    // While the flash runs, the sheet's start moves 228 down, past the six normal rows, so the
    // same state row picks its white copy: Dazed, row 4, is read at 152 normally and at 380 during
    // the flash.
    const int flashDrop = HitFlash > 0.0f ? FlashRowOffset : 0;
    DrawFrame(batch, Texture, BodySheet.WithFirst({0, flashDrop}), foegrid::Truncated(Position),
              {Frame, static_cast<int>(State)},
              {.Effects = Facing == 1 ? fw::SpriteEffects::None : fw::SpriteEffects::FlipHorizontally, .Depth = Depth});
    if (Muzzle.Frame > -1) {
        DrawFrame(batch, MuzzleTexture, MuzzleSheet, foegrid::Truncated(MuzzlePosition), Muzzle.Frame,
                  {.Effects = MuzzleFlipped ? fw::SpriteEffects::FlipHorizontally : fw::SpriteEffects::None,
                   .Depth = Depth + 2.0f});
    }
}

void ArmouredGunner::TakeHit(Projectile& shot) {
    if (Health < 1) return;
    // Dazed is the one state in which a shot lowers Health here. It can go below 0, and the test
    // above then ignores further shots.
    if (State == gunner::StateKind::Dazed) {
        HitFlash = FlashMs;
        Health -= shot.Damage;
        shot.SpawnImpactDebris(0, Position);
        shot.OnHitWall(0, 0);
        return;
    }
    // The armour: the shot leaves straight up from where it is (moved by the gunner's own motion).
    GameState::PlaySound(cue::CueFoeDeflect, Position);
    shot.SpawnImpactDebris(0, Position);
    shot.Velocity = fw::Vector2(0.0f, -20.0f);
    shot.Position += Velocity * 2.0f;
}

void ArmouredGunner::TouchPlayer() {
    const Player* player = GameState::PlayerInstance.get();
    if (player && LowerBox().Intersects(gunner::PlayerCrushBox(*player, gunner::PlayerTop, gunner::PlayerHeight)))
        TouchPlayerStandard(ContactDamage);
}

void ArmouredGunner::Update(const fw::GameTime& gameTime) {
    const int ms = gameTime.ElapsedGameTime.Milliseconds();
    if (RestFrames > 0) --RestFrames;
    RunClock(Clock(), static_cast<float>(ms));
    Step();
    if (Muzzle.Frame > -1) Advance(Muzzle, MuzzlePose, static_cast<float>(ms));
    if (Velocity.X > 0.0f)
        Velocity.X -= Friction;
    else if (Velocity.X < 0.0f)
        Velocity.X += Friction;
    // Friction takes 0.2 a frame, so a leftover smaller than that would swing back and forth
    // across 0; cutting it to exactly 0 lets StepCharging see that the gunner has stopped.
    if (Velocity.X > -Friction && Velocity.X < Friction) Velocity.X = 0.0f;
    if (Velocity.Y < MaxFall) Velocity.Y += Gravity;
    // Sink pushes it into the floor every frame so that Land finds the cell again and keeps
    // OnGround true. From rest, gravity alone would move it 0.4, which LowerBox's truncation can
    // drop; with Sink the move is 2.4.
    Position.Y += Sink + Velocity.Y;
    const CellWindow cells = WindowAround();
    // Land comes before Slide: it lifts the box out of the floor it has just sunk into, which
    // Slide would otherwise meet as a wall.
    Land(cells);
    Slide(cells);
    // This overrides the Facing that StepCharging sets while the gunner still coasts, so the turn
    // toward the player lasts only from the update in which the speed reaches 0. After a recoil it
    // faces away from the wall.
    if (Velocity.X > 0.0f) Facing = 1;
    if (Velocity.X < 0.0f) Facing = -1;
    if (ShakeAmount > 0.0f) {
        if (ShakeAmount > ShakeFloor && GameState::CameraInstance)
            GameState::CameraInstance->Shake(ShakeAmount, ShakeDecay);
        ShakeAmount -= ShakeFade;
    }
    Enemy::Update(gameTime);
}

void ArmouredGunner::Step() {
    const Player* player = GameState::PlayerInstance.get();
    const bool playerRight = player && player->Position.X > Position.X;
    switch (State) {
        case gunner::StateKind::Recovering:
            if (Advance(Clock(), RecoverPose).Ended) State = gunner::StateKind::Firing;
            break;
        case gunner::StateKind::Firing:
            StepFiring();
            break;
        case gunner::StateKind::Charging:
            StepCharging();
            break;
        case gunner::StateKind::Dazed:
            if (Advance(Clock(), DazePose).Ended) Velocity = fw::Vector2();
            break;
        case gunner::StateKind::WindUp:
            if (Advance(Clock(), WindUpPose).Ended) {
                State = gunner::StateKind::Charging;
                // The side is read when the wind-up ends, not when it starts, so a player who has
                // crossed over is still charged toward. Without a player it goes left. The 5 is
                // only a start; StepCharging raises it to 8 on the next update if the player is
                // still ahead.
                Velocity.X = playerRight ? WindUpSpeed : -WindUpSpeed;
            }
            break;
        case gunner::StateKind::Jumping:
            StepJumping();
            break;
    }
}

void ArmouredGunner::StepFiring() {
    // While rest remains it passes to Charging, which with no speed passes straight back on the
    // next update, so the two states take turns until RestFrames is 0.
    if (RestFrames >= 1) {
        State = gunner::StateKind::Charging;
        Restart(Clock(), 0);
        return;
    }
    const SheetStep step = Advance(Clock(), FirePose);
    // Going on only when the frame has changed gives one shot per shot frame; each frame lasts 83
    // ms, and further updates falling within it would otherwise fire again.
    if (!step) return;
    const float facing = static_cast<float>(Facing);
    // The flash and the shot start at different points, both mirrored by Facing. Facing left at x
    // 1000, the first flash sits at 820 and its shot starts at 928.
    if (Frame == FirstShotFrame)
        Fire(Position + fw::Vector2(facing * 180.0f, -32.0f), Position + fw::Vector2(facing * 72.0f, 20.0f));
    if (Frame == SecondShotFrame)
        Fire(Position + fw::Vector2(facing * 80.0f, -28.0f), Position + fw::Vector2(0.0f, 24.0f));
    if (step.Ended) {
        // The new rest, 60 to 199 updates, also runs down during a wind-up and charge, so a long
        // charge can use it up and the next volley follows as soon as the gunner stops.
        RestFrames = GameState::SharedRandom.Next(RestMin, RestMax);
        // A player standing on its floor close by is rushed: it winds up and charges at him, and a
        // wall it runs into leaves it dazed.
        if (PlayerOnItsFloorNearby()) State = gunner::StateKind::WindUp;
    }
}

// Judges by height and distance alone; a wall between them is not looked for. The player's centre
// must lie strictly inside the lower box's height, 480 to 576 for a gunner at y 500, and less than
// 640 away sideways.
bool ArmouredGunner::PlayerOnItsFloorNearby() const {
    const Player* player = GameState::PlayerInstance.get();
    if (!player) return false;
    const fw::Rectangle box = LowerBox();
    const float centreY = player->Position.Y + playertuning::BodyHalf;
    return centreY > static_cast<float>(box.Y) && centreY < static_cast<float>(box.Y + box.Height) &&
           std::fabs(player->Position.X + playertuning::BodyHalf - Position.X) < ChargeReach;
}

void ArmouredGunner::Fire(fw::Vector2 muzzle, fw::Vector2 from) {
    Show(Muzzle, 0);
    MuzzlePosition = muzzle;
    MuzzleFlipped = Facing == 1;
    auto shot = std::make_shared<GhostTrailBolt>(from, fw::Vector2(ShotSpeed * static_cast<float>(Facing), 0.0f));
    shot->Depth = Depth + static_cast<float>(GameState::SharedRandom.Next(10, 100)) / 100.0f;
    GameState::Projectiles.push_back(shot);
}

// Speed carries the state: its sign is the direction, and 0 means the charge is over. With the
// player ahead it is reset to 8, of which friction leaves 7.8 for the move; with the player behind
// it is not renewed and falls by 0.2 an update, taking about 40 updates from full speed.
void ArmouredGunner::StepCharging() {
    if (Advance(Clock(), ChargePose)) ShakeAmount = gunner::ChargeShake;
    const Player* player = GameState::PlayerInstance.get();
    // With no player the gunner's own x stands in, so neither side test finds him behind and the
    // charge goes on until a wall stops it.
    const float px = player ? player->Position.X : Position.X;
    const float feet = Size.Y / 2.0f;
    if (Velocity.X > 0.0f) {
        if (px < Position.X) {
            Facing = -1;  // the player is behind: it coasts to a stop
        } else {
            Velocity.X = ChargeSpeed;
            for (int i = 0; i < gunner::DustPerStep; ++i) Dust(Position + fw::Vector2(-40.0f, feet), -3, 0);
        }
    } else if (Velocity.X < 0.0f) {
        if (px > Position.X) {
            Facing = 1;
        } else {
            Velocity.X = -ChargeSpeed;
            for (int i = 0; i < gunner::DustPerStep; ++i) Dust(Position + fw::Vector2(40.0f, feet), 0, 3);
        }
    } else {
        State = gunner::StateKind::Firing;  // standing still: back to its volleys in the same frame
        Show(Clock(), 0);
    }
}

void ArmouredGunner::StepJumping() {
    const Player* player = GameState::PlayerInstance.get();
    // OnGround dates from the last Land. In the air frame 6 is turned back to 4, so 4 and 5 repeat
    // until touchdown; Land then shows 6, and the end of the steps leads to Dazed.
    if (const SheetStep step = Advance(Clock(), gunner::JumpSteps)) {
        // Gravity and Sink act in the same update, so the first move is 16.6 up, enough to leave
        // the floor cell before Land tests it.
        if (Frame == gunner::JumpFrame) Velocity.Y = gunner::JumpSpeed;
        // Still in the air, the end of the jump waits too.
        if ((step.Ended || Frame > gunner::HoldFrom) && !OnGround)
            Frame = gunner::HoldAt;  // a rule of its own: held while in the air
        else if (step.Ended)
            State = gunner::StateKind::Dazed;
    }
    if (!player) return;
    if (player->Position.X > Position.X) {
        if (Velocity.X < gunner::JumpMax) Velocity.X += gunner::JumpSteer;
    } else if (player->Position.X < Position.X) {
        if (Velocity.X > -gunner::JumpMax) Velocity.X -= gunner::JumpSteer;
    }
}

void ArmouredGunner::Dust(fw::Vector2 at, int vxMin, int vxMax) const {
    fw::Random& random = GameState::SharedRandom;
    const fw::Vector2 velocity(static_cast<float>(random.Next(vxMin, vxMax)), -1.0f);
    const int w = random.Next(1, 5);
    const int h = random.Next(1, 5);
    const float alpha = static_cast<float>(random.Next(100, 200));
    const auto g = static_cast<uint8_t>(random.Next(100, 255));
    const float depth = static_cast<float>(random.Next(21, 75)) + 0.03f;
    GameState::Particles.push_back(std::make_shared<Particle>(at, velocity, w, h, alpha, fw::Color(g, g, g), 1,
                                                              kind::KindParticleFleck, depth, 20));
}

namespace {
namespace gunner {

// A burst fleck's speed in tenths, away from the struck side; none is slower than 1 unless still.
constexpr int BurstReach = 30;
constexpr fw::Color BurstColours[5] = {fw::Color::Blue(), fw::Color::Black(), fw::Color::Gray(), fw::Color::White(),
                                       fw::Color(173, 216, 230)};

float BurstComponent(int low, int high) {
    const float v = static_cast<float>(GameState::SharedRandom.Next(low, high)) / 10.0f;
    if (v > -1.0f && v < 0.0f) return -1.0f;
    if (v > 0.0f && v < 1.0f) return 1.0f;
    return v;
}

}  // namespace gunner
}  // namespace

void ArmouredGunner::DebrisBurst(int side, fw::Vector2 point) {
    const int r = gunner::BurstReach;
    for (int i = 0; i < BurstFlecks; ++i) {
        fw::Vector2 v;
        switch (side) {
            case 1:
                v.X = gunner::BurstComponent(-r, r);
                v.Y = gunner::BurstComponent(0, r);
                break;
            case 2:
                v.X = gunner::BurstComponent(-r, 0);
                v.Y = gunner::BurstComponent(-r, r);
                break;
            case 3:
                v.X = gunner::BurstComponent(-r, r);
                v.Y = gunner::BurstComponent(-r, 0);
                break;
            case 4:
                v.X = gunner::BurstComponent(0, r);
                v.Y = gunner::BurstComponent(-r, r);
                break;
            default:
                v.X = gunner::BurstComponent(-r, r);
                v.Y = gunner::BurstComponent(-r, r);
                break;
        }
        fw::Random& random = GameState::SharedRandom;
        const fw::Color colour = gunner::BurstColours[random.Next(0, 5)];
        const float alpha = static_cast<float>(random.Next(100, 200));
        const int whole = random.Next(80, 83);
        const float depth = static_cast<float>(whole) + static_cast<float>(random.Next(1000)) / 1000.0f;
        GameState::Particles.push_back(
            std::make_shared<Particle>(point, v, 1, 1, alpha, colour, 1, kind::KindParticleFleck, depth, 2));
    }
}

CellWindow ArmouredGunner::WindowAround() const {
    const Level* level = GameState::CurrentLevel.get();
    return level ? CellWindow::Around(Position, 2, 3, 3, 3, level->Collision) : CellWindow{};
}

void ArmouredGunner::Land(const CellWindow& cells) {
    OnGround = false;
    const Level* level = GameState::CurrentLevel.get();
    if (!level) return;
    const fw::Rectangle box = LowerBox();
    const float halfH = Size.Y / 2.0f;
    const float below = halfH - static_cast<float>(gunner::BoxDrop);  // from its centre down to the box's top
    // A cell whose top is above the gunner's centre counts as a ceiling, one level with it or
    // lower as floor. Floor at 640 puts the centre at 564 and the box's bottom at 640. The box is
    // not refreshed between cells, but floor cells of one row all give the same height.
    foegrid::ForEachCellMet(level->Collision, cells, box, foegrid::IsSolid, [&](int r, int) {
        const float top = static_cast<float>(r * foegrid::Tile);
        Velocity.Y = 0.0f;
        if (Position.Y > top) {
            Position.Y = top + foegrid::Tile + below;  // its box's top against the cell's bottom
            return;
        }
        OnGround = true;
        Position.Y = top - halfH;  // its box's bottom on the cell's top
        if (State != gunner::StateKind::Jumping) return;
        const Player* player = GameState::PlayerInstance.get();
        if (player && box.Intersects(gunner::PlayerCrushBox(*player, gunner::PlayerTop, gunner::PlayerHeight)))
            GameState::PlayerInstance->TakeDamage(gunner::LandingDamage, 0, fw::Vector2());
        Velocity.X = 0.0f;
        ShakeAmount = gunner::LandingShake;
        // Showing frame 6 takes Frame out of this range, so the two dust fans are thrown once even
        // when the box meets several floor cells.
        if (Frame >= 3 && Frame <= 5) {
            Show(Clock(), gunner::LandingFrame);  // the jump goes on from its landing
            for (int i = 0; i < gunner::DustFan; ++i)
                Dust(Position + fw::Vector2(-20.0f - 4.0f * static_cast<float>(i), halfH), -3, 0);
            for (int i = 0; i < gunner::DustFan; ++i)
                Dust(Position + fw::Vector2(20.0f + 4.0f * static_cast<float>(i), halfH), 0, 3);
        }
    });
}

void ArmouredGunner::Slide(const CellWindow& cells) {
    Position.X += Velocity.X;
    const Level* level = GameState::CurrentLevel.get();
    if (!level) return;
    const fw::Rectangle box = LowerBox();
    const auto wall = [](int cell) { return cell == collision::Solid || cell == collision::FoeWall; };
    foegrid::ForEachCellMet(level->Collision, cells, box, wall, [&](int, int c) {
        const float left = static_cast<float>(c * foegrid::Tile);
        HitWall(Position.X > left, left, box);
    });
}

void ArmouredGunner::HitWall(bool wallOnLeft, float wallLeft, const fw::Rectangle& box) {
    // With a wall on its right whose left edge is at 640, the centre goes to 560 and the box ends
    // at 620. The 20 to spare keep that wall out of the box when Land next tests solid cells.
    const float clear = Size.X / 2.0f - static_cast<float>(gunner::BoxInset) + 20.0f;  // 80: its box 20 off the wall
    Position.X = wallOnLeft ? wallLeft + foegrid::Tile + clear : wallLeft - clear;
    Velocity.X = wallOnLeft ? RecoilSpeed : -RecoilSpeed;
    Show(Clock(), 0);
    Player* player = GameState::PlayerInstance.get();
    // The box is the one from before the push, still pressed into the wall; a player overlapping
    // it anywhere turns the daze into Recovering, where shots still glance off.
    if (player && box.Intersects(gunner::PlayerCrushBox(*player, 0, 64))) {
        State = gunner::StateKind::Recovering;  // the player took the blow instead
        player->TakeDamage(wallOnLeft ? CrushDamageWallLeft : CrushDamageWallRight, 0, fw::Vector2());
    } else {
        State = gunner::StateKind::Dazed;
    }
}

void ArmouredGunner::Die() {
    if (!BeginDying()) return;
    DeathBurst(cue::CueFoeDeathHeavy);
    fw::Random& random = GameState::SharedRandom;
    for (const gunner::Piece& f : gunner::Fragments) {
        const float vx = static_cast<float>(random.Next(-100, 100)) / 10.0f;
        const float vy = static_cast<float>(random.Next(-40, -30)) / 10.0f;
        AddFragment(f.Kind, Position, fw::Vector2(vx, vy), f.Width, f.Height);
    }
    for (int i = 0; i < gunner::PickupChances; ++i) {
        // Four separate rolls, each with 4 chances in 10, since 0 to 5 skip: 1.6 pickups on
        // average, and none at all in about 13 deaths of 100.
        if (random.Next(10) < gunner::PickupOdds) continue;
        const float vx = static_cast<float>(random.Next(-19, 19));
        const float vy = static_cast<float>(random.Next(-9, -2));
        const int size = random.Next(1, 3);
        const int kind = random.Next(8);
        GameState::Pickups.push_back(std::make_shared<Pickup>(Position, fw::Vector2(vx, vy), size, kind));
    }
}

}  // namespace game
