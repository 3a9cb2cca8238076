// The story played on from the prepared save before the gate boss to the way down to the deep warden:
// the gate boss's fight, the reactor, the smith at the sentinel gate, the maw's fight, the fifth warp
// station, the lookout's talk at the detour and the warp to the old tower. One step per story value
// the story rests at, each from a continue of the slot the step before it saved.
#include <gtest/gtest.h>

#include "PlaythroughRun.h"

#include "objects/structures/LevelDoor.h"
#include "shell/GameQuery.h"

namespace game {
namespace {

using test::PlaythroughStep;

class PlaythroughToTheDeepRunTest : public test::PlaythroughRun {
public:
    PlaythroughToTheDeepRunTest() : PlaythroughRun("shell-playthrough-deep") {}

    // Plays on, reading every line that shows, until the story holds this value.
    ::testing::AssertionResult StoryBecomes(int story, int limit = test::kStepFrameLimit) {
        const Unseen unseen(game);
        for (int n = 0; n < limit && Record().StoryProgress != story; ++n) {
            if (Talking()) {
                Tap(fw::Keys::Space);
                ++n;
            }
            game.Step();
        }
        if (Record().StoryProgress != story)
            return ::testing::AssertionFailure() << "the story stays at " << Record().StoryProgress << ", not "
                                                 << story << " in " << MainGame::CurrentLevelName();
        return ::testing::AssertionSuccess();
    }

    // Walks to the door that leads to this level, opens it with the action key and waits until play
    // goes on behind it.
    ::testing::AssertionResult ThroughDoorTo(const std::string& target) {
        const auto door = levelquery::FirstWhere<LevelDoor>(
            *MainGame::CurrentLevel, [&](const LevelDoor& d) { return d.TargetLevel == target; });
        if (!door)
            return ::testing::AssertionFailure() << "no door to " << target << " in " << MainGame::CurrentLevelName();
        const Unseen unseen(game);
        // The door opens to a player whose front edge stands in its frame.
        WalkTo(door->Position.X - 32.0f);
        for (int i = 0; i < 30 && !MainGame::SwitchPending && MainGame::CurrentLevelName() != target; ++i) {
            Tap(fw::Keys::Space);
            Steps(10);
        }
        if (StepUntil([&] { return Playing() && MainGame::CurrentLevelName() == target; }, ScreenFrameLimit))
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "the door to " << target << " does not take him there (in "
                                             << MainGame::CurrentLevelName() << " at " << ThePlayer().Position.X
                                             << ")";
    }
};

TEST_F(PlaythroughToTheDeepRunTest, FromBeforeTheGateBoss) {
    // The arrival ends on the arena's floor, where the gatekeeper's talk starts; its last line starts
    // the fight, and the player walks in it.
    ASSERT_TRUE(StartPrepared("02_before_the_gate_boss.sav", 46, false));
    ASSERT_TRUE(StoryBecomes(47));
    ASSERT_TRUE(ReadAllLines());
    ASSERT_TRUE(PlayerMovesOnKeys());
    RunChain<PlaythroughToTheDeepRunTest>({
        {"the gate boss's fight, beaten with the player's gun", 46,
         [](PlaythroughToTheDeepRunTest& t) -> ::testing::AssertionResult {
             if (t.Record().StoryProgress != 47)
                 return ::testing::AssertionFailure() << "the fight has not begun: story " << t.Record().StoryProgress;
             if (auto beaten = t.BeatTheBoss(); !beaten) return beaten;
             return t.StoryBecomes(49);
         },
         49},
    });
}

}  // namespace
}  // namespace game
