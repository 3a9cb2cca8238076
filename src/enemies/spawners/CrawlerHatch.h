// The crawler hatch: a flat strip in the floor that glows with rising green sparks and, in timed
// waves while the camera is near it, lets big crawlers rise out of it at random points along its
// length, each announced by a cue. It cannot be hit, does not hurt, and is never removed.
#pragma once

#include "enemies/Enemy.h"
#include "enemies/FoeProperties.h"

namespace game {

// Stored kind name: "Foe168".
class CrawlerHatch : public Enemy {
public:
    // The values its level file keeps and the editor tunes.
    static const FoeProperties& FileProperties();
    static constexpr size_t FoeLimit = 300;  // the wave ends while the level holds more foes
    static constexpr int RiseUpdates = 64;   // a crawler rises this long before it is let out
    // Its pictures: a segment of the strip (the caps' and the middle's sheets alike, placed by their
    // corners), and the crawler rising through the slit, shown from its top down: its first rows at
    // the rise's start, a row more for every four units it rises.
    // The strip's four frames loop, a step as soon as its time is reached.
    static constexpr SpriteSheet SegmentSheet{
        .FrameWidth = 16, .FrameHeight = 4, .Animation = {.FrameMs = 100.0f, .Last = 3, .StepsAtFrameMs = true}};
    static constexpr SpriteSheet RiserSheet{.FrameWidth = 48, .FrameHeight = 16, .Origin = {24.0f, 24.0f}};

    explicit CrawlerHatch(fw::Vector2 position);

    void DrawPreview(fw::SpriteBatch& batch, fw::Vector2 at) override;
    void Draw(fw::SpriteBatch& batch) override;
    // In the lit rooms its strip shines at half strength.
    void DrawGlow(fw::SpriteBatch& batch, const GlowTextures& renderer) override;
    // No base update: it never dies.
    void Update(const fw::GameTime& gameTime) override;
    bool SkippedByMissiles() const override { return true; }

    std::shared_ptr<fw::Texture2D> LeftCapTexture;
    std::shared_ptr<fw::Texture2D> RightCapTexture;
    std::shared_ptr<fw::Texture2D> MiddleTexture;
    int ReleaseInterval = 6000;  // ms from a wave's end to the next; a level property can set it
    float IntervalTimer = 0.0f;  // ms since the last wave ended
    int ReleasesPerWave = 3;     // a level property can set it
    bool Releasing = false;
    int WaveCounter = 0;       // half-steps of the running wave, counted down
    int ReleaseCountdown = 0;  // 1 to 64 while a crawler rises; 0 when none does
    int ReleaseOffset = 0;     // where along the strip, from its left end, the next one rises
    int ReleasesLeft = 15;     // the whole budget; a level property can set it

private:
    // The strip of caps and middle segments along its width.
    void DrawStrip(fw::SpriteBatch& batch, fw::Color colour, float depth) const;
    void Sparks();
    void WaveStep();
    void Release();
};

}  // namespace game
