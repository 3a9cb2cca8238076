// An animated spot that starts a numbered dialogue script once per visit of its level: by the action
// button while the player stands at it, or by itself when he comes near. While the script's dialogue
// shows it can show an overlay cell.
#pragma once

#include "objects/LevelObject.h"
#include "objects/ObjectFileProperties.h"

namespace game {

class ScriptTrigger : public LevelObject {
public:
    static const ObjectPropertyList& FileProperties();
    static constexpr int FallbackScript = 9999;  // run by an action script of 0
    static constexpr int FrameCount = 11;
    // Its frames from their corners, and the overlay's rows shown while its character talks.
    static constexpr SpriteSheet BodySheet{
        .FrameWidth = 24, .FrameHeight = 24, .Animation = {.FrameMs = 80.0f, .Last = FrameCount - 1}};
    static constexpr SpriteSheet OverlaySheet{.FrameWidth = 14, .FrameHeight = 8};
    static constexpr int OverlayRows = 4;  // rows of the overlay sheet; a larger row shows the last

    explicit ScriptTrigger(fw::Vector2 position);

    void DrawPreview(fw::SpriteBatch& batch, fw::Vector2 at) override;
    void Draw(fw::SpriteBatch& batch) override;
    // Animation, the end of its dialogue, and the proximity trigger.
    void Update(const fw::GameTime& gameTime) override;
    // Any pass: the action trigger of a player on the ground.
    void OnTouch(const std::string& axis) override;

    std::shared_ptr<fw::Texture2D> OverlayTexture;
    int OverlayRow = 0;  // 1-based overlay row shown while talking; 0 none
    bool Talking = false;
    bool Used = false;
    int ProximityScript = 0;  // below 1: none
    int ActionScript = 0;     // 0 runs the fallback script; negative: no action

private:
    void Fire(int script);
    bool NearPlayer() const;
};

}  // namespace game
