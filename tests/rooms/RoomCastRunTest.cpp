// The game itself, headless and in this process: a slot continued at a room's checkpoint at a story
// value, and the player walking through the room by the keys, talking (Space) to whoever stands there.
// Who stands there follows the story, and whoever speaks is drawn where his words hang. With run
// pictures asked for (EMBER_RUN_PICTURES) each case leaves a picture of what he meets.
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "InProcessRun.h"
#include "dialogue/DialogueBox.h"
#include "dialogue/ScriptTexts.h"
#include "dialogue/ScriptTextsLate.h"
#include "fw/Input.h"
#include "level/Level.h"
#include "names/LevelNames.h"
#include "names/StoryBeat.h"
#include "objects/features/TalkingNpc.h"
#include "objects/structures/ScriptTrigger.h"
#include "player/Player.h"
#include "progress/ProgressRecord.h"
#include "rooms/RoomSteps.h"
#include "shell/MainGame.h"

namespace game {
namespace {

constexpr int kCastRunSeed = 5;
constexpr int kCastWalkFrames = 900;       // a walk across a small room
constexpr int kCastTalkPresses = 20;       // presses of Space before someone must answer
constexpr float kCastArrivedSlack = 8.0f;  // units either side of where he walks to
constexpr float kCastCell = 64.0f;

class RoomCastRunTest : public test::InProcessRun {
protected:
    // A folder for each case, so that each case's pictures stay beside the others'.
    RoomCastRunTest()
        : InProcessRun(std::string("rooms-cast-") + ::testing::UnitTest::GetInstance()->current_test_info()->name()) {}

    static Player& Hero() { return *MainGame::PlayerInstance; }
    static const std::vector<DialogueLine>& Lines() { return MainGame::DialogueBoxInstance->Lines; }
    static bool Talking() { return !Lines().empty(); }

    // Walks (hopping over steps) until he stands at x, or until someone starts talking on the way.
    void WalkTo(float x) {
        const fw::Keys key = Hero().Position.X < x ? fw::Keys::Right : fw::Keys::Left;
        WalkHopping(
            key, [&] { return Talking() || std::abs(Hero().Position.X - x) <= kCastArrivedSlack; }, kCastWalkFrames);
        Steps(2);
    }
    // Presses Space until a line shows; false when nobody answers.
    bool TalkHere() {
        for (int i = 0; i < kCastTalkPresses && !Talking(); ++i) Tap(fw::Keys::Space);
        return Talking();
    }
    // Presses Space until every line shown is read.
    void ReadAll() {
        for (int i = 0; i < 200 && Talking(); ++i) Tap(fw::Keys::Space);
    }
    template <class T>
    static std::vector<std::shared_ptr<T>> Standing() {
        std::vector<std::shared_ptr<T>> out;
        for (const auto& o : MainGame::CurrentLevel->Objects)
            if (auto t = std::dynamic_pointer_cast<T>(o)) out.push_back(t);
        return out;
    }
    static std::shared_ptr<TalkingNpc> Character(int look) {
        for (const auto& n : Standing<TalkingNpc>())
            if (n->Look == look) return n;
        return nullptr;
    }
    // Two cells short of the room's right wall, where the player stands in the last cell before it.
    static float RightFarWall() { return rooms::RightEdge(*MainGame::CurrentLevel) - 2.0f * kCastCell; }
    void Picture(const std::string& name) {
        if (std::getenv("EMBER_RUN_PICTURES")) Screenshot(name);
    }
    // Walks up beside the character, talks, and answers whether his first line is his and hangs from him.
    ::testing::AssertionResult HeSays(const std::shared_ptr<TalkingNpc>& who, const std::string& speaker,
                                      const std::string& picture) {
        if (!who) return ::testing::AssertionFailure() << speaker << "nobody there";
        WalkTo(who->Position.X - kCastCell / 2.0f);
        if (!TalkHere()) return ::testing::AssertionFailure() << speaker << "says nothing";
        Picture(picture);
        const DialogueLine& first = Lines().front();
        if (first.Speaker != speaker || first.Anchor != who->Position)
            return ::testing::AssertionFailure()
                   << "the first line is \"" << first.Text << "\" from " << first.Anchor.X << "," << first.Anchor.Y
                   << ", he stands at " << who->Position.X << "," << who->Position.Y;
        return ::testing::AssertionSuccess();
    }
};

constexpr int kBrannLook = 2;
constexpr int kTallyLook = 15;

// Long before the mountain shakes the lookout is empty: nobody stands there, no stone glows by the far
// wall, and a walk to it with Space pressed there starts no talk.
TEST_F(RoomCastRunTest, TheLookoutIsEmptyBetweenItsStoryPoints) {
    ASSERT_TRUE(ContinueAtCheckpoint(kCastRunSeed, levelname::LevelNameLookout, StoryBeat::HiveQueenFightStarted));
    EXPECT_TRUE(Standing<TalkingNpc>().empty());
    EXPECT_TRUE(Standing<ScriptTrigger>().empty());
    WalkTo(RightFarWall());
    EXPECT_FALSE(Talking()) << Lines().front().Text;
    EXPECT_FALSE(TalkHere()) << Lines().front().Text;
    Picture("lookout_40");
    EXPECT_EQ(MainGame::ProgressRecordInstance->StoryProgress, StoryBeat::HiveQueenFightStarted);
}

// On the morning after the mountain shook Tally and Old Brann wait there, drawn where their words hang:
// hers are of the night's watch, his start the dawn's talk.
TEST_F(RoomCastRunTest, TheLookoutsDawnCastStandsWhereItSpeaks) {
    ASSERT_TRUE(ContinueAtCheckpoint(kCastRunSeed, levelname::LevelNameLookout, StoryBeat::MountainShook));
    EXPECT_TRUE(Standing<ScriptTrigger>().empty());
    const auto tally = Character(kTallyLook);
    ASSERT_TRUE(HeSays(tally, text::SpeakerTally, "lookout_57_tally"));
    EXPECT_EQ(Lines().front().Text, text::TallyAtDawnWaiting);
    ReadAll();
    const auto brann = Character(kBrannLook);
    ASSERT_TRUE(HeSays(brann, text::SpeakerOldBrann, "lookout_57_brann"));
    EXPECT_EQ(Lines().front().Text, text::LookoutLines[0]);
}

// At the story's end the ember stone stands by the far wall and speaks the Ember's words; nobody else
// is there.
TEST_F(RoomCastRunTest, TheLookoutsStoneWakesAtTheStorysEnd) {
    ASSERT_TRUE(ContinueAtCheckpoint(kCastRunSeed, levelname::LevelNameLookout, StoryBeat::StoryEnded));
    EXPECT_TRUE(Standing<TalkingNpc>().empty());
    const auto stones = Standing<ScriptTrigger>();
    ASSERT_EQ(stones.size(), 1u);
    WalkTo(stones[0]->Position.X + kCastCell / 2.0f);
    ASSERT_TRUE(TalkHere());
    Picture("lookout_71_stone");
    EXPECT_EQ(Lines().front().Text, text::EmberGiftLine1);
    EXPECT_EQ(Lines().front().Anchor, stones[0]->Position);
}

}  // namespace
}  // namespace game
