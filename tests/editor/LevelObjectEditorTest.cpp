// The level-object mode's frame: the view keys, the layer-offset keys, the focus, delete, depth,
// move and snap keys, and the mouse selection.
#include <functional>
#include <vector>

#include <gtest/gtest.h>

// The input tables name only the fields a case sets.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

#include "EditorTestSupport.h"
#include "editor/EditorSelection.h"
#include "names/KindNames.h"
#include "objects/LevelObjectList.h"
#include "objects/features/DeadlyColumn.h"
#include "objects/features/ShootableNpc.h"
#include "objects/features/TalkingNpc.h"
#include "objects/features/TouchHazard.h"
#include "objects/features/TouchSpawner.h"
#include "objects/features/WanderingNpc.h"
#include "objects/structures/ArrowBlock.h"
#include "objects/structures/BeamEmitter.h"
#include "objects/structures/CameraZone.h"
#include "objects/structures/Crusher.h"
#include "objects/structures/EffectPlatform.h"
#include "objects/structures/Elevator.h"
#include "objects/structures/FadingPlatform.h"
#include "objects/structures/FerryPlatform.h"
#include "objects/structures/LevelDoor.h"
#include "objects/structures/OscillatingPlatform.h"
#include "objects/structures/RotatingPlatform.h"
#include "world/LevelObjectCatalog.h"

namespace game::test {
namespace {

using K = fw::Keys;

// Drives the level-object editor one frame at a time with made-up input and checks what that frame
// did to the level, the view and the selection. A test adds objects, selects them by index, calls
// Frame, then reads the results from the editor, the level and MainGame. The selection is shared
// state in MainGame: a list of object indices, a focus that is a place in that list or -1, and the
// level the indices belong to. Table tests put back the state a row changed before the next one
// runs. Mouse input carries the button's previous state too, so a drag takes several frames in
// order.
TEST_F(EditorTest, OffModeLeavesTheCameraAndKeysAlone) {
    editor->Enabled = false;
    // The camera starts away from the view's (640, 360), so a copy of the view into the camera
    // would show, and so would a scroll by the held Space and D.
    MainGame::CameraInstance->Position = fw::Vector2(5.0f, 6.0f);
    Frame({.held = {K::Space, K::D}});
    EXPECT_EQ(MainGame::CameraInstance->Position, fw::Vector2(5.0f, 6.0f));
    EXPECT_EQ(editor->ViewPosition, fw::Vector2(640.0f, 360.0f));
}

TEST_F(EditorTest, TheCameraTakesTheViewEveryFrame) {
    // Both values differ from the usual view and zoom, and the frame has no input at all, so the
    // camera can only have got them from the editor's own fields.
    editor->ViewPosition = fw::Vector2(1000.0f, 200.0f);
    editor->Zoom = 1.5f;
    Frame({});
    EXPECT_EQ(MainGame::CameraInstance->Position, fw::Vector2(1000.0f, 200.0f));
    EXPECT_FLOAT_EQ(MainGame::CameraInstance->CurrentZoom, 1.5f);
}

struct ViewCase {
    // The name is printed with a failed check, since the rows share one loop and a line number
    // alone would not tell them apart.
    const char* name;
    EditorInput input;
    fw::Vector2 view;  // from (640, 360)
};

// A held key scrolls 12 units a frame: 640 + 12 = 652 for D. Opposite keys are both applied and
// cancel out. With Shift the scroll stops and a press jumps a whole screen instead, 640 + 1280 and
// 360 + 720. Control together with Shift turns off both. In the pan row the view moves by anchor
// minus mouse, (100 - 90, 60 - 50), so it gains (10, 10) and the level follows the pointer.
TEST_F(EditorTest, ViewKeys) {
    const ViewCase cases[] = {
        {"scroll right", {.held = {K::Space, K::D}}, {652.0f, 360.0f}},
        {"W and S cancel", {.held = {K::Space, K::W, K::S}}, {640.0f, 360.0f}},
        {"scroll two axes", {.held = {K::Space, K::W, K::A}}, {628.0f, 348.0f}},
        {"shift jumps a screen", {.held = {K::Space, K::LeftShift}, .pressed = {K::D, K::S}}, {1920.0f, 1080.0f}},
        {"shift held W does not scroll", {.held = {K::Space, K::RightShift, K::W}}, {640.0f, 360.0f}},
        {"control and shift: W/A/S/D do nothing",
         {.held = {K::Space, K::LeftControl, K::LeftShift}, .pressed = {K::D}},
         {640.0f, 360.0f}},
        {"mouse pan follows the drag",
         {.held = {K::Space}, .mouse = {90.0f, 50.0f}, .left = true, .leftBefore = true},
         {650.0f, 370.0f}},
    };
    for (const ViewCase& c : cases) {
        // A row would otherwise start from where the last one left the view, and the expected
        // positions are absolute.
        editor->ViewPosition = fw::Vector2(640.0f, 360.0f);
        // Only the pan row reads this anchor. It stands for the mouse position that an earlier
        // frame of the drag recorded.
        editor->PanAnchor = fw::Vector2(100.0f, 60.0f);
        Frame(c.input);
        EXPECT_EQ(editor->ViewPosition, c.view) << c.name;
    }
}

TEST_F(EditorTest, MousePanPressOnlyRecordsTheAnchor) {
    // The left button is down now and was not down before, so this is the first frame of a pan.
    // Moving the view here would measure from an old anchor and make it jump.
    Frame({.held = {K::Space}, .mouse = {300.0f, 200.0f}, .left = true});
    EXPECT_EQ(editor->PanAnchor, fw::Vector2(300.0f, 200.0f));
    EXPECT_EQ(editor->ViewPosition, fw::Vector2(640.0f, 360.0f));
    EXPECT_TRUE(level->Objects.empty()) << "a click in view mode places nothing";
}

TEST_F(EditorTest, ZoomKeysStopAtTheirBoundsAndHomeResets) {
    for (int i = 0; i < 15; ++i) {
        // A frame with Control alone comes before each press, so the presses arrive as separate
        // key strokes and not as one long one.
        Frame({.held = {K::Space, K::LeftControl}});
        Frame({.held = {K::Space, K::LeftControl}, .pressed = {K::Up}});
    }
    // Fifteen presses are more than the way from 1 to 2 needs, so the zoom has to be held at the
    // bound. The tolerance allows for the rounding that repeated float steps build up.
    EXPECT_NEAR(editor->Zoom, 2.0f, 1e-5f);
    for (int i = 0; i < 30; ++i) {
        // The right Control key must work as the left one does. Thirty presses cover the longer
        // way from 2 down to 0.5.
        Frame({.held = {K::Space, K::RightControl}});
        Frame({.held = {K::Space, K::RightControl}, .pressed = {K::Down}});
    }
    EXPECT_NEAR(editor->Zoom, 0.5f, 1e-5f);
    editor->HomeView = fw::Vector2(10.0f, 20.0f);
    editor->ViewPosition = fw::Vector2(999.0f, 999.0f);
    // With Space held the period resets the view and the zoom together. Without Space the same key
    // snaps the selection to the grid.
    Frame({.held = {K::Space}, .pressed = {K::OemPeriod}});
    EXPECT_EQ(editor->ViewPosition, fw::Vector2(10.0f, 20.0f));
    EXPECT_FLOAT_EQ(editor->Zoom, 1.0f);
}

TEST_F(EditorTest, SpaceHoldsBackTuningSelectionPlacementAndSave) {
    auto o = AddObject({100.0f, 100.0f});
    Select({0});
    // One frame holds several inputs that would act without Space: 1 with Right tunes the first
    // layer, minus deletes the selection, and a left click clears it. The checks below look for a
    // trace of each.
    Frame({.held = {K::Space, K::D1}, .pressed = {K::Right, K::OemMinus}, .left = true});
    EXPECT_EQ(level->LayerParallax[0], fw::Vector2(0.0f, 0.0f));
    EXPECT_EQ(o->Position, fw::Vector2(100.0f, 100.0f));
    ASSERT_EQ(level->Objects.size(), 1u);
    // A left click outside view mode empties the selection, so the index still being here shows
    // that the click was held back.
    EXPECT_EQ(MainGame::EditorSelection, std::vector<int>{0});
}

struct TuneCase {
    const char* name;
    EditorInput input;
    // Index into LayerParallax, one less than the digit on the key: 1 is layer 0 and 9 is layer 8.
    size_t layer;
    fw::Vector2 offset;  // from (0.5, 0.5)
};

// A press steps the offset by 0.01, or by 0.1 with the left Shift only. Up raises Y here, 0.5 to
// 0.6, while for an object's position Up lowers it. With two digits held just the lower one
// counts. The period beats an arrow in the same frame: the last row ends at exactly (0, 0) and not
// at -0.01 in X.
TEST_F(EditorTest, LayerOffsetKeys) {
    const TuneCase cases[] = {
        {"lowest digit wins", {.held = {K::D2, K::D1}, .pressed = {K::Right}}, 0, {0.51f, 0.5f}},
        {"left shift steps 0.1", {.held = {K::D3, K::LeftShift}, .pressed = {K::Up}}, 2, {0.5f, 0.6f}},
        {"right shift still 0.01", {.held = {K::D3, K::RightShift}, .pressed = {K::Down}}, 2, {0.5f, 0.49f}},
        {"period zeroes", {.held = {K::D9}, .pressed = {K::OemPeriod, K::Left}}, 8, {0.0f, 0.0f}},
    };
    for (const TuneCase& c : cases) {
        // Starting from 0.5 on both axes makes a step in either direction, and a reset to zero,
        // visible on any layer.
        level->LayerParallax.fill(fw::Vector2(0.5f, 0.5f));
        Frame(c.input);
        EXPECT_NEAR(level->LayerParallax[c.layer].X, c.offset.X, 1e-6f) << c.name;
        EXPECT_NEAR(level->LayerParallax[c.layer].Y, c.offset.Y, 1e-6f) << c.name;
        // The other layers are compared exactly, without a tolerance, because a key for one layer
        // must not write to them at all.
        for (size_t k = 0; k < level->LayerParallax.size(); ++k) {
            if (k == c.layer) continue;
            EXPECT_EQ(level->LayerParallax[k], fw::Vector2(0.5f, 0.5f)) << c.name << " layer " << k;
        }
    }
}

TEST_F(EditorTest, DigitWithPeriodAlsoSnapsTheSelection) {
    auto o = AddObject({130.0f, 70.0f});
    Select({0});
    level->LayerParallax[1] = fw::Vector2(0.3f, 0.3f);
    // The digit does not use up the period: in the same frame the layer goes to zero and the
    // selected object snaps, 130 to 128 and 70 to 64.
    Frame({.held = {K::D2}, .pressed = {K::OemPeriod}});
    EXPECT_EQ(level->LayerParallax[1], fw::Vector2(0.0f, 0.0f));
    EXPECT_EQ(o->Position, fw::Vector2(128.0f, 64.0f));
}

struct MoveCase {
    const char* name;
    EditorInput input;
    // Positions before and after the frame, both in world units, with Y growing downward.
    fw::Vector2 from, to;
};

// A press moves 4 units, or 64 with Shift. One arrow acts per frame, and the rows put Right before
// Up and Left before Down. The snap divides by 64 and drops the fraction toward zero: -10 gives 0
// and -70 gives -64, where rounding down would give -64 and -128. An arrow beats the snap, so 130
// with Left and the period ends at 126 and not on the grid.
TEST_F(EditorTest, MoveAndSnapKeys) {
    const MoveCase cases[] = {
        {"right", {.pressed = {K::Right}}, {10.0f, 10.0f}, {14.0f, 10.0f}},
        {"up lowers Y", {.pressed = {K::Up}}, {10.0f, 10.0f}, {10.0f, 6.0f}},
        {"right wins over up", {.pressed = {K::Up, K::Right}}, {10.0f, 10.0f}, {14.0f, 10.0f}},
        {"left over down", {.pressed = {K::Down, K::Left}}, {10.0f, 10.0f}, {6.0f, 10.0f}},
        {"shift steps a tile", {.held = {K::LeftShift}, .pressed = {K::Down}}, {10.0f, 10.0f}, {10.0f, 74.0f}},
        {"snap toward zero", {.pressed = {K::OemPeriod}}, {-10.0f, 130.0f}, {0.0f, 128.0f}},
        {"snap negative", {.pressed = {K::OemPeriod}}, {-70.0f, -130.5f}, {-64.0f, -128.0f}},
        {"an arrow wins over the snap", {.pressed = {K::OemPeriod, K::Left}}, {130.0f, 0.0f}, {126.0f, 0.0f}},
        {"slash holds back the snap",
         {.held = {K::OemQuestion}, .pressed = {K::OemPeriod}},
         {130.0f, 0.0f},
         {130.0f, 0.0f}},
    };
    for (const MoveCase& c : cases) {
        // Emptying the list makes the row's new object index 0 again, which is the index selected
        // below.
        level->Objects.clear();
        auto o = AddObject(c.from);
        Select({0});
        Frame(c.input);
        EXPECT_EQ(o->Position, c.to) << c.name;
    }
}

TEST_F(EditorTest, AnIndexListedTwiceMovesTwice) {
    auto o = AddObject({0.0f, 0.0f});
    // The move walks the selection list as it stands, so an object listed twice gets 4 + 4 = 8
    // units. Deleting treats a repeated index differently and removes the object once.
    Select({0, 0});
    Frame({.pressed = {K::Right}});
    EXPECT_EQ(o->Position, fw::Vector2(8.0f, 0.0f));
}

TEST_F(EditorTest, PointsTravelWithTheirObject) {
    auto npc = Add(std::make_shared<TalkingNpc>(), {100.0f, 100.0f});
    // The three points lie apart from each other and mostly away from the character, so a move
    // that carried only some of them, or set them to its position, would show.
    npc->Waypoints = {fw::Vector2(0.0f, 100.0f), fw::Vector2(200.0f, 100.0f), fw::Vector2(300.0f, 100.0f)};
    auto hazard = Add(std::make_shared<TouchHazard>(fw::Vector2()), {200.0f, 200.0f});
    hazard->StartPosition = fw::Vector2(200.0f, 200.0f);
    auto lift = Add(std::make_shared<Elevator>(fw::Vector2(300.0f, 0.0f)), {300.0f, 0.0f});
    lift->Stops = {fw::Vector2(300.0f, 0.0f), fw::Vector2(300.0f, 256.0f), fw::Vector2(300.0f, 512.0f)};
    Select({0, 1, 2});
    Frame({.pressed = {K::Left}});
    EXPECT_EQ(npc->Waypoints[0], fw::Vector2(-4.0f, 100.0f));
    EXPECT_EQ(npc->Waypoints[2], fw::Vector2(296.0f, 100.0f));
    EXPECT_EQ(hazard->StartPosition, fw::Vector2(196.0f, 200.0f));
    // The position written to the file is the hazard's home, so a move that left the home behind
    // would be lost on saving.
    EXPECT_EQ(hazard->FilePosition(), fw::Vector2(196.0f, 200.0f));
    EXPECT_EQ(lift->Stops[1], fw::Vector2(296.0f, 256.0f));
    // The stops are the cab's place in the file: an upward move carries them too, or a save loses it.
    Frame({.pressed = {K::Up}});
    EXPECT_EQ(lift->Stops[0], fw::Vector2(296.0f, -4.0f));
    // After Left and Up the character stands at (96, 96), which snaps to (64, 64).
    Frame({.pressed = {K::OemPeriod}});
    EXPECT_EQ(npc->Position, fw::Vector2(64.0f, 64.0f));
    // The snap sets the walk points to the character's own position and does not round them one by
    // one. The last point, at X 296, would have become 256 if it had been snapped by itself.
    for (const fw::Vector2& p : npc->Waypoints) EXPECT_EQ(p, npc->Position);
    EXPECT_EQ(hazard->StartPosition, hazard->Position);
}

TEST_F(EditorTest, SnapPutsAHazardsHomeOnTheGridAsWell) {
    // Caught mid-bob: the home is not where the hazard is drawn, and it is snapped itself, not carried.
    auto hazard = Add(std::make_shared<TouchHazard>(fw::Vector2()), {130.0f, 70.0f});
    hazard->StartPosition = fw::Vector2(190.0f, -70.0f);
    Select({0});
    Frame({.pressed = {K::OemPeriod}});
    EXPECT_EQ(hazard->Position, fw::Vector2(128.0f, 64.0f));
    // 190 / 64 is 2.97, cut to 2, so X becomes 128; -70 is cut toward zero to -64. Had the home
    // been carried by the hazard's own change of (-2, -6), it would stand at (188, -76).
    EXPECT_EQ(hazard->StartPosition, fw::Vector2(128.0f, -64.0f));
}

// The snap puts the position on the grid and leaves the points an object keeps beside it (stops,
// homes, ends, centres, walk points) where they were; only a talking character's walk points and a
// hazard's home follow it, as the two rules above show.
TEST_F(EditorTest, SnapLeavesTheAnchoredKindsPointsWhereTheyWere) {
    using Points = std::vector<fw::Vector2>;
    struct SnapCase {
        const char* kind;
        // Reads the kind's points out as one list, so that a single comparison covers kinds with
        // one point and kinds with several.
        std::function<Points(LevelObject&)> points;
    };
    const SnapCase cases[] = {
        {kind::KindElevator,
         [](LevelObject& o) {
             // The cast is to a reference, so if the catalogue made another class for this kind it
             // would throw and the test would fail at once.
             auto& e = dynamic_cast<Elevator&>(o);
             return Points(e.Stops.begin(), e.Stops.end());
         }},
        {kind::KindLargeInteractiveObjectB, [](LevelObject& o) { return Points{dynamic_cast<BeamEmitter&>(o).Start}; }},
        {kind::KindShootableNpc,
         [](LevelObject& o) {
             auto& n = dynamic_cast<ShootableNpc&>(o);
             // The target is listed beside the walk points because it is a point of its own: a
             // snap that shifted only the target would otherwise go unseen.
             return Points{n.Waypoints[0], n.Waypoints[1], n.Waypoints[2], n.Target};
         }},
        {kind::KindWanderingNpc,
         [](LevelObject& o) {
             auto& n = dynamic_cast<WanderingNpc&>(o);
             return Points{n.Waypoints[0], n.Waypoints[1], n.Waypoints[2], n.Target};
         }},
        {kind::KindDeadlyColumn, [](LevelObject& o) { return Points{dynamic_cast<DeadlyColumn&>(o).StartPosition}; }},
        {kind::KindTouchSpawner, [](LevelObject& o) { return Points{dynamic_cast<TouchSpawner&>(o).SpawnPoint}; }},
        {kind::KindLargeInteractiveObject, [](LevelObject& o) { return Points{dynamic_cast<ArrowBlock&>(o).Home}; }},
        {kind::KindCrumblingPlatform,
         [](LevelObject& o) {
             // The kind's name and the class do not match here, and a wrong pairing would make the
             // cast throw.
             auto& f = dynamic_cast<FerryPlatform&>(o);
             return Points{f.PointA, f.PointB};
         }},
        {kind::KindEffectPlatform, [](LevelObject& o) { return Points{dynamic_cast<EffectPlatform&>(o).Home}; }},
        {kind::KindCrusher, [](LevelObject& o) { return Points{dynamic_cast<Crusher&>(o).Origin}; }},
        {kind::KindFadingPlatform, [](LevelObject& o) { return Points{dynamic_cast<FadingPlatform&>(o).Home}; }},
        {kind::KindOscillatingPlatform,
         [](LevelObject& o) {
             auto& p = dynamic_cast<OscillatingPlatform&>(o);
             return Points{p.PointA, p.PointB};
         }},
        {kind::KindRotatingPlatform, [](LevelObject& o) { return Points{dynamic_cast<RotatingPlatform&>(o).Centre}; }},
    };
    for (const SnapCase& c : cases) {
        SCOPED_TRACE(c.kind);
        level->Objects.clear();
        // Making the object through the catalogue at a point off the grid gives the snap something
        // to do on both axes.
        auto o = LevelObjectCatalog::CreateAt(c.kind, fw::Vector2(650.0f, 330.0f));
        objectlist::Add(*level, o);
        Select({0});
        Frame({.pressed = {K::Right}});  // the points travel with a move...
        // The points are read after the move, so the comparison below concerns the snap alone.
        const Points before = c.points(*o);
        Frame({.pressed = {K::OemPeriod}});
        // This proves that the snap ran: from (654, 330) it drops to (640, 320). Without it,
        // unchanged points could simply mean that nothing happened.
        EXPECT_EQ(o->Position, fw::Vector2(640.0f, 320.0f));
        EXPECT_EQ(c.points(*o), before) << "...but not with a snap";
    }
}

struct DepthCase {
    const char* name;
    EditorInput input;
    // Depth before and after the frame. The result may lie outside the range 2 to 99, as the Shift
    // rows show.
    float from, to;
};

// With slash held a step is 1, with Shift 5, with Control 0.1 and with both 0.01. The bound is
// tested on the old depth and not on the result: 98.5 is below 99, so a step of 5 goes through to
// 103.5, while 99 itself stays. In the same way 2.5 may fall to -2.5 but 2 does not move. The
// period cuts the fraction toward zero, so -2.5 gives -2 and not -3.
TEST_F(EditorTest, DepthKeys) {
    const DepthCase cases[] = {
        {"up", {.held = {K::OemQuestion}, .pressed = {K::Up}}, 50.0f, 51.0f},
        {"wheel up", {.held = {K::OemQuestion}, .wheel = 1}, 50.0f, 51.0f},
        {"shift steps 5 past the top", {.held = {K::OemQuestion, K::LeftShift}, .pressed = {K::Up}}, 98.5f, 103.5f},
        {"at 99 up stays", {.held = {K::OemQuestion}, .pressed = {K::Up}}, 99.0f, 99.0f},
        {"at 2 down stays", {.held = {K::OemQuestion}, .pressed = {K::Down}}, 2.0f, 2.0f},
        {"shift down below the bottom", {.held = {K::OemQuestion, K::RightShift}, .pressed = {K::Down}}, 2.5f, -2.5f},
        {"control 0.1", {.held = {K::OemQuestion, K::LeftControl}, .pressed = {K::Up}}, 50.0f, 50.1f},
        {"control and shift 0.01",
         {.held = {K::OemQuestion, K::LeftControl, K::LeftShift}, .pressed = {K::Down}},
         50.0f,
         49.99f},
        {"period drops the fraction", {.held = {K::OemQuestion}, .pressed = {K::OemPeriod}}, 58.73f, 58.0f},
        {"toward zero", {.held = {K::OemQuestion}, .pressed = {K::OemPeriod}}, -2.5f, -2.0f},
        {"no move while re-depthing", {.held = {K::OemQuestion}, .pressed = {K::Right}}, 50.0f, 50.0f},
    };
    for (const DepthCase& c : cases) {
        level->Objects.clear();
        auto o = AddObject({0.0f, 0.0f}, {64.0f, 64.0f}, c.from);
        Select({0});
        Frame(c.input);
        EXPECT_NEAR(o->Depth, c.to, 1e-4f) << c.name;
        // Up and Down also move objects, so this guards against one press changing both the depth
        // and the place while slash is held.
        EXPECT_EQ(o->Position, fw::Vector2(0.0f, 0.0f)) << c.name;
    }
}

struct FocusCase {
    const char* name;
    // A place in the selection list, not an index into the level's objects; -1 means that nothing
    // is focused.
    int focus;
    size_t selected;
    EditorInput input;
    int after;
};

// J switches between no focus and the first entry. The brackets step through the list and wrap at
// its ends: with three selected, 2 goes on to 0 and 0 goes back to 2. With one selected the step
// lands on 0 again. J comes before the brackets, so pressing both from place 1 ends at -1 and not
// at 2.
TEST_F(EditorTest, FocusKeys) {
    const FocusCase cases[] = {
        {"J focuses the first", -1, 3, {.pressed = {K::J}}, 0},
        {"J leaves the focus", 1, 3, {.pressed = {K::J}}, -1},
        {"close bracket steps", 0, 3, {.pressed = {K::OemCloseBrackets}}, 1},
        {"close bracket wraps", 2, 3, {.pressed = {K::OemCloseBrackets}}, 0},
        {"open bracket wraps", 0, 3, {.pressed = {K::OemOpenBrackets}}, 2},
        {"one selected stays at 0", 0, 1, {.pressed = {K::OemOpenBrackets}}, 0},
        {"J wins over the brackets", 1, 3, {.pressed = {K::J, K::OemCloseBrackets}}, -1},
    };
    for (const FocusCase& c : cases) {
        level->Objects.clear();
        // Three objects exist in every row, even where fewer are selected, so a wrap that counted
        // the level's objects in place of the selection would fail the one-selected row.
        for (size_t i = 0; i < 3; ++i) AddObject({100.0f * static_cast<float>(i), 0.0f});
        MainGame::EditorSelection.clear();
        for (size_t i = 0; i < c.selected; ++i) MainGame::EditorSelection.push_back(static_cast<int>(i));
        MainGame::EditorSelectionIndex = c.focus;
        // The selection is written directly here, so its level must be set as well. The editor
        // empties a selection that belongs to another level before the keys could act on it.
        MainGame::EditorSelectionLevel = level;
        Frame(c.input);
        EXPECT_EQ(MainGame::EditorSelectionIndex, c.after) << c.name;
    }
}

TEST_F(EditorTest, AFocusedObjectIgnoresArrowsAndJFrameRunsNothingElse) {
    auto a = AddObject({0.0f, 0.0f});
    Select({0});
    MainGame::EditorSelectionIndex = 0;
    // The whole selection normally moves by the arrows; while one object is focused it must not.
    Frame({.pressed = {K::Right}});
    EXPECT_EQ(a->Position, fw::Vector2(0.0f, 0.0f));
    MainGame::EditorSelectionIndex = -1;
    // J takes the frame for itself: the focus goes to 0, and the Right pressed with it moves
    // nothing.
    Frame({.pressed = {K::J, K::Right}});
    EXPECT_EQ(a->Position, fw::Vector2(0.0f, 0.0f));
    EXPECT_EQ(MainGame::EditorSelectionIndex, 0);
}

struct DeleteCase {
    const char* name;
    std::vector<int> selection;
    // A place in the selection list above, or -1 when the whole selection is to go.
    int focus;
    K key;
    std::vector<int> survivors;  // the original objects left, in order
    // Indices into the level after the deletion, unlike the survivors, which are numbered as they
    // were before it.
    std::vector<int> selectedAfter;
};

// In the focused row the selection {0, 1, 3} with focus 1 loses object 1. Objects 0 and 3 stay
// selected, but object 3 has slid down to index 2, so the list must become {0, 2}. In the last row
// object 3 goes and the remaining {2, 0} comes back sorted. For the repeated index {1, 1}, a
// second removal would wrongly take the object that had slid into place 1.
TEST_F(EditorTest, DeleteKeys) {
    const DeleteCase cases[] = {
        {"minus deletes the whole selection", {0, 1, 2}, -1, K::OemMinus, {3}, {}},
        {"D deletes the whole selection", {2, 0}, -1, K::D, {1, 3}, {}},
        {"an index listed twice goes once", {1, 1}, -1, K::D, {0, 2, 3}, {}},
        {"focused: only the focused one goes", {0, 1, 3}, 1, K::D, {0, 2, 3}, {0, 2}},
        {"focused: the rest keep level order", {3, 2, 0}, 0, K::OemMinus, {0, 1, 2}, {0, 2}},
    };
    for (const DeleteCase& c : cases) {
        level->Objects.clear();
        // Keeps the objects themselves, since their indices shift when others are removed and only
        // the pointers still tell which ones are left.
        std::vector<std::shared_ptr<LevelObject>> made;
        for (size_t i = 0; i < 4; ++i) made.push_back(AddObject({100.0f * static_cast<float>(i), 0.0f}));
        MainGame::EditorSelection = c.selection;
        MainGame::EditorSelectionIndex = c.focus;
        MainGame::EditorSelectionLevel = level;
        Frame({.pressed = {c.key}});
        // The count is asserted, not just expected, because the loop below indexes the level's
        // list by the survivors.
        ASSERT_EQ(level->Objects.size(), c.survivors.size()) << c.name;
        for (size_t i = 0; i < c.survivors.size(); ++i)
            EXPECT_EQ(level->Objects[i], made[static_cast<size_t>(c.survivors[i])]) << c.name;
        EXPECT_EQ(MainGame::EditorSelection, c.selectedAfter) << c.name;
        // The focus is cleared even when part of the selection remains, because the place it named
        // is gone.
        EXPECT_EQ(MainGame::EditorSelectionIndex, -1) << c.name;
    }
}

TEST_F(EditorTest, DeletedZoneLeavesTheZoneListAndFallsDead) {
    auto zone = Add(std::make_shared<CameraZone>(fw::Vector2()), {0.0f, 0.0f});
    // A zone is kept in two lists of the level, so a deletion has to take it out of both.
    ASSERT_EQ(level->CameraZones.size(), 1u);
    Select({0});
    Frame({.pressed = {K::D}});
    EXPECT_TRUE(level->Objects.empty());
    EXPECT_TRUE(level->CameraZones.empty());
    // The test's own pointer keeps the zone in existence after the level lets go of it, so the
    // flag can still be read. Other holders of such a pointer can tell by it that the zone is
    // gone.
    EXPECT_FALSE(zone->Alive);
}

TEST_F(EditorTest, SelectionIsEmptiedWhenTheLevelChangesOrAnIndexNoLongerFits) {
    AddObject({0.0f, 0.0f});
    AddObject({100.0f, 0.0f});
    Select({0, 1});
    MainGame::EditorSelectionIndex = 1;
    // The new level also has two objects, so the indices 0 and 1 would still fit. Only the change
    // of level can be what empties the selection.
    auto next = std::make_shared<Level>();
    objectlist::Add(*next, std::make_shared<LevelObject>());
    objectlist::Add(*next, std::make_shared<LevelObject>());
    MainGame::CurrentLevel = next;
    Frame({});
    EXPECT_TRUE(MainGame::EditorSelection.empty());
    EXPECT_EQ(MainGame::EditorSelectionIndex, -1);

    MainGame::CurrentLevel = level;
    // The selection was emptied above, so it is made anew for the second case, in which the level
    // stays the same.
    Select({0, 1});
    level->Objects.pop_back();  // removed behind the editor's back
    Frame({.pressed = {K::Right}});
    // Index 1 has no object any more. The whole list is dropped, index 0 included, and this
    // happens before the arrow acts, so the object that is left does not move either.
    EXPECT_TRUE(MainGame::EditorSelection.empty());
    EXPECT_EQ(level->Objects[0]->Position, fw::Vector2(0.0f, 0.0f));
}

// ---- Mouse selection ----------------------------------------------------------------------------

struct DragCase {
    const char* name;
    fw::Vector2 from, to;  // mouse positions of the press and the release (the view's corner is the origin)
    // Expected indices in level order, whatever the direction of the drag.
    std::vector<int> selected;
};

TEST_F(EditorTest, MiddleDragSelection) {
    // Three overlapping objects at depths 40, 58.3, 58.1, and one apart.
    AddObject({100.0f, 100.0f}, {64.0f, 64.0f}, 40.0f);
    AddObject({120.0f, 120.0f}, {64.0f, 64.0f}, 58.3f);
    AddObject({140.0f, 140.0f}, {64.0f, 64.0f}, 58.1f);
    AddObject({500.0f, 500.0f}, {64.0f, 64.0f}, 10.0f);
    // The first three objects cover 100 to 164, 120 to 184 and 140 to 204 on both axes, so (150,
    // 150) lies in all three. A drag under 10 units on both axes counts as a click and keeps the
    // highest depth, 58.3 at index 1. Ten units on one axis is enough for a drag, even with no
    // height. In the last row the rectangle meets the first object only at the corner (164, 100),
    // which is no overlap.
    const DragCase cases[] = {
        {"a click keeps the topmost", {150.0f, 150.0f}, {150.0f, 150.0f}, {1}},
        {"a 9x9 drag is still a click", {150.0f, 150.0f}, {159.0f, 159.0f}, {1}},
        {"a drag of 10 keeps every touched", {150.0f, 150.0f}, {160.0f, 150.0f}, {0, 1, 2}},
        {"up and to the left is the same rectangle", {560.0f, 560.0f}, {150.0f, 150.0f}, {0, 1, 2, 3}},
        {"empty space selects nothing", {900.0f, 50.0f}, {905.0f, 52.0f}, {}},
        {"touching edges do not count", {164.0f, 0.0f}, {174.0f, 100.0f}, {}},
    };
    for (const DragCase& c : cases) {
        // A drag takes three frames: the press, the move with the button still down, and the
        // release, seen as a button that was down and no longer is. The choice between click and
        // drag is only settled on release.
        Frame({.mouse = c.from, .middle = true});
        Frame({.mouse = c.to, .middle = true, .middleBefore = true});
        Frame({.mouse = c.to, .middleBefore = true});
        EXPECT_EQ(MainGame::EditorSelection, c.selected) << c.name;
        EXPECT_EQ(MainGame::EditorSelectionIndex, -1) << c.name;
    }
}

TEST_F(EditorTest, MiddlePressSelectsEverythingUnderThePoint) {
    AddObject({100.0f, 100.0f}, {64.0f, 64.0f}, 40.0f);
    AddObject({120.0f, 120.0f}, {64.0f, 64.0f}, 58.3f);
    Frame({.mouse = {130.0f, 130.0f}, .middle = true});
    // On the press both objects under the point are selected, whatever their depths; cutting the
    // list down to the topmost waits for the release.
    EXPECT_EQ(MainGame::EditorSelection, (std::vector<int>{0, 1}));
    EXPECT_EQ(editor->DragStart, fw::Vector2(130.0f, 130.0f));
}

// A click looks for the greatest depth above 0. Here two objects share 7 and the one listed first,
// index 2, is kept. With only the depths 0 and -3 left nothing stands above 0, so there is no
// topmost object and both hits stay selected.
TEST_F(EditorTest, ClickWithNoPositiveDepthKeepsEveryHit) {
    AddObject({100.0f, 100.0f}, {64.0f, 64.0f}, 0.0f);
    AddObject({100.0f, 100.0f}, {64.0f, 64.0f}, -3.0f);
    AddObject({100.0f, 100.0f}, {64.0f, 64.0f}, 7.0f);
    AddObject({100.0f, 100.0f}, {64.0f, 64.0f}, 7.0f);
    Frame({.mouse = {110.0f, 110.0f}, .middle = true});
    Frame({.mouse = {110.0f, 110.0f}, .middleBefore = true});
    EXPECT_EQ(MainGame::EditorSelection, std::vector<int>{2}) << "equal depths: the earlier wins";
    // This also leaves the old selection of index 2 without an object, so the next frame starts
    // with an empty selection.
    level->Objects.resize(2);
    Frame({.mouse = {110.0f, 110.0f}, .middle = true});
    Frame({.mouse = {110.0f, 110.0f}, .middleBefore = true});
    EXPECT_EQ(MainGame::EditorSelection, (std::vector<int>{0, 1}));
}

TEST_F(EditorTest, ZoneAndDoorArePickedByTheirSquares) {
    Add(std::make_shared<CameraZone>(fw::Vector2()), {0.0f, 0.0f});  // 1280 by 720
    auto door = Add(std::make_shared<LevelDoor>(0, std::string(), fw::Vector2(), fw::Vector2(64.0f, 192.0f)),
                    {1000.0f, 300.0f});
    // The parallax shifts where the door is drawn, and picking must follow the drawn place. The
    // view's corner is at X 1000, so the shift is 1000 * 0.5 = 500 and the door appears at X 500.
    door->Parallax = fw::Vector2(0.5f, 0.0f);
    editor->ViewPosition = fw::Vector2(1640.0f, 360.0f);  // the view's corner at (1000, 0)
    Frame({.mouse = {600.0f, 500.0f}, .middle = true});   // world (1600, 500): inside the zone's area
    Frame({.mouse = {600.0f, 500.0f}, .middleBefore = true});
    EXPECT_TRUE(MainGame::EditorSelection.empty());
    // The door with parallax 0.5 and the camera at 1640 is picked 500 units left of its X.
    Frame({.mouse = {-490.0f, 310.0f}, .middle = true});
    Frame({.mouse = {-490.0f, 310.0f}, .middleBefore = true});
    // The mouse at X -490 stands at world X 1000 - 490 = 510, which is 10 units inside the door's
    // drawn square, and 10 below its top.
    EXPECT_EQ(MainGame::EditorSelection, std::vector<int>{1});
    // Puts the view's corner back at the origin, so the mouse at (10, 10) is at the same point in
    // the world, just inside the zone's corner.
    editor->ViewPosition = fw::Vector2(640.0f, 360.0f);
    Frame({.mouse = {10.0f, 10.0f}, .middle = true});
    Frame({.mouse = {10.0f, 10.0f}, .middleBefore = true});
    EXPECT_EQ(MainGame::EditorSelection, std::vector<int>{0});
}

// Contact and picking follow different rules on purpose of use: a box with no width, or a negative
// one, touches nothing in play, yet the editor must still reach the object to change or delete it.
TEST_F(EditorTest, SizesOfNothingCollideAsNothingButCanStillBePicked) {
    auto flat = AddObject({100.0f, 100.0f}, {0.0f, 64.0f});
    auto inverted = AddObject({300.0f, 100.0f}, {-64.0f, 64.0f});
    const fw::Rectangle player(50, 90, 400, 100);  // spans both
    EXPECT_FALSE(flat->ContactBox().Intersects(player));
    EXPECT_FALSE(inverted->ContactBox().Intersects(player));
    Frame({.mouse = {90.0f, 90.0f}, .middle = true});
    // The release comes straight after the press with no frame between. The rectangle runs from
    // (90, 90) to (350, 200) and takes in the places of both objects.
    Frame({.mouse = {350.0f, 200.0f}, .middleBefore = true});
    EXPECT_EQ(MainGame::EditorSelection, (std::vector<int>{0, 1})) << "a drag over them still selects them";
}

TEST_F(EditorTest, LeftClickWithASelectionOnlyClearsIt) {
    AddObject({0.0f, 0.0f});
    Select({0});
    MainGame::EditorSelectionIndex = 0;
    // The click lands on empty space away from the object. With something selected it only clears
    // the selection and the focus, and placing a new object takes another click, so the count
    // below stays at 1.
    Frame({.mouse = {300.0f, 300.0f}, .left = true});
    EXPECT_TRUE(MainGame::EditorSelection.empty());
    EXPECT_EQ(MainGame::EditorSelectionIndex, -1);
    EXPECT_EQ(level->Objects.size(), 1u);
}

}  // namespace
}  // namespace game::test
