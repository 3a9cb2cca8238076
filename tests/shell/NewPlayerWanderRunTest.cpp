// A new player who wanders off from the camp before talking to anybody: through every door and exit
// two rooms deep and back, by the bound keys. Nothing he finds that way may move the story past the
// step the camp itself leads to, and nothing is saved yet (the first save comes with the hermit).
#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "PlaythroughRun.h"
#include "shell/StoryBeat.h"

namespace game {
namespace NewPlayerWanderRunTestFile {
namespace {

class NewPlayerWanderRunTest : public test::PlaythroughRun {
public:
    NewPlayerWanderRunTest() : PlaythroughRun("shell-new-player-wander") {}

    static constexpr int RoomsDeep = 2;  // doors and exits away from the camp

    // Every room an open door or an exit of the current room leads to, in the order they stand (a
    // door the story has not reached yet stays shut to him, as it does to the world check).
    static std::vector<std::string> WaysOut() {
        std::vector<std::string> out;
        const auto add = [&](const std::string& t) {
            if (!t.empty() && std::find(out.begin(), out.end(), t) == out.end()) out.push_back(t);
        };
        levelquery::ForEvery<LevelDoor>(*MainGame::CurrentLevel, [&](const LevelDoor& d) {
            if (d.Enabled) add(d.TargetLevel);
        });
        levelquery::ForEvery<LevelExitZone>(*MainGame::CurrentLevel,
                                            [&](const LevelExitZone& z) { add(z.TargetLevel); });
        return out;
    }

    // Into each room this one leads to that he has not seen, deeper while `depth` lasts, and back.
    ::testing::AssertionResult Wander(int depth) {
        const std::string here = MainGame::CurrentLevelName();
        for (const std::string& next : WaysOut()) {
            if (!seen.insert(next).second) continue;
            if (auto in = CrossInto(next); !in) return in;
            highest = std::max(highest, Record().StoryProgress);
            if (Record().StoryProgress > StoryBeat::SentToTheTerminal)
                return ::testing::AssertionFailure()
                       << next << " (from " << here << ") moved the story to " << Record().StoryProgress;
            if (depth > 1)
                if (auto deeper = Wander(depth - 1); !deeper) return deeper;
            if (auto back = CrossInto(here); !back) return back;
        }
        return ::testing::AssertionSuccess();
    }

    std::set<std::string> seen;
    int highest = StoryBeat::NewGame;
};

TEST_F(NewPlayerWanderRunTest, TwoRoomsFromTheCampNothingMovesTheStoryOrSaves) {
    ASSERT_TRUE(StartTitle(1));
    ASSERT_TRUE(NewGameByKeys(1));
    seen.insert(MainGame::CurrentLevelName());
    {
        const Unseen unseen(game);
        ASSERT_TRUE(Wander(RoomsDeep));
    }
    EXPECT_GE(seen.size(), 10u) << "the camp leads to fewer rooms than a new player finds";
    EXPECT_LE(highest, StoryBeat::SentToTheTerminal);
    game.Shutdown();  // quitting saves what must be saved
    for (const auto& f : std::filesystem::directory_iterator(dir / "docs"))
        EXPECT_EQ(f.path().filename().string().rfind("slot", 0), std::string::npos)
            << f.path().filename() << " was saved before the story began";
}

}  // namespace
}  // namespace NewPlayerWanderRunTestFile
}  // namespace game
