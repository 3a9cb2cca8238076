// A room-sized backdrop with a floor line the player stands on; some rooms' setup makes it travel up
// or down with an easing speed, carrying the player while it is above the world's top. Parameter X
// switches its animation on, Y is its vertical speed (units per frame, down positive).
#pragma once

#include "objects/LevelObject.h"

namespace game {

class BackdropFloor : public LevelObject {
public:
    static constexpr float FloorLine = 446.0f;    // the player's Y on the floor, below the backdrop's top
    static constexpr float CarriedLine = 442.0f;  // where the travelling backdrop holds him
    static constexpr float Ease = 0.1f;           // speed gained per frame up to 4
    static constexpr float TopSpeed = 4.0f;
    // Its pictures from their corners: the floor's frames, the lamps' blink (the overlays are drawn
    // whole).
    static constexpr SpriteSheet FloorSheet{
        .FrameWidth = 240, .FrameHeight = 49, .Animation = {.FrameMs = 50.0f, .Last = 3}};
    // The blinkers step as soon as their time is up.
    static constexpr SpriteSheet BlinkSheet{
        .FrameWidth = 8, .FrameHeight = 14, .Animation = {.FrameMs = 81.0f, .Last = 1, .StepsAtFrameMs = true}};

    explicit BackdropFloor(fw::Vector2 position);

    // The editor's yellow box.
    void DrawPreview(fw::SpriteBatch& batch, fw::Vector2 at) override;
    void Draw(fw::SpriteBatch& batch) override;
    // Animation, travel and the carried player.
    void Update(const fw::GameTime& gameTime) override;
    // Holds the player up on its floor line.
    void OnTouch(const std::string& axis) override;

    std::shared_ptr<fw::Texture2D> OverlayTexture;
    std::shared_ptr<fw::Texture2D> BlinkTexture;
    SheetClock Blink;  // the blinkers' frame

private:
    void Animate(int ms);
};

}  // namespace game
