// The warp station: standing at it on the ground, the action opens the warp menu with the current
// level's destination selected and sets the point from which the player's warp journey starts. In
// the two destination levels whose rooms say so the station unlocks its own destination once it
// comes near the view.
#pragma once

#include <memory>

#include "objects/LevelObject.h"

namespace game {

class WarpStation : public LevelObject {
public:
    // The destinations that unlock themselves, and how near the view's centre their station must come.
    static constexpr int NoSelfUnlock = -1;
    static constexpr int NearUnlock = 1;  // vertical distance
    static constexpr float NearUnlockReach = 300.0f;
    static constexpr int FarUnlock = 7;  // horizontal distance
    static constexpr float FarUnlockReach = 600.0f;

    // What a room asks of its stations (level/RoomRules.h).
    struct Rules {
        bool OutOfService = false;  // it shows no prompt and opens nothing
        // The room's own destination, which its station unlocks near the view (NearUnlock or FarUnlock).
        int UnlocksItself = NoSelfUnlock;
    };

    // Its pictures from their corners: the body's frames, the side lights' (the overlays are drawn
    // whole).
    // Its body and its side lights blink together, two frames each.
    static constexpr SpriteSheet BodySheet{
        .FrameWidth = 48, .FrameHeight = 55, .Animation = {.FrameMs = 120.0f, .Last = 1}};
    static constexpr SpriteSheet LightSheet{.FrameWidth = 18, .FrameHeight = 18};
    static constexpr float JourneyTop = -64.0f;  // the warp lifts the player to this height

    explicit WarpStation(fw::Vector2 position);

    void DrawPreview(fw::SpriteBatch& batch, fw::Vector2 at) override;
    void Draw(fw::SpriteBatch& batch) override;
    void Update(const fw::GameTime& gameTime) override;
    void OnTouch(const std::string& axis) override;

    std::shared_ptr<fw::Texture2D> OverlayTexture1;
    std::shared_ptr<fw::Texture2D> OverlayTexture2;
    std::shared_ptr<fw::Texture2D> SideLightTexture;

private:
    void OpenMenu();
    void SelfUnlock();
};

}  // namespace game
