// Conveyor blocks, the transport capsule, elevators, spring pads, updraft columns and orbiting
// platforms: each kind's cycle frame by frame on a small room, and where it carries, holds or throws
// the player.
#include <cmath>
#include <memory>

#include "combat/BurstEffect.h"
#include "level/LevelTestSupport.h"
#include "names/CueNames.h"
#include "names/LevelNames.h"
#include "names/LogNames.h"
#include "objects/ObjectTestSupport.h"
#include "objects/structures/ConveyorBlock.h"
#include "objects/structures/Elevator.h"
#include "objects/structures/RotatingPlatform.h"
#include "objects/structures/SpringPad.h"
#include "objects/structures/TransportCapsule.h"
#include "objects/structures/UpdraftColumn.h"
#include "world/LevelEntry.h"

namespace game {
namespace {

class LiftTest : public test::ObjectTest {
protected:
    void SetUp() override {
        ObjectTest::SetUp();
        Keys({});
        InputState::CurrentPadState = InputState::PreviousPadState = fw::GamePadState();
        InputState::ActionConsumed = false;
        MainGame::TimedEffects.clear();
        ClearCues();
    }
    void TearDown() override {
        Keys({});
        InputState::PreviousKeyboardState = fw::KeyboardState();
    }
    template <class T, class... Args>
    std::shared_ptr<T> Place(Args&&... args) {
        auto object = std::make_shared<T>(std::forward<Args>(args)...);
        level->Objects.push_back(object);
        return object;
    }
    // Space down this frame only.
    static void PressAction() { Keys({fw::Keys::Space}); }
    static void HoldNothing() {
        InputState::PreviousKeyboardState = InputState::CurrentKeyboardState;
        InputState::CurrentKeyboardState = fw::KeyboardState();
    }
};

// ---- Conveyor blocks ------------------------------------------------------------------------------

TEST_F(LiftTest, AConveyorPushesAStandingPlayerEveryFrameAndCapsABumpFromBelow) {
    auto belt =
        Place<ConveyorBlock>(false, fw::Vector2(640.0f, 640.0f), fw::Vector2(3.0f, 0.0f), fw::Vector2(192.0f, 64.0f));
    for (int frame = 0; frame < 3; ++frame) {
        player->Position = {700.0f, 580.0f};
        player->Velocity = {0.0f, 6.0f};
        player->PushVelocity.X = 0.0f;
        player->Boosting = true;
        belt->OnTouch(Player::AxisVertical);
        EXPECT_TRUE(player->OnGround);
        EXPECT_FALSE(player->Boosting);
        EXPECT_EQ(player->Position.Y, 576.0f);
        EXPECT_EQ(player->Velocity.Y, 0.0f);
        EXPECT_EQ(player->PushVelocity.X, 3.0f) << "renewed in every frame he stands there";
    }
    // From below: his top at the block's bottom, an upward speed above 12 limited to 12.
    const struct { float Rise, Left; } bumps[] = {{-20.0f, -12.0f}, {-12.0f, -12.0f}, {-5.0f, -5.0f}};
    for (const auto& b : bumps) {
        player->Position = {700.0f, 650.0f};
        player->Velocity = {0.0f, b.Rise};
        belt->OnTouch(Player::AxisVertical);
        EXPECT_EQ(player->Position.Y, 704.0f);
        EXPECT_EQ(player->Velocity.Y, b.Left) << b.Rise;
    }
}

TEST_F(LiftTest, AVerticalConveyorCarriesAClingingPlayerAndLetsHimJumpOffAway) {
    auto belt =
        Place<ConveyorBlock>(false, fw::Vector2(640.0f, 320.0f), fw::Vector2(0.0f, -2.0f), fw::Vector2(64.0f, 320.0f));
    // Pressed against its left side: held one unit clear, carried up 2, his fall cancelled.
    player->Position = {600.0f, 400.0f};
    player->FallTerm = 3.4f;
    belt->OnTouch(Player::AxisHorizontal);
    EXPECT_EQ(player->Position, fw::Vector2(583.0f, 398.0f));
    EXPECT_TRUE(player->WallRight);
    EXPECT_EQ(player->Velocity.Y, -3.4f);
    // From the right side.
    player->Position = {690.0f, 400.0f};
    player->WallRight = false;
    belt->OnTouch(Player::AxisHorizontal);
    EXPECT_EQ(player->Position.X, 697.0f);
    EXPECT_TRUE(player->WallLeft);
    // Jump pressed with Right held on the right side: off to the right, moved by the belt once more.
    const struct {
        float StartX;
        fw::Keys Away;
        int Direction;
    } jumps[] = {{690.0f, fw::Keys::Right, 1}, {600.0f, fw::Keys::Left, -1}, {600.0f, fw::Keys::Right, 0}};
    for (const auto& j : jumps) {
        player->Position = {j.StartX, 400.0f};
        player->Velocity = {0.0f, 0.0f};
        player->WallJumpLock = 0;
        player->DoubleJumpUsed = true;
        Keys({fw::Keys::Z, j.Away});
        ClearCues();
        belt->OnTouch(Player::AxisHorizontal);
        if (j.Direction == 0) {
            EXPECT_EQ(player->WallJumpLock, 0) << "toward the block is no jump";
            continue;
        }
        EXPECT_EQ(player->Velocity, fw::Vector2(10.0f * static_cast<float>(j.Direction), -20.0f));
        EXPECT_EQ(player->WallJumpLock, ConveyorBlock::WallJumpLockFrames);
        EXPECT_EQ(player->Facing, j.Direction);
        EXPECT_FALSE(player->DoubleJumpUsed);
        EXPECT_FALSE(player->WallLeft || player->WallRight);
        EXPECT_EQ(player->Position.Y, 396.0f) << "carried 2, then 2 more with the jump";
        EXPECT_TRUE(Heard(cue::CuePlayerJump));
    }
}

TEST_F(LiftTest, TheBeltRunsTheWayOfItsVelocity) {
    const struct {
        fw::Vector2 Velocity;
        int Frames[4];
    } cases[] = {
        {{-3.0f, 0.0f}, {1, 2, 0, 1}},
        {{3.0f, 0.0f}, {2, 1, 0, 2}},
        {{0.0f, 2.0f}, {2, 1, 0, 2}},
        {{0.0f, 0.0f}, {1, 2, 0, 1}},
    };
    for (const auto& c : cases) {
        ConveyorBlock belt(false, fw::Vector2(0.0f, 0.0f), c.Velocity, fw::Vector2(192.0f, 64.0f));
        for (int step = 0; step < 4; ++step) {
            belt.Update(Time(50));  // 50 ms is not past the step
            EXPECT_EQ(belt.Belt.Frame, step == 0 ? 0 : c.Frames[step - 1]);
            belt.Belt.FrameTimer = 50.0f;
            belt.Update(Time(1));
            EXPECT_EQ(belt.Belt.Frame, c.Frames[step]) << c.Velocity.X << "," << c.Velocity.Y << " step " << step;
        }
    }
}

// ---- Transport capsule ----------------------------------------------------------------------------

TEST_F(LiftTest, AClosedOrOpeningCapsuleIgnoresThePlayer) {
    auto capsule = Place<TransportCapsule>(fw::Vector2(640.0f, 400.0f));
    const float covers[] = {0.0f, -60.0f, -125.0f};
    for (float cover : covers) {
        capsule->Open = cover != 0.0f;
        capsule->CoverOffset = cover;
        player->Position = {680.0f, 440.0f};  // feet on its floor strip
        player->Velocity = {0.0f, 2.0f};
        player->OnGround = false;
        capsule->OnTouch(Player::AxisVertical);
        EXPECT_FALSE(player->OnGround) << cover;
        EXPECT_EQ(player->Position.Y, 440.0f);
    }
}

TEST_F(LiftTest, TheCapsuleOpensItsCoverBoardsThePlayerAndClosesOverHim) {
    level->GiveRoomRules<TransportCapsule::Rules>().ClosesOnAction = true;  // as the launch pad gives it
    auto capsule = Place<TransportCapsule>(fw::Vector2(640.0f, 400.0f));
    capsule->Open = true;
    for (int frame = 0; frame < 130; ++frame) capsule->Update(Time());
    EXPECT_EQ(capsule->CoverOffset, TransportCapsule::FullyOpen) << "one unit a frame, no further";
    // Under it, his head at its floor: the prompt, and the action button jumps him in.
    player->Position = {690.0f, 480.0f};
    player->Velocity = {0.0f, 1.0f};
    PressAction();
    capsule->OnTouch(Player::AxisVertical);
    EXPECT_EQ(player->TalkPrompt, 1);
    EXPECT_TRUE(player->ControlsLocked);
    EXPECT_EQ(player->Velocity, fw::Vector2(-2.0f, -13.0f)) << "drifting toward the middle";
    // Landing on the floor strip closes it over him.
    HoldNothing();
    player->Position = {690.0f, 430.0f};
    player->Velocity = {0.0f, 2.0f};
    capsule->OnTouch(Player::AxisVertical);
    EXPECT_FALSE(capsule->Open);
    EXPECT_TRUE(player->Scripted);
    EXPECT_FALSE(player->ControlsLocked);
    EXPECT_EQ(player->Position.Y, 420.0f);
    EXPECT_TRUE(Heard(cue::CueCapsuleClose));
    // Closing, it walks him to its middle one unit a frame.
    capsule->Update(Time());
    EXPECT_EQ(player->Position.X, 689.0f);
    EXPECT_EQ(capsule->CoverOffset, TransportCapsule::FullyOpen + 1.0f);
}

TEST_F(LiftTest, InTheDestinationLevelTheCapsuleShowsNoPromptAndLetsThePlayerOutWhenOpen) {
    level->GiveRoomRules<TransportCapsule::Rules>().ShowsNoPrompt = true;  // as the launch bay gives it
    auto capsule = Place<TransportCapsule>(fw::Vector2(640.0f, 400.0f));
    capsule->Open = true;
    player->Scripted = true;
    for (int frame = 0; frame < 127; ++frame) capsule->Update(Time());
    EXPECT_TRUE(player->Scripted);
    capsule->Update(Time());
    EXPECT_FALSE(player->Scripted) << "fully open: he is free";
    player->Position = {680.0f, 430.0f};
    player->Velocity = {0.0f, 2.0f};
    PressAction();
    capsule->OnTouch(Player::AxisVertical);
    EXPECT_EQ(player->TalkPrompt, 0);
    EXPECT_TRUE(player->OnGround);
    EXPECT_TRUE(capsule->Open) << "the action button inside does not close it here";
}

// ---- Elevators -------------------------------------------------------------------------------------

class ElevatorTest : public LiftTest {
protected:
    // Stops at (x, 0), (x, 256), (x, 512) unless given; the car at its start stop.
    std::shared_ptr<Elevator> Lift(float y0 = 0.0f, float y1 = 256.0f, float y2 = 512.0f, int start = 0) {
        auto lift = Place<Elevator>(fw::Vector2(640.0f, 0.0f));
        lift->Stops = {fw::Vector2(640.0f, y0), fw::Vector2(640.0f, y1), fw::Vector2(640.0f, y2)};
        lift->StandAt(start);
        return lift;
    }
    // The player steps onto the car and presses the action button.
    void Press(Elevator& lift) {
        player->Position = {lift.Position.X + 20.0f, lift.Position.Y - 62.0f};
        PressAction();
        lift.OnTouch(Player::AxisVertical);
        HoldNothing();
    }
    // Frames until the car is idle again (at most `limit`).
    int RideOut(Elevator& lift, int limit = 600) {
        int frames = 0;
        while (lift.State != Elevator::StateIdle && frames < limit) {
            lift.Update(Time());
            ++frames;
        }
        return frames;
    }
};

TEST_F(ElevatorTest, ARideClosesTravelsAtFourUnitsAFrameAndOpensHoldingThePlayer) {
    auto lift = Lift();
    Press(*lift);
    EXPECT_EQ(lift->State, Elevator::StateClosing);
    EXPECT_TRUE(player->Scripted);
    EXPECT_TRUE(Heard(cue::CueElevatorStart));
    EXPECT_EQ(lift->Target, fw::Vector2(640.0f, 256.0f));
    // The door takes more than 1000 ms: 63 frames of 16 ms.
    for (int frame = 0; frame < 62; ++frame) lift->Update(Time());
    EXPECT_EQ(lift->State, Elevator::StateClosing);
    lift->Update(Time());
    EXPECT_EQ(lift->State, Elevator::StateTravelling);
    EXPECT_EQ(lift->Position.Y, 0.0f);
    lift->Update(Time());
    EXPECT_EQ(lift->Position.Y, 4.0f);
    EXPECT_EQ(player->Position.Y, 4.0f - Elevator::RideAbove) << "while travelling he is 64 above the car";
    int travel = 1;
    while (lift->State == Elevator::StateTravelling) {
        lift->Update(Time());
        ++travel;
    }
    EXPECT_EQ(travel, 64);
    EXPECT_EQ(lift->Position.Y, 256.0f);
    EXPECT_FALSE(Heard(cue::CueElevatorArrive)) << "a ride of his own plays only the start";
    EXPECT_TRUE(player->Scripted);
    EXPECT_EQ(RideOut(*lift), 63);
    EXPECT_FALSE(player->Scripted);
    // Idle again, the car holds him 60 above its top.
    player->Position = {lift->Position.X + 20.0f, 150.0f};
    lift->OnTouch(Player::AxisVertical);
    EXPECT_EQ(player->Position.Y, 196.0f);
    EXPECT_TRUE(player->DoubleJumpUsed);
}

// From the first stop one press goes to the middle stop; from the last, one press goes there too;
// at the middle stop a press does nothing.
TEST_F(ElevatorTest, PressesAtTheStops) {
    const struct {
        int Start;
        float EndsAt;
    } cases[] = {{0, 256.0f}, {2, 256.0f}, {1, 256.0f}};
    for (const auto& c : cases) {
        level->Objects.clear();
        auto lift = Lift(0.0f, 256.0f, 512.0f, c.Start);
        Press(*lift);
        RideOut(*lift);
        EXPECT_EQ(lift->Position.Y, c.EndsAt) << c.Start;
        EXPECT_EQ(lift->TargetStop, 1) << c.Start;
        Press(*lift);
        EXPECT_EQ(lift->State, Elevator::StateIdle) << "the middle stop holds the car";
    }
    // Two stops: the middle stop shares the last one's place, so the car goes back and forth.
    level->Objects.clear();
    auto lift = Lift(0.0f, 512.0f, 512.0f, 0);
    Press(*lift);
    RideOut(*lift);
    EXPECT_EQ(lift->Position.Y, 512.0f);
    Press(*lift);
    RideOut(*lift);
    EXPECT_EQ(lift->Position.Y, 0.0f);
}

TEST_F(ElevatorTest, BadStopsNeitherLeaveTheStopsNorHoldThePlayerForEver) {
    // One stop for all three: at the last stop a press would aim below the first stop; it is ignored.
    auto single = Lift(256.0f, 256.0f, 256.0f, 0);
    Press(*single);
    EXPECT_EQ(single->State, Elevator::StateIdle);
    EXPECT_EQ(single->TargetStop, 0);
    EXPECT_FALSE(player->Scripted);
    // Stops off the 4-unit step: the car settles on them within one step and opens.
    const float oddStops[] = {258.0f, 255.0f, 3.0f};
    for (float stop : oddStops) {
        level->Objects.clear();
        auto lift = Lift(0.0f, stop, 512.0f, 0);
        Press(*lift);
        EXPECT_LT(RideOut(*lift), 250) << stop;
        EXPECT_EQ(lift->Position.Y, stop);
        EXPECT_FALSE(player->Scripted) << stop;
    }
    // A switched-off car only refuses.
    level->Objects.clear();
    auto off = Lift();
    off->Enabled = false;
    Press(*off);
    EXPECT_EQ(off->State, Elevator::StateIdle);
    EXPECT_TRUE(Heard(cue::CueElevatorRefuse));
    // The start stop a file gives is held to the stops.
    const struct { int Given, Kept; } starts[] = {{-3, 0}, {1, 1}, {7, 2}};
    for (const auto& s : starts) {
        off->StandAt(s.Given);
        EXPECT_EQ(off->StartStop, s.Kept);
        EXPECT_EQ(off->Position.Y, off->Stops[static_cast<size_t>(s.Kept)].Y);
    }
}

TEST_F(ElevatorTest, AnArrivalRidesThePlayerInAndPlaysTheArrivalSound) {
    const struct {
        int Entry;
        float From, To;
    } arrivals[] = {{50, 0.0f, 256.0f}, {51, 256.0f, 0.0f}, {52, 256.0f, 512.0f}, {53, 512.0f, 256.0f}};
    for (const auto& a : arrivals) {
        level->Objects.clear();
        auto lift = Lift();
        LevelEntry::PlaceAtEntry(*level, *player, a.Entry);
        EXPECT_EQ(lift->Position.Y, a.From) << a.Entry;
        EXPECT_EQ(lift->Target.Y, a.To) << a.Entry;
        EXPECT_EQ(player->Position, fw::Vector2(672.0f, a.From - 64.0f));
        EXPECT_TRUE(player->Scripted);
        ClearCues();
        RideOut(*lift);
        EXPECT_EQ(lift->Position.Y, a.To);
        EXPECT_TRUE(Heard(cue::CueElevatorArrive)) << a.Entry;
        EXPECT_FALSE(player->Scripted);
    }
    // A level without an elevator: the arrival is skipped with one log line.
    level->Objects.clear();
    test::LogCapture log;
    player->Scripted = false;
    player->Position = {100.0f, 100.0f};
    LevelEntry::PlaceAtEntry(*level, *player, 52);
    EXPECT_EQ(log.Count(log::LogElevatorArrivalSkipped), 1);
    EXPECT_EQ(player->Position, fw::Vector2(100.0f, 100.0f));
    EXPECT_FALSE(player->Scripted);
}

// ---- Spring pads ----------------------------------------------------------------------------------

TEST_F(LiftTest, ASpringLaunchesThePlayerOneStepAfterTheLanding) {
    auto pad = Place<SpringPad>(fw::Vector2(640.0f, 704.0f));
    player->Position = {650.0f, 645.0f};
    player->Velocity = {0.0f, 5.0f};
    player->OnGround = false;
    pad->OnTouch(Player::AxisVertical);
    EXPECT_EQ(pad->Bouncing, 1);
    EXPECT_EQ(pad->Frame, SpringPad::FirstBounceFrame);
    EXPECT_TRUE(Heard(cue::CueSpringBounce));
    EXPECT_EQ(player->Position.Y, 640.0f);
    EXPECT_FALSE(player->OnGround) << "the pad gives no ground";
    // A second landing during the bounce neither restarts it nor sounds again.
    ClearCues();
    pad->Update(Time(40));  // not past a step yet
    pad->OnTouch(Player::AxisVertical);
    EXPECT_EQ(pad->Frame, SpringPad::FirstBounceFrame);
    EXPECT_FALSE(Heard(cue::CueSpringBounce));
    // He walked off, but is still within 56 units of its X: launched all the same.
    player->Position.X = 695.0f;
    pad->Update(Time(1));
    EXPECT_EQ(pad->Frame, SpringPad::LaunchFrame);
    EXPECT_EQ(player->PushVelocity.Y, -30.0f);
    EXPECT_EQ(player->Position.Y, 704.0f - 196.0f);
    // The bounce ends at frame 0, once.
    int steps = 0;
    while (pad->Bouncing == 1 && steps < 20) {
        pad->Update(Time(41));
        ++steps;
    }
    EXPECT_EQ(steps, 6);
    EXPECT_EQ(pad->Frame, 0);
}

TEST_F(LiftTest, ASpringLaunchesOnlyWithin56UnitsAndStopsThePlayerAtItsSides) {
    const struct {
        float X;
        bool Launched;
    } reach[] = {{584.0f, false}, {585.0f, true}, {695.0f, true}, {696.0f, false}};
    for (const auto& r : reach) {
        SpringPad pad(fw::Vector2(640.0f, 704.0f));
        pad.Bouncing = 1;
        pad.Frame = SpringPad::FirstBounceFrame;
        player->Position = {r.X, 300.0f};
        player->PushVelocity.Y = 0.0f;
        pad.Update(Time(41));
        EXPECT_EQ(player->PushVelocity.Y != 0.0f, r.Launched) << r.X;
    }
    SpringPad pad(fw::Vector2(640.0f, 704.0f));
    const struct {
        float X;
        bool Grounded, RightHeld;
        float Stop;
    } sides[] = {{660.0f, false, false, 696.0f},
                 {600.0f, true, false, 592.0f},
                 {600.0f, false, true, 592.0f},
                 {600.0f, false, false, 591.0f}};
    for (const auto& s : sides) {
        player->Position = {s.X, 680.0f};
        player->Velocity = {5.0f, 0.0f};
        player->OnGround = s.Grounded;
        if (s.RightHeld)
            Keys({fw::Keys::Right});
        else
            Keys({});
        pad.OnTouch(Player::AxisHorizontal);
        EXPECT_EQ(player->Position.X, s.Stop);
        EXPECT_EQ(player->Velocity.X, 0.0f);
    }
    // Jumped into from below: his top at the pad's top, his rise limited to 12.
    player->Position = {650.0f, 720.0f};
    player->Velocity = {0.0f, -18.0f};
    pad.OnTouch(Player::AxisVertical);
    EXPECT_EQ(player->Position.Y, 704.0f);
    EXPECT_EQ(player->Velocity.Y, -12.0f);
    EXPECT_EQ(pad.Bouncing, 0);
}

// ---- Updraft columns ------------------------------------------------------------------------------

TEST_F(LiftTest, AnUpdraftLiftsByHowDeepThePlayerIsOverBothPasses) {
    UpdraftColumn column(fw::Vector2(640.0f, 300.0f));
    const struct {
        float Depth;
        float SpeedTaken, PushTaken;
    } cases[] = {{300.0f, 1.8f, 0.0f}, {241.0f, 1.8f, 0.0f}, {240.0f, 0.0f, 1.8f},
                 {220.0f, 0.0f, 1.8f}, {210.0f, 0.7f, 0.0f}, {100.0f, 0.7f, 0.0f}};
    for (const auto& c : cases) {
        player->Position = {700.0f, 300.0f + c.Depth};
        player->Velocity = {0.0f, 0.0f};
        player->PushVelocity = {0.0f, 0.0f};
        column.OnTouch(Player::AxisVertical);
        column.OnTouch(Player::AxisHorizontal);
        EXPECT_NEAR(player->Velocity.Y, -c.SpeedTaken, 1e-5f) << c.Depth;
        EXPECT_NEAR(player->PushVelocity.Y, -c.PushTaken, 1e-5f) << c.Depth;
    }
    // Its animation steps once more than 18 ms have gathered, base and column together.
    column.Update(Time(18));
    EXPECT_EQ(column.Base.Frame, 0);
    for (int i = 0; i < 9; ++i) column.Update(Time(19));
    EXPECT_EQ(column.Base.Frame, 0) << "nine base frames";
    EXPECT_EQ(column.Column.Frame, 9);
}

// ---- Orbiting platforms ---------------------------------------------------------------------------

TEST_F(LiftTest, AnOrbitingPlatformTravelsItsCircle) {
    const struct {
        float Angle;
        int Steps;
        fw::Vector2 Offset;
    } cases[] = {{0.0f, 6, {0.0f, -264.0f}},
                 {90.0f, 6, {252.0f, -12.0f}},
                 {180.0f, 6, {0.0f, 240.0f}},
                 {270.0f, 0, {-60.0f, -12.0f}}};
    const fw::Vector2 centre(1000.0f, 800.0f);
    for (const auto& c : cases) {
        RotatingPlatform platform(centre);
        platform.RadiusSteps = c.Steps;
        platform.Angle = c.Angle;
        platform.Parameter = {0.0f, 1.0f};
        platform.Update(Time());
        EXPECT_NEAR(platform.Position.X, centre.X + c.Offset.X, 1e-3f) << c.Angle;
        EXPECT_NEAR(platform.Position.Y, centre.Y + c.Offset.Y, 1e-3f) << c.Angle;
    }
    // The default speed: half a degree a frame, and the animation runs; a factor of 0 freezes both.
    RotatingPlatform moving(centre);
    for (int i = 0; i < 7; ++i) moving.Update(Time());
    EXPECT_FLOAT_EQ(moving.Angle, 3.5f);
    EXPECT_EQ(moving.Frame, 1);
    RotatingPlatform still(centre);
    still.Parameter.X = 0.0f;
    for (int i = 0; i < 7; ++i) still.Update(Time());
    EXPECT_EQ(still.Angle, 0.0f);
    EXPECT_EQ(still.Frame, 0);
}

TEST_F(LiftTest, AnOrbitingPlatformCarriesAStandingPlayerAndLetsRisingOrHoveringOnesThrough) {
    auto platform = Place<RotatingPlatform>(fw::Vector2(1000.0f, 800.0f));
    platform->Angle = 90.0f;
    platform->Update(Time());  // at (1252.5, 788) or so
    const float x = platform->Position.X;
    player->Position = {x + 40.0f, platform->Position.Y - 60.0f};
    player->Velocity = {0.0f, 3.0f};
    platform->OnTouch(Player::AxisVertical);
    EXPECT_TRUE(player->OnGround);
    EXPECT_EQ(player->Velocity.Y, 4.0f);
    EXPECT_EQ(player->FallTerm, 2.0f);
    EXPECT_EQ(player->Position.Y, static_cast<float>(static_cast<int>(platform->Position.Y) - 63));
    const float offset = static_cast<float>(platform->RiderOffset);
    // Standing still he keeps his place on it as it swings on.
    for (int i = 0; i < 10; ++i) {
        platform->Update(Time());
        player->Position.Y = platform->Position.Y - 60.0f;
        player->Velocity = {0.0f, 4.0f};
        platform->OnTouch(Player::AxisVertical);
        EXPECT_FLOAT_EQ(player->Position.X, platform->Position.X - offset);
    }
    // Walking, he sets a new place and is not pulled back.
    player->Position.X += 30.0f;
    player->Velocity = {6.0f, 4.0f};
    const float walked = player->Position.X;
    platform->OnTouch(Player::AxisVertical);
    EXPECT_EQ(player->Position.X, walked);
    // Rising at 8 or more, hovering, or in the side pass he is not landed.
    const struct {
        float Rise;
        bool Hovering;
        const char* Axis;
    } through[] = {{-8.0f, false, Player::AxisVertical},
                   {2.0f, true, Player::AxisVertical},
                   {2.0f, false, Player::AxisHorizontal}};
    for (const auto& t : through) {
        player->Position = {platform->Position.X + 40.0f, platform->Position.Y - 60.0f};
        player->Velocity = {0.0f, t.Rise};
        player->Boosting = t.Hovering;
        player->OnGround = false;
        platform->OnTouch(t.Axis);
        EXPECT_FALSE(player->OnGround) << t.Rise << t.Hovering << t.Axis;
    }
}

TEST_F(LiftTest, AChargedPlatformBurstsOnceByItsCountdownOrByALanding) {
    auto counted = Place<RotatingPlatform>(fw::Vector2(1000.0f, 800.0f));
    counted->ChargeTimer = 40;
    counted->Update(Time());
    counted->Update(Time());
    EXPECT_EQ(MainGame::TimedEffects.size(), 0u);
    counted->Update(Time());
    EXPECT_EQ(counted->ChargeTimer, 0);
    ASSERT_EQ(MainGame::TimedEffects.size(), 1u);
    EXPECT_TRUE(std::dynamic_pointer_cast<BurstEffect>(MainGame::TimedEffects[0]));
    EXPECT_TRUE(Heard(cue::CueOrbitBurst));
    // Landed on, it bursts at once, and the countdown brings no second burst.
    MainGame::TimedEffects.clear();
    auto landed = Place<RotatingPlatform>(fw::Vector2(1000.0f, 800.0f));
    landed->Update(Time());
    landed->ChargeTimer = 5000;
    player->Position = {landed->Position.X + 40.0f, landed->Position.Y - 60.0f};
    player->Velocity = {0.0f, 3.0f};
    landed->OnTouch(Player::AxisVertical);
    EXPECT_EQ(landed->ChargeTimer, 0);
    EXPECT_EQ(MainGame::TimedEffects.size(), 1u);
    for (int i = 0; i < 400; ++i) landed->Update(Time());
    EXPECT_EQ(MainGame::TimedEffects.size(), 1u);
}

}  // namespace
}  // namespace game
