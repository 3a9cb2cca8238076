// The game itself, headless and in this process: a new game from the title, then through the spawn
// yard's door into the ambush hall. The player walks up to the hooded strangers; Wick's lines run,
// the strangers turn one by one and hopping gunners stand where they were.
#include <functional>
#include <memory>

#include <gtest/gtest.h>

#include "InProcessRun.h"
#include "enemies/shooters/HoppingGunner.h"
#include "fw/Input.h"
#include "level/Level.h"
#include "level/LevelQuery.h"
#include "names/StoryBeat.h"
#include "objects/features/TalkingNpc.h"
#include "objects/features/TimedFoeSpawner.h"
#include "objects/structures/ScriptTrigger.h"
#include "player/Player.h"
#include "progress/ProgressRecord.h"
#include "shell/MainGame.h"

namespace game {
namespace {

constexpr int DoorToTheAmbush = 97;
constexpr const char* MapOfTheAmbush = "ambush_hall.tmx";
constexpr int Strangers = 4;
constexpr int StoryOnEntry = StoryBeat::AtTheAmbushHall;   // the hall's set-up marks the ambush as ahead
constexpr int StoryAfter = StoryBeat::AmbushFoesStanding;  // a stranger turned: the ambush is under way

class AmbushHallRunTest : public test::InProcessRun {
protected:
    AmbushHallRunTest() : InProcessRun("objects-ambush-hall") {}

    static int Count(const std::function<bool(const Enemy&)>& match) {
        int n = 0;
        for (const auto& foe : MainGame::CurrentLevel->Foes) n += match(*foe) ? 1 : 0;
        return n;
    }
};

TEST_F(AmbushHallRunTest, TheStrangersTurnIntoGunnersWhenThePlayerComesNear) {
    ASSERT_TRUE(StartNewGame(3));
    ASSERT_TRUE(EnterLevel(MapOfTheAmbush, DoorToTheAmbush));  // as the door in the spawn yard asks for it
    Level& level = *MainGame::CurrentLevel;
    EXPECT_EQ(MainGame::ProgressRecordInstance->StoryProgress, StoryOnEntry);
    int strangers = 0;
    levelquery::ForEvery<TalkingNpc>(level, [&](TalkingNpc& npc) { strangers += npc.Look == 17 ? 1 : 0; });
    ASSERT_EQ(strangers, Strangers);
    const auto trigger = levelquery::First<ScriptTrigger>(level);
    ASSERT_TRUE(trigger);
    Steps(20);
    Screenshot("arrive");

    // Up to the trigger: coming near is enough.
    fw::input::KeyDown(fw::Keys::Right);
    ASSERT_TRUE(StepUntil([&] { return trigger->Used; }, 300));
    fw::input::KeyUp(fw::Keys::Right);
    Steps(60);
    Screenshot("they_talk");
    ASSERT_TRUE(StepUntil([&] { return levelquery::First<TimedFoeSpawner>(level) != nullptr; }, 900))
        << "Wick's third line turns them";
    Steps(30);
    Screenshot("they_turn");
    ASSERT_TRUE(StepUntil(
        [&] {
            return !levelquery::First<TimedFoeSpawner>(level) &&
                   Count([](const Enemy& e) { return dynamic_cast<const HoppingGunner*>(&e) != nullptr; }) == Strangers;
        },
        900))
        << "every stranger becomes a gunner where it stood";
    EXPECT_EQ(MainGame::ProgressRecordInstance->StoryProgress, StoryAfter);
    EXPECT_FALSE(MainGame::PlayerInstance->ControlsLocked) << "the turn gives the controls back";
    int left = 0;
    levelquery::ForEvery<TalkingNpc>(level, [&](TalkingNpc& npc) { left += npc.Look == 17 ? 1 : 0; });
    EXPECT_EQ(left, 0);
    Steps(20);
    Screenshot("gunners");
}

}  // namespace
}  // namespace game
