// The level-object mode's kind choice, preview keys, placement table and the overlay's mark and
// read-out subject.
#include <gtest/gtest.h>

// The input tables name only the fields a case sets.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

#include "EditorTestSupport.h"
#include "names/KindNames.h"
#include "objects/features/ItemGiver.h"
#include "objects/features/TalkingNpc.h"
#include "objects/features/TouchSpawner.h"
#include "objects/structures/ConveyorBlock.h"
#include "objects/structures/ExtendingBarrier.h"
#include "objects/structures/LevelDoor.h"
#include "objects/structures/LevelExitZone.h"
#include "objects/structures/OscillatingPlatform.h"
#include "objects/structures/RotatingPlatform.h"
#include "objects/structures/TimedInteractiveObject.h"
#include "world/LevelObjectCatalog.h"

namespace game::test {
namespace {

using K = fw::Keys;

// Compares the text of the names, not their addresses, so equal strings held in different places
// still match. A name the catalogue lacks gives -1, which is no valid index.
int IndexOf(const char* kindName) {
    const auto& names = LevelObjectCatalog::Names();
    for (size_t i = 0; i < names.size(); ++i)
        if (std::string(names[i]) == kindName) return static_cast<int>(i);
    return -1;
}

// Adds the two steps that the placement tests share on top of the editor fixture: choosing a kind
// through the editor's own input, and clicking to get back what was placed. Going through Frame
// means the editor's key and mouse handling is under test too, not just the catalogue.
class PlacementTest : public EditorTest {
protected:
    // Chooses the kind as the wheel would, one step from its neighbour.
    void Choose(const char* kindName) {
        // One below the wanted index, so that the wheel step lands on it and makes the preview
        // anew. For the barrier, entry 0, this sets -1 and the step gives 0.
        editor->KindIndex = IndexOf(kindName) - 1;
        Frame({.wheel = 1});
        // A failed ASSERT returns from this helper only; the test that called it carries on with
        // its next line.
        ASSERT_EQ(LevelObjectCatalog::Preview()->Kind, kindName);
    }
    // A click with the mouse at (x, y) of the view (the view's corner is the world origin).
    std::shared_ptr<LevelObject> Click(float x, float y, std::vector<K> held = {}) {
        // The count tells a click that placed something from one that did not. When one click
        // places several objects, the last one added is returned; the ring test relies on that.
        const size_t before = level->Objects.size();
        Frame({.held = held, .mouse = {x, y}, .left = true});
        return level->Objects.size() > before ? level->Objects.back() : nullptr;
    }
};

TEST_F(PlacementTest, KindChoiceWrapsAndTheFirstPreviewIsTheSmallMoneyGiver) {
    // The preview present before any kind is chosen is a giver, although index 0 is the barrier.
    // The cast gives null if it is another class, which the next check catches.
    auto* first = dynamic_cast<ItemGiver*>(LevelObjectCatalog::Preview().get());
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->PickupSize, 2);
    EXPECT_EQ(first->PickupKind, 4);
    Frame({.wheel = 1});
    EXPECT_EQ(editor->KindIndex, 1) << "the first wheel-up gives kind 1, not kind 0";
    EXPECT_EQ(LevelObjectCatalog::Preview()->Kind, kind::KindLeverPanel);
    // Back from the first kind wraps round to the catalogue's last, and on again to the first.
    editor->KindIndex = 0;
    // Stepping back from 0 must give the last index, NameCount - 1, and not -1.
    Frame({.pressed = {K::OemOpenBrackets}});
    const int last = static_cast<int>(LevelObjectCatalog::NameCount) - 1;
    EXPECT_EQ(editor->KindIndex, last);
    EXPECT_EQ(LevelObjectCatalog::Preview()->Kind, LevelObjectCatalog::Names()[static_cast<size_t>(last)]);
    Frame({.pressed = {K::OemCloseBrackets}});
    EXPECT_EQ(editor->KindIndex, 0);
    EXPECT_EQ(LevelObjectCatalog::Preview()->Kind, kind::KindExtendingBarrier);
}

// Once round the wheel forward steps through every entry of the catalogue once, each previewed as
// the catalogue makes it, and comes back to the first.
TEST_F(PlacementTest, KindChoiceGoesOnceThroughEveryCatalogueEntry) {
    const auto& names = LevelObjectCatalog::Names();
    std::vector<int> visits(names.size(), 0);
    for (size_t step = 1; step <= names.size(); ++step) {
        Frame({.pressed = {K::OemCloseBrackets}});
        // With N names, steps 1 to N-1 visit those same indices, and step N gives N % N = 0, back
        // at the start. This relies on the editor starting at index 0.
        const size_t at = step % names.size();
        ASSERT_EQ(editor->KindIndex, static_cast<int>(at));
        ++visits[at];
        // Compared with a freshly created object and not with the name itself, because an entry
        // without a class, such as kind 32, gives an object whose Kind is empty.
        EXPECT_EQ(LevelObjectCatalog::Preview()->Kind, LevelObjectCatalog::Create(names[at])->Kind) << names[at];
    }
    EXPECT_EQ(visits, std::vector<int>(names.size(), 1));
}

TEST_F(PlacementTest, KindChoiceWaitsWhileSomethingIsSelected) {
    // With an object selected, the wheel must leave the kind alone, so the index stays at its
    // starting 0.
    AddObject({0.0f, 0.0f});
    Select({0});
    Frame({.wheel = 1});
    EXPECT_EQ(editor->KindIndex, 0);
}

TEST_F(PlacementTest, WheelWithSlashChangesKindAndDepthInOneFrame) {
    // The wheel serves both purposes in this frame, so the order matters: the kind changes first,
    // and the depth step of 1 then goes to the new preview. The other way round, the step would be
    // spent on the old preview and the lever would keep the catalogue's depth.
    editor->KindIndex = IndexOf(kind::KindLeverPanel) - 1;
    Frame({.held = {K::OemQuestion}, .wheel = 1});
    auto& preview = LevelObjectCatalog::Preview();
    EXPECT_EQ(preview->Kind, kind::KindLeverPanel);
    EXPECT_FLOAT_EQ(preview->Depth, LevelObjectCatalog::Create(kind::KindLeverPanel)->Depth + 1.0f);
}

// One key press on a preview: the kind is chosen, before adjusts the fresh preview, one frame runs
// with input, and check looks at the result.
struct PreviewCase {
    const char* name;
    const char* kind;
    EditorInput input;
    // May be null when the catalogue's own values are the starting point; the loop tests for that
    // before calling it.
    std::function<void(LevelObject&)> before;
    std::function<void(LevelObject&)> check;
};

TEST_F(PlacementTest, PreviewKeys) {
    const PreviewCase cases[] = {
        {"barrier R turns 3 to 2",
         kind::KindExtendingBarrier,
         {.pressed = {K::R}},
         nullptr,
         [](LevelObject& o) { EXPECT_EQ(dynamic_cast<ExtendingBarrier&>(o).Orientation, 2); }},
        {"barrier R leaves 4",
         kind::KindExtendingBarrier,
         {.pressed = {K::R}},
         [](LevelObject& o) { dynamic_cast<ExtendingBarrier&>(o).Orientation = 4; },
         [](LevelObject& o) { EXPECT_EQ(dynamic_cast<ExtendingBarrier&>(o).Orientation, 4); }},
        {"trap R wraps 4 to 1",
         kind::KindTimedInteractiveObject,
         {.pressed = {K::R}},
         [](LevelObject& o) { dynamic_cast<TimedInteractiveObject&>(o).Orientation = 4; },
         [](LevelObject& o) { EXPECT_EQ(dynamic_cast<TimedInteractiveObject&>(o).Orientation, 1); }},
        {"giver right wraps kind 6 to 0",
         kind::KindItemGiver,
         {.held = {K::G}, .pressed = {K::Right}},
         [](LevelObject& o) { dynamic_cast<ItemGiver&>(o).PickupKind = 6; },
         [](LevelObject& o) { EXPECT_EQ(dynamic_cast<ItemGiver&>(o).PickupKind, 0); }},
        {"giver left wraps kind 0 to 6",
         kind::KindItemGiver,
         {.held = {K::G}, .pressed = {K::Left}},
         nullptr,
         [](LevelObject& o) { EXPECT_EQ(dynamic_cast<ItemGiver&>(o).PickupKind, 6); }},
        {"giver down wraps size 2 to 0",
         kind::KindItemGiver,
         {.held = {K::G}, .pressed = {K::Down}},
         [](LevelObject& o) { dynamic_cast<ItemGiver&>(o).PickupSize = 2; },
         [](LevelObject& o) {
             // Down counts upwards, 2 to 3, which wraps to 0. The box has to follow the size: size
             // 0 is 64 by 64, size 2 is 16 by 16.
             EXPECT_EQ(dynamic_cast<ItemGiver&>(o).PickupSize, 0);
             EXPECT_EQ(o.Size, fw::Vector2(64.0f, 64.0f));
         }},
        {"giver up wraps size 0 to 2",
         kind::KindItemGiver,
         {.held = {K::G}, .pressed = {K::Up}},
         nullptr,
         [](LevelObject& o) {
             EXPECT_EQ(dynamic_cast<ItemGiver&>(o).PickupSize, 2);
             EXPECT_EQ(o.Size, fw::Vector2(16.0f, 16.0f));
         }},
        {"giver G alone brings kind into range",
         kind::KindItemGiver,
         {.held = {K::G}},
         [](LevelObject& o) { dynamic_cast<ItemGiver&>(o).PickupKind = 9; },
         [](LevelObject& o) { EXPECT_EQ(dynamic_cast<ItemGiver&>(o).PickupKind, 0); }},
        {"mover F reverses a horizontal one",
         kind::KindMovingPlatform,
         {.pressed = {K::F}},
         nullptr,
         [](LevelObject& o) { EXPECT_EQ(o.Parameter, fw::Vector2(-3.0f, 0.0f)); }},
        {"mover F and R: F only",
         kind::KindMovingPlatform,
         {.pressed = {K::F, K::R}},
         nullptr,
         [](LevelObject& o) {
             // Had R acted as well, the box would have been turned to 64 by 192, so the unchanged
             // box proves that only F did.
             EXPECT_EQ(o.Parameter, fw::Vector2(-3.0f, 0.0f));
             EXPECT_EQ(o.Size, fw::Vector2(192.0f, 64.0f));
         }},
        {"mover R turns it upright",
         kind::KindMovingPlatform,
         {.pressed = {K::R}},
         nullptr,
         [](LevelObject& o) {
             // Turning swaps the box's sides and moves the speed to the other axis: (3, 0) becomes
             // (0, -3), which is upwards.
             EXPECT_EQ(o.Parameter, fw::Vector2(0.0f, -3.0f));
             EXPECT_EQ(o.Size, fw::Vector2(64.0f, 192.0f));
         }},
        {"mover R turns it back unflipped",
         kind::KindMovingPlatform,
         {.pressed = {K::R}},
         [](LevelObject& o) {
             // Sets up a mover that already stands upright and is flipped, so that R has to bring
             // back the speed, the box and the unflipped state together.
             o.Parameter = fw::Vector2(0.0f, -3.0f);
             o.Size = fw::Vector2(64.0f, 192.0f);
             dynamic_cast<ConveyorBlock&>(o).Flipped = true;
         },
         [](LevelObject& o) {
             EXPECT_EQ(o.Parameter, fw::Vector2(3.0f, 0.0f));
             EXPECT_FALSE(dynamic_cast<ConveyorBlock&>(o).Flipped);
             EXPECT_EQ(o.Size, fw::Vector2(192.0f, 64.0f));
         }},
    };
    for (const PreviewCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs its own fresh preview. Two mover cases in a row expect F to give -3 from
        // 3; on a preview kept from the first, the second would get 3.
        Choose(c.kind);
        // A copy of the pointer, so before, the frame and check all deal with the same object.
        auto preview = LevelObjectCatalog::Preview();
        if (c.before) c.before(*preview);
        Frame(c.input);
        c.check(*preview);
    }
}

struct ClickedPointCase {
    const char* name;
    fw::Vector2 view;  // the view's centre
    fw::Vector2 mouse;
    std::vector<K> held;
    fw::Vector2 at;
};

// The world point is the mouse plus the view's corner, which lies (640, 360) from its centre. With
// the centre at x 0, mouse x 570 is world -70: cut toward zero this gives -68 on the 4 grid and
// -64 on the 64 grid, where rounding down would give -72 and -128.
TEST_F(PlacementTest, PlacementPointSnapsTowardZero) {
    const ClickedPointCase cases[] = {
        {"4 grid", {640.0f, 360.0f}, {131.0f, 70.0f}, {}, {128.0f, 68.0f}},
        {"negative on the 4 grid", {0.0f, 360.0f}, {570.0f, 10.0f}, {}, {-68.0f, 8.0f}},
        {"negative on the 64 grid", {0.0f, 360.0f}, {570.0f, 10.0f}, {K::RightShift}, {-64.0f, 0.0f}},
        {"fraction of the camera dropped", {640.9f, 360.9f}, {9.0f, 9.0f}, {}, {8.0f, 8.0f}},
    };
    for (const ClickedPointCase& c : cases) {
        editor->ViewPosition = c.view;
        // No button is pressed, so nothing is placed; the frame only brings the mouse and held
        // keys up to date before the points are asked for.
        Frame({.held = c.held, .mouse = c.mouse});
        EXPECT_EQ(LevelObjectEditor::PlacementPoint(), c.at) << c.name;
        EXPECT_EQ(LevelObjectEditor::MarkPoint(), c.at) << c.name;
    }
}

TEST_F(PlacementTest, ClickPlacesTheInitialGiverWithARisingDepth) {
    // Read before the clicks, because each placement can raise the preview's own depth.
    const float depth = LevelObjectCatalog::Preview()->Depth;
    auto a = Click(300.0f, 200.0f);
    auto b = Click(300.0f, 200.0f);
    ASSERT_TRUE(a && b);
    auto* giver = dynamic_cast<ItemGiver*>(a.get());
    ASSERT_NE(giver, nullptr);
    EXPECT_EQ(giver->PickupSize, 2);
    EXPECT_EQ(giver->PickupKind, 4);
    EXPECT_EQ(a->Position, fw::Vector2(300.0f, 200.0f));
    EXPECT_EQ(b->Position, a->Position) << "two clicks at one point give two objects there";
    // One click may raise the depth by less than 1. The second object is never below the first,
    // and the preview ends at the depth last given out, from which the next click goes on.
    EXPECT_GE(a->Depth, depth);
    EXPECT_LT(a->Depth, depth + 1.0f);
    EXPECT_GE(b->Depth, a->Depth);
    EXPECT_EQ(LevelObjectCatalog::Preview()->Depth, b->Depth);
    // Placing selects nothing; a selection would hold back the choice of kind.
    EXPECT_TRUE(MainGame::EditorSelection.empty());
}

TEST_F(PlacementTest, GiverWithLeftShiftSitsIntoItsTile) {
    // Both Shift keys use the 64 grid, where (130, 70) becomes (128, 64). The left one then adds
    // 28 on each axis for a giver, giving (156, 92).
    EXPECT_EQ(Click(130.0f, 70.0f, {K::LeftShift})->Position, fw::Vector2(156.0f, 92.0f));
    EXPECT_EQ(Click(130.0f, 70.0f, {K::RightShift})->Position, fw::Vector2(128.0f, 64.0f));
}

TEST_F(PlacementTest, PlacementTable) {
    Choose(kind::KindTalkingNpc);
    auto npc = std::dynamic_pointer_cast<TalkingNpc>(Click(1000.0f, 500.0f));
    ASSERT_NE(npc, nullptr);
    EXPECT_EQ(npc->Position, fw::Vector2(1000.0f, 500.0f));
    // All three walk points start at the spot where the character was placed.
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(npc->Waypoints[i], npc->Position);
        EXPECT_EQ(npc->WaypointPoses[i], 0);
    }

    Choose(kind::KindTouchSpawner);
    auto spawner = std::dynamic_pointer_cast<TouchSpawner>(Click(1000.0f, 500.0f));
    ASSERT_NE(spawner, nullptr);
    // Both points are set from the click: the trigger 196 to its right, the reset point 400 to its
    // right, at the same height.
    EXPECT_EQ(spawner->TriggerPoint, fw::Vector2(1196.0f, 500.0f));
    EXPECT_EQ(spawner->ResetPoint, fw::Vector2(1400.0f, 500.0f));

    Choose(kind::KindLevelDoor);
    auto door = std::dynamic_pointer_cast<LevelDoor>(Click(100.0f, 100.0f));
    ASSERT_NE(door, nullptr);
    EXPECT_EQ(door->TargetLevel, level->Name) << "a placed door leads back into its own level";
    EXPECT_EQ(door->EntryId, 0);
    Choose(kind::KindLevelExitZone);
    auto exit = std::dynamic_pointer_cast<LevelExitZone>(Click(100.0f, 100.0f));
    ASSERT_NE(exit, nullptr);
    EXPECT_EQ(exit->TargetLevel, level->Name);

    Choose(kind::KindOscillatingPlatform);
    auto shuttle = std::dynamic_pointer_cast<OscillatingPlatform>(Click(200.0f, 100.0f));
    ASSERT_NE(shuttle, nullptr);
    EXPECT_EQ(shuttle->PointA, fw::Vector2(200.0f, 100.0f));
    // The second end lies 128 to the right of the first, which is the click itself.
    EXPECT_EQ(shuttle->PointB, fw::Vector2(328.0f, 100.0f));
    EXPECT_EQ(shuttle->Size.X, 192.0f);

    editor->ViewPosition = fw::Vector2(0.0f, 360.0f);  // the view's corner at (-640, 0)
    Choose(kind::KindLargeInteractiveObject);
    // Mouse x 540 is world -100 here, cut toward zero to -64.
    EXPECT_EQ(Click(540.0f, 100.0f)->Position, fw::Vector2(-64.0f, 64.0f)) << "on the 64 grid without Shift";
    Choose(kind::KindSwingingCheckpoint);
    // The moved view still applies, so this click falls on the world origin.
    EXPECT_EQ(Click(640.0f, 0.0f)->Parameter.X, 999.0f);
}

TEST_F(PlacementTest, TurnedMoverAndBarrierKeepThePreviewsTurn) {
    Choose(kind::KindMovingPlatform);
    // Turns the preview, not a placed object; the click then has to carry the turned speed and box
    // over.
    Frame({.pressed = {K::R}});
    auto mover = Click(100.0f, 100.0f);
    EXPECT_EQ(mover->Parameter, fw::Vector2(0.0f, -3.0f));
    EXPECT_EQ(mover->Size, fw::Vector2(64.0f, 192.0f));
    Choose(kind::KindExtendingBarrier);
    Frame({.pressed = {K::R}});
    auto bar = std::dynamic_pointer_cast<ExtendingBarrier>(Click(100.0f, 100.0f));
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->Orientation, 2);
    EXPECT_EQ(bar->Size, fw::Vector2(192.0f, 32.0f));
}

TEST_F(PlacementTest, RotatingRingAndFadingTwin) {
    Choose(kind::KindRotatingPlatform);
    const float before = LevelObjectCatalog::Preview()->Depth;
    auto main = Click(400.0f, 300.0f, {K::D4, K::D2});
    ASSERT_EQ(level->Objects.size(), 2u) << "the lowest ring digit held (2) decides";
    level->Objects.clear();
    // The click before may have changed the preview's depth; putting it back lets the depths below
    // be compared with the starting value.
    LevelObjectCatalog::Preview()->Depth = before;
    main = Click(400.0f, 300.0f, {K::D4});
    ASSERT_EQ(level->Objects.size(), 4u);
    // Four platforms stand 360 / 4 = 90 degrees apart. The added ones come first, and the one at
    // angle 0 goes into the level last.
    const float angles[] = {90.0f, 180.0f, 270.0f, 0.0f};
    float last = before;
    for (size_t i = 0; i < 4; ++i) {
        auto* p = dynamic_cast<RotatingPlatform*>(level->Objects[i].get());
        ASSERT_NE(p, nullptr);
        EXPECT_FLOAT_EQ(p->Angle, angles[i]);
        // The shared centre is 96 to the left of the click: 400 - 96 = 304.
        EXPECT_EQ(p->Centre, fw::Vector2(304.0f, 300.0f));
        // Only the three added platforms must each lie at a lower depth than the one before,
        // starting below the preview's.
        if (i < 3) {
            EXPECT_LT(p->Depth, last);
            last = p->Depth;
        }
    }
    EXPECT_EQ(level->Objects[3], main);
    level->Objects.clear();
    // Holding 7 makes no ring: a single platform is placed.
    Click(400.0f, 300.0f, {K::D7});
    EXPECT_EQ(level->Objects.size(), 1u);

    level->Objects.clear();
    Choose(kind::KindFadingPlatform);
    Click(400.0f, 300.0f);
    ASSERT_EQ(level->Objects.size(), 2u);
    // One click gives two platforms, the second 32 to the right of the first.
    EXPECT_EQ(level->Objects[1]->Position, level->Objects[0]->Position + fw::Vector2(32.0f, 0.0f));
}

TEST_F(PlacementTest, KindWithoutAClassPlacesAPlainObjectAtTheOrigin) {
    // Set by hand because Choose insists that the preview's Kind equals the name asked for, and
    // here it is empty.
    editor->KindIndex = 31;
    Frame({.wheel = 1});
    ASSERT_EQ(editor->KindIndex, 32);
    EXPECT_TRUE(LevelObjectCatalog::Preview()->Kind.empty()) << "the catalogue builds no class for kind 32";
    auto o = Click(500.0f, 300.0f);
    ASSERT_NE(o, nullptr);
    // The click still adds an object, but its position is not taken from the mouse.
    EXPECT_EQ(o->Position, fw::Vector2(0.0f, 0.0f));
    EXPECT_TRUE(o->Kind.empty());
}

// ---- The read-out ------------------------------------------------------------------------------

TEST_F(PlacementTest, ReadoutSubjectAndCommonLines) {
    auto a = AddObject({52.5f, 1280.0f}, {64.0f, 64.0f}, 0.01f);
    AddObject({0.0f, 0.0f});
    AddObject({0.0f, 0.0f});
    // With nothing selected, the panel describes the preview.
    EXPECT_EQ(LevelObjectEditor::ReadoutSubject(*level), LevelObjectCatalog::Preview().get());
    Select({0});
    MainGame::EditorSelectionIndex = 0;
    EXPECT_EQ(LevelObjectEditor::ReadoutSubject(*level), a.get());
    // This must also drop the focus set above, or object 0 would still be the subject.
    Select({0, 1, 2});
    EXPECT_EQ(LevelObjectEditor::ReadoutSubject(*level), nullptr) << "several selected, no focus: an empty panel";
    MainGame::EditorSelectionIndex = 1;
    EXPECT_EQ(LevelObjectEditor::ReadoutSubject(*level), level->Objects[1].get());

    const editor::ReadoutLines lines = LevelObjectEditor::Readout(*a);
    ASSERT_EQ(lines.size(), 3u) << "a plain object has only the common lines";
    EXPECT_EQ(lines[0], (editor::ReadoutLine{215, "Depth: 0.01"}));
    EXPECT_EQ(lines[1], (editor::ReadoutLine{255, "Kind: "}));
    // Whole numbers are written without a decimal part: 1280.0 reads as 1280, while 52.5 keeps its
    // fraction.
    EXPECT_EQ(lines[2], (editor::ReadoutLine{295, "X: 52.5  Y: 1280"}));
}

}  // namespace
}  // namespace game::test
