// A gate that opens when the player comes near from its open side: from the left or right it opens
// for good and the slot keeps it open (in a room with a twin also the same gate of the twin); a gate
// of side 0 opens for any near player and stays open while the level lasts. Level setup, shop
// characters and dialogue actions open and arm gates through its fields.
#pragma once

#include <string>

#include "objects/LevelObject.h"
#include "objects/ObjectFileProperties.h"

namespace game {

class ProximityGate : public LevelObject {
public:
    // What a room asks of its gates (level/RoomRules.h).
    struct Rules {
        // A gate opened for good from its left is recorded opened in this level too: the room's twin,
        // whose gates stand where its own do. Empty: none.
        std::string TwinLevel;
    };

    static const ObjectPropertyList& FileProperties();
    static constexpr int OpenLeft = -1;  // opens for a player on its left, for good
    static constexpr int OpenRight = 1;  // on its right, for good
    static constexpr int OpenNear = 0;   // for any near player, not recorded
    static constexpr int Slide = 8;      // bar change per frame
    static constexpr float CapFrameMs = 120.0f;
    // Its pictures from their corners: the caps' frames (the bottom one a pixel shorter, upside down)
    // and the bar, cut to how far it has come down.
    static constexpr SpriteSheet CapSheet{
        .FrameWidth = 16, .FrameHeight = 4, .Animation = {.FrameMs = CapFrameMs, .Last = 1}};
    static constexpr SpriteSheet BarSheet{.FrameWidth = 16};

    explicit ProximityGate(fw::Vector2 position);

    // A gate the slot has seen opened stands open.
    bool RestoreSavedState(const ProgressRecord& progress, const std::string& levelName) override;

    void DrawPreview(fw::SpriteBatch& batch, fw::Vector2 at) override;
    void Draw(fw::SpriteBatch& batch) override;
    // Cap animation, the bar following Closed, and the approach rules.
    void Update(const fw::GameTime& gameTime) override;
    // The gate's door push rule while closed.
    void OnTouch(const std::string& axis) override;

    std::shared_ptr<fw::Texture2D> BarTexture;
    int Side = OpenNear;  // any other value: never opens by approach
    // The side it was placed with, which the file keeps: set-up, talks and the gate itself change Side.
    PlacedValue<int> PlacedSide;
    bool Closed = true;   // blocks the player and shots
    int BarHeight = 192;  // drawn bar extent, world units

    ShotRole RoleForShots() const override { return Closed ? ShotRole::ClosedGate : ShotRole::None; }
    ThrownRole RoleForThrown() const override { return Closed ? ThrownRole::Solid : ThrownRole::None; }

private:
    void Approach(bool near);
    void OpenForGood();
    void Sound(const char* cue) const;
    // The bar cut to its drawn extent (sheet pixels: a quarter of its world extent).
    SpriteSheet BarShown() const { return BarSheet.WithFrameSize(BarSheet.FrameWidth, BarHeight / 4); }
};

}  // namespace game
