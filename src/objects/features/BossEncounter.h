// Stages the shaft fight: scrolls a backdrop and the two walls of a shaft upward with flickering
// torches (the scene seems to sink), slows the backdrop over 140 frames, then brings in the boss and
// shows it on the boss bar. A dialogue line starts a stream of foes that the boss's defeat stops;
// a picked-up item later starts a five-second countdown to the next level. It draws at fixed world
// positions; its box is empty, so it is never touched.
#pragma once

#include <array>
#include <memory>

#include "names/StoryBeat.h"
#include "objects/LevelObject.h"

namespace game {

class BossEncounter : public LevelObject {
public:
    static constexpr int WallCount = 5;
    static constexpr int WallSpacing = 192;
    static constexpr int BackdropCount = 3;
    static constexpr int BackdropSpacing = 512;
    static constexpr float BackdropSlowing = 0.05f;  // per frame
    static constexpr float BossSpeed = 5.0f;         // the boss comes once the backdrop is this slow
    static constexpr int TorchStepMs = 300;
    // Its pictures, drawn from their corners (the backdrop and the walls whole): the torches' flicker
    // frames, the lamps' light in the glow layer, and the editor's mark about its centre.
    static constexpr SpriteSheet TorchSheet{
        .FrameWidth = 8, .FrameHeight = 14, .Animation = {.FrameMs = TorchStepMs, .Last = 1}};
    static constexpr SpriteSheet LampGlowSheet{.FrameWidth = 29, .FrameHeight = 45};
    static constexpr SpriteSheet PreviewSheet{.FrameWidth = 14, .FrameHeight = 14, .Origin = {7.0f, 7.0f}};
    static constexpr int FoeEvery = 800;  // frames between two foes of the stream
    static constexpr int FoeHealth = 10;
    static constexpr int ExitMs = 5000;
    static constexpr int ExitEntryId = 90;
    static constexpr int BossStoryValue = StoryBeat::HiveQueenArrived;

    explicit BossEncounter(fw::Vector2 position);

    // It draws the whole shaft wherever its own (empty) box lies: the camera never culls it.
    bool DrawnOffView() const override { return true; }

    void DrawPreview(fw::SpriteBatch& batch, fw::Vector2 at) override;
    void Draw(fw::SpriteBatch& batch) override;
    void Update(const fw::GameTime& gameTime) override;
    void OnTouch(const std::string&) override {}
    void DrawGlow(fw::SpriteBatch& batch, const GlowTextures& renderer) override;

    std::shared_ptr<fw::Texture2D> WallTexture;
    std::shared_ptr<fw::Texture2D> TorchTexture;
    std::array<int, WallCount> WallRows{};          // world Y of the wall segments
    std::array<int, BackdropCount> BackdropRows{};  // world Y of the backdrop copies
    int FoeTimer = 0;  // 0 off, 1 or more counts frames of the foe stream, -1 stopped for good
    float WallSpeed = 8.0f;
    float BackdropSpeed = 12.0f;
    int ExitTimer = 0;  // milliseconds toward the level change, 0 off

private:
    void BringInBoss() const;
    void Scroll();
    void StepFoeStream();
    void StepExit(int ms);
};

}  // namespace game
