#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "names/LevelNames.h"
#include "names/StoryBeat.h"
#include "names/TextNames.h"
#include "progress/StorySteps.h"
#include "ui/UiTestSupport.h"
#include "ui/WarpMenu.h"

namespace game {
namespace {

class WarpMenuTest : public test::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        warp = std::make_shared<WarpMenu>();
        MainGame::WarpMenuInstance = warp;
        warp->IsOpen = true;
        // At the story's end the story opens every station's room: the menu lists what is unlocked.
        story::SetStoryProgressForTests(*MainGame::ProgressRecordInstance, StoryBeat::StoryEnded);
    }
    void TearDown() override {
        MainGame::WarpMenuInstance.reset();
        UiTest::TearDown();
    }
    void Unlock(std::initializer_list<int> destinations) {
        warp->Unlocked = {};
        for (int d : destinations) warp->Unlocked[static_cast<size_t>(d)] = true;
    }
    void Frame(std::initializer_list<fw::Keys> keys = {}) {
        Keys(keys);
        warp->Update(Time());
        Keys({});
        NoTap();
    }
    void TapOn(int destination) {
        const fw::Rectangle b = warp->Button(destination);
        Tap(static_cast<float>(b.X + 5), static_cast<float>(b.Y + 5));
        Frame();
    }
    std::shared_ptr<WarpMenu> warp;
};

TEST_F(WarpMenuTest, ButtonsSitAroundTheIconOffsets) {
    EXPECT_EQ(warp->Button(0), fw::Rectangle(697, 250, 50, 50));
    EXPECT_EQ(warp->Button(5), fw::Rectangle(341, 422, 50, 50));
    EXPECT_EQ(warp->Button(7), fw::Rectangle(537, 478, 50, 50));
}

TEST_F(WarpMenuTest, AFirstTapSelectsASecondTravelsALockedOneIsIgnored) {
    Unlock({0, 2});
    TapOn(2);
    EXPECT_EQ(warp->Selected, 2);
    EXPECT_TRUE(warp->IsOpen);
    TapOn(4);  // locked
    EXPECT_EQ(warp->Selected, 2);
    TapOn(2);
    EXPECT_FALSE(warp->IsOpen);
    EXPECT_TRUE(player->Warping);
    EXPECT_EQ(MainGame::NextLevelName, levelname::LevelNameWarpRoom3);
    EXPECT_EQ(MainGame::NextEntryId, 42);
    EXPECT_FALSE(MainGame::SwitchPending);  // the player's rise raises it
}

// An unlocked station whose room the story keeps shut at its value is no destination: no icon, no
// button, no step onto it and no travel there, whatever unlocked it; the story's step into its room's
// stretch lists it.
TEST_F(WarpMenuTest, TheMenuListsOnlyTheStationsWhoseRoomsTheStoryOpens) {
    Unlock({0, 1, 2, 3, 4, 5, 6, 7});
    story::SetStoryProgressForTests(*MainGame::ProgressRecordInstance, StoryBeat::NewGame);
    for (int d = 0; d < WarpMenu::DestinationCount; ++d)
        EXPECT_EQ(warp->Listed(d), warp->LevelNames[static_cast<size_t>(d)] == levelname::LevelNameWarpRoom8) << d;
    auto icons = [&] {
        return WithTexture(Recorded([&](fw::SpriteBatch& b) { warp->Draw(b); }, true), "ui/warp_icons").size();
    };
    warp->BlinkTimer = 900;  // no highlight, no marker: the icons alone
    EXPECT_EQ(icons(), 1u) << "the market's own station alone";
    warp->Selected = 7;
    TapOn(5);  // the old tower's: shut at a new game
    EXPECT_EQ(warp->Selected, 7);
    Frame({fw::Keys::Right});  // on from the last wraps to the first, which is not listed: back to it anyway
    EXPECT_EQ(warp->Selected, 0);
    Frame({fw::Keys::Enter});
    EXPECT_TRUE(warp->IsOpen) << "nowhere to go";
    EXPECT_TRUE(MainGame::NextLevelName.empty());
    story::SetStoryProgressForTests(*MainGame::ProgressRecordInstance, StoryBeat::SentToTheFirstWarp);
    EXPECT_TRUE(warp->Listed(0));
    EXPECT_TRUE(warp->Listed(5));
    EXPECT_FALSE(warp->Listed(9));
    EXPECT_EQ(icons(), 8u);
    TapOn(5);
    TapOn(5);
    EXPECT_EQ(MainGame::NextLevelName, levelname::LevelNameWarpRoom6);
}

TEST_F(WarpMenuTest, TheCurrentLevelIsRefusedAndTheMenuStays) {
    Unlock({0, 1});
    level->Name = levelname::LevelNameWarpRoom2;
    warp->Selected = 1;
    Frame({fw::Keys::Enter});
    EXPECT_TRUE(warp->IsOpen);
    EXPECT_FALSE(player->Warping);
    EXPECT_TRUE(MainGame::NextLevelName.empty());
}

TEST_F(WarpMenuTest, CloseButtonClosesAndSameFrameInputStillCounts) {
    Unlock({0, 1});
    Keys({fw::Keys::Right});
    Tap(1100.0f, 600.0f);
    warp->Update(Time());
    EXPECT_FALSE(warp->IsOpen);
    EXPECT_EQ(warp->Selected, 1);
}

TEST_F(WarpMenuTest, DirectionStepsWrapAndSkipToTheStartAtALockedOne) {
    const struct {
        std::vector<int> Unlocked;
        int Start;
        fw::Keys Key;
        int Expected;
    } cases[] = {
        {{0, 1, 2, 3, 4, 5, 6, 7}, 7, fw::Keys::Down, 0},
        {{0, 1, 3}, 1, fw::Keys::Right, 0},  // 2 is locked
        {{0, 1, 3}, 0, fw::Keys::Right, 1},
        {{0, 1, 3}, 0, fw::Keys::Up, 3},  // backward wrap: the highest unlocked
        {{0}, 0, fw::Keys::Left, 0},
        {{}, 0, fw::Keys::Up, 0},      // nothing unlocked: stays at 0
        {{0, 5}, 3, fw::Keys::Up, 2},  // a plain backward step may land on a locked one
    };
    for (const auto& c : cases) {
        warp->Unlocked = {};
        for (int d : c.Unlocked) warp->Unlocked[static_cast<size_t>(d)] = true;
        warp->Selected = c.Start;
        Frame({c.Key});
        EXPECT_EQ(warp->Selected, c.Expected) << c.Start;
    }
}

TEST_F(WarpMenuTest, NothingUnlockedTravelsNowhere) {
    Unlock({});
    Frame({fw::Keys::Up});
    Frame({fw::Keys::Enter});
    EXPECT_EQ(warp->Selected, 0);
    EXPECT_TRUE(warp->IsOpen);
    EXPECT_TRUE(MainGame::NextLevelName.empty());
    EXPECT_FALSE(player->Warping);
}

// A plain backward step, or the menu opening on the current level, can leave the selection on a
// locked destination: confirming there goes nowhere (its level may not even be in this world).
TEST_F(WarpMenuTest, ALockedSelectionTravelsNowhereAndEscapeClosesTheMenu) {
    Unlock({0, 5});
    warp->Selected = 1;
    Frame({fw::Keys::Enter});
    EXPECT_TRUE(warp->IsOpen);
    EXPECT_FALSE(player->Warping);
    EXPECT_TRUE(MainGame::NextLevelName.empty());
    warp->Selected = 5;
    player->Position = fw::Vector2(400.0f, 300.0f);
    player->WarpTarget = fw::Vector2(420.0f, -64.0f);
    Frame({fw::Keys::Enter});
    EXPECT_TRUE(player->Warping);
    EXPECT_EQ(player->WarpOrigin, fw::Vector2(420.0f, 300.0f));  // the station's column, his floor
    EXPECT_EQ(MainGame::NextLevelName, levelname::LevelNameWarpRoom6);

    warp->IsOpen = true;
    Frame({fw::Keys::Escape});
    EXPECT_FALSE(warp->IsOpen);
}

TEST_F(WarpMenuTest, TheBlinkTimerWrapsAndOnlyRunsWhileUpdated) {
    warp->BlinkTimer = 990;
    Frame();
    EXPECT_EQ(warp->BlinkTimer, 6);
}

TEST_F(WarpMenuTest, TheObjectiveMarkerFollowsTheStory) {
    Unlock({0});
    // A station whose room the story keeps shut at the value is marked at no value: the first warp room
    // opens with the dawn's talk, the tower's station with the road cleared, the holding cells' at the
    // way back from the forge.
    const struct {
        int Story;
        bool SixUnlocked, OneUnlocked;
        int Marked;
    } cases[] = {{StoryBeat::SentBackThroughTheTunnels, false, false, -1},
                 {StoryBeat::MountainShook, false, false, -1},
                 {StoryBeat::SentBackToTheWorkshop, false, false, 0},
                 {StoryBeat::AtTheDeepGuardian, false, false, 5},
                 {StoryBeat::AtTheDeepGuardian, true, false, 6},
                 {StoryBeat::HiveQueenFightStarted, false, false, -1},
                 {StoryBeat::LandedAtTheBay, false, false, -1},
                 {StoryBeat::LandedAtTheBay, false, true, -1},
                 {StoryBeat::CoreGuardianDefeated, false, false, 7},
                 {StoryBeat::ForgeGuardianDefeated, false, true, -1},
                 {StoryBeat::BeamGuardianDefeated, false, false, -1},
                 {StoryBeat::StoryEnded, false, false, -1}};
    for (const auto& c : cases) {
        warp->Unlocked[6] = c.SixUnlocked;
        warp->Unlocked[1] = c.OneUnlocked;
        EXPECT_EQ(warp->MarkedDestination(c.Story), c.Marked) << c.Story;
    }
}

TEST_F(WarpMenuTest, DrawShowsUnlockedIconsTheBlinkingHighlightAndTheLabel) {
    Unlock({0, 5});
    warp->Selected = 5;
    // On the road to the deep the story opens both stations' rooms and marks the old tower's.
    story::SetStoryProgressForTests(*MainGame::ProgressRecordInstance, StoryBeat::AtTheDeepGuardian);
    auto draw = [&] { return Recorded([&](fw::SpriteBatch& b) { warp->Draw(b); }, true); };
    warp->BlinkTimer = 100;
    auto all = draw();
    const auto icons = WithTexture(all, "ui/warp_icons");
    ASSERT_EQ(icons.size(), 4u);  // two icons, highlight, marker
    EXPECT_EQ(icons[0].Position, fw::Vector2(712.0f, 265.0f));
    EXPECT_EQ(icons[2].Source->X, 7);
    const auto label = WithText(all, text::TextWarpName6);
    ASSERT_EQ(label.size(), 1u);
    EXPECT_EQ(label[0].Position, fw::Vector2(640.0f - 284.0f + 50.0f, 360.0f + 77.0f + 4.0f));
    const auto box = WithTexture(all, "fade");
    ASSERT_EQ(box.size(), 1u);
    EXPECT_EQ(box[0].Source->Width, static_cast<int>(Width(MainGame::DialogueFont, text::TextWarpName6)) + 20);
    warp->BlinkTimer = 850;
    EXPECT_EQ(WithTexture(draw(), "ui/warp_icons").size(), 2u);
    EXPECT_TRUE(WithText(all, text::TextWarpNoneOpen).empty()) << "stations are listed";
    // Nothing listed: no icons, and no station named (the selection points at none the menu offers); a
    // station unlocked in a room the story keeps shut is not named either. The page says why there is
    // nothing to pick, on its label box in the map's middle.
    const auto saysNoneIsOpen = [&](const std::vector<fw::DrawRecord>& drawn) {
        const auto words = WithText(drawn, text::TextWarpNoneOpen);
        const auto boxes = WithTexture(drawn, "fade");
        if (words.size() != 1u || boxes.size() != 1u) return false;
        const TextBox b = BoxOf(words[0]);
        const float left = boxes[0].Position.X;
        const float top = boxes[0].Position.Y;
        return b.Left >= left && b.Right <= left + static_cast<float>(boxes[0].Source->Width) && b.Top >= top &&
               b.Bottom <= top + static_cast<float>(boxes[0].Source->Height) && left > 90.0f && b.Right < 1190.0f;
    };
    Unlock({});
    warp->Selected = 0;
    all = draw();
    EXPECT_TRUE(WithTexture(all, "ui/warp_icons").empty());
    EXPECT_TRUE(WithText(all, text::TextWarpName1).empty());
    EXPECT_TRUE(saysNoneIsOpen(all));
    Unlock({0});
    story::SetStoryProgressForTests(*MainGame::ProgressRecordInstance, StoryBeat::NewGame);
    all = draw();
    EXPECT_TRUE(WithText(all, text::TextWarpName1).empty());
    EXPECT_TRUE(saysNoneIsOpen(all)) << "the camp's station, shut at a new game's value";
    story::SetStoryProgressForTests(*MainGame::ProgressRecordInstance, StoryBeat::SentToTheFirstWarp);
    all = draw();
    EXPECT_EQ(WithText(all, text::TextWarpName1).size(), 1u);
    EXPECT_TRUE(WithText(all, text::TextWarpNoneOpen).empty());
}

}  // namespace
}  // namespace game
