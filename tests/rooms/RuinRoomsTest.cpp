// The fog halls and the ruins past them: the fog hall's hint, and the characters of the old tower's and the
// vaults' offices (with the turret yard's keeper) who speak by the story's flags.
#include <memory>

#include <gtest/gtest.h>

#include "RoomTestSupport.h"
#include "dialogue/DialogueScripts.h"
#include "names/LevelNames.h"
#include "names/StoryBeat.h"
#include "objects/features/TalkingNpc.h"
#include "progress/ProgressRecord.h"
#include "progress/StorySteps.h"
#include "rooms/LevelSetup.h"

namespace game::roomtest {
namespace {

TEST_F(LevelSetupTest, CharacterScriptsFollowTheirFlags) {
    level_.Objects = {Talker(1, 100.0f, 890), Talker(2, 100.0f, 5)};
    story::SetStoryProgressForTests(Progress(), StoryBeat::HiveQueenFightStarted);
    LevelSetup::Run(Room(levelname::LevelNameTurretRoom));
    auto first = std::dynamic_pointer_cast<TalkingNpc>(level_.Objects[0]);
    auto second = std::dynamic_pointer_cast<TalkingNpc>(level_.Objects[1]);
    EXPECT_EQ(first->AutoScriptId, 890);
    EXPECT_EQ(second->AutoScriptId, 0);
    story::SetStoryProgressForTests(Progress(), StoryBeat::HiveQueenDefeated);
    LevelSetup::Run(Room(levelname::LevelNameTurretRoom));
    EXPECT_EQ(CountOf<TalkingNpc>(level_), 1);
    Progress().StoryFlag7 = true;
    LevelSetup::Run(Room(levelname::LevelNameTowerOffice));
    EXPECT_EQ(second->AutoScriptId, 0);
    LevelSetup::Run(Room(levelname::LevelNameVaultOffice));
    EXPECT_EQ(second->AutoScriptId, 660);
    EXPECT_EQ(second->AutoScriptRadius, 128);
}

TEST_F(RoomScriptTest, TheEffectRoomsScriptStartsOnceAfterAMinute) {
    In(levelname::LevelNameEffectRoomA, StoryBeat::NewGame);
    MainGame::LevelTime = 60000.0f;
    Frame();
    EXPECT_EQ(DialogueScripts::RunCount, 0);
    MainGame::LevelTime = 60016.0f;
    Frame();
    Frame();
    EXPECT_EQ(DialogueScripts::RunCount, 1);
    EXPECT_EQ(DialogueScripts::LastScriptId, 2000);
    EXPECT_TRUE(MainGame::ProgressRecordInstance->StoryFlag1);
}

}  // namespace
}  // namespace game::roomtest
