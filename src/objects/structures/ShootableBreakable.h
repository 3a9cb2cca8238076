// A breakable the player walks through and any shot bursts at once: the shot stops at it, it leaves a
// shatter effect, five pieces and a sound, and is gone for good (the slot keeps it out of its level).
// Blasts break it too.
#pragma once

#include "objects/LevelObject.h"

namespace game {

class ShootableBreakable : public LevelObject {
public:
    static constexpr int PieceCount = 5;
    static constexpr SpriteSheet PreviewSheet{.FrameWidth = 15, .FrameHeight = 14};
    static constexpr int FirstPieceKind = 200;

    explicit ShootableBreakable(fw::Vector2 position);

    bool UsedUpOnce() const override { return true; }
    // A shot that meets the box is handed to OnShot and tests no further object this frame.
    ShotScan ReactToShot(Projectile& shot, const fw::Rectangle& shotBox) override;

    void DrawPreview(fw::SpriteBatch& batch, fw::Vector2 at) override;
    // Not tested for Alive: the frame it breaks in still shows it.
    void Draw(fw::SpriteBatch& batch) override;
    // Breaks, and the shot ends at it.
    void OnShot(Projectile& shot) override;
    void OnAreaHit() override;
    void OnBombBlast() override { Break(); }

    // Breaks it now; one already broken is left as it is (one record, one burst, one sound).
    void Break();
};

}  // namespace game
