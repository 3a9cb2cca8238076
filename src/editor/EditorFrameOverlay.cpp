/*
 * Draws the editor's overlay as plain boxes and text in world units. The drag box, cursor mark and
 * panel all go through one helper that tints the shared blank texture, and the depth given to each
 * part sets its layer. The panel and its lines start from the same truncated camera point, so they
 * move together, while the drag box and the mark's point follow the cursor.
 */
#include "editor/EditorFrameOverlay.h"

#include "editor/EditorFrame.h"
#include "fw/SpriteBatch.h"
#include "shared/Camera.h"
#include "shared/GameState.h"

namespace game::editor {

namespace {
namespace frame_overlay {

constexpr int MarkLength = 20;
constexpr int MarkThickness = 4;
// The panel spans 455 to 635 across and -350 to 350 down, just inside the view's half size of 640
// by 360.
constexpr int PanelLeft = 455;  // from the camera centre
constexpr int PanelTop = -350;
constexpr int PanelWidth = 180;
constexpr int PanelHeight = 700;
constexpr int ColumnLeft = 465;

void Box(fw::SpriteBatch& batch, const fw::Rectangle& box, fw::Color colour, float depth) {
    // An empty box is skipped, such as that of a drag which has not yet moved along one axis.
    if (!GameState::BlankTexture || box.Width <= 0 || box.Height <= 0) return;
    batch.Draw(GameState::BlankTexture, fw::Vector2(static_cast<float>(box.X), static_cast<float>(box.Y)),
               fw::Rectangle(0, 0, box.Width, box.Height), colour, 0.0f, fw::Vector2(0.0f, 0.0f), 1.0f,
               fw::SpriteEffects::None, depth);
}

}  // namespace frame_overlay
}  // namespace

fw::Point OverlayOrigin() {
    const fw::Vector2 camera = GameState::CameraInstance ? GameState::CameraInstance->Position : fw::Vector2();
    return {fw::Trunc(camera.X), fw::Trunc(camera.Y)};
}

// Snaps in the opposite order to PlacePoint but ends on the same point, so the mark shows where a
// click places: with Shift, 135 goes to 132 and then 128.
fw::Vector2 MarkPoint() {
    const fw::Vector2 cursor = Cursor();
    int x = Snap(fw::Trunc(cursor.X), PixelGrid);
    int y = Snap(fw::Trunc(cursor.Y), PixelGrid);
    if (Shift()) {
        x = Snap(x, CellGrid);
        y = Snap(y, CellGrid);
    }
    return {static_cast<float>(x), static_cast<float>(y)};
}

void DrawDragBox(fw::SpriteBatch& batch, fw::Vector2 dragStart) {
    // DragRectangle never gives a negative size for an ordinary drag, so one going up or left
    // still passes the size test in Box.
    frame_overlay::Box(batch, DragRectangle(dragStart, Cursor()), fw::Color(255, 0, 0, 150), OverlayDragDepth);
}

void DrawCursorMark(fw::SpriteBatch& batch, fw::Vector2 at) {
    const int x = fw::Trunc(at.X), y = fw::Trunc(at.Y);
    // Both bars start at the same corner and share a 4 by 4 square, where their separate depths
    // give them a fixed order.
    frame_overlay::Box(batch, {x, y, frame_overlay::MarkThickness, frame_overlay::MarkLength}, fw::Color::White(),
                       OverlayMarkUprightDepth);
    frame_overlay::Box(batch, {x, y, frame_overlay::MarkLength, frame_overlay::MarkThickness}, fw::Color::White(),
                       OverlayMarkAcrossDepth);
}

void DrawPanel(fw::SpriteBatch& batch) {
    const fw::Point o = OverlayOrigin();
    frame_overlay::Box(batch,
                       {o.X + frame_overlay::PanelLeft, o.Y + frame_overlay::PanelTop, frame_overlay::PanelWidth,
                        frame_overlay::PanelHeight},
                       fw::Color(0, 0, 0, 200), OverlayPanelDepth);
}

void DrawPanelLine(fw::SpriteBatch& batch, int dy, const std::string& text) {
    // Without a font the line is left out, though the panel can still be drawn.
    if (!GameState::EditorFont) return;
    const fw::Point o = OverlayOrigin();
    batch.DrawString(GameState::EditorFont, text,
                     fw::Vector2(static_cast<float>(o.X + frame_overlay::ColumnLeft), static_cast<float>(o.Y + dy)),
                     fw::Color::White(), 0.0f, fw::Vector2(0.0f, 0.0f), OverlayTextScale, fw::SpriteEffects::None,
                     OverlayTextDepth);
}

}  // namespace game::editor
