// The level-object mode's overlay: the drag box of a mouse selection, the placement mark, the
// preview of the kind to place and the read-out panel of one object.
#include "editor/EditorInput.h"
#include "editor/EditorSelection.h"
#include "editor/LevelObjectEditor.h"
#include "editor/ObjectProperties.h"
#include "editor/ReadoutText.h"
#include "fw/SpriteBatch.h"
#include "level/Level.h"
#include "objects/LevelObject.h"
#include "shared/Camera.h"
#include "shared/GameState.h"
#include "world/LevelObjectCatalog.h"

namespace game {

namespace {
namespace object_overlay {

// Near 100 a float's steps are about 0.0000076, so 100.0001 is still distinct from 100.
constexpr float DragDepth = 100.0001f;
constexpr float MarkUprightDepth = 101.0f;
constexpr float MarkAcrossDepth = 102.0f;
constexpr float PanelDepth = 100.4f;
constexpr float TextDepth = 100.5f;
constexpr float TextScale = 0.5f;
constexpr int MarkLength = 20;
constexpr int MarkThickness = 4;
// The panel spans 455 to 635 across and -350 to 350 down, and the text column starts 10 inside its
// left edge.
constexpr int PanelLeft = 455;  // from the camera centre
constexpr int PanelTop = -350;
constexpr int PanelWidth = 180;
constexpr int PanelHeight = 700;
constexpr int ColumnLeft = 465;
// The three lines each object has sit 40 apart near the panel's foot. Class lines need offsets
// above 215 on the screen, that is smaller ones, to stay clear of them.
constexpr int DepthLine = 215;
constexpr int KindLine = 255;
constexpr int PositionLine = 295;

fw::Vector2 CameraCentre() { return GameState::CameraInstance ? GameState::CameraInstance->Position : fw::Vector2(); }

// The box size is passed as the source rectangle at scale 1, so it is also the drawn size. A box
// with no width or height is dropped.
void FillBox(fw::SpriteBatch& batch, const fw::Rectangle& box, fw::Color colour, float depth) {
    if (!GameState::BlankTexture || box.Width <= 0 || box.Height <= 0) return;
    batch.Draw(GameState::BlankTexture, fw::Vector2(static_cast<float>(box.X), static_cast<float>(box.Y)),
               fw::Rectangle(0, 0, box.Width, box.Height), colour, 0.0f, fw::Vector2(0.0f, 0.0f), 1.0f,
               fw::SpriteEffects::None, depth);
}

}  // namespace object_overlay
}  // namespace

// The mouse is cut to whole units before snapping, and with Shift the coarse snap works on the
// already snapped value. Draw uses this point for the mark and the preview, but a click places at
// PlacementPoint, which does its own sum: a change of grid belongs in both.
fw::Vector2 LevelObjectEditor::MarkPoint() {
    const fw::Vector2 mouse = editor::CursorPoint(object_overlay::CameraCentre());
    int x = editor::Snap(fw::Trunc(mouse.X), editor::PixelGrid);
    int y = editor::Snap(fw::Trunc(mouse.Y), editor::PixelGrid);
    if (editor::Shift()) {
        x = editor::Snap(x, editor::CellGrid);
        y = editor::Snap(y, editor::CellGrid);
    }
    return {static_cast<float>(x), static_cast<float>(y)};
}

// The focus is a position in the selection, not an object index: with the selection 7, 3, 9 and
// focus 1 the subject is Objects[3]. The pointer is borrowed from the catalogue or the level, so
// use it at once and do not keep it.
LevelObject* LevelObjectEditor::ReadoutSubject(Level& level) {
    const auto& selection = GameState::EditorSelection;
    int index = -1;
    if (selection.empty()) return LevelObjectCatalog::Preview().get();
    if (selection.size() == 1)
        index = selection[0];
    else if (GameState::EditorSelectionIndex >= 0 &&
             static_cast<size_t>(GameState::EditorSelectionIndex) < selection.size())
        index = selection[static_cast<size_t>(GameState::EditorSelectionIndex)];
    // Catches the -1 left by several objects without a focus, and an index past the end of the
    // list, since drawing does not revalidate the selection.
    if (index < 0 || static_cast<size_t>(index) >= level.Objects.size()) return nullptr;
    return level.Objects[static_cast<size_t>(index)].get();
}

// Each line carries its own vertical offset, so the order of adding them does not decide where
// they appear.
editor::ReadoutLines LevelObjectEditor::Readout(LevelObject& subject) {
    editor::ReadoutLines lines = editor::ClassLines(subject);
    lines.push_back({object_overlay::DepthLine, "Depth: " + editor::FloatText(subject.Depth)});
    lines.push_back({object_overlay::KindLine, "Kind: " + subject.Kind});
    lines.push_back({object_overlay::PositionLine,
                     "X: " + editor::FloatText(subject.Position.X) + "  Y: " + editor::FloatText(subject.Position.Y)});
    return lines;
}

// Covers the whole level, not just the selection.
void LevelObjectEditor::DrawKindMarks(fw::SpriteBatch& batch) {
    Level* level = GameState::CurrentLevel.get();
    if (!Enabled || !level) return;
    for (size_t i = 0; i < level->Objects.size(); ++i) level->Objects[i]->DrawEditorMarks(batch);
}

void LevelObjectEditor::Draw(fw::SpriteBatch& batch) {
    if (!Enabled) return;
    Level* level = GameState::CurrentLevel.get();
    const fw::Vector2 camera = object_overlay::CameraCentre();
    const bool dragging = InputState::MiddleDown();
    // Built with the same DragRectangle call as the selection on release, so the box on screen is
    // the one that will select.
    if (dragging)
        object_overlay::FillBox(batch, editor::DragRectangle(DragStart, editor::CursorPoint(camera)),
                                fw::Color(255, 0, 0, 150), object_overlay::DragDepth);
    const fw::Vector2 mark = MarkPoint();
    const int mx = fw::Trunc(mark.X), my = fw::Trunc(mark.Y);
    // The upright and across strips start at the same corner and overlap in a 4 by 4 square; their
    // different depths avoid a tie there.
    object_overlay::FillBox(batch, {mx, my, object_overlay::MarkThickness, object_overlay::MarkLength},
                            fw::Color::White(), object_overlay::MarkUprightDepth);
    object_overlay::FillBox(batch, {mx, my, object_overlay::MarkLength, object_overlay::MarkThickness},
                            fw::Color::White(), object_overlay::MarkAcrossDepth);
    // Hidden during a drag or with a selection.
    if (!dragging && GameState::EditorSelection.empty()) LevelObjectCatalog::Preview()->DrawPreview(batch, mark);

    // Panel and text share this truncated centre, so they keep their spacing as the camera moves
    // by fractions.
    const int cx = fw::Trunc(camera.X), cy = fw::Trunc(camera.Y);
    object_overlay::FillBox(batch,
                            {cx + object_overlay::PanelLeft, cy + object_overlay::PanelTop, object_overlay::PanelWidth,
                             object_overlay::PanelHeight},
                            fw::Color(0, 0, 0, 200), object_overlay::PanelDepth);
    LevelObject* subject = level ? ReadoutSubject(*level) : nullptr;
    // With no subject or no font the panel stays, empty.
    if (!subject || !GameState::EditorFont) return;
    // With the camera at (2000, 1000) the depth line, offset 215, is drawn at (2465, 1215).
    for (const editor::ReadoutLine& line : Readout(*subject))
        batch.DrawString(
            GameState::EditorFont, line.Text,
            fw::Vector2(static_cast<float>(cx + object_overlay::ColumnLeft), static_cast<float>(cy + line.Offset)),
            fw::Color::White(), 0.0f, fw::Vector2(0.0f, 0.0f), object_overlay::TextScale, fw::SpriteEffects::None,
            object_overlay::TextDepth);
}

}  // namespace game
