// The foes' lights in the glow layer: each kind's draws in the states that light it (and one that
// does not), read from a recording batch; random sizes and strengths replayed from the same seed.
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "EnemyTestSupport.h"
#include "ExpectedDraws.h"
#include "enemies/bosses/CoreBoss.h"
#include "enemies/bosses/ForgeWarden.h"
#include "enemies/bosses/GateBoss.h"
#include "enemies/contact/BigCrawler.h"
#include "enemies/contact/DiagonalBouncer.h"
#include "enemies/contact/WallCrawler.h"
#include "enemies/shooters/BeamDrone.h"
#include "enemies/shooters/BeamHoverer.h"
#include "enemies/shooters/BeamWalker.h"
#include "enemies/shooters/PopUpShooter.h"
#include "enemies/spawners/CrawlerHatch.h"
#include "fw/Random.h"
#include "fw/Texture2D.h"
#include "gameplay/EntityRenderer.h"
#include "names/AssetNames.h"

namespace game::test {
namespace {

// Checks foe lights by recording what a foe draws and comparing it with a list built by hand. Each
// table entry pairs a maker, which puts a foe into one state, with a function that builds the
// expected draws for it. The foe draws from MainGame::SharedRandom and the expectation from a
// second generator with the same seed, so both must ask for the same numbers in the same order.
// The last test instead runs the whole renderer over the level's foes and checks which of them are
// near enough to the camera to glow.
const fw::Vector2 SpotOfTheFoe(500.7f, 300.4f);
// Some lights are expected at the exact position and others at the truncated one, so a case has to
// pick the right constant: x is 500.7 in the first and 500 in this one.
const fw::Vector2 SpotOfTheFoeWhole(500.0f, 300.0f);  // the position truncated
// Half of pi. The beams are stretched along their texture's x axis and turned by the aim angle
// less this, so an aim of half pi gives a rotation of zero.
constexpr float QuarterTurn = 1.5707964f;
const fw::Color HalfWhite = fw::Color::White() * 0.5f;
fw::Color WhiteOfAlpha(int a) { return fw::Color::FromInts(255, 255, 255, a); }

// One foe in one state. The maker runs once per case, but the expectation runs once per seed on
// that same foe, so it should only read the foe and must not change the state that the next seed
// draws.
struct KindCase {
    const char* name;
    std::function<std::shared_ptr<Enemy>()> make;
    // Called after the foe has drawn. The generator starts from the seed the foe's own draw
    // started from, so a number left out or taken in another order shifts every later value.
    std::function<std::vector<ExpectedDraw>(Enemy&, fw::Random&)> expect;
    // Copied to MainGame::EffectPassMode before the foe is made. Cases leave it at 1 unless they
    // check that a light goes out with the pass at 0.
    int effectPass = 1;
};

// Returns the concrete type so that a maker can set fields before the pointer is converted to
// Enemy. It needs a constructor that takes the position alone; BigCrawler takes more, so it has
// its own maker.
template <class T>
std::shared_ptr<T> PlacedFoe() {
    return std::make_shared<T>(SpotOfTheFoe);
}

// The two muzzle flares, their sizes from the generator.
void MuzzleFlares(std::vector<ExpectedDraw>& out, fw::Vector2 at, fw::Random& r) {
    // The larger flare takes the first number and the smaller the second. With 0.5 and then 0.4
    // the scales are 0.1 + 0.5 = 0.6 and 0.1 + 0.75 * 0.4 = 0.4.
    const float big = 0.1f + static_cast<float>(r.NextDouble());
    // The origin is the centre of the 90 by 90 flare texture made in SetUp, so both flares grow
    // evenly around the muzzle whatever their size.
    out.push_back({"flare", at, std::nullopt, fw::Color::White(), 0.0f, {45.0f, 45.0f}, {big, big}});
    const float small = 0.1f + 0.75f * static_cast<float>(r.NextDouble());
    out.push_back({"flare", at, std::nullopt, fw::Color::White(), 0.0f, {45.0f, 45.0f}, {small, small}});
}

ExpectedDraw BeamDraw(const std::string& texture, fw::Vector2 at, float angle) {
    // An x origin of 0 starts the beam at the given point, and the x scale of 100 stretches it
    // away from there. An aim of 0.5 becomes a rotation of about -1.07.
    return {texture, at, std::nullopt, WhiteOfAlpha(200), angle - QuarterTurn, {0.0f, 5.0f}, {100.0f, 4.0f}};
}

// For the dark states: no draw is expected and no random number is taken.
std::vector<ExpectedDraw> NoGlowDraws(Enemy&, fw::Random&) { return {}; }

// The timer alone picks the light here: 10 is dark, 11 and 20 show body and flares, 30 the body
// only, and 50 body and beam. The aim angle is fixed, and it only shows in the beam's rotation.
std::shared_ptr<Enemy> AimedPopUp(int timer, int facing) {
    auto p = PlacedFoe<PopUpShooter>();
    p->ShotTimer = timer;
    p->Facing = facing;
    p->AimAngle = 0.5f;
    return p;
}

// Part of each lit state of this foe, and put first in the list because the body is drawn before
// flares or beam. It takes no random number, so the flares' sizes still come from the first two.
std::vector<ExpectedDraw> PopUpBodyGlow(Enemy& e) {
    auto& p = dynamic_cast<PopUpShooter&>(e);
    const auto flip = p.Facing == 1 ? fw::SpriteEffects::None : fw::SpriteEffects::FlipHorizontally;
    return {{p.GlowTexture->Name(),
             SpotOfTheFoe + fw::Vector2(0.0f, -4.0f),
             std::nullopt,
             WhiteOfAlpha(200),
             0.0f,
             {55.0f, 23.0f},
             {4.0f, 4.0f},
             flip}};
}

// Frame and beam time are separate conditions. Frame 10 is dark even at beam time 300; frame 11
// shows beam and flares at 300, but only the flares at 600.
std::shared_ptr<Enemy> BeamingGateBoss(int frame, float beamTimer) {
    auto g = PlacedFoe<GateBoss>();
    g->CurrentAction = GateBoss::Beam;
    g->Frame = frame;
    g->BeamTimer = beamTimer;
    g->BeamAngle = 2.0f;
    g->Facing = 1;
    return g;
}

std::shared_ptr<Enemy> SweepingCoreBoss(int frame) {
    auto b = PlacedFoe<CoreBoss>();
    b->CurrentAction = CoreBoss::BeamSweep;
    b->Frame = frame;
    return b;
}

// Serves both the steady start of the sweep and its flicker, choosing by the foe's frame. The
// frame of -1 is dark and must be paired with NoGlowDraws, since this function would expect a
// laser for it.
std::vector<ExpectedDraw> CoreBossLasers(Enemy& e, fw::Random& r) {
    auto& b = dynamic_cast<CoreBoss&>(e);
    std::vector<ExpectedDraw> out;
    const auto laser = [&](int alpha) {
        // Taken after the strength, because the caller's argument is evaluated before the lambda
        // body runs. A draw of 40 gives a height scale of 4.0; dividing by 10.0f keeps the tenths.
        const float h = static_cast<float>(r.Next(37, 44)) / 10.0f;
        out.push_back({b.BeamGlowTexture->Name(),
                       SpotOfTheFoeWhole + fw::Vector2(132.0f, 32.0f),
                       fw::Rectangle(0, 0, 1, 48),
                       WhiteOfAlpha(alpha),
                       0.0f,
                       {0.0f, 22.0f},
                       {1000.0f, h}});
    };
    // The steady laser takes two numbers, strength and then height, with no chance roll before
    // them.
    if (b.Frame < 2) {
        laser(r.Next(200, 255));
        return out;
    }
    // Each of the four tries takes one number for its chance, and two more only when that is 0.
    // The count of numbers used therefore depends on the rolls, and the expectation has to branch
    // exactly as the foe does.
    for (int i = 0; i < 4; ++i)
        if (r.Next(2) == 0) laser(r.Next(255));
    return out;
}

// The stage, the body frame and the arc's own frame each matter. With ArcLeft, frame 6 and arc
// frame 4 light up, while arc frame 5 or body frame 9 leaves the foe dark.
std::shared_ptr<Enemy> StagedForgeWarden(int stage, int frame, int arcFrame) {
    auto b = PlacedFoe<ForgeWarden>();
    b->CurrentStage = stage;
    b->Frame = frame;
    b->Arc.Frame = arcFrame;
    return b;
}

std::shared_ptr<Enemy> HangingBigCrawler(int hang, bool dropping, int health, int facing) {
    auto b = std::make_shared<BigCrawler>(SpotOfTheFoe, 1, fw::Vector2(0.0f, 0.0f));
    // Set again after construction, so the expected places hold whatever the constructor makes of
    // the point it is given.
    b->Position = SpotOfTheFoe;
    b->HangFrames = hang;
    b->Dropping = dropping;
    b->Health = health;
    b->Facing = facing;
    // Frame and row differ so that swapping them would show: column 1 and row 2 give (48, 96) on
    // the 48 by 48 crawl sheet and (58, 142) on the 58 by 71 drop sheet.
    b->Frame = 1;
    b->Row = 2;
    // Expected as the rotation of the crawl sheet poses, while the dropping pose must ignore it
    // and stay at 0.
    b->SurfaceAngle = 0.75f;
    return b;
}

// Goes through the registry to get the name the loaded texture carries, since that is what the
// expected draw is compared by.
std::string RegisteredName(const char* asset) { return MainGame::TextureRegistryInstance->Get(asset)->Name(); }

// What the clinging, broken and crawling poses share: strength 50, the surface angle, and an
// origin at the centre of a 48 by 48 cell. Only place, cell and flip are left to the case.
ExpectedDraw CrawlPoseDraw(fw::Vector2 at, fw::Rectangle source, fw::SpriteEffects flip) {
    return {RegisteredName(asset::AssetBigCrawlerSheet),
            at,
            source,
            WhiteOfAlpha(50),
            0.75f,
            {24.0f, 24.0f},
            {4.0f, 4.0f},
            flip};
}

// Lays the strip out from the foe's centre. At width 320 the pieces start at -160 for the left
// cap, -96, -32 and 32 for the middles, and 96 for the right cap, each 64 after the last.
std::vector<ExpectedDraw> HatchStripDraws(Enemy& e) {
    auto& h = dynamic_cast<CrawlerHatch&>(e);
    // The 2 is the frame set by the maker, so the cell starts at x 32. The caps and the middles
    // all use the same cell of their own textures.
    const fw::Rectangle source(2 * 16, 0, 16, 4);
    const float y = SpotOfTheFoe.Y - 4.0f;
    std::vector<ExpectedDraw> out{
        {h.LeftCapTexture->Name(), {SpotOfTheFoe.X - 160.0f, y}, source, HalfWhite, 0.0f, {0.0f, 0.0f}}};
    for (int i = 0; i < 3; ++i)  // (320 - 128) / 64 middle segments
        out.push_back({h.MiddleTexture->Name(),
                       {SpotOfTheFoe.X - 96.0f + 64.0f * static_cast<float>(i), y},
                       source,
                       HalfWhite,
                       0.0f,
                       {0.0f, 0.0f}});
    // The right edge less one piece of 64, so the cap ends at +160 and starts where the last
    // middle piece stops.
    out.push_back(
        {h.RightCapTexture->Name(), {SpotOfTheFoe.X + 160.0f - 64.0f, y}, source, HalfWhite, 0.0f, {0.0f, 0.0f}});
    return out;
}

// Only makers are stored here, and the foes themselves are built in the test body once the fixture
// is set up. Many states come in pairs on both sides of a limit, so moving a limit by one should
// break a case.
std::vector<KindCase> KindCases() {
    return {
        {"WallCrawler: random strength, its sprite's flip",
         [] {
             auto c = PlacedFoe<WallCrawler>();
             // Set on the foe's sprite to check that the glow is mirrored along with it.
             c->Flip = fw::SpriteEffects::FlipHorizontally;
             return c;
         },
         [](Enemy&, fw::Random& r) {
             // The strength is the single random number this foe takes. The origin of 13 is the
             // centre of the 26 by 26 texture from SetUp.
             return std::vector<ExpectedDraw>{{"crawler",
                                               SpotOfTheFoe,
                                               std::nullopt,
                                               WhiteOfAlpha(r.Next(255)),
                                               0.0f,
                                               {13.0f, 13.0f},
                                               {4.0f, 4.0f},
                                               fw::SpriteEffects::FlipHorizontally}};
         }},
        {"DiagonalBouncer: random strength", [] { return PlacedFoe<DiagonalBouncer>(); },
         [](Enemy&, fw::Random& r) {
             return std::vector<ExpectedDraw>{
                 {"mover", SpotOfTheFoe, std::nullopt, WhiteOfAlpha(r.Next(255)), 0.0f, {10.0f, 10.0f}}};
         }},
        {"PopUpShooter at 10: dark", [] { return AimedPopUp(10, 1); }, NoGlowDraws},
        {"PopUpShooter aiming: body and flares", [] { return AimedPopUp(20, 1); },
         [](Enemy& e, fw::Random& r) {
             auto out = PopUpBodyGlow(e);
             // With Facing at 1 the muzzle is expected at 196 towards negative x; the firing case
             // has Facing at -1 and the muzzle at positive 196.
             MuzzleFlares(out, SpotOfTheFoe + fw::Vector2(-196.0f, -4.0f), r);
             return out;
         }},
        {"PopUpShooter at 11, the first lit timer: body and flares", [] { return AimedPopUp(11, 1); },
         [](Enemy& e, fw::Random& r) {
             auto out = PopUpBodyGlow(e);
             MuzzleFlares(out, SpotOfTheFoe + fw::Vector2(-196.0f, -4.0f), r);
             return out;
         }},
        {"PopUpShooter at 30: body only", [] { return AimedPopUp(30, 1); },
         [](Enemy& e, fw::Random&) { return PopUpBodyGlow(e); }},
        {"PopUpShooter firing left: body and beam", [] { return AimedPopUp(50, -1); },
         [](Enemy& e, fw::Random&) {
             auto out = PopUpBodyGlow(e);
             // The beam starts from the truncated position, at (696, 296), although the body glow
             // of the same foe keeps its fractions.
             out.push_back(BeamDraw(dynamic_cast<PopUpShooter&>(e).BeamTexture->Name(),
                                    SpotOfTheFoeWhole + fw::Vector2(196.0f, -4.0f), 0.5f));
             return out;
         }},
        {"BeamDrone firing",
         [] {
             auto d = PlacedFoe<BeamDrone>();
             // A drone left as constructed stays dark, so this burst time is part of what lights
             // the beam.
             d->BurstTimer = 100.0f;
             d->Velocity = {2.0f, 0.0f};
             d->AimAngle = 1.0f;
             d->BeamWidth = 150;
             return d;
         },
         [](Enemy& e, fw::Random&) {
             // Written out because BeamDraw does not fit: the origin is 5.5 and the length scale
             // is the drone's own BeamWidth of 150. The rotation is 1.0 less a quarter turn, about
             // -0.57.
             return std::vector<ExpectedDraw>{{dynamic_cast<BeamDrone&>(e).BeamTexture->Name(),
                                               SpotOfTheFoeWhole + fw::Vector2(28.0f, 2.0f),
                                               std::nullopt,
                                               WhiteOfAlpha(200),
                                               1.0f - QuarterTurn,
                                               {0.0f, 5.5f},
                                               {150.0f, 4.0f}}};
         }},
        {"BeamDrone patrolling: dark", [] { return PlacedFoe<BeamDrone>(); }, NoGlowDraws},
        {"GateBoss at frame 10: dark", [] { return BeamingGateBoss(10, 300.0f); }, NoGlowDraws},
        {"GateBoss firing: beam and flares", [] { return BeamingGateBoss(11, 300.0f); },
         [](Enemy& e, fw::Random& r) {
             // The beam comes before the flares and starts at the truncated (512, 300), while the
             // flares sit at the exact (512.7, 300.4).
             std::vector<ExpectedDraw> out{BeamDraw(dynamic_cast<GateBoss&>(e).BeamTexture->Name(),
                                                    SpotOfTheFoeWhole + fw::Vector2(12.0f, 0.0f), 2.0f)};
             MuzzleFlares(out, SpotOfTheFoe + fw::Vector2(12.0f, 0.0f), r);
             return out;
         }},
        {"GateBoss at beam time 600: flares only", [] { return BeamingGateBoss(11, 600.0f); },
         [](Enemy&, fw::Random& r) {
             std::vector<ExpectedDraw> out;
             MuzzleFlares(out, SpotOfTheFoe + fw::Vector2(12.0f, 0.0f), r);
             return out;
         }},
        {"CrawlerHatch of width 320: two caps and three middles",
         [] {
             auto h = PlacedFoe<CrawlerHatch>();
             // Wide enough for middle pieces: the two caps take 128 of the 320 and leave 192,
             // which is three pieces of 64.
             h->Size.X = 320.0f;
             h->Frame = 2;
             return h;
         },
         [](Enemy& e, fw::Random&) { return HatchStripDraws(e); }},
        {"CrawlerHatch with the effect pass off", [] { return PlacedFoe<CrawlerHatch>(); }, NoGlowDraws, 0},
        {"CoreBoss before its sweep: dark", [] { return SweepingCoreBoss(-1); }, NoGlowDraws},
        {"CoreBoss starting its sweep: one laser", [] { return SweepingCoreBoss(0); }, CoreBossLasers},
        {"CoreBoss starting its sweep, frame 1: one laser", [] { return SweepingCoreBoss(1); }, CoreBossLasers},
        {"CoreBoss on frame 2: the flicker starts, up to four lasers", [] { return SweepingCoreBoss(2); },
         CoreBossLasers},
        {"CoreBoss sweeping: up to four lasers", [] { return SweepingCoreBoss(3); }, CoreBossLasers},
        {"ForgeWarden arc left on an even arc frame", [] { return StagedForgeWarden(ForgeWarden::ArcLeft, 6, 4); },
         [](Enemy&, fw::Random&) {
             // (483.2 - 300.4) truncated to 182, then 182 / 4 rows.
             return std::vector<ExpectedDraw>{{"strip",
                                               SpotOfTheFoe + fw::Vector2(-144.0f, 92.0f),
                                               fw::Rectangle(96, 0, 48, 45),
                                               fw::Color::White(),
                                               0.0f,
                                               {0.0f, 0.0f},
                                               {4.0f, 4.0f},
                                               fw::SpriteEffects::None,
                                               0.0f}};
         }},
        {"ForgeWarden arc right", [] { return StagedForgeWarden(ForgeWarden::ArcRight, 8, 0); },
         [](Enemy&, fw::Random&) {
             // Arc frame 0 uses the cell at x 0, where arc frame 4 in the left case uses the one
             // at 96. The height is 45 rows again, because it depends on the foe's y and not on
             // the stage.
             return std::vector<ExpectedDraw>{{"strip",
                                               SpotOfTheFoe + fw::Vector2(-32.0f, 92.0f),
                                               fw::Rectangle(0, 0, 48, 45),
                                               fw::Color::White(),
                                               0.0f,
                                               {0.0f, 0.0f},
                                               {4.0f, 4.0f},
                                               fw::SpriteEffects::None,
                                               0.0f}};
         }},
        {"ForgeWarden on an odd arc frame: dark", [] { return StagedForgeWarden(ForgeWarden::ArcLeft, 6, 5); },
         NoGlowDraws},
        {"ForgeWarden at frame 9: dark", [] { return StagedForgeWarden(ForgeWarden::ArcLeft, 9, 4); }, NoGlowDraws},
        {"BigCrawler clinging", [] { return HangingBigCrawler(5, false, 8, 1); },
         [](Enemy&, fw::Random&) {
             // Clinging lifts the light by 10 and shows the cell at (96, 48), which is not the one
             // that Frame 1 and Row 2 would pick.
             return std::vector<ExpectedDraw>{CrawlPoseDraw(SpotOfTheFoe - fw::Vector2(0.0f, 10.0f),
                                                            fw::Rectangle(96, 48, 48, 48), fw::SpriteEffects::None)};
         }},
        {"BigCrawler clinging, broken", [] { return HangingBigCrawler(5, false, 0, -1); },
         [](Enemy&, fw::Random&) {
             // At health 0 the same hang shows the ordinary Frame and Row cell with no lift.
             // Facing is -1 here, yet no mirroring is expected, unlike in the crawling case.
             return std::vector<ExpectedDraw>{
                 CrawlPoseDraw(SpotOfTheFoe, fw::Rectangle(48, 96, 48, 48), fw::SpriteEffects::None)};
         }},
        {"BigCrawler dropping", [] { return HangingBigCrawler(0, true, 8, 1); },
         [](Enemy&, fw::Random&) {
             // The drop has its own sheet with cells of 58 by 71, so Frame 1 and Row 2 land on
             // (58, 142). The origin is half a cell, with 71 / 2 cut to 35.
             return std::vector<ExpectedDraw>{{RegisteredName(asset::AssetBigCrawlerDropSheet),
                                               SpotOfTheFoe - fw::Vector2(0.0f, 84.0f),
                                               fw::Rectangle(58, 142, 58, 71),
                                               WhiteOfAlpha(50),
                                               0.0f,
                                               {29.0f, 35.0f}}};
         }},
        {"BigCrawler crawling left", [] { return HangingBigCrawler(0, false, 8, -1); },
         [](Enemy&, fw::Random&) {
             // The same cell as the broken pose, but crawling follows Facing and mirrors it at -1.
             return std::vector<ExpectedDraw>{
                 CrawlPoseDraw(SpotOfTheFoe, fw::Rectangle(48, 96, 48, 48), fw::SpriteEffects::FlipHorizontally)};
         }},
        {"BigCrawler with the effect pass off", [] { return HangingBigCrawler(0, false, 8, 1); }, NoGlowDraws, 0},
        {"BeamHoverer beaming: two flickering lights",
         [] {
             auto f = PlacedFoe<BeamHoverer>();
             f->Row = BeamHoverer::Beaming;
             // The beam is lit at frame 2 and still dark at frame 1, which the opening case
             // checks.
             f->Frame = 2;
             return f;
         },
         [](Enemy& e, fw::Random& r) {
             auto& f = dynamic_cast<BeamHoverer&>(e);
             std::vector<ExpectedDraw> out;
             const fw::Vector2 at = SpotOfTheFoeWhole + fw::Vector2(0.0f, 64.0f);
             // Each light rolls for itself, and the second roll is made whether or not the first
             // light showed. Rolls of 7 and then 3 give sheet A alone; 4 is still dark and 5 is
             // lit.
             if (r.Next(10) > 4)
                 out.push_back({f.BeamSheetA->Name(),
                                at,
                                std::nullopt,
                                HalfWhite,
                                0.0f,
                                {4.0f, 0.0f},
                                {4.0f, 700.0f},
                                fw::SpriteEffects::None,
                                0.0f});
             if (r.Next(10) > 4)
                 out.push_back({f.BeamSheetB->Name(),
                                at,
                                std::nullopt,
                                HalfWhite,
                                0.0f,
                                {8.0f, 0.0f},
                                {4.0f, 700.0f},
                                fw::SpriteEffects::None,
                                0.0f});
             return out;
         }},
        {"BeamHoverer opening its beam: dark",
         [] {
             auto f = PlacedFoe<BeamHoverer>();
             f->Row = BeamHoverer::Beaming;
             f->Frame = 1;
             return f;
         },
         NoGlowDraws},
        {"BeamWalker: flickers on a chance", [] { return PlacedFoe<BeamWalker>(); },
         [](Enemy& e, fw::Random& r) {
             std::vector<ExpectedDraw> out;
             // The roll is taken even when nothing is drawn. A result of 4 or less leaves the list
             // empty, so darkness is the correct outcome for such a seed.
             if (r.Next(10) > 4)
                 out.push_back({dynamic_cast<BeamWalker&>(e).LightTexture->Name(),
                                SpotOfTheFoeWhole,
                                std::nullopt,
                                HalfWhite,
                                0.0f,
                                {21.0f, 33.0f},
                                {4.0f, 4.0f},
                                fw::SpriteEffects::None,
                                0.0f});
             return out;
         }},
    };
}

// Gives the renderer four glow textures of its own, with short names that the expected draws refer
// to. Foes that load their own light textures are matched by the name read from the foe instead.
class FoeGlowTest : public FoeTest {
protected:
    void SetUp() override {
        FoeTest::SetUp();
        // The sizes matter as well as the names: the expected origins of 13, 10 and 45 are the
        // centres of the 26, 20 and 90 wide textures.
        renderer.CrawlerGlow = std::make_shared<fw::Texture2D>("crawler", 26, 26);
        renderer.MoverGlow = std::make_shared<fw::Texture2D>("mover", 20, 20);
        renderer.FlareGlow = std::make_shared<fw::Texture2D>("flare", 90, 90);
        renderer.StripGlow = std::make_shared<fw::Texture2D>("strip", 576, 120);
    }
    EntityRenderer renderer;
};

TEST_F(FoeGlowTest, EachKindsLightOnRecordedDraws) {
    for (const KindCase& c : KindCases()) {
        SCOPED_TRACE(c.name);
        // Set for every case, not only for the ones that turn it off, because it is a global and
        // would otherwise carry over into the next case.
        MainGame::EffectPassMode = c.effectPass;
        std::shared_ptr<Enemy> foe = c.make();
        // Several seeds, so that the random kinds show each of their branches.
        for (int seed = 1; seed <= 8; ++seed) {
            // Seeded after the foe is made, so random numbers used by its constructor cannot put
            // the two generators out of step.
            MainGame::SharedRandom.Seed(seed);
            fw::Random replay(seed);
            const auto got = RecordDraws([&](fw::SpriteBatch& batch) { foe->DrawGlow(batch, renderer); });
            ExpectDraws(got, c.expect(*foe, replay));
        }
    }
}

// Goes through the renderer's whole Draw, because the distance check is not part of what the table
// test exercises. The limits are exclusive: offsets of 899 and 499 glow, while 900 across or 500
// down do not.
TEST_F(FoeGlowTest, OnlyFoesInsideTheWindowAroundTheCameraGlow) {
    auto crawler = PlacedFoe<WallCrawler>();
    level->Foes.push_back(crawler);
    const fw::Vector2 camera = MainGame::CameraInstance->Position;
    const struct {
        fw::Vector2 Offset;
        bool Glows;
    } cases[] = {{{899.0f, 499.0f}, true},
                 {{900.0f, 0.0f}, false},
                 {{-900.0f, 0.0f}, false},
                 {{0.0f, 500.0f}, false},
                 {{0.0f, -499.0f}, true}};
    for (const auto& c : cases) {
        // The one crawler is moved from place to place around a camera position read once, so the
        // offsets are exact distances from the camera.
        crawler->Position = camera + c.Offset;
        fw::SpriteBatch batch(nullptr);
        batch.SetRecording(true);
        renderer.Draw(batch);
        int glows = 0;
        // Draw may record other things too, so only draws with the crawler's glow texture are
        // counted.
        for (const auto& d : batch.Recorded()) glows += d.Texture == "crawler" ? 1 : 0;
        EXPECT_EQ(glows, c.Glows ? 1 : 0) << c.Offset.X << "," << c.Offset.Y;
    }
}

}  // namespace
}  // namespace game::test
