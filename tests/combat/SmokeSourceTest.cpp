/*
 * Feeds a SmokeSource chosen time steps and checks when it puffs, which way the flecks fly and how
 * its bar is drawn. Update ages the source and runs the puff timer, adding flecks to the shared
 * MainGame::Particles, while Draw depends on Life, which the last test sets directly. The flecks
 * are never updated here, so they keep the values they were created with.
 */
#include <cmath>
#include <memory>

#include <gtest/gtest.h>

#include "combat/CombatTestSupport.h"
#include "combat/SmokeSource.h"
#include "fw/SpriteBatch.h"
#include "names/KindNames.h"

namespace game {
namespace {

using test::CombatTest;

class SmokeSourceTest : public CombatTest {};

TEST_F(SmokeSourceTest, TenPuffsTwelveUpdatesApartWithinALifeOf167Updates) {
    SmokeSource source({400.0f, 300.0f}, fw::Pi / 2.0f);
    std::vector<int> puffsAt;
    int updates = 0;
    // The limit of 1000 only keeps a source whose Life never falls from hanging the test.
    while (source.Life >= 1 && updates < 1000) {
        const size_t before = MainGame::Particles.size();
        source.Update(Time(17));
        ++updates;
        if (MainGame::Particles.size() > before) puffsAt.push_back(updates);
    }
    EXPECT_EQ(updates, 167);
    // Life goes from at least 1 to -1 in the last update, so it drops by more than one and is not
    // held at zero.
    EXPECT_EQ(source.Life, -1);
    // The timer must pass 200 ms: 11 * 17 = 187 is short and 12 * 17 = 204 is enough. It restarts
    // from zero, as carried remainders would bring the fifth puff at update 59. Thirteen puffs
    // would fit into 167 updates, so the count of ten is what ends them.
    EXPECT_EQ(puffsAt, (std::vector<int>{12, 24, 36, 48, 60, 72, 84, 96, 108, 120}));
    EXPECT_EQ(source.PuffCount, 10);
    // Each puff is a green fleck moving the way the source faces.
    for (const auto& p : MainGame::Particles) {
        EXPECT_EQ(p->Kind, kind::KindParticleFleck);
        EXPECT_EQ(p->Tint, fw::Color(0, 255, 0));
        EXPECT_EQ(p->FrameWidth, 1);
        EXPECT_EQ(p->Depth, 70.6456f);
        EXPECT_GE(p->Fade, 222.0f);
        EXPECT_LT(p->Fade, 300.0f);
        EXPECT_GE(p->Rate, 4);
        EXPECT_LT(p->Rate, 10);
        EXPECT_EQ(p->Position.X, 400.0f);
        EXPECT_GE(p->Position.Y, 290.0f);
        EXPECT_LT(p->Position.Y, 310.0f);
        EXPECT_GE(p->Velocity.X, 0.5f);
        EXPECT_LT(p->Velocity.X, 1.5f);
        EXPECT_EQ(p->Velocity.Y, 0.0f);
    }
}

TEST_F(SmokeSourceTest, OnlyTheFourExactFacingsPuff) {
    // Facings are matched exactly: a full turn points up just as zero does, yet it gives no fleck.
    // The puff is counted all the same.
    const struct {
        float Facing;
        fw::Vector2 Direction;  // sign of the fleck's velocity; zero: no fleck
        fw::Vector2 Offset;     // the fixed part of its offset
    } cases[] = {
        {0.0f, {0, -1}, {0, -4}},           {fw::Pi / 2.0f, {1, 0}, {0, 0}}, {fw::Pi, {0, 1}, {0, 0}},
        {-fw::Pi / 2.0f, {-1, 0}, {-4, 0}}, {0.5f, {0, 0}, {0, 0}},          {2.0f * fw::Pi, {0, 0}, {0, 0}},
    };
    for (const auto& c : cases) {
        test::ClearLiveLists();
        SmokeSource source({100.0f, 100.0f}, c.Facing);
        source.Update(Time(201));
        EXPECT_EQ(source.PuffCount, 1) << c.Facing;
        const bool puffs = c.Direction.X != 0.0f || c.Direction.Y != 0.0f;
        ASSERT_EQ(MainGame::Particles.size(), puffs ? 1u : 0u) << c.Facing;
        if (!puffs) continue;
        const Particle& p = *MainGame::Particles[0];
        // Straight along the facing, at 0.5 to 1.5.
        const float along = p.Velocity.X * c.Direction.X + p.Velocity.Y * c.Direction.Y;
        EXPECT_GE(along, 0.5f) << c.Facing;
        EXPECT_LT(along, 1.5f) << c.Facing;
        EXPECT_EQ(p.Velocity.X * c.Direction.Y - p.Velocity.Y * c.Direction.X, 0.0f) << c.Facing;
        // A zero offset means that axis is not checked, since the position may be scattered there.
        if (c.Offset.X != 0.0f) {
            EXPECT_EQ(p.Position.X, 100.0f + c.Offset.X);
        }
        if (c.Offset.Y != 0.0f) {
            EXPECT_EQ(p.Position.Y, 100.0f + c.Offset.Y);
        }
    }
    // At 200 ms exactly nothing happens: the timer must pass it.
    SmokeSource slow({0.0f, 0.0f}, 0.0f);
    slow.Update(Time(200));
    EXPECT_EQ(slow.PuffCount, 0);
}

TEST_F(SmokeSourceTest, ItsBarIsBrightWhileYoungAndFadesOut) {
    SmokeSource source({100.7f, 50.2f}, 0.5f);
    // The colour is (50, 255, 50, 255) scaled by Life / 255, with channels capped at 255. At 51
    // that is a fifth, (10, 51, 10, 51); at 500 red is 50 * 500 / 255 = 98 while green stays at
    // 255.
    const struct {
        int Life;
        fw::Color Colour;
    } cases[] = {{500, {98, 255, 98, 255}}, {255, {50, 255, 50, 255}}, {51, {10, 51, 10, 51}}, {0, {0, 0, 0, 0}}};
    for (const auto& c : cases) {
        source.Life = c.Life;
        fw::SpriteBatch batch(nullptr);
        batch.SetRecording(true);
        batch.Begin();
        source.Draw(batch);
        ASSERT_EQ(batch.Recorded().size(), 1u);
        const fw::DrawRecord& d = batch.Recorded()[0];
        EXPECT_EQ(d.Color, c.Colour) << c.Life;
        EXPECT_EQ(d.Texture, "blank");
        EXPECT_EQ(d.Source, fw::Rectangle(0, 0, 24, 8));
        // The fractions of (100.7, 50.2) are dropped, and the origin is the middle of the 24 by 8
        // bar, so it turns about its centre.
        EXPECT_EQ(d.Position, fw::Vector2(100.0f, 50.0f));
        EXPECT_EQ(d.Origin, fw::Vector2(12.0f, 4.0f));
        EXPECT_EQ(d.Rotation, 0.5f);
        EXPECT_EQ(d.Scale.X, 1.0f);
    }
}

}  // namespace
}  // namespace game
