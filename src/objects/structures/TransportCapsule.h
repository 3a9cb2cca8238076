// A capsule with a sliding cover that carries the player to another level. Scripts open it; the
// player jumps in with the action button, the cover closes over him, and the departure level's script
// sends him on. In the destination level the loader puts him inside an opening capsule.
#pragma once

#include <memory>

#include "objects/LevelObject.h"

namespace game {

class TransportCapsule : public LevelObject {
public:
    // What a room asks of its capsules (level/RoomRules.h): the journey's two ends.
    struct Rules {
        bool ClosesOnAction = false;  // the departure: the action button inside closes it over him
        bool ShowsNoPrompt = false;   // the destination: boarding and standing inside show no prompt
    };

    static constexpr float FullyOpen = -128.0f;
    static constexpr float BoardableBelow = -125.0f;  // the cover must be above this for him to board
    static constexpr float RiseLimit = -10.0f;
    static constexpr float BoardingJump = -13.0f;
    static constexpr float BoardingDrift = 2.0f;
    static constexpr float InsideY = 20.0f;  // his Y inside, below the capsule's top
    static constexpr int LightFrames = 7;
    // Its pictures from their corners: the capsule, the cover that slides down over it, and the side
    // lights' frames.
    static constexpr SpriteSheet BodySheet{.FrameWidth = 38, .FrameHeight = 37};
    static constexpr SpriteSheet CoverSheet{.FrameWidth = 32, .FrameHeight = 178};
    static constexpr SpriteSheet LightSheet{
        .FrameWidth = 9, .FrameHeight = 8, .Animation = {.FrameMs = 100.0f, .Last = LightFrames - 1}};

    explicit TransportCapsule(fw::Vector2 position);

    void DrawPreview(fw::SpriteBatch& batch, fw::Vector2 at) override;
    void Draw(fw::SpriteBatch& batch) override;
    // The lights, the cover's slide, and the held player walked to the middle while it closes.
    void Update(const fw::GameTime& gameTime) override;
    // Boarding and standing inside, only while it is open.
    void OnTouch(const std::string& axis) override;

    std::shared_ptr<fw::Texture2D> CoverTexture;
    std::shared_ptr<fw::Texture2D> LeftLightTexture;
    std::shared_ptr<fw::Texture2D> RightLightTexture;
    bool Open = false;         // the cover is opening
    float CoverOffset = 0.0f;  // 0 closed, -128 fully open

private:
    void Board();
    void StandInside();
    void CloseOverPlayer();
    void DrawAt(fw::SpriteBatch& batch, fw::Vector2 at, float cover) const;
};

}  // namespace game
