// The two shuttles, frame by frame on a small room: the oscillating platform's easing, carrying and glow,
// the ferry's stations, streams and lock, and the tiles both are drawn with.
#include <memory>

#include "OneWayPlatformTestSupport.h"
#include "combat/Particle.h"
#include "fw/SpriteBatch.h"
#include "fw/Texture2D.h"
#include "gameplay/EntityRenderer.h"
#include "names/KindNames.h"
#include "objects/structures/FerryPlatform.h"
#include "objects/structures/OscillatingPlatform.h"
#include "world/LevelObjectCatalog.h"

namespace game::platformtest {
namespace {

// The trip is 300 units. A step is 2 or 0.7 of what is left, whichever is smaller, so 149 steps
// cover 298. The last 2 units then shrink to 0.6, 0.18, 0.054, 0.0162 and 0.00486, which is within
// 0.01 of the end: 149 + 5 = 154 frames.
TEST_F(OneWayPlatformTest, OscillatingPlatformEasesIntoEachEndAndPausesThirtyFrames) {
    auto platform = Place<OscillatingPlatform>(fw::Vector2(100.0f, 500.0f), fw::Vector2(400.0f, 500.0f), 2);
    int frames = 0;
    // The pause timer turns nonzero on arrival and ends the loop. The cap makes a platform that
    // never arrives fail the count below instead of hanging the run.
    while (platform->PauseTimer == 0 && frames < 400) {
        UpdatePass();
        ++frames;
        if (frames <= 148) {
            EXPECT_FLOAT_EQ(platform->Parameter.X, 2.0f) << frames;  // full speed until 2/0.7 remain
        }
    }
    // 149 full steps leave 2 units; then 1.4, 0.42, ... until within 0.01.
    EXPECT_EQ(frames, 150 + 4);
    EXPECT_EQ(platform->Position, fw::Vector2(400.0f, 500.0f));
    EXPECT_EQ(platform->Direction, 1);
    EXPECT_EQ(platform->PauseTimer, OscillatingPlatform::PauseFrames);
    // Thirty passes use up the pause without a step; the thirty-first moves it from 400 to 398.
    for (int i = 0; i < 30; ++i) UpdatePass();
    EXPECT_EQ(platform->Position, fw::Vector2(400.0f, 500.0f)) << "still for thirty frames";
    UpdatePass();
    EXPECT_FLOAT_EQ(platform->Position.X, 398.0f) << "then back toward A";
}

TEST_F(OneWayPlatformTest, OscillatingPlatformCarriesOnlyWhileItMoves) {
    auto platform = Place<OscillatingPlatform>(fw::Vector2(100.0f, 500.0f), fw::Vector2(400.0f, 300.0f), 3);
    UpdatePass();
    StandOn(*platform);
    const float x = player->Position.X;
    // The touch adds the platform's horizontal step to the player, but sets his height to 64 above
    // the platform, so the vertical step is not added on top of that.
    platform->OnTouch(Player::AxisVertical);
    EXPECT_FLOAT_EQ(player->Position.X, x + 2.0f);
    EXPECT_FLOAT_EQ(player->Position.Y, platform->Position.Y - 64.0f) << "the vertical step only by the snap";
    // No pass runs after this, so the nonzero timer by itself must stop the carry and leave him
    // where StandOn put him, 40 right of the platform's left edge.
    platform->PauseTimer = 5;
    StandOn(*platform);
    platform->OnTouch(Player::AxisVertical);
    EXPECT_FLOAT_EQ(player->Position.X, platform->Position.X + 40.0f) << "not carried during a pause";
}

TEST_F(OneWayPlatformTest, OscillatingPlatformWithoutItsPointsGoesToTheOriginAndStays) {
    // The catalog gives it no ends, so both are the origin. It leaves (20, 10), which is only its
    // start, and later trips have no length.
    auto platform =
        std::dynamic_pointer_cast<OscillatingPlatform>(LevelObjectCatalog::Create(kind::KindOscillatingPlatform));
    ASSERT_TRUE(platform);
    EXPECT_EQ(platform->Size, fw::Vector2(192.0f, 32.0f));
    platform->Position = {20.0f, 10.0f};  // the file's position
    level->Objects.push_back(platform);
    for (int i = 0; i < 200; ++i) UpdatePass();
    EXPECT_EQ(platform->Position, fw::Vector2(0.0f, 0.0f));
}

TEST_F(OneWayPlatformTest, OscillatingPlatformLightsTheGlowLayerUnderItsHull) {
    EntityRenderer renderer;
    renderer.PlatformGlow = Sheet("platform_glow", 256, 64);
    OscillatingPlatform platform(PlatformAt, PlatformAt, 3);
    fw::SpriteBatch batch(nullptr);
    batch.SetRecording(true);
    batch.Begin();
    platform.DrawGlow(batch, renderer);
    batch.End();
    ASSERT_EQ(batch.Recorded().size(), 1u);
    const fw::DrawRecord& glow = batch.Recorded()[0];
    // The strip starts 16 in and is 160 wide, so under a 192 wide hull it also stops 16 short of
    // the right edge.
    EXPECT_EQ(glow.Position, PlatformAt + fw::Vector2(16.0f, 44.0f));
    EXPECT_EQ(*glow.Source, fw::Rectangle(0, 0, 160, 50));
    EXPECT_EQ(glow.Color.A, 255);
    EXPECT_EQ(glow.Scale, fw::Vector2(1.0f, 1.0f));
}

TEST_F(OneWayPlatformTest, FerryRestsAtBothStationsAndTakesThePlayerToTheOther) {
    const fw::Vector2 a{256.0f, 768.0f};
    const fw::Vector2 b{256.0f, 448.0f};
    auto ferry = Place<FerryPlatform>(a, b, 2);
    // He lands on B, where the platform is not: its update finds him there and sets off.
    StandOn(*ferry);
    // A landed player is held 64 above the top, so 60 above B puts his feet 4 units into it.
    player->Position.Y = b.Y - 60.0f;
    UpdatePass();
    EXPECT_TRUE(ferry->Travelling);
    // Direction 1 is the trip from B to A and -1 the trip from A to B; on arrival it already holds
    // the next one.
    EXPECT_EQ(ferry->Direction, 1);
    EXPECT_FLOAT_EQ(ferry->Position.Y, b.Y);
    EXPECT_EQ(MainGame::Particles.size(), 2u) << "at rest: one stream under each station";
    // Riding down to A: carried by each step, and the platform waits for him at the end.
    int frames = 0;
    while (ferry->Travelling && frames < 400) {
        player->Position.Y += player->Velocity.Y;  // his own fall, which the platform catches
        // The touch comes before the update in each turn because it refills Countdown, which runs
        // out when nobody stands on the ferry.
        ferry->OnTouch(Player::AxisVertical);
        EXPECT_TRUE(player->OnGround);
        EXPECT_EQ(ferry->Countdown, FerryPlatform::StayFrames);
        UpdatePass();
        player->Velocity.Y = 4.0f;
        ++frames;
    }
    EXPECT_EQ(ferry->Position, a);
    EXPECT_EQ(ferry->Direction, -1);
    EXPECT_EQ(MainGame::Particles.size(), 2u + static_cast<size_t>(frames)) << "one stream particle per frame";
    // Staying on it keeps it at A.
    for (int i = 0; i < 40; ++i) {
        StandOn(*ferry);
        ferry->OnTouch(Player::AxisVertical);
        UpdatePass();
    }
    EXPECT_FALSE(ferry->Travelling);
    // Off it for 20 frames, then a new landing sends it back to B.
    player->Position = {1200.0f, 100.0f};
    // Twenty passes without a touch run Countdown out. While it is kept up, as in the forty frames
    // above, touching the ferry does not start a new trip.
    for (int i = 0; i < 20; ++i) UpdatePass();
    EXPECT_EQ(ferry->Countdown, 0);
    StandOn(*ferry);
    ferry->OnTouch(Player::AxisVertical);
    EXPECT_TRUE(ferry->Travelling);
    EXPECT_EQ(ferry->Direction, -1);
}

// Offsets run from 16 up to the width less 16, that value left out: 192 gives 16 to 175. A width
// of 32 leaves an empty range, and 16 or 0 a negative one; all three fall back to 16.
TEST_F(OneWayPlatformTest, FerryStreamsFallFromUnderItsWidthAndANarrowFerryStreamsAtItsInset) {
    const struct {
        float Width;
        float Lowest;  // of the stream's x offsets
        float Highest;
    } cases[] = {{192.0f, 16.0f, 175.0f}, {32.0f, 16.0f, 16.0f}, {16.0f, 16.0f, 16.0f}, {0.0f, 16.0f, 16.0f}};
    for (const auto& c : cases) {
        MainGame::Particles.clear();
        FerryPlatform ferry(PlatformAt, PlatformAt + fw::Vector2(0.0f, -300.0f), 3);
        ferry.Size.X = c.Width;
        for (int i = 0; i < 50; ++i) ferry.Update(Time());
        ASSERT_EQ(MainGame::Particles.size(), 100u);
        for (size_t i = 0; i < MainGame::Particles.size(); ++i) {
            const Particle& fleck = *MainGame::Particles[i];
            // A resting ferry adds two particles an update, A's before B's, so even indexes belong
            // to A.
            const fw::Vector2 station = i % 2 == 0 ? ferry.PointA : ferry.PointB;
            EXPECT_GE(fleck.Position.X - station.X, c.Lowest) << c.Width;
            EXPECT_LE(fleck.Position.X - station.X, c.Highest) << c.Width;
            EXPECT_FLOAT_EQ(fleck.Position.Y - station.Y, 38.0f);
            EXPECT_EQ(fleck.Velocity, fw::Vector2(0.0f, 2.0f));
            EXPECT_GE(fleck.Fade, 100.0f);
            EXPECT_LT(fleck.Fade, 255.0f);
            EXPECT_GE(fleck.Depth, 30.0f);
            EXPECT_LT(fleck.Depth, 40.0f);
        }
    }
}

TEST_F(OneWayPlatformTest, DroppingThroughATravellingFerryLocksItForTenFrames) {
    auto ferry = Place<FerryPlatform>(PlatformAt, PlatformAt + fw::Vector2(0.0f, -400.0f), 3);
    ferry->Travelling = true;
    StandOn(*ferry);
    Keys({fw::Keys::Down, fw::Keys::Z});
    // The drop keys do not cancel this frame's landing; they set the lock that makes later touches
    // miss.
    ferry->OnTouch(Player::AxisVertical);
    EXPECT_TRUE(player->OnGround) << "landed for this frame";
    EXPECT_EQ(player->DropThrough, 10);
    EXPECT_EQ(player->DropThroughB, 3);
    Keys({});
    StandOn(*ferry);
    // The keys are up and one frame of the lock is left, so the lock alone must let him through.
    player->DropThrough = 1;
    ferry->OnTouch(Player::AxisVertical);
    EXPECT_FALSE(player->OnGround);
}

// Tiles are laid every 64 units until the width is covered. The first is the left end, and the
// right end is used only for a later tile that finishes exactly at the width: 128 + 64 = 192 does,
// but at 224 the fourth tile would finish at 256, so it stays a middle.
TEST_F(OneWayPlatformTest, ShuttleTilesAreLeftEndMiddlesAndRightEnd) {
    const struct {
        float Width;
        std::vector<int> Tiles;  // sheet columns in draw order
    } cases[] = {{192.0f, {0, 16, 32}}, {64.0f, {0}}, {224.0f, {0, 16, 16, 16}}, {128.0f, {0, 32}}};
    for (const auto& c : cases) {
        OscillatingPlatform platform(PlatformAt, PlatformAt, 1);
        platform.Texture = Sheet("shuttle", 48, 120);
        platform.Size.X = c.Width;
        platform.Frame = 2;
        const auto draws = Draws(platform);
        ASSERT_EQ(draws.size(), c.Tiles.size()) << c.Width;
        for (size_t i = 0; i < draws.size(); ++i) {
            EXPECT_EQ(draws[i].Source->X, c.Tiles[i]) << c.Width << " tile " << i;
            EXPECT_EQ(draws[i].Source->Y, 40) << "row 2";
        }
        if (c.Width == 192.0f) {
            EXPECT_EQ(draws[2].Position, PlatformAt + fw::Vector2(128.0f, 0.0f));
        }
    }
    // Made one tile long, the ferry gives one draw for each place it is shown at, so the counts
    // below are counts of places.
    FerryPlatform ferry(PlatformAt, PlatformAt + fw::Vector2(0.0f, -300.0f), 1);
    ferry.Texture = Sheet("shuttle", 48, 120);
    EXPECT_EQ(Draws(ferry).size(), 2u) << "at rest: drawn at both stations";
    ferry.Travelling = true;
    EXPECT_EQ(Draws(ferry).size(), 1u);
}

}  // namespace
}  // namespace game::platformtest
