// The view keys every editor mode runs while Space is held: home, zoom, screen jumps, scrolling and
// the mouse pan. They change only the mode's view fields; the camera takes them at the start of the
// mode's next update.
#pragma once

namespace game {

class EditorMode;

namespace editor {

inline constexpr float ZoomStep = 0.1f;
inline constexpr float MaxZoom = 2.0f;      // Ctrl+Up acts only below this
inline constexpr float MinZoom = 0.5f;      // Ctrl+Down acts only above this
inline constexpr float ScrollStep = 12.0f;  // world units per frame with W/A/S/D held
inline constexpr float JumpX = 1280.0f;     // Shift+A/D: one screen width
inline constexpr float JumpY = 720.0f;      // Shift+W/S: one screen height

// Runs the view keys and the mouse pan of one frame on the mode's view.
void RunViewKeys(EditorMode& mode);
// Puts the camera at the mode's view: its position and zoom, as they are.
void ApplyView(const EditorMode& mode);

}  // namespace editor
}  // namespace game
