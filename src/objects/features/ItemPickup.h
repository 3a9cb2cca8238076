// An item lying in the level (a weapon, an ability, a named item, a key or a jukebox song): it
// sparkles, and the first touch gives the item once. The level file names its item; a boss defeat
// or a dialogue action may leave one too. A slot that already holds the id brings it back spent.
#pragma once

#include <memory>

#include "objects/LevelObject.h"
#include "objects/ObjectFileProperties.h"

namespace game {

class ItemPickup : public LevelObject {
public:
    static const ObjectPropertyList& FileProperties();
    // The teleporter's own animated strip, about its frames' centres (the other items show their icons).
    static constexpr int DeviceFrameCount = 7;
    static constexpr SpriteSheet DeviceSheet{.FrameWidth = 16,
                                             .FrameHeight = 16,
                                             .Origin = {8.0f, 8.0f},
                                             .Animation = {.FrameMs = 200.0f, .Last = DeviceFrameCount - 1}};

    explicit ItemPickup(fw::Vector2 position);

    void DrawPreview(fw::SpriteBatch& batch, fw::Vector2 at) override;
    void Draw(fw::SpriteBatch& batch) override;
    // The sparkle and the device's seven-frame turn.
    void Update(const fw::GameTime& gameTime) override;
    // Gives the item, once.
    void OnTouch(const std::string& axis) override;

    std::shared_ptr<fw::Texture2D> DeviceTexture;  // drawn in place of the icon for the teleporter
    int ItemId = 0;
};

}  // namespace game
