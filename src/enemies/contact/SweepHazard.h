// A hammer on an overhead rail: its carriage slides back and forth, stops, lowers the hammer on a
// rod, lets it pulse, raises it and slides on. Only the hammer's own box hurts; shots pass through and
// nothing ends it. With no health it runs wherever it is.
#pragma once

#include <memory>

#include "enemies/Enemy.h"
#include "enemies/FoeProperties.h"

namespace game {

class SweepHazard : public Enemy {
public:
    // The values its level file keeps and the editor tunes.
    static const FoeProperties& FileProperties();
    // Its pictures: the head's pulse frames, the rail's links and end caps, the mount above the rail
    // and the stem, one pixel high, stretched down to the head.
    // The head pulses once through its frames at the bottom of each lowering.
    static constexpr SpriteSheet HeadSheet{
        .FrameWidth = 46, .FrameHeight = 48, .Origin = {23.0f, 14.0f}, .Animation = {.FrameMs = 60.0f, .Last = 4}};
    static constexpr SpriteSheet LinkSheet{.FrameWidth = 9, .FrameHeight = 6, .Origin = {4.0f, 3.0f}};
    static constexpr SpriteSheet CapSheet{.FrameWidth = 14, .FrameHeight = 12, .Origin = {7.0f, 6.0f}};
    static constexpr SpriteSheet MountSheet{.FrameWidth = 18, .FrameHeight = 19, .Origin = {9.0f, 0.0f}};
    static constexpr SpriteSheet StemSheet{.WholeTexture = true, .Origin = {3.0f, 0.0f}};

    static constexpr int ExtensionStep = 10;  // units per update, down and up
    static constexpr int HeadBox = 64;        // the hammer's hit box, corner at the carriage's point
    static constexpr int HammerDamage = 4;
    static constexpr int TurnInset = 60;  // the carriage turns this far short of the rail's right end

    enum Phases { Sliding = 0, Lowering = 1, Pulsing = 2, Raising = 3 };

    explicit SweepHazard(fw::Vector2 position);

    // The catalogue makes it at (0, 0): the rail starts where the file places it.
    void PlacedFromFile() override { OriginX = static_cast<int>(Position.X); }

    void DrawPreview(fw::SpriteBatch& batch, fw::Vector2 at) override;
    void Draw(fw::SpriteBatch& batch) override;
    // No base update: it never flashes and never dies.
    void Update(const fw::GameTime& gameTime) override;

    // The hammer's hit box: its top-left corner at the carriage's point, lowered by the extension.
    fw::Rectangle HeadBounds() const;

    std::shared_ptr<fw::Texture2D> RailTexture;
    std::shared_ptr<fw::Texture2D> MountTexture;
    std::shared_ptr<fw::Texture2D> RailEndTexture;
    std::shared_ptr<fw::Texture2D> StemTexture;
    int SweepWidth = 256;  // rail length
    int OriginX = 0;       // left end of the slide
    int Extension = 0;     // how far the hammer hangs below its rest
    int Phase = Sliding;
    int PauseFrames = 90;  // slide left before the next lowering, updates
    // Its Frame is the head's pulse, played once each time it has lowered.

private:
    void DrawRail(fw::SpriteBatch& batch, float left, float y) const;
    void Step(int ms);
};

}  // namespace game
