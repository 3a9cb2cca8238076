/*
 * Supplies the steps that an editor mode's update strings together: the gate at the start of a
 * frame, the points for placing and copying, and the keys for kind, depth and position. BeginFrame
 * comes first, because it moves the camera that Cursor then reads. Edits go back through the
 * caller's references, while the shared state holds the level, the camera and the selection.
 */
#include "editor/EditorFrame.h"

#include <cmath>

#include "editor/EditorView.h"
#include "shared/Camera.h"

namespace game::editor {

bool BeginFrame(EditorMode& mode) {
    if (!mode.Enabled) return false;
    ApplyView(mode);
    if (Held(fw::Keys::Space)) {
        RunViewKeys(mode);
        return false;
    }
    // The level is tested last, so the view keys work even with none loaded.
    return GameState::CurrentLevel != nullptr;
}

fw::Vector2 Cursor() {
    return CursorPoint(GameState::CameraInstance ? GameState::CameraInstance->Position : fw::Vector2());
}

fw::Point PlacePoint(fw::Vector2 cursor) {
    int x = fw::Trunc(cursor.X);
    int y = fw::Trunc(cursor.Y);
    if (Shift()) {
        x = Snap(x, CellGrid);
        y = Snap(y, CellGrid);
    }
    // Since 64 is a multiple of 4, this leaves a Shift snap as it is: 135.7 becomes 128 with Shift
    // and 132 without.
    return {Snap(x, PixelGrid), Snap(y, PixelGrid)};
}

fw::Point PastePoint(fw::Vector2 cursor, fw::Vector2 offset) {
    return PlacePoint(fw::Vector2(static_cast<float>(fw::Trunc(cursor.X + offset.X)),
                                  static_cast<float>(fw::Trunc(cursor.Y + offset.Y))));
}

fw::Vector2 CopyOffset(fw::Vector2 cursor, fw::Vector2 source) {
    fw::Vector2 p = cursor;
    if (Shift())
        p = fw::Vector2(SnapFloat(SnapFloat(p.X, PixelGrid), CellGrid), SnapFloat(SnapFloat(p.Y, PixelGrid), CellGrid));
    const fw::Vector2 away = p - source;
    // Negated, so that adding it to a cursor leads back to the object. A cursor at 103 and a
    // source at 96 give -4, and PastePoint at the same cursor turns 99 into 96.
    return {-SnapFloat(away.X, PixelGrid), -SnapFloat(away.Y, PixelGrid)};
}

float PlacedDepth(float previewDepth) {
    const int spread = GameState::SharedRandom.Next(PlacedDepthSpread);
    // The unit is a double, so the division keeps its fraction: a draw of 42 takes depth 5 to
    // 5.042.
    return static_cast<float>(static_cast<double>(previewDepth) + spread / PlacedDepthUnit);
}

bool CycleKind(int& kindIndex, size_t kindCount) {
    const int last = static_cast<int>(kindCount) - 1;
    if (last < 0) return false;
    if (InputState::WheelDown() || Pressed(fw::Keys::OemOpenBrackets)) {
        // An index outside the list is brought back in: with three kinds, 7 steps down to 2 or up
        // to 0.
        kindIndex = kindIndex <= 0 || kindIndex > last ? last : kindIndex - 1;
        return true;
    }
    if (InputState::WheelUp() || Pressed(fw::Keys::OemCloseBrackets)) {
        kindIndex = kindIndex >= last || kindIndex < 0 ? 0 : kindIndex + 1;
        return true;
    }
    return false;
}

float DepthStep() {
    if (Control()) return Shift() ? 0.01f : 0.1f;
    return Shift() ? 5.0f : 1.0f;
}

void DepthKeys(float& depth) {
    const float step = DepthStep();
    // The limit is tested before the step, so a step can pass it: 98 with Shift becomes 103.
    if ((Pressed(fw::Keys::Up) || InputState::WheelUp()) && depth < DepthTop) depth += step;
    if ((Pressed(fw::Keys::Down) || InputState::WheelDown()) && depth > DepthBottom) depth -= step;
    if (Pressed(fw::Keys::OemPeriod)) depth = std::trunc(depth);
}

bool MoveOrSnap(fw::Vector2& position) {
    const float step = ArrowNudge();
    if (Pressed(fw::Keys::Right))
        position.X += step;
    else if (Pressed(fw::Keys::Left))
        position.X -= step;
    else if (Pressed(fw::Keys::Up))
        position.Y -= step;
    else if (Pressed(fw::Keys::Down))
        position.Y += step;
    else if (Pressed(fw::Keys::OemPeriod))
        position = {SnapFloat(position.X, CellGrid), SnapFloat(position.Y, CellGrid)};
    else
        return false;
    return true;
}

bool DeletePressed() { return Pressed(fw::Keys::OemMinus) || Pressed(fw::Keys::D); }
bool CopyPressed() { return Pressed(fw::Keys::OemPlus) || Pressed(fw::Keys::C); }
bool SavePressed() { return !Held(fw::Keys::Space) && Pressed(fw::Keys::S); }

void ForgetSelectionOnLevelSwitch() {
    ClearSelection();
    // With no level remembered, the next KeepSelectionValid for a loaded level finds a mismatch
    // and empties the selection again.
    GameState::EditorSelectionLevel.reset();
}

}  // namespace game::editor
