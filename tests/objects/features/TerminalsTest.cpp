// The station log's terminal, the code keypad and the warp station: opening their overlays, the
// keys that drive them, and the station's self-unlock and journey start.
#include <memory>
#include <string>

#include "names/CueNames.h"
#include "names/LevelNames.h"
#include "objects/ObjectTestSupport.h"
#include "objects/features/CodeEntryTerminal.h"
#include "objects/features/TextTerminal.h"
#include "objects/features/WarpStation.h"
#include "ui/Hud.h"
#include "ui/WarpMenu.h"

namespace game {
namespace {

// Gives each test a new warp menu, shared between the fixture and MainGame, so the station's
// changes to the global menu can be read through warp. The player starts on the ground because the
// station refuses him in the air.
class TerminalsTest : public test::ResetRoomTest {
protected:
    void SetUp() override {
        ResetRoomTest::SetUp();
        warp = std::make_shared<WarpMenu>();
        MainGame::WarpMenuInstance = warp;
        player->OnGround = true;
    }
    // A frame with these keys down, none the frame before.
    template <class T>
    void Frame(T& object, std::initializer_list<fw::Keys> keys) {
        Keys(keys);
        object.Update(Time());
    }
    std::shared_ptr<WarpMenu> warp;
};

// ---- the station log ----

TEST_F(TerminalsTest, LogOpensOnThePressAndClosesOnPadBOrTheKeyboardsCancel) {
    TextTerminal log(fw::Vector2(388.0f, 324.0f));
    log.OnTouch(Player::AxisHorizontal);
    // Touching without a key offers the prompt but leaves the log closed; the press below is what
    // opens it.
    EXPECT_EQ(player->TalkPrompt, 1);
    EXPECT_FALSE(hud->TerminalOpen);
    // A scroll position other than zero shows that opening does not rewind the text.
    hud->TerminalTop = 40;
    Keys({fw::Keys::Space});
    log.OnTouch(Player::AxisVertical);
    EXPECT_TRUE(hud->TerminalOpen);
    EXPECT_TRUE(player->Frozen);
    EXPECT_TRUE(player->ControlsLocked);
    EXPECT_EQ(hud->TerminalTop, 40) << "it opens where it was left";
    EXPECT_TRUE(Heard(cue::CueTerminalOpen));
    for (fw::Keys cancel : {fw::Keys::Escape, fw::Keys::B}) {
        // The log is reopened through the flag alone, so each cancel key is tried on its own.
        hud->TerminalOpen = true;
        Frame(log, {cancel});
        EXPECT_FALSE(hud->TerminalOpen) << static_cast<int>(cancel);
        EXPECT_FALSE(player->Frozen);
        EXPECT_FALSE(player->ControlsLocked);
    }
    EXPECT_TRUE(Heard(cue::CueTerminalBack));
    // Closed, it ignores every key.
    Frame(log, {fw::Keys::Down});
    EXPECT_EQ(hud->TerminalTop, 40);
}

TEST_F(TerminalsTest, HeldScrollingWaitsThenRunsToLine488WhilePressesStopAt487) {
    TextTerminal log(fw::Vector2(388.0f, 324.0f));
    hud->TerminalOpen = true;
    // Held down: the first line moves only after 300 ms, then once a frame.
    InputState::PreviousKeyboardState = fw::KeyboardState({fw::Keys::Down});
    // Down is in both the previous and the current state, so the log sees a held key and no new
    // press.
    InputState::CurrentKeyboardState = fw::KeyboardState({fw::Keys::Down});
    int frames = 0;
    // The cap of 100 frames ends the loop with a failed count if the text never scrolls.
    while (hud->TerminalTop == 0 && frames < 100) {
        log.Update(Time());
        ++frames;
    }
    // Eighteen frames make only 288 ms; the nineteenth reaches 304 and passes the wait.
    EXPECT_EQ(frames, 19) << "300 ms of 16 ms frames";
    // At one line a frame, 600 frames are more than enough to run into the end, so this checks the
    // limit and not the speed.
    for (int i = 0; i < 600; ++i) log.Update(Time());
    EXPECT_EQ(hud->TerminalTop, TextTerminal::HeldLast);
    // Single presses stop one short of it.
    hud->TerminalTop = 486;
    // Clears the time left from the long hold, so that the next frames are judged as single
    // presses.
    log.HoldTimer = 0;
    Frame(log, {fw::Keys::Down});
    // The empty frame releases Down. The first press goes from 486 to 487, and the second must
    // leave it there.
    Frame(log, {});
    Frame(log, {fw::Keys::Down});
    EXPECT_EQ(hud->TerminalTop, TextTerminal::PressedLast);
    hud->TerminalTop = 0;
    Frame(log, {fw::Keys::Up});
    // At the top, Up has no line to go to and must not make the position negative.
    EXPECT_EQ(hud->TerminalTop, 0);
}

// ---- the keypad ----

TEST_F(TerminalsTest, KeypadOpensFromTheVerticalPassTypesDeletesAndSubmits) {
    CodeEntryTerminal keypad(fw::Vector2(500.0f, 300.0f));
    Keys({fw::Keys::Space});
    keypad.OnTouch(Player::AxisHorizontal);
    EXPECT_FALSE(keypad.Active) << "only the pass after the vertical move";
    keypad.OnTouch(Player::AxisVertical);
    ASSERT_TRUE(keypad.Active);
    EXPECT_TRUE(hud->CodeEntryActive);
    EXPECT_EQ(hud->CodeCursor, 1);
    // Space is still down from the opening touch, so this update sees the same press and has to
    // ignore it.
    keypad.Update(Time());
    EXPECT_EQ(hud->EnteredCode, "") << "the press that opened it types nothing";
    // Nine presses on key 1: the code holds eight.
    for (int i = 0; i < 9; ++i) {
        Frame(keypad, {fw::Keys::Space});
        Frame(keypad, {});
    }
    // The cursor stays on key 1 throughout, so the ninth press is dropped without replacing a
    // character.
    EXPECT_EQ(hud->EnteredCode, std::string(8, '1'));
    // Delete (key 10) takes one back; the symbol key (11) types its character.
    hud->CodeCursor = CodeEntryTerminal::DeleteKey;
    Frame(keypad, {fw::Keys::Space});
    EXPECT_EQ(hud->EnteredCode.size(), 7u);
    hud->CodeCursor = CodeEntryTerminal::SymbolKey;
    // Space is let go before each further press, so moving the cursor under a held key cannot
    // count as typing.
    Frame(keypad, {});
    Frame(keypad, {fw::Keys::Space});
    // Seven ones are left after the delete, and the symbol key adds a 0 as the eighth character.
    EXPECT_EQ(hud->EnteredCode, "11111110");
    // Forgets the cues of the earlier typing, so the two checked below can only come from
    // submitting.
    ClearCues();
    hud->CodeCursor = CodeEntryTerminal::SubmitKey;
    Frame(keypad, {});
    Frame(keypad, {fw::Keys::Space});
    EXPECT_FALSE(keypad.Active);
    EXPECT_FALSE(hud->CodeEntryActive);
    EXPECT_TRUE(Heard(cue::CueKeypadSubmit));
    EXPECT_TRUE(Heard(cue::CueKeypadClose));
}

TEST_F(TerminalsTest, KeypadCursorWrapsRoundTheTwelveKeys) {
    CodeEntryTerminal keypad(fw::Vector2(500.0f, 300.0f));
    // The keypad and the HUD each hold their own open flag; both are set here to skip the opening
    // touch.
    keypad.Active = true;
    hud->CodeEntryActive = true;
    struct Row {
        int from;
        fw::Keys key;
        int to;
    } rows[] = {{1, fw::Keys::Left, 12}, {12, fw::Keys::Right, 1}, {2, fw::Keys::Up, 11},
                {11, fw::Keys::Down, 2}, {5, fw::Keys::Down, 8},   {5, fw::Keys::Left, 4}};
    for (const Row& row : rows) {
        hud->CodeCursor = row.from;
        Frame(keypad, {});
        Frame(keypad, {row.key});
        EXPECT_EQ(hud->CodeCursor, row.to) << row.from << " " << static_cast<int>(row.key);
    }
}

// ---- the warp station ----

TEST_F(TerminalsTest, StationOpensTheMenuOnTheGroundWithItsLevelSelected) {
    WarpStation station(fw::Vector2(1728.0f, 1280.0f));
    level->Name = levelname::LevelNameWarpRoom8;
    warp->Selected = 2;
    // The fraction matters: 1728.9 still counts as standing at the station's X of 1728, and he
    // ends at 1727 without it.
    player->Position = {1728.9f, 1280.0f};
    Keys({fw::Keys::Space});
    player->OnGround = false;
    station.OnTouch(Player::AxisHorizontal);
    EXPECT_FALSE(warp->IsOpen) << "not from the air";
    EXPECT_EQ(player->TalkPrompt, 0);
    player->OnGround = true;
    station.OnTouch(Player::AxisHorizontal);
    EXPECT_TRUE(warp->IsOpen);
    EXPECT_EQ(player->TalkPrompt, 1);
    // The selection is an index from 0, so the eighth warp room is 7; starting from 2 shows that
    // the station changed it.
    EXPECT_EQ(warp->Selected, 7);
    EXPECT_EQ(player->WarpTarget, fw::Vector2(1728.0f, WarpStation::JourneyTop));
    EXPECT_EQ(player->Position.X, 1727.0f) << "standing at its X, he is moved a step aside";
    // Elsewhere the selection stays; in the developer copy of the camp the station is dead.
    warp->IsOpen = false;
    level->Name = "elsewhere.tmx";
    station.OnTouch(Player::AxisHorizontal);
    EXPECT_TRUE(warp->IsOpen);
    EXPECT_EQ(warp->Selected, 7);
    warp->IsOpen = false;
    // Clears the prompt left by the earlier touches, so the check below shows that a dead station
    // offers none.
    player->TalkPrompt = 0;
    level->GiveRoomRules<WarpStation::Rules>().OutOfService = true;  // as the developer camp gives it
    station.OnTouch(Player::AxisHorizontal);
    EXPECT_FALSE(warp->IsOpen);
    EXPECT_EQ(player->TalkPrompt, 0);
}

// Each row puts the station far off on the axis that must not count, then varies the other. For
// destination 1 a vertical gap of 300 between station and camera unlocks and 332 does not; for
// destination 7 a horizontal gap of 500 unlocks and 632 does not.
TEST_F(TerminalsTest, TwoDestinationsUnlockThemselvesWhenTheirStationNearsTheView) {
    struct Row {
        int destination;
        fw::Vector2 station;
        fw::Vector2 camera;
        bool unlocked;
    } rows[] = {
        {1, {5000.0f, 400.0f}, {640.0f, 700.0f}, true},    // only the vertical distance counts
        {1, {640.0f, 400.0f}, {640.0f, 732.0f}, false},    // 300 exactly is too far
        {7, {1000.0f, 5000.0f}, {1500.0f, 360.0f}, true},  // only the horizontal distance counts
        {7, {1000.0f, 400.0f}, {1632.0f, 360.0f}, false},
    };
    for (const Row& row : rows) {
        warp->Unlocked = {};
        // Level name and room rule both point to the row's destination, as they would in that
        // destination's own level.
        level->Name = warp->LevelNames[static_cast<size_t>(row.destination)];
        level->GiveRoomRules<WarpStation::Rules>().UnlocksItself = row.destination;  // as its room gives it
        camera->Position = row.camera;
        hud = std::make_shared<Hud>();
        // The fixture's pointer and the global one are replaced together, so no row sees HUD state
        // from the row before.
        MainGame::HudInstance = hud;
        WarpStation station(row.station);
        station.Update(Time());
        EXPECT_EQ(warp->Unlocked[static_cast<size_t>(row.destination)], row.unlocked) << row.destination;
        int others = 0;
        for (bool u : warp->Unlocked) others += u ? 1 : 0;
        // Counting all the flags shows that no destination besides the row's own was unlocked.
        EXPECT_EQ(others, row.unlocked ? 1 : 0);
    }
    // In any other level (its room gives no such rule) nothing unlocks.
    warp->Unlocked = {};
    level->Name = "elsewhere.tmx";
    // The camera sits exactly on the station, so distance cannot be what keeps the destinations
    // locked.
    camera->Position = {1000.0f, 400.0f};
    WarpStation station(fw::Vector2(1000.0f, 400.0f));
    station.Update(Time());
    for (bool u : warp->Unlocked) EXPECT_FALSE(u);
}

}  // namespace
}  // namespace game
