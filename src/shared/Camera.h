// The world camera: follows a point, eases toward one-update targets and zooms, stays inside the
// current level's playfield, shakes on request and gives the view matrix and visible rectangle.
#pragma once

#include <memory>
#include <optional>
#include <random>
#include <vector>

#include "fw/Math.h"

namespace game {

class VirtualResolution;

class Camera {
public:
    explicit Camera(std::shared_ptr<VirtualResolution> resolution);

    // World to back buffer: position, zoom, rotation, screen centre, shake, then the resolution.
    fw::Matrix GetTransform() const;
    // Places the camera at once; a zoom given becomes CurrentZoom unclamped.
    void SetView(std::optional<fw::Vector2> position, std::optional<float> zoom = std::nullopt);
    // Goals for the next update only; a smoothing of 0 means the default.
    void SetTarget(fw::Vector2 target, float smoothing);
    void SetZoom(float zoom, float smoothing);
    // Starts a shake only when stronger than the running one.
    void Shake(float strength, float decay);
    // One step against the current level's playfield (none while a level loads).
    void Update(fw::Vector2 follow);
    // One step against a playfield given in cells (X, Y first cell; Width, Height cell counts).
    void Update(fw::Vector2 follow, const std::optional<fw::Rectangle>& playfieldCells);
    // The world rectangle the picture shows at the current position and zoom, in whole units that lie
    // inside it (View reaches past it on every side, for culling; this is what the player sees).
    fw::Rectangle PictureArea() const;
    // The whole units that cover the picture (every unit it shows even in part): what a fill over the
    // whole picture draws, so that no edge of the picture is left out at any zoom.
    fw::Rectangle CoverArea() const;

    // A level load places the camera from its own thread while the frame thread draws the fade
    // and loading overlays from it: the load queues its placements (a position and a zoom each,
    // every one followed by an update without a playfield, as a snap while loading is) and the
    // frame thread applies them when it takes the new level in. A new queue replaces an old one.
    struct Placement {
        fw::Vector2 Position;
        float Zoom;
    };
    void QueuePlacements(std::vector<Placement> placements);
    // Frame thread only.
    void ApplyQueuedPlacements();

    static constexpr float DefaultSmoothing = 0.115f;

    std::shared_ptr<VirtualResolution> Resolution;
    std::mt19937 ShakeRandom;
    fw::Vector2 Position{0.0f, 0.0f};
    float Rotation = 0.0f;
    float Zoom = 1.0f;
    float CurrentZoom = 1.0f;
    float FollowSmoothing = DefaultSmoothing;
    float ZoomSmoothing = DefaultSmoothing;
    fw::Vector2 Target{0.0f, 0.0f};
    float ZoomTarget = 0.0f;
    fw::Vector2 ShakeOffset{0.0f, 0.0f};
    float ShakeStrength = 0.0f;
    float ShakeDecay = 0.95f;
    fw::Rectangle View;

private:
    float NextShakeUniform();
    // View := the world rectangle around Position at CurrentZoom, with a margin on every side.
    void ViewAroundPosition();
    std::vector<Placement> queuedPlacements_;
};

}  // namespace game
