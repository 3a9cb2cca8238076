// A wall lever the player works with the action button while standing at it: it flips, reverses every
// barrier of its channel and records the level's switch states. In a room of spring-back levers it
// springs back on by itself without switching anything.
#pragma once

#include "objects/LevelObject.h"
#include "objects/ObjectFileProperties.h"

namespace game {

class LeverPanel : public LevelObject {
public:
    // What a room asks of its levers (level/RoomRules.h).
    struct Rules {
        // Turned off, a lever springs back on by itself, switching nothing; off, the levers of
        // channels below SpringCueChannels play the spring cue and the others nothing.
        bool SpringBack = false;
        bool Unrecorded = false;  // working one records nothing of the room's switch states
    };
    static constexpr int SpringCueChannels = 5;

    static const ObjectPropertyList& FileProperties();
    static constexpr int OnRest = 0;   // handle frame at rest when on
    static constexpr int OffRest = 3;  // and when off
    static constexpr int HandleFrames = 6;
    static constexpr int ChannelColumns = 8;
    // Its pictures from their corners: the handle's frames (run while it moves), the panel beside it,
    // and the light (a pair of cells per channel, blinking while on); their light in the glow layer
    // drawn whole.
    static constexpr SpriteSheet HandleSheet{
        .FrameWidth = 10, .FrameHeight = 21, .Animation = {.FrameMs = 70.0f, .Last = HandleFrames - 1}};
    static constexpr SpriteSheet PanelSheet{.FrameWidth = 9, .FrameHeight = 14};
    static constexpr SpriteSheet LightSheet{
        .FrameWidth = 4, .FrameHeight = 7, .Animation = {.FrameMs = 150.0f, .Last = 1}};

    explicit LeverPanel(fw::Vector2 position);

    bool RestoreSavedState(const ProgressRecord& progress, const std::string& levelName) override;
    std::optional<bool> ToggleState() const override { return On; }

    void DrawPreview(fw::SpriteBatch& batch, fw::Vector2 at) override;
    void Draw(fw::SpriteBatch& batch) override;
    // Light blink and the handle following the state.
    void Update(const fw::GameTime& gameTime) override;
    // The horizontal pass of a player on the ground shows the prompt; the action button works it.
    void OnTouch(const std::string& axis) override;
    void DrawGlow(fw::SpriteBatch& batch, const GlowTextures& renderer) override;

    std::shared_ptr<fw::Texture2D> PanelTexture;
    std::shared_ptr<fw::Texture2D> LightTexture;
    int Channel = 0;
    SheetClock Handle;  // the handle's frame
    bool On = true;

private:
    void Work();
    void DrawAt(fw::SpriteBatch& batch, fw::Vector2 at, int handleFrame) const;
};

}  // namespace game
