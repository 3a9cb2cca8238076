/*
 * Tests a debris fragment from flight to removal, and the sprite drawn for it. Each update applies
 * gravity and drag, moves the fragment and resolves it against the solid cells and floor strips of
 * the current level. A fast landing bounces and a slow one settles, after which the fragment only
 * loses life. The fixture lays a solid floor that the tests add to, replace or remove. Expected
 * speeds follow from 0.5 of gravity and 0.05 of drag per update, both applied before a bounce.
 */
#include <cmath>
#include <memory>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "combat/CombatTestSupport.h"
#include "combat/TumblingDebris.h"
#include "fw/SpriteBatch.h"
#include "level/CollisionValues.h"
#include "names/KindNames.h"
#include "objects/structures/InvisibleFloorStrip.h"

namespace game {
namespace {

using test::CombatTest;

constexpr int PlainKind = 10;  // neither flat nor endwise
constexpr int FlatKind = 7;

class TumblingDebrisTest : public CombatTest {
protected:
    void SetUp() override {
        CombatTest::SetUp();
        // Cells are 64 units square, so row 10 starts at y 640 and twenty columns make a floor
        // 1280 wide.
        for (int c = 0; c < 20; ++c) Cell(10, c, collision::Solid);  // the floor's top at y 640
    }
    // The position is the fragment's centre, so a height of 16 rests at 8 above a floor. The depth
    // is fixed at 50, which lets a test notice when an update changes it.
    static TumblingDebris Fragment(fw::Vector2 at, fw::Vector2 velocity, int kind = PlainKind, int width = 16,
                                   int height = 16, float spin = 0.0f) {
        return TumblingDebris(at, velocity, width, height, spin, 50.0f, kind);
    }
    // A result of 0 means that the fragment did not settle within the limit.
    static int UpdatesUntilSettled(TumblingDebris& d, int limit = 400) {
        for (int n = 1; n <= limit; ++n) {
            d.Update(Time());
            if (d.Settled) return n;
        }
        return 0;
    }
};

// A positive angle goes to the nearest quarter turn, with an exact tie going down: 45 gives 0 and
// 136 gives 180. A negative angle drops its remainder towards zero, so -50 gives 0 and -136 gives
// -90. Endwise kinds do the same by half turns whatever the sign, so 179 gives 0.
TEST_F(TumblingDebrisTest, LandingAnglesSnapToQuarterOrHalfTurns) {
    const struct {
        float Angle;
        bool Endwise;
        float Snapped;
    } cases[] = {{50.0f, false, 90.0f},  {45.0f, false, 0.0f},    {-50.0f, false, 0.0f},    {400.0f, false, 360.0f},
                 {135.0f, false, 90.0f}, {136.0f, false, 180.0f}, {-136.0f, false, -90.0f}, {250.0f, true, 180.0f},
                 {179.0f, true, 0.0f},   {-200.0f, true, -180.0f}};
    for (const auto& c : cases) EXPECT_EQ(TumblingDebris::SnapAngle(c.Angle, c.Endwise), c.Snapped) << c.Angle;
    EXPECT_TRUE(TumblingDebris::IsFlatKind(7));
    EXPECT_TRUE(TumblingDebris::IsFlatKind(38));
    EXPECT_FALSE(TumblingDebris::IsFlatKind(39));
    EXPECT_TRUE(TumblingDebris::IsEndwiseKind(98));
    EXPECT_FALSE(TumblingDebris::IsEndwiseKind(97));
}

TEST_F(TumblingDebrisTest, AFragmentBouncesSettlesOnTheFloorAndFadesOut) {
    TumblingDebris d = Fragment({320.0f, 400.0f}, {3.0f, -4.0f}, PlainKind, 16, 16, 12.0f);
    bool bounced = false;
    for (int n = 0; n < 400 && !d.Settled; ++n) {
        const float vy = d.Velocity.Y;
        d.Update(Time());
        // A bounce is a single update that turns a downward speed into an upward one.
        bounced = bounced || (vy > 0.0f && d.Velocity.Y < 0.0f);
    }
    ASSERT_TRUE(d.Settled);
    EXPECT_TRUE(bounced);
    EXPECT_EQ(d.Position.Y, 640.0f - 8.0f);
    EXPECT_EQ(std::fmod(d.Angle, 90.0f), 0.0f);
    EXPECT_EQ(d.Spin, 0.0f);
    // At rest it loses 4 life per update and nothing else changes.
    const fw::Vector2 at = d.Position;
    const int life = d.Life;
    d.Update(Time());
    EXPECT_EQ(d.Life, life - 4);
    EXPECT_EQ(d.Position, at);
}

// The fragment is 40 wide and 10 high, so it rests 20 above the floor when on end and 5 when
// lying. The angle is compared as it stands, without reducing full turns: 450 points the same way
// as 90 but rests at 5.
TEST_F(TumblingDebrisTest, ItRestsOnItsWidthOnlyAtExactlyNinetyOrTwoSeventy) {
    const struct {
        float Angle;
        float CentreAboveFloor;
    } cases[] = {{90.0f, 20.0f}, {270.0f, 20.0f}, {450.0f, 5.0f}, {-90.0f, 5.0f}, {0.0f, 5.0f}};
    for (const auto& c : cases) {
        TumblingDebris d = Fragment({200.0f, 620.0f}, {0.0f, 0.0f}, PlainKind, 40, 10);
        d.Angle = c.Angle;
        EXPECT_GT(UpdatesUntilSettled(d), 0) << c.Angle;
        EXPECT_EQ(d.Position.Y, 640.0f - c.CentreAboveFloor) << c.Angle;
    }
}

TEST_F(TumblingDebrisTest, WallsPushAFullWidthAndFlatKindsLieDownAgainstThem) {
    for (int r = 0; r < 10; ++r) Cell(r, 5, collision::Solid);  // a wall from x 320 to 384
    TumblingDebris plain = Fragment({290.0f, 400.0f}, {10.0f, 0.0f});
    for (int n = 0; n < 3; ++n) plain.Update(Time());
    EXPECT_EQ(plain.Position.X, 320.0f - 16.0f);
    // Three updates of drag take the speed from 10 to 9.85, and the wall then reverses and halves
    // it.
    EXPECT_NEAR(plain.Velocity.X, -4.925f, 1e-4f);
    EXPECT_FALSE(plain.Settled);
    TumblingDebris flat = Fragment({290.0f, 400.0f}, {10.0f, 0.0f}, FlatKind, 16, 4, 9.0f);
    for (int n = 0; n < 3; ++n) flat.Update(Time());
    // A flat kind is set back by only half its width, so it touches the wall, and it settles there
    // in mid-air.
    EXPECT_EQ(flat.Position.X, 320.0f - 8.0f);
    EXPECT_TRUE(flat.Settled);
    EXPECT_EQ(flat.Angle, 0.0f);
    TumblingDebris fromRight = Fragment({414.0f, 400.0f}, {-10.0f, 0.0f});
    for (int n = 0; n < 3; ++n) fromRight.Update(Time());
    EXPECT_EQ(fromRight.Position.X, 384.0f + 16.0f);
}

// Gravity makes the landing speed 10.5, and a bounce returns half of it, -5.25. Drag comes first
// sideways too: 3 becomes 2.95 and is doubled to 5.9, while 6.95 is fast enough to be left alone.
// The last case straddles the cell border at x 192, so the landing is resolved twice in one
// update, but the sideways speed is doubled only once.
TEST_F(TumblingDebrisTest, FastLandingsBounceAndSpeedUpSlowSlides) {
    const struct {
        int Kind;
        float X, Vx;
        float VxAfter;
        float VyAfter;
        bool Settled;
    } cases[] = {{PlainKind, 230.0f, 3.0f, 5.9f, -5.25f, false},
                 {PlainKind, 230.0f, 7.0f, 6.95f, -5.25f, false},
                 {PlainKind, 230.0f, -5.0f, -9.9f, -5.25f, false},
                 {FlatKind, 230.0f, 3.0f, 5.9f, 10.5f, true},
                 // Across two cells: the first bounces it, the second then meets a slow fragment and lands it.
                 {PlainKind, 200.0f, -5.0f, -9.9f, 0.0f, true}};
    for (const auto& c : cases) {
        TumblingDebris d = Fragment({c.X, 630.0f}, {c.Vx, 10.0f}, c.Kind, 16, 16, 5.0f);
        d.Update(Time());
        EXPECT_EQ(d.Position.Y, 632.0f) << c.Kind << " " << c.Vx;
        EXPECT_NEAR(d.Velocity.X, c.VxAfter, 1e-4f) << c.Kind << " " << c.Vx;
        EXPECT_NEAR(d.Velocity.Y, c.VyAfter, 1e-4f) << c.Kind << " " << c.Vx;
        EXPECT_EQ(d.Settled, c.Settled) << c.Kind << " " << c.Vx;
        EXPECT_EQ(d.Spin, c.Settled && c.Kind == PlainKind ? 0.0f : 10.0f) << c.Kind << " " << c.Vx;
    }
    // From below, a ceiling stops it without settling.
    for (int c = 0; c < 20; ++c) Cell(3, c, collision::Solid);
    TumblingDebris up = Fragment({200.0f, 270.0f}, {0.0f, -10.0f});
    up.Update(Time());
    EXPECT_EQ(up.Position.Y, 256.0f + 8.0f);
    EXPECT_EQ(up.Velocity.Y, 0.0f);
    EXPECT_FALSE(up.Settled);
}

// A leftward speed always gains 0.05, even past zero, so -0.03 turns into 0.02. A rightward speed
// smaller than the step is left as it is, so 0.03 never dies away.
TEST_F(TumblingDebrisTest, DragLeavesASmallRightwardCreep) {
    const struct {
        float Vx, After;
    } cases[] = {{0.03f, 0.03f}, {-0.03f, 0.02f}, {1.0f, 0.95f}, {-1.0f, -0.95f}, {0.0f, 0.0f}};
    for (const auto& c : cases) {
        TumblingDebris d = Fragment({640.0f, 100.0f}, {c.Vx, 0.0f});
        d.Update(Time());
        EXPECT_NEAR(d.Velocity.X, c.After, 1e-6f) << c.Vx;
    }
}

// The fragment starts inside solid cells, so any grid check would push it out at once. Nineteen
// updates of free fall add 0.5 * (1 + ... + 19) = 95 to its height value. The twentieth checks the
// grid again, and the depth moves into the range from 20 up to 30.
TEST_F(TumblingDebrisTest, NoCollisionFramesLetItPassTheGridUntilTheTwentiethUpdate) {
    for (int r = 2; r < 10; ++r)
        for (int c = 0; c < 20; ++c) Cell(r, c, collision::Solid);
    TumblingDebris d = Fragment({352.0f, 200.0f}, {0.0f, 0.0f});
    d.NoCollisionFrames = 20;
    for (int n = 1; n <= 19; ++n) {
        d.Update(Time());
        EXPECT_EQ(d.Position.X, 352.0f) << n;
        EXPECT_EQ(d.Depth, 50.0f) << n;
    }
    EXPECT_FLOAT_EQ(d.Position.Y, 200.0f + 0.25f * 19 * 20);
    d.Update(Time());
    EXPECT_NE(d.Position.X, 352.0f);
    EXPECT_GE(d.Depth, 20.0f);
    EXPECT_LT(d.Depth, 30.0f);
}

// Strips are checked even while the grid is ignored. They also treat the spin differently: a
// bounce here halves it from 8 to 4, where the grid doubles it, and settling keeps it where the
// grid clears it for a plain kind.
TEST_F(TumblingDebrisTest, FloorStripsHoldItWhateverItsCollisionFrames) {
    level->Objects.push_back(
        std::make_shared<InvisibleFloorStrip>(fw::Vector2(0.0f, 320.0f), fw::Vector2(640.0f, 32.0f)));
    TumblingDebris slow = Fragment({100.0f, 310.0f}, {0.0f, 0.0f}, PlainKind, 16, 16, 7.0f);
    slow.NoCollisionFrames = 50;
    slow.Angle = 50.0f;
    EXPECT_GT(UpdatesUntilSettled(slow), 0);
    EXPECT_EQ(slow.Position.Y, 320.0f - 8.0f);
    EXPECT_EQ(std::fmod(slow.Angle, 90.0f), 0.0f);
    EXPECT_EQ(slow.Spin, 7.0f);  // the strip leaves the spin alone
    TumblingDebris fast = Fragment({100.0f, 308.0f}, {2.0f, 6.0f}, PlainKind, 16, 16, 8.0f);
    fast.Update(Time());
    EXPECT_EQ(fast.Position.Y, 312.0f);
    EXPECT_NEAR(fast.Velocity.Y, -3.25f, 1e-5f);
    EXPECT_NEAR(fast.Velocity.X, 3.9f, 1e-5f);
    EXPECT_EQ(fast.Spin, 4.0f);
}

TEST_F(TumblingDebrisTest, OnlySolidCellsStopItAndLeavingTheLevelEndsIt) {
    for (int c = 0; c < 20; ++c) {
        Cell(10, c, collision::Empty);
        Cell(6, c, collision::OneWay);
        Cell(7, c, collision::Ladder);
        Cell(8, c, collision::Spikes);
        Cell(9, c, collision::Hazard);
    }
    TumblingDebris d = Fragment({200.0f, 300.0f}, {0.0f, 5.0f});
    int n = 0;
    // These loops take a life below 90 as the end; leaving the level sets it straight to 0.
    while (d.Life >= 90 && n < 200) {
        d.Update(Time());
        ++n;
    }
    EXPECT_EQ(d.Life, 0);
    EXPECT_GT(d.Position.Y, 12.0f * 64.0f);
    TumblingDebris left = Fragment({4.0f, 300.0f}, {-10.0f, 0.0f});
    left.Update(Time());
    EXPECT_EQ(left.Life, 0);
    // Flying free it is removed after 251 updates.
    level.reset();
    MainGame::CurrentLevel.reset();
    TumblingDebris free = Fragment({0.0f, 0.0f}, {0.0f, 0.0f});
    n = 0;
    while (free.Life >= 90 && n < 1000) {
        free.Update(Time());
        ++n;
    }
    EXPECT_EQ(n, 251);
}

TEST_F(TumblingDebrisTest, ATrailLeavesAPuffEverySecondUpdate) {
    TumblingDebris d = Fragment({640.0f, 100.0f}, {2.0f, -3.0f});
    d.TrailFrames = 30;
    std::vector<size_t> counts;
    // Forty updates outlast the thirty trail frames, so the final count is 30 / 2 = 15 and not 20.
    for (int n = 0; n < 40; ++n) {
        d.Update(Time());
        counts.push_back(MainGame::Particles.size());
    }
    EXPECT_EQ(counts[0], 0u);
    EXPECT_EQ(counts[1], 1u);
    EXPECT_EQ(counts[2], 1u);
    EXPECT_EQ(counts[3], 2u);
    EXPECT_EQ(counts[39], 15u);
    const Particle& first = *MainGame::Particles[0];
    EXPECT_EQ(first.Kind, kind::KindParticleSmokePuff);
    EXPECT_EQ(first.FrameWidth, 16);
    EXPECT_EQ(first.Rate, 30);
    EXPECT_NEAR(first.Velocity.X, -1.95f, 1e-5f);  // back the way it was going before this update's drag
    EXPECT_GE(first.Depth, 600.0f);
    EXPECT_LT(first.Depth, 700.0f);
    EXPECT_GE(first.Scale, 4.0f);
    EXPECT_LE(first.Scale, 6.0f);
}

// ---- Sprites ------------------------------------------------------------------------------------

std::optional<fw::DrawRecord> DrawnKind(int kind, int life = 340, float angle = 0.0f) {
    // The default life of 340 lies above the fading range, so the sprite table sees full colour.
    // An empty result means that the kind draws nothing.
    TumblingDebris d({100.0f, 200.0f}, {0.0f, 0.0f}, 16, 16, 0.0f, 42.0f, kind);
    d.Life = life;
    d.Angle = angle;
    fw::SpriteBatch batch(nullptr);
    batch.SetRecording(true);
    batch.Begin();
    d.Draw(batch);
    if (batch.Recorded().empty()) return std::nullopt;
    return batch.Recorded()[0];
}

TEST_F(TumblingDebrisTest, TheSpriteTableByKind) {
    // Within a sheet the column is the kind less the sheet's first kind, times the cell width: 75
    // on the sheet from 70 gives 5 * 8 = 40. Kinds 998 and 997 take columns 10 and 11 after the
    // ten from 40, and 460 starts a second row. The origin is half the cell in whole numbers, so a
    // width of 35 gives 17.
    const struct {
        int Kind;
        const char* Sheet;  // null: nothing drawn
        fw::Rectangle Source;
        fw::Vector2 Origin;
    } cases[] = {
        {0, "debris/000", {0, 0, 16, 16}, {8, 8}},
        {9, "debris/000", {144, 0, 16, 16}, {8, 8}},
        {40, "debris/040", {0, 0, 22, 22}, {11, 11}},
        {49, "debris/040", {198, 0, 22, 22}, {11, 11}},
        {998, "debris/040", {220, 0, 22, 22}, {11, 11}},
        {997, "debris/040", {242, 0, 22, 22}, {11, 11}},
        {75, "debris/070", {40, 0, 8, 8}, {4, 4}},
        {230, "debris/230", {0, 0, 8, 8}, {4, 4}},
        {176, "debris/176", {0, 0, 16, 16}, {8, 8}},
        {189, "debris/176", {208, 0, 16, 16}, {8, 8}},
        {198, "debris/190", {128, 0, 16, 16}, {8, 8}},
        {199, "debris/plank", {0, 0, 35, 4}, {17, 2}},
        {200, "debris/200", {0, 0, 16, 16}, {8, 8}},
        {273, "debris/260", {208, 0, 16, 16}, {8, 8}},
        {280, "debris/280", {0, 0, 16, 16}, {8, 8}},
        {289, "debris/280", {144, 0, 16, 16}, {8, 8}},
        {439, "debris/410", {464, 0, 16, 16}, {8, 8}},
        {459, "debris/450", {144, 0, 16, 16}, {8, 8}},
        {460, "debris/450", {0, 16, 16, 16}, {8, 8}},
        {469, "debris/450", {144, 16, 16, 16}, {8, 8}},
        {470, "debris/470", {0, 0, 16, 16}, {8, 8}},
        {589, "debris/580", {144, 0, 16, 16}, {8, 8}},
        {274, nullptr, {}, {}},
        {279, nullptr, {}, {}},
        {-1, nullptr, {}, {}},
        {590, nullptr, {}, {}},
        {996, nullptr, {}, {}},
        {1000, nullptr, {}, {}},
    };
    for (const auto& c : cases) {
        const auto d = DrawnKind(c.Kind);
        ASSERT_EQ(d.has_value(), c.Sheet != nullptr) << c.Kind;
        if (!d) continue;
        EXPECT_EQ(d->Texture, c.Sheet) << c.Kind;
        EXPECT_EQ(d->Source, c.Source) << c.Kind;
        EXPECT_EQ(d->Origin, c.Origin) << c.Kind;
        EXPECT_EQ(d->Scale.X, 4.0f) << c.Kind;
        EXPECT_EQ(d->Depth, 42.0f) << c.Kind;
    }
    // The casing is its whole texture.
    const auto casing = DrawnKind(999, 340, 90.0f);
    ASSERT_TRUE(casing.has_value());
    EXPECT_EQ(casing->Texture, "debris/casing");
    EXPECT_FALSE(casing->Source.has_value());
    EXPECT_EQ(casing->Origin, fw::Vector2(2.0f, 2.0f));
    // The angle is kept in degrees and drawn in radians.
    EXPECT_NEAR(casing->Rotation, 3.14159265f / 2.0f, 1e-6f);
}

// For a fading kind the alpha is its life, capped at 255, so 100 gives 100 and 300 gives 255. Red
// is checked as well because the colour is scaled down together with the alpha.
TEST_F(TumblingDebrisTest, MostKindsFadeBelowLife255TheBossWrecksDoNot) {
    const struct {
        int Kind;
        int Life;
        uint8_t Alpha;
    } cases[] = {{385, 100, 100}, {395, 100, 255}, {385, 300, 255}, {560, 90, 90}, {545, 90, 255}, {999, 128, 128}};
    for (const auto& c : cases) {
        const auto d = DrawnKind(c.Kind, c.Life);
        ASSERT_TRUE(d.has_value()) << c.Kind;
        EXPECT_EQ(d->Color.A, c.Alpha) << c.Kind << " at " << c.Life;
        EXPECT_EQ(d->Color.R, c.Alpha) << c.Kind << " at " << c.Life;
    }
}

}  // namespace
}  // namespace game
