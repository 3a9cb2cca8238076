// The game itself, headless and in this process: rooms whose code drives a machine laid into their
// map, crossed by the keys. The shaft's switch, shot from the slab, sinks the slab with the player down
// to the hive queen's encounter; the split's platform rides him over the chasm into the ride's end,
// where it throws him onto the far rim; the lift's machine sweeps the lower landing's floor (the
// catwalk above leads on) and the upper landing's catwalk (the floor below leads across). Screenshots
// go to the test's folder.
#include <algorithm>
#include <functional>
#include <memory>

#include <gtest/gtest.h>

#include "InProcessRun.h"
#include "dialogue/DialogueBox.h"
#include "fw/Input.h"
#include "level/Level.h"
#include "level/LevelQuery.h"
#include "names/LevelNames.h"
#include "objects/features/SplittingObject.h"
#include "objects/structures/BackdropFloor.h"
#include "objects/structures/BeamEmitter.h"
#include "objects/structures/ChannelSwitch.h"
#include "objects/structures/LevelDoor.h"
#include "player/Player.h"
#include "progress/ProgressRecord.h"
#include "shell/MainGame.h"
#include "world/LevelEntry.h"

namespace game {
namespace {

constexpr float Cell = 64.0f;
constexpr const char* LiftHall = "lift_hall.tmx";  // the hall the lower landing opens off
constexpr float ShotReach = 320.0f;                // units from the switch he fires from
constexpr float LadderReach = 12.0f;               // his centre this near a ladder's centre, he takes it
constexpr float DoorReach = 40.0f;                 // this near a door he can open it
constexpr int WalkFrames = 900;                    // frames a walk across a room may take
constexpr int ClimbFrames = 300;                   // frames a climb may take
constexpr int StillFrames = 10;                    // this long getting no further, he is at a ladder's end
constexpr int FireEveryFrames = 8;                 // a walk that fires, fires this often
constexpr int SettleFrames = 20;                   // out of the doorway and standing
constexpr int RideFrames = 900;                    // the ride, the next room's load and the ride's end
constexpr float StandingSlack = 4.0f;              // the slab holds him this near its floor line
// The lift landings' ladders, by column: up to the lower landing's catwalk, and in the upper landing
// down to the floor and up again to the far landing.
constexpr int LowerLandingLadder = 4;
constexpr int UpperLandingLadderDown = 5;
constexpr int UpperLandingLadderUp = 24;

class RoomMachinesRunTest : public test::InProcessRun {
protected:
    RoomMachinesRunTest() : InProcessRun("level-room-machines") {}

    // A new game, then straight into the room at its start cell, by its door back, armed as a player
    // who has come this far is.
    Player& Arrive(const char* level, int seed) {
        EXPECT_TRUE(StartNewGame(seed));
        EXPECT_TRUE(EnterLevel(level, LevelEntry::EntryStartCell));
        Player& player = *MainGame::PlayerInstance;
        player.GiveAllWeapons();
        Steps(SettleFrames);
        return player;
    }
    static bool Talking() { return !MainGame::DialogueBoxInstance->Lines.empty(); }
    // Holds the key until `stop`, reading every line shown on the way; with `firing` he shoots as he goes.
    bool Walk(fw::Keys key, const std::function<bool()>& stop, bool firing = false) {
        fw::input::KeyDown(key);
        bool done = stop();
        for (int n = 0; n < WalkFrames && !done; ++n) {
            if (Talking())
                Tap(fw::Keys::Space);
            else if (firing && n % FireEveryFrames == 0)
                Tap(fw::Keys::C);
            else
                game.Step();
            done = stop();
        }
        fw::input::KeyUp(key);
        return done;
    }
    static float Centre() { return MainGame::PlayerInstance->Position.X + Cell / 2.0f; }
    // Walks to the ladder in this column and climbs it with the key until he stands at its other end.
    bool Climb(int column, fw::Keys way) {
        const float centre = column * Cell + Cell / 2.0f;
        const fw::Keys toward = Centre() < centre ? fw::Keys::Right : fw::Keys::Left;
        const bool right = toward == fw::Keys::Right;
        const auto there = [&] { return right ? Centre() >= centre - LadderReach : Centre() <= centre + LadderReach; };
        if (!Walk(toward, there, true)) return false;
        Player& player = *MainGame::PlayerInstance;
        fw::input::KeyDown(way);
        const bool on = StepUntil([&] { return player.Climbing; }, ClimbFrames);
        // Up or down to the ladder's end, where he gets no further (he steps off it by walking on).
        const float sign = way == fw::Keys::Up ? -1.0f : 1.0f;
        float farthest = player.Position.Y * sign;
        int still = 0;
        const bool ended = on && StepUntil(
                                     [&] {
                                         const float y = player.Position.Y * sign;
                                         still = y > farthest + 0.5f ? 0 : still + 1;
                                         farthest = std::max(farthest, y);
                                         return (!player.Climbing && player.OnGround) || still >= StillFrames;
                                     },
                                     ClimbFrames);
        fw::input::KeyUp(way);
        if (!ended)
            ADD_FAILURE() << "the climb at column " << column << " ended at " << player.Position.X << ","
                          << player.Position.Y << (on ? " (on the ladder)" : " (never on it)");
        return ended;
    }
    // True when the machine's beam to the right, as it runs now, meets this body moved two cells right
    // of the machine: whether the beam sweeps the height he stands at.
    static bool Swept(const BeamEmitter& machine, fw::Rectangle body) {
        body.X = static_cast<int>(machine.Position.X) + 2 * static_cast<int>(Cell);
        return machine.BeamBox(BeamEmitter::BeamRightward, machine.RightLength).Intersects(body);
    }
    static std::shared_ptr<LevelDoor> DoorTo(const char* level) {
        return levelquery::FirstWhere<LevelDoor>(*MainGame::CurrentLevel,
                                                 [&](const LevelDoor& d) { return d.TargetLevel == level; });
    }
};

TEST_F(RoomMachinesRunTest, TheShaftsSwitchSinksTheSlabWithThePlayerDownToTheEncounter) {
    Player& player = Arrive(levelname::LevelNameAscentRoom, 23);
    Level& level = *MainGame::CurrentLevel;
    const auto slab = levelquery::First<BackdropFloor>(level);
    const auto shaftSwitch = levelquery::First<ChannelSwitch>(level);
    ASSERT_TRUE(slab && shaftSwitch);
    Screenshot("ascent_arrive");

    // Down off the gantry, past the lamplighter's stone and out onto the slab.
    ASSERT_TRUE(Walk(fw::Keys::Left,
                     [&] { return player.OnGround && player.Position.X < shaftSwitch->Position.X + ShotReach; }));
    Steps(SettleFrames);
    EXPECT_NEAR(player.Position.Y, slab->Position.Y + BackdropFloor::FloorLine, StandingSlack)
        << "he should stand on the slab over the shaft";
    Screenshot("ascent_slab");

    // Shots at the switch start the slab down.
    ASSERT_TRUE(StepUntil(
        [&] {
            if (slab->Parameter.Y > 0.0f) return true;
            Tap(fw::Keys::C);
            return false;
        },
        ClimbFrames))
        << "the switch took no shot from the slab";
    Steps(SettleFrames * 2);
    EXPECT_FALSE(player.ControlsLocked);
    Screenshot("ascent_sinking");

    const int lives = player.Lives;
    ASSERT_TRUE(
        StepUntil([&] { return MainGame::CurrentLevelName() == levelname::LevelNameEncounterRoom; }, RideFrames))
        << "the player at " << player.Position.X << "," << player.Position.Y;
    EXPECT_EQ(player.Lives, lives);
}

TEST_F(RoomMachinesRunTest, TheSplitsPlatformRidesThePlayerOverTheChasmOntoTheFarRim) {
    Player& player = Arrive(levelname::LevelNameSplitterRoom, 29);
    const auto platform = levelquery::First<SplittingObject>(*MainGame::CurrentLevel);
    ASSERT_TRUE(platform);
    Screenshot("split_arrive");

    ASSERT_TRUE(Walk(fw::Keys::Right, [&] { return player.ControlsLocked; })) << "he never boarded the platform";
    Steps(SettleFrames);
    EXPECT_GT(platform->Position.X, platform->Target.X - SplittingObject::RideDistance) << "the platform stands still";
    Screenshot("split_riding");

    const int lives = player.Lives;
    ASSERT_TRUE(StepUntil(
        [&] { return Playing() && MainGame::CurrentLevelName() == levelname::LevelNameSplitterRoomB; }, RideFrames))
        << "in " << MainGame::CurrentLevelName() << ", the player at " << player.Position.X << "," << player.Position.Y
        << ", the platform at " << platform->Position.X;
    const auto ride = levelquery::First<SplittingObject>(*MainGame::CurrentLevel);
    ASSERT_TRUE(ride) << "the ride's end set him on no platform";
    const float rimStart = ride->Target.X + ride->Size.X;
    Screenshot("ride_end_arrive");
    ASSERT_TRUE(StepUntil([&] { return !player.ControlsLocked && player.OnGround; }, RideFrames))
        << "the player at " << player.Position.X << "," << player.Position.Y;
    EXPECT_GE(player.Position.X, rimStart - Cell / 2.0f) << "thrown short of the far rim";
    EXPECT_EQ(player.DeathTimer, 0.0f);
    EXPECT_EQ(player.Lives, lives);

    const auto back = levelquery::First<LevelDoor>(*MainGame::CurrentLevel);
    ASSERT_TRUE(back);
    EXPECT_TRUE(Walk(fw::Keys::Right, [&] { return player.Position.X >= back->Position.X - DoorReach; }));
    EXPECT_EQ(player.DeathTimer, 0.0f);
    Screenshot("ride_end_door");
}

TEST_F(RoomMachinesRunTest, TheLowerLandingsBeamSweepsTheFloorAndTheCatwalkLeadsOn) {
    Player& player = Arrive(levelname::LevelNameLoweredLiftRoom, 31);
    const auto machine = levelquery::First<BeamEmitter>(*MainGame::CurrentLevel);
    ASSERT_TRUE(machine);
    Screenshot("lift_low_arrive");
    // Where he stands on the floor, a few steps on, the beam runs...
    EXPECT_TRUE(Swept(*machine, player.Bounds())) << "the beam should sweep the lower floor";
    // ... and walking on into it sends him back to the checkpoint by the landing's door, which he
    // passes as he comes in.
    const auto back = DoorTo(LiftHall);
    ASSERT_TRUE(back);
    ASSERT_TRUE(Walk(fw::Keys::Left, [&] { return player.Position.X <= back->Position.X; }));
    EXPECT_EQ(MainGame::ProgressRecordInstance->CheckpointLevel, levelname::LevelNameLoweredLiftRoom);
    const fw::Vector2 cameIn = player.Position;
    WalkHopping(
        fw::Keys::Right, [&] { return player.HazardTimer >= 1.0f; }, WalkFrames);
    ASSERT_GE(player.HazardTimer, 1.0f) << "the beam should sweep the lower floor";
    ASSERT_TRUE(StepUntil([&] { return Playing() && player.HazardTimer <= 0.0f && player.OnGround; }, RideFrames));
    EXPECT_EQ(MainGame::CurrentLevel->FileName(), levelname::LevelNameLoweredLiftRoom);
    EXPECT_NEAR(player.Position.X, cameIn.X, Cell) << "back at the landing's door";

    // The catwalk above leads to the door up to the upper landing, clear of the beam.
    ASSERT_TRUE(Climb(LowerLandingLadder, fw::Keys::Up));
    EXPECT_FALSE(Swept(*machine, player.Bounds()));
    const auto door = DoorTo(levelname::LevelNameRaisedLiftRoom);
    ASSERT_TRUE(door);
    bool hurt = false;
    fw::input::KeyDown(fw::Keys::Up);  // off the ladder's top as he climbs out of it
    EXPECT_TRUE(Walk(
        fw::Keys::Right,
        [&] {
            hurt = hurt || player.HazardTimer >= 1.0f;
            return player.Position.X >= door->Position.X - DoorReach;
        },
        true));
    fw::input::KeyUp(fw::Keys::Up);
    EXPECT_FALSE(hurt) << "the catwalk crossed the beam";
    Screenshot("lift_low_door");
}

TEST_F(RoomMachinesRunTest, TheUpperLandingsFloorLeadsUnderTheBeamToTheFarLanding) {
    Player& player = Arrive(levelname::LevelNameRaisedLiftRoom, 37);
    const auto machine = levelquery::First<BeamEmitter>(*MainGame::CurrentLevel);
    ASSERT_TRUE(machine);
    Screenshot("lift_high_arrive");

    // Down to the floor, along under the catwalk, up to the far landing: a touch of the beam on the
    // way would have sent him back to his checkpoint.
    ASSERT_TRUE(Climb(UpperLandingLadderDown, fw::Keys::Down));
    EXPECT_FALSE(Swept(*machine, player.Bounds()));
    ASSERT_TRUE(Climb(UpperLandingLadderUp, fw::Keys::Up));
    EXPECT_EQ(MainGame::CurrentLevelName(), levelname::LevelNameRaisedLiftRoom);
    EXPECT_GT(Centre(), UpperLandingLadderUp * Cell) << "he should stand on the far landing";
    EXPECT_LT(player.HazardTimer, 1.0f);
    // The far landing stands at the catwalk's height, which the beam sweeps.
    EXPECT_TRUE(Swept(*machine, player.Bounds())) << "the beam should sweep the catwalk";
    Screenshot("lift_high_across");
}

}  // namespace
}  // namespace game
