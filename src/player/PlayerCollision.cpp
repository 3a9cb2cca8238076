// The player's collision phase: the vertical move against the collision grid and its contacts, then
// the horizontal move and its contacts, the wall cling and slide, the ladder's end, the foe and pickup
// passes and the ground grace time.

#include <algorithm>
#include <cmath>

#include "combat/Pickup.h"
#include "enemies/Enemy.h"
#include "enemies/foes1/BounceFoe.h"
#include "level/CollisionGrid.h"
#include "level/CollisionValues.h"
#include "level/Level.h"
#include "level/SceneryProp.h"
#include "objects/LevelObject.h"
#include "objects/structures/LevelDoor.h"
#include "player/Player.h"
#include "shell/Achievements.h"
#include "shell/CueNames.h"
#include "shell/InputState.h"
#include "shell/MainGame.h"

namespace game {

namespace {

constexpr float PlayerCell = 64.0f;

}  // namespace

void Player::CollisionPhase(int ms) {
    // C1 with the turn animation (F7).
    StepTurnAnimation(ms);
    TalkPrompt = 0;
    const std::shared_ptr<Level> level = MainGame::CurrentLevel;
    static const CollisionGrid emptyGrid;
    const CollisionGrid& grid = level ? level->Collision : emptyGrid;
    // C2. The 3 x 3 window around the position before the move.
    const int c0 = std::max(0, Trunc(Position.X / PlayerCell) - 1);
    const int c1 = std::min(grid.Columns(), Trunc(Position.X / PlayerCell) + 2);
    const int r0 = std::max(0, Trunc(Position.Y / PlayerCell) - 1);
    const int r1 = std::min(grid.Rows(), Trunc(Position.Y / PlayerCell) + 2);
    // C3. This frame's contact flags start clear; a boost is pushed up by at most 9.
    OnGround = false;
    HeadBump = false;
    CrushFlagA = false;
    CrushFlagB = false;
    if (Boosting && PushVelocity.Y < -9.0f) PushVelocity.Y = -9.0f;
    // C4 to C6 are skipped while dashing.
    if (!Dashing) {
        // C4. Vertical move.
        MoveVertically(ms);
        // C5. Vertical tile pass.
        VerticalPass(grid, c0, c1, r0, r1);
        // C6. Vertical contacts.
        if (level) TouchVertically(*level);
    }
    // C7. Horizontal move.
    MoveHorizontally();
    // C8. Horizontal tile pass.
    HorizontalPass(grid, c0, c1, r0, r1);
    // C9. Horizontal contacts.
    if (level) TouchHorizontally(*level);
    // C10. Wall cling and slide.
    WallClingAndSlide(ms);
    // C11. With Down held a cling about to run out is let go.
    if (InputState::DownHeld()) {
        if (WallClingLeft < 100) WallClingLeft = 0;
        if (WallClingRight < 100) WallClingRight = 0;
    }
    // C12. Ladder exit.
    if (Climbing) LeaveLadderAtItsEnd(grid, c0, c1, r0, r1);
    // C13. On a ladder no wall cling starts and the weapon is put away soon.
    if (Climbing) {
        WallClingBlock = 100;
        WeaponShowFrames = std::min(WeaponShowFrames, 30);
    }
    if (WallClingBlock > 0) WallClingBlock -= ms;
    // C14. The bounce foe's mark lasts one frame.
    Bounced = false;
    // C15. Foe contact with the centred box.
    if (level) FoeContactPass(*level);
    // C16. Pickups.
    CollectTouchedPickups();
    // C17. Grace time.
    if (CoyoteTimer > 0.0f) CoyoteTimer -= static_cast<float>(ms);
    if (OnGround) CoyoteTimer = 100.0f;
}

void Player::StepTurnAnimation(int ms) {
    if (TurnFrame > -1) {
        TurnFrameTimer += ms;
        if (TurnFrameTimer > 30) {
            TurnFrameTimer = 0;
            if (++TurnFrame > 2) TurnFrame = -1;
        }
    }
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
        if (std::fmod(Position.X + 32.0f, PlayerCell) < 32.0f) Position.X += 1.0f;
        if (std::fmod(Position.X + 32.0f, PlayerCell) > 32.0f) Position.X -= 1.0f;
    };
    if (InputState::UpHeld()) {
        RunFrameTimer += fms;
        Position.Y -= 3.0f;
        centre();
    }
    if (InputState::DownHeld()) {
        RunFrameTimer += fms;
        Position.Y += 3.0f;
        centre();
    }
}

void Player::LeaveLadderTurningAway(const CollisionGrid& grid) {
    if (!UpNotHeld() || !Climbing) return;
    Climbing = false;
    const int cr = Trunc((Position.Y + 32.0f) / PlayerCell);
    const int cc = Trunc((Position.X + 32.0f) / PlayerCell);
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
    FallTerm = 1.0f;
    Position.Y = floorY - 64.0f;
    if (!dustBeforeSnap && !WasOnGround) SpawnLandingDust();
}

void Player::VerticalPass(const CollisionGrid& grid, int c0, int c1, int r0, int r1) {
    for (int r = r0; r < r1; ++r) {
        for (int c = c0; c < c1; ++c) {
            const int v = grid(r, c);
            if (v <= 0) continue;
            // One-way platforms test the feet, every other cell the body.
            if (v == collision::OneWay) {
                OneWayCell(grid, r, c);
                continue;
            }
            const fw::Rectangle body(Trunc(Position.X) + 8, Trunc(Position.Y), 48, 64);
            if (!body.Intersects({c * 64, r * 64, 64, 64})) continue;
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
    const fw::Rectangle feet(Trunc(Position.X) + 16, Trunc(Position.Y) + 50, 32, 14);
    const fw::Rectangle strip(c * 64, r * 64, 64, Velocity.Y <= 0.0f ? 2 : 18);
    if (feet.Intersects(strip) && Velocity.Y > -8.0f && DropThrough < 1 && DropThroughB < 1) {
        // Jump with Down held still lands this frame, then falls through.
        if (InputState::JumpPressed() && InputState::DownHeld()) {
            DropThrough = 10;
            DropThroughB = 3;
        }
        Land(grid, static_cast<float>(r * 64), false);
    }
}

void Player::SolidCell(const CollisionGrid& grid, int r) {
    const float top = static_cast<float>(r * 64);
    if (Position.Y <= top) {
        Land(grid, top, true);
        return;
    }
    // Head bump.
    Position.Y = top + 64.0f;
    if (Velocity.Y < -13.0f) Velocity.Y = -13.0f;
    if (Bounced) Die();
    HeadBump = true;
}

void Player::LadderCell(const CollisionGrid& grid, int r, int c) {
    const float top = static_cast<float>(r * 64);
    // The top of a ladder beside a ledge is a floor unless Down is held.
    if (!Climbing && Position.Y + 36.0f < top && DownNotHeld() && Velocity.Y > -5.0f &&
        ((grid(r, c - 1) == collision::Solid && grid(r - 1, c - 1) != collision::Solid) ||
         (grid(r, c + 1) == collision::Solid && grid(r - 1, c + 1) != collision::Solid))) {
        Land(grid, top, true);
        return;
    }
    WallClingLeft = 0;
    WallClingRight = 0;
    const fw::Rectangle probe(Trunc(Position.X) + 30, Trunc(Position.Y), 4, 64);
    if (probe.Intersects({c * 64, r * 64, 64, 64}) &&
        (InputState::UpHeld() || (InputState::DownHeld() && !LadderDropLatch)) && !Climbing && Velocity.Y > -10.0f)
        Climbing = true;
}

void Player::SpikeCell(int r, int c) {
    if (MainGame::HarmlessHazards || Riding || PowerUpTimer >= 1) return;
    const fw::Rectangle box(Trunc(Position.X) + 16, Trunc(Position.Y), 32, 64);
    if (box.Intersects({c * 64 + 16, r * 64 + 16, 32, 32})) {
        if (MainGame::AchievementsInstance) MainGame::AchievementsInstance->Check(13);
        Die();
    }
}

void Player::HazardCell(int r, int c) {
    if (MainGame::HarmlessHazards || PowerUpTimer >= 1 || TeleportPhase != 0) return;
    const fw::Rectangle box(Trunc(Position.X) + 16, Trunc(Position.Y), 32, 64);
    if (box.Intersects({c * 64 + 16, r * 64 + 16, 32, 32}) && HazardTimer == 0.0f) {
        HazardTimer = 900.0f;
        MainGame::PlaySound(cue::CuePlayerHazard, Position);
        ResetAbilities();
    }
}

void Player::TouchVertically(const Level& level) {
    for (size_t i = 0; i < level.Scenery.size(); ++i) {
        const auto prop = level.Scenery[i];
        if (!prop || !prop->Solid) continue;
        const fw::Rectangle box(Trunc(prop->Position.X), Trunc(prop->Position.Y), 4 * prop->CollisionWidth,
                                4 * prop->CollisionHeight);
        if (Bounds().Intersects(box)) prop->OnTouch(*this, AxisVertical);
    }
    for (size_t i = 0; i < level.Objects.size(); ++i) {
        const auto object = level.Objects[i];
        if (object && Bounds().Intersects(object->ContactBox())) object->OnTouch(AxisVertical);
    }
    for (size_t i = 0; i < level.Foes.size(); ++i) {
        const auto foe = level.Foes[i];
        if (foe && dynamic_cast<BounceFoe*>(foe.get()) && Bounds().Intersects(foe->Bounds())) foe->OnStoodOn();
    }
}

// ---- The horizontal pass ------------------------------------------------------------------------

void Player::MoveHorizontally() {
    if (!Climbing) {
        Position.X += Velocity.X;
        Position.X += PushVelocity.X;
    } else {
        if (InputState::RightHeld()) Position.X += 3.0f;
        if (InputState::LeftHeld()) Position.X -= 3.0f;
    }
}

void Player::HorizontalPass(const CollisionGrid& grid, int c0, int c1, int r0, int r1) {
    WallLeft = false;
    WallRight = false;
    for (int r = r0; r < r1; ++r) {
        for (int c = c0; c < c1; ++c) {
            if (grid(r, c) != collision::Solid) continue;
            const fw::Rectangle body(Trunc(Position.X) + 8, Trunc(Position.Y), 49, 64);
            if (!body.Intersects({c * 64, r * 64, 64, 64})) continue;
            const float left = static_cast<float>(c * 64);
            const bool canSlide = !OnGround && !Boosting && PushVelocity.Y > -5.0f && Velocity.Y > -18.0f;
            if (Position.X <= left) {
                // The wall is on the right; pushing into it keeps the one unit of overlap.
                if (canSlide) WallRight = true;
                Position.X = (OnGround || InputState::RightHeld()) ? left - 56.0f : left - 57.0f;
                Velocity.X = 0.0f;
            } else {
                Position.X = left + 56.0f;
                Velocity.X = 0.0f;
                if (canSlide) WallLeft = true;
            }
        }
    }
}

void Player::TouchHorizontally(const Level& level) {
    for (size_t i = 0; i < level.Scenery.size(); ++i) {
        const auto prop = level.Scenery[i];
        if (!prop) continue;
        const fw::Rectangle body(Trunc(Position.X) + 8, Trunc(Position.Y), 49, 64);
        const fw::Rectangle box(Trunc(prop->Position.X), Trunc(prop->Position.Y), 4 * prop->CollisionWidth,
                                4 * prop->CollisionHeight);
        if (body.Intersects(box)) prop->OnTouch(*this, AxisHorizontal);
    }
    for (size_t i = 0; i < level.Objects.size(); ++i) {
        const auto object = level.Objects[i];
        if (!object) continue;
        fw::Rectangle box = object->ContactBox();
        if (const auto* door = dynamic_cast<const LevelDoor*>(object.get()))
            box.X -= Trunc((CameraPosition().X - 640.0f) * door->Parallax.X);
        const fw::Rectangle body(Trunc(Position.X) + 8, Trunc(Position.Y), 49, 64);
        if (body.Intersects(box)) object->OnTouch(AxisHorizontal);
    }
    for (size_t i = 0; i < level.Foes.size(); ++i) {
        const auto foe = level.Foes[i];
        const fw::Rectangle body(Trunc(Position.X) + 8, Trunc(Position.Y), 49, 64);
        if (foe && body.Intersects(foe->Bounds())) foe->TouchPlayer();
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
            WallClingLeft = 250;
        else if (WallClingLeft > 0)
            WallClingLeft -= ms;
    }
    if (WallRight) {
        if ((InputState::RightHeld() || WallClingRight <= 0) && WallClingBlock <= 0 && Facing == 1)
            WallClingRight = 250;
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
    WallJumpLock = 0;
    if (Velocity.Y > -4.0f) Velocity.Y = -4.0f;
    if (Velocity.Y > -18.0f) DoubleJumpUsed = false;
    if (Velocity.Y > -14.0f && MainGame::SharedRandom.Next(10) > 4 && !Climbing) {
        if (Facing == 1)
            SpawnDust(Position + fw::Vector2(64.0f, 30.0f), -2, 0, true);
        else
            SpawnDust(Position + fw::Vector2(0.0f, 30.0f), 0, 3, true);
    }
}

void Player::LeaveLadderAtItsEnd(const CollisionGrid& grid, int c0, int c1, int r0, int r1) {
    const fw::Rectangle probe(Trunc(Position.X) + 30, Trunc(Position.Y), 4, 64);
    for (int r = r0; r < r1; ++r) {
        for (int c = c0; c < c1; ++c) {
            if (grid(r, c) == collision::Ladder && probe.Intersects({c * 64, r * 64, 64, 64})) return;
        }
    }
    Climbing = false;
    ActivityTimer = 250;
    Velocity.Y = 0.0f;
    FallTerm = 1.0f;
}

// ---- Foes and pickups ---------------------------------------------------------------------------

void Player::FoeContactPass(const Level& level) {
    for (size_t i = 0; i < level.Foes.size(); ++i) {
        const auto foe = level.Foes[i];
        if (!foe) continue;
        const int fw_ = Trunc(foe->Size.X);
        const int fh = Trunc(foe->Size.Y);
        const fw::Rectangle box(Trunc(foe->Position.X) - fw_ / 2, Trunc(foe->Position.Y) - fh / 2, fw_, fh);
        if (!Bounds().Intersects(box)) continue;
        // During the power-up touching a foe hurts the foe instead.
        if (PowerUpTimer < 1)
            foe->TouchPlayer();
        else
            foe->Health -= 5;
    }
}

void Player::CollectTouchedPickups() {
    const fw::Rectangle pickupBox(Trunc(Position.X) + 6, Trunc(Position.Y), 52, 64);
    for (size_t i = 0; i < MainGame::Pickups.size(); ++i) {
        const auto pickup = MainGame::Pickups[i];
        if (!pickup || !pickup->Alive) continue;
        const int w = pickup->BoxSize;
        const fw::Rectangle box(Trunc(pickup->Position.X) - w / 2 + 4, Trunc(pickup->Position.Y) - w / 2 + 4, w - 8,
                                w - 8);
        // A pickup still rising fast is not taken yet.
        if (pickupBox.Intersects(box) && pickup->Velocity.Y > -1.0f) {
            CollectPickup(pickup->Kind, pickup->SizeClass);
            pickup->Alive = false;
        }
    }
}

}  // namespace game
