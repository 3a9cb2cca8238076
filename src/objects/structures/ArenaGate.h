// One of the two tall gates of the gate boss's arena: the boss raises and lowers it by its Y, and a
// raised gate is a wall for the player and a top he can stand on; a lowered one has sunk into the
// floor and stops nothing. Only that arena's setup makes them.
#pragma once

#include <memory>

#include "objects/LevelObject.h"

namespace game {

class ArenaGate : public LevelObject {
public:
    static constexpr float LoweredY = 574.0f;  // at or below this it has sunk and stops nothing
    static constexpr float CapStepMs = 100.0f;
    static constexpr int LastCapFrame = 7;
    // Its pictures from their corners: the cap's frames and the body below it.
    static constexpr SpriteSheet CapSheet{
        .FrameWidth = 48, .FrameHeight = 20, .Animation = {.FrameMs = CapStepMs, .Last = LastCapFrame}};
    static constexpr SpriteSheet BodySheet{.FrameWidth = 44, .FrameHeight = 72};
    static constexpr float CapDepth = 23.0f;
    static constexpr float BodyDepth = 22.0f;

    explicit ArenaGate(fw::Vector2 position);

    void DrawPreview(fw::SpriteBatch& batch, fw::Vector2 at) override;
    void Draw(fw::SpriteBatch& batch) override;
    // The cap's animation.
    void Update(const fw::GameTime& gameTime) override;
    // A raised gate pushes the player out sideways and lifts him onto its top.
    void OnTouch(const std::string& axis) override;
    ThrownRole RoleForThrown() const override { return ThrownRole::SolidToBombs; }

    // Sets off every bomb lying on or just above the gate's top, within its width; the gate's height
    // does not matter.
    void DetonateThrownObjects() const;

    std::shared_ptr<fw::Texture2D> BodyTexture;
};

}  // namespace game
