// The main of every game test binary: each test starts from the one reset of the game's shared
// state, so tests pass in any order and alone. The reset runs again after each test, so nothing a
// test made outlives it (a screen still pointing at its game, a texture of its device).
//
// A test in which the game refused a story step no row of the step table declares, or a level change
// into a room the story keeps shut, fails: the game logs and counts each (a test that makes one on
// purpose takes its count back to 0 once it has looked at it).
#include <gtest/gtest.h>

#include "shell/MainGame.h"

namespace {

class SharedStateReset : public ::testing::EmptyTestEventListener {
    // Before the fixture is made, so its SetUp starts from the reset state.
    void OnTestStart(const ::testing::TestInfo&) override { game::MainGame::ResetSharedState(); }
    // After the fixture is gone; the end events run in reverse order of the listeners, so a failure
    // added here is printed with the test.
    void OnTestEnd(const ::testing::TestInfo&) override {
        if (const int refused = game::MainGame::RefusedStorySteps; refused > 0)
            ADD_FAILURE() << refused << " story step(s) that no row of the step table declares were refused "
                          << "(the log's \"story step refused\" lines name them)";
        if (const int refused = game::MainGame::RefusedRoomEntries; refused > 0)
            ADD_FAILURE() << refused << " level change(s) into a room the story keeps shut were refused "
                          << "(the log's \"room shut by the story\" lines name them)";
        game::MainGame::ResetSharedState();
    }
};

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new SharedStateReset);
    return RUN_ALL_TESTS();
}
