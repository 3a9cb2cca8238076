// A block that shatters when hit and stays broken.
// The level reader creates it by kind name and sets the fields below; its behaviour is its own.
#pragma once

#include "objects/LevelObject.h"

namespace game {

class ShatterBlock : public LevelObject {
public:
    static constexpr int BlockSize = 64;

    explicit ShatterBlock(fw::Vector2 position);

    bool UsedUpOnce() const override { return true; }

    // Solid to the player: landing, head bump and sideways push.
    void OnTouch(const std::string& axis) override;
    // Every shot stops on the block; only the bomb blasts' dropped shots shatter it.
    ShotScan ReactToShot(Projectile& shot, const fw::Rectangle& shotBox) override;
    ThrownRole RoleForThrown() const override { return ThrownRole::Solid; }
    void OnBombBlast() override { Shatter(); }

    // Breaks the block now; resting bombs on top of it fall again.
    virtual void Shatter();
};

}  // namespace game
