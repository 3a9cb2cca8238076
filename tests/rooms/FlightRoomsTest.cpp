// The capsule's flight: the launch pad it leaves from, the launch bay it lands in, and the warp stations it
// opens.
#include <memory>

#include <gtest/gtest.h>

#include "RoomTestSupport.h"
#include "dialogue/FlightSequence.h"
#include "names/LevelNames.h"
#include "names/StoryBeat.h"
#include "objects/features/TalkingNpc.h"
#include "objects/structures/TransportCapsule.h"
#include "player/Player.h"
#include "progress/ProgressRecord.h"
#include "progress/StorySteps.h"
#include "rooms/LevelSetup.h"
#include "ui/Hud.h"
#include "ui/WarpMenu.h"

namespace game::roomtest {
namespace {

// Follows the capsule from one room to the next. The launch room's script requests the flight room
// and sets the story to CraftBoarded; the flight room's set-up acts on that value, seats the
// player, starts the flight and moves the story on to InFlight, so a later load does not start it
// again. The warp test at the end likewise runs one set-up twice to show that its effect comes
// once.
TEST_F(LevelSetupTest, FlightRoomRemovesItsCharacterOnlyAfterTwelve) {
    for (int progress : {StoryBeat::LandedAtTheBay, StoryBeat::SentUpTheWatchtower}) {
        level_.Objects.clear();
        auto npc = std::make_shared<TalkingNpc>();
        npc->AutoScriptId = 220;
        level_.Objects.push_back(npc);
        story::SetStoryProgressForTests(Progress(), progress);
        LevelSetup::Run(Room(levelname::LevelNameFlightRoom));
        EXPECT_EQ(CountOf<TalkingNpc>(level_), progress == StoryBeat::LandedAtTheBay ? 1 : 0) << progress;
    }
}

TEST_F(RoomObjectsSetupTest, TheFlightStartsOnceAndRidesTheCapsule) {
    auto capsule = std::make_shared<TransportCapsule>(fw::Vector2(1000.0f, 300.0f));
    // The capsule has to be in the level before the set-up runs, which looks for it there.
    level_.Objects = {capsule};
    story::SetStoryProgressForTests(Progress(), StoryBeat::CraftBoarded);
    LevelSetup::Run(Room(levelname::LevelNameFlightRoom));
    Player& player = *MainGame::PlayerInstance;
    EXPECT_TRUE(MainGame::FlightSequenceInstance->IsActive);
    EXPECT_TRUE(capsule->Open);
    // The seat is reckoned from the capsule: 1000 + 32 and 300 + 20.
    EXPECT_EQ(player.Position, fw::Vector2(1032.0f, 320.0f));
    EXPECT_TRUE(player.Scripted);
    EXPECT_EQ(player.Facing, -1);
    EXPECT_EQ(Progress().StoryProgress, StoryBeat::InFlight);

    // Loaded again at 11 nothing starts; without a capsule the story waits at 10.
    MainGame::FlightSequenceInstance->IsActive = false;
    // The flag was cleared by hand, so it would be true again if this load started a flight.
    LevelSetup::Run(Room(levelname::LevelNameFlightRoom));
    EXPECT_FALSE(MainGame::FlightSequenceInstance->IsActive);
    level_.Objects.clear();
    story::SetStoryProgressForTests(Progress(), StoryBeat::CraftBoarded);
    // A place far from any seat, to show that without a capsule the player is not moved, though
    // the sequence does become active.
    player.Position = fw::Vector2(5.0f, 5.0f);
    LevelSetup::Run(Room(levelname::LevelNameFlightRoom));
    EXPECT_TRUE(MainGame::FlightSequenceInstance->IsActive);
    EXPECT_EQ(Progress().StoryProgress, StoryBeat::CraftBoarded);
    EXPECT_EQ(player.Position, fw::Vector2(5.0f, 5.0f));
}

TEST_F(RoomScriptTest, TheCapsuleRoomSendsAShutCapsuleOnItsFlight) {
    In(levelname::LevelNameProgressCapRoom, StoryBeat::RepairingTheLaunchPad);
    auto& capsule = Add<TransportCapsule>(fw::Vector2(0.0f, 0.0f));
    // The cover is still far from its closed place, so a scripted player alone is not enough.
    capsule.CoverOffset = -128.0f;
    P().Scripted = true;
    Frame();
    EXPECT_FALSE(MainGame::SwitchPending);
    // Half a unit short counts as shut, but now the player is not scripted. Only both together, as
    // in the last step, send the capsule off.
    capsule.CoverOffset = -0.5f;
    P().Scripted = false;
    Frame();
    EXPECT_FALSE(MainGame::SwitchPending);
    P().Scripted = true;
    Frame();
    EXPECT_TRUE(MainGame::SwitchPending);
    EXPECT_EQ(MainGame::NextLevelName, levelname::LevelNameFlightRoom);
    EXPECT_EQ(MainGame::NextEntryId, 0);
    EXPECT_EQ(Story(), StoryBeat::CraftBoarded);
}

TEST_F(LevelSetupTest, AWarpIsUnlockedOnceWithOneNotification) {
    LevelSetup::Run(Room(levelname::LevelNameWarpRoom3));
    LevelSetup::Run(Room(levelname::LevelNameWarpRoom3));
    // The slots count from 0, so the third warp room has index 2.
    EXPECT_TRUE(MainGame::WarpMenuInstance->Unlocked[2]);
    EXPECT_EQ(MainGame::HudInstance->Notifications.size(), 1u);
}

}  // namespace
}  // namespace game::roomtest
