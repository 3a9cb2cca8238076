// An invisible area (one screen by default) that takes the camera over while the player is in it:
// every frame he touches it, it asks for a fixed anchor or a follow along one or both axes, held
// inside its limits, with its own zoom and smoothing. The request lasts one frame.
#pragma once

#include "objects/LevelObject.h"
#include "objects/ObjectFileProperties.h"

namespace game {

class Player;

class CameraZone : public LevelObject {
public:
    static const ObjectPropertyList& FileProperties();
    explicit CameraZone(fw::Vector2 position);

    bool TouchedByZoneBox() const override { return true; }
    // The editor picks a zone only by the 64x64 square at its top-left corner, not its whole area.
    static constexpr int PickSquare = 64;
    fw::Rectangle EditorPickBox() const override {
        return {static_cast<int>(Position.X), static_cast<int>(Position.Y), PickSquare, PickSquare};
    }

    // The editor's markers; nothing in play.
    void DrawPreview(fw::SpriteBatch& batch, fw::Vector2 at) override;
    void DrawEditorMarks(fw::SpriteBatch& batch) override;
    // Any pass: the one-frame camera request (and, during a fade, the camera placed at once).
    void OnTouch(const std::string& axis) override;

    // The target asked for with the player where he is.
    fw::Vector2 Target(const Player& player) const;

    fw::Vector2 Anchor;  // fixed camera target; the zone's top-left corner by default
    float Zoom = 1.0f;
    float ZoomSmoothing = 0.115f;
    float FollowSmoothing = 0.115f;
    bool FollowX = false;  // the target's X follows the player
    bool FollowY = false;  // the target's Y follows the player
    int MaxX = 0;          // each limit: 0 means none
    int MaxY = 0;
    int MinX = 0;
    int MinY = 0;
};

}  // namespace game
