// The story played through, in-process and headless, one step per story value: each step starts from
// a continue of the slot the step before it saved, with the game shut down (which saves, as quitting
// does) and the shared state reset in between, as a new process would start. Every continue must land
// in a level of this world with a player who walks when the keys are held.
//
// The steps are a table: a chain starts from a new game or from one of the prepared save files the
// title lists, and each step plays on from the continue. Where the world still lacks the room a story
// value sends the player to, its chain stops; the next steps are appended when the room exists.
#include <gtest/gtest.h>

#include "PlaythroughRun.h"

namespace game {
namespace {

using test::PlaythroughStep;

class PlaythroughRunTest : public test::PlaythroughRun {
public:
    PlaythroughRunTest() : PlaythroughRun("shell-playthrough") {}
};

// ---- From a new game ------------------------------------------------------------------------------

TEST_F(PlaythroughRunTest, FromANewGame) {
    OwnFolder();
    ASSERT_TRUE(StartNewGame(8));
    RunChain<PlaythroughRunTest>({
        {"a new game: into the hollow, where the hermit tells where the fire went", -1,
         [](PlaythroughRunTest& t) -> ::testing::AssertionResult {
             if (auto in = t.EnterLevel("hermit_hollow.tmx", 23); !in) return in;
             return t.TalkToTheFirstCharacter();
         },
         2},
        // Story 2 sends the player to the hermit's room; its steps follow when the room is in the world.
    });
}

// ---- From the prepared saves ----------------------------------------------------------------------

// The title's saved-games page lists every shipped file, and each starts play where it was made.
TEST_F(PlaythroughRunTest, EveryPreparedSaveIsListedAndStartsInPlay) {
    const struct {
        const char* File;
        int Story;
        const char* Level;
    } saves[] = {{"01_before_the_crusher.sav", 21, "gatehouse.tmx"},
                 {"02_before_the_gate_boss.sav", 46, "gate_boss.tmx"},
                 {"03_the_last_fight.sav", 70, "final_boss.tmx"}};
    for (const auto& save : saves) {
        SCOPED_TRACE(save.File);
        ASSERT_TRUE(StartPrepared(save.File, save.Story, false));
        EXPECT_EQ(MainGame::CurrentLevelName(), save.Level);
        Restart();
    }
}

// The chains from the prepared saves (the crusher's fight, the gate boss's, the last fight and the
// credits) follow here: continued into the gatehouse at its story value the player does not walk
// yet (he stands pulled to the door's column), which the first of them must show walking.

}  // namespace
}  // namespace game
