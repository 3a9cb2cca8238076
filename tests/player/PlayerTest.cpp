/*
 * Drives a player through updates of 16 ms with chosen keys held, in a small room built in memory,
 * and checks the values he is left with. The room, the player and the lists of particles, debris
 * and effects are reached through the static members of MainGame, so a test that changes a flag
 * there before building a player or updating him changes what he does. Many tests first let him
 * settle on the floor, because a jump or a dash depends on timers that earlier frames have set.
 * The drawing tests reuse the same room and read the draw calls a recording sprite batch kept.
 */
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <memory>

#include <gtest/gtest.h>

#include "combat/ImpactEffect.h"
#include "combat/Particle.h"
#include "combat/Pickup.h"
#include "combat/TumblingDebris.h"
#include "dialogue/DialogueScripts.h"
#include "fw/ContentManager.h"
#include "fw/GameTime.h"
#include "fw/KeyboardState.h"
#include "fw/Storage.h"
#include "level/CollisionValues.h"
#include "level/Level.h"
#include "names/KindNames.h"
#include "names/StoryBeat.h"
#include "objects/features/GeneratedObject.h"
#include "objects/features/ObjectGenerator.h"
#include "objects/features/RideableVehicle.h"
#include "player/AutoGun.h"
#include "player/BeamGun.h"
#include "player/ChargeGun.h"
#include "player/Player.h"
#include "player/ScatterGun.h"
#include "player/WeaponSelector.h"
#include "progress/ProgressRecord.h"
#include "progress/StorySteps.h"
#include "shared/InputState.h"
#include "shell/MainGame.h"
#include "shell/SaveFolder.h"
#include "shell/SavePassphrase.h"
#include "shell/SlotFile.h"
#include "ui/Hud.h"
#include "ui/ValuePanel.h"
#include "ui/WarpMenu.h"

using fw::Keys;
using game::InputState;
using game::MainGame;
using game::Player;
namespace collision = game::collision;

namespace {

constexpr Keys Left = Keys::Left;
constexpr Keys Right = Keys::Right;
constexpr Keys Up = Keys::Up;
constexpr Keys Down = Keys::Down;
constexpr Keys Jump = Keys::Z;

// A small room: solid floor on row 8 across the grid, open above, 12 x 12 cells.
class PlayerTest : public ::testing::Test {
protected:
    // The level is in place before the player is built, and both are handed to MainGame. One test
    // calls this again by hand to get a fresh room and player in the middle of its run.
    void SetUp() override {
        MainGame::SwitchPending = false;
        // Well above the 100 ms of level time that a dash needs, so dash tests need not wait for
        // it.
        MainGame::LevelTime = 1000.0f;
        level = std::make_shared<game::Level>();
        level->Name = "room.tmx";
        level->Collision = game::CollisionGrid(12, 12);
        for (int c = 0; c < 12; ++c) level->Collision.Set(8, c, collision::Solid);
        level->PlayfieldColumn = 0;
        level->PlayfieldRow = 0;
        level->PlayfieldWidth = 12;
        level->PlayfieldHeight = 12;
        MainGame::CurrentLevel = level;
        player = std::make_shared<Player>();
        MainGame::PlayerInstance = player;
        // He is 64 tall, so his feet are at 448 + 64 = 512, the top of row 8. His body box runs
        // from x 264 to 312, wholly inside column 4, which is why tests put their special cells in
        // that column.
        player->Position = {256.0f, 448.0f};  // standing on row 8
    }

    // One update with these keys down (the previous frame's keys become the previous state).
    void Frame(std::initializer_list<Keys> keys = {}) {
        // The old state must move over before the new one is stored. A key counts as newly pressed
        // when it is down now and was up in the frame before, so an empty Frame() between two
        // presses is what makes the second one a press.
        InputState::PreviousKeyboardState = InputState::CurrentKeyboardState;
        InputState::CurrentKeyboardState = fw::KeyboardState(keys);
        fw::GameTime time;
        // Timers in milliseconds lose 16 a frame, which is the figure behind the frame counts in
        // these tests: 100 ms of grace lasts six frames and is gone in the seventh.
        time.ElapsedGameTime = fw::TimeSpan::FromMilliseconds(16);
        player->Update(time);
    }
    void Frames(int n, std::initializer_list<Keys> keys = {}) {
        for (int i = 0; i < n; ++i) Frame(keys);
    }
    // Three frames without keys let the floor contact set OnGround and fill the grace timer. They
    // also release whatever key the previous step held.
    void Settle() { Frames(3); }

    // These are the same objects MainGame points at, so a change made here is what the player's
    // update sees. A test that replaces the player has to set MainGame::PlayerInstance as well.
    std::shared_ptr<game::Level> level;
    std::shared_ptr<Player> player;
};

// The constructor reads DevelopmentFlag, and its sense is easy to get backwards: with the flag
// true the player is the bare shipped one, with it false he owns the weapons and abilities.
TEST_F(PlayerTest, ShippedPlayerStartsBareAndDeveloperPlayerOwnsEverything) {
    EXPECT_TRUE(player->Weapons.empty());
    EXPECT_EQ(player->CurrentWeapon, nullptr);
    EXPECT_EQ(player->ChargeGun, nullptr);
    EXPECT_EQ(player->Health, 15);
    EXPECT_EQ(player->MaxHealth, 21);
    EXPECT_EQ(player->Lives, 5);
    EXPECT_FALSE(player->HasDash);

    // Must be set before the next line, since the starting equipment is chosen while the player is
    // built. The fixture's own player, built earlier, keeps his bare state.
    MainGame::DevelopmentFlag = false;
    Player dev;
    ASSERT_EQ(dev.Weapons.size(), 10u);
    EXPECT_NE(dynamic_cast<game::ScatterGun*>(dev.Weapons.front().get()), nullptr);
    EXPECT_NE(dynamic_cast<game::BeamGun*>(dev.Weapons.back().get()), nullptr);
    EXPECT_EQ(dev.CurrentWeapon, dev.Weapons.front());
    EXPECT_NE(dev.ChargeGun, nullptr);
    EXPECT_EQ(dev.JumpAbility, 0);
    EXPECT_EQ(dev.Health, 30);
    EXPECT_EQ(dev.MaxThrowables, 3);
    EXPECT_EQ(dev.Lives, 15);
    EXPECT_TRUE(dev.HasDash && dev.HasThrow && dev.HasTeleport && dev.HasChargeShot);
}

// The position is truncated first and the offset of 8 added afterwards. At x = -0.5 that gives 0 +
// 8 = 8, where rounding down would give -1 + 8 = 7; at -10.9 it gives -10 + 8 = -2.
TEST_F(PlayerTest, BoundsTruncateTowardZero) {
    const struct {
        float X, Y;
        int Left, Top;
    } cases[] = {{-0.5f, 0.0f, 8, 0}, {0.5f, 0.0f, 8, 0}, {10.9f, -3.7f, 18, -3}, {-10.9f, 5.2f, -2, 5}};
    for (const auto& c : cases) {
        player->Position = {c.X, c.Y};
        EXPECT_EQ(player->Bounds(), fw::Rectangle(c.Left, c.Top, 48, 64)) << c.X;
    }
}

// Standing keeps refilling the grace timer, so after three frames it still reads the full 100 and
// not 100 - 48.
TEST_F(PlayerTest, StandsOnTheFloorWithGraceTime) {
    Settle();
    EXPECT_TRUE(player->OnGround);
    EXPECT_FLOAT_EQ(player->Position.Y, 448.0f);
    EXPECT_FLOAT_EQ(player->CoyoteTimer, 100.0f);
    EXPECT_FLOAT_EQ(player->FallTerm, 1.0f);
}

// Speed changes by 0.5 a frame both ways. Four frames give 2, twelve reach the cap of 6 and the
// rest of the 24 change nothing; eleven frames of friction leave 6 - 5.5 = 0.5 and the twelfth
// stops him at exactly 0.
TEST_F(PlayerTest, RunAcceleratesToTheCapAndFrictionStops) {
    Settle();
    Frames(4, {Right});
    EXPECT_FLOAT_EQ(player->Velocity.X, 2.0f);
    Frames(20, {Right});
    EXPECT_FLOAT_EQ(player->Velocity.X, 6.0f);
    EXPECT_EQ(player->Facing, 1);
    Frames(11);
    EXPECT_FLOAT_EQ(player->Velocity.X, 0.5f);
    Frame();
    EXPECT_FLOAT_EQ(player->Velocity.X, 0.0f);
    Frame({Left});
    EXPECT_EQ(player->Facing, -1);
    // Pressing the other way starts the turning animation at its first step in the same frame that
    // flips Facing.
    EXPECT_EQ(player->Turn.Frame, 0);
}

// The press frame is not part of the count: y is taken after it, and the 25 are the held frames
// that follow. The loop ends at the first frame that does not bring him higher, and its limit of
// 40 keeps a faulty rise from running on.
TEST_F(PlayerTest, GroundJumpRisesTwentyFiveFramesWhileHeld) {
    Settle();
    Frame({Jump});
    EXPECT_FLOAT_EQ(player->Velocity.Y, -21.0f);
    EXPECT_FLOAT_EQ(player->FallTerm, 8.5f);
    int rising = 0;
    float y = player->Position.Y;
    for (int i = 0; i < 40; ++i) {
        Frame({Jump});
        if (player->Position.Y < y)
            ++rising;
        else
            break;
        y = player->Position.Y;
    }
    EXPECT_EQ(rising, 25);
}

// Two frames with the key down keep the full 21 of upward speed. The first frame without it cuts
// the rise to 16, which is what makes a tap lower than a held jump.
TEST_F(PlayerTest, ReleaseCutsTheRiseToSixteen) {
    Settle();
    Frame({Jump});
    Frame({Jump});
    Frame();
    EXPECT_FLOAT_EQ(player->Velocity.Y, -16.0f);
}

TEST_F(PlayerTest, GraceTimeAllowsALateJumpAndIsNotUsedUp) {
    // The timer is counted down before the press is looked at. With 20 left, 20 - 16 = 4 still
    // allows the jump; with 16 left it has reached 0 and the press comes too late.
    const struct {
        float Grace;
        bool Jumps;
    } cases[] = {{100.0f, true}, {20.0f, true}, {16.0f, false}, {0.0f, false}};
    for (const auto& c : cases) {
        player->Position = {256.0f, 100.0f};  // in the air
        player->Velocity = {0.0f, 0.0f};
        player->OnGround = false;
        player->CoyoteTimer = c.Grace;
        // Clears the jump key of the case before. Without this the key would count as held on from
        // that case and the press would not be a new one.
        InputState::CurrentKeyboardState = fw::KeyboardState();
        Frame({Jump});
        EXPECT_EQ(player->Velocity.Y == -21.0f, c.Jumps) << c.Grace;
    }
    // A second press within the grace time jumps again.
    player->Position = {256.0f, 100.0f};
    player->CoyoteTimer = 100.0f;
    Frame({Jump});
    Frame();
    Frame({Jump});
    EXPECT_FLOAT_EQ(player->Velocity.Y, -21.0f);
}

// He has not touched the floor in this test, so there is no grace time and the first press in the
// air goes to the double jump. Its rise of 20 differs from the ground jump's 21, which tells the
// two apart.
TEST_F(PlayerTest, DoubleJumpOncePerFlight) {
    player->JumpAbility = 1;
    player->Position = {256.0f, 100.0f};
    Frame();
    Frame({Jump});
    EXPECT_FLOAT_EQ(player->Velocity.Y, -20.0f);
    EXPECT_TRUE(player->DoubleJumpUsed);
    EXPECT_TRUE(player->Boosting);
    EXPECT_EQ(player->JetFrames, 10);
    Frame();
    // The key was released in the frame before, so this is a new press and is refused because
    // DoubleJumpUsed is set, not because the key was still down.
    Frame({Jump});
    EXPECT_GT(player->Velocity.Y, -20.0f);  // no second double jump
}

// Starting a hover costs 10 and a frame of holding it costs 140, both charged in the frame of the
// press, so a tank of 5000 reads 4850 after it.
TEST_F(PlayerTest, HoverDrainsAndHeldHoverRefillsAnEmptyTank) {
    player->JumpAbility = 2;
    player->Position = {256.0f, 100.0f};
    Frame();
    Frame({Jump});  // start and hold in the same frame
    EXPECT_FLOAT_EQ(player->Velocity.Y, -14.0f);
    EXPECT_FLOAT_EQ(player->HoverFuel, 5000.0f - 10.0f - 140.0f);
    // A held frame costs 140, more than the 100 left. The tank is found used up while the key is
    // still down and goes back to the full 5000.
    player->HoverFuel = 100.0f;
    Frame({Jump});
    EXPECT_FLOAT_EQ(player->HoverFuel, 5000.0f);
    // A start that finds 10 or less leaves the tank empty: no hover until it is refilled.
    Frame();
    Frames(12);
    player->Boosting = false;
    // Exactly the price of a start: 10 - 10 = 0 leaves nothing to hold the hover with. The next
    // press then has to leave him falling.
    player->HoverFuel = 10.0f;
    player->Position = {256.0f, 100.0f};
    Frame({Jump});
    EXPECT_LE(player->HoverFuel, 0.0f);
    Frame();
    Frames(12);
    // Y grows downward, so a larger velocity after the press means he went on falling faster and
    // got no lift.
    const float vy = player->Velocity.Y;
    Frame({Jump});
    EXPECT_GT(player->Velocity.Y, vy);  // gravity only
}

TEST_F(PlayerTest, WallSlideClingAndWallJump) {
    // A wall column at 6, the player falling against it from the left.
    for (int r = 0; r < 8; ++r) level->Collision.Set(r, 6, collision::Solid);
    // Column 6 begins at x 384. His body box starts 8 right of his position and is 48 wide, so at
    // 384 - 56 = 328 its right edge just touches the wall without overlapping it.
    player->Position = {64.0f * 6 - 56.0f, 200.0f};
    Frame({Right});
    EXPECT_TRUE(player->WallRight);
    EXPECT_EQ(player->WallClingRight, 250);
    EXPECT_FLOAT_EQ(player->Velocity.Y, -4.0f);
    // The jump throws him away from the wall on his right: speed 10 to the left, facing turned to
    // the left, 30 in the wall jump lock, and the cling count of that side cleared at once.
    Frame({Right, Jump});
    EXPECT_FLOAT_EQ(player->Velocity.X, -10.0f);
    EXPECT_FLOAT_EQ(player->Velocity.Y, -20.0f);
    EXPECT_EQ(player->Facing, -1);
    EXPECT_EQ(player->WallJumpLock, 30);
    EXPECT_EQ(player->WallClingRight, 0);
}

// Pressing jump on a ladder has three outcomes: a ground jump while the grace time lasts, a ladder
// jump of 20 after it, and with Down held a hop of 5 that sets the latch.
TEST_F(PlayerTest, LadderClimbAndLadderJumps) {
    for (int r = 2; r < 8; ++r) level->Collision.Set(r, 4, collision::Ladder);
    player->Position = {256.0f, 448.0f};
    Settle();
    Frame({Up});
    EXPECT_TRUE(player->Climbing);
    const float y = player->Position.Y;
    Frame({Up});
    // Climbing moves him by a fixed 3 a frame.
    EXPECT_FLOAT_EQ(player->Position.Y, y - 3.0f);
    // While the ground's grace time lasts a press is a ground jump; afterwards it is a ladder jump.
    Frames(6, {Up});
    // Seven climbing frames have passed since the first one, 112 ms against a grace time of 100.
    // Without that wait the press would count as a jump from the ground, at 21 and not 20.
    Frame({Up, Jump});
    EXPECT_FALSE(player->Climbing);
    EXPECT_FLOAT_EQ(player->Velocity.Y, -20.0f);
    // Back on and off with Down held: a small hop that latches the ladder grab.
    Frames(30);
    Frames(3, {Up});
    ASSERT_TRUE(player->Climbing);
    Frames(7, {Up});
    Frame({Down, Jump});
    EXPECT_FLOAT_EQ(player->Velocity.Y, -5.0f);
    EXPECT_TRUE(player->LadderDropLatch);
}

// Up takes the ladder wherever the thin probe down the player's middle (his left edge + 30, 4
// wide) overlaps the ladder's column: 67 whole positions of his left edge, from 33 left of the
// column to 33 right of it, so his middle anywhere over the ladder will do.
TEST_F(PlayerTest, UpCatchesTheLadderWhereverThePlayersMiddleIsOverIt) {
    constexpr int Column = 4;
    // The ladder covers x 256 to 320. The probe overlaps it while x + 34 > 256 and x + 30 < 320,
    // so x runs from 223 to 289, which makes 67 positions.
    for (int r = 2; r < 8; ++r) level->Collision.Set(r, Column, collision::Ladder);
    std::vector<int> caught;
    // Goes 7 positions beyond the expected range on both sides, so the first and last catch show
    // the real edges and not the limits of the loop.
    for (int x = 64 * Column - 40; x <= 64 * Column + 40; ++x) {
        // A player still climbing from the position before would be counted as caught again, so
        // the state is cleared before he is moved.
        player->Climbing = false;
        player->Velocity = {0.0f, 0.0f};
        player->Position = {static_cast<float>(x), 448.0f};
        Settle();
        Frame({Up});
        if (player->Climbing) caught.push_back(x);
    }
    ASSERT_EQ(caught.size(), 67u);
    EXPECT_EQ(caught.front(), 64 * Column - 33);
    EXPECT_EQ(caught.back(), 64 * Column + 33);
}

TEST_F(PlayerTest, OneWayPlatformLandsAndDropsThrough) {
    level->Collision.Set(5, 4, collision::OneWay);
    // The platform's top is at 320 and his feet start at 304, so he comes down onto it from above,
    // the direction in which a one-way cell holds him.
    player->Position = {256.0f, 64.0f * 5 - 80.0f};
    Frames(6);
    EXPECT_TRUE(player->OnGround);
    EXPECT_FLOAT_EQ(player->Position.Y, 64.0f * 5 - 64.0f);
    // Down with the jump key asks to drop through. The request sets its two counters at 10 and 3,
    // and the platform lets him go in the frames after this one.
    Frame({Down, Jump});
    EXPECT_EQ(player->DropThrough, 10);
    EXPECT_EQ(player->DropThroughB, 3);
    EXPECT_FLOAT_EQ(player->Position.Y, 64.0f * 5 - 64.0f);  // still lands this frame
    EXPECT_NE(player->Velocity.Y, -21.0f);                   // and does not jump
    Frames(5, {Down});
    EXPECT_GT(player->Position.Y, 64.0f * 5 - 64.0f);
}

TEST_F(PlayerTest, HeadBumpClampsTheRise) {
    level->Collision.Set(2, 4, collision::Solid);
    // The cell above ends at y 192 and he starts at 196. A rise of 20 would carry him to 176,
    // inside the cell, so he is put back at 192 and his upward speed is limited to 13.
    player->Position = {256.0f, 64.0f * 3 + 4.0f};
    player->Velocity = {0.0f, -20.0f};
    player->FallTerm = 0.0f;
    Frame();
    EXPECT_TRUE(player->HeadBump);
    EXPECT_FLOAT_EQ(player->Velocity.Y, -13.0f);
    EXPECT_FLOAT_EQ(player->Position.Y, 64.0f * 3);
}

TEST_F(PlayerTest, SpikesKillAndHazardCellsStartTheHazardUnlessHarmless) {
    // Each kind of cell is tried with the flag off and on: spikes start the death timer, hazard
    // cells start the hazard timer instead, and with HarmlessHazards set neither timer starts.
    const struct {
        int Value;
        bool Harmless;
        bool Dies;
        bool Hazard;
    } cases[] = {{collision::Spikes, false, true, false},
                 {collision::Spikes, true, false, false},
                 {collision::Hazard, false, false, true},
                 {collision::Hazard, true, false, false}};
    for (const auto& c : cases) {
        MainGame::ResetSharedState();  // each case starts afresh, as a test of its own would
        // Builds a new player and room, because a death or hazard timer left from the case before
        // would make the next one pass or fail for the wrong reason.
        SetUp();
        // Comes after the reset and SetUp, so neither of them can undo the case's setting.
        MainGame::HarmlessHazards = c.Harmless;
        // Row 7 of column 4 is the cell he stands in, between y 448 and the floor at 512.
        level->Collision.Set(7, 4, c.Value);
        Settle();
        EXPECT_EQ(player->DeathTimer > 0.0f, c.Dies) << c.Value << c.Harmless;
        EXPECT_EQ(player->HazardTimer > 0.0f, c.Hazard) << c.Value << c.Harmless;
    }
}

// The counter starts at 11 and the frame that takes it to 0 already restores the old velocity, so
// the dash covers ten moves of 20.
TEST_F(PlayerTest, DashRunsElevenFramesThenRestoresTheVelocity) {
    player->HasDash = true;
    player->DashCounter = -500;
    Settle();
    // Set again after settling so the dash starts from the value at which it is ready, whatever
    // the settling frames did to the counter.
    player->DashCounter = -500;
    const float x = player->Position.X;
    Frame({Keys::A});
    EXPECT_TRUE(player->Dashing);
    Frames(11);
    EXPECT_FALSE(player->Dashing);
    // Twelve updates have run since the key went down, yet ten of them moved him: 10 x 20 = 200 to
    // the right.
    EXPECT_FLOAT_EQ(player->Position.X, x + 10 * 20.0f);
    EXPECT_FLOAT_EQ(player->FallTerm, 0.0f);
    EXPECT_FLOAT_EQ(player->Velocity.Y, -1.0f);
    // Refused again for 500 ms.
    Frame({Keys::A});
    EXPECT_FALSE(player->Dashing);
}

// The limit itself is refused: level time has to be above 100. Ability, floor and cooldown are set
// up as in the dash that works, so the level time is what stops this one.
TEST_F(PlayerTest, DashNeedsMoreThanAHundredLevelMilliseconds) {
    player->HasDash = true;
    Settle();
    player->DashCounter = -500;
    MainGame::LevelTime = 100.0f;
    Frame({Keys::A});
    EXPECT_FALSE(player->Dashing);
}

// Held after a deadly pool caught him, the player stays where he is, or where the room carries him off,
// goes 8 left a frame until he is off the screen.
TEST_F(PlayerTest, ACapturedPlayerIsCarriedOffToTheLeftOnlyWhereTheRoomDoesIt) {
    const struct {
        bool Carried;  // the room's rule, as the capture slide gives it
        float X, After;
    } cases[] = {{false, 256.0f, 256.0f}, {true, 256.0f, 248.0f}, {true, -60.0f, -60.0f}};
    // In the third case he is already gone: at x -60 his body box runs from -52 to -4, left of the
    // screen, so the carrying has stopped.
    for (const auto& k : cases) {
        // The room is shared by the cases, so the rule is written each time, false as well as
        // true.
        level->GiveRoomRules<Player::Rules>().CaptureCarriesOff = k.Carried;
        Settle();
        player->Position.X = k.X;
        // Set after settling, so exactly one frame runs with him captured and the carried case
        // moves 8, from 256 to 248.
        player->RewardTimer = 2000.0f;  // as the pool holds him
        Frame();
        EXPECT_FLOAT_EQ(player->Position.X, k.After) << k.Carried << " from " << k.X;
    }
}

TEST_F(PlayerTest, DamageKnockBackAndInvulnerability) {
    Settle();
    // The caller's knock of (20, -5) is not taken as it is: he gets 12 sideways and 4 upward.
    player->TakeDamage(1, 0, {20.0f, -5.0f});
    EXPECT_FLOAT_EQ(player->Velocity.X, 12.0f);
    EXPECT_FLOAT_EQ(player->Velocity.Y, -4.0f);
    EXPECT_EQ(player->Health, 14);
    EXPECT_EQ(player->Invulnerable, 120);
    player->TakeDamage(1, 0, {});
    EXPECT_EQ(player->Health, 14);  // second hit in the frame ignored
    // The count falls by one a frame, 120 - 69 = 51. The next frame would bring it to 50, and
    // there it is dropped straight to 0, so he can be hit again after 70 frames and not 120.
    Frames(69);
    EXPECT_EQ(player->Invulnerable, 51);
    Frame();
    EXPECT_EQ(player->Invulnerable, 0);
    player->Facing = 1;
    // With 1 as the second argument and no knock given, he is thrown against his facing at 6 and
    // upward at 8, and the shock timer starts.
    player->TakeDamage(1, 1, {});
    EXPECT_FLOAT_EQ(player->Velocity.X, -6.0f);
    EXPECT_FLOAT_EQ(player->Velocity.Y, -8.0f);
    EXPECT_FLOAT_EQ(player->ShockTimer, 300.0f);
}

// Two of the three hits are taken by the shield, one point each. The third finds it at 0 and costs
// health, 15 to 14.
TEST_F(PlayerTest, ShieldAbsorbsAndLowHealthWarnsOnce) {
    player->Shield = 2;
    for (int i = 0; i < 3; ++i) {
        // Cleared before each hit, since a hit during invulnerability is ignored and the loop
        // would count one hit instead of three.
        player->Invulnerable = 0;
        player->TakeDamage(1, 0, {});
    }
    EXPECT_EQ(player->Shield, 0);
    EXPECT_EQ(player->Health, 14);

    const struct {
        int Health, Max;
        // The alarm belongs to the hit that crosses the limit. Going from 6 to 5 of 21 sounds it;
        // starting at 5 he is already past it, and a further hit stays silent.
        bool Warns;
    } cases[] = {{6, 21, true}, {5, 21, false}, {5, 20, false}};
    for (const auto& c : cases) {
        player->Health = c.Health;
        player->MaxHealth = c.Max;
        player->Invulnerable = 0;
        player->AlarmFrames = 0;
        player->TakeDamage(1, 0, {});
        EXPECT_EQ(player->AlarmFrames == 100, c.Warns) << c.Health << "/" << c.Max;
    }
}

// While he rides, the vehicle takes the hit and he loses nothing. A hit of 10 takes 20 from the
// vehicle, which starts at 600.
TEST_F(PlayerTest, RidingHitsTheVehicle) {
    player->Riding = true;
    player->TakeDamage(10, 0, {});
    EXPECT_EQ(player->VehicleHealth, 580);
    EXPECT_EQ(player->Health, 15);
}

TEST_F(PlayerTest, DeathThenRespawnInPlaceWhenNoLevelCanBeReloaded) {
    MainGame::ProgressRecordInstance = std::make_shared<game::ProgressRecord>();
    MainGame::ProgressRecordInstance->CheckpointLevel = "";
    player->Checkpoint = {128.0f, 448.0f};
    player->Health = 0;
    // Die() is not called here: the update itself finds the health at 0 and starts the death.
    Settle();
    EXPECT_GT(player->DeathTimer, 0.0f);
    EXPECT_TRUE(level->MarkedForReload());
    const float t = player->DeathTimer;
    player->Die();
    EXPECT_EQ(player->DeathTimer, t);  // a second call does nothing
    // 130 frames are 2080 ms, enough for the death timer to run out and the respawn to follow from
    // the update alone.
    Frames(130);
    EXPECT_FLOAT_EQ(player->DeathTimer, 0.0f);
    EXPECT_EQ(player->Lives, 4);
    EXPECT_EQ(player->Health, player->MaxHealth);
    EXPECT_FLOAT_EQ(player->Position.X, 128.0f);
    EXPECT_FALSE(MainGame::SwitchPending);
    EXPECT_FALSE(level->MarkedForReload()) << "no reload comes: the room is itself again";
    Frames(70);
    EXPECT_EQ(player->Lives, 4);  // alive again, not dying every frame
    // The timer may end a little below zero, so anything not above zero is counted as run out.
    EXPECT_FLOAT_EQ(player->RespawnTimer <= 0.0f ? 0.0f : 1.0f, 0.0f);
}

TEST_F(PlayerTest, RespawnRequestsTheCheckpointLevel) {
    // The clock value in the name keeps one run from finding the folder of another.
    const auto root = std::filesystem::temp_directory_path() /
                      ("player_respawn_" + std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
    std::filesystem::create_directories(root / "maps");
    // The respawn asks for a level switch when the checkpoint's level file exists under the
    // content root's maps folder, so an almost empty file is enough.
    std::ofstream(root / "maps" / "keep.tmx") << "<map/>";
    fw::ContentManager content(root.string());
    MainGame::Content = &content;
    MainGame::ProgressRecordInstance = std::make_shared<game::ProgressRecord>();
    MainGame::ProgressRecordInstance->CheckpointLevel = "keep.tmx";
    player->Die();
    player->Respawn();
    EXPECT_TRUE(MainGame::SwitchPending);
    EXPECT_EQ(MainGame::NextLevelName, "keep.tmx");
    EXPECT_EQ(MainGame::NextEntryId, -1);
    // Kept above zero, so he stays dead until the new level arrives, and the life is not taken
    // twice.
    EXPECT_FLOAT_EQ(player->DeathTimer, 1.0f);
    EXPECT_EQ(player->Lives, 5);  // the level load takes the life
    // Content points at a local object, so the pointer has to be cleared before that object goes
    // out of scope.
    MainGame::Content = nullptr;
    std::filesystem::remove_all(root);
}

// File systems commonly limit a name to 255 characters, and the std::filesystem calls that take no
// error code throw when the lookup fails for such a reason. The respawn has to treat these names
// like a missing file and put him back in place.
TEST_F(PlayerTest, ACheckpointLevelNameNoFileCanHaveRespawnsInPlace) {
    // A sealed slot's checkpoint level of 5,000 characters: no file system call may throw on it.
    for (const std::string& name : {std::string(5000, 'a') + ".tmx", std::string(5000, 'b')}) {
        MainGame::ProgressRecordInstance = std::make_shared<game::ProgressRecord>();
        MainGame::ProgressRecordInstance->CheckpointLevel = name;
        player->Checkpoint = {128.0f, 448.0f};
        player->Die();
        EXPECT_NO_THROW(player->Respawn()) << name.size();
        EXPECT_FALSE(MainGame::SwitchPending) << name.size();
    }
}

TEST_F(PlayerTest, GameOverSavesTwentyOneLives) {
    MainGame::ProgressRecordInstance = std::make_shared<game::ProgressRecord>();
    MainGame::ProgressRecordInstance->CheckpointLevel = "no_such_room.tmx";
    // At zero lives the respawn takes the other branch: it starts the ending counter and gives 21
    // lives where an ordinary death would take one away.
    player->Lives = 0;
    player->Die();
    player->Respawn();
    EXPECT_EQ(MainGame::EndingCounter, 1);
    EXPECT_EQ(player->Lives, 21);
    EXPECT_EQ(MainGame::ProgressRecordInstance->CheckpointMarker, game::ProgressCheckpointMark);
    EXPECT_FLOAT_EQ(player->DeathTimer, 0.0f);  // no level to reload: back in place, alive
}

TEST_F(PlayerTest, DeathWithoutLivesSavesTheSlotWithTheGameOverLives) {
    const auto docs =
        std::filesystem::temp_directory_path() /
        ("player_gameover_" + std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
    std::filesystem::create_directories(docs);
    const std::string previousDocs = fw::Storage::DocumentsFolder();
    // Sends the save into a temporary folder. The setting is shared by the whole process, so the
    // old folder is kept and put back at the end.
    fw::Storage::SetDocumentsFolder(docs.string());
    MainGame::ProgressRecordInstance = std::make_shared<game::ProgressRecord>();
    game::story::SetStoryProgressForTests(*MainGame::ProgressRecordInstance, game::StoryBeat::WickGaveHisGift);
    MainGame::WarpMenuInstance = std::make_shared<game::WarpMenu>();
    MainGame::ValuePanelInstance = std::make_shared<game::ValuePanel>();
    MainGame::PlayRunning = true;
    MainGame::CurrentSlot = 1;
    MainGame::EndingCounter = 0;
    player->Lives = 0;
    player->Die();
    // The death has to run its course through the updates, as in play. The loop stops in the frame
    // the counter starts, and 200 frames, 3200 ms, are its limit.
    for (int i = 0; i < 200 && MainGame::EndingCounter == 0; ++i) Frame();
    ASSERT_EQ(MainGame::EndingCounter, 1);
    EXPECT_EQ(player->Lives, 0);  // still none in play while the sequence runs
    std::vector<uint8_t> bytes;
    MainGame::FinishSaves();  // written off the frame thread: on the disk once finished
    ASSERT_TRUE(fw::Storage::ReadAllBytes(game::SaveFolder::SlotPath(1), bytes));
    const game::SlotReadResult read = game::SlotFile::Read(bytes, game::SavePassphrase::Get());
    ASSERT_TRUE(read.Verified()) << read.Error;
    // The saved count differs from the live one on purpose of the rule checked above: the slot
    // already holds the game over lives while the player in play still has 0.
    EXPECT_EQ(read.Data.Lives, Player::GameOverLives);
    fw::Storage::SetDocumentsFolder(previousDocs);
    std::filesystem::remove_all(docs);
}

TEST_F(PlayerTest, PickupTable) {
    // The kinds work in pairs and the size picks the amount: 0 and 1 give 3, 2 or 1 throwables; 2
    // and 3 give full health, 2 or 1; 4 and 5 give 100, 5 or 1 coins; 6 and 7 give 10, 5 or 2
    // energy. An unknown kind or size changes nothing here.
    const struct {
        int Kind, Size;
        int Health, Energy, Throwables, Money;
    } cases[] = {
        {0, 0, 10, 2, 3, 0},  {0, 1, 10, 2, 2, 0},   {1, 2, 10, 2, 1, 0}, {2, 0, 21, 2, 0, 0}, {3, 1, 12, 2, 0, 0},
        {2, 2, 11, 2, 0, 0},  {4, 0, 10, 2, 0, 100}, {5, 1, 10, 2, 0, 5}, {4, 2, 10, 2, 0, 1}, {4, 3, 10, 2, 0, 0},
        {6, 0, 10, 12, 0, 0}, {7, 1, 10, 7, 0, 0},   {6, 2, 10, 4, 0, 0}, {9, 0, 10, 2, 0, 0},
    };
    for (const auto& c : cases) {
        // Reset for every case, with energy at 2 rather than 0 so that an amount added can be told
        // from an amount set: 2 + 10 = 12.
        player->Health = 10;
        player->MaxHealth = 21;
        player->Energy = 2;
        player->Throwables = 0;
        player->MaxThrowables = 3;
        player->Money = 0;
        player->CollectPickup(c.Kind, c.Size);
        EXPECT_EQ(player->Health, c.Health) << c.Kind << "/" << c.Size;
        EXPECT_EQ(player->Energy, c.Energy) << c.Kind << "/" << c.Size;
        EXPECT_EQ(player->Throwables, c.Throwables) << c.Kind << "/" << c.Size;
        EXPECT_EQ(player->Money, c.Money) << c.Kind << "/" << c.Size;
    }
    auto gun = std::make_shared<game::AutoGun>();
    // With an automatic gun in hand an energy pickup also brings the gun's own count up to 4.
    gun->ShotsPerEnergy = 1;
    player->CurrentWeapon = gun;
    player->CollectPickup(6, 2);
    EXPECT_EQ(gun->ShotsPerEnergy, 4);
}

TEST_F(PlayerTest, TouchedPickupIsCollectedAndCoinsBecomeLives) {
    Settle();
    // The pickup's last two arguments are size and then kind, the reverse of CollectPickup: 0 and
    // 4 here are the 100 coins of CollectPickup(4, 0).
    MainGame::Pickups.push_back(
        std::make_shared<game::Pickup>(player->Position + fw::Vector2(32.0f, 32.0f), fw::Vector2(0.0f, 0.0f), 0, 4));
    player->Money = 150;
    Frame();
    EXPECT_FALSE(MainGame::Pickups.back()->Alive);
    EXPECT_EQ(player->Lives, 6);
    // 150 + 100 - 100 = 150: the coins came in and one life was bought in the same frame. A single
    // life is traded per frame, so the second follows in the next one.
    EXPECT_EQ(player->Money, 150);
    Frame();
    EXPECT_EQ(player->Lives, 7);
    EXPECT_EQ(player->Money, 50);
}

TEST_F(PlayerTest, ValuesAreClampedAtTheEndOfTheFrame) {
    player->Health = 40;
    player->Energy = 40;
    player->Throwables = 4;
    Frame();
    EXPECT_EQ(player->Health, player->MaxHealth);
    EXPECT_EQ(player->Energy, player->MaxEnergy);
    EXPECT_EQ(player->Throwables, player->MaxThrowables);
}

TEST_F(PlayerTest, FallingOutOfThePlayfieldKillsUnlessALevelLoads) {
    for (int c = 0; c < 12; ++c) level->Collision.Set(8, c, collision::Empty);
    // The playfield ends at 12 x 64 = 768 and he is at 808, below it. The floor row is emptied so
    // nothing holds him.
    player->Position = {256.0f, 64.0f * 12 + 40.0f};
    MainGame::LevelLoading = true;
    Frame();
    EXPECT_FLOAT_EQ(player->DeathTimer, 0.0f);
    MainGame::LevelLoading = false;
    Frame();
    EXPECT_GT(player->DeathTimer, 0.0f);
}

TEST_F(PlayerTest, ScriptedPlayerDoesNotMove) {
    player->Position = {256.0f, 100.0f};
    // He hangs in the air, so the unchanged height shows that gravity is off for a scripted player
    // as well as the keys.
    player->Scripted = true;
    Frames(5, {Right, Jump});
    EXPECT_FLOAT_EQ(player->Position.X, 256.0f);
    EXPECT_FLOAT_EQ(player->Position.Y, 100.0f);
}

}  // namespace

// ---- Drawing --------------------------------------------------------------------------------------

#include "fw/SpriteBatch.h"
#include "fw/Texture2D.h"

namespace {

// Adds a sprite batch without a device that keeps a record of its draws, so position, source cell
// and texture name can be checked without a screen.
class PlayerDrawTest : public PlayerTest {
protected:
    void SetUp() override {
        PlayerTest::SetUp();
        Dress();
        batch.SetRecording(true);
        batch.Begin();
    }
    // Gives the player named sheets so the recorded draws tell them apart.
    void Dress() {
        // The sizes matter to the cells expected below: the body sheet holds colour blocks of 192
        // x 192, three across and four down, and the respawn sheet 24 frames of 26.
        player->BodySheet = std::make_shared<fw::Texture2D>("body", 576, 768);
        player->IdleSheet = std::make_shared<fw::Texture2D>("idle", 360, 72);
        player->RespawnSheet = std::make_shared<fw::Texture2D>("respawn", 624, 36);
        player->HazardSheet = std::make_shared<fw::Texture2D>("hazard", 144, 16);
        player->BeaconSheet = std::make_shared<fw::Texture2D>("beacon", 336, 48);
        player->Position = {256.0f, 448.0f};
    }
    // The result refers to the batch's own list, which the next call clears and fills again, so it
    // must be read before drawing once more.
    const std::vector<fw::DrawRecord>& Draw() {
        batch.ClearRecorded();
        player->Draw(batch);
        return batch.Recorded();
    }
    fw::SpriteBatch batch{nullptr};
};

TEST_F(PlayerDrawTest, DeadPlayerShowsOnlyThePlacedBeacon) {
    player->BeaconPlaced = true;
    player->BeaconPosition = {256.0f, 448.0f};
    player->DeathTimer = 500.0f;
    const auto& draws = Draw();
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_EQ(draws[0].Texture, "beacon");
    EXPECT_EQ(draws[0].Position, fw::Vector2(192.0f, 384.0f));
}

TEST_F(PlayerDrawTest, ColourBlocksByBlinkPowerUpAndShield) {
    // The cases also fix the order of precedence. A shield picks the bottom row at (3 - Shield) x
    // 192, and the last case shows it winning over the blink that invulnerability 69 would give.
    const struct {
        int Invulnerable, PowerUp, Afterimage, Shield;
        int X, Y;
    } cases[] = {{70, 0, 0, 0, 0, 0},     {69, 0, 0, 0, 192, 0},  {65, 0, 0, 0, 0, 0},
                 {0, 30, 4, 0, 192, 384}, {0, 31, 4, 0, 192, 0},  {0, 60, 2, 0, 384, 192},
                 {0, 0, 0, 3, 0, 576},    {0, 0, 0, 2, 192, 576}, {69, 0, 0, 1, 384, 576}};
    for (const auto& c : cases) {
        player->Invulnerable = c.Invulnerable;
        player->PowerUpTimer = c.PowerUp;
        player->AfterimageIndex = c.Afterimage;
        player->Shield = c.Shield;
        const auto& draws = Draw();
        ASSERT_FALSE(draws.empty());
        // Resting: the stand cell of the block, centred on the body box at scale 4.
        EXPECT_EQ(draws[0].Source, fw::Rectangle(c.X, c.Y, 24, 24)) << c.Invulnerable << "/" << c.PowerUp;
        // The position is the middle of his 64 x 64 square: 256 + 32 and 448 + 32.
        EXPECT_EQ(draws[0].Position, fw::Vector2(288.0f, 480.0f));
        EXPECT_FLOAT_EQ(draws[0].Depth, 69.001f);
    }
}

TEST_F(PlayerDrawTest, HazardAndArrivalFrames) {
    // Both animations end before their timers do. The hazard one shows its ninth frame, 128 / 16 =
    // 8, at 501 and nothing from 500 on; the arrival shows its last frame, 23, at 41 and gives way
    // to the body at 40.
    const struct {
        float Hazard, Respawn;
        const char* Texture;
        int SourceX;
    } cases[] = {{900, 0, "hazard", 0},   {501, 0, "hazard", 128},     {500, 0, nullptr, 0},
                 {0, 1001, "respawn", 0}, {0, 41, "respawn", 23 * 26}, {0, 40, "body", 0}};
    for (const auto& c : cases) {
        player->HazardTimer = c.Hazard;
        player->RespawnTimer = c.Respawn;
        const auto& draws = Draw();
        if (!c.Texture) {
            EXPECT_TRUE(draws.empty());
            continue;
        }
        ASSERT_EQ(draws.size(), 1u) << c.Hazard << "/" << c.Respawn;
        EXPECT_EQ(draws[0].Texture, c.Texture);
        EXPECT_EQ(draws[0].Source->X, c.SourceX) << c.Hazard << "/" << c.Respawn;
    }
}

TEST_F(PlayerDrawTest, PosesPickTheirCells) {
    // A source cell is the frame times 24 across and the pose's row times 24 down: run frame 3
    // with a jump ability gives 72, 72, and idle frame 5 of variant 2 gives 120, 48.
    const struct {
        const char* Name;
        std::function<void(Player&)> Set;
        fw::Rectangle Source;
        fw::SpriteEffects Effects;
    } cases[] = {
        {"run with a jump ability",
         [](Player& p) {
             p.ActivityTimer = 5;
             p.OnGround = true;
             p.Run.Frame = 3;
             p.JumpAbility = 1;
         },
         {72, 72, 24, 24},
         fw::SpriteEffects::None},
        {"jump facing left",
         [](Player& p) {
             p.ActivityTimer = 5;
             p.Facing = -1;
         },
         {48, 0, 24, 24},
         fw::SpriteEffects::FlipHorizontally},
        {"wall slide",
         [](Player& p) {
             p.ActivityTimer = 5;
             p.WallRight = true;
         },
         {72, 0, 24, 24},
         fw::SpriteEffects::None},
        {"hover",
         [](Player& p) {
             p.ActivityTimer = 5;
             p.Boosting = true;
         },
         {0, 72, 24, 24},
         fw::SpriteEffects::None},
        {"turn step 0 mirrors facing right",
         [](Player& p) {
             p.ActivityTimer = 5;
             p.OnGround = true;
             p.Turn.Frame = 0;
         },
         {144, 0, 24, 24},
         fw::SpriteEffects::FlipHorizontally},
        {"climb",
         [](Player& p) {
             p.Climbing = true;
             p.Run.Frame = 2;
         },
         {48, 96, 24, 24},
         fw::SpriteEffects::None},
        {"frozen never flips",
         [](Player& p) {
             p.Frozen = true;
             p.Facing = -1;
         },
         {0, 96, 24, 24},
         fw::SpriteEffects::None},
        {"idle",
         [](Player& p) {
             p.Idle.Frame = 5;
             p.IdleVariant = 2;
         },
         {120, 48, 24, 24},
         fw::SpriteEffects::None},
    };
    for (const auto& c : cases) {
        // A new player for every case, because a pose flag left from the one before, such as
        // Climbing, could decide the cell. He has no sheets yet, so Dress() has to follow.
        player = std::make_shared<Player>();
        MainGame::PlayerInstance = player;
        Dress();
        c.Set(*player);
        const auto& draws = Draw();
        ASSERT_EQ(draws.size(), 1u) << c.Name;
        EXPECT_EQ(draws[0].Source, c.Source) << c.Name;
        EXPECT_EQ(draws[0].Effects, c.Effects) << c.Name;
    }
}

TEST_F(PlayerDrawTest, OnlyFourOfSixAfterimagesShow) {
    player->PowerUpTimer = 200;
    for (int i = 0; i < 6; ++i) player->Afterimages.push_back({100.0f + i, 100.0f});
    const auto& draws = Draw();
    // The body and six afterimages are all drawn. A hidden afterimage is drawn with alpha 0 and
    // not left out, so visibility is counted by alpha and not by the number of draws.
    ASSERT_EQ(draws.size(), 7u);
    int visible = 0;
    for (size_t i = 1; i < draws.size(); ++i) visible += draws[i].Color.A > 0 ? 1 : 0;
    EXPECT_EQ(visible, 4);
}

}  // namespace

#include "player/PlayerBomb.h"

namespace {

TEST_F(PlayerTest, ThrowForwardDropAndLadderThrowUp) {
    player->HasThrow = true;
    player->MaxThrowables = 3;
    player->Throwables = 3;
    Settle();
    Frame({Keys::V});
    ASSERT_EQ(MainGame::ThrownObjects.size(), 1u);
    auto bomb = MainGame::ThrownObjects.back();
    EXPECT_NE(dynamic_cast<game::PlayerBomb*>(bomb.get()), nullptr);
    EXPECT_FLOAT_EQ(bomb->Depth, 75.75f);
    EXPECT_EQ(bomb->Position, player->Position + fw::Vector2(32.0f, 32.0f));
    // The throwing speed is drawn at random from 10 up to but not including 13, so a range is
    // checked.
    EXPECT_GE(bomb->Velocity.X, 10.0f);
    EXPECT_LT(bomb->Velocity.X, 13.0f);
    EXPECT_EQ(player->Throwables, 2);
    // Dropped from a ladder: at x + 32 whatever the facing, at rest.
    for (int r = 2; r < 8; ++r) level->Collision.Set(r, 4, collision::Ladder);
    player->Climbing = true;
    player->Facing = -1;
    player->Position.Y = 300.0f;
    // A frame without keys, so that V counts as a new press in the next one.
    Frame();
    Frame({Keys::V, Down});
    bomb = MainGame::ThrownObjects.back();
    EXPECT_FLOAT_EQ(bomb->Position.X, player->Position.X + 32.0f);
    EXPECT_EQ(bomb->Velocity, fw::Vector2(0.0f, 0.0f));
    EXPECT_FLOAT_EQ(bomb->Spin, 0.0f);
    // None left: no throw.
    player->Throwables = 0;
    Frame();
    Frame({Keys::V});
    EXPECT_EQ(MainGame::ThrownObjects.size(), 2u);
    MainGame::ThrownObjects.clear();
}

}  // namespace

namespace {

TEST_F(PlayerTest, HazardHoldsThePlayerThenBringsHimBackAtTheCheckpoint) {
    // The player was built in SetUp before this, so he is still the bare one with 5 lives; from
    // here on the flag only decides how he comes back.
    MainGame::DevelopmentFlag = false;  // developer configuration: respawn in place, no reload
    player->Checkpoint = {128.0f, 448.0f};
    level->Collision.Set(7, 4, collision::Hazard);
    Frame();
    ASSERT_GT(player->HazardTimer, 0.0f) << player->Position.X << "," << player->Position.Y;
    const float x = player->Position.X;
    // 50 frames are 800 ms, and holding Right through them does not move him. The hold ends within
    // the next 10 frames, 160 ms, and the way back costs a life.
    Frames(50, {Right});
    EXPECT_FLOAT_EQ(player->Position.X, x);  // held in the hazard state
    Frames(10);
    EXPECT_FLOAT_EQ(player->Position.X, 128.0f);
    EXPECT_EQ(player->Lives, 4);
    EXPECT_GT(player->RespawnTimer, 900.0f);  // arriving
    EXPECT_EQ(level->Name, "room.tmx");       // the developer configuration keeps the level's name
}

TEST_F(PlayerTest, WheelOpensWithTwoWeaponsOnly) {
    MainGame::WeaponSelectorInstance = std::make_shared<game::WeaponSelector>();
    player->Weapons = {std::make_shared<game::ScatterGun>()};
    Frame({Keys::F});
    EXPECT_FALSE(MainGame::WeaponSelectorInstance->IsOpen);
    player->Weapons.push_back(std::make_shared<game::AutoGun>());
    // F was already down in the frame before, so the wheel opens for a held key as soon as a
    // second weapon is there, and closes in the first frame without it.
    Frame({Keys::F});
    EXPECT_TRUE(MainGame::WeaponSelectorInstance->IsOpen);
    EXPECT_EQ(player->WeaponShowFrames, 249);  // the frame's own count already ran
    Frame();
    EXPECT_FALSE(MainGame::WeaponSelectorInstance->IsOpen);
    MainGame::WeaponSelectorInstance.reset();
}

}  // namespace

namespace {

// Up turns the arm by -15 a frame towards its target, so aiming takes several frames. With
// RendererToggle off the angle stays as it is; the flag is shared and is set back at the end.
TEST_F(PlayerTest, ArmTurnsFifteenDegreesPerFrameUnlessSwitchedOff) {
    Settle();
    player->ArmAngle = 0;
    Frame({Up});
    EXPECT_EQ(player->ArmAngle, -15);
    Frame({Up});
    EXPECT_EQ(player->ArmAngle, -30);
    MainGame::RendererToggle = false;
    Frame({Up});
    EXPECT_EQ(player->ArmAngle, -30);
    MainGame::RendererToggle = true;
}

}  // namespace

namespace {

TEST_F(PlayerDrawTest, DashStreakGrowsAsTheDashRuns) {
    // The counter runs down from 11, so a lower value means a dash further on. Its ten steps from
    // 11 to 1 add 15 copies to the first 4.
    const struct {
        int Counter;
        size_t Copies;
    } cases[] = {{11, 4}, {1, 19}};
    for (const auto& c : cases) {
        player->Dashing = true;
        player->DashCounter = c.Counter;
        player->Facing = -1;
        const auto& draws = Draw();
        ASSERT_EQ(draws.size(), c.Copies);
        EXPECT_EQ(draws[0].Source, fw::Rectangle(96, 0, 24, 24));
        // 288 is where the body itself is drawn. The first copy lies 10 to the right of it,
        // because he dashes to the left.
        EXPECT_EQ(draws[1].Position, fw::Vector2(298.0f, 480.0f));  // trailing behind a dash to the left
        EXPECT_EQ(draws[0].Effects, fw::SpriteEffects::FlipHorizontally);
    }
}

}  // namespace

namespace {

TEST_F(PlayerTest, LandingDustAndJetExhaustBecomeParticles) {
    player->SpawnLandingDust();
    ASSERT_EQ(MainGame::Particles.size(), 5u);
    for (size_t i = 0; i < 5; ++i) {
        const game::Particle& p = *MainGame::Particles[i];
        EXPECT_EQ(p.Kind, game::kind::KindParticleFleck);
        EXPECT_EQ(p.Position, player->Position + fw::Vector2(28.0f, 56.0f + 4.0f * static_cast<float>(i)));
        EXPECT_FLOAT_EQ(p.Velocity.Y, -1.0f);  // the upper bound of the draw is never reached
        EXPECT_GE(p.Velocity.X, -3.0f);
        EXPECT_LT(p.Velocity.X, 3.0f);
        EXPECT_EQ(p.Tint.R, p.Tint.G);
        EXPECT_EQ(p.Rate, 20);
    }
    MainGame::Particles.clear();
    // A double jump leaves exhaust puffs under the jet.
    player->JumpAbility = 1;
    Settle();
    Frame({Jump});
    // Eight frames are 128 ms, more than the 100 of grace. A press any earlier than the seventh
    // would be another ground jump and leave no exhaust.
    Frames(8);  // past the grace time, so the next press is the double jump
    Frame({Jump});
    ASSERT_TRUE(player->DoubleJumpUsed);
    Frames(3, {Jump});
    size_t puffs = 0;
    for (const auto& p : MainGame::Particles) {
        // The list may hold other particles from the jump, so the puffs are picked out by kind
        // instead of counting the whole list.
        if (p->Kind != game::kind::KindParticleSmokePuff) continue;
        ++puffs;
        EXPECT_EQ(p->FrameWidth, 16);
        EXPECT_FLOAT_EQ(p->Velocity.Y, 5.0f);
        EXPECT_GE(p->Scale, 4.0f);
        EXPECT_LT(p->Scale, 7.0f);
    }
    EXPECT_GT(puffs, 0u);
}

TEST_F(PlayerTest, TeleportFlashesAtBothEndsAndSparkles) {
    player->HasTeleport = true;
    Settle();
    Frame({Keys::S});  // beacon where he stands
    ASSERT_TRUE(player->BeaconPlaced);
    // A copy, so the place can still be compared after the teleport has run.
    const fw::Vector2 beacon = player->BeaconPosition;
    player->Position.X += 128.0f;
    Settle();
    Frame({Keys::D});
    ASSERT_EQ(MainGame::TimedEffects.size(), 1u);
    EXPECT_NE(dynamic_cast<game::ImpactEffect*>(MainGame::TimedEffects[0].get()), nullptr);
    EXPECT_EQ(MainGame::TimedEffects[0]->Position, player->Position + fw::Vector2(32.0f, 32.0f));
    // Pressing D does not move him at once. The flash at the place he leaves comes first, he
    // vanishes over these frames, and the second flash is added when he arrives.
    Frames(12);  // vanishing: one sparkle per frame, then the jump to the beacon
    EXPECT_EQ(player->Position, beacon);
    ASSERT_EQ(MainGame::TimedEffects.size(), 2u);
    EXPECT_EQ(MainGame::TimedEffects[1]->Position, beacon + fw::Vector2(32.0f, 32.0f));
    size_t sparkles = 0;
    for (const auto& p : MainGame::Particles)
        if (p->Kind == game::kind::KindParticleSparkle) ++sparkles;
    EXPECT_EQ(sparkles, 12u);
}

TEST_F(PlayerTest, IdlePlayerSometimesThinksInsteadOfAnimating) {
    const int before = game::DialogueScripts::RunCount;
    bool thought = false;
    // Whether he thinks or animates is left to chance. Each round puts him back to the point where
    // the choice falls in the next frame, and 2000 rounds make it all but certain that a thought
    // comes up.
    for (int i = 0; i < 2000 && !thought; ++i) {
        player->ActivityTimer = 0;
        player->Idle.Frame = -1;
        player->IdleDelay = 1;
        Frame();
        // RunCount is shared and may already have counted scripts of other tests, so the
        // comparison is with its value at the start.
        thought = game::DialogueScripts::RunCount > before;
    }
    ASSERT_TRUE(thought);
    EXPECT_EQ(game::DialogueScripts::LastScriptId, Player::ScriptThoughtBubble);
    EXPECT_EQ(game::DialogueScripts::LastPosition, player->Position);
    EXPECT_EQ(player->Idle.Frame, -1);  // no idle animation in the same go
    EXPECT_GE(player->IdleDelay, 10000);
}

TEST_F(PlayerTest, HundredCoinsFlashTheHudAndHealthPickupsPulseIt) {
    MainGame::HudInstance = std::make_shared<game::Hud>();
    player->Money = 100;
    Settle();
    EXPECT_EQ(player->Lives, 6);
    EXPECT_EQ(MainGame::HudInstance->ExtraLifeFlash, 1100);
    EXPECT_FLOAT_EQ(MainGame::HudInstance->HealthPulse, 0.0f);  // only health pickups pulse the pips
    player->CollectPickup(6, 1);                                // energy: no pulse
    EXPECT_FLOAT_EQ(MainGame::HudInstance->HealthPulse, 0.0f);
    // Size 7 adds no health, yet the pulse starts: it goes by the kind of the pickup and not by
    // whether anything was gained.
    player->CollectPickup(3, 7);  // a health pickup of an unknown size still pulses
    EXPECT_FLOAT_EQ(MainGame::HudInstance->HealthPulse, 800.0f);
}

// Coins are traded for lives a life a frame up to the most lives a player holds; past it the coins
// stay coins, however many there are.
TEST_F(PlayerTest, CoinsAreTradedForLivesOnlyUpToTheMostLives) {
    const struct {
        const char* What;
        int Lives, Money, LivesAfter, MoneyAfter;
    } cases[] = {
        {"one life short of the most", Player::MaxLives - 1, 999999, Player::MaxLives, 999899},
        {"at the most", Player::MaxLives, 999999, Player::MaxLives, 999999},
        {"a few lives, enough coins for two", 5, 250, 7, 50},
    };
    for (const auto& c : cases) {
        // A new Hud for each case, so its notifications count the lives won in that case alone.
        auto hud = std::make_shared<game::Hud>();
        MainGame::HudInstance = hud;
        player->Lives = c.Lives;
        player->Money = c.Money;
        // Far more frames than the trades need at one a frame. With 999999 coins they would buy 60
        // lives if the limit did not stop them.
        Frames(60);
        EXPECT_EQ(player->Lives, c.LivesAfter) << c.What;
        EXPECT_EQ(player->Money, c.MoneyAfter) << c.What;
        EXPECT_EQ(hud->Notifications.size(), static_cast<size_t>(c.LivesAfter - c.Lives)) << c.What;
    }
}

TEST_F(PlayerTest, DeathThrowsTheBodyApartAndTheWeaponInHand) {
    player->Die();
    ASSERT_EQ(MainGame::Debris.size(), 90u);  // two passes of 5 body parts, 30 small and 10 medium
    const int bodyKinds[] = {0, 1, 3, 4, 5};
    for (int pass = 0; pass < 2; ++pass) {
        for (int i = 0; i < 5; ++i) {
            // A pass puts 45 pieces into the list in a fixed order: body parts at 0 to 4, small
            // pieces from 5, medium ones from 35. The second pass starts at 45.
            const game::TumblingDebris& d = *MainGame::Debris[static_cast<size_t>(pass * 45 + i)];
            EXPECT_EQ(d.Kind, bodyKinds[i]);
            EXPECT_FLOAT_EQ(d.Velocity.Y, -4.0f);
            EXPECT_EQ(d.Life, 340);
            EXPECT_GE(d.Depth, 52.0f);
            EXPECT_LT(d.Depth, 71.0f);
        }
        EXPECT_EQ(MainGame::Debris[static_cast<size_t>(pass * 45 + 2)]->Width, 36);
        EXPECT_EQ(MainGame::Debris[static_cast<size_t>(pass * 45 + 5)]->Kind, 8);
        EXPECT_EQ(MainGame::Debris[static_cast<size_t>(pass * 45 + 35)]->Kind, 7);
        EXPECT_EQ(MainGame::Debris[static_cast<size_t>(pass * 45 + 35)]->Width, 8);
    }
    EXPECT_EQ(MainGame::Debris[0]->Position, player->Position + fw::Vector2(8.0f, 56.0f));

    // The other sprite set, with an automatic gun in hand.
    MainGame::Debris.clear();
    MainGame::CharacterVariant = false;
    // A new player, because Die() does nothing for one who is already dead. His debris is the same
    // 90 pieces plus the gun, which is added last.
    Player armed;
    armed.Weapons.push_back(std::make_shared<game::AutoGun>());
    armed.CurrentWeapon = armed.Weapons.back();
    armed.ChargeAllowed = false;
    armed.Die();
    ASSERT_EQ(MainGame::Debris.size(), 91u);
    EXPECT_EQ(MainGame::Debris[0]->Kind, 560);
    EXPECT_EQ(MainGame::Debris.back()->Kind, 43);
    EXPECT_EQ(MainGame::Debris.back()->Width, 32);
    MainGame::CharacterVariant = true;
}

TEST_F(PlayerTest, RiddenVehicleIsKnockedBackAndWreckedByItsThirtiethHit) {
    auto vehicle = std::make_shared<game::RideableVehicle>(fw::Vector2(0.0f, 0.0f));
    // The hit looks for the vehicle among the level's objects, so both this flag and the player's
    // own Riding are set.
    vehicle->Riding = true;
    vehicle->Parameter = {4.0f, 0.0f};
    level->Objects.push_back(vehicle);
    player->Riding = true;
    player->Facing = 1;
    for (int hit = 1; hit <= 29; ++hit) {
        player->Invulnerable = 0;
        player->TakeDamage(10, 0, {20.0f, 0.0f});
    }
    EXPECT_EQ(player->VehicleHealth, 20);
    // The knock goes against the player's facing: -6 while he faces right, and +6 for the last
    // hit, when he faces left.
    EXPECT_EQ(vehicle->Knockback, fw::Vector2(-6.0f, -10.0f));  // the caller's knock is not used
    EXPECT_TRUE(vehicle->Riding);
    // 29 hits of 20 have left 600 - 580 = 20, so the next one is the last. It ends the ride on the
    // vehicle's side, stops its movement and puts it back into its boarding state at frame 10.
    player->Invulnerable = 0;
    player->Facing = -1;
    player->TakeDamage(10, 0, {});
    EXPECT_EQ(player->VehicleHealth, 0);
    EXPECT_EQ(vehicle->Knockback, fw::Vector2(6.0f, -10.0f));
    EXPECT_FALSE(vehicle->Riding);
    EXPECT_EQ(vehicle->State, game::RideableVehicle::Boarding);
    EXPECT_EQ(vehicle->Frame, 10);
    EXPECT_FLOAT_EQ(vehicle->Parameter.X, 0.0f);
    EXPECT_EQ(vehicle->Health, 0);
    player->Invulnerable = 0;
    player->TakeDamage(10, 0, {});
    EXPECT_EQ(player->VehicleHealth, 0);  // a wreck takes no more
    EXPECT_EQ(player->Health, 15);
}

TEST_F(PlayerTest, RespawnReadiesGeneratorsAndRemovesTheirDrones) {
    auto generator = std::make_shared<game::ObjectGenerator>(fw::Vector2(64.0f, 448.0f));
    generator->Parameter.X = 1.0f;
    // One drone comes before the generator in the list and two follow next to each other, so a
    // removal that skips the neighbour of an erased entry would leave one behind.
    level->Objects.push_back(std::make_shared<game::GeneratedObject>(fw::Vector2(0.0f, 0.0f)));
    level->Objects.push_back(generator);
    level->Objects.push_back(std::make_shared<game::GeneratedObject>(fw::Vector2(0.0f, 0.0f)));
    level->Objects.push_back(std::make_shared<game::GeneratedObject>(fw::Vector2(0.0f, 0.0f)));
    // Keeps the respawn in this room, so the same object list can be examined afterwards.
    MainGame::DevelopmentFlag = false;
    player->Respawn();
    ASSERT_EQ(level->Objects.size(), 1u);
    EXPECT_EQ(level->Objects[0], generator);
    EXPECT_FLOAT_EQ(generator->Parameter.X, 0.0f);
}

}  // namespace
