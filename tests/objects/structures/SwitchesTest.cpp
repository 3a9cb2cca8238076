// Switch puzzles: barriers following their channel, levers and channel switches toggling and recording
// the level's states, and link switches starting their linked animations.
#include <memory>

#include "combat/Projectile.h"
#include "names/CueNames.h"
#include "names/LevelNames.h"
#include "objects/ObjectTestSupport.h"
#include "objects/structures/ChannelSwitch.h"
#include "objects/structures/ExtendingBarrier.h"
#include "objects/structures/LeverPanel.h"
#include "objects/structures/LinkSwitch.h"
#include "objects/structures/SwitchLinkedObject.h"
#include "progress/ItemRecord.h"

namespace game {
namespace {

using SwitchTest = test::ObjectTest;

// Builds the object and appends it to the level's list, which then shares it with the caller. The
// order of the calls is the order of the list, and tests below count on it.
template <class T, class... A>
std::shared_ptr<T> Add(Level& level, A&&... args) {
    auto o = std::make_shared<T>(std::forward<A>(args)...);
    level.Objects.push_back(o);
    return o;
}

// A bar starts 192 long, as the first row shows: 192 - 32 = 160. It grows only while it is shorter
// than its length, so the second row stops at 256, and a bar of length 100 that is already 192
// long is left as it is, not cut back.
TEST_F(SwitchTest, BarrierExtentFollowsItsFlagThirtyTwoAFrame) {
    const struct {
        int Orientation;
        int Length;
        bool Extended;
        std::vector<float> Extents;  // after each update
    } cases[] = {
        {ExtendingBarrier::Down, 192, false, {160, 128, 96, 64, 32, 0, 0}},
        {ExtendingBarrier::Right, 256, true, {224, 256, 256}},
        // A length that is no multiple of 32 is overshot to the next one.
        {ExtendingBarrier::Down, 100, true, {192, 192}},
    };
    for (const auto& c : cases) {
        ExtendingBarrier bar(fw::Vector2(640.0f, 0.0f), 0, c.Orientation);
        bar.Length = c.Length;
        bar.Extended = c.Extended;
        for (float expected : c.Extents) {
            bar.Update(Time());
            EXPECT_FLOAT_EQ(c.Orientation == ExtendingBarrier::Down ? bar.Size.Y : bar.Size.X, expected);
        }
    }
    // From nothing, a 100 length grows 32, 64, 96, 128 and stops there.
    ExtendingBarrier bar(fw::Vector2(640.0f, 0.0f), 0, ExtendingBarrier::Down);
    bar.Size.Y = 0.0f;
    bar.Length = 100;
    // At 96 the bar is still short of 100, so it takes one more whole step to 128.
    for (float expected : {32.0f, 64.0f, 96.0f, 128.0f, 128.0f}) {
        bar.Update(Time());
        EXPECT_FLOAT_EQ(bar.Size.Y, expected);
    }
    // A retracting bar never goes below nothing, whatever size the file gave it.
    bar.Size.Y = 40.0f;
    // 40 - 32 leaves 8, and the next step would give -24, which is held at 0.
    bar.Extended = false;
    bar.Update(Time());
    bar.Update(Time());
    EXPECT_FLOAT_EQ(bar.Size.Y, 0.0f);
}

TEST_F(SwitchTest, VerticalBarPushesSidewaysAndHorizontalBarHoldsUp) {
    ExtendingBarrier wall(fw::Vector2(640.0f, 448.0f), 0, ExtendingBarrier::Down);
    const struct {
        float Px;
        bool OnGround, HoldRight;
        float ExpectedX;
    } pushes[] = {
        {620.0f, true, false, 584.0f},   // X - 56 on the ground
        {620.0f, false, false, 583.0f},  // X - 57 in the air, not holding Right
        {620.0f, false, true, 584.0f},
        {650.0f, false, false, 664.0f},  // from the right: X + 24
    };
    for (const auto& c : pushes) {
        // Releases the key of the case before, since only the row that holds Right may see it.
        Keys({});
        if (c.HoldRight) Keys({InputState::RightKey});
        player->Position = {c.Px, 500.0f};
        player->OnGround = c.OnGround;
        player->Velocity = {4.0f, 1.0f};
        wall.OnTouch(Player::AxisHorizontal);
        EXPECT_FLOAT_EQ(player->Position.X, c.ExpectedX) << c.Px;
        EXPECT_FLOAT_EQ(player->Velocity.X, 0.0f);
        wall.OnTouch(Player::AxisVertical);  // the vertical pass does nothing to a vertical bar
        EXPECT_FLOAT_EQ(player->Position.Y, 500.0f);
    }
    ExtendingBarrier floor(fw::Vector2(640.0f, 448.0f), 0, ExtendingBarrier::Right);
    // The player's height decides the side. From 420 he is lifted onto the bar, 448 - 64 = 384,
    // and stands; from 460 he is put below it, 448 + 32 = 480.
    player->Position = {700.0f, 420.0f};
    player->OnGround = false;
    floor.OnTouch(Player::AxisVertical);
    EXPECT_TRUE(player->OnGround);
    EXPECT_FLOAT_EQ(player->Position.Y, 384.0f);
    player->Position = {700.0f, 460.0f};
    player->Velocity.Y = -10.0f;
    floor.OnTouch(Player::AxisVertical);
    EXPECT_FLOAT_EQ(player->Position.Y, 480.0f);
    EXPECT_FLOAT_EQ(player->Velocity.Y, -10.0f) << "pushed under the bar, speed kept";
}

// A room of two barriers on channel 1, one on channel 2, a lever and a switch of channel 1.
class ChannelRoom : public SwitchTest {
protected:
    // The objects go in as a, b, other, lever, sw, and the saved records follow that order, so
    // index 2 is the barrier of channel 2 and index 3 the lever. The player starts beside the
    // lever and on the ground, because a lever ignores him in the air.
    void SetUp() override {
        SwitchTest::SetUp();
        a = Add<ExtendingBarrier>(*level, fw::Vector2(256.0f, 0.0f), 1, ExtendingBarrier::Down);
        b = Add<ExtendingBarrier>(*level, fw::Vector2(512.0f, 0.0f), 1, ExtendingBarrier::Down);
        other = Add<ExtendingBarrier>(*level, fw::Vector2(768.0f, 0.0f), 2, ExtendingBarrier::Down);
        lever = Add<LeverPanel>(*level, fw::Vector2(64.0f, 576.0f));
        lever->Channel = 1;
        sw = Add<ChannelSwitch>(*level, fw::Vector2(128.0f, 320.0f));
        sw->Channel = 1;
        player->Position = {60.0f, 576.0f};
        player->OnGround = true;
    }
    // One pull is one touch with the action key held. The key is released at once so that a later
    // touch does not count as another pull.
    void Pull() {
        Keys({InputState::ActionKey});
        lever->OnTouch(Player::AxisHorizontal);
        Keys({});
    }
    std::shared_ptr<ExtendingBarrier> a, b, other;
    std::shared_ptr<LeverPanel> lever;
    std::shared_ptr<ChannelSwitch> sw;
};

TEST_F(ChannelRoom, LeverTogglesItsChannelAndRecordsTheWholeLevel) {
    lever->OnTouch(Player::AxisHorizontal);
    EXPECT_EQ(player->TalkPrompt, 1);
    EXPECT_TRUE(lever->On) << "no action, no pull";
    // The lever starts on and the barriers extended. A pull flips both, but reaches only the
    // barriers whose channel is the lever's.
    Pull();
    EXPECT_FALSE(lever->On);
    EXPECT_TRUE(Heard(cue::CueSwitchReset));
    EXPECT_FALSE(a->Extended);
    EXPECT_FALSE(b->Extended);
    EXPECT_TRUE(other->Extended);
    EXPECT_FALSE(sw->On) << "a switch of the same channel keeps its own state";
    EXPECT_GT(player->PoseTimer, 0.0f);
    // One record per barrier, lever and switch, in list order.
    ASSERT_EQ(progress->SwitchStates.size(), 5u);
    EXPECT_EQ(progress->SwitchStates[0].Tag, "False");
    EXPECT_EQ(progress->SwitchStates[2].Tag, "True");
    EXPECT_EQ(progress->SwitchStates[3].Position, lever->Position);
    EXPECT_EQ(progress->SwitchStates[3].Tag, "False");
    // Records of another level stay; this level's are replaced, never added to.
    progress->SwitchStates.insert(progress->SwitchStates.begin(), ItemRecord("other.tmx", "True", {0, 0}));
    // This pull drops the room's five records and writes five new ones, so with the foreign one
    // there are 6, not 11.
    Pull();
    EXPECT_TRUE(a->Extended);
    ASSERT_EQ(progress->SwitchStates.size(), 6u);
    EXPECT_EQ(progress->SwitchStates[0].LevelName, "other.tmx");
    EXPECT_TRUE(Heard(cue::CueSwitchSet));
}

TEST_F(ChannelRoom, LeverWorksOnlyFromTheGroundInTheHorizontalPass) {
    // The key stays down for both touches, so each fails for one reason only: the first because he
    // is in the air, the second because the pass is vertical.
    Keys({InputState::ActionKey});
    player->OnGround = false;
    lever->OnTouch(Player::AxisHorizontal);
    player->OnGround = true;
    lever->OnTouch(Player::AxisVertical);
    EXPECT_TRUE(lever->On);
    EXPECT_TRUE(a->Extended);
    EXPECT_EQ(player->TalkPrompt, 0);
}

TEST_F(ChannelRoom, RoomsWhoseLeversResetThemselvesRecordNothing) {
    // The spring-lever room gives both rules, the warden's hall only the unrecorded one.
    for (const bool springBack : {true, false}) {
        auto& rules = level->GiveRoomRules<LeverPanel::Rules>();
        rules.SpringBack = springBack;
        rules.Unrecorded = true;
        // Emptied each time so that the check sees only what this pull wrote.
        progress->SwitchStates.clear();
        Pull();
        EXPECT_TRUE(progress->SwitchStates.empty()) << springBack;
    }
    EXPECT_TRUE(a->Extended) << "pulled twice";
}

TEST_F(ChannelRoom, SpringLeverReturnsOnByItselfWithoutSwitching) {
    auto& rules = level->GiveRoomRules<LeverPanel::Rules>();  // as the spring-lever room gives them
    rules.SpringBack = true;
    rules.Unrecorded = true;
    Pull();
    EXPECT_TRUE(Heard(cue::CueLeverSpring));
    // The room's rules leave the pull itself alone: the barrier is switched although nothing is
    // recorded.
    EXPECT_FALSE(a->Extended);
    int frames = 0;
    // On comes back only through updates, with the handle at OffRest. The cap turns a lever that
    // never returns into a failed check.
    while (!lever->On && frames < 100) {
        lever->Update(Time());
        ++frames;
    }
    EXPECT_TRUE(lever->On);
    EXPECT_EQ(lever->Handle.Frame, LeverPanel::OffRest);
    EXPECT_FALSE(a->Extended) << "springing back switches nothing";
    // A lever of a channel above 4 pulled there is silent.
    ClearCues();
    lever->Channel = 5;
    Pull();
    EXPECT_FALSE(Heard(cue::CueLeverSpring));
}

TEST_F(ChannelRoom, LeverHandleRunsToItsRestFrameSeventyMillisecondsAStep) {
    Pull();
    std::vector<int> frames;
    // Four updates make 64 ms, too little for a step, and five make 80, so steps fall at indexes
    // 4, 9 and 14. A fourth would come by index 19; 24 updates go past it to show that the handle
    // stays at 3.
    for (int i = 0; i < 24; ++i) {
        lever->Update(Time());
        frames.push_back(lever->Handle.Frame);
    }
    // More than 70 ms per step: every fifth 16 ms frame.
    EXPECT_EQ(frames[3], 0);
    EXPECT_EQ(frames[4], 1);
    EXPECT_EQ(frames[9], 2);
    EXPECT_EQ(frames[14], 3);
    EXPECT_EQ(frames[23], 3);
}

TEST_F(ChannelRoom, SwitchShotFlipsOnceThenIgnoresShotsForFortyFrames) {
    test::WallRecordingShot shot;
    sw->OnShot(shot);
    EXPECT_FALSE(shot.Alive);
    EXPECT_EQ(shot.WallHits, (std::vector<std::pair<int, int>>{{0, 0}}));  // it ends as at a wall
    EXPECT_TRUE(sw->On);
    EXPECT_EQ(sw->Frame, ChannelSwitch::TurnFrame);
    EXPECT_FALSE(a->Extended);
    EXPECT_EQ(progress->SwitchStates.size(), 5u);
    // The first shot starts a wait of 40 updates. After 39 a second shot is neither used up nor
    // counted; the fortieth update frees the switch, and the blast flips it back.
    for (int i = 0; i < 39; ++i) sw->Update(Time());
    test::WallRecordingShot early;
    sw->OnShot(early);
    EXPECT_TRUE(early.Alive) << "it flies on";
    EXPECT_TRUE(early.WallHits.empty());
    EXPECT_TRUE(sw->On);
    sw->Update(Time());
    sw->OnAreaHit();  // a blast counts as a shot
    EXPECT_FALSE(sw->On);
    EXPECT_TRUE(a->Extended) << "two flips: back to the first state";
}

TEST_F(ChannelRoom, CompanionFlipNeitherWaitsNorRecords) {
    // A running wait is set by hand to show that Activate ignores it. The first call turns the
    // switch on and works its barriers, the second turns it back to idle frame 0, and neither
    // writes a record.
    sw->ShotCooldown = 30;
    sw->Activate();
    EXPECT_TRUE(sw->On);
    EXPECT_FALSE(a->Extended);
    sw->Activate();
    EXPECT_EQ(sw->Frame, 0);
    EXPECT_TRUE(progress->SwitchStates.empty());
}

TEST_F(ChannelRoom, SwitchAnimationLoopsIdleRunsOnAndFallsBackWhenShotOff) {
    auto steps = [&](int n) {
        std::vector<int> out;
        for (int i = 0; i < n; ++i) {
            // 101 ms is enough for one frame step, and each call goes on from the frame the last
            // one left.
            sw->Update(Time(101));
            out.push_back(sw->Frame);
        }
        return out;
    };
    // Idle runs from 0 to 8 and wraps. Turned on, the switch goes from TurnFrame through 11 to 12
    // and holds there. Turned off, it goes from 11 to 6, joins the idle run and wraps to 0.
    sw->Frame = 7;
    EXPECT_EQ(steps(3), (std::vector<int>{8, 0, 1}));
    sw->On = true;
    sw->Frame = ChannelSwitch::TurnFrame;
    EXPECT_EQ(steps(3), (std::vector<int>{11, 12, 12}));
    sw->On = false;
    sw->Frame = ChannelSwitch::TurnFrame;
    EXPECT_EQ(steps(5), (std::vector<int>{11, 6, 7, 8, 0}));
}

TEST_F(ChannelRoom, SavedStatesWinOverTheLevelFile) {
    progress->SwitchStates = {ItemRecord("room.tmx", "False", a->Position), ItemRecord("room.tmx", "True", a->Position),
                              ItemRecord("room.tmx", "False", lever->Position),
                              ItemRecord("elsewhere.tmx", "True", sw->Position)};
    // Set off first, so that only the later "True" record can extend it. Records match by level
    // name and position together: the switch's record has the right position but names another
    // level.
    a->Extended = false;
    a->RestoreSavedState(*progress, level->Name);
    lever->RestoreSavedState(*progress, level->Name);
    sw->RestoreSavedState(*progress, level->Name);
    EXPECT_TRUE(a->Extended) << "the last matching record wins";
    EXPECT_FALSE(lever->On);
    EXPECT_FALSE(sw->On) << "another level's record is ignored";
}

// Linked animations of link 1 and a switch.
class LinkRoom : public SwitchTest {
protected:
    void SetUp() override {
        SwitchTest::SetUp();
        link = Add<LinkSwitch>(*level, fw::Vector2(0.0f, 0.0f));
        link->LinkId = 1;
        player->Position = {0.0f, 0.0f};
    }
    // The animations share one spot and differ by link number and mode. The order they are added
    // in matters, because the switch looks at the first one with its number.
    std::shared_ptr<SwitchLinkedObject> Linked(int id, int frames, bool loop, bool pingPong, bool hidden) {
        auto o = Add<SwitchLinkedObject>(*level, fw::Vector2(200.0f, 0.0f));
        o->LinkId = id;
        o->FrameCount = frames;
        o->Looping = loop;
        o->PingPong = pingPong;
        o->HiddenWhenIdle = hidden;
        o->FramesPerSecond = 10;  // a step every 100 ms
        return o;
    }
    void Press() {
        Keys({InputState::ActionKey});
        link->OnTouch(Player::AxisVertical);
        Keys({});
    }
    // 101 ms is just over a step of 100 ms, so an update moves the animation by one frame at most.
    std::vector<int> Run(SwitchLinkedObject& o, int steps) {
        std::vector<int> out;
        for (int i = 0; i < steps; ++i) {
            o.Update(Time(101));
            out.push_back(o.Frame);
        }
        return out;
    }
    std::shared_ptr<LinkSwitch> link;
};

TEST_F(LinkRoom, AnimationsPlayByTheirMode) {
    auto oneWay = Linked(1, 3, false, false, false);
    auto twoWay = Linked(1, 3, false, true, false);
    auto pingPong = Linked(1, 3, true, true, false);
    auto loop = Linked(1, 3, true, false, false);
    auto otherLink = Linked(0, 3, false, false, false);
    Press();
    EXPECT_FALSE(otherLink->Running);
    EXPECT_EQ(Run(*oneWay, 3), (std::vector<int>{1, 2, 2}));
    EXPECT_FALSE(oneWay->Running);
    EXPECT_EQ(Run(*twoWay, 3), (std::vector<int>{1, 2, 2}));
    // Each end frame shows twice because turning round takes a step of its own.
    EXPECT_EQ(Run(*pingPong, 6), (std::vector<int>{1, 2, 2, 1, 0, 0}));
    EXPECT_EQ(Run(*loop, 4), (std::vector<int>{1, 2, 0, 1}));
    // A press is refused while the first object of the link runs. The one-way animation was added
    // first and has finished, which lets this press through although the ping-pong and the loop
    // are still running.
    Press();  // the two-way one closes, the loop stops where it stands
    EXPECT_TRUE(twoWay->Backwards);
    EXPECT_EQ(Run(*twoWay, 3), (std::vector<int>{1, 0, 0}));
    EXPECT_FALSE(twoWay->Running);
    EXPECT_FALSE(loop->Running);
    EXPECT_EQ(loop->Frame, 1);
}

TEST_F(LinkRoom, BusyFirstObjectBlocksThePromptAndTheButton) {
    auto first = Linked(1, 4, false, false, false);
    auto second = Linked(1, 4, false, false, false);
    first->Running = true;
    // The key is down for this touch, yet the busy first object holds back both the prompt and the
    // start.
    Press();
    EXPECT_EQ(player->TalkPrompt, 0);
    EXPECT_FALSE(second->Running) << "later objects of the number are not examined";
    first->Running = false;
    link->OnTouch(Player::AxisHorizontal);
    EXPECT_EQ(player->TalkPrompt, 0) << "only the vertical passes";
    player->OnGround = false;
    Press();
    EXPECT_EQ(player->TalkPrompt, 1) << "also in mid-air";
    EXPECT_TRUE(second->Running);
}

TEST_F(LinkRoom, HiddenOneWayPlaysFromTheStartEachTime) {
    auto o = Linked(1, 3, false, false, true);
    // Left at the last frame, as if it had played. The press itself goes back to 0 before any
    // update, and so does the press after a full run.
    o->Frame = 2;
    Press();
    EXPECT_EQ(o->Frame, 0);
    Run(*o, 4);
    EXPECT_FALSE(o->Running);
    EXPECT_EQ(o->Frame, 2);
    Press();
    EXPECT_EQ(o->Frame, 0);
}

TEST_F(LinkRoom, FrameRateOfNothingCountsAsOne) {
    auto o = Linked(1, 3, false, false, false);
    // A rate of 0 gives a step of 1000 ms: 999 is too little, and 2 more make 1001.
    o->FramesPerSecond = 0;
    Press();
    o->Update(Time(999));
    EXPECT_EQ(o->Frame, 0);
    o->Update(Time(2));
    EXPECT_EQ(o->Frame, 1);
    o->FramesPerSecond = -5;
    // The timer is loaded past 1000 ms so that an update of no time steps at once, with the
    // negative rate also taken as one frame a second.
    o->FrameTimer = 1001.0f;
    o->Update(Time(0));
    EXPECT_EQ(o->Frame, 2);
}

}  // namespace
}  // namespace game
