/*
 * Runs RoomScript::Update one frame at a time against small levels built by hand and checks what
 * each named room does to the player, the camera, the doors, the foes' aftermath and the story. A
 * test makes a level current under a room's name with a story value, adds the objects the room's
 * branch looks for, places the player and then steps frames. The script and the tests meet only
 * through MainGame's static instances, so the level has to be current before objects are added to
 * it. Most triggers are checked just short of their limit and then at it, which pins the exact
 * comparison. Requests for another room are read from SwitchPending, NextLevelName and
 * NextEntryId; no level is loaded here.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "combat/FloatParticle.h"
#include "combat/TumblingDebris.h"
#include "dialogue/CutsceneSprite.h"
#include "dialogue/DialogueBoxAlt.h"
#include "dialogue/DialogueScripts.h"
#include "enemies/Enemy.h"
#include "fw/ContentManager.h"
#include "fw/Song.h"
#include "level/Level.h"
#include "level/LevelTestSupport.h"
#include "names/LevelNames.h"
#include "names/SongNames.h"
#include "names/StoryBeat.h"
#include "names/TextNames.h"
#include "objects/features/ScriptedNpc.h"
#include "objects/features/TalkingNpc.h"
#include "objects/features/WanderingNpc.h"
#include "objects/structures/BackdropFloor.h"
#include "objects/structures/ChannelSwitch.h"
#include "objects/structures/ExtendingBarrier.h"
#include "objects/structures/LevelDoor.h"
#include "objects/structures/LeverPanel.h"
#include "objects/structures/ProximityGate.h"
#include "objects/structures/RotatingPlatform.h"
#include "objects/structures/SlidingDoor.h"
#include "objects/structures/TransportCapsule.h"
#include "player/Player.h"
#include "progress/ProgressRecord.h"
#include "rooms/RoomScript.h"
#include "shared/Camera.h"
#include "ui/Hud.h"

namespace game {
namespace {

// GoogleTest builds a new fixture for each test, so the script starts fresh every time. Within a
// test the same script and player carry on from room to room unless the test replaces them.
class RoomScriptTest : public ::testing::Test {
protected:
    // Replaces the shared instances so that one test's player, story record, notifications and
    // spoken lines do not reach the next. No level is made current here: a test calls In before
    // Add, AddFoe or Frame.
    void SetUp() override {
        MainGame::ProgressRecordInstance = std::make_shared<ProgressRecord>();
        MainGame::PlayerInstance = std::make_shared<Player>();
        MainGame::CameraInstance = std::make_shared<Camera>(MainGame::VirtualResolutionInstance);
        MainGame::HudInstance = std::make_shared<Hud>();
        MainGame::DialogueBoxAltInstance = std::make_shared<DialogueBoxAlt>();
        // A plain pointer to this fixture's own member: it is valid only as long as the fixture
        // lives, so each set-up has to point it at the new one.
        MainGame::Content = &content_;
        // A change left pending would keep the script from asking for another room, as the core
        // boss room's test shows.
        MainGame::SwitchPending = false;
    }
    // Makes an empty level of that name current and sets the story value. The player, the script's
    // timer and the camera request are left as they were, so a test that visits several rooms
    // carries them along. The playfield starts at 2 * 64 = 128 and its right edge is at (2 + 30) *
    // 64 = 2048; the positions written as 32 * 64 below rest on these two numbers.
    Level& In(const std::string& name, int story) {
        auto level = std::make_shared<Level>();
        level->Name = name;
        level->PlayfieldColumn = 2;
        level->PlayfieldWidth = 30;
        MainGame::CurrentLevel = level;
        MainGame::ProgressRecordInstance->StoryProgress = story;
        return *level;
    }
    // The current level owns the object, and the reference returned lasts only as long as that
    // level does. After the next call of In, references taken before it must not be used.
    template <class T, class... A>
    T& Add(A&&... args) {
        auto object = std::make_shared<T>(std::forward<A>(args)...);
        MainGame::CurrentLevel->Objects.push_back(object);
        return *object;
    }
    // A plain foe with nothing but a position. To several rooms it matters only that a foe is
    // still there or where it stands.
    void AddFoe(fw::Vector2 at) {
        auto foe = std::make_shared<Enemy>();
        foe->Position = at;
        MainGame::CurrentLevel->Foes.push_back(foe);
    }
    // Only the script is updated: the player, the foes and the objects do not move by themselves.
    // A changed position is therefore the script's doing or the test's own.
    void Frame() { script_.Update(test::OneFrame); }
    Player& P() { return *MainGame::PlayerInstance; }
    int Story() { return MainGame::ProgressRecordInstance->StoryProgress; }

    fw::ContentManager content_{std::string(EMBER_SOURCE_DIR) + "/content"};
    // Keeps its Timer between frames; the credits tests set it directly instead of waiting for it
    // to run out.
    RoomScript script_;
};

// The two room rules differ: the terminal room clears the offset in use and leaves its target at
// 5, while the still camera room clears the target as well.
TEST_F(RoomScriptTest, CameraHoldsAndOffsetsByRoomAndStory) {
    P().CameraOffset = P().CameraOffsetTarget = fw::Vector2(5.0f, 5.0f);
    In(levelname::LevelNameTerminalRoom, 0);
    Frame();
    EXPECT_EQ(P().CameraOffset, fw::Vector2(0.0f, 0.0f));
    EXPECT_EQ(P().CameraOffsetTarget, fw::Vector2(5.0f, 5.0f));
    In(levelname::LevelNameStillCameraRoom, 0);
    Frame();
    EXPECT_EQ(P().CameraOffsetTarget, fw::Vector2(0.0f, 0.0f));

    // The same room at three story values: at 36 the camera is free, at 37 it is held at a fixed
    // point, and at 35 the player is kept inside the left edge.
    In(levelname::LevelNameGateBossBRoom, 36);
    Frame();
    EXPECT_FALSE(MainGame::CameraZoneSettings.Active);
    In(levelname::LevelNameGateBossBRoom, 37);
    Frame();
    EXPECT_TRUE(MainGame::CameraZoneSettings.Active);
    EXPECT_EQ(MainGame::CameraZoneSettings.Position, fw::Vector2(808.0f, 360.0f));
    EXPECT_EQ(MainGame::CameraZoneSettings.Smoothing, 0.105f);
    In(levelname::LevelNameGateBossBRoom, 35);
    Frame();
    // The playfield's left edge plus one cell: 2 * 64 + 64 = 192.
    EXPECT_EQ(P().Position.X, 2.0f * 64.0f + 64.0f);
    In(levelname::LevelNameAmbushRoom, 44);
    Frame();
    EXPECT_EQ(P().ActivityTimer, 250);
    EXPECT_EQ(MainGame::CameraZoneSettings.Position, fw::Vector2(1212.0f, 1296.0f));
}

// The credits change their behaviour at a level time of 2000: at 1999 the screen is set fully
// faded and the player is put at x 1280 with his height kept, and from 2000 on he sinks.
TEST_F(RoomScriptTest, CreditsFadeInThenLowerThePlayerToTheFloor) {
    In(levelname::LevelNameCredits, 0);
    P().Position = fw::Vector2(40.0f, 1397.0f);
    MainGame::LevelTime = 1999.0f;
    MainGame::FadeAlpha = 0;
    Frame();
    EXPECT_EQ(MainGame::FadeAlpha, 255);
    EXPECT_EQ(P().Position, fw::Vector2(1280.0f, 1397.0f));
    MainGame::LevelTime = 2000.0f;
    script_.Timer = 100;
    Frame();
    // A frame takes 16 off the timer: 100 - 16 = 84.
    EXPECT_EQ(script_.Timer, 84);
    EXPECT_EQ(P().Position.Y, 1399.0f);
    Frame();
    // He sinks 2 a frame but stops at 1400: from 1399 a full step would have taken him to 1401.
    EXPECT_EQ(P().Position.Y, 1400.0f);
}

// A new script's timer holds nothing back, so the first frame already drops a shower of five and
// then draws the pause before the next one.
TEST_F(RoomScriptTest, CreditsShowerDebrisAfterEachPauseAndAddTheSceneSpriteOnce) {
    In(levelname::LevelNameCredits, 0);
    MainGame::LevelTime = 5000.0f;
    P().Position = fw::Vector2(0.0f, 1000.0f);
    Frame();
    ASSERT_EQ(MainGame::Debris.size(), 5u);
    EXPECT_GE(script_.Timer, 200);
    EXPECT_LT(script_.Timer, 4000);
    for (const auto& d : MainGame::Debris) {
        EXPECT_GE(d->Kind, 60);
        EXPECT_LT(d->Kind, 70);
        EXPECT_GE(d->Position.X, 540.0f);
        EXPECT_LT(d->Position.X, 740.0f);
        EXPECT_GE(d->Position.Y, 100.0f);
        EXPECT_LT(d->Position.Y, 200.0f);
        EXPECT_EQ(d->Width, 32);
        EXPECT_EQ(d->Velocity, fw::Vector2(0.0f, 0.0f));
        EXPECT_GE(d->Depth, 52.0f);
        EXPECT_LT(d->Depth, 61.0f);
        EXPECT_GE(d->Spin, -9.0f);
        EXPECT_LT(d->Spin, 9.0f);
    }
    // The next shower waits for the pause to run out; the player keeps sinking meanwhile.
    Frame();
    EXPECT_EQ(MainGame::Debris.size(), 5u);
    // Ends the pause at once, whatever length was drawn, so the next frame must drop five more.
    script_.Timer = 0;
    Frame();
    EXPECT_EQ(MainGame::Debris.size(), 10u);
    // Three frames have passed at 2 a frame: 1000 + 6.
    EXPECT_EQ(P().Position.Y, 1006.0f);

    // The 394 units left take 197 frames, so 400 leave him on the floor for about half of them.
    // More showers may fall on the way down, which is why the debris is counted anew below, and
    // one sprite at the end shows that it is not added again each frame.
    for (int i = 0; i < 400; ++i) Frame();
    EXPECT_EQ(P().Position.Y, 1400.0f);
    ASSERT_EQ(MainGame::CutsceneSprites.size(), 1u);
    EXPECT_EQ(MainGame::CutsceneSprites[0]->Kind, 6);
    // On the floor no more debris falls.
    const size_t debris = MainGame::Debris.size();
    script_.Timer = 0;
    Frame();
    EXPECT_EQ(MainGame::Debris.size(), debris);
    EXPECT_EQ(MainGame::CutsceneSprites.size(), 1u);
}

// A seeded run draws the shower in its fixed order: the pause, then per piece its variant,
// position, spin and depth.
TEST_F(RoomScriptTest, CreditsDebrisDrawsInItsOrder) {
    In(levelname::LevelNameCredits, 0);
    MainGame::LevelTime = 5000.0f;
    P().Position = fw::Vector2(0.0f, 1000.0f);
    // Seeded right before the frame, so that no earlier draw from the shared generator shifts the
    // sequence.
    MainGame::SharedRandom.Seed(2024);
    Frame();
    ASSERT_EQ(MainGame::Debris.size(), 5u);
    // A second generator with the same seed repeats the draws. The checks below have to call it in
    // the script's order: one draw added, dropped or moved in the script puts every later value
    // out of step.
    fw::Random replay(2024);
    EXPECT_EQ(script_.Timer, replay.Next(200, 4000));
    for (const auto& d : MainGame::Debris) {
        EXPECT_EQ(d->Kind, 60 + replay.Next(0, 10));
        EXPECT_EQ(d->Position.X, static_cast<float>(540 + replay.Next(0, 200)));
        EXPECT_EQ(d->Position.Y, static_cast<float>(100 + replay.Next(0, 100)));
        EXPECT_EQ(d->Spin, static_cast<float>(replay.Next(-9, 9)));
        // Drawn in a statement of its own because C++ does not fix which operand of a sum is
        // evaluated first; the whole part must come before the thousandths.
        const float whole = static_cast<float>(replay.Next(52, 60));
        EXPECT_EQ(d->Depth, whole + static_cast<float>(replay.Next(0, 1000)) / 1000.0f);
    }
}

// With no foe left and the controls locked, the player past the way out is held at 660 from the
// camera's position while the change of room is requested.
TEST_F(RoomScriptTest, LeavingTheCoreBossRoomRequestsTheNextRoomOnce) {
    In(levelname::LevelNameCoreBossRoom, 0);
    P().Position = fw::Vector2(700.0f, 300.0f);
    P().ControlsLocked = true;
    Frame();
    EXPECT_TRUE(MainGame::SwitchPending);
    EXPECT_EQ(MainGame::NextLevelName, levelname::LevelNameSplitterRoomB);
    EXPECT_EQ(MainGame::NextEntryId, 9);
    EXPECT_EQ(P().Position.X, MainGame::CameraInstance->Position.X + 660.0f);
    // A marker name: if the next frame made the request again, it would overwrite this.
    MainGame::NextLevelName = "other.tmx";
    Frame();  // a change is already pending
    EXPECT_EQ(MainGame::NextLevelName, "other.tmx");
}

TEST_F(RoomScriptTest, TheEdgesOfTheSplitterRoomsKillAnUnlockedPlayer) {
    struct Case {
        const char* level;
        float x;
        bool locked;
        bool dies;
    };
    // The limits are not all alike. In the first room 1280 itself kills, while in the core boss
    // room 1280 is still in bounds and 1281 is not. Room B kills below 192, which is three cells.
    // Locked controls spare the player even past the limit, as when he rides out on a platform.
    const Case cases[] = {
        {levelname::LevelNameSplitterRoom, 1280.0f, false, true},
        {levelname::LevelNameSplitterRoom, 1279.0f, false, false},
        {levelname::LevelNameSplitterRoom, 1300.0f, true, false},
        {levelname::LevelNameSplitterRoomB, 191.0f, false, true},
        {levelname::LevelNameSplitterRoomB, 192.0f, false, false},
        {levelname::LevelNameCoreBossRoom, -65.0f, false, true},
        {levelname::LevelNameCoreBossRoom, 1281.0f, false, true},
        {levelname::LevelNameCoreBossRoom, 1280.0f, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.level) + " x=" + std::to_string(c.x));
        // A new player for each case, since the death timer of the one before would still be
        // running.
        MainGame::PlayerInstance = std::make_shared<Player>();
        In(c.level, 0);
        AddFoe(fw::Vector2(0.0f, 0.0f));  // keeps the boss room's way out shut
        P().Position = fw::Vector2(c.x, 100.0f);
        P().ControlsLocked = c.locked;
        Frame();
        EXPECT_EQ(P().DeathTimer > 0.0f, c.dies);
    }
}

// The rooms whose fight opens with a talk: the story step, the place and the script, one frame
// before and one frame at the trigger.
TEST_F(RoomScriptTest, BossRoomsOpenTheirFightOnceAtTheirStoryStep) {
    struct Case {
        const char* level;
        int story;
        fw::Vector2 before;  // just short of the trigger
        fw::Vector2 at;
        int script;
        int storyAfter;
        bool bossSong;
    };
    // The story moves by one step in some rooms and by two in others (21 to 23, 26 to 28, 46 to
    // 48). The deep warden's room is entered from the right, so there the trigger lies below 1350:
    // 1350 does nothing and 1349 starts the talk.
    const Case cases[] = {
        {levelname::LevelNameFlightRoom, 11, {300.0f, 50.0f}, {300.0f, 51.0f}, 219, 12, false},
        {levelname::LevelNameWaveRoom, 16, {899.0f, 0.0f}, {900.0f, 0.0f}, 1012, 17, true},
        {levelname::LevelNameWaveRoomAlt, 16, {899.0f, 0.0f}, {900.0f, 0.0f}, 1012, 17, true},
        {levelname::LevelNameGateRoom, 21, {300.0f, 499.0f}, {300.0f, 500.0f}, 224, 23, true},
        {levelname::LevelNameGateRoomAlt, 21, {300.0f, 499.0f}, {300.0f, 500.0f}, 224, 23, true},
        {levelname::LevelNameForgeWardenRoom, 26, {300.0f, 499.0f}, {300.0f, 500.0f}, 232, 28, true},
        {levelname::LevelNameForgeWardenRoomAlt, 26, {300.0f, 499.0f}, {300.0f, 500.0f}, 232, 28, true},
        {levelname::LevelNameGateBossRoom, 46, {300.0f, 499.0f}, {300.0f, 500.0f}, 668, 48, true},
        {levelname::LevelNameGateBossRoomAlt, 46, {300.0f, 499.0f}, {300.0f, 500.0f}, 668, 48, true},
        {levelname::LevelNameChainedMawRoom, 53, {300.0f, 429.0f}, {300.0f, 430.0f}, 1003, 54, true},
        {levelname::LevelNameChainedMawRoomAlt, 53, {300.0f, 429.0f}, {300.0f, 430.0f}, 1003, 54, true},
        {levelname::LevelNameDeepWardenRoom, 60, {1350.0f, 300.0f}, {1349.0f, 300.0f}, 1006, 61, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        MainGame::PlayerInstance = std::make_shared<Player>();
        // Cleared so that a song found afterwards was started by this room, and its absence in the
        // flight room means something.
        MainGame::CurrentSong.reset();
        DialogueScripts::RunCount = 0;
        In(c.level, c.story);
        // He stands on the ground here, so only the place can be what holds the talk back.
        P().OnGround = true;
        P().Position = c.before;
        Frame();
        EXPECT_EQ(DialogueScripts::RunCount, 0);
        EXPECT_EQ(Story(), c.story);

        P().Position = c.at;
        // At the right place but in the air: the two wave rooms start their fight all the same,
        // and the others wait for him to land.
        P().OnGround = false;
        Frame();
        if (c.level != std::string(levelname::LevelNameWaveRoom) &&
            c.level != std::string(levelname::LevelNameWaveRoomAlt)) {
            EXPECT_EQ(DialogueScripts::RunCount, 0) << "needs the ground";
            P().OnGround = true;
            Frame();
        }
        EXPECT_EQ(DialogueScripts::RunCount, 1);
        EXPECT_EQ(DialogueScripts::LastScriptId, c.script);
        EXPECT_EQ(Story(), c.storyAfter);
        EXPECT_EQ(P().ActivityTimer, 250);
        if (c.bossSong) {
            ASSERT_TRUE(MainGame::CurrentSong);
            EXPECT_EQ(MainGame::CurrentSong->Name(), song::SongBoss);
        } else {
            EXPECT_FALSE(MainGame::CurrentSong);
        }
        // The conditions of place and ground still hold on this frame; the story value has moved
        // on, and the talk must not start again.
        Frame();
        EXPECT_EQ(DialogueScripts::RunCount, 1) << "once";
    }
}

// Starting a fight also shuts the room's gates and brings in its characters. The gates' side
// depends on where they stand: at 1000 it is -1 and at 1280 it is 1.
TEST_F(RoomScriptTest, FightOpeningsCloseTheGatesByTheirSideAndCallTheirCharacters) {
    In(levelname::LevelNameGateRoom, 21);
    auto& left = Add<ProximityGate>(fw::Vector2(1000.0f, 0.0f));
    auto& right = Add<ProximityGate>(fw::Vector2(1280.0f, 0.0f));
    left.Closed = right.Closed = false;
    auto& first = Add<ScriptedNpc>(fw::Vector2(2000.0f, 0.0f));
    auto& second = Add<ScriptedNpc>(fw::Vector2(100.0f, 0.0f));
    // A value the script would not leave behind, so that the 0 checked below shows the character's
    // animation was restarted.
    first.Frame = second.Frame = -1;
    P().Position = fw::Vector2(300.0f, 600.0f);
    P().OnGround = true;
    Frame();
    EXPECT_EQ(DialogueScripts::LastPosition, fw::Vector2(300.0f, 600.0f));
    EXPECT_EQ(left.Side, -1);
    EXPECT_EQ(right.Side, 1);
    EXPECT_TRUE(left.Closed && right.Closed);
    EXPECT_TRUE(first.Present);  // the first, wherever it stands
    EXPECT_EQ(first.Frame, 0);
    EXPECT_FALSE(second.Present);

    // The ForgeWarden room calls the first one left of 1700 only; the gate boss's room every one.
    for (const char* room : {levelname::LevelNameForgeWardenRoom, levelname::LevelNameGateBossRoom}) {
        SCOPED_TRACE(room);
        const bool every = room == std::string(levelname::LevelNameGateBossRoom);
        // The player still stands on the ground at (300, 600) from the first part, which is past
        // the trigger height of both rooms and of the ChainedMaw room further down, so one frame
        // starts each talk.
        In(room, every ? 46 : 26);
        auto& far = Add<ScriptedNpc>(fw::Vector2(1800.0f, 0.0f));
        auto& near1 = Add<ScriptedNpc>(fw::Vector2(1600.0f, 0.0f));
        auto& near2 = Add<ScriptedNpc>(fw::Vector2(10.0f, 0.0f));
        auto& gate = Add<ProximityGate>(fw::Vector2(640.0f, 0.0f));
        gate.Closed = false;
        Frame();
        // Holds in both rooms: the character at 1800 is too far right, so the gate boss's room
        // calls every one that is near enough, not every one in the level.
        EXPECT_FALSE(far.Present);
        EXPECT_TRUE(near1.Present);
        EXPECT_EQ(near2.Present, every);
        EXPECT_EQ(gate.Side, -1);
        EXPECT_TRUE(gate.Closed);
    }

    // The ChainedMaw room shuts every gate for a player from the left.
    In(levelname::LevelNameChainedMawRoom, 53);
    auto& gate = Add<ProximityGate>(fw::Vector2(3000.0f, 0.0f));
    gate.Closed = false;
    Frame();
    // At x 3000 the gate room's rule by position would have given 1.
    EXPECT_EQ(gate.Side, -1);
    EXPECT_TRUE(gate.Closed);
}

TEST_F(RoomScriptTest, DeepWardenTalksAtTheFifthPlatformOrAtAFixedPointAndHoldsTheCamera) {
    In(levelname::LevelNameDeepWardenRoom, 60);
    // One platform short of five, so the talk falls back to the fixed point (872, 450).
    for (int i = 0; i < 4; ++i) Add<RotatingPlatform>(fw::Vector2(100.0f * static_cast<float>(i), 500.0f));
    P().Position = fw::Vector2(500.0f, 300.0f);
    P().OnGround = true;
    Frame();
    EXPECT_EQ(DialogueScripts::LastPosition, fw::Vector2(872.0f, 450.0f));
    EXPECT_TRUE(P().Suspended);
    EXPECT_TRUE(MainGame::CameraZoneSettings.Active);
    // Only the camera's x is fixed; its height stays where the camera already is.
    EXPECT_EQ(MainGame::CameraZoneSettings.Position, fw::Vector2(960.0f, MainGame::CameraInstance->Position.Y));

    In(levelname::LevelNameDeepWardenRoom, 60);
    for (int i = 0; i < 6; ++i) Add<RotatingPlatform>(fw::Vector2(100.0f * static_cast<float>(i), 500.0f));
    Frame();
    // The fifth platform stands at (400, 500), and the talk is placed 96 to the right of it and
    // 128 above: (496, 372). The sixth has no effect.
    EXPECT_EQ(DialogueScripts::LastPosition, fw::Vector2(496.0f, 372.0f));

    // Once the fight's talk lets the player go, the camera is free again.
    P().Suspended = false;
    // The request persists until something changes it, so it is emptied first; if the script still
    // held the camera it would be active again after the frame.
    MainGame::CameraZoneSettings = CameraRequest();
    Frame();
    EXPECT_FALSE(MainGame::CameraZoneSettings.Active);
}

// The room's foes return on every visit: clearing them later in the story leaves the story as it is.
TEST_F(RoomScriptTest, BigFoeRoomClearedAgainLaterKeepsTheStory) {
    for (int later : {7, 30, 71}) {
        SCOPED_TRACE(later);
        Level& level = In(levelname::LevelNameBigFoeRoom, later);
        // The foe is there for one frame and gone in the next, so the script sees the room being
        // cleared and not merely empty.
        AddFoe(fw::Vector2(0.0f, 0.0f));
        Frame();
        level.Foes.clear();
        Frame();
        EXPECT_EQ(Story(), later);
    }
}

// Clearing the room at step 5 moves the story to 6, and the frames at 6 then wait for the
// character's animation before the lever and the barrier are released.
TEST_F(RoomScriptTest, BigFoeRoomWakesItsCharacterOnceTheLastFoeFalls) {
    Level& level = In(levelname::LevelNameBigFoeRoom, 5);
    auto& npc = Add<TalkingNpc>();
    // Set beforehand, so that the script's clearing of it can be seen; that is what lets the
    // character speak again.
    npc.AutoScriptDone = true;
    auto& lever = Add<LeverPanel>(fw::Vector2(0.0f, 0.0f));
    auto& barrier = Add<ExtendingBarrier>(fw::Vector2(0.0f, 0.0f), 1, 3);
    AddFoe(fw::Vector2(0.0f, 0.0f));
    Frame();
    EXPECT_EQ(Story(), 5);
    level.Foes.clear();
    Frame();
    EXPECT_EQ(Story(), 6);
    EXPECT_FALSE(npc.AutoScriptDone);
    EXPECT_TRUE(MainGame::TimedHintActive);
    ASSERT_EQ(MainGame::HudInstance->Notifications.size(), 3u);  // the hint's two lines, then ours
    EXPECT_EQ(MainGame::HudInstance->Notifications.back().Text, text::TextFoesCleared);
    // The room is still empty, but the story is at 6 by now: the notice must not be posted again.
    Frame();
    EXPECT_EQ(MainGame::HudInstance->Notifications.size(), 3u);

    // At 6 the character steps aside only while it shows frame 1 or more in state 4.
    npc.Waypoints[0] = fw::Vector2(100.0f, 0.0f);
    npc.WaypointPoses[0] = 3;
    npc.WaitTimer = 50.0f;
    npc.Pose = 4;
    npc.Frame = 0;
    Frame();
    EXPECT_EQ(npc.Waypoints[0].X, 100.0f);
    EXPECT_TRUE(lever.On);
    npc.Frame = 1;
    Frame();
    // One cell further: 100 + 64. In this same frame the wait ends, the lever goes off and the
    // barrier draws back.
    EXPECT_EQ(npc.Waypoints[0].X, 164.0f);
    EXPECT_EQ(npc.WaypointPoses[0], 0);
    EXPECT_EQ(npc.WaitTimer, 0.0f);
    EXPECT_FALSE(lever.On);
    EXPECT_FALSE(barrier.Extended);
}

// The flight needs both a shut cover and a scripted player: the first frame has only the player,
// the second only the cover, the third both.
TEST_F(RoomScriptTest, TheCapsuleRoomSendsAShutCapsuleOnItsFlight) {
    In(levelname::LevelNameProgressCapRoom, 9);
    auto& capsule = Add<TransportCapsule>(fw::Vector2(0.0f, 0.0f));
    capsule.CoverOffset = -128.0f;
    P().Scripted = true;
    Frame();
    EXPECT_FALSE(MainGame::SwitchPending);
    // Half a unit short of 0 already counts as shut.
    capsule.CoverOffset = -0.5f;
    P().Scripted = false;
    Frame();
    EXPECT_FALSE(MainGame::SwitchPending);
    P().Scripted = true;
    Frame();
    EXPECT_TRUE(MainGame::SwitchPending);
    EXPECT_EQ(MainGame::NextLevelName, levelname::LevelNameFlightRoom);
    EXPECT_EQ(MainGame::NextEntryId, 0);
    EXPECT_EQ(Story(), 10);
}

// A story step made in a room opens its doors into the rooms of the next step at once (the sentinel's
// talk sends the player down the shaft through the door beside him), and a step back shuts them.
TEST_F(RoomScriptTest, AStoryStepInTheRoomFitsItsDoorsAtOnce) {
    In(levelname::LevelNameGateBossBRoom, StoryBeat::SentinelTalkStarted);
    auto& shaft =
        Add<LevelDoor>(137, levelname::LevelNameEncounterRoom, fw::Vector2(0.0f, 0.0f), fw::Vector2(64.0f, 64.0f));
    auto& other = Add<LevelDoor>(1, "machine_room.tmx", fw::Vector2(640.0f, 0.0f), fw::Vector2(64.0f, 64.0f));
    Frame();
    EXPECT_FALSE(shaft.Enabled);
    // The story is changed without a new call of In, so the level and its doors stay the same
    // objects and the script itself has to notice the step.
    MainGame::ProgressRecordInstance->StoryProgress = StoryBeat::SentDownTheShaft;
    Frame();
    EXPECT_TRUE(shaft.Enabled);
    // The door into a room that this step does not concern stays open throughout.
    EXPECT_TRUE(other.Enabled);
    MainGame::ProgressRecordInstance->StoryProgress = StoryBeat::AtTheSentinelGate;
    Frame();
    EXPECT_FALSE(shaft.Enabled);
    EXPECT_TRUE(other.Enabled);
}

// The limit is strict: at exactly 60000 nothing starts, one frame later it does. The second frame
// at the same time must not start the script again, and StoryFlag1 is set by then.
TEST_F(RoomScriptTest, TheEffectRoomsScriptStartsOnceAfterAMinute) {
    In(levelname::LevelNameEffectRoomA, 0);
    MainGame::LevelTime = 60000.0f;
    Frame();
    EXPECT_EQ(DialogueScripts::RunCount, 0);
    MainGame::LevelTime = 60016.0f;
    Frame();
    Frame();
    EXPECT_EQ(DialogueScripts::RunCount, 1);
    EXPECT_EQ(DialogueScripts::LastScriptId, 2000);
    EXPECT_TRUE(MainGame::ProgressRecordInstance->StoryFlag1);
}

TEST_F(RoomScriptTest, TurretRoomHoldsThePlayerBackUntilItsTalk) {
    In(levelname::LevelNameTurretRoom, 32);
    P().Position = fw::Vector2(4000.0f, 300.0f);
    Frame();  // no foes, no line: the player is put back from the far end
    EXPECT_FALSE(MainGame::CameraZoneSettings.Active);
    // The right edge less 300: 2048 - 300 = 1748.
    EXPECT_EQ(P().Position.X, 32.0f * 64.0f - 300.0f);

    AddFoe(fw::Vector2(0.0f, 0.0f));
    // The warning stands between a speaker's name and an exclamation mark, so the script has to
    // find it inside the line and not compare the whole line.
    MainGame::DialogueBoxAltInstance->AddLine("Speaker: ", std::string("Speaker: ") + text::TextTurretWarning + "!",
                                              fw::Vector2(0.0f, 0.0f));
    P().Position = fw::Vector2(3700.0f, 300.0f);
    Frame();
    EXPECT_EQ(MainGame::CameraZoneSettings.Position, fw::Vector2(3200.0f, 360.0f));
    // The player is sent back by his velocity and facing; his position stays at 3700 because only
    // the script runs here.
    EXPECT_EQ(P().Velocity.X, -3.0f);
    EXPECT_EQ(P().Facing, -1);
    EXPECT_EQ(P().Position.X, 3700.0f);

    MainGame::ProgressRecordInstance->StoryProgress = 33;
    // At step 33 the talk waits until he is left of 3200: at 3200 nothing happens, at 3199 it
    // starts, and the story goes straight to 38.
    P().Position = fw::Vector2(3200.0f, 300.0f);
    Frame();
    EXPECT_EQ(DialogueScripts::RunCount, 0);
    P().Position.X = 3199.0f;
    Frame();
    EXPECT_EQ(DialogueScripts::LastScriptId, 671);
    EXPECT_EQ(DialogueScripts::LastPosition, fw::Vector2(3195.0f, 512.0f));
    EXPECT_TRUE(P().ControlsLocked);
    EXPECT_EQ(P().Velocity, fw::Vector2(0.0f, 0.0f));
    EXPECT_EQ(Story(), 38);
}

TEST_F(RoomScriptTest, GateBossBRoomOpensItsDoorWhileTheBossIsFarFromTheEdge) {
    In(levelname::LevelNameGateBossBRoom, 35);
    auto& door = Add<SlidingDoor>(fw::Vector2(0.0f, 0.0f));
    door.Size.Y = 192.0f;
    // The limit is 2048 - 350 = 1698. The door opens only when the boss is left of it, so the
    // single unit taken off below makes the difference.
    AddFoe(fw::Vector2(32.0f * 64.0f - 350.0f, 100.0f));  // at the limit: stays shut
    Frame();
    EXPECT_EQ(MainGame::CameraZoneSettings.Position, fw::Vector2(32.0f * 64.0f - 62.0f, 100.0f));
    EXPECT_EQ(door.Size.Y, 192.0f);
    MainGame::CurrentLevel->Foes[0]->Position.X -= 1.0f;
    Frame();
    // An open door is one with no height left.
    EXPECT_EQ(door.Size.Y, 0.0f);

    // The next step in the same room: the player is turned to the right, his controls are locked
    // and the story goes to 37, the step at which the first test finds the camera held.
    MainGame::ProgressRecordInstance->StoryProgress = 36;
    P().Position = fw::Vector2(690.0f, 300.0f);
    P().Facing = -1;
    Frame();
    EXPECT_EQ(DialogueScripts::LastScriptId, 667);
    EXPECT_EQ(DialogueScripts::LastPosition, fw::Vector2(754.0f, 448.0f));
    EXPECT_EQ(P().Facing, 1);
    EXPECT_TRUE(P().ControlsLocked);
    EXPECT_EQ(Story(), 37);
}

// The trigger is strict: 1224 does nothing, 1225 starts the scene. The step from 43 to 44 and the
// camera's hold must fall in one frame, or the view would lag behind the talk.
TEST_F(RoomScriptTest, TheAmbushShowsTheWatcherAndHoldsTheCameraInTheSameFrame) {
    In(levelname::LevelNameAmbushRoom, 43);
    auto& npc = Add<WanderingNpc>(fw::Vector2(0.0f, 0.0f));
    P().Position = fw::Vector2(1224.0f, 1300.0f);
    Frame();
    EXPECT_EQ(Story(), 43);
    P().Position.X = 1225.0f;
    P().Velocity = fw::Vector2(4.0f, 1.0f);
    Frame();
    EXPECT_EQ(Story(), 44);
    EXPECT_TRUE(npc.Talking && npc.Appearing);
    EXPECT_EQ(npc.PanelLevel, 1.0f);
    EXPECT_EQ(P().Velocity, fw::Vector2(0.0f, 0.0f));
    EXPECT_TRUE(P().ControlsLocked);
    EXPECT_EQ(DialogueScripts::LastScriptId, 679);
    EXPECT_EQ(DialogueScripts::LastPosition, fw::Vector2(1225.0f, 1408.0f));
    EXPECT_TRUE(MainGame::CameraZoneSettings.Active);
}

TEST_F(RoomScriptTest, TheCollapsePutsAnArrivingPlayerOnTheNearerSide) {
    struct Case {
        float x;
        float placed;
        bool talks;
    };
    // A fixed split between 950 and 951 picks the side, not the distance: 950 goes to 800 although
    // 1060 is closer to it (110 units against 150). A player already at exactly 800 or 1060 is
    // left there, and no talk starts.
    const Case cases[] = {{951.0f, 1060.0f, true},
                          {950.0f, 800.0f, true},
                          {800.0f, 800.0f, false},
                          {1060.0f, 1060.0f, false},
                          {801.0f, 800.0f, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        DialogueScripts::RunCount = 0;
        MainGame::PlayerInstance = std::make_shared<Player>();
        In(levelname::LevelNameCollapse, 0);
        P().Position = fw::Vector2(c.x, 300.0f);
        Frame();
        EXPECT_EQ(P().Position.X, c.placed);
        EXPECT_EQ(DialogueScripts::RunCount, c.talks ? 1 : 0);
        // The long timer goes with the talk; without one he gets 400.
        EXPECT_EQ(P().ActivityTimer, c.talks ? 100000 : 400);
        EXPECT_EQ(P().ControlsLocked, c.talks);
    }
    // The last case's player is still in the room. Falling to 784 asks for the final boss's room,
    // and 783 is not yet deep enough.
    P().Position.Y = 783.0f;
    Frame();
    EXPECT_FALSE(MainGame::SwitchPending);
    P().Position.Y = 784.0f;
    Frame();
    EXPECT_EQ(MainGame::NextLevelName, levelname::LevelNameFinalBossRoom);
    EXPECT_EQ(MainGame::NextEntryId, 0);
}

TEST_F(RoomScriptTest, TheFinaleLetsFloatingSpecksCrossFromEitherSide) {
    In(levelname::LevelNameFinale, 0);
    // The specks appear by chance, so the run is long enough for both sides to have sent some.
    // Nothing moves them here, so each is still where it was made and its starting range can be
    // checked.
    for (int i = 0; i < 3000; ++i) Frame();
    ASSERT_FALSE(MainGame::Particles.empty());
    bool fromLeft = false;
    bool fromRight = false;
    for (const auto& p : MainGame::Particles) {
        ASSERT_TRUE(dynamic_cast<FloatParticle*>(p.get()));
        EXPECT_EQ(p->Fade, 255.0f);
        EXPECT_EQ(p->Depth, 9.0f);
        EXPECT_EQ(p->Rate, 1);
        EXPECT_GE(p->Position.Y, 100.0f);
        EXPECT_LT(p->Position.Y, 400.0f);
        // The direction of flight tells the side: those from the left start at 200 to 300 and move
        // right, those from the right start at 800 to 900 and move left.
        if (p->Velocity.X > 0.0f) {
            fromLeft = true;
            EXPECT_GE(p->Position.X, 200.0f);
            EXPECT_LT(p->Position.X, 300.0f);
            EXPECT_GE(p->Velocity.X, 3.0f);
            EXPECT_LT(p->Velocity.X, 8.0f);
        } else {
            fromRight = true;
            EXPECT_GE(p->Position.X, 800.0f);
            EXPECT_LT(p->Position.X, 900.0f);
            EXPECT_LE(p->Velocity.X, -3.0f);
            EXPECT_GT(p->Velocity.X, -8.0f);
        }
    }
    EXPECT_TRUE(fromLeft && fromRight);
}

// The switch works over two frames. The first sets the floor going and locks the player; the
// second finds the floor in motion, frees him and turns the switch off.
TEST_F(RoomScriptTest, TheAscentRoomsSwitchSinksTheFloorAndFreesThePlayerWhenItMoves) {
    In(levelname::LevelNameAscentRoom, 0);
    auto& floor = Add<BackdropFloor>(fw::Vector2(0.0f, 0.0f));
    auto& sw = Add<ChannelSwitch>(fw::Vector2(0.0f, 0.0f));
    P().Position = fw::Vector2(400.0f, 300.0f);
    // A weapon still on show, so that its being put away when the floor starts can be seen.
    P().WeaponShowFrames = 30;
    Frame();  // switch off: nothing moves
    EXPECT_EQ(floor.Parameter, fw::Vector2(0.0f, 0.0f));
    EXPECT_FALSE(P().ControlsLocked);

    sw.On = true;
    Frame();
    EXPECT_EQ(floor.Parameter, fw::Vector2(1.0f, 1.0f));
    EXPECT_TRUE(P().ControlsLocked);
    EXPECT_EQ(P().WeaponShowFrames, 0);
    EXPECT_TRUE(sw.On);
    Frame();  // the floor moves: the switch goes off and the player is free
    EXPECT_FALSE(P().ControlsLocked);
    EXPECT_FALSE(sw.On);

    // A floor above the room comes back to rest at the top.
    In(levelname::LevelNameAscentRoomAlt, 0);
    auto& high = Add<BackdropFloor>(fw::Vector2(0.0f, -40.0f));
    // The floor is rising, at -2 a frame, and has gone 40 past its resting place: the script sets
    // it back to 0 and clears both parts of its motion.
    high.Parameter = fw::Vector2(1.0f, -2.0f);
    Frame();
    EXPECT_EQ(high.Position.Y, 0.0f);
    EXPECT_EQ(high.Parameter, fw::Vector2(0.0f, 0.0f));
    EXPECT_FALSE(MainGame::SwitchPending);
    P().Position.Y = 720.0f;
    Frame();
    EXPECT_EQ(MainGame::NextLevelName, levelname::LevelNameEncounterRoom);
    EXPECT_EQ(MainGame::NextEntryId, 0);
}

TEST_F(RoomScriptTest, FloorsThatSankBelowTheTopStopThere) {
    struct Case {
        const char* level;
        int story;
        fw::Vector2 motionAfter;
        bool playerHeld;
    };
    // The descent rooms clear the whole motion, while the encounter rooms clear only the speed in
    // Y and leave X at 1. In the encounter room the player is held with the floor at story 40 but
    // not at 39.
    const Case cases[] = {
        {levelname::LevelNameDescentRoom, 0, {0.0f, 0.0f}, true},
        {levelname::LevelNameDescentRoomAlt, 0, {0.0f, 0.0f}, true},
        {levelname::LevelNameEncounterRoom, 40, {1.0f, 0.0f}, true},
        {levelname::LevelNameEncounterRoomAlt, 40, {1.0f, 0.0f}, true},
        {levelname::LevelNameEncounterRoom, 39, {1.0f, 0.0f}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.level) + " " + std::to_string(c.story));
        In(c.level, c.story);
        auto& low = Add<BackdropFloor>(fw::Vector2(0.0f, 12.0f));
        low.Parameter = fw::Vector2(1.0f, 3.0f);
        // A floor that has not yet come down to 0 keeps its place and its speed, even beside one
        // that has just been stopped.
        auto& high = Add<BackdropFloor>(fw::Vector2(0.0f, -200.0f));
        high.Parameter = fw::Vector2(1.0f, 3.0f);
        // Slightly above the top, so that being held there shows as a move to 0.
        P().Position.Y = -5.0f;
        Frame();
        EXPECT_EQ(low.Position.Y, 0.0f);
        EXPECT_EQ(low.Parameter, c.motionAfter);
        EXPECT_EQ(high.Position.Y, -200.0f);
        EXPECT_EQ(high.Parameter, fw::Vector2(1.0f, 3.0f));
        EXPECT_EQ(P().Position.Y, c.playerHeld ? 0.0f : -5.0f);
    }
}

TEST_F(RoomScriptTest, OnlyTheWholeLevelNameRunsABranch) {
    // The second name ends with a real room's name and the third begins with one, so a search for
    // a part of the name would take either for that room.
    for (const std::string& name : {std::string("mossy_steps.tmx"), std::string("x") + levelname::LevelNameCollapse,
                                    std::string(levelname::LevelNameAmbushRoom) + ".bak"}) {
        SCOPED_TRACE(name);
        In(name, 44);
        // Chosen to show a wrong match: the collapse would move a player at 900 to 800 and start
        // its talk, and the ambush at story 44 would hold the camera and set the activity timer to
        // 250.
        P().Position = fw::Vector2(900.0f, 20.0f);
        Frame();
        EXPECT_EQ(P().Position, fw::Vector2(900.0f, 20.0f));
        EXPECT_EQ(P().ActivityTimer, 0);
        EXPECT_FALSE(MainGame::CameraZoneSettings.Active);
        EXPECT_FALSE(MainGame::SwitchPending);
    }
}

}  // namespace
}  // namespace game
