// Contact hazards: the mine, the strip, the turning chain, the debris jet and the crushing column.
#include <memory>

#include "combat/BurstEffect.h"
#include "names/CueNames.h"
#include "objects/ObjectTestSupport.h"
#include "objects/features/DeadlyColumn.h"
#include "objects/features/DebrisHazard.h"
#include "objects/features/MovingHazard.h"
#include "objects/features/StripHazard.h"
#include "objects/features/TouchHazard.h"
#include "player/Player.h"
#include "shared/Camera.h"

namespace game {
namespace {

// Each test builds its hazard directly, calls OnTouch for a contact pass or Update for a frame,
// and reads the result from shared state: the inherited player, the effect and particle lists of
// MainGame, the cues heard and the camera. Fifteen health is the baseline for a hit. The hazards
// get no player as an argument, so whatever one test case leaves on him carries over to the next
// unless it is put back.
class HazardTest : public test::ObjectTest {
protected:
    void SetUp() override {
        ObjectTest::SetUp();
        player->Position = {1000.0f, 1000.0f};
        player->Health = 15;
    }
    // This compares with the starting 15 and not with the previous contact, so health must be put
    // back to 15 before each further contact. Otherwise an old hit still reads as a new one.
    bool Hurt() const { return player->Health < 15; }
};

TEST_F(HazardTest, MineGoesOffOnceOnTouchAndNeverHurtsFromAShot) {
    TouchHazard mine(fw::Vector2(0.0f, 0.0f));
    mine.OnTouch(Player::AxisHorizontal);
    EXPECT_TRUE(Hurt());
    EXPECT_FALSE(mine.Alive);
    EXPECT_EQ(mine.State, TouchHazard::Spent);
    // An ASSERT, because the next line indexes element 0 and must not run on an empty list.
    ASSERT_EQ(MainGame::TimedEffects.size(), 1u);
    EXPECT_NE(std::dynamic_pointer_cast<BurstEffect>(MainGame::TimedEffects[0]), nullptr);
    EXPECT_TRUE(Heard(cue::CueHazardBurst));
    // The second contact pass of the same frame finds it spent.
    player->Health = 15;
    // With his invulnerability cleared, a missing second hit can only come from the mine being
    // spent, not from the player's own protection after the first.
    player->Invulnerable = 0;
    mine.OnTouch(Player::AxisVertical);
    EXPECT_FALSE(Hurt());
    EXPECT_EQ(MainGame::TimedEffects.size(), 1u);
}

TEST_F(HazardTest, MineBobsTwoUnitsAroundItsCentreAndLoopsFourFrames) {
    TouchHazard mine(fw::Vector2(0.0f, 100.0f));
    // Both extremes start at the centre, so a mine that did not move would fail both checks below.
    // The 200 updates cover 3.2 seconds of bobbing.
    float low = 100.0f, high = 100.0f;
    for (int i = 0; i < 200; ++i) {
        mine.Update(Time(16));
        low = std::min(low, mine.Position.Y);
        high = std::max(high, mine.Position.Y);
        EXPECT_LE(mine.Frame, 3);
    }
    EXPECT_NEAR(low, 97.9f, 0.05f);
    EXPECT_NEAR(high, 102.1f, 0.05f);
}

TEST_F(HazardTest, StripHurtsOnlyWhileFiringAndOnlyBetweenItsEdges) {
    const struct {
        float Countdown;
        float PlayerX;
        bool Hurts;
    } cases[] = {
        {999.0f, 50.0f, true},   {1000.0f, 50.0f, false},  // the firing second is below 1000
        {0.0f, 50.0f, false},    {1.0f, 50.0f, true},      // idle at 0
        {500.0f, -16.0f, false}, {500.0f, -15.0f, true},   // strictly inside X - 16 .. X + 96
        {500.0f, 96.0f, false},  {500.0f, 95.0f, true},
    };
    // Every case gets a new strip but the same player, so his health, invulnerability and shock
    // have to be reset by hand.
    for (const auto& c : cases) {
        StripHazard strip(fw::Vector2(0.0f, 0.0f));
        // The countdown is set directly instead of through Arm, which pins the contact to one
        // exact instant such as 999 or 1000.
        strip.ArmedLeftMs = c.Countdown;
        player->Position = {c.PlayerX, 100.0f};
        player->Health = 15;
        player->Invulnerable = 0;
        strip.OnTouch(Player::AxisHorizontal);
        EXPECT_EQ(Hurt(), c.Hurts) << c.Countdown << " at " << c.PlayerX;
        EXPECT_EQ(player->ShockTimer > 0.0f, c.Hurts) << "a shock";
        // The shock outlasts the case that caused it. Left standing after the 999 case, it would
        // make the harmless 1000 case look like a shock.
        player->ShockTimer = 0.0f;
    }
}

TEST_F(HazardTest, StripArmsOnlyWhenIdleAndWarnsBeforeItFires) {
    StripHazard strip(fw::Vector2(0.0f, 0.0f));
    strip.Arm();
    EXPECT_EQ(strip.ArmedLeftMs, StripHazard::ArmedMs);
    // A countdown already under way. If Arm restarted it, repeated triggers could keep putting off
    // the firing.
    strip.ArmedLeftMs = 1500.0f;
    strip.Arm();
    EXPECT_EQ(strip.ArmedLeftMs, 1500.0f) << "an armed strip is not re-armed";
    const struct {
        float Countdown;
        bool Lit;
    } windows[] = {{2800, false}, {2600, true}, {2700, false}, {1075, true}, {1050, false}, {1000, false}, {999, true}};
    // The answer depends on the countdown alone, so no strip is needed. The lamps blink through
    // the warning, are dark at 1050 and 1000, and light again at 999, the same boundary at which a
    // touch begins to hurt.
    for (const auto& w : windows) EXPECT_EQ(StripHazard::EmittersLit(w.Countdown), w.Lit) << w.Countdown;
}

TEST_F(HazardTest, StripFlickersTheWhiteFlashOnlyWhenItIsWeak) {
    StripHazard strip(fw::Vector2(0.0f, 0.0f));
    strip.ArmedLeftMs = 2000.0f;
    MainGame::TintCounter2 = 200;
    strip.Update(Time(16));
    EXPECT_EQ(MainGame::TintCounter2, 200) << "a stronger flash is not cut short";
    MainGame::TintCounter2 = 9;
    strip.Update(Time(16));
    EXPECT_LT(MainGame::TintCounter2, 80);
    // Two updates of 16 ms take 2000 down to 1968, so the countdown also runs in the update that
    // left the stronger flash alone.
    EXPECT_FLOAT_EQ(strip.ArmedLeftMs, 1968.0f);
    // These 200 updates take 3200 ms, well past the 1968 left, so the strip is idle for the last
    // check.
    for (int i = 0; i < 200; ++i) strip.Update(Time(16));
    EXPECT_LE(strip.ArmedLeftMs, 0.0f);
    MainGame::TintCounter2 = 0;
    strip.Update(Time(16));
    EXPECT_EQ(MainGame::TintCounter2, 0) << "an idle strip does nothing";
}

TEST_F(HazardTest, ChainHurtsAlongItsLinksAndAtItsEndBall) {
    const struct {
        int Links;
        float PlayerReach;  // the player's middle this far above the hub
        bool Hurts;
    } cases[] = {
        {2, 120.0f, true},   // the end ball of two links at 120
        {2, 50.0f, true},    // the first tested point
        {0, 60.0f, true},    // no links: the ball at 60
        {0, 120.0f, false},  // ... so it reaches no further
        {6, 200.0f, true},   // a link point of a longer chain
        {2, 200.0f, false},
    };
    for (const auto& c : cases) {
        MovingHazard chain(fw::Vector2(1000.0f, 1000.0f));
        chain.Links = c.Links;
        chain.Parameter = {0.0f, 0.0f};  // not turning: it points straight up
        const fw::Rectangle b = player->Bounds();
        const fw::Vector2 middle(static_cast<float>(b.X + b.Width / 2), static_cast<float>(b.Y + b.Height / 2));
        // Position is not the middle of the bounds, so the player is shifted by the difference
        // between the two. A reach of 120 puts his middle at (1000, 880), straight above the hub.
        player->Position = player->Position - middle + fw::Vector2(1000.0f, 1000.0f - c.PlayerReach);
        player->Health = 15;
        player->Invulnerable = 0;
        // The chain does its own hit test inside Update, with no OnTouch call, so the player has
        // to be in place before this line.
        chain.Update(Time(16));
        EXPECT_EQ(Hurt(), c.Hurts) << c.Links << " links, " << c.PlayerReach;
    }
}

TEST_F(HazardTest, ChainTurnsByItsVectorsProduct) {
    MovingHazard chain(fw::Vector2(0.0f, 0.0f));
    chain.Parameter = {2.0f, 1.5f};
    chain.Update(Time(16));
    chain.Update(Time(16));
    // The product 2.0 * 1.5 gives 3 degrees an update, hence 6 after two. The sine below gives the
    // sideways offset because angle 0 points straight up: sin(6°) * 120 is about 12.5.
    EXPECT_FLOAT_EQ(chain.Angle, 6.0f);
    EXPECT_NEAR(chain.LastPoint.X, std::sin(6.0f * 3.14159265f / 180.0f) * 120.0f, 0.01f);
}

TEST_F(HazardTest, JetFiresOnItsStepAndWrapsTheCycle) {
    const struct {
        int FireStep, CycleLength;
        // A fire step equal to the cycle length still fires, so the step has to be acted on before
        // the count wraps. Steps 7 and 0 are never acted on in a cycle of 6.
        bool Fires;
    } cases[] = {{2, 6, true}, {6, 6, true}, {7, 6, false}, {0, 6, false}};
    for (const auto& c : cases) {
        DebrisHazard jet(fw::Vector2(0.0f, 1000.0f));
        jet.FireStep = c.FireStep;
        jet.CycleLength = c.CycleLength;
        // Cues heard stay recorded, so without this the first case's jet would count as fired in
        // all later ones.
        ClearCues();
        bool fired = false;
        for (int i = 0; i < 300 && !fired; ++i) {  // 4.8 s: more than one cycle
            jet.Update(Time(16));
            fired = Heard(cue::CueJetFire);
        }
        EXPECT_EQ(fired, c.Fires) << c.FireStep << " of " << c.CycleLength;
        EXPECT_LT(jet.Step, c.CycleLength);
    }
}

TEST_F(HazardTest, JetRisesAt15UnitsAFrameBetweenTheEmittersAndHurts) {
    DebrisHazard jet(fw::Vector2(0.0f, 1000.0f));
    // One step before firing with the step timer well advanced, so that the very next update
    // launches the jet.
    jet.Step = 1;
    jet.StepTimer = 500.0f;
    jet.Update(Time(16));  // steps to 2: the jet leaves the floor emitter
    EXPECT_FLOAT_EQ(jet.Head, 1000.0f + 284.0f - 24.0f - 15.0f);
    EXPECT_FLOAT_EQ(jet.JetLength, 15.0f) << "grows out of the floor emitter";
    for (int i = 0; i < 8; ++i) jet.Update(Time(16));
    // The launching update and these eight make nine, at 15 units each: 135.
    EXPECT_FLOAT_EQ(jet.JetLength, 135.0f);
    player->Position = {-20.0f, jet.JetTop + 10.0f};
    jet.OnTouch(Player::AxisHorizontal);
    EXPECT_TRUE(Hurt());
    // The head has 236 units to cover from 1260 up to 1024, about 16 updates at 15 units, so 60
    // more leave ample time for the rest of the jet to follow it in.
    for (int i = 0; i < 60; ++i) jet.Update(Time(16));
    EXPECT_FALSE(jet.JetRising());
    EXPECT_FLOAT_EQ(jet.JetTop, 1024.0f) << "it ends in the ceiling emitter";
}

TEST_F(HazardTest, ColumnCrushesAGroundedPlayerOnceAndHoldsAnAirborneOne) {
    DeadlyColumn column(fw::Vector2(1000.0f, 500.0f), fw::Vector2(0.0f, 1.0f));
    player->Position = {1050.0f, 960.0f};
    player->OnGround = true;
    column.OnTouch(Player::AxisVertical);
    EXPECT_GE(player->DeathTimer, 1.0f);
    const float timer = player->DeathTimer;
    // The other contact pass of the same frame. An unchanged timer shows that the death is not
    // started over.
    column.OnTouch(Player::AxisHorizontal);
    EXPECT_EQ(player->DeathTimer, timer) << "dies once";

    auto airborne = std::make_shared<Player>();
    // The first player is already dying, so a new one takes his place. The column finds its player
    // through this pointer; the fixture's own player still refers to the old one.
    MainGame::PlayerInstance = airborne;
    airborne->Position = {1050.0f, 900.0f};
    airborne->OnGround = false;
    airborne->Velocity = {0.0f, -15.0f};
    column.OnTouch(Player::AxisVertical);
    EXPECT_EQ(airborne->Position.Y, 948.0f) << "put at the column's lower edge";
    EXPECT_EQ(airborne->Velocity.Y, -10.0f);
    EXPECT_LT(airborne->DeathTimer, 1.0f);
}

TEST_F(HazardTest, ColumnPushesASideContactOut) {
    const struct {
        float PlayerX, ExpectedX, VelocityX, ExpectedVelocityX;
    } cases[] = {{1140.0f, 1156.0f, -3.0f, 0.0f}, {1140.0f, 1156.0f, 3.0f, 3.0f}, {960.0f, 946.0f, 3.0f, 0.0f}};
    for (const auto& c : cases) {
        DeadlyColumn column(fw::Vector2(1000.0f, 500.0f), fw::Vector2(0.0f, 1.0f));
        player->Position = {c.PlayerX, 700.0f};
        player->Velocity = {c.VelocityX, 0.0f};
        column.OnTouch(Player::AxisHorizontal);
        EXPECT_EQ(player->Position.X, c.ExpectedX) << c.PlayerX;
        EXPECT_EQ(player->Velocity.X, c.ExpectedVelocityX) << c.PlayerX;
    }
}

TEST_F(HazardTest, ColumnStrokeRisesSlamsShakesAndRests) {
    DeadlyColumn column(fw::Vector2(1000.0f, 500.0f), fw::Vector2(0.0f, 1.0f));
    camera->Position = {1000.0f, 500.0f};
    column.Update(Time(16));  // the catalogue's velocity slams at once
    EXPECT_TRUE(Heard(cue::CueColumnSlam));
    EXPECT_EQ(column.PauseFrames, DeadlyColumn::RestFrames);
    // The slam has already turned the velocity upwards, ready for the next rise once the pause is
    // over.
    EXPECT_EQ(column.Parameter.Y, -1.0f);
    EXPECT_GT(camera->ShakeStrength, 0.0f);
    EXPECT_EQ(MainGame::Particles.size(), 10u);
    float top = 500.0f;
    for (int i = 0; i < 200; ++i) {
        column.Update(Time(16));
        top = std::min(top, column.Position.Y);
        // Upwards is negative, so this is a lower bound: -7 is the fastest rise for a MaxSpeed of
        // 10.
        EXPECT_GE(column.Parameter.Y, -7.0f) << "rises at up to MaxSpeed - 3";
    }
    EXPECT_LT(top, 500.0f - DeadlyColumn::Stroke);
    // The exact value needs update 200 to fall while the column rests. Changing the pause, the
    // stroke or the speeds can move that moment and fail this line.
    EXPECT_EQ(column.Position.Y, 500.0f) << "back at rest after the slam";
}

TEST_F(HazardTest, ColumnWithMaxSpeedThreeStallsForGood) {
    DeadlyColumn column(fw::Vector2(0.0f, 500.0f), fw::Vector2(0.0f, -1.0f));
    // The rise is limited to MaxSpeed - 3, here 0. The starting -1 still moves the column once,
    // from 500 to 499, then the limit stops it short of the top of its stroke, so no slam follows.
    column.MaxSpeed = 3;
    for (int i = 0; i < 100; ++i) column.Update(Time(16));
    EXPECT_EQ(column.Position.Y, 499.0f);
    EXPECT_EQ(column.Parameter.Y, 0.0f);
}

}  // namespace
}  // namespace game
