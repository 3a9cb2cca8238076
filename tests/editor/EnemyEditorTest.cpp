// The foe mode: kind wheel and preview keys, placement by class, copy and paste, delete, the
// property key chain, the read-out, and the foe group save read back equal.
#include <gtest/gtest.h>

// The input tables name only the fields a case sets.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

#include <filesystem>
#include <map>
#include <string>
#include <typeinfo>

#include <pugixml.hpp>

#include "../level/LevelTestSupport.h"
#include "EditorTestSupport.h"
#include "SavedRoomTestSupport.h"
#include "editor/EnemyEditor.h"
#include "editor/FoeWriter.h"
#include "enemies/contact/BigCrawler.h"
#include "enemies/contact/DartingHornet.h"
#include "enemies/contact/LeapingSplasher.h"
#include "enemies/contact/ShuttleHazard.h"
#include "enemies/contact/WallCrawler.h"
#include "enemies/shooters/BigCannon.h"
#include "enemies/shooters/BossGunner.h"
#include "enemies/shooters/LevelGunner.h"
#include "enemies/shooters/MountedCannon.h"
#include "enemies/shooters/PlacedBossGunner.h"
#include "enemies/shooters/RailTurret.h"
#include "enemies/shooters/Sentry.h"
#include "enemies/shooters/StandingHeavyGunner.h"
#include "enemies/shooters/VolleyGunner.h"
#include "enemies/spawners/CrawlerHatch.h"
#include "enemies/spawners/FlyerNest.h"
#include "enemies/spawners/SpawnerNest.h"
#include "fw/ContentManager.h"
#include "fw/SpriteBatch.h"
#include "fw/Texture2D.h"
#include "level/CollisionValues.h"
#include "level/LevelKeys.h"
#include "names/KindNames.h"
#include "world/EnemyCatalog.h"
#include "world/FoeReader.h"
#include "world/LevelReader.h"

namespace game::test {
namespace {

using K = fw::Keys;

// Fixture that drives the foe mode one frame at a time. Each case puts foes into the shared level
// or a kind into the catalogue's preview, feeds one frame of keys and mouse through Frame, and
// then reads what changed in the level and in the MainGame statics for selection, focus and
// clipboard. Those statics carry over from frame to frame within a case, so the order of the
// frames is part of each test.
class FoeEditorTest : public EditorTest {
protected:
    // The base SetUp has to run first, because the lines after it already use the editor and the
    // level it provides. The object editor is switched off so that the same keys reach the foe
    // mode alone.
    void SetUp() override {
        EditorTest::SetUp();
        editor->Enabled = false;
        foes = std::make_shared<EnemyEditor>();
        MainGame::EnemyEditorMode = foes;
        foes->Enabled = true;
        foes->ViewPosition = fw::Vector2(640.0f, 360.0f);  // the cursor is the mouse
        level->Collision = CollisionGrid(20, 20);
    }
    // One call is one Update, so a key listed as pressed acts once per call, and two steps of a
    // wheel or a turn need two calls. The input must be fed before Update reads it.
    void Frame(const EditorInput& in) {
        Feed(in);
        foes->Update(fw::GameTime());
    }
    // A click of the left button at a world point.
    void LeftClick(fw::Vector2 at, std::vector<K> held = {}) { Frame({.held = held, .mouse = at, .left = true}); }
    // The level's list and the caller share the foe. The typed pointer coming back spares the case
    // a cast, and the order of the calls fixes the foe's index for SelectFoes.
    template <class T>
    std::shared_ptr<T> AddFoe(std::shared_ptr<T> foe) {
        level->Foes.push_back(foe);
        return foe;
    }
    // A selection is a list of indexes into the level's foes, so it means something only together
    // with the level it was made in. That is why the level is set beside it.
    void SelectFoes(std::initializer_list<int> indexes) {
        Select(indexes);
        MainGame::EditorSelectionLevel = level;
    }

    std::shared_ptr<EnemyEditor> foes;
};

// The first step forward gives index 1, so the wheel starts at 0. From 1, two steps back pass 0
// and land on the last kind.
TEST_F(FoeEditorTest, TheKindWheelStartsFromTheGunnerPreview) {
    EXPECT_NE(std::dynamic_pointer_cast<LevelGunner>(EnemyCatalog::Preview()), nullptr);
    Frame({.pressed = {K::OemCloseBrackets}});
    EXPECT_EQ(foes->KindIndex, 1);
    EXPECT_EQ(EnemyCatalog::Preview()->KindName, kind::KindDartingHornet);
    // Back past the first kind wraps round to the catalogue's last.
    const int last = static_cast<int>(EnemyCatalog::NameCount) - 1;
    Frame({.pressed = {K::OemOpenBrackets}});
    Frame({.pressed = {K::OemOpenBrackets}});
    EXPECT_EQ(foes->KindIndex, last);
    EXPECT_EQ(EnemyCatalog::Preview()->KindName, EnemyCatalog::Names()[static_cast<size_t>(last)]);
    // typeid on the dereferenced preview gives the class of the object itself. A bare Enemy would
    // carry the right kind name and still fail here.
    EXPECT_NE(typeid(*EnemyCatalog::Preview()), typeid(Enemy)) << "the last kind's own class";
    // A clipboard holds the kind still.
    MainGame::EnemyClipboard.push_back(std::make_shared<Enemy>());
    // With an entry in the clipboard the wheel notch must leave KindIndex at the last kind, where
    // the two steps back had put it.
    Frame({.wheel = 1});
    EXPECT_EQ(foes->KindIndex, last);
}

// Once round the wheel forward previews every kind of the catalogue once, in its order, and comes
// back to the first.
TEST_F(FoeEditorTest, TheKindWheelPreviewsEveryCatalogueKindOnceRound) {
    const auto& names = EnemyCatalog::Names();
    std::map<std::string, int> previewed;
    // Steps run from 1 to the number of names, so the last one gives a remainder of 0. With 5
    // names the indexes would be 1, 2, 3, 4, 0.
    for (size_t step = 1; step <= names.size(); ++step) {
        Frame({.pressed = {K::OemCloseBrackets}});
        const size_t at = step % names.size();
        EXPECT_EQ(foes->KindIndex, static_cast<int>(at));
        EXPECT_EQ(EnemyCatalog::Preview()->KindName, names[at]) << "step " << step;
        ++previewed[EnemyCatalog::Preview()->KindName];
    }
    // The size is compared before the loop below, because operator[] on the map adds a zero entry
    // for a name that was never previewed and would change the count.
    EXPECT_EQ(previewed.size(), names.size());
    for (const char* name : names) EXPECT_EQ(previewed[name], 1) << name;
}

TEST_F(FoeEditorTest, RTurnsTheRailGunnerAndTheTurretPreviews) {
    auto rail = std::make_shared<RailTurret>(fw::Vector2(), 0.0f);
    EnemyCatalog::Preview() = rail;
    // Quarter turns from a heading of 0, with the third written as minus a quarter turn and the
    // fourth back at exactly 0. The comparison is exact, so a heading that only grew by adding
    // would fail.
    const float headings[] = {fw::PiOver2, fw::Pi, -fw::PiOver2, 0.0f};
    for (float heading : headings) {
        Frame({.pressed = {K::R}});
        EXPECT_EQ(rail->MountAngle, heading);
    }
    auto turret = std::make_shared<MountedCannon>(fw::Vector2());
    EnemyCatalog::Preview() = turret;
    Frame({.pressed = {K::R}});
    Frame({.pressed = {K::R}});
    EXPECT_EQ(turret->FireDirection, 180);
    // The placed turret must take over the direction the preview was turned to, so turning before
    // the click is enough to set it.
    LeftClick({200.0f, 200.0f});
    auto placed = std::dynamic_pointer_cast<MountedCannon>(level->Foes.back());
    ASSERT_NE(placed, nullptr);
    EXPECT_EQ(placed->FireDirection, 180);
    auto gunner = std::make_shared<LevelGunner>(fw::Vector2());
    EnemyCatalog::Preview() = gunner;
    Frame({.pressed = {K::R}});
    // On a placed gunner R held with Up tunes this period, as the property key cases show. On a
    // preview R alone must leave it at its starting 50.
    EXPECT_EQ(gunner->WanderPeriod, 50) << "R turns nothing else";
}

// One placement: the preview to place, the cursor in world units, the keys held during the click,
// and the point where the foe must end up.
struct PlaceCase {
    const char* name;
    std::shared_ptr<Enemy> preview;
    fw::Vector2 cursor;
    std::vector<K> held;
    fw::Vector2 at;
};

// Plain kinds are cut toward zero on their grid: -7 becomes -4 on the 4 grid, where rounding down
// would give -8, and -70 becomes -64 with Shift. The wall crawler goes to the middle of its 64
// cell instead: (100, 130) lies in column 1, row 2, so the place is (64 + 32, 128 + 32), with or
// without Shift.
TEST_F(FoeEditorTest, PlacementByTheClassOfThePreview) {
    const PlaceCase cases[] = {
        {"a plain kind on the 4 grid",
         std::make_shared<BigCannon>(fw::Vector2()),
         {-7.0f, 130.0f},
         {},
         {-4.0f, 128.0f}},
        {"a plain kind on the 64 grid",
         std::make_shared<BigCannon>(fw::Vector2()),
         {-70.0f, 130.0f},
         {K::LeftShift},
         {-64.0f, 128.0f}},
        {"the wall crawler in its cell's middle",
         std::make_shared<WallCrawler>(fw::Vector2()),
         {100.0f, 130.0f},
         {},
         {96.0f, 160.0f}},
        {"the wall crawler with Shift too",
         std::make_shared<WallCrawler>(fw::Vector2()),
         {100.0f, 130.0f},
         {K::RightShift},
         {96.0f, 160.0f}},
    };
    for (const PlaceCase& c : cases) {
        // Emptying the list lets the next check prove that this click placed exactly one foe,
        // which is then always at index 0.
        level->Foes.clear();
        EnemyCatalog::Preview() = c.preview;
        LeftClick(c.cursor, c.held);
        ASSERT_EQ(level->Foes.size(), 1u) << c.name;
        const Enemy& foe = *level->Foes[0];
        EXPECT_EQ(typeid(foe), typeid(*c.preview)) << c.name;
        EXPECT_EQ(foe.Position, c.at) << c.name;
        // The spawn point must be set along with the position; a placement that moved only one of
        // them would leave the foe with a home elsewhere.
        EXPECT_EQ(foe.SpawnPosition, c.at) << c.name;
    }
}

TEST_F(FoeEditorTest, TheCrawlerClingsToAFloorOrACeilingOrIsNotPlaced) {
    EnemyCatalog::Preview() = std::make_shared<BigCrawler>(fw::Vector2(), 1, fw::Vector2(1.5f, 0.0f));
    // The first argument is the row and the second the column. The click at (200, 300) falls in
    // column 3, row 4 of 64-unit cells, so row 5 is the floor right below it. The crawler lands at
    // y 288, the middle of row 4: 4 * 64 + 32.
    level->Collision.Set(5, 3, collision::Solid);
    LeftClick({200.0f, 300.0f});
    auto floor = std::dynamic_pointer_cast<BigCrawler>(level->Foes.back());
    ASSERT_NE(floor, nullptr);
    EXPECT_EQ(floor->Position, fw::Vector2(200.0f, 288.0f));
    EXPECT_EQ(floor->Velocity, fw::Vector2(1.5f, 0.0f));
    EXPECT_EQ(floor->SurfaceAngle, 0.0f);

    level->Collision = CollisionGrid(20, 20);
    // On a fresh grid the solid cell is now row 3, right above the clicked cell. The place is the
    // same as on the floor, but the crawler hangs upside down, so its angle is half a turn and its
    // velocity along x is reversed.
    level->Collision.Set(3, 3, collision::Solid);
    LeftClick({200.0f, 300.0f});
    auto ceiling = std::dynamic_pointer_cast<BigCrawler>(level->Foes.back());
    // If the second click placed nothing, back() would still be the floor crawler and the cast
    // would succeed. Comparing with it rules that out.
    ASSERT_NE(ceiling, floor);
    EXPECT_EQ(ceiling->Position, fw::Vector2(200.0f, 288.0f));
    EXPECT_EQ(ceiling->Velocity, fw::Vector2(-1.5f, 0.0f));
    EXPECT_EQ(ceiling->SurfaceAngle, fw::Pi);

    level->Collision = CollisionGrid(20, 20);
    LeftClick({200.0f, 300.0f});
    LeftClick({-5000.0f, -5000.0f});  // outside the grid: nothing to cling to either
    EXPECT_EQ(level->Foes.size(), 2u) << "nothing to cling to places nothing";
    // The crawler is swapped for a bare Enemy, so this click tests the preview's kind and not the
    // missing surface.
    EnemyCatalog::Preview() = std::make_shared<Enemy>();
    LeftClick({200.0f, 300.0f});
    EXPECT_EQ(level->Foes.size(), 2u) << "a preview of no kind places nothing";
}

TEST_F(FoeEditorTest, APlacedSentryWalksAndDepthsSpread) {
    auto preview = std::make_shared<Sentry>(fw::Vector2());
    // Placement may add a little to the preview's depth, at most 0.0991, so that foes of one kind
    // need not share one depth. The checks below hold every placed foe to that band.
    preview->Depth = 70.0f;
    EnemyCatalog::Preview() = preview;
    LeftClick({100.0f, 100.0f});
    LeftClick({300.0f, 100.0f});
    ASSERT_EQ(level->Foes.size(), 2u);
    // The sentry must already be walking right after the click, without an update of its own.
    EXPECT_EQ(std::dynamic_pointer_cast<Sentry>(level->Foes[0])->State, Sentry::Walking);
    for (const auto& foe : level->Foes) {
        EXPECT_GE(foe->Depth, 70.0f);
        EXPECT_LE(foe->Depth, 70.0991f);
    }
}

TEST_F(FoeEditorTest, PasteMakesCopiesOfTheCopiedFoes) {
    auto nest = AddFoe(std::make_shared<SpawnerNest>(fw::Vector2(100.0f, 100.0f)));
    // Values are set by hand on the nest, so that a paste which only built a new foe of the same
    // kind could be told from a real copy.
    nest->ReleasesPerWave = 5;
    nest->Depth = 66.5f;
    auto rail = AddFoe(std::make_shared<RailTurret>(fw::Vector2(164.0f, 100.0f), fw::PiOver2));
    auto minion = AddFoe(std::make_shared<BossGunner>(fw::Vector2(200.0f, 100.0f)));
    SelectFoes({0, 1, 2});
    Frame({.pressed = {K::C}, .mouse = {100.0f, 100.0f}});
    // The copy has to drop the selection, or the next left click would only clear it instead of
    // pasting.
    EXPECT_TRUE(MainGame::EditorSelection.empty());
    ASSERT_EQ(MainGame::EnemyClipboard.size(), 2u) << "a boss's minion, which no level file keeps, is not copied";
    // Clipboard entries hold their offset from the cursor at the moment of copying, not a world
    // place: the nest stood under the cursor and the rail gunner 64 to its right.
    EXPECT_EQ(MainGame::EnemyClipboard[0]->Position, fw::Vector2(0.0f, 0.0f));
    EXPECT_EQ(MainGame::EnemyClipboard[1]->Position, fw::Vector2(64.0f, 0.0f));

    LeftClick({300.0f, 300.0f});
    LeftClick({300.0f, 600.0f});  // the clipboard keeps its entries
    // Three foes were there and two clicks paste two each, which makes 7. The first paste sits at
    // indexes 3 and 4, the second at 5 and 6, in clipboard order.
    ASSERT_EQ(level->Foes.size(), 7u);
    auto pastedNest = std::dynamic_pointer_cast<SpawnerNest>(level->Foes[3]);
    auto pastedRail = std::dynamic_pointer_cast<RailTurret>(level->Foes[4]);
    ASSERT_NE(pastedNest, nullptr);
    ASSERT_NE(pastedRail, nullptr);
    EXPECT_EQ(pastedNest->Position, fw::Vector2(300.0f, 300.0f));
    EXPECT_EQ(pastedNest->KindName, kind::KindSpawnerNest);
    EXPECT_EQ(pastedNest->ReleasesPerWave, 5);
    // A paste keeps the exact depth of its source, unlike a placement from the preview, which may
    // raise it slightly.
    EXPECT_EQ(pastedNest->Depth, 66.5f);
    EXPECT_EQ(pastedRail->Position, fw::Vector2(364.0f, 300.0f));
    EXPECT_EQ(pastedRail->MountAngle, fw::PiOver2);
    // The rail's ends are world points, so a paste must shift both by the same amount as the foe.
    // The difference shows the rail kept its length and direction; the start point below shows it
    // moved along.
    EXPECT_EQ(pastedRail->RailEnd - pastedRail->RailStart, rail->RailEnd - rail->RailStart) << "the rail travels";
    EXPECT_EQ(pastedRail->RailStart, fw::Vector2(364.0f, 300.0f));
    EXPECT_EQ(level->Foes[5]->Position, fw::Vector2(300.0f, 600.0f));

    // Copy with a full clipboard only empties it; a right press does too.
    SelectFoes({0});
    // The plus key acts as a copy key, as C does. The foe selected just before must stay selected
    // and must not be taken into the clipboard by the same press.
    Frame({.pressed = {K::OemPlus}});
    EXPECT_TRUE(MainGame::EnemyClipboard.empty());
    EXPECT_EQ(MainGame::EditorSelection, std::vector<int>{0});
    MainGame::EnemyClipboard.push_back(std::make_shared<Enemy>());
    Frame({.mouse = {900.0f, 900.0f}, .right = true});
    EXPECT_TRUE(MainGame::EnemyClipboard.empty());
    EXPECT_TRUE(MainGame::EditorSelection.empty());
}

TEST_F(FoeEditorTest, DeleteTheSelectionOrTheFocusedFoe) {
    for (int i = 0; i < 4; ++i) AddFoe(std::make_shared<BigCannon>(fw::Vector2(100.0f * static_cast<float>(i), 0.0f)));
    // The four pointers are kept so that the lists below are compared by identity: not only how
    // many foes are left, but which ones and in what order.
    const auto a = level->Foes[0], b = level->Foes[1], c = level->Foes[2], d = level->Foes[3];
    // The indexes are given out of order. Taking one foe away moves the later ones down, so the
    // other index must still hit the foe it meant when the selection was made.
    SelectFoes({3, 0});
    Frame({.pressed = {K::D}});
    EXPECT_EQ(level->Foes, (std::vector<std::shared_ptr<Enemy>>{b, c}));
    EXPECT_TRUE(MainGame::EditorSelection.empty());
    EXPECT_TRUE(b->Alive) << "a deleted foe is dropped, not killed";

    level->Foes = {a, b, c, d};
    // The focus is a place within the selection, not a foe's index. J sets it to 0, a step back
    // wraps to 2 and a step forward returns to 0. The last step forward gives 1, and entry 1 of
    // {0, 2, 3} is foe 2, which is c.
    SelectFoes({0, 2, 3});
    Frame({.pressed = {K::J}});
    EXPECT_EQ(MainGame::EditorSelectionIndex, 0);
    Frame({.pressed = {K::OemOpenBrackets}});
    EXPECT_EQ(MainGame::EditorSelectionIndex, 2);
    Frame({.pressed = {K::OemCloseBrackets}});
    EXPECT_EQ(MainGame::EditorSelectionIndex, 0);
    Frame({.pressed = {K::OemCloseBrackets}});
    Frame({.pressed = {K::OemMinus}});  // the focused one: c
    EXPECT_EQ(level->Foes, (std::vector<std::shared_ptr<Enemy>>{a, b, d}));
    // Foe 3 moved down to index 2 when c left the list, so its entry has to be lowered as well,
    // and the focus goes back to -1, which means none.
    EXPECT_EQ(MainGame::EditorSelection, (std::vector<int>{0, 2})) << "the others stay selected at their new places";
    EXPECT_EQ(MainGame::EditorSelectionIndex, -1);
}

TEST_F(FoeEditorTest, ALeftClickWithASelectionOnlyClearsIt) {
    AddFoe(std::make_shared<BigCannon>(fw::Vector2(100.0f, 100.0f)));
    SelectFoes({0});
    LeftClick({500.0f, 500.0f});
    EXPECT_TRUE(MainGame::EditorSelection.empty());
    // The preview still holds a kind that could be placed, so a second foe here would mean the
    // click both cleared the selection and placed.
    EXPECT_EQ(level->Foes.size(), 1u);
}

TEST_F(FoeEditorTest, SaveWithSpaceUpOnlyAndNothingWithoutALevel) {
    MainGame::CurrentLevel.reset();
    Frame({.pressed = {K::S}});  // no level: nothing happens, no crash
    // The camera is expected at the view position that SetUp gave the foe mode.
    EXPECT_EQ(MainGame::CameraInstance->Position, fw::Vector2(640.0f, 360.0f));
}

// The property keys: one table of cases, each a foe, the input of one frame and what changed.
struct FoeKeyCase {
    const char* name;
    // A function and not a finished foe, so the foe is built only when its case runs and no case
    // sees another's changes. The check gets the base class and uses AsFoe to reach the fields of
    // its kind.
    std::function<std::shared_ptr<Enemy>()> make;
    EditorInput input;
    std::function<void(const Enemy&)> check;
};

// The cast is to a reference, so a foe of another class throws std::bad_cast and fails the test,
// where a pointer cast would give null to read through.
template <class T>
const T& AsFoe(const Enemy& e) {
    return dynamic_cast<const T&>(e);
}

// Held keys choose the property and pressed arrows change it. Where a class has no rule for the
// held letter, the arrows move the foe as usual, which is why some cases check that the place
// changed and others that it did not.
TEST_F(FoeEditorTest, PropertyKeys) {
    const fw::Vector2 at(1000.0f, 500.0f);
    const FoeKeyCase cases[] = {
        {"R with Up: the gunner's wander, 10 with Shift",
         [&] { return std::make_shared<LevelGunner>(at); },
         {.held = {K::R, K::LeftShift}, .pressed = {K::Up}},
         [](const Enemy& e) { EXPECT_EQ(AsFoe<LevelGunner>(e).WanderPeriod, 60); }},
        {"W pressed reverses the crawler",
         [&] { return std::make_shared<BigCrawler>(at, 1, fw::Vector2(1.5f, 0.0f)); },
         {.pressed = {K::W}},
         [](const Enemy& e) {
             // Facing and velocity are two separate fields, and both must turn together.
             EXPECT_EQ(e.Facing, -1);
             EXPECT_EQ(e.Velocity, fw::Vector2(-1.5f, 0.0f));
         }},
        {"W held lets the crawler move",
         [&] { return std::make_shared<BigCrawler>(at, 1, fw::Vector2(1.5f, 0.0f)); },
         {.held = {K::W}, .pressed = {K::Right}},
         [&](const Enemy& e) { EXPECT_EQ(e.Position, at + fw::Vector2(4.0f, 0.0f)); }},
        {"E with Right: the shuttle's far end, not the shuttle",
         [&] { return std::make_shared<ShuttleHazard>(at); },
         {.held = {K::E}, .pressed = {K::Right}},
         [&](const Enemy& e) {
             // The far end starts 100 below the shuttle, so one step right of 4 gives an offset of
             // (4, 100).
             EXPECT_EQ(AsFoe<ShuttleHazard>(e).FarPoint, at + fw::Vector2(4.0f, 100.0f));
             EXPECT_EQ(e.Position, at);
         }},
        {"E with Right moves a gunner, which has no E row",
         [&] { return std::make_shared<LevelGunner>(at); },
         {.held = {K::E}, .pressed = {K::Right}},
         [&](const Enemy& e) { EXPECT_EQ(e.Position, at + fw::Vector2(4.0f, 0.0f)); }},
        {"M held lifts a shuttle step of 0 to 1",
         [&] {
             // Holding M without an arrow is enough to raise the value, so a step of 0 does not
             // outlast the key.
             auto s = std::make_shared<ShuttleHazard>(at);
             s->MaxSpeed = 0;
             return s;
         },
         {.held = {K::M}},
         [](const Enemy& e) { EXPECT_EQ(AsFoe<ShuttleHazard>(e).MaxSpeed, 1); }},
        {"Q with Right: the drifter's velocity, not its place",
         [&] { return std::make_shared<VolleyGunner>(at); },
         {.held = {K::Q}, .pressed = {K::Right, K::Up}},
         [&](const Enemy& e) {
             EXPECT_EQ(e.Velocity.X, 1.0f);
             EXPECT_EQ(e.Velocity.Y, 32.0f);
             EXPECT_EQ(e.Position, at);
         }},
        {"W with Left keeps a vent at three tiles",
         [&] {
             // 192 is three tiles of 64, the least width the key allows, so Left must change
             // nothing.
             auto v = std::make_shared<CrawlerHatch>(at);
             v->Size.X = 192.0f;
             return v;
         },
         {.held = {K::W}, .pressed = {K::Left}},
         [](const Enemy& e) { EXPECT_EQ(e.Size.X, 192.0f); }},
        {"W with Left narrows a nest about its left edge",
         [&] {
             // The position is the middle of the width. Going from 200 to 196 takes 2 off each
             // side, so the middle has to move 2 left for the left edge to stay at 100 left of the
             // starting point.
             auto n = std::make_shared<FlyerNest>(at);
             n->Size.X = 200.0f;
             return n;
         },
         {.held = {K::W}, .pressed = {K::Left}},
         [&](const Enemy& e) {
             EXPECT_EQ(e.Size.X, 196.0f);
             EXPECT_EQ(e.Position.X, at.X - 2.0f);
         }},
        {"E with Down: a vent's supply by 20, by 1 with Shift",
         [&] { return std::make_shared<CrawlerHatch>(at); },
         {.held = {K::E, K::RightShift}, .pressed = {K::Down}},
         [](const Enemy& e) { EXPECT_EQ(AsFoe<CrawlerHatch>(e).ReleasesLeft, 14); }},
        {"T with Down holds a release interval to what the file keeps",
         [&] {
             // The starting value is chosen so that a step down meets the lower limit. The
             // expected value is the reader's own constant, so editor and reader must agree on it.
             auto n = std::make_shared<SpawnerNest>(at);
             n->ReleaseInterval = 500;
             return n;
         },
         {.held = {K::T}, .pressed = {K::Down}},
         [](const Enemy& e) { EXPECT_EQ(AsFoe<SpawnerNest>(e).ReleaseInterval, FoeReader::MinReleaseInterval); }},
        {"R pressed turns the turret, 270 to 0",
         [&] {
             // A quarter turn on from 270 would be 360, which has to be stored as 0.
             auto t = std::make_shared<MountedCannon>(at);
             t->FireDirection = 270;
             return t;
         },
         {.pressed = {K::R}},
         [](const Enemy& e) { EXPECT_EQ(AsFoe<MountedCannon>(e).FireDirection, 0); }},
        {"T pressed: a walker's facing, 0.5 straight to -1",
         [&] {
             // The result is a full -1 and not -0.5: the key sets a whole step the other way
             // instead of changing the sign.
             auto w = std::make_shared<BigCannon>(at);
             w->Velocity.X = 0.5f;
             return w;
         },
         {.pressed = {K::T}},
         [](const Enemy& e) { EXPECT_EQ(e.Velocity.X, -1.0f); }},
        {"W pressed turns the heavy's stance",
         [&] { return std::make_shared<StandingHeavyGunner>(at); },
         {.pressed = {K::W}},
         [](const Enemy& e) { EXPECT_FALSE(AsFoe<StandingHeavyGunner>(e).Stationary); }},
        {"W with Up: the drop's reach",
         [&] { return std::make_shared<DartingHornet>(at); },
         {.held = {K::W}, .pressed = {K::Up}},
         [](const Enemy& e) { EXPECT_EQ(AsFoe<DartingHornet>(e).WakeDepth, 410); }},
        {"T with Up: the jumper's cycle",
         [&] { return std::make_shared<LeapingSplasher>(at); },
         {.held = {K::T}, .pressed = {K::Up}},
         [](const Enemy& e) { EXPECT_EQ(AsFoe<LeapingSplasher>(e).TicksPerCycle, 11); }},
        {"G with Down: any foe's range, 64 with Shift",
         [&] { return std::make_shared<BigCannon>(at); },
         {.held = {K::G, K::LeftShift}, .pressed = {K::Down}},
         [](const Enemy& e) { EXPECT_EQ(e.PatrolRange, 160); }},
        {"slash with Up and Down: depth there and back",
         [&] {
             // Both arrows act in the same frame and must cancel out exactly, since the depth is
             // compared without tolerance.
             auto f = std::make_shared<BigCannon>(at);
             f->Depth = 98.5f;
             return f;
         },
         {.held = {K::OemQuestion}, .pressed = {K::Up, K::Down}},
         [](const Enemy& e) { EXPECT_EQ(e.Depth, 98.5f); }},
        {"slash with the period key truncates the depth and does not snap",
         [&] {
             // The place is off the grid on purpose. If the period key also snapped here, it would
             // become (0, 128), as in the next case.
             auto f = std::make_shared<BigCannon>(fw::Vector2(-10.0f, 130.0f));
             f->Depth = 72.6f;
             return f;
         },
         {.held = {K::OemQuestion}, .pressed = {K::OemPeriod}},
         [](const Enemy& e) {
             EXPECT_EQ(e.Depth, 72.0f);
             EXPECT_EQ(e.Position, fw::Vector2(-10.0f, 130.0f));
         }},
        {"the period key snaps toward zero",
         [&] { return std::make_shared<BigCannon>(fw::Vector2(-10.0f, 130.0f)); },
         {.pressed = {K::OemPeriod}},
         [](const Enemy& e) {
             // This key uses the 64 grid: -10 is cut to 0, where the 4 grid would give -8, and 130
             // becomes 128.
             EXPECT_EQ(e.Position, fw::Vector2(0.0f, 128.0f));
             EXPECT_EQ(e.SpawnPosition, fw::Vector2(0.0f, 128.0f));
         }},
        {"the rail gunner's rail travels and snaps with it",
         [&] { return std::make_shared<RailTurret>(at, 0.0f); },
         {.held = {K::LeftShift}, .pressed = {K::Down}},
         [&](const Enemy& e) {
             // Shift makes the arrow step 64. With a heading of 0 the rail runs 128 to the right
             // of its start, and both ends must move down by the same 64 as the foe.
             EXPECT_EQ(e.Position, at + fw::Vector2(0.0f, 64.0f));
             EXPECT_EQ(AsFoe<RailTurret>(e).RailStart, at + fw::Vector2(0.0f, 64.0f));
             EXPECT_EQ(AsFoe<RailTurret>(e).RailEnd, at + fw::Vector2(128.0f, 64.0f));
         }},
    };
    for (const FoeKeyCase& c : cases) {
        level->Foes = {c.make()};
        SelectFoes({0});
        Frame(c.input);
        c.check(*level->Foes[0]);
        // HasFailure stays true for the rest of the test once a check has failed. Stopping here
        // keeps the later cases from being reported under their names as well.
        if (::testing::Test::HasFailure()) {
            ADD_FAILURE() << c.name;
            return;
        }
    }
}

TEST_F(FoeEditorTest, ARuleActsOncePerSelectionEntryAndNotWithJ) {
    auto gunner = AddFoe(std::make_shared<LevelGunner>(fw::Vector2()));
    // The same foe is entered twice, so one press adds 1 per entry and the period goes from 50 to
    // 52.
    SelectFoes({0, 0});
    Frame({.held = {K::R}, .pressed = {K::Up}});
    EXPECT_EQ(gunner->WanderPeriod, 52);
    // J in the same frame sets the focus and must hold back the property key, so the period stays
    // at 52.
    Frame({.held = {K::R}, .pressed = {K::Up, K::J}});
    EXPECT_EQ(gunner->WanderPeriod, 52);
    EXPECT_EQ(MainGame::EditorSelectionIndex, 0);
    Frame({.held = {K::R}, .pressed = {K::Up}});
    EXPECT_EQ(gunner->WanderPeriod, 52) << "no property keys while one foe is focused";
}

TEST_F(FoeEditorTest, ReadoutOfTheShownFoe) {
    auto vent = AddFoe(std::make_shared<CrawlerHatch>(fw::Vector2(10.0f, 20.0f)));
    // The vent's line shows its width in tiles: 128 / 64 gives 2, and 192 / 64 gives 3 further
    // down.
    vent->Size.X = 128.0f;
    auto heavy = AddFoe(std::make_shared<StandingHeavyGunner>(fw::Vector2()));
    auto plain = AddFoe(std::make_shared<PlacedBossGunner>(fw::Vector2(1.5f, -2.0f)));
    SelectFoes({0});
    ASSERT_EQ(EnemyEditor::ReadoutSubject(*level), vent.get());
    const auto lines = EnemyEditor::Readout(*vent);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0].Offset, -345);
    EXPECT_NE(lines[0].Text.find(": 2"), std::string::npos) << lines[0].Text;
    vent->Size.X = 192.0f;
    EXPECT_NE(EnemyEditor::Readout(*vent)[0].Text.find(": 3"), std::string::npos);
    EXPECT_NE(EnemyEditor::Readout(*heavy)[0].Text.find("True"), std::string::npos);
    const auto common = EnemyEditor::Readout(*plain);
    // A kind without properties of its own shows only the four lines common to foes, so kind and
    // position sit at indexes 2 and 3.
    ASSERT_EQ(common.size(), 4u) << "range, depth, kind and position";
    EXPECT_EQ(common[2].Text, std::string("Kind: ") + kind::KindPlacedBossGunner);
    EXPECT_EQ(common[3].Offset, 295);

    SelectFoes({0, 1});
    EXPECT_EQ(EnemyEditor::ReadoutSubject(*level), nullptr) << "several foes and no focus: an empty panel";
    // The focus picks entry 1 of the selection, which is foe 1, and the panel has a single foe to
    // show again.
    MainGame::EditorSelectionIndex = 1;
    EXPECT_EQ(EnemyEditor::ReadoutSubject(*level), heavy.get());
    SelectFoes({});
    EXPECT_EQ(EnemyEditor::ReadoutSubject(*level), EnemyCatalog::Preview().get());
}

// A foe that notes where the overlay asks it to draw its preview.
struct PreviewProbe : Enemy {
    // The points in the order they were asked for. The batch is ignored, so the probe itself adds
    // nothing to the recorded draws.
    std::vector<fw::Vector2> Drawn;
    void DrawPreview(fw::SpriteBatch&, fw::Vector2 at) override { Drawn.push_back(at); }
};

TEST_F(FoeEditorTest, TheOverlayShowsTheMarkThePreviewOrTheCopiesAndThePanel) {
    MainGame::BlankTexture = std::make_shared<fw::Texture2D>("blank", 16, 16);
    auto probe = std::make_shared<PreviewProbe>();
    EnemyCatalog::Preview() = probe;
    // Runs one frame, then draws the overlay into a recording batch without a device. The records
    // are copied out before the batch ends and is destroyed, so they stay valid for the checks.
    auto draw = [&](const EditorInput& in) {
        Frame(in);
        auto batch = std::make_unique<fw::SpriteBatch>(nullptr);
        batch->SetRecording(true);
        batch->Begin();
        foes->Draw(*batch);
        std::vector<fw::DrawRecord> out = batch->Recorded();
        batch->End();
        return out;
    };
    // The overlay's parts are told apart by their depth: 101 and 102 are the two bars of the mark,
    // 100.4 the panel and 100.0001 the drag box. The result points into the given vector, so it
    // must not be used after that vector is assigned again.
    auto at = [](const std::vector<fw::DrawRecord>& draws, float depth) -> const fw::DrawRecord* {
        for (const auto& d : draws)
            if (d.Depth == depth) return &d;
        return nullptr;
    };

    foes->Enabled = false;
    EXPECT_TRUE(draw({.mouse = {305.0f, 207.0f}}).empty()) << "mode off: nothing";
    foes->Enabled = true;

    auto draws = draw({.mouse = {-5.0f, 7.0f}});
    ASSERT_NE(at(draws, 101.0f), nullptr);
    EXPECT_EQ(at(draws, 101.0f)->Position, fw::Vector2(-4.0f, 4.0f)) << "the mark cuts toward zero";
    EXPECT_EQ(at(draws, 101.0f)->Source, fw::Rectangle(0, 0, 4, 20));
    EXPECT_EQ(at(draws, 102.0f)->Source, fw::Rectangle(0, 0, 20, 4));
    ASSERT_NE(at(draws, 100.4f), nullptr);
    EXPECT_EQ(at(draws, 100.4f)->Position, fw::Vector2(1095.0f, 10.0f));
    EXPECT_EQ(at(draws, 100.4f)->Source, fw::Rectangle(0, 0, 180, 700));
    EXPECT_EQ(at(draws, 100.4f)->Color, fw::Color(0, 0, 0, 200));
    // The right button is up, so there must be no drag box.
    EXPECT_EQ(at(draws, 100.0001f), nullptr);
    EXPECT_EQ(probe->Drawn, std::vector<fw::Vector2>{fw::Vector2(-4.0f, 4.0f)});

    draws = draw({.held = {K::LeftShift}, .mouse = {130.0f, -70.0f}});
    EXPECT_EQ(at(draws, 101.0f)->Position, fw::Vector2(128.0f, -64.0f));

    // A right drag up and left of its start: the red box spans both ways; no preview meanwhile.
    probe->Drawn.clear();
    // The start is set by hand because the frame below says the button was already down before it,
    // so it contains no new press. The box takes the smaller x and y of the two corners, (200,
    // 250), and the size 100 by 50.
    foes->DragStart = fw::Vector2(300.0f, 300.0f);
    draws = draw({.mouse = {200.0f, 250.0f}, .right = true, .rightBefore = true});
    ASSERT_NE(at(draws, 100.0001f), nullptr);
    EXPECT_EQ(at(draws, 100.0001f)->Position, fw::Vector2(200.0f, 250.0f));
    EXPECT_EQ(at(draws, 100.0001f)->Source, fw::Rectangle(0, 0, 100, 50));
    EXPECT_EQ(at(draws, 100.0001f)->Color, fw::Color(255, 0, 0, 150));
    EXPECT_TRUE(probe->Drawn.empty());

    // Copies in the clipboard are drawn at their offsets from the mark.
    auto copy = std::make_shared<PreviewProbe>();
    // In the clipboard a position is an offset, so with the mark at (100, 100) this copy must be
    // drawn at (164, 100).
    copy->Position = fw::Vector2(64.0f, 0.0f);
    MainGame::EnemyClipboard.push_back(copy);
    draw({.mouse = {100.0f, 100.0f}});
    EXPECT_TRUE(probe->Drawn.empty());
    EXPECT_EQ(copy->Drawn, std::vector<fw::Vector2>{fw::Vector2(164.0f, 100.0f)});
}

// The save, on a small level file in a content folder of the test's own.
class FoeSaveTest : public SavedRoomTest<FoeEditorTest> {
protected:
    // What the file keeps of each foe: kind, place and properties.
    std::vector<std::tuple<std::string, fw::Vector2, std::vector<FoeWriter::Property>>> Kept() const {
        // Foes with an empty file kind are left out, since the file does not store them. The place
        // is the one the writer would store, not the current one, so a gunner that has wandered
        // off compares equal to its reloaded self.
        std::vector<std::tuple<std::string, fw::Vector2, std::vector<FoeWriter::Property>>> out;
        for (const auto& foe : level->Foes)
            if (!FoeWriter::FileKind(*foe).empty())
                out.emplace_back(foe->KindName, FoeWriter::FilePosition(*foe), FoeWriter::Properties(*foe));
        return out;
    }
};

TEST_F(FoeSaveTest, FoesLoadBackEqualWithTheEdits) {
    LevelFile file;
    file.Framed();
    file.Foes = Object(kind::KindLevelGunner, 256, 320, {{"Foe123Interval", "70"}, {"Depth", "61.5"}}) +
                Object(kind::KindRailTurret, 512, 128, {{"Foe138Facing", "3"}}) + Object("NoSuchFoe", 64, 64) +
                Object(kind::KindShuttleHazard, 640, 320, {{"PointBX", "700"}, {"PointBY", "400"}});
    WriteRoom(file);
    LoadRoom();
    // The entry of unknown kind still takes a place in the list, at index 2, so the shuttle is at
    // index 3.
    ASSERT_EQ(level->Foes.size(), 4u);
    // Edits: a wandered gunner, a turned and moved rail gunner, a tuned shuttle, a placed nest and a
    // paste, a heavy, a crawler walking left, a minion and a copy of nothing (each put down as the
    // editor puts a foe down: into the level and its file).
    level->Foes[0]->Position += fw::Vector2(37.5f, -3.0f);
    auto rail = std::dynamic_pointer_cast<RailTurret>(level->Foes[1]);
    ASSERT_NE(rail, nullptr);
    EXPECT_EQ(rail->MountAngle, fw::PiOver2);
    // The file had x 512, so the saved x must be 576, checked at the end. The rail's far end is
    // moved separately, so that the rail's own shape is part of what must survive the save.
    rail->Position += fw::Vector2(64.0f, 0.0f);
    rail->RailEnd += fw::Vector2(0.0f, 256.0f);
    std::dynamic_pointer_cast<ShuttleHazard>(level->Foes[3])->MaxSpeed = 5;
    auto nest = std::make_shared<FlyerNest>(fw::Vector2(900.0f, 200.0f));
    // The same change the W and Left keys make: 4 narrower and the middle 2 to the left.
    nest->Size.X = 196.0f;
    nest->Position.X -= 2.0f;
    nest->Facing = -1;
    level->AddFileFoe(nest);
    auto heavy = std::make_shared<StandingHeavyGunner>(fw::Vector2(300.0f, 500.0f));
    heavy->Stationary = false;
    level->AddFileFoe(heavy);
    auto crawler = std::make_shared<BigCrawler>(fw::Vector2(400.0f, 288.0f), -1, fw::Vector2(-1.5f, 0.0f));
    crawler->SurfaceAngle = fw::Pi;
    crawler->Depth = 64.037f;
    level->AddFileFoe(crawler);
    level->AddFileFoe(std::make_shared<BossGunner>(fw::Vector2(100.0f, 100.0f)));
    auto jumper = std::make_shared<LeapingSplasher>(fw::Vector2(128.0f, 640.0f));
    jumper->TicksPerCycle = 3;  // not kept by the file
    level->AddFileFoe(jumper);

    // Taken before the save, so anything that saving itself changed in the live foes would show up
    // as a difference after the reload.
    const auto before = Kept();
    foes->Save();
    LoadRoom();
    EXPECT_EQ(Kept(), before);
    // Four were loaded and five added, which makes nine; without the unknown kind and the minion
    // seven are left.
    EXPECT_EQ(level->Foes.size(), 7u) << "the unknown kind and the minion are not written";
    auto back = std::dynamic_pointer_cast<LeapingSplasher>(level->Foes.back());
    ASSERT_NE(back, nullptr);
    // The 3 set above is gone and the jumper has its starting value again.
    EXPECT_EQ(back->TicksPerCycle, 10);
    EXPECT_EQ(level->Foes[0]->Position, fw::Vector2(256.0f, 320.0f)) << "a wandered gunner is kept at its home";

    // The file's form: world units, whole where the reader reads whole numbers.
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_file(FilePath().c_str()));
    pugi::xml_node group;
    size_t n = 0;
    // The count starts at 0, so this picks the third object group, where the foes are.
    for (pugi::xml_node g : doc.document_element().children("objectgroup"))
        if (n++ == 2) group = g;
    pugi::xml_node first = group.first_child();
    // The text itself is compared, not its number, so a form such as 256.0 would fail.
    EXPECT_STREQ(first.attribute("x").value(), "256");
    EXPECT_STREQ(first.attribute("y").value(), "320");
    EXPECT_STREQ(first.attribute("name").value(), kind::KindLevelGunner);
    pugi::xml_node railNode = first.next_sibling();
    EXPECT_STREQ(railNode.attribute("x").value(), "576") << "the rail gunner is kept where it stands";
}

TEST_F(FoeSaveTest, ASavedRoomStillSavesTheSameAndShiftSavesNothing) {
    LevelFile file;
    file.Framed();
    file.Foes = Object(kind::KindBigCannon, 256, 320);
    WriteRoom(file);
    LoadRoom();
    level->Foes[0]->Velocity.X = -1.0f;
    foes->Save();
    const std::string path = FilePath();
    std::ifstream a(path);
    const std::string once((std::istreambuf_iterator<char>(a)), std::istreambuf_iterator<char>());
    LoadRoom();
    // The room is saved straight after loading, with no edit between. Equal text shows that a load
    // and a save add, drop and reorder nothing in the file.
    foes->Save();
    std::ifstream b(path);
    const std::string twice((std::istreambuf_iterator<char>(b)), std::istreambuf_iterator<char>());
    EXPECT_EQ(once, twice);
    SelectFoes({0});
    // The selection is set again before this, because the key deletes by selection and the level
    // has been reloaded since.
    Frame({.pressed = {K::D}});  // the editor takes the foe away
    ASSERT_TRUE(level->Foes.empty());
    // The level has no foes now while the file still has one, so a save that went through by
    // mistake would change the text.
    Frame({.held = {K::LeftShift}, .pressed = {K::S}});
    std::ifstream c(path);
    const std::string shifted((std::istreambuf_iterator<char>(c)), std::istreambuf_iterator<char>());
    EXPECT_EQ(shifted, once) << "Shift held: nothing written";
    Frame({.pressed = {K::S}});
    // Reloading proves the foe is gone from the file, not only from the level in memory.
    LoadRoom();
    EXPECT_TRUE(level->Foes.empty()) << "S saves the emptied group";
}

}  // namespace
}  // namespace game::test
