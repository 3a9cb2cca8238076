// A hazard that switches itself on and off in a fixed cycle of 400 ms steps. While it burns (and in
// the first frames of going out) a player meeting its central square dies at once; in the step
// before it ignites it flickers as a warning. Its sprite points one of four ways.
#pragma once

#include "objects/LevelObject.h"
#include "objects/ObjectFileProperties.h"

namespace game {

class TimedInteractiveObject : public LevelObject {
public:
    static const ObjectPropertyList& FileProperties();
    // Placed from the preview: facing as the preview does.
    static std::shared_ptr<LevelObject> PlacedFromPreview(LevelObject& preview, fw::Vector2 at, Level& level,
                                                          const EditArrows& keys);
    static constexpr float StepMs = 400.0f;
    static constexpr int IgniteFrame = 2;  // 2..5 igniting and on
    static constexpr int OutFrame = 6;     // 6..9 going out
    static constexpr int FirstDeadlyFrame = 4;
    static constexpr int LastDeadlyFrame = 7;
    // Turned with its orientation; going out runs on to its last frame, then rests on the first.
    static constexpr SpriteSheet BodySheet{
        .FrameWidth = 16, .FrameHeight = 35, .Animation = {.FrameMs = 70.0f, .Last = 9}};
    // Igniting runs up to the frame before going out and holds it.
    static constexpr SheetAnimation IgnitePlay =
        SheetAnimation{.FrameMs = 70.0f, .End = SheetEnd::Hold}.Between(IgniteFrame, OutFrame - 1);

    TimedInteractiveObject(int orientation, fw::Vector2 position);

    void DrawPreview(fw::SpriteBatch& batch, fw::Vector2 at) override;
    void Draw(fw::SpriteBatch& batch) override;
    // The step clock, then the animation of the step.
    void Update(const fw::GameTime& gameTime) override;
    // Kills a player meeting its central square while its flame is deadly (horizontal pass only).
    void OnTouch(const std::string& axis) override;

    int Orientation = 1;  // drawing orientation 1..4
    bool Burning = false;
    int OnStep = 3;      // step at which it ignites
    int OffStep = 6;     // step at which it goes out
    int CycleSteps = 6;  // the step count at which the cycle starts again at 0
    int Step = 0;
    float StepTimer = 0.0f;

private:
    void StepClock(float ms);
    void Animate(float ms);
    void DrawAt(fw::SpriteBatch& batch, fw::Vector2 at, int frame) const;
};

}  // namespace game
