// The particle emitter's bursts and the decorations' animations.
#include <memory>

#include "combat/Particle.h"
#include "combat/TumblingDebris.h"
#include "names/CueNames.h"
#include "names/KindNames.h"
#include "objects/ObjectTestSupport.h"
#include "objects/features/AnimatedDecoration.h"
#include "objects/features/Decoration.h"
#include "objects/features/LoopingProp.h"
#include "objects/features/OneShotEffect.h"
#include "objects/features/ParticleEmitter.h"
#include "objects/features/SlidingMechanism.h"
#include "objects/features/TemporarySprite.h"

namespace game {
namespace {

using EmitterTest = test::ObjectTest;
using DecorationTest = test::ObjectTest;

// Updates at a steady frame time; answers the update numbers (from 1) that released something.
std::vector<int> Bursts(ParticleEmitter& e, int frames, int ms) {
    std::vector<int> at;
    fw::GameTime t;
    t.ElapsedGameTime = fw::TimeSpan::FromMilliseconds(ms);
    for (int i = 1; i <= frames; ++i) {
        // Some modes release particles and others debris, so both lists are added up and the
        // helper works for either. Only growth between the two readings counts as a burst,
        // whatever the number of items.
        const size_t before = MainGame::Particles.size() + MainGame::Debris.size();
        e.Update(t);
        if (MainGame::Particles.size() + MainGame::Debris.size() > before) at.push_back(i);
    }
    return at;
}

TEST_F(EmitterTest, BurstsComeOnceTheTimeExceedsTheInterval) {
    // The interval is 1000 / Rate in whole milliseconds, so a rate of 2 gives 500 and a rate of
    // 2000 gives 0. At 16 ms, update 31 stands at 496 and update 32 at 512, which is the first
    // burst. Were the extra 12 ms carried over, the second would come at update 63 (1008 ms);
    // dropping them puts it at 64. At 17 ms the same rule gives 30 and 60 instead of 59.
    const struct {
        int Rate, Ms, Frames;
        std::vector<int> Expected;
    } cases[] = {
        {2, 16, 70, {32, 64}},    // 512 > 500; the time beyond is dropped
        {2, 17, 70, {30, 60}},    // 510
        {2000, 1, 3, {1, 2, 3}},  // an interval of 0: every frame with time
        {2000, 0, 3, {}},         // ... but not a frame of 0 ms
        {0, 100, 50, {}},         // a rate of 0 makes no bursts
        {-3, 100, 50, {}},
    };
    for (const auto& c : cases) {
        // A new emitter for each row starts with its own timer, so no time is left over from the
        // row before.
        ParticleEmitter e(fw::Vector2(0.0f, 0.0f), fw::Vector2(64.0f, 64.0f));
        e.Rate = c.Rate;
        e.Mode = ParticleEmitterMode::Smoke;
        EXPECT_EQ(Bursts(e, c.Frames, c.Ms), c.Expected) << "rate " << c.Rate << " at " << c.Ms << " ms";
        MainGame::Particles.clear();
    }
}

TEST_F(EmitterTest, EachModeReleasesItsItemsFromInsideTheBox) {
    const struct {
        int Mode;
        const char* Kind;  // null: debris
        fw::Color Tint;
    } cases[] = {
        {ParticleEmitterMode::Smoke, kind::KindParticleExplosion, fw::Color::White()},
        {ParticleEmitterMode::SmokeAlt, kind::KindParticleEmitterPuff, fw::Color::White()},
        {ParticleEmitterMode::SmokeAltDark, kind::KindParticleEmitterPuff, fw::Color(50, 50, 50)},
        {ParticleEmitterMode::Sparks, kind::KindParticleFleck, fw::Color()},
        {ParticleEmitterMode::Debris, nullptr, fw::Color()},
        {9, nullptr, fw::Color()},  // any other value releases debris
    };
    for (const auto& c : cases) {
        MainGame::Particles.clear();
        MainGame::Debris.clear();
        // The box is 52 wide, which gives the X range from 100 up to but not including 152 checked
        // below.
        ParticleEmitter e(fw::Vector2(100.0f, 200.0f), fw::Vector2(52.0f, 0.0f));
        e.Mode = c.Mode;
        e.Count = 5;
        // A rate of 1000 makes the interval 1 ms, so the single 16 ms update is enough for exactly
        // one burst of Count items.
        e.Rate = 1000;
        // Without spread the direction is exact, which lets the debris velocity be compared within
        // 0.001.
        e.Spread = 0;
        e.Update(Time(16));
        if (!c.Kind) {
            // This must be an ASSERT: back() on an empty list is undefined, so the test has to
            // stop here if nothing came out.
            ASSERT_GE(MainGame::Debris.size(), 5u) << c.Mode;
            const TumblingDebris& d = *MainGame::Debris.back();
            EXPECT_EQ(d.Kind, 32);
            EXPECT_NEAR(d.Velocity.Y, 10.0f, 0.001f) << "flies straight down at 180 degrees";
            EXPECT_NEAR(d.Velocity.X, 0.0f, 0.001f);
            // Debris rows end here, as the checks below read the particle list and a Kind that is
            // null for them.
            continue;
        }
        ASSERT_EQ(MainGame::Particles.size(), 5u) << c.Mode;
        for (const auto& p : MainGame::Particles) {
            EXPECT_EQ(p->Kind, c.Kind);
            EXPECT_GE(p->Position.X, 100.0f);
            EXPECT_LT(p->Position.X, 152.0f);
            EXPECT_EQ(p->Position.Y, 200.0f) << "a box of height 0 releases on its top edge";
            // Sparks are left out of the tint check, so the colour in their row is never compared.
            if (c.Mode != ParticleEmitterMode::Sparks) {
                EXPECT_EQ(p->Tint, c.Tint);
            }
            EXPECT_GE(p->Depth, 40.0f);
            EXPECT_LT(p->Depth, 42.0f);
        }
    }
}

TEST_F(EmitterTest, ACountOfZeroReleasesNothingButRestartsTheTimer) {
    ParticleEmitter e(fw::Vector2(0.0f, 0.0f), fw::Vector2(64.0f, 64.0f));
    e.Count = 0;
    // 990 + 16 = 1006 ms passes the interval at the default rate, so a burst is due in this very
    // update.
    e.BurstTimer = 990.0f;
    e.Update(Time(16));
    EXPECT_EQ(e.BurstTimer, 0.0f);
    EXPECT_TRUE(MainGame::Debris.empty());
}

TEST_F(DecorationTest, FamilyAnimatesWithStrictStepsAndEndsWhereItShould) {
    // A step needs strictly more than its length: at a steady 50 ms a 50 ms step comes every other frame.
    LoopingProp loop(fw::Vector2(0.0f, 0.0f));
    // Four updates give two steps, at the second and the fourth, because 50 ms alone does not
    // exceed the step.
    for (int i = 0; i < 4; ++i) loop.Update(Time(50));
    EXPECT_EQ(loop.Frame, 2);
    // Twelve more updates are six steps, and 2 + 6 = 8 wraps to 0.
    for (int i = 0; i < 12; ++i) loop.Update(Time(50));
    EXPECT_EQ(loop.Frame, 0) << "eight frames, wrapping";

    OneShotEffect once(fw::Vector2(0.0f, 0.0f));
    int updates = 0;
    // The limit of 100 ends the loop if the effect never dies, and the count check then fails
    // instead of the test hanging.
    while (once.Alive && updates < 100) {
        // 51 ms is just over the step length, so each update advances one step: nineteen reach
        // frame 19 and the twentieth ends the effect.
        once.Update(Time(51));
        ++updates;
    }
    EXPECT_EQ(updates, 20) << "frames 0..19, gone at the step after the last";
    EXPECT_EQ(once.Frame, OneShotEffect::LastFrame);

    TemporarySprite picture(fw::Vector2(0.0f, 0.0f));
    EXPECT_FALSE(picture.Persist);
    // 125 x 16 = 2000 ms, exactly the lifetime; the next update makes it 2016.
    for (int i = 0; i < 125; ++i) picture.Update(Time(16));
    EXPECT_TRUE(picture.Alive) << "2000 ms exactly is not past its life";
    picture.Update(Time(16));
    EXPECT_FALSE(picture.Alive);
}

TEST_F(DecorationTest, DecorationIdlesOnTwoFramesAndPlaysItsHitOnce) {
    Decoration deco(fw::Vector2(0.0f, 0.0f));
    for (int i = 0; i < 5; ++i) {
        // 81 ms is enough for a step on each update, so five updates go round the two idle frames
        // more than once.
        deco.Update(Time(81));
        EXPECT_LE(deco.Frame, 1);
    }
    deco.Frame = Decoration::StruckFrame;
    // The timer is cleared so that time left from idling cannot bring the first struck step early.
    deco.FrameTimer = 0.0f;
    // Seven steps end on the last struck frame, 9, and the eighth goes back to idle.
    for (int i = 0; i < 7; ++i) deco.Update(Time(81));
    EXPECT_EQ(deco.Frame, 9);
    deco.Update(Time(81));
    EXPECT_EQ(deco.Frame, 0);
}

TEST_F(DecorationTest, SpoutPicksItsVariantAndRunsItsStreamClock) {
    AnimatedDecoration spout(fw::Vector2(0.0f, 0.0f));
    EXPECT_TRUE(spout.PoursDown());
    // The default parameter pours down, while zero, a positive value and a small negative one all
    // choose the other variant.
    for (float y : {0.0f, 1.0f, -0.5f}) {
        spout.Parameter.Y = y;
        EXPECT_FALSE(spout.PoursDown()) << y;
    }
    // 70 x 16 = 1120 stays just under the limit of 1121. The next update would make 1136, and the
    // clock restarts at 0 without keeping the excess.
    for (int i = 0; i < 70; ++i) spout.Update(Time(16));
    EXPECT_EQ(spout.Stream.FrameTimer, 1120.0f);
    spout.Update(Time(16));
    EXPECT_EQ(spout.Stream.FrameTimer, 0.0f) << "reaching 1121 starts it again";
}

TEST_F(DecorationTest, SlidingMechanismFollowsItsCommandWithACueAtEachStart) {
    SlidingMechanism mech(fw::Vector2(0.0f, 448.0f));
    // Parameter.X is the command: 1 extends and 0 retracts, one frame for each 101 ms update.
    mech.Parameter.X = 1.0f;
    mech.Update(Time(101));
    EXPECT_EQ(mech.Frame, 1);
    EXPECT_TRUE(Heard(cue::CueMechanismExtend));
    mech.Update(Time(101));
    // The cues heard so far are dropped, so the check below sees only what the reversal plays.
    ClearCues();
    mech.Parameter.X = 0.0f;  // called back before the end: it reverses at once
    mech.Update(Time(101));
    // The second update had reached frame 2, so one step back gives 1.
    EXPECT_EQ(mech.Frame, 1);
    EXPECT_FALSE(Heard(cue::CueMechanismRetract)) << "only leaving frame 3 sounds";
    mech.Parameter.X = 1.0f;
    // From frame 1 two steps reach the extended frame; the other three updates show that it stops
    // there while the command still holds.
    for (int i = 0; i < 5; ++i) mech.Update(Time(101));
    EXPECT_EQ(mech.Frame, SlidingMechanism::Extended);
    mech.Parameter.X = 0.0f;
    mech.Update(Time(101));
    EXPECT_TRUE(Heard(cue::CueMechanismRetract));
    mech.Parameter.X = 5.0f;  // any other command: it stays
    mech.Update(Time(101));
    EXPECT_EQ(mech.Frame, 2);
}

}  // namespace
}  // namespace game
