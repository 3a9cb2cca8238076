// Sliding doors, gates and shutters: the door push rule of each, what opens them, and the gate's
// record.
#include <memory>
#include <vector>

#include "fw/SpriteBatch.h"
#include "fw/Texture2D.h"
#include "names/AcquiredItem.h"
#include "names/CueNames.h"
#include "names/LevelNames.h"
#include "objects/ObjectTestSupport.h"
#include "objects/structures/ProximityGate.h"
#include "objects/structures/Shutter.h"
#include "objects/structures/SlidingDoor.h"
#include "player/PlayerTuning.h"
#include "progress/StoryRooms.h"

namespace game {
namespace {

using GateTest = test::ObjectTest;

// Checks three barriers that push the player out sideways in much the same way and differ in what
// opens them. An update looks at where the player is, and for the sliding door also at his
// acquired items, sets Closed, and moves the barrier a step toward that state, so a full change
// takes many updates. A gate that opens itself from its side turns that side to OpenNear, which
// keeps it open, and leaves a record that a gate built later can read back; the door and the
// shutter close again when he leaves. Progress, cues and fade are shared state, so the tests reset
// or set them where a check depends on them.
const fw::Vector2 CentreOfTheGate{1024.0f, 448.0f};

// The player's X against the barrier's decides the side: 1030 is right of 1024 and puts him at
// 1088 for the door and at 1080 for the other two, while an equal X counts as left. On the left he
// ends 56 away when he is on the ground or holds toward the barrier, and 57 away when he is
// airborne and does not, which breaks the contact.
TEST_F(GateTest, DoorPushRuleByKind) {
    const struct {
        int Kind;  // 0 sliding door, 1 gate, 2 shutter
        float Px;
        bool OnGround, HoldRight;
        float Vy;
        float ExpectedX;
        // A barrier on his left sets WallLeft, one on his right WallRight, and the grounded player
        // gets neither. The gate's flag survives the move to 57 away because it is set first, but
        // not when he rises at 18; at 17 the shutter still sets its own.
        bool WallLeft, WallRight;
    } cases[] = {
        {0, 1030.0f, false, false, 0.0f, 1024.0f + 64.0f, true, false},  // the door's own width: 72 - 8
        {1, 1030.0f, false, false, 0.0f, 1024.0f + 56.0f, true, false},
        {2, 1030.0f, false, false, 0.0f, 1024.0f + 56.0f, true, false},
        {2, 1024.0f, true, false, 0.0f, 1024.0f - 56.0f, false, false},   // X equal: on the left
        {2, 1000.0f, false, false, 0.0f, 1024.0f - 57.0f, false, false},  // airborne, not holding: contact ends
        {2, 1000.0f, false, true, 0.0f, 1024.0f - 56.0f, false, true},
        {1, 1000.0f, false, false, 0.0f, 1024.0f - 57.0f, false, true},     // a gate flags him before the move
        {1, 1000.0f, false, false, -18.0f, 1024.0f - 57.0f, false, false},  // rising fast: no flag
        {2, 1000.0f, false, true, -17.0f, 1024.0f - 56.0f, false, true},
    };
    for (const auto& c : cases) {
        Keys({});
        if (c.HoldRight) Keys({InputState::RightKey});
        player->Position = {c.Px, 448.0f};
        player->Velocity = {5.0f, c.Vy};
        player->OnGround = c.OnGround;
        // Both start false, so a flag found true below was set by this case's contact.
        player->WallLeft = player->WallRight = false;
        std::shared_ptr<LevelObject> barrier;
        if (c.Kind == 0) barrier = std::make_shared<SlidingDoor>(CentreOfTheGate);
        if (c.Kind == 1) barrier = std::make_shared<ProximityGate>(CentreOfTheGate);
        if (c.Kind == 2) barrier = std::make_shared<Shutter>(CentreOfTheGate);
        barrier->OnTouch(Player::AxisVertical);  // falling onto one holds nobody up
        EXPECT_FLOAT_EQ(player->Position.X, c.Px);
        barrier->OnTouch(Player::AxisHorizontal);
        EXPECT_FLOAT_EQ(player->Position.X, c.ExpectedX) << c.Kind << " " << c.Px;
        EXPECT_FLOAT_EQ(player->Velocity.X, 0.0f);
        EXPECT_FLOAT_EQ(player->Velocity.Y, c.Vy) << "the rule never touches the fall";
        EXPECT_EQ(player->WallLeft, c.WallLeft) << c.Kind << " " << c.Px;
        EXPECT_EQ(player->WallRight, c.WallRight) << c.Kind << " " << c.Px;
    }
}

// The sliding door's top and foot sort at 79 to 80 and its bar a little under them: in front of the
// player's body as he stands in the doorway.
TEST_F(GateTest, SlidingDoorIsDrawnInFrontOfThePlayer) {
    // Depth is pinned only to a range, so the check is repeated on twenty separately built doors.
    for (int n = 0; n < 20; ++n) {
        SlidingDoor door(CentreOfTheGate);
        EXPECT_GE(door.Depth, 79.0f);
        EXPECT_LT(door.Depth, 80.0f);
        door.Texture = fw::Texture2D::FromPixels("caps", 1, 1, std::vector<fw::Color>{fw::Color::White()});
        door.BarTexture = fw::Texture2D::FromPixels("bars", 1, 1, std::vector<fw::Color>{fw::Color::White()});
        fw::SpriteBatch batch(nullptr);
        batch.SetRecording(true);
        batch.Begin(fw::SpriteSortMode::FrontToBack);
        door.Draw(batch);
        batch.End();
        // Two draws of the caps, for top and foot, and one of the bar.
        ASSERT_EQ(batch.Recorded().size(), 3u);
        for (const fw::DrawRecord& r : batch.Recorded()) {
            EXPECT_GT(r.Depth, playertuning::drawdepth::Body) << r.Texture;
            // The bar lies 0.23 lower, so a door at depth 79 has its bar at 78.77, which must
            // still be above the body. The draws are told apart by texture name, so their order
            // does not matter.
            EXPECT_FLOAT_EQ(r.Depth, r.Texture == "bars" ? door.Depth - 0.23f : door.Depth) << r.Texture;
        }
    }
}

TEST_F(GateTest, SlidingDoorOpensNearOnlyWithItsKey) {
    SlidingDoor door(CentreOfTheGate);
    door.Variant = 3;
    // At 150 he is within reach, so only the missing item keeps the door shut during these twenty
    // updates.
    player->Position = CentreOfTheGate - fw::Vector2(150.0f, 0.0f);
    for (int i = 0; i < 20; ++i) door.Update(Time());
    EXPECT_TRUE(door.Closed);
    EXPECT_FLOAT_EQ(door.Size.Y, 192.0f);
    progress->AcquiredItems.push_back(AcquiredItem::MapChip);  // the named item of variant 3
    door.Update(Time());
    EXPECT_FALSE(door.Closed);
    EXPECT_TRUE(Heard(cue::CueSlidingDoorOpen));
    for (int i = 0; i < 20; ++i) door.Update(Time());
    EXPECT_FLOAT_EQ(door.Size.Y, 0.0f) << "twelve frames of 16";
    player->Position = CentreOfTheGate - fw::Vector2(200.0f, 0.0f);  // no longer near (strict)
    door.Update(Time());
    EXPECT_TRUE(door.Closed);
    EXPECT_TRUE(Heard(cue::CueSlidingDoorClose));
    // The update that closes the door also takes the first step of 16.
    EXPECT_FLOAT_EQ(door.Size.Y, 16.0f);
    // An odd closed height is overshot to the next step, never left below nothing.
    door.ClosedHeight = 40;
    // The player is still 200 away, so the door stays closed and, being at its full height
    // already, takes no step.
    door.Size.Y = 40.0f;
    door.Update(Time());
    EXPECT_FLOAT_EQ(door.Size.Y, 40.0f);
    door.Closed = false;
    player->Position = CentreOfTheGate - fw::Vector2(100.0f, 0.0f);
    // The height goes 40, 24, 8 and then to 0, since 8 - 16 is not allowed below nothing; the
    // fourth update shows that it stays there.
    for (int i = 0; i < 4; ++i) door.Update(Time());
    EXPECT_FLOAT_EQ(door.Size.Y, 0.0f);
}

// Side and distance both have to fit: an OpenLeft gate opens for a player 200 to the left but not
// at exactly 224. OpenNear opens without leaving a record, and a side value that is none of the
// three does not open at all.
TEST_F(GateTest, GateOpensFromItsSideForGoodAndRecordsItself) {
    const struct {
        int Side;
        float Px;  // the player's X (his middle is at Px + 32)
        bool Opens;
        bool Recorded;
    } cases[] = {
        {ProximityGate::OpenLeft, CentreOfTheGate.X - 200.0f, true, true},
        {ProximityGate::OpenLeft, CentreOfTheGate.X + 100.0f, false, false},  // from the wrong side
        {ProximityGate::OpenLeft, CentreOfTheGate.X - 224.0f, false, false},  // not closer than 224
        {ProximityGate::OpenRight, CentreOfTheGate.X + 100.0f, true, true},
        {ProximityGate::OpenNear, CentreOfTheGate.X + 100.0f, true, false},
        {5, CentreOfTheGate.X - 100.0f, false, false},
    };
    for (const auto& c : cases) {
        // The records outlive each gate, so without this a case would also count those of the
        // cases before it.
        progress->UsedObjects.clear();
        ProximityGate gate(CentreOfTheGate);
        gate.Side = c.Side;
        player->Position = {c.Px, CentreOfTheGate.Y + 50.0f};
        gate.Update(Time());
        EXPECT_EQ(!gate.Closed, c.Opens) << c.Side << " " << c.Px;
        EXPECT_EQ(progress->UsedObjects.size(), c.Recorded ? 1u : 0u) << c.Side << " " << c.Px;
        if (c.Opens) {
            EXPECT_EQ(gate.Side, ProximityGate::OpenNear);
            // Away again: it stays open.
            player->Position = {CentreOfTheGate.X - 1000.0f, CentreOfTheGate.Y};
            gate.Update(Time());
            EXPECT_FALSE(gate.Closed);
        }
    }
}

TEST_F(GateTest, GateRecordMatchesOnTheNextReadAndTheGatehouseOpensItsTwin) {
    level->Name = levelname::LevelNameGateRoom;
    // With a twin given, one opening writes two records, one under this room's name and one under
    // the twin's.
    level->GiveRoomRules<ProximityGate::Rules>().TwinLevel = levelname::LevelNameGateRoomAlt;  // as its set-up gives it
    ProximityGate gate(CentreOfTheGate);
    gate.Side = ProximityGate::OpenLeft;
    player->Position = {CentreOfTheGate.X - 100.0f, CentreOfTheGate.Y};
    gate.Update(Time());
    gate.Update(Time());  // once only, however often it is seen open
    ASSERT_EQ(progress->UsedObjects.size(), 2u);
    for (const char* room : {levelname::LevelNameGateRoom, levelname::LevelNameGateRoomAlt}) {
        // A fresh gate at the same place plays the part of the next load. Restoring puts its bar
        // at 0 at once, with no update to slide it there.
        ProximityGate again(CentreOfTheGate);
        again.Side = ProximityGate::OpenLeft;
        again.RestoreSavedState(*progress, room);
        EXPECT_FALSE(again.Closed) << room;
        EXPECT_EQ(again.BarHeight, 0);
        EXPECT_EQ(again.Side, ProximityGate::OpenNear);
    }
    ProximityGate elsewhere(CentreOfTheGate);
    // This name is in neither record, so the gate stays closed as it was built.
    elsewhere.RestoreSavedState(*progress, "room.tmx");
    EXPECT_TRUE(elsewhere.Closed);
}

// A gate that is already open does not turn its side to OpenNear when the player stands on that
// side, so it closes once he is gone, unlike one that opened itself.
TEST_F(GateTest, GateBarFollowsEightAFrameAndClosesWhenOpenedByOtherCode) {
    ProximityGate gate(CentreOfTheGate);
    gate.Side = ProximityGate::OpenLeft;
    gate.Closed = false;  // opened by a script that left its side
    player->Position = {CentreOfTheGate.X - 100.0f, CentreOfTheGate.Y};
    int frames = 0;
    while (gate.BarHeight > 0 && frames < 100) {
        gate.Update(Time());
        ++frames;
    }
    // The bar is 192 high and loses 8 an update: 192 / 8 = 24.
    EXPECT_EQ(frames, 24);
    player->Position = {CentreOfTheGate.X - 1000.0f, CentreOfTheGate.Y};
    gate.Update(Time());
    EXPECT_TRUE(gate.Closed);
    // More than the 24 updates the bar needs, which shows that it stops at 192.
    for (int i = 0; i < 30; ++i) gate.Update(Time());
    EXPECT_EQ(gate.BarHeight, 192);
    // During a fade it changes silently.
    MainGame::FadeAlpha = 10;
    ClearCues();
    // The player is still 1000 away, so the next update closes the gate again; only the sound is
    // held back by the fade.
    gate.Closed = false;
    gate.Update(Time());
    EXPECT_TRUE(gate.Closed);
    EXPECT_FALSE(Heard(cue::CueBarrierClose));
}

TEST_F(GateTest, ShutterOpensForItsSideAndClosesWhenHeLeaves) {
    Shutter shutter(CentreOfTheGate);
    shutter.Side = Shutter::OpenLeft;
    // Puts the picture at its closed end, frame 9 for a height of 192, so that opening has all the
    // frames to step through.
    shutter.Frame = Shutter::ClosedFrame(shutter.Size.Y);
    player->Position = {CentreOfTheGate.X + 100.0f, CentreOfTheGate.Y};
    shutter.Update(Time());
    EXPECT_TRUE(shutter.Closed) << "near on the other side";
    player->Position = {CentreOfTheGate.X - 200.0f, CentreOfTheGate.Y};
    MainGame::FadeAlpha = 200;
    shutter.Update(Time());
    EXPECT_FALSE(shutter.Closed);
    EXPECT_TRUE(Heard(cue::CueBarrierOpen)) << "a shutter sounds whatever the fade";
    for (int i = 0; i < 60; ++i) shutter.Update(Time());
    EXPECT_EQ(shutter.Frame, 0);
    // Out of reach on its own side, he no longer keeps it open, and sixty updates are enough to
    // run the frames back up to 9.
    player->Position = {CentreOfTheGate.X - 400.0f, CentreOfTheGate.Y};
    for (int i = 0; i < 60; ++i) shutter.Update(Time());
    EXPECT_TRUE(shutter.Closed);
    EXPECT_EQ(shutter.Frame, 9);
}

// Each 64 of height adds two frames: 192 gives 9, 256 gives 11 and 320 gives 13. A height of 200
// also gives 13, yet at that height the shutter does not step its frames and stays at 0.
TEST_F(GateTest, ShutterClosedFrameByHeight) {
    const struct {
        float Height;
        int Closed;
        bool StepsClosed;
    } cases[] = {{192, 9, true}, {256, 11, true}, {320, 13, true}, {200, 13, false}};
    for (const auto& c : cases) {
        EXPECT_EQ(Shutter::ClosedFrame(c.Height), c.Closed);
        Shutter shutter(CentreOfTheGate);
        shutter.Size.Y = c.Height;
        shutter.Frame = 0;
        // Far out of reach, so the shutter stays closed while its frames run up from 0; a hundred
        // updates are enough even for 13 of them.
        player->Position = {CentreOfTheGate.X - 2000.0f, CentreOfTheGate.Y};
        for (int i = 0; i < 100; ++i) shutter.Update(Time());
        EXPECT_EQ(shutter.Frame, c.StepsClosed ? c.Closed : 0) << c.Height;
    }
}

}  // namespace
}  // namespace game
