// A 192 x 192 pool of green liquid with rising green dust. Falling into it holds the player for a
// second and sends him back to his checkpoint (and grants an achievement once).
#pragma once

#include "objects/LevelObject.h"
#include "objects/ObjectFileProperties.h"

namespace game {

class DeadlyPool : public LevelObject {
public:
    static const ObjectPropertyList& FileProperties();
    static constexpr int Side = 192;
    static constexpr float HoldMs = 1000.0f;

    explicit DeadlyPool(fw::Vector2 position);

    void DrawPreview(fw::SpriteBatch& batch, fw::Vector2 at) override;
    void Draw(fw::SpriteBatch& batch) override;
    // One rising fleck of dust a frame.
    void Update(const fw::GameTime& gameTime) override;
    void OnTouch(const std::string& axis) override;
    // Shots and bombs that reach the pool are gone, silently.
    ShotScan ReactToShot(Projectile& shot, const fw::Rectangle& shotBox) override;
    ThrownRole RoleForThrown() const override { return ThrownRole::Vanish; }
};

}  // namespace game
