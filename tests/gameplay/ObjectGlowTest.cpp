// The level objects' section of the glow layer: each kind's light, read back from the recorded draws.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "fw/SpriteBatch.h"
#include "fw/Texture2D.h"
#include "gameplay/EntityRenderer.h"
#include "level/Level.h"
#include "objects/features/ArenaBackdrop.h"
#include "objects/features/BossEncounter.h"
#include "objects/features/GeneratedObject.h"
#include "objects/features/MovingHazard.h"
#include "objects/features/ScriptedNpc.h"
#include "objects/features/ShootableNpc.h"
#include "objects/features/StripHazard.h"
#include "objects/features/TouchHazard.h"
#include "objects/features/TouchSpawnedObject.h"
#include "objects/features/WanderingNpc.h"
#include "objects/structures/OscillatingPlatform.h"
#include "objects/structures/PhasingBlock.h"
#include "shell/MainGame.h"

namespace game {
namespace {

// Each test puts objects into an empty level, sets their fields by hand and reads the draws back
// by texture name. Draws runs a whole new render pass each time, so a field changed between two
// calls shows in the second.
class ObjectGlowTest : public ::testing::Test {
protected:
    // The names given here are the keys Draws filters by, so each light needs its own. The 32 by
    // 32 size is arbitrary: expected source rectangles such as 48 by 114 do not come from it.
    void SetUp() override {
        level = std::make_shared<Level>();
        MainGame::CurrentLevel = level;
        MainGame::PlayerInstance.reset();
        auto named = [](const char* name) { return std::make_shared<fw::Texture2D>(name, 32, 32); };
        renderer.HazardGlow = named("hazard");
        renderer.BreakableGlow = named("breakable");
        renderer.StripGlow = named("strip");
        renderer.ChainLinkGlow = named("link");
        renderer.ChainEndGlow = named("end");
        renderer.EncounterGlow = named("encounter");
        renderer.GeneratorGlow = named("generator");
        renderer.BarrierBeamA = named("beam_a");
        renderer.BarrierBeamB = named("beam_b");
        renderer.PlatformGlow = named("platform");
        renderer.EyesGlow = named("eyes");
        renderer.NpcBeamGlow = named("npc_beam");
    }
    // CurrentLevel is static and would otherwise carry this test's level into the next one.
    void TearDown() override { MainGame::CurrentLevel.reset(); }
    // The draws of the given texture, in order.
    std::vector<fw::DrawRecord> Draws(const std::string& texture) {
        // The batch has no graphics device; the recorded draws are all the tests look at.
        fw::SpriteBatch batch(nullptr);
        batch.SetRecording(true);
        renderer.Draw(batch);
        std::vector<fw::DrawRecord> found;
        // Matches keep their drawing order, which the tests rely on when they index the result.
        for (const auto& d : batch.Recorded())
            if (d.Texture == texture) found.push_back(d);
        return found;
    }
    // The reference outlives this call because the level's list holds the object too. It suits
    // only types built from a single position.
    template <class T>
    T& Add(fw::Vector2 at) {
        auto o = std::make_shared<T>(at);
        level->Objects.push_back(o);
        return *o;
    }

    std::shared_ptr<Level> level;
    EntityRenderer renderer;
};

TEST_F(ObjectGlowTest, ChainGlowsLieAlongTheHazardsAngle) {
    auto& chain = Add<MovingHazard>(fw::Vector2(500.0f, 500.0f));
    // At this angle the chain runs along X, so Y stays at 500. Link i lies 45 + 30 * i from the
    // hazard (545, 575) and the end 60 + 30 * Links, here 120, giving 620. The trigonometry is why
    // positions are compared with a tolerance.
    chain.Angle = 90.0f;  // pointing right
    chain.Links = 2;
    auto links = Draws("link");
    auto ends = Draws("end");
    ASSERT_EQ(links.size(), 2u);
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_NEAR(links[0].Position.X, 545.0f, 0.01f);
    EXPECT_NEAR(links[1].Position.X, 575.0f, 0.01f);
    EXPECT_NEAR(ends[0].Position.X, 620.0f, 0.01f);
    EXPECT_NEAR(ends[0].Position.Y, 500.0f, 0.01f);
    EXPECT_EQ(ends[0].Color, fw::Color::White() * 0.3f);
    EXPECT_EQ(ends[0].Origin, fw::Vector2(9.0f, 9.0f));
    EXPECT_EQ(ends[0].Blend, fw::BlendState::Additive);
    chain.Links = 0;
    EXPECT_TRUE(Draws("link").empty());
    ASSERT_EQ(Draws("end").size(), 1u);
    EXPECT_NEAR(Draws("end")[0].Position.X, 560.0f, 0.01f) << "60 along with no links";
}

TEST_F(ObjectGlowTest, PhasingBlockGlowsByItsOpacity) {
    auto& block = Add<PhasingBlock>(fw::Vector2(100.0f, 100.0f));
    const struct {
        int Opacity;
        // Alpha is a quarter of the opacity, rounded down: 11 gives 2 and 255 gives 63. At 10 the
        // block draws no glow at all, rather than a faint one.
        int Alpha;  // -1: no glow
    } cases[] = {{10, -1}, {11, 2}, {255, 63}};
    for (const auto& c : cases) {
        block.Opacity = c.Opacity;
        auto draws = Draws("breakable");
        if (c.Alpha < 0) {
            EXPECT_TRUE(draws.empty()) << c.Opacity;
            // With no draw expected, the checks below would index an empty list.
            continue;
        }
        ASSERT_EQ(draws.size(), 1u);
        EXPECT_EQ(draws[0].Color.A, c.Alpha);
        EXPECT_EQ(draws[0].Position, fw::Vector2(80.0f, 80.0f));
    }
}

TEST_F(ObjectGlowTest, StripGlowsOnEvenStepsWhileItFires) {
    auto& strip = Add<StripHazard>(fw::Vector2(300.0f, 200.0f));
    const struct {
        float Timer;
        int Step;
        bool Glows;
    } cases[] = {{500.0f, 4, true}, {500.0f, 5, false}, {0.0f, 4, false}, {1000.0f, 4, false}, {999.0f, 6, true}};
    for (const auto& c : cases) {
        strip.ArmedLeftMs = c.Timer;
        strip.Beam.Frame = c.Step;
        auto draws = Draws("strip");
        ASSERT_EQ(draws.size(), c.Glows ? 1u : 0u) << c.Timer << " " << c.Step;
        if (c.Glows) {
            // Two steps share one 48-wide cell, so step 4 reads from x 96 and step 6 from x 144.
            EXPECT_EQ(draws[0].Source, fw::Rectangle((c.Step / 2) * 48, 0, 48, 114));
        }
    }
}

TEST_F(ObjectGlowTest, SpentHazardAndInactiveBandGiveNoLight) {
    auto& mine = Add<TouchHazard>(fw::Vector2(200.0f, 200.0f));
    ASSERT_EQ(Draws("hazard").size(), 1u);
    EXPECT_EQ(Draws("hazard")[0].Position, fw::Vector2(130.0f, 127.0f));
    mine.State = TouchHazard::Spent;
    EXPECT_TRUE(Draws("hazard").empty());

    // Launch puts the band into the level itself, so Add is not used; the returned handle serves
    // to switch it off later.
    auto band = TouchSpawnedObject::Launch(*level, {400.0f, 0.0f}, {32.0f, 1280.0f}, {3.0f, 0.0f}, {0.0f, 0.0f});
    auto beams = Draws("beam_a");
    ASSERT_EQ(beams.size(), 1u);
    EXPECT_EQ(beams[0].Position, fw::Vector2(312.0f, 28.0f));
    // The beam stops 28 short of both ends of the 1280-high band: it starts at y 28 and is 1224
    // long, ending at 1252.
    EXPECT_EQ(beams[0].Scale, fw::Vector2(4.0f, 1280.0f - 56.0f));
    EXPECT_EQ(beams[0].Color.A, 245);
    band->Active = false;
    EXPECT_TRUE(Draws("beam_a").empty());
}

TEST_F(ObjectGlowTest, EncounterLightsBothWallsAtEachRow) {
    auto& encounter = Add<BossEncounter>(fw::Vector2(-200.0f, 0.0f));
    auto draws = Draws("encounter");
    ASSERT_EQ(draws.size(), 10u);
    for (int j = 0; j < 5; ++j) {
        // Draws come in pairs, left wall then right, row by row: row 4 is at indexes 8 and 9.
        const auto& left = draws[static_cast<size_t>(2 * j)];
        const auto& right = draws[static_cast<size_t>(2 * j + 1)];
        // Rows are read from the encounter, so the test checks the offsets from them and not the
        // row values.
        const float row = static_cast<float>(encounter.WallRows[static_cast<size_t>(j)]);
        EXPECT_EQ(left.Position, fw::Vector2(128.0f, row + 112.0f));
        EXPECT_EQ(left.Effects, fw::SpriteEffects::FlipHorizontally);
        EXPECT_EQ(right.Position, fw::Vector2(1036.0f, row + 2.0f));
        EXPECT_EQ(right.Source, fw::Rectangle(0, 0, 29, 45));
        EXPECT_EQ(right.Color, fw::Color::White() * 0.6f);
    }
}

TEST_F(ObjectGlowTest, ShuttlingPlatformGlowsAlongItsWidthAtScaleOne) {
    // This constructor takes three arguments, so the platform is added by hand instead of through
    // Add.
    auto platform = std::make_shared<OscillatingPlatform>(fw::Vector2(100.0f, 200.0f), fw::Vector2(400.0f, 200.0f), 3);
    level->Objects.push_back(platform);
    auto draws = Draws("platform");
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_EQ(draws[0].Position, platform->Position + fw::Vector2(16.0f, 44.0f));
    // The glow is fitted by widening the source rectangle, not by stretching: 16 is left out at
    // each side, and the scale stays 1.
    EXPECT_EQ(draws[0].Source, fw::Rectangle(0, 0, static_cast<int>(platform->Size.X) - 32, 50));
    EXPECT_EQ(draws[0].Scale, fw::Vector2(1.0f, 1.0f));
}

TEST_F(ObjectGlowTest, CharactersShineByTheirOwnState) {
    auto& wanderer = Add<WanderingNpc>(fw::Vector2(100.0f, 100.0f));
    const struct {
        float Level;
        float Scale;  // 0: no beam
    } cases[] = {{0.0f, 0.0f}, {0.1f, 1.6f}, {0.25f, 4.0f}, {1.0f, 4.0f}};
    // The beam's scale is 16 times the level, capped at 4: 0.1 gives 1.6, while 0.25 already
    // reaches the cap and 1.0 stays there.
    for (const auto& c : cases) {
        wanderer.PanelLevel = c.Level;
        auto beams = Draws("npc_beam");
        ASSERT_EQ(beams.size(), c.Scale > 0.0f ? 2u : 0u) << c.Level;
        if (!beams.empty()) {
            EXPECT_NEAR(beams[0].Scale.X, c.Scale, 1e-5f) << c.Level;
        }
    }
    // PanelLevel is still 1.0 from the last case, so there is a beam to index. Facing left turns
    // it by half a circle.
    wanderer.Facing = -1;
    EXPECT_NEAR(Draws("npc_beam")[0].Rotation, 3.1415927f, 1e-6f);

    auto& shootable = Add<ShootableNpc>(fw::Vector2(300.0f, 100.0f));
    shootable.Strip.Frame = 2;
    auto eyes = Draws("eyes");
    ASSERT_EQ(eyes.size(), 1u);
    // Eye cells are 14 wide, so frame 2 starts at x 28.
    EXPECT_EQ(eyes[0].Source, fw::Rectangle(28, 0, 14, 6));
    EXPECT_EQ(eyes[0].Position, fw::Vector2(304.0f, 160.0f) + shootable.Bob);

    auto& visitor = Add<ScriptedNpc>(fw::Vector2(500.0f, 100.0f));
    // This character carries its own glow sheets instead of using the renderer's. The appearing
    // sheet holds six cells of 54, so frame 5 is the last, starting at 270.
    visitor.GlowAppearSheet = std::make_shared<fw::Texture2D>("appear_glow", 324, 54);
    visitor.GlowSheet = std::make_shared<fw::Texture2D>("glow", 54, 54);
    visitor.Frame = ScriptedNpc::Hidden;
    EXPECT_TRUE(Draws("appear_glow").empty());
    visitor.Frame = 5;
    ASSERT_EQ(Draws("appear_glow").size(), 1u);
    EXPECT_EQ(Draws("appear_glow")[0].Source, fw::Rectangle(270, 0, 54, 54));
    visitor.Frame = ScriptedNpc::Shown;
    visitor.GlowAlpha = 120;
    ASSERT_EQ(Draws("glow").size(), 1u);
    EXPECT_EQ(Draws("glow")[0].Color.A, 120);
}

TEST_F(ObjectGlowTest, DroneGlowFlickersOffAboutOneFrameInTen) {
    Add<GeneratedObject>(fw::Vector2(300.0f, 300.0f));
    int lit = 0;
    // The flicker is random, so the test counts lit passes. With one in ten dark, about 900 of
    // 1000 are lit; independent passes would spread by roughly 9.5, leaving the margin of 50 over
    // five times that.
    for (int frame = 0; frame < 1000; ++frame) lit += static_cast<int>(Draws("generator").size());
    EXPECT_GT(lit, 850);
    EXPECT_LT(lit, 950);
}

TEST_F(ObjectGlowTest, ArenaLampsGlowOnTheNearColumnsAndTravelWithThem) {
    auto& arena = Add<ArenaBackdrop>(fw::Vector2(0.0f, 0.0f));
    arena.GlowTexture = std::make_shared<fw::Texture2D>("arena_lamp", 24, 12);
    arena.NearOffsets = {0, 512, 1024, 1536, -200};
    auto draws = Draws("arena_lamp");
    ASSERT_EQ(draws.size(), 5u);
    // Each lamp sits 64 right of its column's offset, in the order of the offsets. The one at -136
    // is still drawn, though at 24 * 4 = 96 wide it ends at -40.
    const float xs[] = {64.0f, 576.0f, 1088.0f, 1600.0f, -136.0f};
    for (size_t j = 0; j < 5; ++j) {
        EXPECT_EQ(draws[j].Position, fw::Vector2(xs[j], 76.0f)) << j;
        EXPECT_EQ(draws[j].Color, fw::Color::FromInts(255, 255, 255, 100));
        EXPECT_EQ(draws[j].Scale, fw::Vector2(4.0f, 4.0f));
        EXPECT_EQ(draws[j].Origin, fw::Vector2(0.0f, 0.0f));
        EXPECT_EQ(draws[j].Blend, fw::BlendState::Additive);
    }
    arena.Update(fw::GameTime());
    // One update takes the second column from 512 to 504, and its lamp from 576 to 568.
    EXPECT_EQ(Draws("arena_lamp")[1].Position, fw::Vector2(568.0f, 76.0f)) << "the near layer's 8 a frame";
}

}  // namespace
}  // namespace game
