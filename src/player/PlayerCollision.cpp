// The player's collision phase: the vertical move against the collision grid and its contacts, then
// the horizontal move and its contacts, the wall cling and slide, the ladder's end, the foe and pickup
// passes and the ground grace time.

#include <algorithm>
#include <cmath>
#include <memory>

#include "combat/Pickup.h"
#include "enemies/Enemy.h"
#include "level/CellWindow.h"
#include "level/CollisionGrid.h"
#include "level/CollisionValues.h"
#include "level/Level.h"
#include "level/SceneryProp.h"
#include "names/CueNames.h"
#include "objects/LevelObject.h"
#include "player/Player.h"
#include "player/PlayerTuning.h"
#include "progress/Achievements.h"
#include "shared/GameState.h"
#include "shared/InputState.h"

namespace game {

namespace tune = playertuning;

namespace {
namespace playercollision {

// The square of cell (r, c).
fw::Rectangle CellSquare(int r, int c) {
    return {c * tune::CellSize, r * tune::CellSize, tune::CellSize, tune::CellSize};
}

// The top of row r.
float RowTop(int r) { return static_cast<float>(r * tune::CellSize); }

// The part of a spike or hazard cell that hurts: the square less a margin on every side.
fw::Rectangle HurtingPart(int r, int c) {
    const int m = tune::HurtingCellMargin;
    return {c * tune::CellSize + m, r * tune::CellSize + m, tune::CellSize - 2 * m, tune::CellSize - 2 * m};
}

// A scenery prop's contact box: its collision size is in texture pixels.
fw::Rectangle PropContactBox(const SceneryProp& prop) {
    return {static_cast<int>(prop.Position.X), static_cast<int>(prop.Position.Y),
            tune::PropPixelScale * prop.CollisionWidth, tune::PropPixelScale * prop.CollisionHeight};
}

}  // namespace playercollision
}  // namespace

void Player::CollisionPhase(int ms) {
    // The turn animation steps; the talk prompt starts clear.
    StepTurnAnimation(ms);
    TalkPrompt = 0;
    const std::shared_ptr<Level> level = GameState::CurrentLevel;
    static const CollisionGrid EmptyGrid;
    const CollisionGrid& grid = level ? level->Collision : EmptyGrid;
    // The tile passes test the 3 x 3 cells around the position before the move.
    const CellWindow cells = CellWindow::Around(Position, 1, 2, grid);
    // This frame's contact flags start clear; a boost's upward push is capped.
    OnGround = false;
    HeadBump = false;
    CrushFlagA = false;
    CrushFlagB = false;
    if (Boosting && PushVelocity.Y < -tune::BoostPushCap) PushVelocity.Y = -tune::BoostPushCap;
    // A dash keeps its height: no vertical move, tile pass or contacts.
    if (!Dashing) {
        // The player moves vertically, then is held out of the solid cells and touches what he meets.
        MoveVertically(ms);
        VerticalPass(grid, cells);
        if (level) TouchVertically(*level);
    }
    // The player moves horizontally, then is held out of the solid cells and touches what he meets.
    MoveHorizontally();
    HorizontalPass(grid, cells);
    if (level) TouchHorizontally(*level);
    // Against a wall the cling is armed or runs down, and a dash ends there.
    WallClingAndSlide(ms);
    // With Down held a cling about to run out is let go.
    if (InputState::DownHeld()) {
        if (WallClingLeft < tune::WallClingDropMs) WallClingLeft = 0;
        if (WallClingRight < tune::WallClingDropMs) WallClingRight = 0;
    }
    // A climber whose ladder has ended steps off it.
    if (Climbing) LeaveLadderAtItsEnd(grid, cells);
    // On a ladder no wall cling starts and the weapon is put away soon.
    if (Climbing) {
        WallClingBlock = tune::WallClingBlockMs;
        WeaponShowFrames = std::min(WeaponShowFrames, tune::LadderWeaponShowFrames);
    }
    if (WallClingBlock > 0) WallClingBlock -= ms;
    // The bounce foe's mark lasts one frame.
    Bounced = false;
    // Foes touching the player's box (each foe's box centred on it) touch him.
    if (level) FoeContactPass(*level);
    // Pickups he touches are collected.
    CollectTouchedPickups();
    // The grace time for a jump after leaving the ground runs down, and starts again on the ground.
    if (CoyoteTimer > 0.0f) CoyoteTimer -= static_cast<float>(ms);
    if (OnGround) CoyoteTimer = tune::CoyoteMs;
}

void Player::StepTurnAnimation(int ms) {
    if (Turn.Frame > -1) Advance(Turn, tune::TurnSteps, static_cast<float>(ms));
}

// ---- The vertical pass --------------------------------------------------------------------------

void Player::MoveVertically(int ms) {
    if (!Climbing) {
        Position.Y += PushVelocity.Y;
        Position.Y += Velocity.Y;
        Position.Y += FallTerm;
        return;
    }
    // On a ladder: Up and Down climb, and the player is drawn to the ladder's column.
    const float fms = static_cast<float>(ms);
    auto centre = [this] {
        const float h = tune::BodyHalf;
        if (std::fmod(Position.X + h, tune::CellSizeF) < h) Position.X += tune::LadderCentringStep;
        if (std::fmod(Position.X + h, tune::CellSizeF) > h) Position.X -= tune::LadderCentringStep;
    };
    if (InputState::UpHeld()) {
        RunClock(Run, fms);
        Position.Y -= tune::ClimbSpeed;
        centre();
    }
    if (InputState::DownHeld()) {
        RunClock(Run, fms);
        Position.Y += tune::ClimbSpeed;
        centre();
    }
}

void Player::LeaveLadderTurningAway(const CollisionGrid& grid) {
    if (!UpNotHeld() || !Climbing) return;
    Climbing = false;
    const int cr = fw::Trunc((Position.Y + tune::BodyHalf) / tune::CellSizeF);
    const int cc = fw::Trunc((Position.X + tune::BodyHalf) / tune::CellSizeF);
    if (grid(cr, cc + 1) == collision::Solid)
        Facing = -1;
    else if (grid(cr, cc - 1) == collision::Solid)
        Facing = 1;
}

void Player::Land(const CollisionGrid& grid, float floorY, bool dustBeforeSnap) {
    WallJumpLock = 0;
    LeaveLadderTurningAway(grid);
    OnGround = true;
    DoubleJumpUsed = false;
    Boosting = false;
    if (dustBeforeSnap && !WasOnGround) SpawnLandingDust();
    Velocity.Y = 0.0f;
    FallTerm = tune::FallTermLanded;
    Position.Y = floorY - tune::BodySizeF;
    if (!dustBeforeSnap && !WasOnGround) SpawnLandingDust();
}

void Player::VerticalPass(const CollisionGrid& grid, const CellWindow& cells) {
    for (int r = cells.FirstRow; r < cells.EndRow; ++r) {
        for (int c = cells.FirstColumn; c < cells.EndColumn; ++c) {
            const int v = grid(r, c);
            if (v <= 0) continue;
            // One-way platforms test the feet, every other cell the body.
            if (v == collision::OneWay) {
                OneWayCell(grid, r, c);
                continue;
            }
            if (!Bounds().Intersects(playercollision::CellSquare(r, c))) continue;
            if (v == collision::Solid)
                SolidCell(grid, r);
            else if (v == collision::Ladder)
                LadderCell(grid, r, c);
            else if (v == collision::Spikes)
                SpikeCell(r, c);
            else if (v == collision::Hazard)
                HazardCell(r, c);
        }
    }
}

void Player::OneWayCell(const CollisionGrid& grid, int r, int c) {
    // The feet land on the platform's top strip, deeper while falling.
    fw::Rectangle strip = playercollision::CellSquare(r, c);
    strip.Height = Velocity.Y <= 0.0f ? tune::OneWayStripRising : tune::OneWayStripFalling;
    if (FeetBox().Intersects(strip) && Velocity.Y > -tune::OneWayLandRise && DropThrough < 1 && DropThroughB < 1) {
        // Jump with Down held still lands this frame, then falls through.
        if (InputState::JumpPressed() && InputState::DownHeld()) {
            DropThrough = tune::DropThroughFrames;
            DropThroughB = tune::DropThroughJumpBlockFrames;
        }
        Land(grid, playercollision::RowTop(r), false);
    }
}

void Player::SolidCell(const CollisionGrid& grid, int r) {
    const float top = playercollision::RowTop(r);
    if (Position.Y <= top) {
        Land(grid, top, true);
        return;
    }
    // Head bump.
    Position.Y = top + tune::CellSizeF;
    if (Velocity.Y < -tune::HeadBumpRise) Velocity.Y = -tune::HeadBumpRise;
    if (Bounced) Die();
    HeadBump = true;
}

void Player::LadderCell(const CollisionGrid& grid, int r, int c) {
    const float top = playercollision::RowTop(r);
    // The top of a ladder beside a ledge is a floor unless Down is held.
    if (!Climbing && Position.Y + tune::LadderTopClearance < top && DownNotHeld() &&
        Velocity.Y > -tune::LadderTopRise &&
        ((grid(r, c - 1) == collision::Solid && grid(r - 1, c - 1) != collision::Solid) ||
         (grid(r, c + 1) == collision::Solid && grid(r - 1, c + 1) != collision::Solid))) {
        Land(grid, top, true);
        return;
    }
    WallClingLeft = 0;
    WallClingRight = 0;
    if (LadderProbe().Intersects(playercollision::CellSquare(r, c)) &&
        (InputState::UpHeld() || (InputState::DownHeld() && !LadderDropLatch)) && !Climbing &&
        Velocity.Y > -tune::LadderGrabRise)
        Climbing = true;
}

void Player::SpikeCell(int r, int c) {
    if (GameState::HarmlessHazards || Riding || PowerUpTimer >= 1) return;
    if (SpikeBox().Intersects(playercollision::HurtingPart(r, c))) {
        if (GameState::AchievementsInstance) GameState::AchievementsInstance->Check(Achievement::DiedOnSpikes);
        Die();
    }
}

void Player::HazardCell(int r, int c) {
    if (GameState::HarmlessHazards || PowerUpTimer >= 1 || TeleportPhase != 0) return;
    if (SpikeBox().Intersects(playercollision::HurtingPart(r, c)) && HazardTimer == 0.0f) {
        HazardTimer = tune::HazardMs;
        GameState::PlaySound(cue::CuePlayerHazard, Position);
        ResetAbilities();
    }
}

// A solid prop stops the player as a solid cell does, by its own measures: its collision size is in
// texture pixels (four world units each).
void Player::TouchProp(const SceneryProp& prop, const std::string& axis) {
    if (!prop.Solid) return;
    if (axis == AxisVertical) {
        if (Position.Y > prop.Position.Y) {
            // From below: the head stops at the prop's bottom and an upward speed is capped.
            Position.Y = prop.Position.Y + static_cast<float>(4 * prop.CollisionHeight);
            if (Velocity.Y < -12.0f) Velocity.Y = -12.0f;
        } else {
            OnGround = true;
            DoubleJumpUsed = false;
            Boosting = false;
            Velocity.Y = 0.0f;
            FallTerm = 1.0f;
            Position.Y = prop.Position.Y - 64.0f;
            if (!WasOnGround) SpawnLandingDust();
        }
        return;
    }
    const bool airborne = !OnGround && !Boosting;
    if (airborne) {
        if (Velocity.Y > -4.0f) Velocity.Y = -4.0f;  // a small bounce off the side
        if (Velocity.Y > -12.0f) {
            DoubleJumpUsed = false;
            ActivityTimer = 0;
        }
    }
    if (Position.X > prop.Position.X) {
        Position.X = prop.Position.X + static_cast<float>(4 * prop.CollisionWidth) - 8.0f;
        Velocity.X = 0.0f;
        if (airborne && Velocity.Y > -12.0f) WallLeft = true;
    } else {
        if (airborne && Velocity.Y > -12.0f) WallRight = true;
        bool holdsRight =
            InputState::KeyDown(InputState::RightKey) || InputState::CurrentPadState.ThumbSticks.Left.X > 0.4f;
        Position.X = prop.Position.X - 64.0f + (OnGround || holdsRight ? 8.0f : 7.0f);
        Velocity.X = 0.0f;
    }
}

// Each contact pass tests everything against the box the player had when it began: a touch that moves
// him (a block he lands on) does not hide him from the objects after it (a crusher's second contact).
void Player::TouchVertically(const Level& level) {
    const fw::Rectangle body = Bounds();
    for (size_t i = 0; i < level.Scenery.size(); ++i) {
        const auto prop = level.Scenery[i];
        if (!prop || !prop->Solid) continue;
        if (body.Intersects(playercollision::PropContactBox(*prop))) TouchProp(*prop, AxisVertical);
    }
    for (size_t i = 0; i < level.Objects.size(); ++i) {
        const auto object = level.Objects[i];
        if (object && body.Intersects(object->ContactBox())) object->OnTouch(AxisVertical);
    }
    for (size_t i = 0; i < level.Foes.size(); ++i) {
        const auto foe = level.Foes[i];
        if (foe && foe->Alive && foe->CanBeStoodOn() && body.Intersects(foe->Bounds())) foe->OnStoodOn();
    }
}

// ---- The horizontal pass ------------------------------------------------------------------------

void Player::MoveHorizontally() {
    if (!Climbing) {
        Position.X += Velocity.X;
        Position.X += PushVelocity.X;
    } else {
        if (InputState::RightHeld()) Position.X += tune::ClimbSpeed;
        if (InputState::LeftHeld()) Position.X -= tune::ClimbSpeed;
    }
}

void Player::HorizontalPass(const CollisionGrid& grid, const CellWindow& cells) {
    WallLeft = false;
    WallRight = false;
    for (int r = cells.FirstRow; r < cells.EndRow; ++r) {
        for (int c = cells.FirstColumn; c < cells.EndColumn; ++c) {
            if (grid(r, c) != collision::Solid) continue;
            if (!SideBox().Intersects(playercollision::CellSquare(r, c))) continue;
            const float left = static_cast<float>(c * tune::CellSize);
            const bool canSlide = !OnGround && !Boosting && PushVelocity.Y > -tune::WallSlideMaxPush &&
                                  Velocity.Y > -tune::WallSlideMaxRise;
            if (Position.X <= left) {
                // The wall is on the right; pushing into it keeps the one unit of overlap.
                if (canSlide) WallRight = true;
                Position.X = (OnGround || InputState::RightHeld()) ? left - tune::WallSnap : left - tune::WallSnapClear;
                Velocity.X = 0.0f;
            } else {
                Position.X = left + tune::WallSnap;
                Velocity.X = 0.0f;
                if (canSlide) WallLeft = true;
            }
        }
    }
}

void Player::TouchHorizontally(const Level& level) {
    const fw::Rectangle body = SideBox();
    for (size_t i = 0; i < level.Scenery.size(); ++i) {
        const auto prop = level.Scenery[i];
        if (prop && body.Intersects(playercollision::PropContactBox(*prop))) TouchProp(*prop, AxisHorizontal);
    }
    // What the action key means here, if one object takes it first: the others are touched without
    // the press, and it last.
    std::shared_ptr<LevelObject> first;
    for (size_t i = 0; i < level.Objects.size() && !first; ++i) {
        const auto object = level.Objects[i];
        if (object && body.Intersects(object->SideContactBox()) && object->TakesTheActionFirst(*this)) first = object;
    }
    const bool spent = InputState::ActionConsumed;
    if (first) InputState::ActionConsumed = true;
    for (size_t i = 0; i < level.Objects.size(); ++i) {
        const auto object = level.Objects[i];
        if (object && object != first && body.Intersects(object->SideContactBox())) object->OnTouch(AxisHorizontal);
    }
    if (first) {
        InputState::ActionConsumed = spent;
        first->OnTouch(AxisHorizontal);
    }
    for (size_t i = 0; i < level.Foes.size(); ++i) {
        const auto foe = level.Foes[i];
        if (foe && foe->Alive && body.Intersects(foe->Bounds())) foe->TouchPlayer();
    }
}

void Player::WallClingAndSlide(int ms) {
    if (!WallLeft && !WallRight) {
        WallClingLeft = 0;
        WallClingRight = 0;
        return;
    }
    // The cling is armed again while the wall-ward direction is held or the cling has run out.
    if (WallLeft) {
        if ((InputState::LeftHeld() || WallClingLeft <= 0) && WallClingBlock <= 0 && Facing == -1)
            WallClingLeft = tune::WallClingMs;
        else if (WallClingLeft > 0)
            WallClingLeft -= ms;
    }
    if (WallRight) {
        if ((InputState::RightHeld() || WallClingRight <= 0) && WallClingBlock <= 0 && Facing == 1)
            WallClingRight = tune::WallClingMs;
        else if (WallClingRight > 0)
            WallClingRight -= ms;
    }
    // A dash ends at the wall.
    if (Dashing) {
        Dashing = false;
        DashCounter = 0;
        DashDirection = 0;
        Velocity = {0.0f, 0.0f};
    }
    // The wall slide: the slide speed holds against the fall term; now and then dust at the wall.
    WallJumpLock = 0;
    if (Velocity.Y > -tune::WallSlideHold) Velocity.Y = -tune::WallSlideHold;
    if (Velocity.Y > -tune::WallSlideMaxRise) DoubleJumpUsed = false;
    if (Velocity.Y > -tune::WallDustMaxRise && GameState::SharedRandom.Next(10) > 4 && !Climbing) {
        SpawnWallSlideDust();
    }
}

void Player::LeaveLadderAtItsEnd(const CollisionGrid& grid, const CellWindow& cells) {
    const fw::Rectangle probe = LadderProbe();
    for (int r = cells.FirstRow; r < cells.EndRow; ++r) {
        for (int c = cells.FirstColumn; c < cells.EndColumn; ++c) {
            if (grid(r, c) == collision::Ladder && probe.Intersects(playercollision::CellSquare(r, c))) return;
        }
    }
    Climbing = false;
    ActivityTimer = tune::ActivityHoldFrames;
    Velocity.Y = 0.0f;
    FallTerm = tune::FallTermLanded;
}

// ---- Foes and pickups ---------------------------------------------------------------------------

void Player::FoeContactPass(const Level& level) {
    for (size_t i = 0; i < level.Foes.size(); ++i) {
        const auto foe = level.Foes[i];
        if (!foe || !foe->Alive) continue;  // dead but not yet removed: harmless
        const int foeWidth = fw::Trunc(foe->Size.X);
        const int foeHeight = fw::Trunc(foe->Size.Y);
        const fw::Rectangle box(fw::Trunc(foe->Position.X) - foeWidth / 2, fw::Trunc(foe->Position.Y) - foeHeight / 2,
                                foeWidth, foeHeight);
        if (!Bounds().Intersects(box)) continue;
        // During the power-up touching a foe hurts the foe instead.
        if (PowerUpTimer < 1)
            foe->TouchPlayer();
        else
            foe->Health -= tune::PowerUpFoeDamage;
    }
}

void Player::CollectTouchedPickups() {
    const fw::Rectangle pickupBox = PickupBox();
    for (size_t i = 0; i < GameState::Pickups.size(); ++i) {
        const auto pickup = GameState::Pickups[i];
        if (!pickup || !pickup->Alive) continue;
        // The pickup's sprite box about its centre, less a margin on every side.
        const int w = pickup->BoxSize;
        const int m = tune::PickupMargin;
        const fw::Rectangle box(fw::Trunc(pickup->Position.X) - w / 2 + m, fw::Trunc(pickup->Position.Y) - w / 2 + m,
                                w - 2 * m, w - 2 * m);
        // A pickup still rising fast is not taken yet.
        if (pickupBox.Intersects(box) && pickup->Velocity.Y > -tune::PickupMaxRise) {
            CollectPickup(pickup->Kind, pickup->SizeClass);
            pickup->Alive = false;
        }
    }
}

}  // namespace game
