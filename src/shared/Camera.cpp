/*
 * Moves a world camera one step per Update: Position eases toward Target, or the follow point when
 * Target is zero, and CurrentZoom toward its goal. The result is held inside the playfield, cut to
 * whole units and shaken, and View is rebuilt from it. Update ends by clearing the goals, so
 * SetTarget and SetZoom must be called again before each step they should steer. The drawing
 * queries only read this state. Placements from another thread wait in a mutex-guarded queue until
 * ApplyQueuedPlacements.
 */
#include "shared/Camera.h"

#include <algorithm>
#include <cmath>
#include <mutex>

#include "level/Level.h"
#include "shared/GameState.h"
#include "shared/VirtualResolution.h"

namespace game {

namespace {
namespace camera {

// Guards the queued placements, written by the level-loading thread.
std::mutex placementMutex;

}  // namespace camera
}  // namespace

Camera::Camera(std::shared_ptr<VirtualResolution> resolution) : Resolution(std::move(resolution)) {}

void Camera::QueuePlacements(std::vector<Placement> placements) {
    std::lock_guard<std::mutex> lock(camera::placementMutex);
    queuedPlacements_ = std::move(placements);
}

void Camera::ApplyQueuedPlacements() {
    // Swapping the queue out keeps the lock short: the camera itself is moved without it, and the
    // queue is left empty, so no placement is applied twice.
    std::vector<Placement> placements;
    {
        std::lock_guard<std::mutex> lock(camera::placementMutex);
        placements.swap(queuedPlacements_);
    }
    for (const Placement& p : placements) {
        SetView(p.Position, p.Zoom);
        // The follow point is the placed position, so without a pending Target the step only drops
        // its fraction. The zoom does ease: placed at 1.2 with Zoom 1 and the default smoothing,
        // it ends near 1.177.
        Update(p.Position, std::nullopt);
    }
}

fw::Matrix Camera::GetTransform() const {
    const int halfWidth = Resolution ? Resolution->VirtualWidth / 2 : 640;
    const int halfHeight = Resolution ? Resolution->VirtualHeight / 2 : 360;
    // The shake is cut to whole pixels before the resolution's scaling. At zoom 1 a strength below
    // 2 therefore shows nothing, since its offset stays under one pixel.
    fw::Matrix m = fw::Matrix::CreateTranslation(-Position.X, -Position.Y, 0.0f) *
                   fw::Matrix::CreateScale(CurrentZoom, CurrentZoom, 0.0f) * fw::Matrix::CreateRotationZ(Rotation) *
                   fw::Matrix::CreateTranslation(static_cast<float>(halfWidth), static_cast<float>(halfHeight), 0.0f) *
                   fw::Matrix::CreateTranslation(std::trunc(ShakeOffset.X), std::trunc(ShakeOffset.Y), 0.0f);
    if (Resolution) m = m * Resolution->GetTransform();
    return m;
}

fw::Rectangle Camera::PictureArea() const {
    const double zoom = CurrentZoom != 0.0f ? static_cast<double>(CurrentZoom) : 1.0;
    const double halfWidth = (Resolution ? Resolution->VirtualWidth : 1280) / 2.0 / zoom;
    const double halfHeight = (Resolution ? Resolution->VirtualHeight : 720) / 2.0 / zoom;
    // Rounding inward keeps partly shown units out. With a width of 1280, zoom 1.5 and X 1000, the
    // picture spans 573.33 to 1426.67, giving left 574 and width 852.
    const int left = static_cast<int>(std::ceil(Position.X - halfWidth));
    const int top = static_cast<int>(std::ceil(Position.Y - halfHeight));
    const int right = static_cast<int>(std::floor(Position.X + halfWidth));
    const int bottom = static_cast<int>(std::floor(Position.Y + halfHeight));
    return {left, top, right - left, bottom - top};
}

fw::Rectangle Camera::CoverArea() const {
    const double zoom = CurrentZoom != 0.0f ? static_cast<double>(CurrentZoom) : 1.0;
    const double halfWidth = (Resolution ? Resolution->VirtualWidth : 1280) / 2.0 / zoom;
    const double halfHeight = (Resolution ? Resolution->VirtualHeight : 720) / 2.0 / zoom;
    // Rounding outward takes partly shown units in: the same 573.33 to 1426.67 gives left 573 and
    // width 854.
    const int left = static_cast<int>(std::floor(Position.X - halfWidth));
    const int top = static_cast<int>(std::floor(Position.Y - halfHeight));
    const int right = static_cast<int>(std::ceil(Position.X + halfWidth));
    const int bottom = static_cast<int>(std::ceil(Position.Y + halfHeight));
    return {left, top, right - left, bottom - top};
}

void Camera::SetView(std::optional<fw::Vector2> position, std::optional<float> zoom) {
    if (position) Position = *position;
    if (zoom) CurrentZoom = *zoom;
    // What is drawn this frame is culled by View: it must be the view just placed, not the last step's.
    ViewAroundPosition();
}

void Camera::ViewAroundPosition() {
    // A zoom of 0 would put the view at infinity; such a zoom only comes from SetView.
    const double zoom = CurrentZoom != 0.0f ? static_cast<double>(CurrentZoom) : 1.0;
    // The half extents are 640 and 360 plus a margin of 128, all divided by the zoom. They do not
    // depend on Resolution.
    View = fw::Rectangle(static_cast<int>(Position.X - 768.0 / zoom), static_cast<int>(Position.Y - 488.0 / zoom),
                         static_cast<int>(1536.0 / zoom), static_cast<int>(976.0 / zoom));
}

void Camera::SetTarget(fw::Vector2 target, float smoothing) {
    // A target of exactly (0, 0) counts as none in Update, which then uses the follow point.
    Target = target;
    FollowSmoothing = smoothing == 0.0f ? DefaultSmoothing : smoothing;
}

void Camera::SetZoom(float zoom, float smoothing) {
    // The clamp also keeps ZoomTarget away from 0, which Update reads as no request. Unlike
    // FollowSmoothing, ZoomSmoothing is not reset there, so the ease back to Zoom keeps this rate.
    ZoomTarget = std::clamp(zoom, 0.5f, 1.5f);
    ZoomSmoothing = smoothing == 0.0f ? DefaultSmoothing : smoothing;
}

void Camera::Shake(float strength, float decay) {
    // The running strength has already decayed, so repeating a request restarts the shake once a
    // step has weakened it.
    if (std::fabs(strength) <= std::fabs(ShakeStrength)) return;
    ShakeStrength = strength;
    // A decay below 1 makes every shake end: strength 10 at decay 0.5 gives ten offsets before it
    // falls to 0.01 or less.
    ShakeDecay = std::clamp(decay, 0.5f, 0.999f);
}

float Camera::NextShakeUniform() { return std::uniform_real_distribution<float>(0.0f, 1.0f)(ShakeRandom); }

void Camera::Update(fw::Vector2 follow) {
    std::optional<fw::Rectangle> playfield;
    // Read once: the loader may swap the level between two reads.
    if (!GameState::LevelLoading) {
        if (std::shared_ptr<Level> level = GameState::CurrentLevel) {
            playfield = fw::Rectangle(level->PlayfieldColumn, level->PlayfieldRow, level->PlayfieldWidth,
                                      level->PlayfieldHeight);
        }
    }
    Update(follow, playfield);
}

void Camera::Update(fw::Vector2 follow, const std::optional<fw::Rectangle>& playfieldCells) {
    const fw::Vector2 goal = (Target.X != 0.0f || Target.Y != 0.0f) ? Target : follow;
    Position = Position + (goal - Position) * FollowSmoothing;

    const float zoomGoal = ZoomTarget != 0.0f ? ZoomTarget : Zoom;
    const double current = CurrentZoom;
    const float eased = static_cast<float>(current + (static_cast<double>(zoomGoal) - current) * ZoomSmoothing);
    // Once a step no longer moves it (the ease's last fraction rounds back to where it was), it is at
    // its goal: it settles there, not a few float steps off it.
    CurrentZoom = eased == CurrentZoom ? zoomGoal : eased;

    // A zoom of 0 would put the view at infinity; such a zoom only comes from SetView.
    const double zoom = CurrentZoom != 0.0f ? static_cast<double>(CurrentZoom) : 1.0;
    if (playfieldCells) {
        const double c = playfieldCells->X, r = playfieldCells->Y;
        const double w = playfieldCells->Width, h = playfieldCells->Height;
        double x = Position.X, y = Position.Y;
        const double hw = 640.0 / zoom;
        // Cells are 64 units wide. At zoom 1, a playfield from column 0 with 40 columns keeps x
        // between 640 and 1920.
        if (x - hw < 64.0 * c)
            x = 64.0 * c + hw;
        else if (x + hw > 64.0 * (c + w))
            x = 64.0 * (c + w) - hw;
        const double hh = 360.0 / zoom;
        if (y - hh < 64.0 * r)
            y = 64.0 * r + hh;
        else if (y + hh > 64.0 * (r + h))
            y = 64.0 * (r + h) - hh;
        // Near or below zoom 1, a playfield under 20 columns (1280 units) or up to 11 rows (704
        // units) cannot fill the picture, so it is centred: 10 columns from column 0 put x at 320.
        if (CurrentZoom < 1.05f) {
            if (w < 20) x = 64.0 * c + 64.0 * w / 2.0;
            if (h <= 11) y = 64.0 * r + 64.0 * h / 2.0;
        }
        Position = {static_cast<float>(x), static_cast<float>(y)};
    }
    // Whole units also decide where the ease stops: at smoothing 0.115, going from 100 to 108
    // gives 100.92, cut back to 100.
    Position = {std::trunc(Position.X), std::trunc(Position.Y)};

    if (std::fabs(ShakeStrength) <= 0.01f) {
        // ShakeOffset keeps its last value, but by now that is a small fraction of a pixel, which
        // GetTransform cuts to zero.
        ShakeStrength = 0.0f;
    } else {
        const float u1 = NextShakeUniform();
        const float u2 = NextShakeUniform();
        ShakeOffset = fw::Vector2(u1 - 0.5f, u2 - 0.5f) * (ShakeStrength * CurrentZoom);
        ShakeStrength *= ShakeDecay;
    }

    ViewAroundPosition();

    FollowSmoothing = DefaultSmoothing;
    Target = {0.0f, 0.0f};
    ZoomTarget = 0.0f;
}

}  // namespace game
