// A large fixed nest that, every few seconds, lifts its lid and lets out a small wave of hovering
// gunners, unless the level already holds too many foes. It cannot be harmed: shots pass through it,
// explosions leave it alone and touching it does nothing. Off view it waits in whatever phase it is.
#pragma once

#include <cstddef>
#include <memory>

#include "enemies/Enemy.h"
#include "enemies/FoeProperties.h"

namespace game {

class SpawnerNest : public Enemy {
public:
    // The values its level file keeps and the editor tunes.
    static const FoeProperties& FileProperties();
    // Its pictures, each placed by its corner: the inner part (shown from its top down, its first
    // rows while shut, a row more for every four units the lid lifts), the lid and the stand.
    static constexpr SpriteSheet InnerSheet{.FrameWidth = 42, .FrameHeight = 32};
    static constexpr SpriteSheet LidSheet{.WholeTexture = true};
    static constexpr SpriteSheet StandSheet{.WholeTexture = true};
    static constexpr int LidOpen = 128;                  // world units the lid lifts
    static constexpr int LidStep = 2;                    // per update
    static constexpr int HoldStart = 130;                // the open lid's hold starts here...
    static constexpr int HoldEnd = 100;                  // ...and the lid starts down when it reaches this
    static constexpr size_t MaxFoesBeforeRelease = 199;  // a fuller level gets no new gunners

    explicit SpawnerNest(fw::Vector2 position);

    bool FinishesDyingOffView() const override { return false; }  // it waits to be seen

    void DrawPreview(fw::SpriteBatch& batch, fw::Vector2 at) override;
    void Draw(fw::SpriteBatch& batch) override;
    // No base update: it has no health and never dies.
    void Update(const fw::GameTime& gameTime) override;

    std::shared_ptr<fw::Texture2D> LidTexture;
    std::shared_ptr<fw::Texture2D> StandTexture;
    int ReleaseInterval = 6000;  // ms with the lid shut between releases
    float IntervalTimer = 0.0f;  // ms
    int ReleasesPerWave = 2;     // gunners per opening
    int HoldFrames = 0;          // the fully open lid's hold, updates
    int LidOpening = 0;          // 0 shut to LidOpen, world units
    bool LidRising = false;

private:
    void DrawParts(fw::SpriteBatch& batch, fw::Vector2 at) const;
    void Release() const;
};

}  // namespace game
