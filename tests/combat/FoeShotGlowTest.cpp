// The foe shots' lights in the glow layer: each kind's draws, turned a quarter when it moves more up
// or down than sideways and mirrored where the kind is, with the flickering kinds' second draw on
// the shared generator's chance.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ExpectedDraws.h"
#include "combat/Dart.h"
#include "combat/FadingDot.h"
#include "combat/FanOrb.h"
#include "combat/FlickeringOrb.h"
#include "combat/HeavyArcingShot.h"
#include "combat/MirroredWaveShot.h"
#include "combat/PairedBolt.h"
#include "combat/WaveShot.h"
#include "fw/Random.h"
#include "fw/Texture2D.h"
#include "gameplay/EntityRenderer.h"
#include "shell/MainGame.h"

namespace game {
namespace {

using test::ExpectedDraw;

// Both coordinates carry a fraction, so a draw that cut the position to whole pixels would not
// match the expected spot exactly.
const fw::Vector2 SpotInFlight(400.6f, 300.2f);
// Two decimals only, slightly less than pi / 2 (1.5708); the expected rotations are written with
// this value.
constexpr float QuarterTurn = 1.57f;
const fw::Color FaintWhite = fw::Color::FromInts(255, 255, 255, 50);

// One flight of one kind. The test builds the shot with make, overwrites its velocity, then
// compares what DrawGlow records with what expect returns for the same seed.
struct FlightCase {
    const char* name;
    std::function<std::shared_ptr<Projectile>()> make;
    // Decides the turn by comparing the sizes of its two parts: {0, -5} is turned because 5
    // exceeds 0, {5, 1} is not.
    fw::Vector2 velocity;
    // The draws expected, with a generator replaying the shared one's numbers.
    std::function<std::vector<ExpectedDraw>(fw::Random&)> expect;
};

// For kinds constructed from a position and a velocity. The velocity given here does not matter,
// as the test replaces it before drawing.
template <class T>
std::function<std::shared_ptr<Projectile>()> MovingShotAtSpot() {
    return [] { return std::make_shared<T>(SpotInFlight, fw::Vector2(1.0f, 0.0f)); };
}
// For the wave kinds, whose second constructor argument is a whole number instead of a velocity;
// the case's velocity is set on the finished shot.
template <class T>
std::function<std::shared_ptr<Projectile>()> WaveShotAtSpot() {
    return [] { return std::make_shared<T>(SpotInFlight, 1); };
}

// A light drawn once and again when Next(10) is above 5.
std::vector<ExpectedDraw> FlickeringDraws(fw::Random& r, const ExpectedDraw& once) {
    std::vector<ExpectedDraw> out{once};
    // Takes one number from the replaying generator, as the drawing is expected to take one from
    // the shared one. A 5 leaves a single draw, a 6 adds the identical second one.
    if (r.Next(10) > 5) out.push_back(once);
    return out;
}

// The light shared by the orb and wave kinds: one draw, no random number taken, with scale and
// mirroring left at ExpectedDraw's defaults. The origin {8, 8} is the middle of the 16 x 16 pellet
// texture.
std::vector<ExpectedDraw> PelletDraws(float rotation) {
    return {{"pellet", SpotInFlight, std::nullopt, FaintWhite, rotation, {8.0f, 8.0f}}};
}

class FoeShotGlowTest : public ::testing::Test {
protected:
    // The three textures differ in name and size, so a draw from the wrong one fails on both the
    // name and the origin: half of 8, 16 and 12 gives {4, 4}, {8, 8} and {6, 6}.
    void SetUp() override {
        renderer.ShotGlow = std::make_shared<fw::Texture2D>("shot", 8, 8);
        renderer.PelletGlow = std::make_shared<fw::Texture2D>("pellet", 16, 16);
        renderer.OrbGlow = std::make_shared<fw::Texture2D>("orb", 12, 12);
    }
    EntityRenderer renderer;
};

TEST_F(FoeShotGlowTest, EachKindsLightOnRecordedDraws) {
    // Moves more sideways than up (4 against 2), so the trail's draws are expected unturned. Both
    // parts are non-zero, so an offset that dropped one axis would be noticed.
    const fw::Vector2 trail(4.0f, -2.0f);
    const FlightCase cases[] = {
        {"PairedBolt up: turned and mirrored, flickers",
         MovingShotAtSpot<PairedBolt>(),
         {0.0f, -5.0f},
         [](fw::Random& r) {
             // Scale 4 and the mirror go with this flight straight up, where the sideways speed is
             // zero; the next case flies right and expects no mirror.
             return FlickeringDraws(r, {"shot",
                                        SpotInFlight,
                                        std::nullopt,
                                        FaintWhite,
                                        QuarterTurn,
                                        {4.0f, 4.0f},
                                        {4.0f, 4.0f},
                                        fw::SpriteEffects::FlipHorizontally});
         }},
        {"PairedBolt right",
         MovingShotAtSpot<PairedBolt>(),
         {5.0f, 1.0f},
         [](fw::Random& r) {
             return FlickeringDraws(r, {"shot", SpotInFlight, std::nullopt, FaintWhite, 0.0f, {4.0f, 4.0f}});
         }},
        {"Dart left: smaller, mirrored",
         MovingShotAtSpot<Dart>(),
         {-5.0f, 1.0f},
         [](fw::Random& r) {
             // Differs from the PairedBolt in its scale, 3 instead of 4. It is mirrored for flying
             // left and stays unturned because 5 sideways exceeds 1 down.
             return FlickeringDraws(r, {"shot",
                                        SpotInFlight,
                                        std::nullopt,
                                        FaintWhite,
                                        0.0f,
                                        {4.0f, 4.0f},
                                        {3.0f, 3.0f},
                                        fw::SpriteEffects::FlipHorizontally});
         }},
        {"FlickeringOrb",
         MovingShotAtSpot<FlickeringOrb>(),
         {3.0f, 1.0f},
         [](fw::Random&) { return PelletDraws(0.0f); }},
        {"WaveShot falling: turned, never mirrored",
         WaveShotAtSpot<WaveShot>(),
         {0.0f, -6.0f},
         [](fw::Random&) { return PelletDraws(QuarterTurn); }},
        {"MirroredWaveShot",
         WaveShotAtSpot<MirroredWaveShot>(),
         {2.0f, 2.0f},
         [](fw::Random&) { return PelletDraws(0.0f); }},
        {"FanOrb", MovingShotAtSpot<FanOrb>(), {-1.0f, 3.0f}, [](fw::Random&) { return PelletDraws(QuarterTurn); }},
        {"HeavyArcingShot: a fading trail behind it", MovingShotAtSpot<HeavyArcingShot>(), trail,
         [trail](fw::Random&) {
             // Each copy lies further back along the velocity: from (400.6, 300.2), two steps of
             // (4, -2) give (392.6, 304.2) and four give (384.6, 308.2). The alpha drops by 35 a
             // copy while the scale shrinks from 2.5 to 2 to 1. The list is in drawing order, the
             // shot's own light first.
             return std::vector<ExpectedDraw>{{"orb",
                                               SpotInFlight,
                                               std::nullopt,
                                               fw::Color::FromInts(255, 255, 255, 75),
                                               0.0f,
                                               {6.0f, 6.0f},
                                               {2.5f, 2.5f}},
                                              {"orb",
                                               SpotInFlight - trail * 2.0f,
                                               std::nullopt,
                                               fw::Color::FromInts(255, 255, 255, 40),
                                               0.0f,
                                               {6.0f, 6.0f},
                                               {2.0f, 2.0f}},
                                              {"orb",
                                               SpotInFlight - trail * 4.0f,
                                               std::nullopt,
                                               fw::Color::FromInts(255, 255, 255, 5),
                                               0.0f,
                                               {6.0f, 6.0f},
                                               {1.0f, 1.0f}}};
         }},
        {"FadingDot: as bright as its fading alpha",
         [] {
             auto orb = std::make_shared<FadingDot>(SpotInFlight, fw::Vector2(1.0f, 3.0f));
             // Set by hand so the expected colour is known; 130 differs from the fixed alphas of
             // the other kinds, so a constant one could not pass.
             orb->Alpha = 130;
             return orb;
         },
         {1.0f, 3.0f},
         [](fw::Random&) {
             // Turned, since 3 down exceeds 1 sideways.
             return std::vector<ExpectedDraw>{{"orb",
                                               SpotInFlight,
                                               std::nullopt,
                                               fw::Color::FromInts(255, 255, 255, 130),
                                               QuarterTurn,
                                               {6.0f, 6.0f}}};
         }},
    };
    for (const FlightCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::shared_ptr<Projectile> shot = c.make();
        // Set again after construction, so the expectations do not depend on what a constructor
        // does with its arguments. One shot serves all eight seeds, so DrawGlow must not change
        // what it draws from.
        shot->Position = SpotInFlight;
        shot->Velocity = c.velocity;
        // Several seeds, so that the flickering kinds show both with and without their second draw.
        for (int seed = 1; seed <= 8; ++seed) {
            // Both generators start from the same seed just before the draw, so numbers taken
            // while the shot was built cannot shift the sequence. Reseeding each round also keeps
            // one mismatch from spreading to the next seed.
            MainGame::SharedRandom.Seed(seed);
            fw::Random replay(seed);
            const auto got = test::RecordDraws([&](fw::SpriteBatch& batch) { shot->DrawGlow(batch, renderer); });
            // Runs the case's own rule on the replay, so whether a second draw is due follows from
            // the seed instead of being written into the table.
            test::ExpectDraws(got, c.expect(replay));
        }
    }
}

}  // namespace
}  // namespace game
