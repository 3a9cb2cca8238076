// A solid block that only blasts break: ordinary shots stop at it like at a wall, while the shots that
// bomb blasts release, area blasts and foes' bombs shatter it into nine pieces for good (the slot
// keeps it out of its level). Bombs resting on top fall when it goes.
#pragma once

#include "objects/LevelObject.h"

namespace game {

class ShatterBlock : public LevelObject {
public:
    static constexpr int BlockSize = 64;
    static constexpr SpriteSheet BodySheet{.FrameWidth = 16, .FrameHeight = 16};
    static constexpr int PieceCount = 9;
    static constexpr int FirstPieceKind = 220;

    explicit ShatterBlock(fw::Vector2 position);

    bool UsedUpOnce() const override { return true; }

    void DrawPreview(fw::SpriteBatch& batch, fw::Vector2 at) override;
    void Draw(fw::SpriteBatch& batch) override;
    // Solid to the player: landing (which leaves the jet running), head bump and sideways push.
    void OnTouch(const std::string& axis) override;
    // Every shot stops on the block; only the bomb blasts' dropped shots shatter it.
    ShotScan ReactToShot(Projectile& shot, const fw::Rectangle& shotBox) override;
    ThrownRole RoleForThrown() const override { return ThrownRole::Solid; }
    bool SolidToVehicle() const override { return true; }
    void OnBombBlast() override { Shatter(); }
    // A blast reaches it: it shatters.
    void OnAreaHit() override;

    // Breaks the block now; a block already broken is left as it is (one record, one sound); resting
    // bombs on top of it fall again.
    virtual void Shatter();
};

}  // namespace game
