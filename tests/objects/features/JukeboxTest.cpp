// The jukebox: the action spot, the song list built from the records owned, browsing, playing and
// pausing, closing and giving the player back (only the controls it took), and the menu's drawing.
#include <memory>
#include <string>
#include <vector>

#include "fw/MediaPlayer.h"
#include "fw/Song.h"
#include "names/AcquiredItem.h"
#include "names/SongNames.h"
#include "names/TextNames.h"
#include "objects/features/Jukebox.h"
#include "ui/Hud.h"
#include "ui/UiTestSupport.h"

namespace game {
namespace {

// The fixture stands the player in front of one jukebox and drives it as the game would: a touch
// with the action key opens the menu, updates with keys held browse, play and close it, and
// recorded draws show what appears. Opening takes the player's controls, and they return only
// after the menu has faded out. Tests that reopen it at once therefore clear MenuOpen and
// ControlsLocked themselves.
class JukeboxTest : public test::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        // The media player's state is static and shared by all tests in the process, so it is
        // reset here and again in TearDown. A song left playing would upset the checks for a
        // stopped player.
        fw::MediaPlayer::Reset();
        jukebox = std::make_shared<Jukebox>(fw::Vector2(832.0f, 512.0f));
        // The HUD test passes the jukebox to nobody, so it has to be reachable through the level.
        level->Objects.push_back(jukebox);
        player->Position = {832.0f, 512.0f};  // centre at 864, in front of it
        player->OnGround = true;
    }
    void TearDown() override {
        fw::MediaPlayer::Reset();
        UiTest::TearDown();
    }
    // Takes song numbers and stores item ids, so song 12 becomes FirstSong + 12. It adds to what
    // is owned; a test that needs a shorter list assigns AcquiredItems instead.
    void Own(std::initializer_list<int> songs) {
        for (int s : songs) MainGame::ProgressRecordInstance->AcquiredItems.push_back(AcquiredItem::FirstSong + s);
    }
    // Only attempts to open: the menu stays shut if the player is out of reach or his controls are
    // already locked. No update runs here, so the fade has not started when it returns.
    void Open() {
        Keys({fw::Keys::Space});
        jukebox->OnTouch(Player::AxisHorizontal);
        Keys({});
    }
    // One update with the keys pressed this frame.
    void Press(std::initializer_list<fw::Keys> keys) {
        // The keys are let go again after the update, so the same key can be pressed twice in a
        // row, as the browsing test does with Left.
        Keys(keys);
        jukebox->Update(Time());
        Keys({});
    }
    std::vector<fw::DrawRecord> Menu() const {
        return Recorded([this](fw::SpriteBatch& b) { jukebox->DrawMenu(b); }, true);
    }
    std::shared_ptr<Jukebox> jukebox;
};

TEST_F(JukeboxTest, ThePromptAndTheMenuNeedThePlayersCentreStrictlyInFrontOfIt) {
    struct Case {
        float x;  // the player's position; his centre is 32 to the right
        bool inReach;
    };
    // With the jukebox at 832, these put his centre at 832, 833, 895 and 896. Both ends are
    // excluded, so the reach is the open span from 832 to 896.
    for (const Case c : {Case{800.0f, false}, Case{801.0f, true}, Case{863.0f, true}, Case{864.0f, false}}) {
        player->TalkPrompt = 0;
        player->Position.X = c.x;
        jukebox->OnTouch(Player::AxisVertical);
        EXPECT_EQ(player->TalkPrompt, c.inReach ? 1 : 0) << c.x;
    }
    // The loop left him at 864, just out of reach, where no menu could open.
    player->Position.X = 832.0f;
    jukebox->OnTouch(Player::AxisHorizontal);
    EXPECT_FALSE(jukebox->MenuOpen) << "no press, no menu";
    Open();
    EXPECT_TRUE(jukebox->MenuOpen);
    EXPECT_TRUE(player->ControlsLocked);
    EXPECT_TRUE(player->Frozen);
    EXPECT_TRUE(player->InMenu);
}

TEST_F(JukeboxTest, OpeningListsTheOwnedRecordsInOrderAndKeepsTheSelectionWhileItFits) {
    Own({12, 3, 17});
    MainGame::ProgressRecordInstance->AcquiredItems.push_back(AcquiredItem::BeamGun);       // a weapon, not a record
    MainGame::ProgressRecordInstance->AcquiredItems.push_back(AcquiredItem::LastSong + 1);  // past the last record
    // Chosen before opening: index 2 is the last of three records and survives the rebuild, but
    // lies past the end of the single-record list further down.
    jukebox->Selected = 2;
    Open();
    EXPECT_EQ(jukebox->Available, (std::vector<int>{3, 12, 17}));
    EXPECT_EQ(jukebox->Selected, 2);
    jukebox->MenuOpen = false;
    MainGame::ProgressRecordInstance->AcquiredItems = {AcquiredItem::FirstSong + 4};
    // The first opening locked the controls, and a locked player cannot open the menu, so the lock
    // is lifted by hand without waiting for the fade.
    player->ControlsLocked = false;
    Open();
    EXPECT_EQ(jukebox->Available, (std::vector<int>{4}));
    EXPECT_EQ(jukebox->Selected, 0) << "past the rebuilt list it falls back to the first";
}

TEST_F(JukeboxTest, BrowsingWrapsAtBothEndsAndOneRecordStaysSelected) {
    Own({0, 1, 2});
    Open();
    std::vector<int> seen;
    for (fw::Keys key : {fw::Keys::Left, fw::Keys::Left, fw::Keys::Right, fw::Keys::Right, fw::Keys::Right}) {
        Press({key});
        seen.push_back(jukebox->Selected);
    }
    // From 0, Left wraps to 2 and then goes to 1; Right goes to 2, wraps to 0 and ends at 1.
    EXPECT_EQ(seen, (std::vector<int>{2, 1, 2, 0, 1}));
    jukebox->MenuOpen = false;
    MainGame::ProgressRecordInstance->AcquiredItems = {AcquiredItem::FirstSong + 9};
    player->ControlsLocked = false;
    Open();
    for (fw::Keys key : {fw::Keys::Left, fw::Keys::Right}) {
        Press({key});
        EXPECT_EQ(jukebox->Selected, 0);
    }
}

TEST_F(JukeboxTest, PlayRestartsTheChosenSongAndPauseOnlyPausesAPlayingOne) {
    Own({9, 14});
    Open();
    Press({fw::Keys::C});
    EXPECT_EQ(fw::MediaPlayer::State(), fw::MediaState::Stopped) << "nothing plays: nothing to pause";
    // Moves from song 9 to song 14, so the name checked below proves that the selection is mapped
    // through the list of owned records.
    Press({fw::Keys::Right});
    Press({fw::Keys::Enter});
    ASSERT_TRUE(MainGame::CurrentSong);
    EXPECT_EQ(MainGame::CurrentSong->Name(), song::SongFinale);
    EXPECT_EQ(fw::MediaPlayer::State(), fw::MediaState::Playing);
    Press({fw::Keys::C});
    EXPECT_EQ(fw::MediaPlayer::State(), fw::MediaState::Paused);
    Press({fw::Keys::Enter});
    EXPECT_EQ(fw::MediaPlayer::State(), fw::MediaState::Playing) << "play starts it again";
}

TEST_F(JukeboxTest, WithNoRecordsPlayAndPauseDoNothing) {
    Open();
    ASSERT_TRUE(jukebox->Available.empty());
    Press({fw::Keys::Enter});
    // Browsing an empty list must leave the selection at 0; wrapping by a length of zero has no
    // valid result.
    Press({fw::Keys::Right});
    EXPECT_FALSE(MainGame::CurrentSong);
    EXPECT_EQ(jukebox->Selected, 0);
}

TEST_F(JukeboxTest, CancelClosesAndThePlayerIsFreedOnceTheMenuHasFadedOut) {
    Open();
    for (int i = 0; i < 12; ++i) jukebox->Update(Time());
    EXPECT_GE(jukebox->MenuAlpha, 1.0f);
    Press({fw::Keys::Escape});
    EXPECT_FALSE(jukebox->MenuOpen);
    int frames = 0;
    // The limit of 40 ends the loop if the player is never freed, so the test fails instead of
    // hanging. InMenu has to hold throughout, because the HUD draws the menu only while it is set.
    while (player->ControlsLocked && frames < 40) {
        EXPECT_TRUE(player->InMenu);
        jukebox->Update(Time());
        ++frames;
    }
    EXPECT_FALSE(player->ControlsLocked);
    EXPECT_FALSE(player->Frozen);
    EXPECT_FALSE(player->InMenu);
    EXPECT_GE(frames, 10) << "held through the fade-out";
    EXPECT_LE(jukebox->MenuAlpha, 0.0f);
}

// The jukebox gives back only the controls it took: another object's lock outlives it.
TEST_F(JukeboxTest, AClosedJukeboxLeavesOtherObjectsLocksAlone) {
    // The test plays the other object here. A closed, fully faded jukebox must not take these
    // flags for its own and clear them.
    player->ControlsLocked = true;
    player->Frozen = true;
    for (int i = 0; i < 3; ++i) jukebox->Update(Time());
    EXPECT_TRUE(player->ControlsLocked);
    EXPECT_TRUE(player->Frozen);
    Open();
    EXPECT_FALSE(jukebox->MenuOpen) << "controls held by another keep the menu shut";
    EXPECT_FALSE(player->InMenu);
}

TEST_F(JukeboxTest, TheMenuGrowsInAndShowsItsDetailsOnlyAboveFourFifths) {
    EXPECT_TRUE(Menu().empty());
    Open();
    // Set directly with no update afterwards, so the menu is drawn at exactly this stage. One half
    // is below four fifths, hence no text or hints, and the frame's scale equals the alpha.
    jukebox->MenuAlpha = 0.5f;
    auto all = Menu();
    ASSERT_EQ(all.size(), 2u) << "the frame only";
    EXPECT_EQ(all[0].Texture, "fade");
    EXPECT_FLOAT_EQ(all[0].Scale.X, 0.5f);
    EXPECT_EQ(all[1].Origin, fw::Vector2(310.0f, 150.0f));
    jukebox->MenuAlpha = 1.0f;
    all = Menu();
    EXPECT_EQ(WithText(all, text::TextJukeboxHeading).size(), 1u);
    EXPECT_EQ(WithText(all, text::TextJukeboxEmpty).size(), 1u);
    // Play and pause hints need a record to act on; with records owned the same sheet is drawn
    // three times, as the next test shows.
    EXPECT_EQ(WithTexture(all, "buttons").size(), 1u) << "only the close hint";
    EXPECT_EQ(WithText(all, text::TextJukeboxClose).size(), 1u);
    EXPECT_TRUE(WithText(all, text::TextJukeboxPlay).empty());
}

TEST_F(JukeboxTest, TheStripShowsTheSelectedRecordAndTheEdgesOfItsNeighbours) {
    Own({2, 12, 17});
    Open();
    jukebox->MenuAlpha = 1.0f;
    jukebox->Selected = 0;
    auto icons = WithTexture(Menu(), "player/item_icons");
    // The draws come in a fixed order: the selected record, the previous one, the next one. With
    // index 0 selected, the previous one wraps round to song 17.
    ASSERT_EQ(icons.size(), 3u);
    // Each record's icon is its unlocking item's cell in the sheet of ten icons a row.
    EXPECT_EQ(icons[0].Source, fw::Rectangle(44, 88, 22, 22));
    EXPECT_EQ(icons[0].Position, fw::Vector2(536.0f, 268.0f));
    // Song 17 is item 57, so its cell is column 7, row 5, starting at (154, 110). Skipping 12 of
    // its 22 pixels leaves the right-hand 10.
    EXPECT_EQ(icons[1].Source, fw::Rectangle(7 * 22 + 12, 110, 10, 22)) << "the right edge of the last (wrapped)";
    EXPECT_EQ(icons[1].Position, fw::Vector2(476.0f, 268.0f));
    EXPECT_EQ(icons[2].Source, fw::Rectangle(2 * 22, 110, 11, 22)) << "the left edge of the next";
    EXPECT_EQ(icons[2].Position, fw::Vector2(648.0f, 268.0f));
    EXPECT_EQ(WithText(Menu(), text::TextJukeboxTitles[2]).size(), 1u);
    EXPECT_EQ(WithTexture(Menu(), "buttons").size(), 3u);

    // With a single record both neighbours would be that same record, so only the middle icon may
    // be drawn.
    MainGame::ProgressRecordInstance->AcquiredItems = {AcquiredItem::FirstSong + 6};
    jukebox->MenuOpen = false;
    player->ControlsLocked = false;
    Open();
    EXPECT_EQ(WithTexture(Menu(), "player/item_icons").size(), 1u) << "one record: no neighbours";
}

TEST_F(JukeboxTest, TheHudDrawsTheMenuOnlyWhileAJukeboxHoldsThePlayer) {
    Hud hud;
    // Full alpha without opening the menu: the first count of 0 shows that InMenu, not the alpha,
    // decides whether the HUD draws it.
    jukebox->MenuAlpha = 1.0f;
    auto heading = [&] {
        return WithText(Recorded([&](fw::SpriteBatch& b) { hud.Draw(b); }, false), text::TextJukeboxHeading).size();
    };
    EXPECT_EQ(heading(), 0u);
    player->InMenu = true;
    EXPECT_EQ(heading(), 1u);
}

}  // namespace
}  // namespace game
