/*
 * Tests the short-lived combat effects and the lights drawn for them. Effects are fed game times
 * until enough time has gathered for a tick, and on certain ticks they add shots or particles to
 * the shared lists on MainGame or blast an area of the level. The blast is checked against foes
 * and objects placed in that level, up to a chain in which a broken object adds the effect that
 * breaks the next. The glow tests put effects and shots into the same lists without updating them,
 * then read back what the renderer recorded.
 */
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "combat/BlastEffect.h"
#include "combat/BurstEffect.h"
#include "combat/CombatTestSupport.h"
#include "combat/DeathBurstEffect.h"
#include "combat/FlashEffect.h"
#include "combat/FoeBullet.h"
#include "combat/ImpactEffect.h"
#include "combat/JitterEffect.h"
#include "combat/PuffEffect.h"
#include "combat/RingSpark.h"
#include "combat/ShatterEffect.h"
#include "combat/SingleRingEffect.h"
#include "combat/SparkEffect.h"
#include "combat/TripleRingEffect.h"
#include "enemies/Enemy.h"
#include "enemies/bosses/GatehouseCrusher.h"
#include "enemies/contact/CarrierMinion.h"
#include "enemies/contact/LaunchedFlyer.h"
#include "fw/SpriteBatch.h"
#include "gameplay/EntityRenderer.h"
#include "names/KindNames.h"
#include "objects/LevelObject.h"
#include "player/Player.h"
#include "world/EnemyCatalog.h"

namespace game {
namespace {

using test::CombatTest;

using MakesAnEffect = std::function<std::shared_ptr<TimedEffect>()>;

// The update in which the effect's active flag falls, fed frames of `ms` (0: never within 1000).
int EndUpdate(TimedEffect& effect, int ms) {
    // The count starts at 1, which leaves 0 free to mean that the effect never ended; the limit
    // keeps an endless effect from hanging the test.
    fw::GameTime t;
    t.ElapsedGameTime = fw::TimeSpan::FromMilliseconds(ms);
    for (int n = 1; n <= 1000; ++n) {
        effect.Update(t);
        if (!effect.Active) return n;
    }
    return 0;
}

class TimedEffectTest : public CombatTest {};

// A tick needs the gathered time to exceed the tick length, and the excess buys nothing. Impact
// fed 66 ms does nothing at 66 and ticks at 132, so its three ticks end it at update 6. Fed 17 ms
// it needs four updates, 68 ms, for each tick and ends at 12. Blast fed 500 ms still gets one tick
// per update and takes five.
TEST_F(TimedEffectTest, TicksNeedStrictlyMoreThanTheirLengthAndNeverCatchUp) {
    const fw::Vector2 at(100.0f, 100.0f);
    const struct {
        const char* Name;
        MakesAnEffect Make;
        int Ms;
        int End;
    } cases[] = {
        {"impact 17", [&] { return std::make_shared<ImpactEffect>(at); }, 17, 12},
        {"impact 66 exactly", [&] { return std::make_shared<ImpactEffect>(at); }, 66, 6},
        {"puff 17", [&] { return std::make_shared<PuffEffect>(at, 1); }, 17, 60},
        {"blast 50 exactly", [&] { return std::make_shared<BlastEffect>(at, 0); }, 50, 10},
        {"blast 500", [&] { return std::make_shared<BlastEffect>(at, 0); }, 500, 5},
        {"flash 16", [&] { return std::make_shared<FlashEffect>(at); }, 16, 24},
        {"spark 16", [&] { return std::make_shared<SparkEffect>(at, 0); }, 16, 36},
        {"jitter 16", [&] { return std::make_shared<JitterEffect>(at); }, 16, 28},
        {"burst 41 exactly", [&] { return std::make_shared<BurstEffect>(at); }, 41, 24},
        {"burst 500", [&] { return std::make_shared<BurstEffect>(at); }, 500, 12},
        {"ring66 16", [&] { return std::make_shared<TripleRingEffect>(at); }, 16, 70},
        {"ring55 16", [&] { return std::make_shared<SingleRingEffect>(at); }, 16, 48},
        {"death burst 16", [&] { return std::make_shared<DeathBurstEffect>(at); }, 16, 48},
        {"shatter 16", [&] { return std::make_shared<ShatterEffect>(at); }, 16, 48},
        {"bare base 16", [&] { return std::make_shared<TimedEffect>(); }, 16, 0},
    };
    for (const auto& c : cases) {
        auto effect = c.Make();
        EXPECT_EQ(EndUpdate(*effect, c.Ms), c.End) << c.Name;
        // Ring effects leave their shots in the shared lists, so these are emptied before the next
        // case.
        test::ClearLiveLists();
    }
}

// The puff ends only at a wrap, and the wrap tests its alpha before that update's own fade. At
// update 45 the test still sees 0.12, so the puff lives on although its alpha is 0.1 afterwards;
// the next wrap, at update 60, ends it.
TEST_F(TimedEffectTest, PuffWrapsEveryFifteenthUpdateAndEndsOnceFadedAtAWrap) {
    PuffEffect puff({0.0f, 0.0f}, 1);
    for (int n = 1; n <= 45; ++n) puff.Update(Time(17));
    EXPECT_TRUE(puff.Active);  // its alpha was still 0.12 at this wrap
    EXPECT_EQ(puff.Frame, 0);
    EXPECT_NEAR(puff.Alpha, 0.1f, 1e-4f);
    EXPECT_NEAR(puff.Scale, 1.0f + 45 * 0.06f, 1e-3f);
}

// The order of the random draws is part of the behaviour. The base effect takes two, giving depth
// a + b / 1000, and the spark then takes a third and replaces the depth with 91 + c / 1000. An
// added or reordered draw would shift each later value from the same seed.
TEST_F(TimedEffectTest, DefaultsAndDepthsComeFromTheSharedGeneratorInOrder) {
    MainGame::SharedRandom.Seed(7);
    fw::Random expect(7);
    const int a = expect.Next(60, 80);
    const int b = expect.Next(0, 1000);
    const int c = expect.Next(0, 1000);
    SparkEffect spark({1.0f, 2.0f}, 1);
    EXPECT_FLOAT_EQ(spark.Depth, 91.0f + static_cast<float>(c) / 1000.0f);
    EXPECT_TRUE(spark.Shifted);
    EXPECT_FALSE(SparkEffect({0.0f, 0.0f}, 2).Shifted);
    // The sparks above used up draws, so the seed is set again to give the bare effect the first
    // two.
    MainGame::SharedRandom.Seed(7);
    TimedEffect bare;
    EXPECT_FLOAT_EQ(bare.Depth, static_cast<float>(a) + static_cast<float>(b) / 1000.0f);
    EXPECT_TRUE(bare.Active);
    EXPECT_EQ(bare.Frame, 0);
}

// Shot k leaves at k eighths of a turn clockwise from straight up, at speed 6. Y grows downwards,
// so k = 0 gives (0, -6) and k = 2 gives (6, 0). The first 41 ms only equal the tick length, so
// the ring appears on the second update.
TEST_F(TimedEffectTest, RingsAreEightEvenShotsFirstUpOnTheirTicks) {
    BurstEffect burst({300.0f, 200.0f});
    burst.ShotDamage = 9;
    burst.Update(Time(41));
    EXPECT_TRUE(MainGame::Projectiles.empty());
    burst.Update(Time(41));  // tick 1
    ASSERT_EQ(MainGame::Projectiles.size(), 8u);
    for (int k = 0; k < 8; ++k) {
        const auto* shot = dynamic_cast<FoeBullet*>(MainGame::Projectiles[static_cast<size_t>(k)].get());
        ASSERT_NE(shot, nullptr);
        EXPECT_EQ(shot->Damage, 9);
        EXPECT_EQ(shot->Position, fw::Vector2(300.0f, 200.0f));
        const double a = k * 3.14159265358979 / 4.0;
        EXPECT_NEAR(shot->Velocity.X, 6.0 * std::sin(a), 1e-5) << k;
        EXPECT_NEAR(shot->Velocity.Y, -6.0 * std::cos(a), 1e-5) << k;
    }
    // These updates run past the burst's end at update 24, so they also show that no second ring
    // follows.
    for (int n = 0; n < 30; ++n) burst.Update(Time(41));
    EXPECT_EQ(MainGame::Projectiles.size(), 8u);

    // Three rings on ticks 1, 5 and 8; the sparks fly for 25 updates.
    test::ClearLiveLists();
    // Each 70 ms update exceeds this effect's tick length, so index n in the counts is tick n + 1.
    TripleRingEffect ring({0.0f, 0.0f});
    std::vector<size_t> counts;
    for (int n = 0; n < 14; ++n) {
        ring.Update(Time(70));
        counts.push_back(MainGame::Projectiles.size());
    }
    EXPECT_EQ(counts, (std::vector<size_t>{8, 8, 8, 8, 16, 16, 16, 24, 24, 24, 24, 24, 24, 24}));
    EXPECT_FALSE(ring.Active);
    auto& spark = *MainGame::Projectiles[0];
    ASSERT_NE(dynamic_cast<RingSpark*>(&spark), nullptr);
    int updates = 0;
    while (spark.Alive && updates < 100) {
        spark.Update(Time());
        ++updates;
    }
    EXPECT_EQ(updates, 25);
}

// ---- Area hit -----------------------------------------------------------------------------------

// A breakable fixture: breaks once, and leaves a shatter effect where it stood.
struct Breakable : LevelObject {
    explicit Breakable(fw::Vector2 at) {
        Position = at;
        Size = {64.0f, 64.0f};
    }
    // Clearing Alive makes later blasts pass this object over, including the blast of the shatter
    // it adds at its own position. Without that it would break again and keep adding effects.
    void OnAreaHit() override {
        ++Breaks;
        Alive = false;
        MainGame::TimedEffects.push_back(std::make_shared<ShatterEffect>(Position));
    }
    int Breaks = 0;
};

// A foe of the named kind, as the level file places it, with a 64 x 64 box whose corner is at `at`.
std::shared_ptr<Enemy> FoeInBlastArea(Level& level, const std::string& kindName, fw::Vector2 at) {
    // Three kinds are built directly from a position and the rest by name from the catalogue.
    // Position and size are then set for all of them, so each foe offers the blast the same box
    // whatever its constructor chose.
    std::shared_ptr<Enemy> foe;
    if (kindName == kind::KindCarrierMinion)
        foe = std::make_shared<CarrierMinion>(at);
    else if (kindName == kind::KindLaunchedFlyer)
        foe = std::make_shared<LaunchedFlyer>(at, 1.0f);
    else if (kindName == kind::KindGatehouseCrusher)
        foe = std::make_shared<GatehouseCrusher>(at);
    else
        foe = EnemyCatalog::Create(kindName);
    foe->Position = at;
    foe->Size = {64.0f, 64.0f};
    level.Foes.push_back(foe);
    return foe;
}

// Each foe starts at 1000 health, so the table separates three outcomes: a drop to exactly 0 or
// -9, the big cannon's loss of 20, and no answer at all. The kind name is checked first, so that a
// wrongly built foe cannot pass for the right one.
TEST_F(TimedEffectTest, AreaHitAnswersEveryKindOfTheBlastTableAndNoOther) {
    constexpr int UntouchedHealth = 1000;  // a sentinel health: a kind that does not answer keeps it
    const struct {
        const char* Kind;
        int Health;  // after one blast
    } cases[] = {
        {kind::KindMortarCarrier, -9},
        {kind::KindBigCannon, UntouchedHealth - 20},
        {kind::KindSwarmHopper, 0},
        {kind::KindLevelGunner, 0},
        {kind::KindRailTurret, 0},
        {kind::KindPatrolRifleman, 0},
        {kind::KindDartingHornet, 0},
        {kind::KindSentry, 0},
        {kind::KindMountedCannon, 0},
        {kind::KindHoppingGunner, 0},
        {kind::KindArmouredGunner, 0},
        {kind::KindShieldWalker, 0},
        {kind::KindShellLobber, 0},
        {kind::KindFixedTurret, 0},
        {kind::KindShieldedWalker, 0},
        {kind::KindBeamDrone, 0},
        {kind::KindPopUpShooter, 0},
        {kind::KindSwivelCannon, 0},
        {kind::KindShieldGunner, 0},
        {kind::KindStandingHeavyGunner, 0},
        {kind::KindPatrollingHeavyGunner, 0},
        {kind::KindHatchCarrier, 0},
        {kind::KindCarrierMinion, 0},
        {kind::KindWanderingDrone, 0},
        {kind::KindDropPod, 0},
        {kind::KindBeamHoverer, 0},
        {kind::KindVolleyGunner, 0},
        {kind::KindDeflectingShooter, 0},
        {kind::KindHangingBomber, 0},
        {kind::KindLaunchedFlyer, 0},
        {kind::KindHatchery, 0},
        {kind::KindGatehouseCrusher, UntouchedHealth},
        {kind::KindDiagonalBouncer, UntouchedHealth},
    };
    for (const auto& c : cases) {
        level->Foes.clear();
        auto foe = FoeInBlastArea(*level, c.Kind, {10.0f, 10.0f});
        ASSERT_EQ(foe->KindName, c.Kind);
        foe->Health = UntouchedHealth;
        TimedEffect().AreaHit({0, 0, 192, 192}, 6);
        EXPECT_EQ(foe->Health, c.Health) << c.Kind;
    }
    // The crawler answers only outside its frame 1: it is put back to frame 0 and falls apart.
    const struct {
        int Frame;
        int Health, FrameAfter;
    } crawler[] = {{1, 8, 1}, {0, -1, 0}, {3, -1, 0}};
    for (const auto& c : crawler) {
        level->Foes.clear();
        auto big = FoeInBlastArea(*level, kind::KindBigCrawler, {10.0f, 10.0f});
        big->Health = 8;
        big->Frame = c.Frame;
        // A timer that is not zero tells a reset from no answer: frame 1 keeps the 50, while the
        // other frames come back with 0.
        big->FrameTimer = 50.0f;
        TimedEffect().AreaHit({0, 0, 192, 192}, 6);
        EXPECT_EQ(big->Health, c.Health) << c.Frame;
        EXPECT_EQ(big->Frame, c.FrameAfter) << c.Frame;
        EXPECT_FLOAT_EQ(big->FrameTimer, c.Frame == 1 ? 50.0f : 0.0f) << c.Frame;
    }
}

// A foe is hit when its box, position plus size, overlaps the area. The box from -40 to 24 does,
// the one from -70 to -6 does not, and the one ending exactly at 0 only touches the edge and is
// spared. A box without any area still counts when its point lies inside.
TEST_F(TimedEffectTest, AreaHitTakesEachFoesBoxFromItsPositionAndTheCannonTakesTwoBlasts) {
    auto nearLeft = FoeInBlastArea(*level, kind::KindBigCannon, {-40.0f, 10.0f});  // spans -40..24
    auto farLeft = FoeInBlastArea(*level, kind::KindBigCannon, {-70.0f, 10.0f});   // spans -70..-6
    auto edge = FoeInBlastArea(*level, kind::KindBigCannon, {-64.0f, 10.0f});      // ends on the edge
    auto dot = FoeInBlastArea(*level, kind::KindShieldedWalker, {50.0f, 50.0f});   // no area: contained
    dot->Size = {0.0f, 0.0f};
    EXPECT_EQ(nearLeft->Health, 40);
    const int dotHealth = dot->Health;
    TimedEffect blast;
    const fw::Rectangle area(0, 0, 192, 192);
    blast.AreaHit(area, 6);
    EXPECT_EQ(nearLeft->Health, 20);
    EXPECT_EQ(farLeft->Health, 40);
    EXPECT_EQ(edge->Health, 40);
    EXPECT_GT(dotHealth, 0);
    EXPECT_EQ(dot->Health, 0);
    blast.AreaHit(area, 6);
    EXPECT_EQ(nearLeft->Health, 0);  // survives one blast, not two
}

// Mode 6 leaves objects alone and mode 2 reaches them. The second mode 2 blast finds the inside
// object already dead, so its count stays at 1, and the object that was dead from the start is
// never called.
TEST_F(TimedEffectTest, AreaHitBlastsLiveObjectsOnlyInModeTwo) {
    auto inside = std::make_shared<Breakable>(fw::Vector2(64.0f, 64.0f));
    auto broken = std::make_shared<Breakable>(fw::Vector2(64.0f, 0.0f));
    auto outside = std::make_shared<Breakable>(fw::Vector2(400.0f, 64.0f));
    broken->Alive = false;
    level->Objects = {inside, broken, outside, std::make_shared<LevelObject>()};
    TimedEffect blast;
    blast.AreaHit({0, 0, 192, 192}, 6);
    EXPECT_EQ(inside->Breaks, 0);
    blast.AreaHit({0, 0, 192, 192}, 2);
    blast.AreaHit({0, 0, 192, 192}, 2);
    EXPECT_EQ(inside->Breaks, 1);
    EXPECT_EQ(broken->Breaks, 0);
    EXPECT_EQ(outside->Breaks, 0);
}

// Each blast reaches only the next breakable: from 256 it extends to 352, past the corner at 320
// but short of 384. From the fifth, at 512, it extends to 608, which leaves the one at 640
// standing.
TEST_F(TimedEffectTest, ShatterBlastsThroughItsThirdTickAndChainsAlongARowOfBreakables) {
    // Five touching breakables, then one past the blast's reach (96 units beyond the last's corner).
    std::vector<std::shared_ptr<Breakable>> row;
    for (float x : {256.0f, 320.0f, 384.0f, 448.0f, 512.0f, 640.0f}) {
        row.push_back(std::make_shared<Breakable>(fw::Vector2(x, 320.0f)));
        level->Objects.push_back(row.back());
    }
    row[0]->OnAreaHit();
    // The gameplay frame's walk: update each effect, drop the ones that ended.
    std::vector<size_t> broken;
    for (int frame = 0; frame < 400 && !MainGame::TimedEffects.empty(); ++frame) {
        auto& effects = MainGame::TimedEffects;
        // The walk goes by index because an update can break an object, and that appends a shatter
        // to this same vector, which may reallocate and invalidate iterators. The size is read
        // anew on each pass, so an appended effect is updated in the same frame. After an erase
        // the index stays put, since the next effect has moved into its slot.
        for (size_t i = 0; i < effects.size();) {
            effects[i]->Update(Time());
            if (effects[i]->Active)
                ++i;
            else
                effects.erase(effects.begin() + static_cast<std::ptrdiff_t>(i));
        }
        size_t n = 0;
        for (const auto& b : row) n += b->Alive ? 0 : 1;
        // Only changes in the count are kept, so two breakables falling in one frame would show as
        // a skipped number.
        if (broken.empty() || broken.back() != n) broken.push_back(n);
    }
    EXPECT_EQ(broken, (std::vector<size_t>{1, 2, 3, 4, 5}));
    for (size_t i = 0; i < 5; ++i) EXPECT_EQ(row[i]->Breaks, 1) << i;
    EXPECT_TRUE(row[5]->Alive);
    // Each shatter left explosion puffs through its first tick and a ring of eight sparks.
    size_t explosions = 0;
    for (const auto& p : MainGame::Particles) explosions += p->Kind == kind::KindParticleExplosion ? 1 : 0;
    EXPECT_EQ(explosions, 5u * 4u);
    EXPECT_EQ(MainGame::Projectiles.size(), 5u * 8u);
}

// ---- Glow section -------------------------------------------------------------------------------

class GlowSectionTest : public CombatTest {
protected:
    // The sizes matter because lights are drawn about their texture's centre: 90 x 90 gives the
    // origin (45, 45), and 110 x 98 gives (55, 49).
    void SetUp() override {
        CombatTest::SetUp();
        renderer.FlareGlow = std::make_shared<fw::Texture2D>("flare", 90, 90);
        renderer.JitterGlow = std::make_shared<fw::Texture2D>("jitter", 16, 16);
        renderer.RespawnGlow = std::make_shared<fw::Texture2D>("respawn", 32, 32);
        renderer.SparkGlowA = std::make_shared<fw::Texture2D>("spark_a", 110, 98);
        renderer.SparkGlowB = std::make_shared<fw::Texture2D>("spark_b", 54, 88);
        renderer.PelletGlow = std::make_shared<fw::Texture2D>("pellet", 16, 16);
    }
    // With recording on, the batch keeps each draw as a record that can be read back. A new batch
    // per call keeps the records of one case out of the next.
    std::vector<fw::DrawRecord> Draws() {
        fw::SpriteBatch batch(nullptr);
        batch.SetRecording(true);
        renderer.Draw(batch);
        return batch.Recorded();
    }
    template <class T, class... Args>
    T& AddEffect(int frame, float timer, Args&&... args) {
        auto effect = std::make_shared<T>(std::forward<Args>(args)...);
        effect->Frame = frame;
        effect->FrameTimer = timer;
        MainGame::TimedEffects.push_back(effect);
        return *effect;
    }
    // One list of alphas in draw order checks the number of lights, their order and their strength
    // together.
    static std::vector<int> Alphas(const std::vector<fw::DrawRecord>& draws) {
        std::vector<int> alphas;
        for (const auto& d : draws) alphas.push_back(d.Color.A);
        return alphas;
    }
    EntityRenderer renderer;
};

// The glow loses one step of alpha for every four of the timer, so half of 1000 gives 254 - 125 =
// 129. A longer timer does not brighten it further, and at 1 it still shows faintly; only at 0 is
// nothing drawn.
TEST_F(GlowSectionTest, RespawnGlowFadesAsTheTimerRunsOut) {
    auto player = std::make_shared<Player>();
    player->Position = {300.0f, 400.0f};
    MainGame::PlayerInstance = player;
    const struct {
        float Timer;
        int Alpha;  // -1: no glow
    } cases[] = {{0.0f, -1}, {1001.0f, 254}, {1000.0f, 254}, {500.0f, 129}, {1.0f, 5}};
    for (const auto& c : cases) {
        player->RespawnTimer = c.Timer;
        const auto draws = Draws();
        if (c.Alpha < 0) {
            EXPECT_TRUE(draws.empty()) << c.Timer;
            continue;
        }
        ASSERT_EQ(draws.size(), 1u) << c.Timer;
        EXPECT_EQ(draws[0].Texture, "respawn");
        EXPECT_EQ(draws[0].Color.A, c.Alpha) << c.Timer;
        EXPECT_EQ(draws[0].Position, fw::Vector2(280.0f, 300.0f));
        EXPECT_EQ(draws[0].Scale, fw::Vector2(4.0f, 4.0f));
        EXPECT_EQ(draws[0].Blend, fw::BlendState::Additive);
    }
}

// Lights come out in the order in which the effects were added, in groups of 3, 2, 3, 2, 1 and 2.
// A light at alpha 0 still makes a record, while a dark effect makes none, so the two differ in
// the list.
TEST_F(GlowSectionTest, EachEffectKindDrawsItsOwnLight) {
    const fw::Vector2 p(500.0f, 300.0f);
    AddEffect<DeathBurstEffect>(7, 0.0f, p);  // flares at 0, 60, 120
    AddEffect<BurstEffect>(8, 0.0f, p);       // the third flare gone
    AddEffect<ShatterEffect>(2, 10.0f, p);    // 100, 120, 120
    AddEffect<ImpactEffect>(40, 0.0f, p);     // 0 and 150
    AddEffect<JitterEffect>(3, 0.0f, p);      // one light
    AddEffect<JitterEffect>(4, 0.0f, p);      // dark
    AddEffect<JitterEffect>(6, 0.0f, p);      // dark
    AddEffect<SparkEffect>(1, 0.0f, p, 1);    // shifted right
    AddEffect<SparkEffect>(2, 0.0f, p, 0);    // only in frame 1
    AddEffect<SingleRingEffect>(1, 0.0f, p);  // none of these shine
    AddEffect<PuffEffect>(1, 0.0f, p, 0);
    AddEffect<BlastEffect>(1, 0.0f, p, 0);
    AddEffect<FlashEffect>(1, 0.0f, p);
    const auto draws = Draws();
    EXPECT_EQ(Alphas(draws), (std::vector<int>{0, 60, 120, 0, 40, 100, 120, 120, 0, 150, 250, 180, 180}));
    ASSERT_EQ(draws.size(), 13u);
    // The burst flares grow with the frame and the time within it.
    EXPECT_FLOAT_EQ(draws[5].Scale.X, 2.0f + 2.0f * (0.2f + 0.01f));
    // Indices 5 to 7 are the shatter's lights. Its frame 2 adds 0.2 and its timer of 10 adds 0.01,
    // so this scale is 1.1 + 2 * 0.21 = 1.52.
    EXPECT_FLOAT_EQ(draws[6].Scale.X, 1.1f + 2.0f * (0.2f + 0.01f));
    // The third light is held to a range rather than to one value.
    EXPECT_GE(draws[7].Scale.X, 1.0f);
    EXPECT_LT(draws[7].Scale.X, 2.0f);
    EXPECT_EQ(draws[0].Origin, fw::Vector2(45.0f, 45.0f));
    EXPECT_EQ(draws[0].Texture, "flare");
    EXPECT_EQ(draws[10].Texture, "jitter");
    EXPECT_EQ(draws[10].Position, p + fw::Vector2(64.0f, 64.0f));
    EXPECT_EQ(draws[10].Origin, fw::Vector2(8.0f, 8.0f));
    EXPECT_EQ(draws[11].Texture, "spark_a");
    EXPECT_EQ(draws[11].Position, p + fw::Vector2(96.0f, 0.0f));
    EXPECT_EQ(draws[11].Origin, fw::Vector2(55.0f, 49.0f));
    EXPECT_EQ(draws[12].Origin, fw::Vector2(27.0f, 44.0f));
}

// The glow takes a quarter turn only when the vertical speed is larger than the horizontal one, so
// (3, 3) stays level. In this table a negative component on either axis mirrors it. The turn is
// exactly 1.57, not a finer half of pi, which is why equality is tested.
TEST_F(GlowSectionTest, ShotsTurnAndMirrorByTheirVelocity) {
    const struct {
        fw::Vector2 Velocity;
        float Rotation;
        fw::SpriteEffects Flip;
    } cases[] = {
        {{3.0f, 3.0f}, 0.0f, fw::SpriteEffects::None},
        {{3.0f, -3.0f}, 0.0f, fw::SpriteEffects::FlipHorizontally},
        {{0.0f, -5.0f}, 1.57f, fw::SpriteEffects::FlipHorizontally},
        {{1.0f, 5.0f}, 1.57f, fw::SpriteEffects::None},
        {{-1.0f, 0.0f}, 0.0f, fw::SpriteEffects::FlipHorizontally},
        {{0.0f, 0.0f}, 0.0f, fw::SpriteEffects::None},
    };
    for (const auto& c : cases) {
        Projectile shot;
        shot.Velocity = c.Velocity;
        EXPECT_EQ(shot.GlowRotation(), c.Rotation) << c.Velocity.X << "," << c.Velocity.Y;
        EXPECT_EQ(shot.GlowFlip(), c.Flip) << c.Velocity.X << "," << c.Velocity.Y;
    }
    // The ring spark shines as strongly as it still is; the common bullet faintly; a bare shot not at all.
    auto spark = std::make_shared<RingSpark>(fw::Vector2(10.0f, 20.0f), fw::Vector2(0.0f, -6.0f));
    spark->Alpha = 130;
    MainGame::Projectiles = {spark, std::make_shared<Projectile>(),
                             std::make_shared<FoeBullet>(fw::Vector2(0.0f, 0.0f), fw::Vector2(6.0f, 0.0f))};
    const auto draws = Draws();
    EXPECT_EQ(Alphas(draws), (std::vector<int>{130, 50}));
    ASSERT_EQ(draws.size(), 2u);
    EXPECT_EQ(draws[0].Texture, "pellet");
    EXPECT_FLOAT_EQ(draws[0].Rotation, 1.57f);
    // This spark flies straight up, a direction for which the bare shot above reports a flip, yet
    // its light is drawn unmirrored.
    EXPECT_EQ(draws[0].Effects, fw::SpriteEffects::None);
    EXPECT_EQ(draws[0].Origin, fw::Vector2(8.0f, 8.0f));
    EXPECT_FLOAT_EQ(draws[1].Rotation, 0.0f);
}

}  // namespace
}  // namespace game
