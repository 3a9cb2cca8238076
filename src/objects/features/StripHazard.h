// A tall beam between a ceiling and a floor emitter. A boss arms it: it flickers a warning for
// 1.9 seconds, then fires for the last second, hurting a player who stands in it.
#pragma once

#include <memory>

#include "objects/LevelObject.h"
#include "objects/ObjectFileProperties.h"

namespace game {

class StripHazard : public LevelObject {
public:
    static const ObjectPropertyList& FileProperties();

    static constexpr float ArmedMs = 2900.0f;
    static constexpr float FiringMs = 1000.0f;  // it fires while the countdown is below this
    static constexpr float ReachLeft = 16.0f;   // its beam hurts a player whose corner is from this left of it ...
    static constexpr float ReachRight = 96.0f;  // ... to this right of it
    static constexpr int BeamStepMs = 50;
    static constexpr int BeamFrames = 23;
    // Its pictures from their corners: the emitters, drawn whole (the upper one upside down), and the
    // beam's frames (also its light in the glow layer).
    static constexpr SpriteSheet BeamSheet{.FrameWidth = 48, .FrameHeight = 114};
    // The beam's steps, two to a cell of its sheet.
    static constexpr SheetAnimation BeamPlay{.FrameMs = BeamStepMs, .Last = BeamFrames - 1};

    explicit StripHazard(fw::Vector2 position);

    void DrawPreview(fw::SpriteBatch& batch, fw::Vector2 at) override;
    void Draw(fw::SpriteBatch& batch) override;
    void Update(const fw::GameTime& gameTime) override;
    void OnTouch(const std::string& axis) override;
    void DrawGlow(fw::SpriteBatch& batch, const GlowTextures& renderer) override;
    // The boss's arming: only an idle strip (countdown below 1) starts again.
    void Arm();
    bool Idle() const { return ArmedLeftMs < 1.0f; }
    float ArmedLeftMs = 0.0f;  // the countdown, ms: idle at 0 or below
    // The countdown lies in one of the warning flashes (or the firing second).
    static bool EmittersLit(float countdown);

    std::shared_ptr<fw::Texture2D> BeamTexture;
    int Group = 0;    // the arming group a boss picks
    SheetClock Beam;  // its frame 0..22; the beam cell is half of it

private:
    void DrawParts(fw::SpriteBatch& batch, fw::Vector2 at, bool emitters, bool beam);
};

}  // namespace game
