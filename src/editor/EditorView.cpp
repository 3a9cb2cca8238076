#include "editor/EditorView.h"

#include "editor/EditorInput.h"
#include "gameplay/EditorMode.h"
#include "shared/Camera.h"
#include "shared/GameState.h"

namespace game::editor {

namespace {
namespace editor_view {

// The zoom steps in double precision and is stored back as a float, so ten steps from 1 end a
// hair above 2 and the test before the step stops there.
float Stepped(float zoom, float step) {
    return static_cast<float>(static_cast<double>(zoom) + static_cast<double>(step));
}

void ZoomKeys(EditorMode& mode) {
    if (Pressed(fw::Keys::Up) && mode.Zoom < MaxZoom) mode.Zoom = Stepped(mode.Zoom, ZoomStep);
    if (Pressed(fw::Keys::Down) && mode.Zoom > MinZoom) mode.Zoom = Stepped(mode.Zoom, -ZoomStep);
}

void JumpKeys(EditorMode& mode) {
    if (Pressed(fw::Keys::W)) mode.ViewPosition.Y -= JumpY;
    if (Pressed(fw::Keys::S)) mode.ViewPosition.Y += JumpY;
    if (Pressed(fw::Keys::A)) mode.ViewPosition.X -= JumpX;
    if (Pressed(fw::Keys::D)) mode.ViewPosition.X += JumpX;
}

void ScrollKeys(EditorMode& mode) {
    if (Held(fw::Keys::W)) mode.ViewPosition.Y -= ScrollStep;
    if (Held(fw::Keys::S)) mode.ViewPosition.Y += ScrollStep;
    if (Held(fw::Keys::A)) mode.ViewPosition.X -= ScrollStep;
    if (Held(fw::Keys::D)) mode.ViewPosition.X += ScrollStep;
}

}  // namespace editor_view
}  // namespace

void RunViewKeys(EditorMode& mode) {
    if (Pressed(fw::Keys::OemPeriod)) {
        mode.ViewPosition = mode.HomeView;
        mode.Zoom = 1.0f;
    }
    if (Control())
        editor_view::ZoomKeys(mode);
    else if (Shift())
        editor_view::JumpKeys(mode);
    else
        editor_view::ScrollKeys(mode);
    // The level follows the mouse, one screen unit per world unit at any zoom.
    const fw::Vector2 mouse = MousePoint();
    if (InputState::LeftClicked()) {
        mode.PanAnchor = mouse;
    } else if (InputState::LeftDown()) {
        mode.ViewPosition += mode.PanAnchor - mouse;
        mode.PanAnchor = mouse;
    }
}

void ApplyView(const EditorMode& mode) {
    if (GameState::CameraInstance) GameState::CameraInstance->SetView(mode.ViewPosition, mode.Zoom);
}

}  // namespace game::editor
