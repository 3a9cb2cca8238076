/*
 * Drives pickups through falling, bouncing, resting, ageing and drawing on a grid of 64-unit
 * cells, and checks the exact positions and speeds that result. The fixture lays a floor along row
 * 10. Tests then place a pickup by its centre, step it with fixed-length updates and read its
 * public fields. Landing sets Resting, after which movement stops for good, so tests of motion
 * must do their work before that. Random draws come from one shared generator, which is seeded
 * where their values matter.
 */
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "combat/CombatTestSupport.h"
#include "combat/Pickup.h"
#include "fw/SpriteBatch.h"
#include "level/CollisionValues.h"
#include "names/AssetNames.h"
#include "objects/structures/ShatterBlock.h"

namespace game {
namespace {

using test::CombatTest;

class PickupTest : public CombatTest {
protected:
    void SetUp() override {
        CombatTest::SetUp();
        for (int c = 0; c < 20; ++c) Cell(10, c, collision::Solid);  // the floor's top at y 640
    }
    // A small pickup (a 32-unit box).
    static Pickup Small(fw::Vector2 at, fw::Vector2 velocity = {0.0f, 0.0f}) { return Pickup(at, velocity, 2, 4); }
    // Updates until it rests (at most `limit`); the vertical speeds it had after each update.
    std::vector<float> FallUntilResting(Pickup& p, int limit = 300) {
        // The flag is tested before each update, so the landing update's speed is recorded too.
        // Reaching the limit returns normally, which is why callers check Resting or the position
        // themselves.
        std::vector<float> speeds;
        for (int n = 0; n < limit && !p.Resting; ++n) {
            p.Update(Time());
            speeds.push_back(p.Velocity.Y);
        }
        return speeds;
    }
};

TEST_F(PickupTest, SizeClassesAndTheSharedGenerator) {
    // Classes 3 and 4 lie beyond the three real sizes and get an empty box.
    const int sizes[] = {72, 48, 32, 0, 0};
    for (int size = 0; size < 5; ++size) EXPECT_EQ(Pickup({}, {}, size, 0).BoxSize, sizes[size]) << size;
    // Seeding comes after the loop above, whose pickups may have used up draws. The second
    // generator replays the constructor's draws in order: whole depth, hundredths, bob counter.
    // Adding or reordering a draw there breaks these expectations.
    MainGame::SharedRandom.Seed(3);
    fw::Random expect(3);
    const int whole = expect.Next(50, 70);
    const int part = expect.Next(0, 100);
    const int bob = expect.Next(0, 120);
    const Pickup p({}, {}, 1, 2);
    EXPECT_FLOAT_EQ(p.Depth, static_cast<float>(whole) + static_cast<float>(part) / 100.0f);
    EXPECT_EQ(p.BobCounter, static_cast<float>(bob));
    EXPECT_EQ(p.Life, 400);
}

TEST_F(PickupTest, AHardLandingHopsAndTheNextOneSettlesThenItBobs) {
    Pickup p = Small({320.0f, 300.0f});
    const auto speeds = FallUntilResting(p);
    ASSERT_TRUE(p.Resting);
    // The hop shows up as a single upward speed of -2; a second one would mean the next landing
    // bounced again.
    EXPECT_EQ(std::count(speeds.begin(), speeds.end(), -2.0f), 1);
    EXPECT_EQ(p.Position.Y, 640.0f - 16.0f);
    EXPECT_EQ(p.Velocity.Y, 0.0f);
    // Resting, it never moves again, only bobs: down until its counter passes 60, then up.
    const fw::Vector2 at = p.Position;
    // Starting at 59 puts the turn between two updates: the first takes 0.05 off the offset, the
    // second gives it back.
    p.BobCounter = 59.0f;
    p.BobOffset = {};
    p.Update(Time());
    EXPECT_FLOAT_EQ(p.BobOffset.Y, -0.05f);
    p.Update(Time());
    EXPECT_FLOAT_EQ(p.BobOffset.Y, 0.0f);
    p.BobCounter = 120.0f;
    p.Update(Time());
    EXPECT_EQ(p.BobCounter, 0.0f);
    // A speed forced onto a resting pickup must be ignored.
    p.Velocity = {5.0f, 5.0f};
    for (int n = 0; n < 10; ++n) p.Update(Time());
    EXPECT_EQ(p.Position, at);
}

TEST_F(PickupTest, CeilingsPushAFullHeightDownWallsAFullWidthAside) {
    for (int c = 0; c < 20; ++c) Cell(3, c, collision::Solid);  // a ceiling whose bottom is y 256
    // Its top edge starts at 260 and one step of about 10 carries it past 256, so it is placed 32
    // below the ceiling, not half a box.
    Pickup up = Small({100.0f, 276.0f}, {0.0f, -10.0f});
    up.Update(Time());
    EXPECT_EQ(up.Position.Y, 256.0f + 32.0f);
    EXPECT_EQ(up.Velocity.Y, 0.0f);
    EXPECT_FALSE(up.Resting);

    for (int r = 0; r < 10; ++r) Cell(r, 5, collision::Solid);  // a wall from x 320 to 384
    // Friction takes 0.05 per update, so the first ends at 299.95 with the right edge at 315.95,
    // short of the wall. The second touches it at speed 9.9, which is reversed and halved to
    // -4.95.
    Pickup right = Small({290.0f, 400.0f}, {10.0f, 0.0f});
    right.Update(Time());
    EXPECT_NEAR(right.Position.X, 299.95f, 1e-3f);
    right.Update(Time());
    EXPECT_EQ(right.Position.X, 320.0f - 32.0f);
    EXPECT_NEAR(right.Velocity.X, -4.95f, 1e-4f);
    Pickup left = Small({414.0f, 400.0f}, {-10.0f, 0.0f});
    left.Update(Time());
    left.Update(Time());
    EXPECT_EQ(left.Position.X, 384.0f + 32.0f);
    // Friction leaves a slide hovering near zero rather than at it.
    Pickup slide = Small({700.0f, 624.0f}, {0.12f, 0.0f});
    // Steps of 0.05 cannot bring 0.12 exactly to zero, so the check is a bound and not an
    // equality.
    for (int n = 0; n < 5; ++n) slide.Update(Time());
    EXPECT_LT(std::abs(slide.Velocity.X), 0.05f);
}

TEST_F(PickupTest, OneWayCellsHoldOnlyUnderOpenSpace) {
    const struct {
        int AboveValue;  // the cell above the one-way cell at (6, 3)
        bool Holds;
    } cases[] = {{collision::Empty, true}, {collision::OneWay, false}, {collision::Ladder, false}};
    for (const auto& c : cases) {
        Cell(6, 3, collision::OneWay);
        Cell(5, 3, c.AboveValue);
        // Its box spans y 384 to 416, already inside the one-way cell. It is either lifted to rest
        // at 368 or falls through to the floor at 624.
        Pickup p = Small({224.0f, 400.0f}, {0.0f, 1.0f});  // already below the cell above
        FallUntilResting(p);
        EXPECT_EQ(p.Position.Y, c.Holds ? 384.0f - 16.0f : 640.0f - 16.0f) << c.AboveValue;
        Cell(5, 3, collision::Empty);
    }
    // Above the top row the grid reads as empty, so a one-way cell there holds.
    Cell(0, 8, collision::OneWay);
    Pickup top = Small({544.0f, -60.0f}, {0.0f, 1.0f});
    FallUntilResting(top);
    EXPECT_TRUE(top.Resting);
    EXPECT_EQ(top.Position.Y, -16.0f);
}

TEST_F(PickupTest, ItRestsOnAShatterBlockAndStaysWhenTheBlockGoes) {
    auto block = std::make_shared<ShatterBlock>(fw::Vector2(320.0f, 512.0f));
    level->Objects.push_back(block);
    Pickup p = Small({352.0f, 400.0f}, {0.0f, 1.0f});
    FallUntilResting(p);
    ASSERT_TRUE(p.Resting);
    // On a grid cell the centre rests half a box above the top; on a block it is twice that, 480
    // here.
    EXPECT_EQ(p.Position.Y, 512.0f - 32.0f);  // a full height above the block
    block->Alive = false;
    level->Objects.clear();
    for (int n = 0; n < 30; ++n) p.Update(Time());
    EXPECT_EQ(p.Position.Y, 512.0f - 32.0f);
    // Sideways, a block pushes it a full width away.
    level->Objects.push_back(std::make_shared<ShatterBlock>(fw::Vector2(320.0f, 256.0f)));
    // One update brings it to 307.95, its edge past 320. The speed of 7.95 turns into -3.975.
    Pickup side = Small({300.0f, 288.0f}, {8.0f, 0.0f});
    side.Update(Time());
    EXPECT_EQ(side.Position.X, 320.0f - 32.0f);
    EXPECT_NEAR(side.Velocity.X, -3.975f, 1e-4f);
}

TEST_F(PickupTest, ItLivesFourHundredAndOneUpdatesBlinkingAndFadingAtTheEnd) {
    Pickup p = Small({320.0f, 624.0f});
    p.Kind = 4;
    int updates = 0;
    while (p.Alive && updates < 1000) {
        p.Update(Time());
        ++updates;
        if (updates == 13) {  // the kind alternates after more than 200 ms
            EXPECT_EQ(p.Kind, 5);
        }
        if (updates == 26) {
            EXPECT_EQ(p.Kind, 4);
        }
    }
    EXPECT_EQ(updates, 401);
    // Alpha is the remaining life capped at 255, so 300 draws at 255 and 200 at 200. The undrawn
    // entries among the low values are the blink.
    const struct {
        int Life;
        int Alpha;  // -1: not drawn
    } cases[] = {{500, -1}, {499, 255}, {300, 255}, {200, 200}, {76, 76}, {75, -1}, {64, 64}, {50, -1},
                 {39, 39},  {26, 26},   {25, -1},   {20, -1},   {14, 14}, {10, 10}, {1, 1},   {0, -1}};
    p.BobOffset = {0.0f, -2.0f};
    p.Kind = 7;
    p.SizeClass = 1;
    for (const auto& c : cases) {
        p.Life = c.Life;
        fw::SpriteBatch batch(nullptr);
        batch.SetRecording(true);
        batch.Begin();
        p.Draw(batch);
        ASSERT_EQ(batch.Recorded().size(), c.Alpha < 0 ? 0u : 1u) << c.Life;
        if (c.Alpha < 0) continue;
        const fw::DrawRecord& d = batch.Recorded()[0];
        EXPECT_EQ(d.Color, fw::Color::FromInts(255, 255, 255, c.Alpha)) << c.Life;
        EXPECT_EQ(d.Texture, asset::AssetPickupSheet);
        // Kind picks the column and SizeClass the row of 18-pixel frames: kind 7, class 1 starts
        // at (126, 18).
        EXPECT_EQ(d.Source, fw::Rectangle(7 * 18, 18, 18, 18));
        EXPECT_EQ(d.Position, p.Position + fw::Vector2(0.0f, -2.0f));
        EXPECT_EQ(d.Origin, fw::Vector2(9.0f, 9.0f));
        EXPECT_EQ(d.Scale.X, 4.0f);
    }
}

}  // namespace
}  // namespace game
