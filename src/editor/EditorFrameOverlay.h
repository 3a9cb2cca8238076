// The overlay parts the scenery, level-object and foe modes share, drawn in the level pass's batch
// (world units, sorted by depth above the world's sprites): the right-button drag box, the cursor
// mark, the read-out panel at the view's right edge and its text lines. Places on the panel are
// offsets from the truncated camera centre, so at zoom 1 they are fixed screen places.
#pragma once

#include <string>

#include "fw/Math.h"

namespace fw {
class SpriteBatch;
}

namespace game::editor {

inline constexpr float OverlayDragDepth = 100.0001f;
inline constexpr float OverlayPanelDepth = 100.4f;
inline constexpr float OverlayTextDepth = 100.5f;
inline constexpr float OverlayMarkUprightDepth = 101.0f;
inline constexpr float OverlayMarkAcrossDepth = 102.0f;
inline constexpr float OverlayTextScale = 0.5f;
inline constexpr int OverlayLineStep = 40;  // between two read-out lines

// The truncated camera centre the panel and its lines are placed from.
fw::Point OverlayOrigin();
// The cursor mark's point: the cursor on the 4 grid, then the 64 grid with Shift.
fw::Vector2 MarkPoint();
// The box from the drag's start to the cursor, red and half clear (while the button is held).
void DrawDragBox(fw::SpriteBatch& batch, fw::Vector2 dragStart);
// The two white bars of the cursor mark, a corner whose outer point is `at`.
void DrawCursorMark(fw::SpriteBatch& batch, fw::Vector2 at);
// The dark read-out panel along the view's right edge.
void DrawPanel(fw::SpriteBatch& batch);
// One read-out line `dy` below the camera centre, in the panel's column.
void DrawPanelLine(fw::SpriteBatch& batch, int dy, const std::string& text);

}  // namespace game::editor
