/*
 * Plays the self-running dialogue box and the speech bubble one Update at a time and counts
 * frames, so the expected numbers depend on the step length passed to Ms. Both objects are reached
 * through MainGame's statics, as are the camera, fonts and textures they use. Lines are queued
 * first, Updates then grow, type and turn them, and box actions are also called directly to see
 * what they do to the level's objects. Drawing is checked from recorded draws, which need the
 * blank and button textures set beforehand.
 */
#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "DialogueTestSupport.h"
#include "fw/Texture2D.h"
#include "names/CueNames.h"
#include "names/StoryBeat.h"
#include "objects/features/Talker.h"
#include "objects/features/TalkingNpc.h"
#include "objects/features/TimedFoeSpawner.h"
#include "progress/StoryTriggers.h"

namespace game::dialoguetest {
namespace {

using AltBoxTest = DialogueTest;

DialogueBoxAlt& Alt() { return *MainGame::DialogueBoxAltInstance; }

// A line of n characters after its label takes about n x 25 ms plus 120 held frames, with no input.
TEST_F(AltBoxTest, PlaysByItselfAndHoldsACompleteLine120Frames) {
    // Its action 1 is the turret keeper's warning read: the turret yard's step.
    level->Name = "turret_yard.tmx";
    // The story starts at the earlier value, so the later check can only pass if the line's action
    // moved it on.
    story::SetStoryProgressForTests(*MainGame::ProgressRecordInstance, StoryBeat::TurretKeeperWarning);
    Alt().AddActionLine("A: ", "A: abcd", 1, {900, 400});
    Alt().AddLine("B: ", "B: next", {900, 400});
    int frames = 0;
    while (Alt().Lines.size() == 2 && frames < 1000) {
        Press();  // nothing the player does matters
        Alt().Update(Ms(26));
        Release();
        ++frames;
    }
    // 17 frames pass before the first letter, then abcd takes one 26 ms frame per letter, as each
    // needs about 25 ms, and the finished line is held for 120: 141 in all.
    EXPECT_EQ(frames, 17 + 4 + 120);
    EXPECT_EQ(MainGame::ProgressRecordInstance->StoryProgress, StoryBeat::TurretKeeperWarned) << "its own action 1";
    EXPECT_EQ(player->Facing, -1);
    // The first line spent frames on its four letters only, while this one counts from its first
    // character, so Revealed is 1 and not past the label.
    EXPECT_EQ(Alt().Revealed, 1) << "the next line types its label too";
    EXPECT_FALSE(CuePlayed(cue::CueDialogueClose));
}

TEST_F(AltBoxTest, AHoldSetBelowZeroKeepsTheNextLineTwiceAsLong) {
    Alt().AddLine("A: ", "A: ab", {900, 400});
    for (int i = 0; i < 17 + 3; ++i) Alt().Update(Ms(26));
    // The first 20 frames finish the two letters and start the hold; overwriting the count here
    // restarts it from below zero.
    Alt().HoldFrames = -120;
    int held = 0;
    while (!Alt().Lines.empty() && held < 1000) {
        Alt().Update(Ms(26));
        ++held;
    }
    // Climbing from -120 to 120 takes 240 frames, and the line leaves on the one after.
    EXPECT_EQ(held, 241);
}

TEST_F(AltBoxTest, PointerSideFollowsThePlayerWhenALineBecomesCurrent) {
    Alt().AddLine("A: ", "A: x", {900, 400});
    EXPECT_TRUE(Alt().SpeakerLeft);
    player->Position.X = 800.0f;
    // The player at 800 is now left of the speaker at 900. No Update runs before either check, so
    // adding a line is enough to set the side, even while an earlier line is still queued.
    Alt().AddLine("B: ", "B: y", {900, 400});
    EXPECT_FALSE(Alt().SpeakerLeft);
}

// The action picks its target by place in the level's list and then by look: the object at index 1
// is changed only if its look is 17.
TEST_F(AltBoxTest, ActionTwoActsOnlyOnTheSecondObject) {
    auto first = std::make_shared<TalkingNpc>();
    first->Look = 17;
    auto second = std::make_shared<TalkingNpc>();
    second->Look = 17;
    level->Objects = {first, second};
    Alt().PerformAction(story::trigger::AmbushPauseAltLine);
    EXPECT_EQ(second->WaitTimer, 200.0f);
    EXPECT_EQ(second->Pose, 5);
    EXPECT_EQ(first->WaitTimer, 0.0f);
    level->Objects = {second, first};
    // Pose 1 differs from the 5 the action sets, so an unwanted change would show.
    first->Pose = 1;
    first->Look = 3;
    Alt().PerformAction(story::trigger::AmbushPauseAltLine);
    EXPECT_EQ(first->Pose, 1) << "not look 17";
}

// A replacement keeps the position of the character it stands for, not its index: the character
// leaves the list and its spawner is added at the end.
TEST_F(AltBoxTest, CharacterReplacementPutsTransformationsInTheirPlace) {
    auto bystander = std::make_shared<TalkingNpc>();
    bystander->Look = 3;
    level->Objects = {bystander};
    for (int i = 0; i < 6; ++i) {
        auto npc = std::make_shared<TalkingNpc>();
        npc->Look = 17;
        // Spacing the six by 100 lets a position tell which of them a spawner came from.
        npc->Position = {100.0f * static_cast<float>(i), 500.0f};
        level->Objects.push_back(npc);
    }
    Alt().PerformAction(story::trigger::AmbushFirstFoesAltLine);  // at most five, the fourth 100 ms late
    // Five leave and five are added, so the size stays 7. The order is now the bystander, the
    // sixth character, then the spawners for x 0, 100, 200, 300 and 400.
    ASSERT_EQ(level->Objects.size(), 7u);
    EXPECT_EQ(level->Objects[0], bystander);
    EXPECT_NE(dynamic_cast<TalkingNpc*>(level->Objects[1].get()), nullptr) << "the sixth stays";
    for (size_t k = 0; k < 5; ++k) {
        auto* spawner = dynamic_cast<TimedFoeSpawner*>(level->Objects[2 + k].get());
        ASSERT_NE(spawner, nullptr);
        EXPECT_EQ(spawner->Position, fw::Vector2(100.0f * static_cast<float>(k), 500.0f));
        // A timer that starts at -100 has 100 ms more to run than the others before its first
        // step.
        EXPECT_EQ(spawner->FrameTimer, k == 3 ? -100.0f : 0.0f);
        EXPECT_EQ(spawner->Frame, 0);
    }
    Alt().PerformAction(story::trigger::AmbushOtherFoesAltLine);  // every one left, each past its first step
    // Only the character at x 500 was left to replace, so the size holds again and its spawner is
    // the last object.
    ASSERT_EQ(level->Objects.size(), 7u);
    auto* last = dynamic_cast<TimedFoeSpawner*>(level->Objects.back().get());
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->Position, fw::Vector2(500.0f, 500.0f));
    EXPECT_EQ(last->Frame, 1);
}

TEST_F(AltBoxTest, ActionTenAsksForTheTitle) {
    Alt().PerformAction(story::trigger::FarVoiceToTheTitleAltLine);
    EXPECT_TRUE(MainGame::BackToTitleRequest);
    // The request is a static that outlives this test, so it is put back by hand.
    MainGame::BackToTitleRequest = false;
}

using SpeechBubbleTest = DialogueTest;

// Gives the game's own bubble by reference, so assigning a new SpeechBubble to it resets the one
// in use.
SpeechBubble& Bubble() { return *MainGame::SpeechBubbleInstance; }

TEST_F(SpeechBubbleTest, GrowsToTheTextThenTypesAndTurnsPages) {
    camera->Position = {1030.0f, 400.0f};
    Bubble().AddLine("Log", "first page", {0, 0});
    EXPECT_EQ(Bubble().Position, camera->Position);
    const fw::Vector2 size = MainGame::MainFont->MeasureString("first page");
    const int fullW = static_cast<int>(size.X) + 40;
    int frames = 0;
    // Stops at the first width beyond the bare text, which is still short of the full width with
    // its 40 of margin. The presses made on the way must not have turned the page.
    while (Bubble().Width <= static_cast<int>(size.X)) {
        Press();  // no input before the bubble is wider than its text
        Bubble().Update(Ms(26));
        Release();
        ASSERT_LT(++frames, 100);
    }
    EXPECT_EQ(Bubble().Lines.size(), 1u);
    for (int i = 0; i < 20; ++i) Bubble().Update(Ms(26));
    EXPECT_EQ(Bubble().Width, fullW);
    EXPECT_EQ(Bubble().Height, static_cast<int>(size.Y) + 40);
    EXPECT_EQ(Bubble().Position.Y, 400.0f + 15.0f) << "settles a little below the camera";
    // A line added while another shows waits behind it, so the next press has a page to turn to.
    Bubble().AddLine("Log", "second", {0, 0});
    Press();
    Bubble().Update(Ms(16));
    Release();
    EXPECT_EQ(Bubble().Lines.size(), 1u) << "complete: the press turns the page";
    EXPECT_EQ(Bubble().Revealed, 0);
    // The page turn alone leaves the size as it was; the following Update fits it to the new text.
    Bubble().Update(Ms(16));
    EXPECT_EQ(Bubble().Width, static_cast<int>(MainGame::MainFont->MeasureString("second").X) + 40)
        << "a narrower page snaps down at once";
}

// The first press finds the page unfinished and completes it, and the second closes it.
TEST_F(SpeechBubbleTest, SkipRemovesMarksThenCloseShrinksAway) {
    Bubble().AddLine("Log", "a*b*c", {0, 0});
    for (int i = 0; i < 10; ++i) Bubble().Update(Ms(16));
    Press();
    Bubble().Update(Ms(16));
    Release();
    EXPECT_EQ(Bubble().Lines.front()->Text, "abc");
    // Dropping the two asterisks cuts five characters to three, and Revealed must match the
    // shortened text, not the length it was added with.
    EXPECT_EQ(Bubble().Revealed, 3);
    Press();
    Bubble().Update(Ms(16));
    Release();
    EXPECT_TRUE(Bubble().Lines.empty());
    EXPECT_TRUE(CuePlayed(cue::CueDialogueClose));
    int frames = 0;
    // The queue empties at once on closing, but the panel needs more Updates to shrink, so both
    // sides are watched. The frame limit ends the test if they never reach zero.
    while (Bubble().Width > 0 || Bubble().Height > 0) {
        Bubble().Update(Ms(16));
        ASSERT_LT(++frames, 100);
    }
}

// The whitening veil covers the whole picture at any zoom, to its edges: no frame of the picture is left
// unveiled, neither at a zoom a float step off one (where a zoom above one used to settle) nor at others.
TEST_F(SpeechBubbleTest, TheVeilCoversThePictureToItsEdgesAtAnyZoom) {
    MainGame::BlankTexture = fw::Texture2D::FromPixels("blank", 1, 1, std::vector<fw::Color>{fw::Color::White()});
    MainGame::PauseButtonTexture =
        fw::Texture2D::FromPixels("buttons", 1, 1, std::vector<fw::Color>{fw::Color::White()});
    constexpr float VeilDepth = 102.13f;
    for (const float zoom : {1.0f, 1.00000048f, 1.25f, 0.8f}) {
        camera->SetView(fw::Vector2(1000.0f, 400.0f), zoom);
        // A new bubble for each zoom keeps the size and text of the previous round out of this
        // one.
        Bubble() = SpeechBubble();
        Bubble().AddLine("Note", "A note.", {0, 0});
        for (int i = 0; i < 30; ++i) Bubble().Update(Ms(16));
        const auto draws = Recorded(Bubble());
        const auto veil = std::find_if(draws.begin(), draws.end(), [&](const fw::DrawRecord& r) {
            // The texture name alone could match other pieces, so the depth must agree too. The
            // comparison is exact and relies on the bubble drawing with this same float value.
            return r.Texture == "blank" && r.Depth == VeilDepth;
        });
        ASSERT_NE(veil, draws.end()) << zoom;
        const std::optional<fw::Rectangle> c = Covered(*veil);
        ASSERT_TRUE(c.has_value());
        // Half of the 1280x720 picture in world units. At zoom 1.25 that is 512 by 288, so the
        // veil must reach from 488 to 1512 across and from 112 to 688 down.
        const double halfWidth = 640.0 / zoom, halfHeight = 360.0 / zoom;
        EXPECT_LE(c->X, 1000.0 - halfWidth) << zoom;
        EXPECT_GE(c->X + c->Width, 1000.0 + halfWidth) << zoom;
        EXPECT_LE(c->Y, 400.0 - halfHeight) << zoom;
        EXPECT_GE(c->Y + c->Height, 400.0 + halfHeight) << zoom;
    }
    MainGame::BlankTexture.reset();
    MainGame::PauseButtonTexture.reset();
}

// A page shows whole inside the picture while the camera pans away faster than the panel follows,
// to either side and up and down, and a page wider than the picture keeps its start in it; the
// panel still follows the camera as it always did.
TEST_F(SpeechBubbleTest, ThePanelStaysInsideThePictureAsTheCameraPans) {
    MainGame::BlankTexture = fw::Texture2D::FromPixels("blank", 1, 1, std::vector<fw::Color>{fw::Color::White()});
    MainGame::PauseButtonTexture =
        fw::Texture2D::FromPixels("buttons", 1, 1, std::vector<fw::Color>{fw::Color::White()});
    const std::string page = "A note on the wall, long enough to need a wide panel to read.";
    // Jumps of 700 right, 700 left, 500 down and 600 up from the starting point.
    const fw::Vector2 pans[] = {{1700.0f, 400.0f}, {300.0f, 400.0f}, {1000.0f, 900.0f}, {1000.0f, -200.0f}};
    for (const fw::Vector2 to : pans) {
        const std::string what = "pan to " + std::to_string(to.X) + "," + std::to_string(to.Y);
        camera->Position = {1000.0f, 400.0f};
        Bubble() = SpeechBubble();
        Bubble().AddLine("Note", page, {0, 0});
        for (int i = 0; i < 30; ++i) Bubble().Update(Ms(16));
        // Requiring more than 4 here keeps the check from passing on a frame that drew next to
        // nothing.
        ASSERT_GT(ExpectInsideThePicture(Recorded(Bubble()), what + ", before"), 4) << what;
        camera->Position = to;  // one frame's jump, then the panel's walk after it
        for (int i = 0; i < 60; ++i) {
            Bubble().Update(Ms(16));
            const auto draws = Recorded(Bubble());
            // The label must be among the draws on each frame, or a bubble that hid itself during
            // the pan would pass the check below.
            EXPECT_TRUE(std::any_of(draws.begin(), draws.end(), [&](const fw::DrawRecord& r) {
                return r.Text == "Note";
            })) << what;
            ExpectInsideThePicture(draws, what + " after " + std::to_string(i) + " frames");
        }
        // 60 steps of 15 cover the 700: it has followed the camera there, as it always did.
        EXPECT_NEAR(Bubble().Position.X, to.X, 15.0f) << what;
        // The panel rests 15 below the camera, hence the added 15; the tolerance is one step of
        // its walk.
        EXPECT_NEAR(Bubble().Position.Y, to.Y + 15.0f, 15.0f) << what;
    }
    camera->Position = {1000.0f, 400.0f};
    Bubble() = SpeechBubble();
    Bubble().AddLine("Note", std::string(120, 'w'), {0, 0});
    for (int i = 0; i < 60; ++i) Bubble().Update(Ms(16));
    const fw::Rectangle picture = camera->PictureArea();
    // Confirms that the text really is too wide, since otherwise the loop below would prove
    // nothing about this case.
    ASSERT_GT(Bubble().Width, picture.Width);
    for (const fw::DrawRecord& r : Recorded(Bubble())) {
        // Only the page's own text is measured, and only at its left and top, because its right
        // end cannot fit.
        if (r.Text.empty() || r.Text == "Note") continue;
        const std::optional<fw::Rectangle> c = Covered(r);
        ASSERT_TRUE(c.has_value());
        EXPECT_GE(c->X, picture.X) << "a page wider than the picture starts inside it";
        EXPECT_GE(c->Y, picture.Y);
    }
    MainGame::BlankTexture.reset();
    MainGame::PauseButtonTexture.reset();
}

}  // namespace
}  // namespace game::dialoguetest
