/*
 * Checks how particles fade, move, animate, draw and end, one kind or class at a time. Particle
 * picks its behaviour from a kind string, and an unknown string gives one that drifts without
 * moving, fading or drawing; ScreenParticle, FloatParticle and DriftParticle have rules of their
 * own. Fade serves as both alpha and life, and a value below 1 means the particle is finished. The
 * tests call Update by hand with chosen frame times, and the fixture's helpers build particles,
 * count their updates and capture what they draw.
 */
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "combat/CombatTestSupport.h"
#include "combat/DriftParticle.h"
#include "combat/FloatParticle.h"
#include "combat/Particle.h"
#include "combat/ScreenParticle.h"
#include "fw/SpriteBatch.h"
#include "names/AssetNames.h"
#include "names/KindNames.h"

namespace game {
namespace {

using test::CombatTest;

class ParticleTest : public CombatTest {
protected:
    // Starts at the origin, so the position after an update equals the distance moved. The 2 by 3
    // size and the depth of 70 come back as expected values in the drawing test.
    static Particle Make(const char* kind, float alpha, fw::Color tint = fw::Color::White(), int rate = 10,
                         fw::Vector2 velocity = {0.0f, 0.0f}) {
        return Particle({0.0f, 0.0f}, velocity, 2, 3, alpha, tint, 5, kind, 70.0f, rate);
    }
    // Updates until the gameplay frame would drop it (alpha below 1); 0 when it outlives the limit.
    static int Life(Particle& p, int ms = 16, int limit = 2000) {
        // The count includes the update that takes the alpha below 1, so 100 fading by 5 gives 20.
        // The limit keeps a particle that does not fade from looping without end.
        for (int n = 1; n <= limit; ++n) {
            p.Update(Time(ms));
            if (p.Fade < 1.0f) return n;
        }
        return 0;
    }
    // In recording mode the batch keeps its draw calls as records that can be read back. Drawing
    // nothing is a valid result and gives an empty optional, while more than one call fails the
    // test; the record is returned by value because the batch ends with this function.
    static std::optional<fw::DrawRecord> Drawn(Particle& p) {
        fw::SpriteBatch batch(nullptr);
        batch.SetRecording(true);
        batch.Begin();
        p.Draw(batch);
        if (batch.Recorded().empty()) return std::nullopt;
        EXPECT_EQ(batch.Recorded().size(), 1u);
        return batch.Recorded()[0];
    }
};

// Lives follow from alpha divided by the loss per update. Plain flecks lose 10, or 20 for the
// three special tints, so 240 lasts 24 or 12 updates. The match must be exact: blue 236 instead of
// 235, or black at alpha 128, falls back to the slower pace.
TEST_F(ParticleTest, EachKindFadesAtItsOwnPace) {
    using namespace kind;
    const struct {
        const char* Kind;
        fw::Color Tint;
        float Alpha;
        int Rate;
        int Life;
    } cases[] = {
        {KindParticleFleck, fw::Color(60, 180, 235), 240.0f, 1, 12},   // three tints burn out twice as fast
        {KindParticleFleck, fw::Color(60, 180, 236), 240.0f, 1, 24},   //
        {KindParticleFleck, fw::Color(255, 255, 0), 100.0f, 1, 5},     //
        {KindParticleFleck, fw::Color(0, 0, 0), 100.0f, 1, 5},         //
        {KindParticleFleck, fw::Color(0, 0, 0, 128), 100.0f, 1, 10},   // not opaque black
        {KindParticleWhiteFleck, fw::Color::White(), 80.0f, 50, 10},   // 8 per frame, whatever the rate
        {KindParticleSparkle, fw::Color::White(), 100.0f, 5, 20},      // by its rate
        {KindParticleSwayFleck, fw::Color::White(), 100.0f, 10, 10},   //
        {KindParticleRisingFleck, fw::Color::White(), 100.0f, 25, 4},  //
        {KindParticleSmokePuff, fw::Color::White(), 10.0f, 1, 5},      // 2 per frame
        {KindParticleGrowingPuff, fw::Color::White(), 90.0f, 1, 10},   // 9 per frame
        {"no such kind", fw::Color::White(), 50.0f, 1, 0},             // never fades
    };
    for (const auto& c : cases) {
        Particle p = Make(c.Kind, c.Alpha, c.Tint, c.Rate);
        // The blue value in the message tells apart the two fleck rows that differ only by 235 and
        // 236.
        EXPECT_EQ(Life(p), c.Life) << c.Kind << " " << int(c.Tint.B);
        // The last step must not leave the alpha negative.
        EXPECT_GE(p.Fade, 0.0f);
    }
}

// A particle moves by its old velocity first and drifts afterwards: a fleck with a y velocity of 3
// moves the full 3 and only then drops to 2.99. The drift is 0.01 per update, or 0.1 for rising
// flecks. The limit is tested before the step, so -0.995 still goes on to -1.005.
TEST_F(ParticleTest, MotionByKindAndTheUpwardDrift) {
    using namespace kind;
    const struct {
        const char* Kind;
        fw::Vector2 Velocity;
        fw::Vector2 Position;  // after one 16 ms update
        float VelocityY;       //
    } cases[] = {
        {KindParticleFleck, {2.0f, 3.0f}, {2.0f, 3.0f}, 2.99f},
        {KindParticleSmokePuff, {2.0f, 4.0f}, {1.0f, 2.0f}, 3.99f},     // half speed
        {KindParticleExplosion, {2.0f, 4.0f}, {1.0f, 2.0f}, 3.99f},     //
        {KindParticleSwayFleck, {5.0f, 1.0f}, {0.2f, 1.0f}, 0.99f},     // no sideways speed, only the sway
        {KindParticleRisingFleck, {1.0f, 1.0f}, {1.0f, 1.0f}, 0.9f},    // speeds up, without limit
        {KindParticleWhiteFleck, {1.0f, -1.0f}, {1.0f, -1.0f}, -1.0f},  // the drift stops at -1
        {KindParticleSparkle, {0.0f, -0.995f}, {0.0f, -0.995f}, -1.005f},
        {"no such kind", {1.0f, 0.5f}, {0.0f, 0.0f}, 0.49f},  // drifts, but does not move
    };
    for (const auto& c : cases) {
        Particle p = Make(c.Kind, 200.0f, fw::Color::White(), 1, c.Velocity);
        p.Update(Time());
        EXPECT_NEAR(p.Position.X, c.Position.X, 1e-5f) << c.Kind;
        EXPECT_NEAR(p.Position.Y, c.Position.Y, 1e-5f) << c.Kind;
        EXPECT_NEAR(p.Velocity.Y, c.VelocityY, 1e-5f) << c.Kind;
    }
    // The sway goes left between 250 and 750 ms of each second.
    Particle sway = Make(kind::KindParticleSwayFleck, 255.0f, fw::Color::White(), 0);
    // Five updates of 100 ms bring the clock to 500 ms, well inside the leftward half. The sixth,
    // at 600 ms, must therefore take 0.2 off x. The rate of 0 keeps the alpha from changing
    // meanwhile.
    for (int n = 0; n < 5; ++n) sway.Update(Time(100));
    const float x = sway.Position.X;
    sway.Update(Time(100));
    EXPECT_NEAR(sway.Position.X, x - 0.2f, 1e-5f);
    // Rising flecks keep speeding up; the rest stop drifting at -1.
    Particle rising = Make(kind::KindParticleRisingFleck, 255.0f, fw::Color::White(), 0);
    // The huge alpha outlasts the test: 150 updates at 8 each take off only 1200.
    Particle fleck = Make(kind::KindParticleWhiteFleck, 1e6f);
    for (int n = 0; n < 150; ++n) {
        rising.Update(Time());
        fleck.Update(Time());
    }
    // From rest, 150 steps of 0.1 give -15. The other fleck stops once it is at or below -1, and
    // the bound of -1.011 leaves room for one further step of 0.01 caused by rounding.
    EXPECT_NEAR(rising.Velocity.Y, -15.0f, 1e-3f);
    EXPECT_LE(fleck.Velocity.Y, -1.0f);
    EXPECT_GT(fleck.Velocity.Y, -1.011f);
}

// The frame time is 1000 ms divided by the rate, and a step needs strictly more than that. At rate
// 8 this is 125 ms, so one update of 125 is not enough but one of 126 is, and two of 63 make 126.
// Rates of 0 and -5 behave like 1, where 999 ms falls just short.
TEST_F(ParticleTest, AnimatedKindsStepAfterTheirFrameTimeAndEndAfterTheLastFrame) {
    const struct {
        int Rate;
        int Ms;
        int FirstStep;  // the update of the first frame step
    } cases[] = {{8, 125, 2}, {8, 126, 1}, {8, 63, 2}, {0, 999, 2}, {-5, 999, 2}, {1, 999, 2}};
    for (const auto& c : cases) {
        Particle p = Make(kind::KindParticleExplosion, 255.0f, fw::Color::White(), c.Rate);
        int n = 0;
        // The cap of 10 turns a particle that fails to animate into a failed comparison instead of
        // an endless loop.
        while (p.Frame == 0 && n < 10) {
            p.Update(Time(c.Ms));
            ++n;
        }
        EXPECT_EQ(n, c.FirstStep) << c.Rate << " at " << c.Ms;
    }
    // Stepping every update, it ends with alpha 0 in the update that passes frame 10.
    Particle p = Make(kind::KindParticleEmitterPuff, 255.0f, fw::Color::White(), 1000);
    int n = 0;
    while (p.Fade >= 1.0f && n < 20) {
        // Read before the update because the ending one sets Frame back to 0, which would hide the
        // frame it ended on.
        const int before = p.Frame;
        p.Update(Time());
        ++n;
        if (p.Fade < 1.0f) {
            EXPECT_GE(before, 9);
        }
    }
    // Stepping from frame 0 past frame 10 takes 11 updates. The lower bound also accepts a shorter
    // run, as a start on a later frame would give.
    EXPECT_LE(n, 11);
    EXPECT_GE(n, 6);
    EXPECT_EQ(p.Frame, 0);
    EXPECT_EQ(p.Fade, 0.0f);
}

// Colours are the tint scaled by alpha / 255 and cut to whole numbers: 127.5 turns (10, 20, 30)
// into (5, 10, 15) with alpha 127, and 300 draws as full white. The white fleck and the growing
// puff ignore their tint. Plain flecks use the "fade" texture for exact white and "blank" for
// other tints, even (254, 255, 255).
TEST_F(ParticleTest, EachKindDrawsItsOwnSpriteInItsAlphaColour) {
    using namespace kind;
    const struct {
        const char* Kind;
        fw::Color Tint;
        float Alpha;
        const char* Texture;  // null: nothing drawn
        fw::Rectangle Source;
        fw::Color Colour;
        fw::Vector2 Origin;
        float Scale;
    } cases[] = {
        {KindParticleFleck, fw::Color::White(), 255.0f, "fade", {0, 0, 2, 3}, fw::Color::White(), {1, 1}, 4.0f},
        {KindParticleFleck, {254, 255, 255}, 255.0f, "blank", {0, 0, 2, 3}, {254, 255, 255, 255}, {1, 1}, 4.0f},
        {KindParticleSwayFleck, {10, 20, 30}, 127.5f, "blank", {0, 0, 2, 3}, {5, 10, 15, 127}, {1, 1}, 4.0f},
        {KindParticleRisingFleck, fw::Color::White(), 51.0f, "fade", {0, 0, 2, 3}, {51, 51, 51, 51}, {1, 1}, 4.0f},
        {KindParticleWhiteFleck, {255, 0, 0}, 255.0f, "fade", {0, 0, 2, 3}, fw::Color::White(), {1, 1}, 4.0f},
        {KindParticleSmokePuff,
         fw::Color::White(),
         300.0f,
         asset::AssetSmokePuffSheet,
         {4, 0, 2, 3},
         fw::Color::White(),
         {1, 1},
         5.0f},
        {KindParticleExplosion,
         {255, 128, 0},
         255.0f,
         asset::AssetExplosionSheet,
         {4, 0, 2, 3},
         {255, 128, 0, 255},
         {1, 1},
         5.0f},
        {KindParticleEmitterPuff,
         fw::Color::White(),
         255.0f,
         asset::AssetEmitterPuffSheet,
         {4, 0, 2, 3},
         fw::Color::White(),
         {1, 1},
         5.0f},
        {KindParticleGrowingPuff,
         {0, 0, 0},
         255.0f,
         asset::AssetGrowingPuffSheet,
         {48, 0, 24, 24},
         fw::Color::White(),
         {12, 12},
         5.0f},
        {KindParticleSparkle,
         fw::Color::White(),
         151.0f,
         asset::AssetSparkleSheet,
         {7, 0, 7, 7},
         {151, 151, 151, 151},
         {2, 2},
         4.0f},
        {KindParticleSparkle,
         fw::Color::White(),
         150.0f,
         asset::AssetSparkleSheet,
         {14, 0, 7, 7},
         {150, 150, 150, 150},
         {2, 2},
         4.0f},
        {"no such kind", fw::Color::White(), 255.0f, nullptr, {}, {}, {}, 0.0f},
    };
    for (const auto& c : cases) {
        Particle p = Make(c.Kind, c.Alpha, c.Tint);
        // Frame 2 shows which kinds are animated: a sheet 2 wide is read from x = 4 and the
        // growing puff, 24 wide, from x = 48, while flecks stay at 0. The sparkle picks its column
        // by alpha instead, x = 7 at 151 and x = 14 at 150.
        p.Frame = 2;
        const auto d = Drawn(p);
        // Stops the test on a mismatch, so an expected sprite that is absent is not read below.
        // The unknown kind passes here with no record and is then skipped.
        ASSERT_EQ(d.has_value(), c.Texture != nullptr) << c.Kind;
        if (!d) continue;
        EXPECT_EQ(d->Texture, c.Texture) << c.Kind;
        EXPECT_EQ(d->Source, c.Source) << c.Kind;
        EXPECT_EQ(d->Color, c.Colour) << c.Kind;
        EXPECT_EQ(d->Origin, c.Origin) << c.Kind;
        EXPECT_EQ(d->Scale.X, c.Scale) << c.Kind;
        EXPECT_EQ(d->Depth, 70.0f) << c.Kind;
    }
}

// The tested edges are inclusive: 1280 across, 719 down and -101 above the top still stay, and
// half a unit further out ends the speck at once.
TEST_F(ParticleTest, ScreenSpecksFallJitterAndLeaveTheScreen) {
    const struct {
        fw::Vector2 At;
        bool Stays;
    } edges[] = {{{1280.0f, 100.0f}, true}, {{1280.5f, 100.0f}, false}, {{0.0f, 719.0f}, true},
                 {{0.0f, 719.5f}, false},   {{10.0f, -101.0f}, true},   {{10.0f, -101.5f}, false}};
    for (const auto& e : edges) {
        ScreenParticle speck(e.At, {50.0f, 50.0f}, 999.0f, 107.0f, 1);
        speck.Update(Time());
        EXPECT_EQ(speck.Fade >= 1.0f, e.Stays) << e.At.X << "," << e.At.Y;
        if (e.Stays) {  // its velocity is never used
            EXPECT_EQ(speck.Position.X, e.At.X);
        }
    }
    // Opaque while alpha is at least 255: its first 372 updates.
    ScreenParticle speck({640.0f, 0.0f}, {0.0f, 0.0f}, 999.0f, 107.0f, 1);
    // The alpha falls by 2 per update: 999 - 372 * 2 is 255, and the next update gives 253. Above
    // 255 the drawn alpha stays capped.
    for (int n = 0; n < 372; ++n) speck.Update(Time());
    ASSERT_TRUE(Drawn(speck).has_value());
    EXPECT_EQ(Drawn(speck)->Color.A, 255);
    speck.Update(Time());
    EXPECT_EQ(Drawn(speck)->Color.A, 253);
    EXPECT_EQ(Drawn(speck)->Texture, asset::AssetSpeckSheet);
    // Sideways steps of at most one only once two seconds have passed.
    ScreenParticle old({640.3f, 0.0f}, {0.0f, 0.0f}, 999.0f, 107.0f, 1);
    // Two updates of 999 ms add up to 1998, just short of two seconds, so x must not have changed
    // yet.
    old.Update(Time(999));
    old.Update(Time(999));
    EXPECT_EQ(old.Position.X, 640.3f);
    for (int n = 0; n < 20; ++n) old.Update(Time(999));
    // Twenty further updates with steps of at most 1 can move it no more than 20 either way.
    EXPECT_NEAR(old.Position.X, 640.3f, 20.0f);
    // The sprite is drawn at a whole-number x while the particle itself keeps its fraction.
    EXPECT_EQ(Drawn(old)->Position.X, static_cast<float>(static_cast<int>(old.Position.X)));
}

TEST_F(ParticleTest, FloatingAndDriftingSprites) {
    FloatParticle still({640.0f, 360.0f}, {0.0f, 0.0f}, 255.0f, 103.0f, 1);
    // Neither alpha nor vertical speed changes over 500 updates, unlike in the fading kinds above.
    for (int n = 0; n < 500; ++n) still.Update(Time());
    EXPECT_EQ(still.Fade, 255.0f);
    EXPECT_EQ(still.Velocity.Y, 0.0f);
    FloatParticle crossing({5.0f, 360.0f}, {-3.0f, 0.0f}, 10.0f, 103.0f, 1);
    EXPECT_EQ(Drawn(crossing)->Color, fw::Color::White());  // never faded
    // Moving by -3, it goes from 5 to 2 and stays alive; the next update reaches -1, beyond the
    // left edge, and sets Fade to 0. Until then Fade only marks it as alive, since the drawn
    // colour does not depend on it.
    crossing.Update(Time());
    EXPECT_EQ(crossing.Fade, 10.0f);
    crossing.Update(Time());
    EXPECT_EQ(crossing.Fade, 0.0f);
    EXPECT_GE(crossing.Frame, 0);
    EXPECT_LE(crossing.Frame, 10);

    DriftParticle fragment({0.0f, 0.0f}, {1.0f, 2.0f}, 220.0f, 100.0f, 20);
    // An alpha of 220 losing 20 per update ends after 11. The update that ends it still moves it,
    // so the position is eleven times the velocity, (11, 22).
    EXPECT_EQ(Life(fragment), 11);
    EXPECT_EQ(fragment.Position, fw::Vector2(11.0f, 22.0f));
    EXPECT_EQ(fragment.Velocity.Y, 2.0f);  // no upward drift
    DriftParticle whole({0.0f, 0.0f}, {0.0f, 0.0f}, 100.0f, 100.0f, 20);
    const auto d = Drawn(whole);
    EXPECT_EQ(d->Texture, asset::AssetDriftSprite);
    EXPECT_EQ(d->Source, fw::Rectangle(0, 0, 5, 5));
    EXPECT_EQ(d->Color.A, 100);
}

}  // namespace
}  // namespace game
