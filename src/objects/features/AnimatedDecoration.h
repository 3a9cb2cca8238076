// A spout with a flowing stream; the per-kind vector's Y picks the variant: exactly -1 pours
// downward, anything else upward.
#pragma once

#include <memory>

#include "objects/LevelObject.h"
#include "objects/ObjectFileProperties.h"

namespace game {

class AnimatedDecoration : public LevelObject {
public:
    static const ObjectPropertyList& FileProperties();
    static constexpr int StepMs = 80;
    static constexpr int CycleEndMs = 1121;  // the stream clock starts again on reaching this
    // Its pictures: the spout's head and the stream's frames (row 0 pours down, row 1 up).
    static constexpr SpriteSheet HeadSheet{
        .FrameWidth = 16, .FrameHeight = 16, .Animation = {.FrameMs = StepMs, .Last = 7}};
    // The stream's layers show one cycle a third of it apart.
    static constexpr int StreamFrames = 15;
    static constexpr SpriteSheet StreamSheet{
        .FrameWidth = 16,
        .FrameHeight = 48,
        .Cycle = {.FrameMs = StepMs, .LengthMs = CycleEndMs, .Frames = StreamFrames, .EndsAtLength = true}};
    static constexpr int StreamLayers = 3;

    explicit AnimatedDecoration(fw::Vector2 position);

    void DrawPreview(fw::SpriteBatch& batch, fw::Vector2 at) override;
    void Draw(fw::SpriteBatch& batch) override;
    void Update(const fw::GameTime& gameTime) override;
    void OnTouch(const std::string&) override {}
    bool PoursDown() const { return Parameter.Y == -1.0f; }

    std::shared_ptr<fw::Texture2D> StreamTexture;
    SheetClock Stream;  // the stream's cycle, its time 0..1120
};

}  // namespace game
