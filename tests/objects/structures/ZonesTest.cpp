// Camera zones, script triggers, shot deflectors, pillar platforms, fading covers and the travelling
// backdrop.
#include <memory>

#include "combat/Projectile.h"
#include "dialogue/DialogueBox.h"
#include "dialogue/DialogueScripts.h"
#include "names/CueNames.h"
#include "objects/ObjectTestSupport.h"
#include "objects/structures/BackdropFloor.h"
#include "objects/structures/CameraZone.h"
#include "objects/structures/FadingCover.h"
#include "objects/structures/PillarPlatform.h"
#include "objects/structures/ProjectileDeflector.h"
#include "objects/structures/ScriptTrigger.h"

namespace game {
namespace {

using ZoneTest = test::ObjectTest;

// An axis that is not followed stays at the anchor, and a followed one takes the player's
// coordinate held between its limits. Limits of 0 and 0 hold nothing, so a player at 2500 gives
// 2500. In the crossed pair 3000 and 2000 he ends at 3000.
TEST_F(ZoneTest, CameraZoneTargetByFollowFlagsAndLimits) {
    const struct {
        bool FollowX, FollowY;
        int MinX, MaxX, MinY, MaxY;
        fw::Vector2 Player;
        fw::Vector2 Expected;
    } cases[] = {
        {false, false, 0, 0, 0, 0, {2500, 700}, {100, 200}},        // the anchor
        {true, false, 1000, 2000, 0, 0, {2500, 700}, {2000, 200}},  // held at the maximum
        {true, false, 1000, 2000, 0, 0, {500, 700}, {1000, 200}},   // and at the minimum
        {false, true, 0, 0, 0, 0, {2500, 700}, {100, 700}},         // no half size added
        {true, true, 3000, 2000, 0, 0, {2500, 700}, {3000, 700}},   // a minimum above the maximum wins
        {true, true, 0, 0, 800, 0, {2500, 700}, {2500, 800}},
    };
    for (const auto& c : cases) {
        CameraZone zone(fw::Vector2(0.0f, 0.0f));
        // Set away from the zone's own corner, so a target taken from the zone's position would
        // fail the table.
        zone.Anchor = {100.0f, 200.0f};
        zone.FollowX = c.FollowX;
        zone.FollowY = c.FollowY;
        zone.MinX = c.MinX;
        zone.MaxX = c.MaxX;
        zone.MinY = c.MinY;
        zone.MaxY = c.MaxY;
        player->Position = c.Player;
        EXPECT_EQ(zone.Target(*player), c.Expected) << c.Player.X;
    }
}

TEST_F(ZoneTest, CameraZoneWritesTheRequestAndPlacesTheCameraDuringAFade) {
    CameraZone zone(fw::Vector2(1280.0f, 0.0f));
    zone.Zoom = 0.8f;
    zone.ZoomSmoothing = 0.2f;
    zone.FollowSmoothing = 0.3f;
    zone.OnTouch(Player::AxisHorizontal);
    const CameraRequest& r = MainGame::CameraZoneSettings;
    EXPECT_TRUE(r.Active);
    EXPECT_EQ(r.Position, fw::Vector2(1280.0f, 0.0f)) << "the default anchor is its top-left corner";
    EXPECT_FLOAT_EQ(r.Zoom, 0.8f);
    EXPECT_FLOAT_EQ(r.ZoomSmoothing, 0.2f);
    EXPECT_FLOAT_EQ(r.Smoothing, 0.3f);
    EXPECT_EQ(camera->Position, fw::Vector2(640.0f, 360.0f)) << "no fade: only the request";
    // A fade in progress makes the touch move the camera itself as well as write the request.
    MainGame::FadeAlpha = 200;
    // Neither 1 nor the zone's 0.8, so the zoom of 1 checked below can only come from the
    // placement.
    camera->CurrentZoom = 0.6f;
    zone.OnTouch(Player::AxisVertical);
    EXPECT_EQ(camera->Position, fw::Vector2(1280.0f, 0.0f));
    EXPECT_FLOAT_EQ(camera->CurrentZoom, 1.0f) << "placed at zoom 1, not the zone's";
}

// Action 0 runs the fallback script, a positive id runs that script, and -1 gives neither prompt
// nor script. A player in the air gets nothing either, even with the key pressed.
TEST_F(ZoneTest, ScriptTriggerActionFiresOncePerVisit) {
    const struct {
        int Action;
        bool OnGround;
        int Prompt;
        int Script;  // run by the press, 0 none
    } cases[] = {{0, true, 3, ScriptTrigger::FallbackScript}, {42, true, 3, 42}, {42, false, 0, 0}, {-1, true, 0, 0}};
    for (const auto& c : cases) {
        ScriptTrigger trigger(fw::Vector2(0.0f, 0.0f));
        trigger.ActionScript = c.Action;
        player->OnGround = c.OnGround;
        player->TalkPrompt = 0;
        DialogueScripts::LastScriptId = 0;
        Keys({InputState::ActionKey});
        trigger.OnTouch(Player::AxisVertical);
        EXPECT_EQ(player->TalkPrompt, c.Prompt) << c.Action;
        EXPECT_EQ(DialogueScripts::LastScriptId, c.Script) << c.Action;
        EXPECT_EQ(trigger.Used, c.Script != 0);
        // Clears the recorded id, so that a second run would show up as a non-zero value.
        DialogueScripts::LastScriptId = 0;
        trigger.OnTouch(Player::AxisHorizontal);
        EXPECT_EQ(DialogueScripts::LastScriptId, 0) << "used: never again this visit";
    }
}

TEST_F(ZoneTest, ScriptTriggerProximityWaitsForSilenceAndIgnoresTheGround) {
    MainGame::DialogueBoxInstance = std::make_shared<DialogueBox>();
    ScriptTrigger trigger(fw::Vector2(1000.0f, 600.0f));
    // Switches the action script off, which leaves the proximity script as the only one that can
    // run.
    trigger.ActionScript = -1;
    trigger.ProximityScript = 77;
    trigger.OverlayRow = 1;
    // Horizontally the distance counts from 1048, 48 right of the trigger's corner: 99 away is
    // near, 100 is not. Vertically 131 below the corner is near and 132 is not, while above it
    // even 431 (368 + 63) is still near.
    const struct {
        fw::Vector2 At;
        bool Near;
    } spots[] = {{{1048.0f + 99.0f, 600.0f - 368.0f - 63.0f}, true},
                 {{1048.0f + 100.0f, 600.0f}, false},
                 {{1000.0f, 600.0f + 132.0f}, false},
                 {{1000.0f, 600.0f + 131.0f}, true}};
    for (const auto& s : spots) {
        player->Position = s.At;
        trigger.Used = false;
        DialogueScripts::LastScriptId = 0;
        trigger.Update(Time());
        EXPECT_EQ(DialogueScripts::LastScriptId, s.Near ? 77 : 0) << s.At.X << "," << s.At.Y;
        // Empty boxes let the second update end the trigger's talking, so the next spot starts
        // from silence. Used is still set, so that update does not run the script again.
        MainGame::DialogueBoxInstance->Lines.clear();  // its lines are read out
        trigger.Update(Time());
    }
    // The player still stands on the last spot, which is a near one, so only the open line below
    // can hold the script back.
    trigger.Used = false;
    player->OnGround = false;
    MainGame::DialogueBoxInstance->AddLine("", "still talking", fw::Vector2(0.0f, 0.0f), fw::Vector2(0.0f, 0.0f));
    trigger.Update(Time());
    EXPECT_FALSE(trigger.Used);
    MainGame::DialogueBoxInstance->Lines.clear();
    trigger.Update(Time());
    EXPECT_TRUE(trigger.Used);
    EXPECT_TRUE(trigger.Talking);
    MainGame::DialogueBoxInstance->Lines.clear();  // its lines are read out
    trigger.Update(Time());
    EXPECT_FALSE(trigger.Talking) << "the boxes are empty";
    // The box is shared static state and would otherwise outlive this test.
    MainGame::DialogueBoxInstance.reset();
}

TEST_F(ZoneTest, DeflectorTurnsShotsFromItsTwoFacesOnly) {
    // O goes into Parameter.X and picks which two directions of flight are turned; 4 turns none. A
    // turn is a quarter turn that keeps the speed, so the diagonal (10, 10) becomes (-10, 10).
    const struct {
        int O;
        fw::Vector2 V;
        bool Turned;
        fw::Vector2 Expected;
    } cases[] = {
        {0, {20, 0}, true, {0, -20}},    // right -> up
        {0, {0, 20}, true, {-20, 0}},    // down -> left
        {0, {-20, 0}, false, {}},        // from the other side
        {1, {-20, 0}, true, {0, -20}},   // left -> up
        {1, {0, 20}, true, {20, 0}},     // down -> right
        {2, {-20, 0}, true, {0, 20}},    // left -> down
        {2, {0, -20}, true, {20, 0}},    // up -> right
        {3, {20, 0}, true, {0, 20}},     // right -> down
        {3, {0, -20}, true, {-20, 0}},   // up -> left
        {0, {10, 10}, true, {-10, 10}},  // exactly diagonal counts as vertical
        {4, {20, 0}, false, {}},
    };
    for (const auto& c : cases) {
        ProjectileDeflector deflector(fw::Vector2(640.0f, 320.0f));
        deflector.Parameter.X = static_cast<float>(c.O);
        test::WallRecordingShot shot;
        // Level with the deflector's centre but 64 to its left, so a turned shot has to be moved
        // visibly.
        shot.Position = {600.0f, 344.0f};
        shot.Velocity = c.V;
        // Without this, a cue from an earlier row would count as heard in this one.
        ClearCues();
        deflector.OnShot(shot);
        // A turned shot throws its impact flecks, all round, from the deflector's centre.
        const std::vector<int> sides = c.Turned ? std::vector<int>{0} : std::vector<int>{};
        const std::vector<fw::Vector2> points =
            c.Turned ? std::vector<fw::Vector2>{fw::Vector2(664.0f, 344.0f)} : std::vector<fw::Vector2>{};
        EXPECT_EQ(shot.DebrisSides, sides);
        EXPECT_EQ(shot.DebrisPoints, points);
        EXPECT_TRUE(shot.Alive);
        EXPECT_EQ(shot.Velocity, c.Turned ? c.Expected : c.V) << c.O << " " << c.V.X << "," << c.V.Y;
        EXPECT_EQ(Heard(cue::CueShotWall), c.Turned);
        if (c.Turned) {
            // A turned shot restarts at the centre and is already two steps along its new way: (0,
            // -20) puts it at (664, 304).
            EXPECT_EQ(shot.Position, fw::Vector2(664.0f, 344.0f) + c.Expected * 2.0f);
        } else {
            EXPECT_EQ(shot.Position, fw::Vector2(600.0f, 344.0f));
        }
    }
}

TEST_F(ZoneTest, PillarWaitsThenSlidesAndItsCountdownStopsAtMinusOne) {
    PillarPlatform pillar(fw::Vector2(64.0f, 896.0f), 1);
    // Six units above the start: the slide takes frames four to nine, and the tenth shows that it
    // stays there.
    pillar.Home.Y = 890.0f;
    pillar.Countdown = 50;
    std::vector<float> ys;
    for (int i = 0; i < 10; ++i) {
        pillar.Update(Time());
        ys.push_back(pillar.Position.Y);
    }
    // 50 ms of warning (four frames: 34, 18, 2, then below 1), then one unit a frame, stopping on home.
    EXPECT_EQ(ys, (std::vector<float>{896, 896, 896, 895, 894, 893, 892, 891, 890, 890}));
    EXPECT_EQ(pillar.Countdown, PillarPlatform::CountdownFloor);
    for (int i = 0; i < 1000; ++i) pillar.Update(Time());
    EXPECT_EQ(pillar.Countdown, PillarPlatform::CountdownFloor) << "it does not run down for ever";
    // The warning loops frames 4..9; the step after it drops to frame 0.
    pillar.Countdown = 10000;
    pillar.Frame = 9;
    // One update of 81 ms is enough for one animation step, and it leaves most of the 10000 ms
    // countdown, so the warning is still on.
    pillar.Update(Time(81));
    EXPECT_EQ(pillar.Frame, 4);
    pillar.Countdown = 0;
    pillar.Frame = 9;
    pillar.Update(Time(81));
    EXPECT_EQ(pillar.Frame, 0);
}

TEST_F(ZoneTest, PillarCatchesAPlayerWhoseFeetMeetItsTop) {
    PillarPlatform pillar(fw::Vector2(64.0f, 896.0f), 1);
    const struct {
        float Y, Vy;
        bool Boosting;
        bool Caught;
    } cases[] = {{840.0f, 5.0f, false, true},
                 {840.0f, -9.9f, false, true},
                 {840.0f, -10.0f, false, false},  // rising fast: through
                 {840.0f, 5.0f, true, false},     // hovering: never
                 {830.0f, 5.0f, false, false}};   // feet above the top strip
    for (const auto& c : cases) {
        player->Position = {100.0f, c.Y};
        player->Velocity = {0.0f, c.Vy};
        player->Boosting = c.Boosting;
        // A caught row leaves this set, which would make the next row look caught too.
        player->OnGround = false;
        pillar.OnTouch(Player::AxisHorizontal);
        EXPECT_EQ(player->OnGround, c.Caught) << c.Y << " " << c.Vy;
        if (c.Caught) {
            // The pillar's top at 896 less 64, so a player at 840 is lifted by eight units.
            EXPECT_FLOAT_EQ(player->Position.Y, 832.0f);
            // The same 4 whether he was falling at 5 or rising at 9.9.
            EXPECT_FLOAT_EQ(player->Velocity.Y, 4.0f);
        }
    }
}

TEST_F(ZoneTest, CoverFadesWhileTouchedAndReturns) {
    FadingCover cover(fw::Vector2(0.0f, 0.0f));
    // All three passes a frame: +5 - 30; only one: +5 - 10.
    cover.Update(Time());
    for (int i = 0; i < 3; ++i) cover.OnTouch(Player::AxisVertical);
    // The cover starts full, so the +5 is lost at the cap of 255, and three touches of 10 leave
    // 225. In the next frame the +5 counts: 230 - 10 = 220.
    EXPECT_EQ(cover.Alpha, 225);
    cover.Update(Time());
    cover.OnTouch(Player::AxisVertical);
    EXPECT_EQ(cover.Alpha, 220);
    cover.Alpha = 5;
    cover.OnTouch(Player::AxisVertical);
    // The last step is not cut off at zero, but once below it further touches take nothing more.
    EXPECT_EQ(cover.Alpha, -5);
    cover.OnTouch(Player::AxisVertical);
    EXPECT_EQ(cover.Alpha, -5);
    // From -5 it takes 52 updates of 5 to reach 255; the other eight show that it stops there.
    for (int i = 0; i < 60; ++i) cover.Update(Time());
    EXPECT_EQ(cover.Alpha, 255);
}

TEST_F(ZoneTest, BackdropEasesItsSpeedAndCarriesThePlayerAboveTheTop) {
    BackdropFloor floor(fw::Vector2(0.0f, -500.0f));
    // Y is the floor's speed, which its updates also ease. The first update still moves it by the
    // full 2.5.
    floor.Parameter = {0.0f, 2.5f};
    floor.Update(Time());
    EXPECT_FLOAT_EQ(floor.Position.Y, -497.5f);
    // Update alone carries the player, with no touch needed. Rounding down instead of toward zero
    // would give -56.
    EXPECT_FLOAT_EQ(player->Position.Y, -55.0f);  // (int)-497.5 + 442, truncated toward zero
    EXPECT_EQ(floor.Frame, 0) << "no animation with a parameter X of 0";
    for (int i = 0; i < 40; ++i) floor.Update(Time());
    EXPECT_GT(floor.Parameter.Y, 4.0f);
    EXPECT_LT(floor.Parameter.Y, 4.2f);
    // A player below its floor line is put on it, pressed down at 4.
    BackdropFloor still(fw::Vector2(0.0f, 0.0f));
    player->Position.Y = 500.0f;
    still.OnTouch(Player::AxisVertical);
    // A touch uses an offset of 446 from the floor's position, four units lower than the 442 that
    // Update carries him at.
    EXPECT_FLOAT_EQ(player->Position.Y, 446.0f);
    EXPECT_FLOAT_EQ(player->Velocity.Y, 4.0f);
    EXPECT_TRUE(player->OnGround);
}

}  // namespace
}  // namespace game
