// The platforms the player jumps through: the landing rule of each kind with its own numbers, then each
// kind's cycle frame by frame on a small room (the carry bridge, the two shuttles, the collapsing and
// the hidden ledge, the raft), and where it carries the player or lets him fall.
#include <functional>
#include <memory>

#include "combat/DeathBurstEffect.h"
#include "combat/Particle.h"
#include "combat/Projectile.h"
#include "combat/TumblingDebris.h"
#include "editor/LevelObjectEditor.h"
#include "fw/SpriteBatch.h"
#include "fw/Texture2D.h"
#include "gameplay/EntityRenderer.h"
#include "level/CollisionValues.h"
#include "names/CueNames.h"
#include "names/KindNames.h"
#include "objects/ObjectTestSupport.h"
#include "objects/structures/CarryPlatform.h"
#include "objects/structures/EffectPlatform.h"
#include "objects/structures/FadingPlatform.h"
#include "objects/structures/FerryPlatform.h"
#include "objects/structures/HiddenLedge.h"
#include "objects/structures/OscillatingPlatform.h"
#include "world/LevelObjectCatalog.h"

namespace game {
namespace {

class OneWayPlatformTest : public test::ObjectTest {
protected:
    void SetUp() override {
        ObjectTest::SetUp();
        level->Collision = CollisionGrid(20, 40);  // 40 columns, 20 rows
        MainGame::Particles.clear();
        MainGame::TimedEffects.clear();
        MainGame::Debris.clear();
        ClearCues();
    }
    template <class T, class... Args>
    std::shared_ptr<T> Place(Args&&... args) {
        auto object = std::make_shared<T>(std::forward<Args>(args)...);
        level->Objects.push_back(object);
        return object;
    }
    // One update pass over the room's objects, as the gameplay frame walks them.
    void UpdatePass(int ms = 16) {
        for (size_t i = 0; i < level->Objects.size(); ++i) level->Objects[i]->Update(Time(ms));
    }
    // The player with his feet on the platform's top (feet box 4 units into a strip of 7 or more).
    void StandOn(const LevelObject& platform, float dx = 40.0f) {
        player->Position = {platform.Position.X + dx, platform.Position.Y - 60.0f};
        player->Velocity = {0.0f, 3.0f};
        player->Boosting = false;
        player->OnGround = false;
    }
    // What one draw pass of the object records (its sheets given sizes, as no content is loaded).
    static std::vector<fw::DrawRecord> Draws(LevelObject& object) {
        fw::SpriteBatch batch(nullptr);
        batch.SetRecording(true);
        batch.Begin();
        object.Draw(batch);
        batch.End();
        return batch.Recorded();
    }
    static std::shared_ptr<fw::Texture2D> Sheet(const char* name, int w, int h) {
        return std::make_shared<fw::Texture2D>(name, w, h);
    }
};

const fw::Vector2 kPlatformAt{640.0f, 768.0f};

// ---- The landing rule -------------------------------------------------------------------------------

struct LandingRow {
    const char* Kind;
    std::function<std::shared_ptr<LevelObject>()> Make;
    float RiseLimit;  // he lands only rising slower than this
    int FeetOffset;
    int FeetHeight;
    int StripHeight;
    float SpeedSet;  // his vertical speed on landing
};

std::vector<LandingRow> LandingRows() {
    return {
        {"carry",
         [] {
             auto p = std::make_shared<CarryPlatform>(kPlatformAt);
             p->Size.X = 128.0f;
             return p;
         },
         -10.0f, 56, 11, 7, 4.0f},
        {"oscillating", [] { return std::make_shared<OscillatingPlatform>(kPlatformAt, kPlatformAt, 3); }, -8.0f, 50,
         14, 7, 4.0f},
        {"ferry travelling",
         [] {
             auto p = std::make_shared<FerryPlatform>(kPlatformAt, kPlatformAt + fw::Vector2(600.0f, -300.0f), 3);
             p->Travelling = true;
             return p;
         },
         -10.0f, 50, 14, 7, 4.0f},
        {"ferry at rest",
         [] { return std::make_shared<FerryPlatform>(kPlatformAt, kPlatformAt + fw::Vector2(600.0f, -300.0f), 3); },
         -10.0f, 54, 14, 7, 4.0f},
        {"fading", [] { return std::make_shared<FadingPlatform>(kPlatformAt); }, -10.0f, 56, 11, 10, 0.0f},
        {"hidden", [] { return std::make_shared<HiddenLedge>(kPlatformAt); }, -10.0f, 56, 11, 7, 4.0f},
        {"raft", [] { return std::make_shared<EffectPlatform>(kPlatformAt); }, -10.0f, 54, 14, 7, 0.0f},
    };
}

TEST_F(OneWayPlatformTest, EachKindLandsThePlayerByItsOwnNumbers) {
    for (const auto& row : LandingRows()) {
        // Player Y at which his feet box's bottom lies on the strip's top edge.
        const float onEdge = kPlatformAt.Y - static_cast<float>(row.FeetOffset + row.FeetHeight);
        const float deepest = kPlatformAt.Y + static_cast<float>(row.StripHeight - 1 - row.FeetOffset);
        const struct {
            const char* What;
            float Y;
            float Vy;
            bool Hovering;
            bool Lands;
        } cases[] = {
            {"feet resting on the strip's top edge", onEdge, 3.0f, false, false},
            {"feet one unit into the strip", onEdge + 1.0f, 3.0f, false, true},
            {"feet box's top one unit above the strip's bottom", deepest, 3.0f, false, true},
            {"feet box's top on the strip's bottom edge", deepest + 1.0f, 3.0f, false, false},
            {"rising at the limit", onEdge + 1.0f, row.RiseLimit, false, false},
            {"rising just slower than the limit", onEdge + 1.0f, row.RiseLimit + 0.1f, false, true},
            {"rising at -9 (only the oscillating platform's limit is -8)", onEdge + 1.0f, -9.0f, false,
             row.RiseLimit < -9.0f},
            {"hovering", onEdge + 1.0f, 3.0f, true, false},
        };
        for (const auto& c : cases) {
            auto platform = row.Make();
            player->Position = {kPlatformAt.X - 8.0f, c.Y};
            player->Velocity = {0.0f, c.Vy};
            player->Boosting = c.Hovering;
            player->OnGround = false;
            player->DoubleJumpUsed = true;
            player->FallTerm = 6.0f;
            platform->OnTouch(Player::AxisHorizontal);  // either pass lands him
            EXPECT_EQ(player->OnGround, c.Lands) << row.Kind << ": " << c.What;
            if (!c.Lands || !player->OnGround) continue;
            EXPECT_FALSE(player->DoubleJumpUsed) << row.Kind;
            EXPECT_FLOAT_EQ(player->Velocity.Y, row.SpeedSet) << row.Kind;
            EXPECT_FLOAT_EQ(player->FallTerm, 1.0f) << row.Kind;
            EXPECT_FLOAT_EQ(player->Position.Y, kPlatformAt.Y - 64.0f) << row.Kind;
        }
    }
}

TEST_F(OneWayPlatformTest, TheDropTimersAndEachKindsOwnStatesGateTheLanding) {
    const struct {
        const char* Kind;
        std::function<std::shared_ptr<LevelObject>()> Make;
        bool DropTimerStopsIt;  // the 3-frame drop-through timer
        bool LockStopsIt;       // the 10-frame one-way lock
    } rows[] = {
        {"carry", [] { return std::make_shared<CarryPlatform>(kPlatformAt); }, false, false},
        {"oscillating", [] { return std::make_shared<OscillatingPlatform>(kPlatformAt, kPlatformAt, 3); }, true, false},
        {"ferry", [] { return std::make_shared<FerryPlatform>(kPlatformAt, kPlatformAt, 3); }, true, true},
        {"fading", [] { return std::make_shared<FadingPlatform>(kPlatformAt); }, false, false},
        {"hidden", [] { return std::make_shared<HiddenLedge>(kPlatformAt); }, true, false},
        {"raft", [] { return std::make_shared<EffectPlatform>(kPlatformAt); }, false, false},
    };
    for (const auto& row : rows) {
        for (int gate = 0; gate < 2; ++gate) {
            auto platform = row.Make();
            StandOn(*platform, -8.0f);
            player->DropThroughB = gate == 0 ? 1 : 0;
            player->DropThrough = gate == 1 ? 1 : 0;
            platform->OnTouch(Player::AxisVertical);
            const bool stopped = gate == 0 ? row.DropTimerStopsIt : row.LockStopsIt;
            EXPECT_EQ(player->OnGround, !stopped) << row.Kind << (gate == 0 ? " drop timer" : " lock");
        }
    }
    // Each kind's own states: a collapsed ledge, a hidden ledge just dropped through, a dropping or
    // exploded raft.
    auto fading = std::make_shared<FadingPlatform>(kPlatformAt);
    fading->State = FadingPlatform::Collapsed;
    auto hidden = std::make_shared<HiddenLedge>(kPlatformAt);
    hidden->IgnoreTimer = 1;
    auto dropping = std::make_shared<EffectPlatform>(kPlatformAt);
    dropping->State = EffectPlatform::Dropping;
    auto exploded = std::make_shared<EffectPlatform>(kPlatformAt);
    exploded->State = -1;
    for (const std::shared_ptr<LevelObject>& platform :
         std::initializer_list<std::shared_ptr<LevelObject>>{fading, hidden, dropping, exploded}) {
        StandOn(*platform, -8.0f);
        player->DropThrough = player->DropThroughB = 0;
        platform->OnTouch(Player::AxisVertical);
        EXPECT_FALSE(player->OnGround) << platform->Kind;
    }
}

// ---- Carry platform ---------------------------------------------------------------------------------

TEST_F(OneWayPlatformTest, CarryBridgeRetractsOneStepPerFortyOddMillisecondsUntilSixteenWide) {
    const struct {
        float Step;  // Parameter.X
        float Width;
        int Frames;  // of 16 ms
        float WidthAfter;
        float XAfter;
        int TriggerFrame;
    } cases[] = {
        {5.0f, 100.0f, 2, 100.0f, 640.0f, 0},   // 32 ms: no step yet
        {5.0f, 100.0f, 3, 95.0f, 640.0f, 1},    // 48 ms: the first step; the right end moves
        {5.0f, 100.0f, 9, 85.0f, 640.0f, 3},    // a step every third frame
        {-5.0f, 100.0f, 9, 85.0f, 655.0f, 3},   // the left end moves
        {5.0f, 17.0f, 30, 12.0f, 640.0f, 4},    // one step below 16, then idle
        {0.5f, 100.0f, 30, 100.0f, 640.0f, 4},  // a step under one unit never retracts it
        {-2.7f, 100.0f, 6, 96.0f, 644.0f, 2},   // the step is truncated to 2
        {5.0f, 100.0f, 18, 70.0f, 640.0f, 0},   // the trigger wraps after frame 5
    };
    for (const auto& c : cases) {
        auto bridge = Place<CarryPlatform>(kPlatformAt);
        bridge->Parameter.X = c.Step;
        bridge->Size.X = c.Width;
        for (int i = 0; i < c.Frames; ++i) UpdatePass();
        EXPECT_FLOAT_EQ(bridge->Size.X, c.WidthAfter) << c.Step << " " << c.Frames;
        EXPECT_FLOAT_EQ(bridge->Position.X, c.XAfter) << c.Step << " " << c.Frames;
        EXPECT_EQ(bridge->TriggerFrame, c.TriggerFrame) << c.Step << " " << c.Frames;
        level->Objects.clear();
    }
}

TEST_F(OneWayPlatformTest, CarryReelClicksEveryFifthStepWhileAtLeastThirtyTwoWide) {
    const struct {
        float Step;
        float Width;
        int Clicks;  // within 30 steps
    } cases[] = {
        {0.5f, 100.0f, 6},  // no retraction: it clicks for ever
        {1.0f, 40.0f, 1},   // below 32 after 9 steps: one click at step 5, then still
        {1.0f, 31.0f, 0},
    };
    for (const auto& c : cases) {
        auto bridge = Place<CarryPlatform>(kPlatformAt);
        bridge->Parameter.X = c.Step;
        bridge->Size.X = c.Width;
        int clicks = 0;
        for (int step = 1; step <= 30; ++step) {
            ClearCues();
            UpdatePass(41);
            clicks += Heard(cue::CuePlatformClick) ? 1 : 0;
            if (c.Width == 100.0f && step <= 5) {
                EXPECT_EQ(bridge->Frame, step < 5 ? 4 : 3) << step;
            }
        }
        EXPECT_EQ(clicks, c.Clicks) << c.Step << " " << c.Width;
        if (c.Width < 32.0f) {
            EXPECT_EQ(bridge->Frame, 0);
        }
        level->Objects.clear();
    }
}

TEST_F(OneWayPlatformTest, CarryBridgeCarriesAPlayerWhoLandedWithinTwoFrames) {
    for (float step : {3.0f, -3.0f}) {
        auto bridge = Place<CarryPlatform>(kPlatformAt);
        bridge->Parameter.X = step;
        bridge->Size.X = 200.0f;
        StandOn(*bridge);
        const float x0 = player->Position.X;
        bridge->OnTouch(Player::AxisVertical);
        // He lands every frame: every step (each third frame) carries him toward the anchored end.
        for (int i = 0; i < 9; ++i) {
            UpdatePass();
            StandOn(*bridge, player->Position.X - bridge->Position.X);
            bridge->OnTouch(Player::AxisVertical);
            EXPECT_EQ(bridge->StandTimer, CarryPlatform::StandFrames);
        }
        EXPECT_FLOAT_EQ(player->Position.X, x0 + (step > 0 ? -9.0f : 9.0f)) << step;
        // Off it for two frames: the next step leaves him where he is.
        const float off = player->Position.X;
        for (int i = 0; i < 3; ++i) UpdatePass();
        EXPECT_FLOAT_EQ(player->Position.X, off);
        level->Objects.clear();
    }
}

TEST_F(OneWayPlatformTest, ACarriedPlayerIsStoppedFlushOnlyBySolidCells) {
    const struct {
        int Cell;
        bool Pushed;
    } cases[] = {{collision::Solid, true},
                 {collision::OneWay, false},
                 {collision::Ladder, false},
                 {collision::Hazard, false},
                 {collision::Spikes, false}};
    for (const auto& c : cases) {
        level->Collision = CollisionGrid(20, 40);
        level->Collision.Set(11, 9, c.Cell);  // the cell left of him: x 576..640, his row
        auto bridge = Place<CarryPlatform>(fw::Vector2(640.0f, 768.0f));
        bridge->Parameter.X = 8.0f;  // right end moves: he is carried left, into the cell
        bridge->Size.X = 200.0f;
        bridge->StandTimer = 2;
        player->Position = {636.0f, 704.0f};  // his box from x 644
        player->Velocity = {5.0f, 4.0f};
        bridge->StepTimer = 40.0f;
        UpdatePass();
        EXPECT_FLOAT_EQ(player->Position.X, c.Pushed ? 632.0f : 628.0f) << c.Cell;
        EXPECT_FLOAT_EQ(player->Velocity.X, c.Pushed ? 0.0f : 5.0f) << c.Cell;
        if (c.Pushed) {
            EXPECT_EQ(player->Bounds().X, 640) << "his box's left edge on the cell's right face";
        }
        level->Objects.clear();
    }
}

TEST_F(OneWayPlatformTest, AShotExtendsTheBridgeUpToItsWidestWithItsRider) {
    const struct {
        float Step;
        float Width;
        float WidthAfter;
        float XAfter;
        float RiderMoved;
    } cases[] = {
        {1.0f, 240.0f, 256.0f, 640.0f, 16.0f},    // left anchored: he moves 16, not 32
        {1.0f, 100.0f, 132.0f, 640.0f, 32.0f},    //
        {-1.0f, 240.0f, 256.0f, 624.0f, -16.0f},  // right anchored: the left end and he move left
        {-1.0f, 100.0f, 132.0f, 608.0f, -32.0f},
    };
    for (const auto& c : cases) {
        CarryPlatform bridge(kPlatformAt);
        bridge.TriggerPoint = {400.0f, 400.0f};
        bridge.Parameter.X = c.Step;
        bridge.Size.X = c.Width;
        bridge.StandTimer = 1;
        bridge.StepTimer = 30.0f;
        player->Position = {700.0f, 704.0f};
        Projectile shot;
        shot.Position = {420.0f, 420.0f};
        const fw::Rectangle box(412, 412, 16, 16);
        bridge.ReactToShot(shot, box);
        EXPECT_FALSE(shot.Alive);
        EXPECT_FLOAT_EQ(bridge.Size.X, c.WidthAfter);
        EXPECT_FLOAT_EQ(bridge.Position.X, c.XAfter);
        EXPECT_FLOAT_EQ(player->Position.X, 700.0f + c.RiderMoved);
        EXPECT_EQ(bridge.Frame, 5);
        EXPECT_EQ(bridge.TriggerFrame, 6);
        EXPECT_FLOAT_EQ(bridge.StepTimer, 0.0f);
    }
    // A shot beside the trigger's 56-unit box passes it by.
    CarryPlatform bridge(kPlatformAt);
    bridge.TriggerPoint = {400.0f, 400.0f};
    Projectile shot;
    bridge.ReactToShot(shot, fw::Rectangle(428, 380, 16, 16));
    EXPECT_TRUE(shot.Alive);
    EXPECT_FLOAT_EQ(bridge.Size.X, 16.0f);
}

TEST_F(OneWayPlatformTest, ACarryPlatformFromTheCatalogueHasItsTriggerAtMinusOneHundred) {
    auto bridge = std::dynamic_pointer_cast<CarryPlatform>(LevelObjectCatalog::Create(kind::KindCarryPlatform));
    ASSERT_TRUE(bridge);
    EXPECT_EQ(bridge->TriggerPoint, fw::Vector2(-100.0f, -100.0f));
    EXPECT_EQ(bridge->Size, fw::Vector2(16.0f, 16.0f));
    EXPECT_EQ(bridge->Parameter, fw::Vector2(1.0f, 0.0f));
}

// ---- Shuttle platforms ------------------------------------------------------------------------------

TEST_F(OneWayPlatformTest, OscillatingPlatformEasesIntoEachEndAndPausesThirtyFrames) {
    auto platform = Place<OscillatingPlatform>(fw::Vector2(100.0f, 500.0f), fw::Vector2(400.0f, 500.0f), 2);
    int frames = 0;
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
    platform->OnTouch(Player::AxisVertical);
    EXPECT_FLOAT_EQ(player->Position.X, x + 2.0f);
    EXPECT_FLOAT_EQ(player->Position.Y, platform->Position.Y - 64.0f) << "the vertical step only by the snap";
    platform->PauseTimer = 5;
    StandOn(*platform);
    platform->OnTouch(Player::AxisVertical);
    EXPECT_FLOAT_EQ(player->Position.X, platform->Position.X + 40.0f) << "not carried during a pause";
}

TEST_F(OneWayPlatformTest, OscillatingPlatformWithoutItsPointsGoesToTheOriginAndStays) {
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
    OscillatingPlatform platform(kPlatformAt, kPlatformAt, 3);
    fw::SpriteBatch batch(nullptr);
    batch.SetRecording(true);
    batch.Begin();
    platform.DrawGlow(batch, renderer);
    batch.End();
    ASSERT_EQ(batch.Recorded().size(), 1u);
    const fw::DrawRecord& glow = batch.Recorded()[0];
    EXPECT_EQ(glow.Position, kPlatformAt + fw::Vector2(16.0f, 44.0f));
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
    player->Position.Y = b.Y - 60.0f;
    UpdatePass();
    EXPECT_TRUE(ferry->Travelling);
    EXPECT_EQ(ferry->Direction, 1);
    EXPECT_FLOAT_EQ(ferry->Position.Y, b.Y);
    EXPECT_EQ(MainGame::Particles.size(), 2u) << "at rest: one stream under each station";
    // Riding down to A: carried by each step, and the platform waits for him at the end.
    int frames = 0;
    while (ferry->Travelling && frames < 400) {
        player->Position.Y += player->Velocity.Y;  // his own fall, which the platform catches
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
    for (int i = 0; i < 20; ++i) UpdatePass();
    EXPECT_EQ(ferry->Countdown, 0);
    StandOn(*ferry);
    ferry->OnTouch(Player::AxisVertical);
    EXPECT_TRUE(ferry->Travelling);
    EXPECT_EQ(ferry->Direction, -1);
}

TEST_F(OneWayPlatformTest, FerryStreamsFallFromUnderItsWidthAndANarrowFerryStreamsAtItsInset) {
    const struct {
        float Width;
        float Lowest;  // of the stream's x offsets
        float Highest;
    } cases[] = {{192.0f, 16.0f, 175.0f}, {32.0f, 16.0f, 16.0f}, {16.0f, 16.0f, 16.0f}, {0.0f, 16.0f, 16.0f}};
    for (const auto& c : cases) {
        MainGame::Particles.clear();
        FerryPlatform ferry(kPlatformAt, kPlatformAt + fw::Vector2(0.0f, -300.0f), 3);
        ferry.Size.X = c.Width;
        for (int i = 0; i < 50; ++i) ferry.Update(Time());
        ASSERT_EQ(MainGame::Particles.size(), 100u);
        for (size_t i = 0; i < MainGame::Particles.size(); ++i) {
            const Particle& fleck = *MainGame::Particles[i];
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
    auto ferry = Place<FerryPlatform>(kPlatformAt, kPlatformAt + fw::Vector2(0.0f, -400.0f), 3);
    ferry->Travelling = true;
    StandOn(*ferry);
    Keys({fw::Keys::Down, fw::Keys::Z});
    ferry->OnTouch(Player::AxisVertical);
    EXPECT_TRUE(player->OnGround) << "landed for this frame";
    EXPECT_EQ(player->DropThrough, 10);
    EXPECT_EQ(player->DropThroughB, 3);
    Keys({});
    StandOn(*ferry);
    player->DropThrough = 1;
    ferry->OnTouch(Player::AxisVertical);
    EXPECT_FALSE(player->OnGround);
}

TEST_F(OneWayPlatformTest, ShuttleTilesAreLeftEndMiddlesAndRightEnd) {
    const struct {
        float Width;
        std::vector<int> Tiles;  // sheet columns in draw order
    } cases[] = {{192.0f, {0, 16, 32}}, {64.0f, {0}}, {224.0f, {0, 16, 16, 16}}, {128.0f, {0, 32}}};
    for (const auto& c : cases) {
        OscillatingPlatform platform(kPlatformAt, kPlatformAt, 1);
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
            EXPECT_EQ(draws[2].Position, kPlatformAt + fw::Vector2(128.0f, 0.0f));
        }
    }
    FerryPlatform ferry(kPlatformAt, kPlatformAt + fw::Vector2(0.0f, -300.0f), 1);
    ferry.Texture = Sheet("shuttle", 48, 120);
    EXPECT_EQ(Draws(ferry).size(), 2u) << "at rest: drawn at both stations";
    ferry.Travelling = true;
    EXPECT_EQ(Draws(ferry).size(), 1u);
}

// ---- Collapsing and hidden ledges ---------------------------------------------------------------------

TEST_F(OneWayPlatformTest, FadingLedgeCycleFromTheFirstLanding) {
    auto ledge = Place<FadingPlatform>(kPlatformAt);
    ledge->Home = kPlatformAt;
    StandOn(*ledge, -8.0f);
    ledge->OnTouch(Player::AxisVertical);
    EXPECT_EQ(ledge->CollapseTimer, 1);
    const struct {
        int Count;
        int State;
        float Y;
        bool Holds;  // a player standing on it is still landed
    } checkpoints[] = {
        {2, 1, 768.0f, true},     {19, 1, 768.0f, true},  {29, 1, 768.0f, true},
        {30, 2, 768.0f, false},   {31, 2, 778.0f, false}, {40, 2, 868.0f, false},
        {180, 2, 2268.0f, false}, {0, 1, 768.0f, true},  // count 181 resets it at home
    };
    int count = 1;
    for (const auto& c : checkpoints) {
        const int target = c.Count == 0 ? 181 : c.Count;
        while (count < target) {
            if (count == 19) ClearCues();
            UpdatePass();
            ++count;
            if (count == 20) {
                EXPECT_TRUE(Heard(cue::CueLedgeCollapse));
            }
        }
        EXPECT_EQ(ledge->CollapseTimer, c.Count);
        EXPECT_EQ(ledge->State, c.State) << c.Count;
        EXPECT_FLOAT_EQ(ledge->Position.Y, c.Y) << c.Count;
        const int before = ledge->CollapseTimer;
        StandOn(*ledge, -8.0f);
        ledge->OnTouch(Player::AxisVertical);
        EXPECT_EQ(player->OnGround, c.Holds) << c.Count;
        EXPECT_EQ(ledge->CollapseTimer, before == 0 ? 1 : before) << "landings do not restart the count";
        if (c.Holds) {
            EXPECT_FLOAT_EQ(player->Velocity.Y, 0.0f);
        }
        if (c.Count == 0) break;
    }
}

TEST_F(OneWayPlatformTest, FadingLedgeFlashesInRunsOfFiveThenFadesWithItsCopies) {
    FadingPlatform ledge(kPlatformAt);
    ledge.Texture = Sheet("ledge", 16, 5);
    const struct {
        int Count;
        size_t Draws;
        int Frame;  // sheet x of the first draw
        int Alpha;  // of the first draw
    } cases[] = {
        {0, 1, 0, 255},  {1, 1, 0, 255}, {2, 1, 8, 255},  {4, 1, 8, 255}, {5, 0, 0, 0},    {9, 0, 0, 0},
        {10, 1, 8, 255}, {15, 0, 0, 0},  {24, 1, 8, 255}, {29, 0, 0, 0},  {31, 2, 0, 245}, {35, 3, 0, 205},
        {43, 5, 0, 125}, {60, 5, 0, 0},  {145, 6, 0, 0},  {155, 5, 0, 0}, {165, 6, 0, 0},
    };
    for (const auto& c : cases) {
        ledge.CollapseTimer = c.Count;
        ledge.State = c.Count >= 30 ? FadingPlatform::Collapsed : FadingPlatform::Solid;
        const auto draws = Draws(ledge);
        ASSERT_EQ(draws.size(), c.Draws) << c.Count;
        if (draws.empty()) continue;
        EXPECT_EQ(draws[0].Source->X, c.Frame) << c.Count;
        EXPECT_EQ(draws[0].Color.A, c.Alpha) << c.Count;
    }
}

TEST_F(OneWayPlatformTest, AFadingLedgeWithoutHomePropertiesReturnsToTheOrigin) {
    auto ledge = std::dynamic_pointer_cast<FadingPlatform>(LevelObjectCatalog::Create(kind::KindFadingPlatform));
    ASSERT_TRUE(ledge);
    ledge->Position = kPlatformAt;  // the file's position
    ledge->CollapseTimer = 180;
    ledge->State = FadingPlatform::Collapsed;
    ledge->Update(Time());
    EXPECT_EQ(ledge->Position, fw::Vector2(0.0f, 0.0f));
    EXPECT_EQ(ledge->State, FadingPlatform::Solid);
}

TEST_F(OneWayPlatformTest, DownAndJumpDropsThroughTheHiddenLedgeForThirtyFrames) {
    auto ledge = Place<HiddenLedge>(kPlatformAt);
    StandOn(*ledge, -8.0f);
    Keys({fw::Keys::Down, fw::Keys::Z});
    ledge->OnTouch(Player::AxisVertical);
    EXPECT_FLOAT_EQ(player->Position.Y, kPlatformAt.Y - 64.0f + 10.0f);
    EXPECT_EQ(player->DropThroughB, 3);
    EXPECT_EQ(ledge->IgnoreTimer, 30);
    Keys({});
    for (int frame = 1; frame <= 30; ++frame) {
        UpdatePass();
        StandOn(*ledge, -8.0f);
        player->DropThroughB = 0;
        ledge->OnTouch(Player::AxisVertical);
        EXPECT_EQ(player->OnGround, frame == 30) << frame;
    }
}

TEST_F(OneWayPlatformTest, TheHiddenLedgeShowsOnlyInTheObjectEditor) {
    auto ledge = Place<HiddenLedge>(kPlatformAt);
    ledge->Texture = Sheet("zone", 64, 64);
    auto editor = std::make_shared<LevelObjectEditor>();
    MainGame::LevelObjectEditorMode = editor;
    // What the level pass draws of the room: the ledge itself, then the editor's marks of its objects.
    const auto levelPass = [&] {
        fw::SpriteBatch batch(nullptr);
        batch.SetRecording(true);
        batch.Begin();
        ledge->Draw(batch);
        editor->DrawKindMarks(batch);
        batch.End();
        return batch.Recorded();
    };
    EXPECT_TRUE(levelPass().empty()) << "in play";
    editor->Enabled = true;
    const auto draws = levelPass();
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_EQ(draws[0].Color, fw::Color::Blue());
    EXPECT_EQ(*draws[0].Source, fw::Rectangle(0, 0, 128, 16));
    MainGame::LevelObjectEditorMode.reset();
}

// ---- Drifting raft ---------------------------------------------------------------------------------

TEST_F(OneWayPlatformTest, TheRaftDriftsOnlyWhileRiddenAndTwoFramesAfter) {
    auto raft = Place<EffectPlatform>(kPlatformAt);
    raft->Parameter = {2.0f, 0.0f};
    for (int i = 0; i < 5; ++i) UpdatePass();
    EXPECT_EQ(raft->Position, kPlatformAt) << "nobody on it";
    for (int i = 0; i < 10; ++i) {
        StandOn(*raft);
        raft->OnTouch(Player::AxisVertical);
        UpdatePass();
    }
    EXPECT_FLOAT_EQ(raft->Position.X, kPlatformAt.X + 20.0f);
    EXPECT_EQ(raft->SavedVelocity, fw::Vector2(2.0f, 0.0f));
    player->Position = {0.0f, 0.0f};
    UpdatePass();  // the second frame after the last landing: it still moves (State 1 -> 0)
    UpdatePass();
    UpdatePass();
    EXPECT_FLOAT_EQ(raft->Position.X, kPlatformAt.X + 22.0f);
    EXPECT_EQ(raft->State, EffectPlatform::Idle);
}

TEST_F(OneWayPlatformTest, LeftAloneAfterARideTheRaftBeepsFasterAndExplodesOnce) {
    auto raft = Place<EffectPlatform>(kPlatformAt);
    StandOn(*raft);
    raft->OnTouch(Player::AxisVertical);
    EXPECT_TRUE(Heard(cue::CueFoeShot)) << "the landing sound";
    player->Position = {0.0f, 0.0f};
    UpdatePass();
    UpdatePass();  // idle again, the count starts at 1
    std::vector<int> beeps;
    int explodedAt = 0;
    for (int frame = 1; frame <= 300 && explodedAt == 0; ++frame) {
        ClearCues();
        const int count = raft->IdleCount;
        UpdatePass();
        if (Heard(cue::CuePlatformClick)) beeps.push_back(count);
        if (raft->State < 0) explodedAt = count;
    }
    EXPECT_EQ(beeps, (std::vector<int>{100, 150, 175, 195, 210, 220, 225, 232, 234}));
    EXPECT_EQ(explodedAt, 240) << "in the frame the count passes 240";
    EXPECT_EQ(raft->IdleCount, 0);
    EXPECT_EQ(MainGame::TimedEffects.size(), 1u);
    EXPECT_EQ(MainGame::Debris.size(), 5u);
    // Exploded: no landing until it is idle at home again, 140 updates after the explosion.
    raft->Position = kPlatformAt + fw::Vector2(50.0f, 0.0f);
    for (int i = 1; i < 139; ++i) {  // the explosion's own update was the first of the 140
        UpdatePass();
        StandOn(*raft);
        raft->OnTouch(Player::AxisVertical);
        ASSERT_FALSE(player->OnGround) << i;
    }
    UpdatePass();
    EXPECT_EQ(raft->State, EffectPlatform::Idle);
    EXPECT_EQ(raft->Position, kPlatformAt);
    EXPECT_EQ(raft->Parameter, fw::Vector2(-1.0f, 0.0f)) << "the velocity of its last ride";
    ClearCues();
    StandOn(*raft);
    raft->OnTouch(Player::AxisVertical);
    EXPECT_TRUE(player->OnGround);
    EXPECT_TRUE(Heard(cue::CueFoeShot)) << "the countdown re-armed the landing sound";
}

TEST_F(OneWayPlatformTest, ARiddenRaftThrowsThePlayerUpAndDropsThenExplodesOnTheFloor) {
    // A block ahead of it in its row, a floor further down.
    level->Collision.Set(10, 6, collision::Solid);
    for (int col = 0; col < 40; ++col) level->Collision.Set(17, col, collision::Solid);
    auto raft = Place<EffectPlatform>(fw::Vector2(460.0f, 650.0f));
    raft->Parameter = {-4.0f, 0.0f};
    int frames = 0;
    while (raft->State != EffectPlatform::Dropping && frames < 100) {
        StandOn(*raft);
        raft->OnTouch(Player::AxisVertical);
        UpdatePass();
        ++frames;
    }
    ASSERT_EQ(raft->State, EffectPlatform::Dropping);
    EXPECT_FLOAT_EQ(raft->Position.X, 444.0f);
    EXPECT_FLOAT_EQ(raft->Position.Y, 10.0f * 64.0f + 70.0f) << "its top below the block's: put 6 under it";
    EXPECT_FLOAT_EQ(player->Velocity.Y, -10.0f);
    EXPECT_EQ(raft->Parameter, fw::Vector2(0.0f, 3.0f));
    StandOn(*raft);
    raft->OnTouch(Player::AxisVertical);
    EXPECT_FALSE(player->OnGround) << "a dropping raft lands nobody";
    while (raft->State == EffectPlatform::Dropping && frames < 200) {
        UpdatePass();
        ++frames;
    }
    EXPECT_LT(raft->State, 0);
    EXPECT_FLOAT_EQ(raft->Position.Y, 17.0f * 64.0f - 50.0f);
    EXPECT_EQ(MainGame::TimedEffects.size(), 1u);
    EXPECT_NE(dynamic_cast<DeathBurstEffect*>(MainGame::TimedEffects[0].get()), nullptr);
    EXPECT_EQ(MainGame::Debris.size(), 5u);
}

TEST_F(OneWayPlatformTest, ADroppingRaftAmongSeveralCellsBurstsOnlyOnce) {
    const struct {
        const char* What;
        std::vector<std::pair<int, int>> Cells;  // (row, column)
    } cases[] = {
        {"a block and the floor under it, two rows", {{16, 7}, {17, 7}, {17, 8}, {17, 9}}},
        {"a wall beside it, two rows", {{16, 7}, {17, 7}}},
        {"the floor, one row", {{17, 7}, {17, 8}, {17, 9}}},
    };
    for (const auto& c : cases) {
        level->Collision = CollisionGrid(20, 40);
        for (const auto& [row, col] : c.Cells) level->Collision.Set(row, col, collision::Solid);
        MainGame::TimedEffects.clear();
        MainGame::Debris.clear();
        auto raft = Place<EffectPlatform>(fw::Vector2(460.0f, 1060.0f));  // its box meets rows 16 and 17
        raft->State = EffectPlatform::Dropping;
        raft->Parameter = {0.0f, 3.0f};
        UpdatePass();
        EXPECT_LT(raft->State, 0) << c.What;
        EXPECT_EQ(MainGame::TimedEffects.size(), 1u) << c.What;
        EXPECT_EQ(MainGame::Debris.size(), 5u) << c.What;
        level->Objects.clear();
    }
}

TEST_F(OneWayPlatformTest, ADroppingRaftWithNothingUnderItBurstsFarBelowThePlayfieldAndComesHome) {
    // The room's playfield is 40 x 20 cells from (0, 0); no cell is solid.
    level->PlayfieldWidth = 40;
    level->PlayfieldHeight = 20;
    auto raft = Place<EffectPlatform>(kPlatformAt);
    raft->State = EffectPlatform::Dropping;
    raft->Parameter = {0.0f, 3.0f};
    int frames = 0;
    while (raft->State == EffectPlatform::Dropping && frames < 1000) {
        UpdatePass();
        ++frames;
    }
    ASSERT_LT(raft->State, 0) << "it burst";
    EXPECT_GT(raft->Position.Y, 20.0f * 64.0f + 1024.0f);
    EXPECT_LT(raft->Position.Y, 20.0f * 64.0f + 1024.0f + 11.0f);
    EXPECT_EQ(MainGame::TimedEffects.size(), 1u);
    for (int i = 0; i < 140; ++i) UpdatePass();
    EXPECT_EQ(raft->State, EffectPlatform::Idle);
    EXPECT_EQ(raft->Position, kPlatformAt);
}

TEST_F(OneWayPlatformTest, ARaftMeetingACellIsPutAboveOrBelowIt) {
    const struct {
        float Y;  // the raft's top; the cell is row 10 (y 640..704)
        float YAfter;
    } cases[] = {{600.0f, 640.0f - 50.0f}, {640.0f, 640.0f - 50.0f}, {650.0f, 704.0f + 6.0f}};
    for (const auto& c : cases) {
        level->Collision = CollisionGrid(20, 40);
        level->Collision.Set(10, 11, collision::Solid);
        auto raft = Place<EffectPlatform>(fw::Vector2(660.0f, c.Y));
        raft->State = 2;
        raft->Parameter = {0.0f, 0.0f};
        UpdatePass();
        EXPECT_FLOAT_EQ(raft->Position.Y, c.YAfter) << c.Y;
        EXPECT_EQ(raft->State, EffectPlatform::Dropping);
        level->Objects.clear();
    }
}

TEST_F(OneWayPlatformTest, ARiddenRaftRunningIntoAnotherDrops) {
    auto ridden = Place<EffectPlatform>(fw::Vector2(600.0f, 500.0f));
    auto other = Place<EffectPlatform>(fw::Vector2(400.0f, 500.0f));
    ridden->Parameter = {-3.0f, 0.0f};
    int frames = 0;
    while (ridden->State != EffectPlatform::Dropping && frames < 100) {
        StandOn(*ridden);
        ridden->OnTouch(Player::AxisVertical);
        UpdatePass();
        ++frames;
    }
    EXPECT_EQ(ridden->State, EffectPlatform::Dropping);
    EXPECT_LT(ridden->Position.X, 540.0f + 3.0f);
    EXPECT_EQ(other->State, EffectPlatform::Idle) << "the one standing still is not moved";
}

}  // namespace
}  // namespace game
