// The main of every game test binary: each test starts from the one reset of the game's shared
// state, so tests pass in any order and alone. The reset runs again after each test, so nothing a
// test made outlives it (a screen still pointing at its game, a texture of its device).
#include <gtest/gtest.h>

#include "shell/MainGame.h"

namespace {

class SharedStateReset : public ::testing::EmptyTestEventListener {
    // Before the fixture is made, so its SetUp starts from the reset state.
    void OnTestStart(const ::testing::TestInfo&) override { game::MainGame::ResetSharedState(); }
    // After the fixture is gone.
    void OnTestEnd(const ::testing::TestInfo&) override { game::MainGame::ResetSharedState(); }
};

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new SharedStateReset);
    return RUN_ALL_TESTS();
}
