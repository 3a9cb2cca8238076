// A bar that grows out of its emitter head to its full length and shrinks back, 32 units a frame; a
// lever or channel switch of its channel reverses it. While it has any extent it is solid: a vertical
// bar (orientation 3, growing down) pushes the player sideways, a horizontal one (orientation 2,
// growing right) holds him up. Its state is kept in the slot's switch records.
#pragma once

#include "objects/LevelObject.h"
#include "objects/ObjectFileProperties.h"

namespace game {

class ExtendingBarrier : public LevelObject {
public:
    static const ObjectPropertyList& FileProperties();
    // Placed from the preview: on channel 0, turned as the preview is.
    static std::shared_ptr<LevelObject> PlacedFromPreview(LevelObject& preview, fw::Vector2 at, Level& level,
                                                          const EditArrows& keys);
    static constexpr int Down = 3;   // vertical bar growing downwards
    static constexpr int Right = 2;  // horizontal bar growing rightwards
    // Orientation 1 takes the sideways rule and 4 the landing rule, with their constructed size, but
    // neither is drawn nor moved; any other value gives a barrier nothing touches.
    static constexpr int StillSideways = 1;
    static constexpr int StillLanding = 4;
    static constexpr int Thickness = 32;
    static constexpr int Step = 32;  // extent change per frame
    static constexpr int FullLength = 192;
    static constexpr int ChannelRows = 8;  // channels the sheets have colours for
    static constexpr float HeadFrameMs = 100.0f;
    // Its pictures from their corners, a row or column per channel's colour: the head's frames, the
    // beam's one-pixel-high strip stretched along the bar, and the cap at its end.
    static constexpr SpriteSheet HeadSheet{
        .FrameWidth = 24, .FrameHeight = 10, .Animation = {.FrameMs = HeadFrameMs, .Last = 1}};
    static constexpr SpriteSheet BeamSheet{.FrameWidth = 8, .FrameHeight = 1};
    static constexpr SpriteSheet CapSheet{.FrameWidth = 12, .FrameHeight = 3};

    ExtendingBarrier(fw::Vector2 position, int channel, int orientation);

    bool RestoreSavedState(const ProgressRecord& progress, const std::string& levelName) override;
    std::optional<bool> ToggleState() const override { return Extended; }
    // The cross extent of the bar is its thickness whatever the file's orientation.
    void FinishReading(Level& level, LevelFileContext& context) override;

    void DrawPreview(fw::SpriteBatch& batch, fw::Vector2 at) override;
    void Draw(fw::SpriteBatch& batch) override;
    // Head animation and the extent following Extended.
    void Update(const fw::GameTime& gameTime) override;
    void OnTouch(const std::string& axis) override;
    void DrawGlow(fw::SpriteBatch& batch, const GlowTextures& renderer) override;
    // Solid to the vehicle while the bar has any extent: a retracted bar is no wall.
    bool SolidToVehicle() const override { return Size.X > 0.0f && Size.Y > 0.0f; }

    std::shared_ptr<fw::Texture2D> BeamTexture;
    std::shared_ptr<fw::Texture2D> CapTexture;
    int Channel = 0;  // switch channel; also the colour of head and beam
    int Orientation = Down;
    SheetClock Head;
    int Length = FullLength;  // full extent, world units
    bool Extended = true;     // extending or standing extended, else retracting or retracted

private:
    // The size component along the bar.
    float& Extent();
    int ColourRow() const;
    void PushSideways() const;
    void HoldUp() const;
    ThrownRole RoleForThrown() const override { return ThrownRole::Solid; }
};

}  // namespace game
