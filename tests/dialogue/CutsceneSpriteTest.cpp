/*
 * Builds cut-scene sprites by kind number and feeds them fixed time steps to check their layout,
 * frame stepping, ending and the scripts they start. A sprite takes its cell size, frame count and
 * direction from its kind at construction, and Update then moves Frame until it holds, loops or
 * clears Alive. The screen fade, the story value and the script counters are statics shared with
 * the sprites, so tests set them, or note their value, before stepping.
 */
#include <memory>
#include <vector>

#include "DialogueTestSupport.h"
#include "dialogue/CutsceneSprite.h"
#include "dialogue/DialogueScripts.h"
#include "names/CueNames.h"
#include "names/StoryBeat.h"
#include "progress/StorySteps.h"

namespace game::dialoguetest {
namespace {

class CutsceneSpriteTest : public DialogueTest {
protected:
    // Frames of 16 ms until the sprite's frame changes (or `limit` frames pass); answers the count.
    static int FramesToStep(CutsceneSprite& s, int limit = 1000) {
        const int before = s.Frame;
        for (int i = 1; i <= limit; ++i) {
            s.Update(Ms(16));
            // Alive is watched as well because a sprite can end without changing its frame, as a
            // backward one does at frame 0.
            if (s.Frame != before || !s.Alive) return i;
        }
        // The same number comes back when the change falls on the last frame allowed, so a result
        // equal to the limit does not prove that the sprite stood still.
        return limit;
    }
};

TEST_F(CutsceneSpriteTest, KindsTakeTheirRows) {
    // Kinds 10 and 11 run backwards from frame 9, although their count is 12. Kinds 12 and -1 have
    // no layout and must give an empty cell at the origin, yet still be alive.
    const struct {
        int kind;
        fw::Vector2 at;
        int w, h, frames, start;
        bool holds, backwards;
    } rows[] = {
        {0, {90, 464}, 34, 28, 18, 0, false, false},    {1, {0, 0}, 27, 24, 6, 0, false, false},
        {2, {740, 232}, 32, 23, 10, 0, true, false},    {6, {-20, 1344}, 353, 53, 28, 0, true, false},
        {8, {312, 120}, 161, 60, 14, 0, true, false},   {10, {580, 392}, 106, 15, 12, 9, true, true},
        {11, {1384, 1208}, 106, 15, 12, 9, true, true}, {12, {0, 0}, 0, 0, 0, 0, false, false},
        {-1, {0, 0}, 0, 0, 0, 0, false, false},
    };
    for (const auto& r : rows) {
        CutsceneSprite s(r.kind);
        EXPECT_EQ(s.Position, r.at) << r.kind;
        EXPECT_EQ(s.CellWidth, r.w) << r.kind;
        EXPECT_EQ(s.CellHeight, r.h) << r.kind;
        EXPECT_EQ(s.FrameCount, r.frames) << r.kind;
        EXPECT_EQ(s.Frame, r.start) << r.kind;
        EXPECT_EQ(s.HoldAtEnd, r.holds) << r.kind;
        EXPECT_EQ(s.Reverse, r.backwards) << r.kind;
        EXPECT_EQ(s.Alpha, 255);
        EXPECT_TRUE(s.Alive);
    }
}

// A kind with no speed, a one-frame still and an unknown kind all stand still for good.
TEST_F(CutsceneSpriteTest, SpeedZeroStillsAndUnknownKindsNeverAnimate) {
    CutsceneSprite stopped(8);
    // Kind 8 has 14 frames, so only the zero speed can keep it still.
    stopped.FramesPerSecond = 0.0f;
    CutsceneSprite still(3);
    CutsceneSprite unknown(40);
    for (int i = 0; i < 600; ++i) {
        stopped.Update(Ms(16));
        still.Update(Ms(16));
        unknown.Update(Ms(17));
    }
    EXPECT_EQ(stopped.Frame, 0);
    EXPECT_EQ(still.Frame, 0);
    EXPECT_EQ(unknown.Frame, 0);
    EXPECT_TRUE(stopped.Alive && still.Alive && unknown.Alive);
}

TEST_F(CutsceneSpriteTest, ForwardHoldsItsLastFrameAndBackwardEndsAfterFrameZero) {
    CutsceneSprite forward(5);
    for (int i = 0; i < 300; ++i) forward.Update(Ms(16));
    EXPECT_EQ(forward.Frame, 9);
    EXPECT_TRUE(forward.Alive);

    CutsceneSprite back(10);
    std::vector<int> seen{back.Frame};
    while (back.Alive && seen.size() < 50) {
        FramesToStep(back);
        seen.push_back(back.Frame);
    }
    // The start, nine steps down, and a second 0 for the step that ends the sprite: it clears
    // Alive and Reverse but leaves Frame at 0.
    EXPECT_EQ(seen, (std::vector<int>{9, 8, 7, 6, 5, 4, 3, 2, 1, 0, 0}));
    EXPECT_FALSE(back.Alive);
    EXPECT_FALSE(back.Reverse);

    CutsceneSprite once(1);  // does not hold: gone after its last frame
    for (int i = 0; i < 100 && once.Alive; ++i) once.Update(Ms(16));
    EXPECT_FALSE(once.Alive);
}

// A 16 fps frame lasts 62.5 ms: 16 ms frames pass it at the 4th (64), 17 ms frames too (68); the
// remainder is dropped, so both play nine steps in 36 frames.
TEST_F(CutsceneSpriteTest, SixteenAndSeventeenMsFramesBothPlayThrough) {
    for (int ms : {16, 17}) {
        CutsceneSprite s(7);
        int frames = 0;
        while (s.Frame < 9 && frames < 1000) {
            s.Update(Ms(ms));
            ++frames;
        }
        EXPECT_EQ(s.Frame, 9) << ms;
        // The 17 ms case shows that the remainder is dropped: if it were carried over, nine steps
        // of 62.5 ms, 562.5 ms in all, would be done in frame 34.
        EXPECT_EQ(frames, 36) << ms;
    }
}

TEST_F(CutsceneSpriteTest, AScreenFadeHoldsEveryAnimation) {
    CutsceneSprite s(0);
    // Any step during these 1600 ms would show, as the sprite steps within 10 frames once the fade
    // is back at zero.
    MainGame::FadeAlpha = 120;
    for (int i = 0; i < 100; ++i) s.Update(Ms(16));
    EXPECT_EQ(s.Frame, 0);
    MainGame::FadeAlpha = 0;
    EXPECT_LT(FramesToStep(s), 10);
}

TEST_F(CutsceneSpriteTest, TheCollapseLoopsItsTailAndRunsItsScriptOnce) {
    CutsceneSprite s(CutsceneSprite::CollapseKind);
    for (int i = 0; i < 3000; ++i) s.Update(Ms(16));
    // After 48 seconds the sprite must be somewhere in its closing loop of five frames, 23 to 27;
    // which one depends on the timing.
    EXPECT_GE(s.Frame, 23);
    EXPECT_LE(s.Frame, 27);
    EXPECT_TRUE(s.ScriptDone);
    EXPECT_TRUE(CuePlayed(cue::CueCutsceneCollapse));
    int runs = 0;
    // RunCount keeps adding up across sprites, so the count is taken after the first pass and only
    // the difference is checked.
    const int before = DialogueScripts::RunCount;
    for (int i = 0; i < 3000; ++i) {
        s.Update(Ms(16));
        runs = DialogueScripts::RunCount - before;
    }
    EXPECT_EQ(runs, 0) << "the script ran once, on the first pass";
    EXPECT_EQ(DialogueScripts::LastScriptId, 1014);
}

TEST_F(CutsceneSpriteTest, TheWakerRunsItsScriptOnlyAtItsStoryValue) {
    for (int story : {StoryBeat::SentBackToTheWorkshop, StoryBeat::StoryEnded}) {
        story::SetStoryProgressForTests(*MainGame::ProgressRecordInstance, story);
        // The last id stays set from earlier scripts, so it is cleared for each story value; a
        // remaining 0 then means that no script ran.
        DialogueScripts::LastScriptId = 0;
        CutsceneSprite s(CutsceneSprite::WakerKind);
        for (int i = 0; i < 2000; ++i) s.Update(Ms(16));
        // The animation and its cue play at both story values; only the script depends on the
        // story.
        EXPECT_EQ(s.Frame, 9);
        EXPECT_EQ(DialogueScripts::LastScriptId, story == StoryBeat::StoryEnded ? 701 : 0) << story;
        EXPECT_TRUE(CuePlayed(cue::CueCutsceneWake));
    }
}

TEST_F(CutsceneSpriteTest, SheetsAreReadByTheirLayout) {
    // The frame number divided by the row length gives the row, and the remainder the column:
    // frame 23 in rows of five is row 4, column 3. For kind 7 the column step stays 106 though
    // only 18 is shown.
    const struct {
        int kind, frame;
        fw::Rectangle source;
    } cases[] = {
        {6, 23, {3 * 353, 4 * 53, 353, 53}},                            // rows of five
        {8, 6, {6 * 161, 0, 161, 60}},       {8, 7, {0, 60, 161, 60}},  // rows of seven
        {7, 3, {3 * 106, 0, 18, 15}},                                   // the hatch at x 580 shows an 18-wide slice
        {5, 3, {3 * 106, 0, 106, 15}},
    };
    for (const auto& c : cases) {
        CutsceneSprite s(c.kind);
        s.Frame = c.frame;
        EXPECT_EQ(s.SourceRect(), c.source) << c.kind << " " << c.frame;
    }
}

}  // namespace
}  // namespace game::dialoguetest
