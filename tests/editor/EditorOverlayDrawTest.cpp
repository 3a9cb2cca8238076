// The editor modes' overlays as the sprite batch records them: the drag box, the cursor mark, the
// previews and copies, the kind label and the read-out panel with its lines.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

// The input tables name only the fields a case sets.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

#include "EditorTestSupport.h"
#include "ExpectedDraws.h"
#include "editor/DecorEditor.h"
#include "editor/ReadoutText.h"
#include "editor/SceneryEditor.h"
#include "fw/SpriteBatch.h"
#include "fw/SpriteFont.h"
#include "fw/Texture2D.h"
#include "level/DecorSprite.h"
#include "level/SceneryProp.h"
#include "names/KindNames.h"
#include "objects/LevelObjectList.h"
#include "world/LevelObjectCatalog.h"

namespace game::test {
namespace {

using K = fw::Keys;

// A level object that notes where the overlay asks it to draw its preview.
struct ProbeOfThePreview : LevelObject {
    // Keeps one entry per call, so a test can check the number of draws as well as the place. It
    // has to be cleared before each frame that is judged by itself.
    std::vector<fw::Vector2> Drawn;
    void DrawPreview(fw::SpriteBatch&, fw::Vector2 at) override { Drawn.push_back(at); }
};

// AtDepth compares depths with ==, so these literals must give exactly the same float as the depth
// the overlay draws with.
constexpr float DragDepthValue = 100.0001f;
constexpr float PanelDepthValue = 100.4f;
const fw::Color DragColour(255, 0, 0, 150);
const fw::Color PanelColour(0, 0, 0, 200);

class OverlayDrawTest : public EditorTest {
protected:
    // The base fixture has to run first, because it creates the camera that is moved here. The
    // font is read from the source tree, and the assertion stops the test at once if it can't be
    // loaded. With the camera at (640, 360) a mouse position equals a world position.
    void SetUp() override {
        EditorTest::SetUp();
        const std::string font =
            (std::filesystem::path(EMBER_SOURCE_DIR) / "content" / "fonts" / "editor.font").string();
        MainGame::EditorFont = fw::SpriteFont::FromDescription("fonts/editor", font);
        ASSERT_NE(MainGame::EditorFont, nullptr);
        MainGame::BlankTexture = std::make_shared<fw::Texture2D>("blank", 1, 1);
        MainGame::CameraInstance->Position = {640.0f, 360.0f};  // the view's corner at the world origin
        decor = std::make_shared<DecorEditor>();
        scenery = std::make_shared<SceneryEditor>();
    }
    // The font and the blank texture are static members of the game, so they are released here and
    // do not reach the tests that follow.
    void TearDown() override {
        MainGame::EditorFont.reset();
        MainGame::BlankTexture.reset();
    }
    // The input of the frame: held keys, the mouse and its middle and right buttons.
    static void Input(fw::Vector2 mouse, std::vector<K> held = {}, bool middle = false, bool right = false) {
        // The middle button gets the same state in both frames, so the overlay sees a drag under
        // way and not the moment of a press.
        Feed(EditorInput{.held = held, .mouse = mouse, .middle = middle, .middleBefore = middle});
        // Has to come after Feed, which overwrites both mouse states. The right button is then
        // held in both frames too.
        InputState::CurrentMouseState.RightButton = right ? fw::ButtonState::Pressed : fw::ButtonState::Released;
        InputState::PreviousMouseState.RightButton = InputState::CurrentMouseState.RightButton;
    }
    static std::vector<fw::DrawRecord> Drawn(const std::function<void(fw::SpriteBatch&)>& draw) {
        return test::RecordDraws(draw);
    }
    // Text records are left out, so the result holds only sprites and bars at that depth.
    static std::vector<fw::DrawRecord> AtDepth(const std::vector<fw::DrawRecord>& all, float depth) {
        std::vector<fw::DrawRecord> out;
        for (const auto& r : all)
            if (r.Depth == depth && r.Text.empty()) out.push_back(r);
        return out;
    }
    static std::vector<fw::DrawRecord> Texts(const std::vector<fw::DrawRecord>& all) {
        std::vector<fw::DrawRecord> out;
        // Matching the font's texture name as well catches a record whose text is empty, so a test
        // that expects no text also notices an empty line being drawn.
        for (const auto& r : all)
            if (!r.Text.empty() || r.Texture == "fonts/editor") out.push_back(r);
        return out;
    }
    static std::vector<fw::DrawRecord> OfTexture(const std::vector<fw::DrawRecord>& all, const std::string& name) {
        std::vector<fw::DrawRecord> out;
        for (const auto& r : all)
            if (r.Texture == name && r.Text.empty()) out.push_back(r);
        return out;
    }
    // The cursor mark: the upright and the crossing bar with their corner at `at`.
    static void ExpectMarkAt(const std::vector<fw::DrawRecord>& all, fw::Vector2 at, const char* what) {
        const auto upright = AtDepth(all, 101.0f), across = AtDepth(all, 102.0f);
        // A failed assertion leaves only this helper, not the calling test. It is needed here to
        // keep the [0] accesses below from reading an empty vector.
        ASSERT_EQ(upright.size(), 1u) << what;
        ASSERT_EQ(across.size(), 1u) << what;
        EXPECT_EQ(upright[0].Position, at) << what;
        EXPECT_EQ(upright[0].Source, fw::Rectangle(0, 0, 4, 20)) << what;
        EXPECT_EQ(upright[0].Color, fw::Color::White()) << what;
        EXPECT_EQ(across[0].Position, at) << what;
        EXPECT_EQ(across[0].Source, fw::Rectangle(0, 0, 20, 4)) << what;
    }
    // The read-out panel at the view's right edge.
    static void ExpectPanel(const std::vector<fw::DrawRecord>& all) {
        bool found = false;
        // Looks for a match instead of expecting a single record, because the scenery mode's label
        // box is drawn at the same depth as the panel.
        for (const auto& r : AtDepth(all, PanelDepthValue))
            found = found || (r.Position == fw::Vector2(1095, 10) && r.Source == fw::Rectangle(0, 0, 180, 700) &&
                              r.Color == PanelColour);
        EXPECT_TRUE(found) << "the panel at (1095, 10), 180 x 700";
    }
    // The text lines drawn in the read-out column, as (row, text).
    static std::vector<std::pair<float, std::string>> ColumnLines(const std::vector<fw::DrawRecord>& all) {
        std::vector<std::pair<float, std::string>> out;
        for (const auto& r : Texts(all)) {
            // The column starts 10 inside the panel, at 1095 + 10. Text elsewhere, such as the
            // kind label by the cursor, is passed over.
            if (r.Position.X != 1105.0f) continue;
            EXPECT_EQ(r.Scale, fw::Vector2(0.5f, 0.5f)) << r.Text;
            EXPECT_FLOAT_EQ(r.Depth, 100.5f) << r.Text;
            EXPECT_EQ(r.Color, fw::Color::White()) << r.Text;
            out.emplace_back(r.Position.Y, r.Text);
        }
        return out;
    }
    // Turns read-out lines into the form ColumnLines returns. Offsets count from the middle of the
    // 720 high view, so -345 becomes row 15 and 215 becomes row 575.
    static std::vector<std::pair<float, std::string>> Expected(const editor::ReadoutLines& lines) {
        std::vector<std::pair<float, std::string>> out;
        for (const auto& l : lines) out.emplace_back(360.0f + static_cast<float>(l.Offset), l.Text);
        return out;
    }

    std::shared_ptr<DecorEditor> decor;
    std::shared_ptr<SceneryEditor> scenery;
};

// ---- Level-object mode ----

TEST_F(OverlayDrawTest, TheLevelObjectOverlayMarksPreviewsAndDescribesItsSubject) {
    auto probe = std::make_shared<ProbeOfThePreview>();
    probe->Depth = 33.5f;
    probe->Position = {52.5f, 1280.0f};
    // The catalog hands out a reference to its preview, so the probe takes that place and records
    // the overlay's draw calls.
    LevelObjectCatalog::Preview() = probe;
    const auto draw = [&] { return Drawn([&](fw::SpriteBatch& b) { editor->Draw(b); }); };

    editor->Enabled = false;
    Input({305.0f, 207.0f});
    EXPECT_TRUE(draw().empty()) << "mode off: nothing, not even the panel";
    editor->Enabled = true;

    // The mark follows the same cut toward zero as placement. For x = -70 that is -68 on the grid
    // of 4 and -64 with Shift.
    const struct {
        fw::Vector2 Mouse;
        bool Shift;
        fw::Vector2 Mark;
    } marks[] = {{{-6, 10}, false, {-4, 8}},
                 {{-6, 10}, true, {0, 0}},
                 {{130, 70}, true, {128, 64}},
                 {{-70, 10}, false, {-68, 8}},
                 {{-70, 10}, true, {-64, 0}}};
    for (const auto& m : marks) {
        // Cleared for each row, so the comparison below also proves that the preview was drawn
        // exactly once in this frame.
        probe->Drawn.clear();
        Input(m.Mouse, m.Shift ? std::vector<K>{K::LeftShift} : std::vector<K>{});
        const auto all = draw();
        ExpectMarkAt(all, m.Mark, "mark");
        EXPECT_EQ(probe->Drawn, std::vector<fw::Vector2>{m.Mark}) << "the preview stands at the mark";
        EXPECT_TRUE(AtDepth(all, DragDepthValue).empty());
    }

    // Nothing selected: the panel describes the preview with the three common lines (kind label alone).
    Input({-6.0f, 10.0f});
    auto all = draw();
    ExpectPanel(all);
    auto lines = ColumnLines(all);
    // Both sides come from Readout, so this proves only that the overlay draws its lines at the
    // right rows. The searches for 33.5, 52.5 and 1280 below tie the text to the probe's real
    // values.
    EXPECT_EQ(lines, Expected(LevelObjectEditor::Readout(*probe)));
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].first, 575.0f);
    EXPECT_EQ(lines[1].first, 615.0f);
    EXPECT_EQ(lines[2].first, 655.0f);
    EXPECT_NE(lines[0].second.find("33.5"), std::string::npos);
    EXPECT_NE(lines[2].second.find("52.5"), std::string::npos);
    EXPECT_NE(lines[2].second.find("1280"), std::string::npos);

    // A middle drag up and left of its start: the red box spans both ways; no preview meanwhile.
    probe->Drawn.clear();
    // The test only draws and never updates the mode, so the start of the drag is set by hand.
    // From (300, 300) to the cursor at (200, 250) the box takes the smaller coordinates as its
    // corner and measures 100 x 50.
    editor->DragStart = {300.0f, 300.0f};
    Input({200.0f, 250.0f}, {}, true);
    all = draw();
    const auto box = AtDepth(all, DragDepthValue);
    ASSERT_EQ(box.size(), 1u);
    EXPECT_EQ(box[0].Position, fw::Vector2(200, 250));
    EXPECT_EQ(box[0].Source, fw::Rectangle(0, 0, 100, 50));
    EXPECT_EQ(box[0].Color, DragColour);
    EXPECT_TRUE(probe->Drawn.empty());

    // Selections: one object whatever the focus, several with and without a focus.
    auto exitZone = LevelObjectCatalog::Create(kind::KindLevelExitZone);
    exitZone->Position = {64.0f, 128.0f};
    objectlist::Add(*level, exitZone);
    auto plain = AddObject({256.0f, 0.0f});
    auto third = AddObject({512.0f, 0.0f});
    // Lets go of the middle button. Otherwise the drag would go on, and it alone would hide the
    // preview.
    Input({-6.0f, 10.0f});
    Select({0});
    // Select puts the focus back to -1, so a focus must be set after it, not before.
    MainGame::EditorSelectionIndex = 0;
    all = draw();
    EXPECT_TRUE(probe->Drawn.empty()) << "no preview while something is selected";
    lines = ColumnLines(all);
    EXPECT_EQ(lines, Expected(LevelObjectEditor::Readout(*exitZone)));
    ASSERT_EQ(lines.size(), 7u) << "four class lines, then the common three";
    EXPECT_EQ(lines[0].first, 15.0f) << "class lines start at the panel's top row";
    EXPECT_EQ(lines[1].first, 55.0f);

    // This also drops the focus set above, which leaves three selected objects and no single one
    // to describe.
    Select({0, 1, 2});
    all = draw();
    ExpectPanel(all);
    EXPECT_TRUE(ColumnLines(all).empty()) << "several selected, no focus: an empty panel";
    MainGame::EditorSelectionIndex = 1;
    EXPECT_EQ(ColumnLines(draw()), Expected(LevelObjectEditor::Readout(*plain)));
    (void)third;
}

// ---- Decoration mode ----

TEST_F(OverlayDrawTest, TheDecorationOverlayShowsTheMarkThePreviewOrTheCopiesAndNoText) {
    const std::shared_ptr<DecorSprite>& preview = decor->Preview();
    ASSERT_NE(preview, nullptr);
    // The test gives the preview its own texture and frame size, so the old values are kept here
    // and put back at the end.
    const auto keptTexture = preview->Texture;
    const int keptWidth = preview->FrameWidth, keptHeight = preview->FrameHeight, keptCount = preview->DrawCount;
    // The texture name is what OfTexture later uses to tell the preview's draws from the copies'
    // and the bars'.
    preview->Texture = std::make_shared<fw::Texture2D>("decor-preview", 120, 16);
    preview->FrameWidth = preview->FrameHeight = 8;
    preview->DrawCount = 1;
    const auto draw = [&] { return Drawn([&](fw::SpriteBatch& b) { decor->Draw(b); }); };
    // A frame of 8 x 8 covers 32 x 32 in the world, so its centre lies 16 right of and below the
    // mark. A mark at (-68, 8) therefore puts the sprite at (-52, 24).
    const fw::Vector2 half(16.0f, 16.0f);  // the decoration's sprite is drawn about its centre

    decor->Enabled = false;
    Input({-70.0f, 10.0f});
    EXPECT_TRUE(draw().empty()) << "mode off: nothing";
    decor->Enabled = true;

    const struct {
        fw::Vector2 Mouse;
        bool Shift;
        fw::Vector2 Mark;
    } marks[] = {{{-70, 10}, false, {-68, 8}}, {{-70, 10}, true, {-64, 0}}, {{130, 70}, true, {128, 64}}};
    for (const auto& m : marks) {
        Input(m.Mouse, m.Shift ? std::vector<K>{K::RightShift} : std::vector<K>{});
        const auto all = draw();
        ExpectMarkAt(all, m.Mark, "decoration mark");
        const auto shown = OfTexture(all, "decor-preview");
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].Position, m.Mark + half);
        EXPECT_TRUE(Texts(all).empty()) << "the decoration overlay writes no text";
    }

    // A right drag: the red box from the start to the cursor, and no preview.
    decor->DragStart = {100.0f, 40.0f};
    // This mode drags with the right button, where the level-object mode uses the middle one. The
    // start (100, 40) and the cursor (20, 90) mix the corners, so x comes from the cursor and y
    // from the start.
    Input({20.0f, 90.0f}, {}, false, true);
    auto all = draw();
    auto box = AtDepth(all, DragDepthValue);
    ASSERT_EQ(box.size(), 1u);
    EXPECT_EQ(box[0].Position, fw::Vector2(20, 40));
    EXPECT_EQ(box[0].Source, fw::Rectangle(0, 0, 80, 50));
    EXPECT_EQ(box[0].Color, DragColour);
    EXPECT_TRUE(OfTexture(all, "decor-preview").empty());

    // Copies in the clipboard stand at their offsets from the mark, in place of the preview.
    for (fw::Vector2 offset : {fw::Vector2(64, 0), fw::Vector2(0, 32)}) {
        auto copy = std::make_shared<DecorSprite>();
        copy->Texture = std::make_shared<fw::Texture2D>("decor-copy", 120, 16);
        copy->FrameWidth = copy->FrameHeight = 8;
        copy->DrawCount = 1;
        // In the clipboard a copy's position is its offset from the mark, not a place in the
        // level.
        copy->Position = offset;
        MainGame::DecorClipboard.push_back(copy);
    }
    // Releases the right button so that the copies are not judged during a drag. The mark is at
    // (-4, 8), which puts the sprites at (76, 24) and (12, 56).
    Input({-6.0f, 10.0f});
    all = draw();
    EXPECT_TRUE(OfTexture(all, "decor-preview").empty());
    const auto copies = OfTexture(all, "decor-copy");
    ASSERT_EQ(copies.size(), 2u);
    EXPECT_EQ(copies[0].Position, fw::Vector2(-4, 8) + fw::Vector2(64, 0) + half);
    EXPECT_EQ(copies[1].Position, fw::Vector2(-4, 8) + fw::Vector2(0, 32) + half);
    // The clipboard is static, so the copies would otherwise show up in the checks below and in
    // later tests.
    MainGame::DecorClipboard.clear();

    // Something selected: neither preview nor copies; each selected decoration framed 4 thick outside
    // its 32 x 32 box, red, the focused one white.
    for (fw::Vector2 at : {fw::Vector2(100, 200), fw::Vector2(300, 40)}) {
        auto d = std::make_shared<DecorSprite>();
        // The frame's box is worked out from this size: 8 becomes 32 world units on each side.
        d->FrameWidth = d->FrameHeight = 8;
        d->Position = at;
        level->Decorations.push_back(d);
    }
    Select({0, 1});
    MainGame::EditorSelectionIndex = 1;
    all = draw();
    EXPECT_TRUE(OfTexture(all, "decor-preview").empty());
    const struct {
        fw::Vector2 At;
        fw::Color Colour;
    } framed[] = {{{100, 200}, fw::Color(255, 0, 0, 150)}, {{300, 40}, fw::Color(255, 255, 255, 200)}};
    for (const auto& f : framed) {
        std::vector<std::pair<fw::Vector2, fw::Rectangle>> bars;
        // The two decorations differ in frame colour, so the colour sorts the bars by decoration.
        // The list is compared in drawing order: top, bottom, left, right.
        for (const auto& r : OfTexture(all, "blank"))
            if (r.Color == f.Colour) bars.emplace_back(r.Position, *r.Source);
        // The horizontal bars are 40 long, 32 plus 4 at each end, and cover the corners. The
        // upright ones are only 32 high, so no bars overlap and the translucent colour is even all
        // round. For the decoration at (100, 200) the top bar starts at (96, 196).
        const std::vector<std::pair<fw::Vector2, fw::Rectangle>> expected = {
            {f.At + fw::Vector2(-4, -4), {0, 0, 40, 4}},
            {f.At + fw::Vector2(-4, 32), {0, 0, 40, 4}},
            {f.At + fw::Vector2(-4, 0), {0, 0, 4, 32}},
            {f.At + fw::Vector2(32, 0), {0, 0, 4, 32}}};
        EXPECT_EQ(bars, expected) << f.At.X;
    }

    preview->Texture = keptTexture;
    preview->FrameWidth = keptWidth;
    preview->FrameHeight = keptHeight;
    preview->DrawCount = keptCount;
}

// ---- Scenery mode ----

TEST_F(OverlayDrawTest, TheSceneryOverlayLabelsGhostsAndReadsOutByTheSelection) {
    const std::shared_ptr<SceneryProp>& preview = scenery->Preview();
    ASSERT_NE(preview, nullptr);
    const auto keptTexture = preview->Texture;
    preview->Texture = std::make_shared<fw::Texture2D>("prop-preview", 120, 16);
    const auto draw = [&] { return Drawn([&](fw::SpriteBatch& b) { scenery->Draw(b); }); };
    // The label's box shares its depth with the read-out panel, so the size of 300 x 20 is what
    // tells them apart.
    const auto labelBoxes = [](const std::vector<fw::DrawRecord>& all) {
        std::vector<fw::DrawRecord> out;
        for (const auto& r : AtDepth(all, PanelDepthValue))
            if (r.Source == fw::Rectangle(0, 0, 300, 20)) out.push_back(r);
        return out;
    };
    const auto textsAt = [](const std::vector<fw::DrawRecord>& all, fw::Vector2 at) {
        std::vector<std::string> out;
        for (const auto& r : Texts(all))
            if (r.Position == at) out.push_back(r.Text);
        return out;
    };

    scenery->Enabled = false;
    Input({-70.0f, 10.0f});
    EXPECT_TRUE(draw().empty()) << "mode off: nothing, not even the panel";
    scenery->Enabled = true;

    // Nothing selected, no copies: the ghost, the kind label 30 above the mark, the full read-out.
    const struct {
        fw::Vector2 Mouse;
        bool Shift;
        fw::Vector2 Mark;
    } marks[] = {{{-70, -70}, false, {-68, -68}}, {{-70, -70}, true, {-64, -64}}, {{130, 70}, false, {128, 68}}};
    // The label moves with the snapped mark, not with the raw cursor. The cursor (-70, -70) gives
    // the mark (-68, -68) and the label (-68, -98).
    for (const auto& m : marks) {
        Input(m.Mouse, m.Shift ? std::vector<K>{K::LeftShift} : std::vector<K>{});
        const auto all = draw();
        ExpectMarkAt(all, m.Mark, "scenery mark");
        EXPECT_EQ(OfTexture(all, "prop-preview").size(), 1u);
        const auto label = labelBoxes(all);
        ASSERT_EQ(label.size(), 1u);
        EXPECT_EQ(label[0].Position, m.Mark - fw::Vector2(0, 30));
        EXPECT_EQ(label[0].Color, PanelColour);
        EXPECT_EQ(textsAt(all, m.Mark - fw::Vector2(0, 30)), std::vector<std::string>{preview->Kind});
    }
    auto all = draw();
    ExpectPanel(all);
    // Offsets from the view's middle, so the rows run from 15 to 675. They are 40 apart except for
    // the step from 215 to 235, which is only 20.
    const int fullRows[18] = {-345, -305, -265, -225, -185, -145, -105, -65, -25,
                              15,   55,   95,   135,  175,  215,  235,  275, 315};
    auto lines = ColumnLines(all);
    ASSERT_EQ(lines.size(), 18u);
    for (size_t i = 0; i < 18; ++i) EXPECT_EQ(lines[i].first, 360.0f + static_cast<float>(fullRows[i])) << i;
    // Readout takes no subject and finds it from the mode's present state, so it has to be called
    // before the selection or the clipboard changes.
    EXPECT_EQ(lines, Expected(scenery->Readout()));

    // A right drag: the red box and the label stay, the ghost goes.
    scenery->DragStart = {100.0f, 40.0f};
    Input({20.0f, 90.0f}, {}, false, true);
    all = draw();
    const auto box = AtDepth(all, DragDepthValue);
    ASSERT_EQ(box.size(), 1u);
    EXPECT_EQ(box[0].Position, fw::Vector2(20, 40));
    EXPECT_EQ(box[0].Source, fw::Rectangle(0, 0, 80, 50));
    EXPECT_EQ(box[0].Color, DragColour);
    EXPECT_TRUE(OfTexture(all, "prop-preview").empty());
    EXPECT_EQ(labelBoxes(all).size(), 1u) << "the kind label stays during a drag";

    // Copies: ghosts at their offsets, no label, the read-out still the preview's.
    auto copy = std::make_shared<SceneryProp>();
    copy->Texture = std::make_shared<fw::Texture2D>("prop-copy", 120, 16);
    copy->FrameWidth = copy->FrameHeight = 8;
    copy->Position = {64.0f, 0.0f};
    MainGame::SceneryClipboard.push_back(copy);
    // Ends the right drag, which would also hide the ghost and so spoil the check that the copies
    // replace it.
    Input({-6.0f, 10.0f});
    all = draw();
    EXPECT_TRUE(OfTexture(all, "prop-preview").empty());
    EXPECT_EQ(OfTexture(all, "prop-copy").size(), 1u);
    EXPECT_TRUE(labelBoxes(all).empty());
    EXPECT_EQ(ColumnLines(all).size(), 18u);
    MainGame::SceneryClipboard.clear();

    // One prop selected: its full read-out even without a focus; several: the short read-out.
    for (fw::Vector2 at : {fw::Vector2(4, 8), fw::Vector2(64, 0)}) {
        auto p = std::make_shared<SceneryProp>();
        p->FrameWidth = p->FrameHeight = 8;
        p->Position = at;
        level->Scenery.push_back(p);
    }
    // Gives the second prop values of its own, so the short read-out further down shows which prop
    // it describes.
    level->Scenery[1]->Depth = 30.0f;
    level->Scenery[1]->Parallax = {0.25f, -1.0f};
    // Select leaves the focus at -1, so the full 18 lines must come from the selection having a
    // single entry.
    Select({0});
    all = draw();
    EXPECT_TRUE(labelBoxes(all).empty());
    EXPECT_TRUE(OfTexture(all, "prop-preview").empty());
    lines = ColumnLines(all);
    ASSERT_EQ(lines.size(), 18u);
    EXPECT_NE(lines.back().second.find("4"), std::string::npos);
    EXPECT_EQ(lines, Expected(scenery->Readout()));
    // The order is reversed on purpose. The two lines carry the depth 30 and the parallax 0.25 of
    // prop 1, which stands first in the selection though second in the level.
    Select({1, 0});
    lines = ColumnLines(draw());
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].first, 360.0f + 135.0f);
    EXPECT_EQ(lines[1].first, 360.0f + 235.0f);
    EXPECT_NE(lines[0].second.find("30"), std::string::npos);
    EXPECT_NE(lines[1].second.find("0.25"), std::string::npos);

    preview->Texture = keptTexture;
}

}  // namespace
}  // namespace game::test
