// What the two shuttle platforms (the oscillating platform and the ferry) share: the eased move
// toward a station and the tiling of their sheet in 64-unit segments.
#pragma once

#include <algorithm>
#include <memory>

#include "fw/Math.h"
#include "fw/SpriteBatch.h"
#include "objects/LevelObject.h"

namespace game {

namespace shuttle {

inline constexpr float Ease = 0.7f;          // of the remaining gap closed per frame, at most `speed`
inline constexpr float ArrivalBand = 0.01f;  // within this on both axes it snaps onto the target
// The platform's sheet: the left end, the middle and the right end side by side, a row per look,
// drawn from their corners.
inline constexpr SpriteSheet TileSheet{.FrameWidth = 16, .FrameHeight = 20};
inline constexpr float Segment = 64.0f;

// Moves the platform toward `target` (its Parameter becomes the step taken); answers whether it
// arrived, in which case it now stands exactly on the target.
inline bool EaseToward(LevelObject& platform, fw::Vector2 target, int speed) {
    const float limit = static_cast<float>(speed);
    // A negative speed from a file would make the clamp's bounds cross: it stands still instead.
    const auto clampStep = [limit](float v) { return limit < 0.0f ? 0.0f : std::clamp(v, -limit, limit); };
    platform.Parameter = fw::Vector2(clampStep((target.X - platform.Position.X) * Ease),
                                     clampStep((target.Y - platform.Position.Y) * Ease));
    platform.Position = platform.Position + platform.Parameter;
    const fw::Vector2 p = platform.Position;
    if (target.X - ArrivalBand < p.X && p.X < target.X + ArrivalBand && target.Y - ArrivalBand < p.Y &&
        p.Y < target.Y + ArrivalBand) {
        platform.Position = target;
        return true;
    }
    return false;
}

// The platform's tiles at `topLeft`, `width` wide, from sheet row `row`.
inline void DrawTiles(fw::SpriteBatch& batch, const std::shared_ptr<fw::Texture2D>& sheet, fw::Vector2 topLeft,
                      float width, int row, float depth) {
    constexpr int Left = 0, Middle = 1, Right = 2;
    // A width that is no multiple of 64 gets one more middle tile and no right end.
    for (int i = 0; static_cast<float>(i) < width / Segment; ++i) {
        int tile = Middle;
        fw::Vector2 at = topLeft + fw::Vector2(static_cast<float>(i) * Segment, 0.0f);
        if (i == 0) {
            tile = Left;
            at = topLeft;
        } else if (static_cast<float>(i) == width / Segment - 1.0f) {
            tile = Right;
            at = topLeft + fw::Vector2(width - Segment, 0.0f);
        }
        DrawFrame(batch, sheet, TileSheet, at, {tile, row}, {.Depth = depth});
    }
}

}  // namespace shuttle
}  // namespace game
