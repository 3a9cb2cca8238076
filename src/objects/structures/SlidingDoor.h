// A door whose bar slides away while the player is near it, but only once its key (the named item of
// its variant) is in the slot; it slides shut again when he leaves. While its bar has height it pushes
// him back sideways.
#pragma once

#include "objects/LevelObject.h"
#include "objects/ObjectFileProperties.h"

namespace game {

class SlidingDoor : public LevelObject {
public:
    static const ObjectPropertyList& FileProperties();
    static constexpr int VariantCount = 4;  // colours the sheets have
    // Its pictures from their corners, a column or row per colour: the frame's top and bottom, and
    // the bar's one-pixel-high strip stretched down the doorway.
    static constexpr SpriteSheet FrameSheet{.FrameWidth = 32, .FrameHeight = 32};
    static constexpr SpriteSheet BarSheet{.FrameWidth = 20, .FrameHeight = 1};
    static constexpr float Slide = 16.0f;  // bar height change per frame
    static constexpr float NearReach = 200.0f;
    static constexpr double DepthBase = 79.0;  // sort keys 79..80: in front of the player in its doorway

    explicit SlidingDoor(fw::Vector2 position);

    void DrawPreview(fw::SpriteBatch& batch, fw::Vector2 at) override;
    void Draw(fw::SpriteBatch& batch) override;
    // Opens or closes by the player's nearness and the key; the bar (the box height) follows.
    void Update(const fw::GameTime& gameTime) override;
    // The door push rule at its own width.
    void OnTouch(const std::string& axis) override;
    void DrawGlow(fw::SpriteBatch& batch, const GlowTextures& renderer) override;

    std::shared_ptr<fw::Texture2D> BarTexture;
    int Variant = 0;         // colour and key
    int ClosedHeight = 192;  // bar height when closed, world units
    bool Closed = true;

private:
    bool PlayerNear() const;
    int Colour() const;
    ThrownRole RoleForThrown() const override { return ThrownRole::Solid; }
};

}  // namespace game
