// The decoration and scenery modes on a level: level-wide keys, selection, copy and paste, kind
// choice, placement, the scenery mode's ghosts, preview and Alt selection, and its read-out.
#include <gtest/gtest.h>

// The input tables name only the fields a case sets.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

#include "../level/LevelTestSupport.h"
#include "EditorTestSupport.h"
#include "editor/DecorEditor.h"
#include "editor/SceneryEditor.h"
#include "level/DecorSprite.h"
#include "level/SceneryProp.h"
#include "world/DecorCatalog.h"
#include "world/SceneryPropCatalog.h"

namespace game::test {
namespace {

using K = fw::Keys;

// The right mouse button of one frame: down now, down before.
struct Right {
    // Both states are kept because a press or a release is the difference between two frames:
    // {true, false} is a press and {false, true} a release.
    bool now = false, before = false;
};

// Drives the two modes through their Update calls, one call per frame, with a level and shared
// editor state from the base fixture. The selection, the clipboards and the pass number are static
// members of MainGame, so tests set and read them directly.
class ModeTest : public EditorTest {
protected:
    // The base set-up has to run first, as the lines below already use its editor.
    void SetUp() override {
        EditorTest::SetUp();
        // Keeps the base fixture's own editor from taking part beside the two modes under test.
        editor->Enabled = false;
        decor = std::make_shared<DecorEditor>();
        scenery = std::make_shared<SceneryEditor>();
        for (EditorMode* m : {static_cast<EditorMode*>(decor.get()), static_cast<EditorMode*>(scenery.get())})
            m->ViewPosition = fw::Vector2(640.0f, 360.0f);  // the view's corner at the world origin
        // The pass number is static and outlives a test; the cycling test counts on starting from
        // 0.
        MainGame::EffectPassMode = 0;
    }
    void TearDown() override { MainGame::EffectPassMode = 0; }

    // Feed runs first, so whatever it writes to the mouse states can't undo the right button set
    // here. Current and previous are both written in each frame, which also clears a button left
    // down by the frame before.
    static void Press(const EditorInput& in, Right right) {
        Feed(in);
        InputState::CurrentMouseState.RightButton = right.now ? fw::ButtonState::Pressed : fw::ButtonState::Released;
        InputState::PreviousMouseState.RightButton =
            right.before ? fw::ButtonState::Pressed : fw::ButtonState::Released;
    }
    // Enables the mode, sets the input and then updates, so each call is one complete frame.
    // Without a second argument the right button is up in both states.
    void DecorFrame(const EditorInput& in, Right right = {}) {
        decor->Enabled = true;
        Press(in, right);
        decor->Update(fw::GameTime());
    }
    // The same for the scenery mode, kept apart so that a test updates only the mode it names.
    void SceneryFrame(const EditorInput& in, Right right = {}) {
        scenery->Enabled = true;
        Press(in, right);
        scenery->Update(fw::GameTime());
    }
    // A right click (press, then release in the next frame) at a window point.
    template <class F>
    static void RightClick(F frame, fw::Vector2 at, std::vector<K> held = {}) {
        // Press and release share one point, so no area is dragged out between them.
        frame(EditorInput{.held = held, .mouse = at}, Right{true, false});
        frame(EditorInput{.held = held, .mouse = at}, Right{false, true});
    }

    // Appends to the level, so the first sprite added has index 0. The tests' selection lists rely
    // on that order.
    std::shared_ptr<DecorSprite> AddDecor(fw::Vector2 at, int drawCount = 1) {
        auto d = std::make_shared<DecorSprite>();
        d->Kind = kind::KindDecor00;
        d->FrameWidth = d->FrameHeight = 8;  // 32 world units
        d->Position = at;
        d->DrawCount = drawCount;
        level->Decorations.push_back(d);
        return d;
    }
    // The collision box equals the frame, 32 world units a side. The default depth of 11 is the
    // one the copy test counts up from.
    std::shared_ptr<SceneryProp> AddProp(fw::Vector2 at, float depth = 11.0f) {
        auto p = std::make_shared<SceneryProp>();
        p->FrameWidth = p->FrameHeight = p->CollisionWidth = p->CollisionHeight = 8;
        p->Position = at;
        p->Depth = depth;
        level->Scenery.push_back(p);
        return p;
    }

    std::shared_ptr<DecorEditor> decor;
    std::shared_ptr<SceneryEditor> scenery;
};

TEST_F(ModeTest, DecorationLevelWideKeysActEvenInTheViewMode) {
    // Starting from 0, four presses go through 1, 2 and 3 and return to 0.
    const std::vector<int> passes{1, 2, 3, 0};
    for (size_t i = 0; i < passes.size(); ++i) {
        DecorFrame({.held = {K::Space}, .pressed = {K::D0}});
        EXPECT_EQ(MainGame::EffectPassMode, passes[i]);
    }
    // The starting value is not assumed; the second press puts it back, so the test leaves the
    // static switch as it found it.
    const bool before = MainGame::RendererToggle;
    DecorFrame({.pressed = {K::D9}});
    EXPECT_NE(MainGame::RendererToggle, before);
    DecorFrame({.pressed = {K::D9}});
    EXPECT_EQ(MainGame::RendererToggle, before);
}

TEST_F(ModeTest, DecorationCopyAndPasteKeepTheOffsetsOnThePixelGrid) {
    AddDecor({96.0f, 40.0f});
    RightClick([&](const EditorInput& in, Right r) { DecorFrame(in, r); }, {100.0f, 50.0f});
    ASSERT_EQ(MainGame::EditorSelection, std::vector<int>{0});
    // The plain offsets would be 96 - 210 = -114 and 40 - 75 = -35. On the grid of 4 they become
    // -112 and -32.
    DecorFrame({.pressed = {K::C}, .mouse = {210.0f, 75.0f}});
    ASSERT_EQ(MainGame::DecorClipboard.size(), 1u);
    EXPECT_EQ(MainGame::DecorClipboard[0]->Position, fw::Vector2(-112.0f, -32.0f));
    EXPECT_TRUE(MainGame::EditorSelection.empty());
    DecorFrame({.mouse = {400.0f, 400.0f}, .left = true});
    DecorFrame({.held = {K::LeftShift}, .mouse = {400.0f, 400.0f}, .left = true});
    ASSERT_EQ(level->Decorations.size(), 3u);
    // The cursor plus the offset: 400 - 112 = 288 and 400 - 32 = 368.
    EXPECT_EQ(level->Decorations[1]->Position, fw::Vector2(288.0f, 368.0f));
    // With Shift the same point is cut down to whole tiles: 288 becomes 256 and 368 becomes 320.
    EXPECT_EQ(level->Decorations[2]->Position, fw::Vector2(256.0f, 320.0f));
    EXPECT_EQ(MainGame::DecorClipboard.size(), 1u) << "the copies stay for the next paste";
    // The equals key without a selection only discards the copies; the next click places the preview.
    DecorFrame({.pressed = {K::OemPlus}});
    EXPECT_TRUE(MainGame::DecorClipboard.empty());
    DecorFrame({.mouse = {64.0f, 64.0f}, .left = true});
    EXPECT_EQ(level->Decorations.back()->Kind, decor->Preview()->Kind);
}

TEST_F(ModeTest, DecorationDeletesAndTheFocusedEntry) {
    for (int i = 0; i < 8; ++i) AddDecor({static_cast<float>(64 * i), 0.0f});
    // Held by pointer because a delete shifts the indices; the searches below look for these very
    // sprites.
    const auto five = level->Decorations[5], seven = level->Decorations[7];
    Select({2, 5, 7});
    MainGame::DecorClipboard.push_back(std::make_shared<DecorSprite>());
    DecorFrame({.pressed = {K::J}});
    DecorFrame({.pressed = {K::OemCloseBrackets}});
    // J starts at the first selected entry and the bracket moves to the second. The index counts
    // within the selection, so 1 means decoration 5.
    EXPECT_EQ(MainGame::EditorSelectionIndex, 1);
    DecorFrame({.pressed = {K::OemMinus}});
    EXPECT_EQ(std::find(level->Decorations.begin(), level->Decorations.end(), five), level->Decorations.end());
    // Removing decoration 5 moves 7 down to 6, so the stored index has to be lowered while 2
    // stays.
    EXPECT_EQ(MainGame::EditorSelection, (std::vector<int>{2, 6}));
    EXPECT_EQ(MainGame::EditorSelectionIndex, -1);
    EXPECT_EQ(MainGame::DecorClipboard.size(), 1u) << "a focused delete keeps the copies";
    // Deleting the whole selection discards the copies too.
    DecorFrame({.pressed = {K::D}});
    // Of the eight, one went with the focused delete and the remaining two selected ones go here.
    EXPECT_EQ(level->Decorations.size(), 5u);
    EXPECT_TRUE(MainGame::DecorClipboard.empty());
    EXPECT_EQ(std::find(level->Decorations.begin(), level->Decorations.end(), seven), level->Decorations.end());
}

TEST_F(ModeTest, DecorationClicksKeepTheBrightestAndFollowTheParallax) {
    // The draw counts are 2, 5 and 5, and the boxes overlap at (12, 12). The tie between the last
    // two shows which one a click keeps.
    AddDecor({0.0f, 0.0f}, 2);
    AddDecor({8.0f, 8.0f}, 5);
    AddDecor({8.0f, 8.0f}, 5);
    const auto frame = [&](const EditorInput& in, Right r) { DecorFrame(in, r); };
    frame({.mouse = {12.0f, 12.0f}}, {true, false});
    EXPECT_EQ(MainGame::EditorSelection, (std::vector<int>{0, 1, 2})) << "the press takes all under the cursor";
    frame({.mouse = {12.0f, 12.0f}}, {false, true});
    EXPECT_EQ(MainGame::EditorSelection, std::vector<int>{1}) << "a click keeps the first of the most drawn";
    // A left click with a selection only deselects.
    DecorFrame({.mouse = {300.0f, 300.0f}, .left = true});
    EXPECT_TRUE(MainGame::EditorSelection.empty());
    // Had the click also placed the preview, there would be four.
    EXPECT_EQ(level->Decorations.size(), 3u);
    // With the camera 1000 units right, a half parallax draws it 500 units left of its place.
    level->Decorations.clear();
    AddDecor({1500.0f, 100.0f})->Parallax = {0.5f, 0.0f};
    decor->ViewPosition = {1640.0f, 360.0f};
    // The sprite is drawn at 1500 - 500 = 1000, the view's left edge, so it covers 0 to 32 across
    // and 100 to 132 down in the window. This point falls inside.
    RightClick(frame, {10.0f, 110.0f});
    EXPECT_EQ(MainGame::EditorSelection, std::vector<int>{0});
}

TEST_F(ModeTest, DecorationKindCyclingAndTheSaveKey) {
    // One step back from the first kind wraps to the last one.
    DecorFrame({.pressed = {K::OemOpenBrackets}});
    EXPECT_EQ(decor->KindIndex, static_cast<int>(DecorCatalog::Names().size()) - 1);
    EXPECT_EQ(decor->Preview()->Kind, DecorCatalog::Names().back());
    // While a copy waits to be pasted, the wheel must not change the kind.
    MainGame::DecorClipboard.push_back(std::make_shared<DecorSprite>());
    DecorFrame({.wheel = 1});
    EXPECT_EQ(decor->KindIndex, static_cast<int>(DecorCatalog::Names().size()) - 1) << "copies hold the kind";
    // S saves only with Space up: the level's name is not a file here, so a save says so in the log.
    LogCapture log;
    DecorFrame({.held = {K::Space}, .pressed = {K::S}});
    EXPECT_EQ(log.Count("Editor save"), 0);
    DecorFrame({.pressed = {K::S}});
    EXPECT_EQ(log.Count("Editor save"), 1);
}

TEST_F(ModeTest, SceneryGhostsAreCopiedTunedAndPastedAboveTheirSource) {
    AddProp({100.0f, 200.0f}, 11.0f);
    Select({0});
    // The plain offsets are 100 - 163 = -63 and 200 - 250 = -50, which become -60 and -48 on the
    // grid of 4.
    SceneryFrame({.pressed = {K::C}, .mouse = {163.0f, 250.0f}});
    ASSERT_EQ(MainGame::SceneryClipboard.size(), 1u);
    EXPECT_EQ(MainGame::SceneryClipboard[0]->Position, fw::Vector2(-60.0f, -48.0f));
    // The copy lies 0.001 above its source, and the paste below adds another 0.001, giving 11.002.
    EXPECT_FLOAT_EQ(MainGame::SceneryClipboard[0]->Depth, 11.001f);
    // The rows tune the ghosts; the wheel leaves the kind.
    const int kind = scenery->KindIndex;
    SceneryFrame({.pressed = {K::H}, .wheel = 1});
    EXPECT_TRUE(MainGame::SceneryClipboard[0]->FlipHorizontal);
    EXPECT_EQ(scenery->KindIndex, kind);
    SceneryFrame({.mouse = {300.0f, 300.0f}, .left = true});
    SceneryFrame({.held = {K::RightShift}, .mouse = {300.0f, 300.0f}, .left = true});
    ASSERT_EQ(level->Scenery.size(), 3u);
    EXPECT_EQ(level->Scenery[1]->Position, fw::Vector2(240.0f, 252.0f));
    // With Shift, 240 and 252 are both cut down to three tiles, 192.
    EXPECT_EQ(level->Scenery[2]->Position, fw::Vector2(192.0f, 192.0f));
    EXPECT_FLOAT_EQ(level->Scenery[1]->Depth, 11.002f);
    EXPECT_TRUE(level->Scenery[1]->FlipHorizontal);
    // C with a selection and ghosts: the ghosts are replaced in one press.
    Select({0});
    SceneryFrame({.pressed = {K::C}, .mouse = {100.0f, 200.0f}});
    ASSERT_EQ(MainGame::SceneryClipboard.size(), 1u);
    // The old ghost was flipped and the source was not, so this tells a new copy from one left
    // over.
    EXPECT_FALSE(MainGame::SceneryClipboard[0]->FlipHorizontal);
    // In single-prop editing C discards the ghosts and copies nothing.
    Select({0, 1});
    SceneryFrame({.pressed = {K::J}});
    SceneryFrame({.pressed = {K::C}});
    EXPECT_TRUE(MainGame::SceneryClipboard.empty());
    // C did not end the single-prop editing either; the focus stays on the first entry.
    EXPECT_EQ(MainGame::EditorSelectionIndex, 0);
}

TEST_F(ModeTest, SceneryPreviewKeepsItsDepthAcrossKindsAndPlacesExactly) {
    // Moves the depth by a step first, so that the value kept across kinds is one that was tuned.
    SceneryFrame({.held = {K::OemQuestion}, .pressed = {K::Up}});
    const float depth = scenery->Preview()->Depth;
    SceneryFrame({.pressed = {K::OemOpenBrackets}});
    EXPECT_EQ(scenery->KindIndex, static_cast<int>(SceneryPropCatalog::Names().size()) - 1);
    EXPECT_EQ(scenery->Preview()->Depth, depth);
    // The wheel with F held changes the kind, then the new preview's rate.
    const float rate = SceneryPropCatalog::Create(SceneryPropCatalog::Names()[0])->FramesPerSecond;
    SceneryFrame({.held = {K::F}, .wheel = 1});
    EXPECT_EQ(scenery->KindIndex, 0);
    // One wheel notch did both things, in that order. Had the rate been stepped first, the change
    // of kind would have replaced it.
    EXPECT_EQ(scenery->Preview()->FramesPerSecond, rate + 1.0f);
    SceneryFrame({.mouse = {70.0f, 70.0f}, .left = true});
    ASSERT_EQ(level->Scenery.size(), 1u);
    EXPECT_EQ(level->Scenery[0]->Depth, depth) << "no random part";
    // 70 is cut down to a multiple of 4, which is 68.
    EXPECT_EQ(level->Scenery[0]->Position, fw::Vector2(68.0f, 68.0f));
}

TEST_F(ModeTest, SceneryFocusedDeleteIsTheChainsLastMember) {
    AddProp({0.0f, 0.0f});
    AddProp({64.0f, 0.0f});
    Select({0, 1});
    SceneryFrame({.pressed = {K::J}});
    // F without an arrow changes no value but still takes the frame.
    SceneryFrame({.held = {K::F}, .pressed = {K::D}});
    EXPECT_EQ(level->Scenery.size(), 2u) << "the F row acted, so D does not delete";
    SceneryFrame({.pressed = {K::D}});
    EXPECT_EQ(level->Scenery.size(), 1u);
    // The deleted prop was index 0, so the one left moves from 1 to 0 and stays selected.
    EXPECT_EQ(MainGame::EditorSelection, std::vector<int>{0});
}

TEST_F(ModeTest, SceneryAltSelectionAddsAndTakesAway) {
    AddProp({0.0f, 0.0f}, 20.0f);
    AddProp({64.0f, 0.0f}, 20.0f);
    const auto parallaxed = AddProp({1500.0f, 100.0f});
    parallaxed->Parallax = {0.5f, 0.0f};
    const auto frame = [&](const EditorInput& in, Right r) { SceneryFrame(in, r); };
    Select({0});
    MainGame::SceneryClipboard.push_back(std::make_shared<SceneryProp>());
    // The click lands on prop 0, which is selected, and the drag below then covers props 0 and 1
    // with prop 0 selected again.
    RightClick(frame, {4.0f, 4.0f}, {K::LeftAlt});
    EXPECT_TRUE(MainGame::EditorSelection.empty()) << "an Alt click on a selected prop takes it out";
    EXPECT_EQ(MainGame::SceneryClipboard.size(), 1u) << "and leaves the ghosts";
    Select({0});
    frame({.held = {K::LeftAlt}, .mouse = {0.0f, 0.0f}}, {true, false});
    frame({.held = {K::LeftAlt}, .mouse = {100.0f, 20.0f}}, {false, true});
    // The area reaches from 0 to 100 across. Prop 0 was in the selection and leaves it; prop 1, at
    // 64 to 96, joins.
    EXPECT_EQ(MainGame::EditorSelection, std::vector<int>{1}) << "a drag swaps the membership";
    // The parallax prop: picked where drawn without Alt, where it stands with Alt.
    scenery->ViewPosition = {1640.0f, 360.0f};
    // The view's corner is now at 1000, so the prop is drawn at the window's left edge but stands
    // 500 units further right.
    RightClick(frame, {10.0f, 110.0f});
    EXPECT_EQ(MainGame::EditorSelection, std::vector<int>{2});
    RightClick(frame, {10.0f, 110.0f}, {K::LeftAlt});
    // With Alt the point means world (1010, 110), far from 1500. The miss leaves the selection as
    // it was instead of clearing it.
    EXPECT_EQ(MainGame::EditorSelection, std::vector<int>{2}) << "with Alt nothing stands there";
}

// Readout is called without an Update, so it must work from the current selection alone. The form
// depends on the state: a full list for the preview, one prop or the focused prop, and a short one
// for several props.
TEST_F(ModeTest, SceneryReadoutFollowsTheSelection) {
    const auto a = AddProp({4.0f, 8.0f}, 12.0f);
    AddProp({64.0f, 0.0f}, 30.0f)->Parallax = {0.25f, -1.0f};
    scenery->Enabled = true;
    editor::ReadoutLines lines = scenery->Readout();
    ASSERT_EQ(lines.size(), 18u);
    EXPECT_EQ(lines[16].Text, "Kind: " + scenery->Preview()->Kind);
    Select({0});
    lines = scenery->Readout();
    EXPECT_EQ(lines.back().Text, "Pos X: 4 Y: 8");
    EXPECT_EQ(lines[12], (editor::ReadoutLine{135, "Depth: 12"}));
    Select({1, 0});
    // With several selected, the values come from the first entry of the selection, prop 1, and
    // not from the lowest index.
    EXPECT_EQ(scenery->Readout(), (editor::ReadoutLines{{135, "Depth: 30"}, {235, "Parallax X: 0.25 Y: -1"}}));
    MainGame::EditorSelectionIndex = 1;
    // The focus index 1 points at the selection's second entry, prop 0, whose depth is 12, and the
    // full list is back.
    EXPECT_EQ(scenery->Readout()[12].Text, "Depth: 12");
    (void)a;
}

}  // namespace
}  // namespace game::test
