// A ceiling and a floor emitter 284 units apart. Every few seconds a jet leaves the floor emitter,
// rises into the ceiling one and hurts whoever it meets; sparks drift from both all the time.
#pragma once

#include <memory>

#include "objects/LevelObject.h"
#include "objects/ObjectFileProperties.h"

namespace game {

class DebrisHazard : public LevelObject {
public:
    static const ObjectPropertyList& FileProperties();
    static constexpr float Height = 284.0f;  // floor emitter below the ceiling one
    static constexpr float JetReach = 224.0f;
    static constexpr float JetSpeed = 15.0f;  // units per frame upward
    static constexpr int EmitterStepMs = 600;
    static constexpr int CycleStepMs = 500;
    // Its pictures, drawn from their corners: the emitters' frames (the ceiling's turned upside down)
    // and the jet's strip, shown as far down as the jet reaches (its light in the glow layer too).
    static constexpr SpriteSheet EmitterSheet{
        .FrameWidth = 26, .FrameHeight = 9, .Animation = {.FrameMs = EmitterStepMs, .Last = 1}};
    static constexpr SpriteSheet JetSheet{.FrameWidth = 10};

    explicit DebrisHazard(fw::Vector2 position);

    void DrawPreview(fw::SpriteBatch& batch, fw::Vector2 at) override;
    void Draw(fw::SpriteBatch& batch) override;
    void Update(const fw::GameTime& gameTime) override;
    void OnTouch(const std::string& axis) override;
    void DrawGlow(fw::SpriteBatch& batch, const GlowTextures& renderer) override;
    // The jet is on its way up.
    bool JetRising() const { return Head > Position.Y - JetReach; }

    std::shared_ptr<fw::Texture2D> JetTexture;
    float Head = 0.0f;       // world Y of the rising jet's head
    float JetTop = 0.0f;     // drawn and tested top of the jet
    float JetLength = 0.0f;  // drawn and tested length of the jet
    SheetClock Emitter;      // its two frames
    int Step = 0;            // place in the firing cycle
    int CycleLength = 6;     // steps per cycle
    float StepTimer = 0.0f;  // ms
    int FireStep = 2;        // the step on which the jet fires

private:
    void StepCycle(int ms);
    void RaiseJet();
    void Sparks();
    // The jet's strip cut to its length (sheet pixels: a quarter of its world length).
    SpriteSheet JetShown() const {
        return JetSheet.WithFrameSize(JetSheet.FrameWidth, static_cast<int>(JetLength) / 4);
    }
};

}  // namespace game
