// The controller of a travelling arena: a backdrop of layers in fixed world rows whose pieces scroll
// left at different speeds and wrap, so the arena seems to travel right under the player. It drags
// the log props, resting bombs and dust along with its floor, and while its split cycle runs it arms
// one of the two rows of splitting platforms at a time. Everything it draws is in world coordinates;
// its own position and size mean nothing. The level setup creates it.
#pragma once

#include <array>
#include <memory>

#include "objects/LevelObject.h"

namespace game {

class ArenaBackdrop : public LevelObject {
public:
    static constexpr int SplitStart = 1000;  // written by the dialogue action that starts the cycle
    static constexpr int SplitStopped = 1001;
    static constexpr int SplitArmAt = 400;  // the countdown value at which a row is armed
    static constexpr int UpperRowY = 272;   // the two rows of splitting platforms
    static constexpr int LowerRowY = 560;
    static constexpr int FloorSpeed = 8;  // world units per frame of the near layer and what it carries

    explicit ArenaBackdrop(fw::Vector2 position);

    void DrawPreview(fw::SpriteBatch& batch, fw::Vector2 at) override;
    void Draw(fw::SpriteBatch& batch) override;
    // A lamp on each near column, travelling with it.
    void DrawGlow(fw::SpriteBatch& batch, const GlowTextures& renderer) override;
    void Update(const fw::GameTime& gameTime) override;
    void OnTouch(const std::string&) override {}
    bool DrawnOffView() const override { return true; }

    std::shared_ptr<fw::Texture2D> NearTexture;
    std::shared_ptr<fw::Texture2D> NearDetailTexture;
    std::shared_ptr<fw::Texture2D> BottomTexture;
    std::shared_ptr<fw::Texture2D> RailTexture;  // the splitting platforms' sheet: only its rail tile is drawn
    std::shared_ptr<fw::Texture2D> MidTexture;
    std::shared_ptr<fw::Texture2D> HazeTexture;
    std::shared_ptr<fw::Texture2D> GlowTexture;
    std::array<int, 5> NearOffsets{};  // world X of each piece; also where its lamp glows
    std::array<int, 8> FarOffsets{};
    std::array<int, 8> MidOffsets{};
    std::array<int, 2> HazeOffsets{0, 640};
    int SplitCountdown = SplitStopped;  // frames of the split cycle; above 1000 it is stopped

private:
    void Scroll();
    void CarryAlong() const;
    void StepSplitCycle();
    void DrawNearColumn(fw::SpriteBatch& batch, int j) const;
};

}  // namespace game
