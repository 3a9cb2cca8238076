// The frame the editor modes share: the cursor's snaps, the copy offsets, the kind wheel, the visit
// of the selection, the right-button selection, and the main game's U key and level switch.
#include <gtest/gtest.h>

// The input tables name only the fields a case sets.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

#include "EditorTestSupport.h"
#include "editor/DecorEditor.h"
#include "editor/EditorFrame.h"
#include "editor/EditorView.h"
#include "editor/EnemyEditor.h"
#include "editor/SceneryEditor.h"
#include "enemies/Enemy.h"
#include "names/LevelNames.h"

namespace game::test {
namespace {

using K = fw::Keys;

// One row of the snapping table: the cursor fed in, whether Shift is down, and the grid point
// expected back.
struct PointCase {
    const char* name;
    fw::Vector2 cursor;
    bool shift;
    fw::Point place;
};

// The grid step is 4, or 64 with Shift, and the cut goes toward zero on both sides. So -7 becomes
// -4, where rounding down would give -8, and with Shift both 63 and -63 land on 0.
TEST_F(EditorTest, PlacementPointsSnapTowardZero) {
    const PointCase cases[] = {
        {"plain, to 4", {-7.0f, 130.0f}, false, {-4, 128}},
        {"shift, to 64", {-70.0f, 130.0f}, true, {-64, 128}},
        {"fractions drop first", {9.9f, -9.9f}, false, {8, -8}},
        {"shift below a tile", {63.0f, -63.0f}, true, {0, 0}},
    };
    for (const PointCase& c : cases) {
        // Either Shift key must count: this table holds the right one, the copy test below holds
        // the left one.
        Feed({.held = c.shift ? std::vector<K>{K::RightShift} : std::vector<K>{}});
        EXPECT_EQ(editor::PlacePoint(c.cursor), c.place) << c.name;
    }
}

TEST_F(EditorTest, CopyOffsetsPasteBackInTheSameShape) {
    // The input states are static and keep whatever the last test fed, so an empty frame is needed
    // to be sure that Shift is up.
    Feed({});
    const fw::Vector2 cursor(100.0f, 100.0f);
    EXPECT_EQ(editor::CopyOffset(cursor, {100.0f, 100.0f}), fw::Vector2(0.0f, 0.0f));
    EXPECT_EQ(editor::CopyOffset(cursor, {164.0f, 100.0f}), fw::Vector2(64.0f, 0.0f));
    // The raw difference is (-7, 7). Each part is cut to a multiple of 4 toward zero, which gives
    // (-4, 4).
    EXPECT_EQ(editor::CopyOffset(cursor, {93.0f, 107.0f}), fw::Vector2(-4.0f, 4.0f)) << "cut toward the cursor";
    EXPECT_EQ(editor::PastePoint({300.0f, 300.0f}, {64.0f, 0.0f}), fw::Point(364, 300));
    // The cursor is snapped before the offset is added: (301.5, 303) becomes (300, 300), and
    // adding (-4, 4) gives (296, 304).
    EXPECT_EQ(editor::PastePoint({301.5f, 303.0f}, {-4.0f, 4.0f}), fw::Point(296, 304));
    Feed({.held = {K::LeftShift}});
    // With Shift the cursor itself sits on the tile grid: (130, 70) counts as (128, 64).
    EXPECT_EQ(editor::CopyOffset({130.0f, 70.0f}, {200.0f, 100.0f}), fw::Vector2(72.0f, 36.0f));
    // With Shift the sum is snapped as well: (128, 64) plus (72, 36) is (200, 100), which falls
    // back to the tile corner (192, 64).
    EXPECT_EQ(editor::PastePoint({130.0f, 70.0f}, {72.0f, 36.0f}), fw::Point(192, 64));
}

TEST_F(EditorTest, TheKindWheelWrapsBothWays) {
    struct Case {
        const char* name;
        EditorInput input;
        int from, to;
        bool changed;
    };
    // The list has 44 kinds, so the last index is 43. An index past the end restarts at 0 instead
    // of being taken modulo the count: 90 steps to 91 and comes back as 0, not as 3.
    const Case cases[] = {
        {"right bracket", {.pressed = {K::OemCloseBrackets}}, 0, 1, true},
        {"left bracket wraps to the last", {.pressed = {K::OemOpenBrackets}}, 0, 43, true},
        {"wheel up wraps to the first", {.wheel = 1}, 43, 0, true},
        {"wheel down", {.wheel = -1}, 5, 4, true},
        {"down wins over up", {.pressed = {K::OemOpenBrackets, K::OemCloseBrackets}}, 5, 4, true},
        {"an index out of the list comes back into it", {.pressed = {K::OemCloseBrackets}}, 90, 0, true},
        {"nothing pressed", {}, 7, 7, false},
    };
    for (const Case& c : cases) {
        Feed(c.input);
        int index = c.from;
        EXPECT_EQ(editor::CycleKind(index, 44), c.changed) << c.name;
        EXPECT_EQ(index, c.to) << c.name;
    }
    // With no kinds there is no valid index to step to, so the call must report no change.
    int index = 0;
    EXPECT_FALSE(editor::CycleKind(index, 0)) << "an empty kind list";
}

TEST_F(EditorTest, PlacedDepthsSpreadByLessThanATenth) {
    // One value would say little about a spread, so fifty are checked. The given depth is the
    // lower bound, so a placed item never sinks below the depth asked for.
    for (int i = 0; i < 50; ++i) {
        const float depth = editor::PlacedDepth(60.0f);
        EXPECT_GE(depth, 60.0f);
        EXPECT_LE(depth, 60.0991f);
    }
}

TEST_F(EditorTest, TheSelectionIsVisitedInListOrderOncePerEntry) {
    std::vector<std::shared_ptr<Enemy>> foes;
    for (int i = 0; i < 4; ++i) foes.push_back(std::make_shared<Enemy>());
    // Out of order, with 3 twice and 9 beyond the four foes. The visit must sort the indexes, keep
    // the duplicate and skip the one with no entry, which gives 1, 3, 3.
    Select({3, 1, 3, 9});
    std::vector<Enemy*> seen;
    editor::ForEachSelected(foes, [&](Enemy& e) { seen.push_back(&e); });
    EXPECT_EQ(seen, (std::vector<Enemy*>{foes[1].get(), foes[3].get(), foes[3].get()}));
}

TEST_F(EditorTest, RightButtonSelectsAtThePressAndByTheDrag) {
    std::vector<std::shared_ptr<Enemy>> foes;
    auto add = [&](fw::Vector2 at, float depth) {
        auto f = std::make_shared<Enemy>();
        f->Position = at;
        f->Size = fw::Vector2(64.0f, 64.0f);
        f->Depth = depth;
        foes.push_back(f);
    };
    // The boxes are centred on the position, so the first two span x 68 to 132 and 78 to 142 and
    // overlap, while the third starts at 368. The second has the greater depth and therefore
    // counts as the topmost.
    add({100.0f, 100.0f}, 60.0f);
    add({110.0f, 100.0f}, 70.0f);
    add({400.0f, 100.0f}, 60.0f);
    // Turns the centre position into the top-left corner that the rectangle needs, for example
    // (100, 100) with size 64 into (68, 68).
    const auto box = [](const Enemy& e) {
        return fw::Rectangle(static_cast<int>(e.Position.X) - static_cast<int>(e.Size.X) / 2,
                             static_cast<int>(e.Position.Y) - static_cast<int>(e.Size.Y) / 2,
                             static_cast<int>(e.Size.X), static_cast<int>(e.Size.Y));
    };
    const auto depth = [](const Enemy& e) { return e.Depth; };
    int emptied = 0;
    const std::function<void()> empty = [&] { ++emptied; };
    // The view is applied before the selection runs. The fixture's view has its corner at the
    // world origin, so the mouse values below can be read as world coordinates.
    auto frame = [&](const EditorInput& in) {
        Feed(in);
        editor::ApplyView(*editor);
        editor::RightButtonSelection(*editor, foes, box, depth, empty);
    };
    frame({.mouse = {105.0f, 100.0f}, .right = true});
    EXPECT_EQ(MainGame::EditorSelection, (std::vector<int>{0, 1})) << "the press takes every box under it";
    EXPECT_EQ(emptied, 1);
    // The button was down before and is up now, which is the release. It comes at the point of the
    // press, so the overlapping pair is cut down to the deeper foe.
    frame({.mouse = {105.0f, 100.0f}, .rightBefore = true});
    EXPECT_EQ(MainGame::EditorSelection, (std::vector<int>{1})) << "a click keeps the topmost";
    // A drag from lower right to upper left over all three.
    frame({.mouse = {450.0f, 140.0f}, .right = true});
    frame({.mouse = {60.0f, 60.0f}, .rightBefore = true});
    EXPECT_EQ(MainGame::EditorSelection, (std::vector<int>{0, 1, 2}));
    // A thin drag, 9 wide and 30 high, keeps every touched foe.
    frame({.mouse = {100.0f, 90.0f}, .right = true});
    // Only the height is large here. One long side is enough to make this a drag, so the result is
    // not reduced to the topmost foe as a click would be.
    frame({.mouse = {109.0f, 120.0f}, .rightBefore = true});
    EXPECT_EQ(MainGame::EditorSelection, (std::vector<int>{0, 1}));
    EXPECT_EQ(MainGame::EditorSelectionIndex, -1);
}

TEST_F(EditorTest, OnlyTheSaveKeyWithSpaceUpSaves) {
    Feed({.pressed = {K::S}});
    EXPECT_TRUE(editor::SavePressed());
    Feed({.held = {K::Space}, .pressed = {K::S}});
    EXPECT_FALSE(editor::SavePressed());
    // A held S was already down in the frame before, so it is no new press and must not save
    // again.
    Feed({.held = {K::S}});
    EXPECT_FALSE(editor::SavePressed());
}

// The main game's U key and its level switch.
class EditorLevelSwitchTest : public EditorTest {
protected:
    // The base fixture runs first because it creates the level and the level-object mode. The
    // other three modes are added here.
    void SetUp() override {
        EditorTest::SetUp();
        game = std::make_unique<MainGame>();
        MainGame::SceneryEditorMode = std::make_shared<SceneryEditor>();
        MainGame::DecorEditorMode = std::make_shared<DecorEditor>();
        MainGame::EnemyEditorMode = std::make_shared<EnemyEditor>();
        MainGame::GameplayIdle = true;  // a started load does not wait for a gameplay frame
    }
    // Writes the game's own keyboard fields, not the input service's states that Feed fills. The
    // empty state before makes U a fresh press, and the join lets a load started by the key end
    // before the test checks anything.
    void PressU() {
        game->KeyboardBefore = fw::KeyboardState();
        game->KeyboardNow = fw::KeyboardState({K::U});
        game->RunDebugKeys();
        game->JoinLevelLoad();
    }
    std::unique_ptr<MainGame> game;
};

TEST_F(EditorLevelSwitchTest, UIsIgnoredWhileALevelLoads) {
    // There is no current level during the load, so the key has to be turned away before anything
    // reads the level.
    MainGame::CurrentLevel.reset();
    MainGame::LevelLoading = true;
    PressU();
    EXPECT_TRUE(game->ReturnLevelName.empty());
    EXPECT_EQ(editor->ViewPosition, fw::Vector2(640.0f, 360.0f)) << "no view was exchanged";
    // The flag is static and would otherwise make later tests look as if a load were still
    // running.
    MainGame::LevelLoading = false;
}

TEST_F(EditorLevelSwitchTest, SwitchingLevelEmptiesTheSelection) {
    // Selected entries are indexes into the lists of the current level, so they mean nothing once
    // another level takes its place.
    Select({0});
    MainGame::EditorSelectionIndex = 0;
    game->ToggleEditorLevel();
    game->JoinLevelLoad();
    EXPECT_TRUE(MainGame::EditorSelection.empty());
    EXPECT_EQ(MainGame::EditorSelectionIndex, -1);
    EXPECT_EQ(game->ReturnLevelName, "edit-room.tmx");
}

TEST_F(EditorLevelSwitchTest, TheEditorLevelWithNoWayBackStays) {
    // A fresh game has no return level name. Being in the editor level already, the toggle has
    // nowhere to go and must neither start a load nor exchange the view.
    level->Name = std::string(levelname::LevelNameEditor) + ".tmx";
    editor->ViewPosition = fw::Vector2(1.0f, 2.0f);
    game->ToggleEditorLevel();
    EXPECT_FALSE(MainGame::LevelLoading);
    EXPECT_EQ(editor->ViewPosition, fw::Vector2(1.0f, 2.0f));
}

}  // namespace
}  // namespace game::test
