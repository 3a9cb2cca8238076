/*
 * Turns a touch by the player into a camera request. Target builds a point from the anchor, the
 * player's position on the followed axes and the limits, and OnTouch writes it with the zoom and
 * both smoothing values into GameState::CameraZoneSettings. That is one shared slot, so when two
 * zones are touched, the later write replaces the earlier one. The rest serves the editor: two
 * marker drawings and the table that ties fields to file keys, editing keys and panel lines.
 */
#include "objects/structures/CameraZone.h"

#include "fw/SpriteBatch.h"
#include "level/LevelFileContext.h"
#include "level/LevelKeys.h"
#include "names/AssetNames.h"
#include "names/KindNames.h"
#include "player/Player.h"
#include "shared/Camera.h"
#include "shared/GameState.h"

namespace game {

CameraZone::CameraZone(fw::Vector2 position) {
    Kind = kind::KindCameraZone;
    Texture = LoadSheet(asset::AssetZoneMarker);
    Position = position;
    // From here on the anchor is a value of its own, with its own file keys and its own editing
    // key, so the camera can be aimed away from the zone's corner.
    Anchor = position;
    Size = fw::Vector2(1280.0f, 720.0f);
    Depth = 99.0f;
}

fw::Vector2 CameraZone::Target(const Player& player) const {
    // Both axes begin at the anchor, so an axis that is not followed keeps it. With Anchor (100,
    // 200), FollowX on, the player at x 900 and a camera offset of 50, the target is (950, 200)
    // before the limits.
    fw::Vector2 target = Anchor;
    // His position is his sprite's top-left; no half size is added here.
    if (FollowX) target.X = player.Position.X + player.CameraOffset.X;
    if (FollowY) target.Y = player.Position.Y + player.CameraOffset.Y;
    // A minimum applied after a maximum wins where the two cross.
    const auto limit = [](float& v, int max, int min) {
        // Zero switches a limit off, so a limit cannot be set at coordinate 0 itself. Where they
        // cross, say max 500 and min 800, a value of 650 is first cut to 500 and then raised to
        // 800.
        if (max != 0 && v > static_cast<float>(max)) v = static_cast<float>(max);
        if (min != 0 && v < static_cast<float>(min)) v = static_cast<float>(min);
    };
    // The limits hold a fixed anchor too, not just a followed axis.
    limit(target.X, MaxX, MinX);
    limit(target.Y, MaxY, MinY);
    return target;
}

void CameraZone::OnTouch(const std::string&) {
    const Player* p = GameState::PlayerInstance.get();
    // Without a player the request is left as it was.
    if (!p) return;
    const fw::Vector2 target = Target(*p);
    CameraRequest& request = GameState::CameraZoneSettings;
    request.Active = true;
    request.Position = target;
    request.Zoom = Zoom;
    request.ZoomSmoothing = ZoomSmoothing;
    request.Smoothing = FollowSmoothing;
    // Right after a level is entered the fade still shows: the view is already on the zone when it clears.
    if (GameState::FadeAlpha != 0 && GameState::CameraInstance) GameState::CameraInstance->SetView(target, 1.0f);
}

void CameraZone::DrawEditorMarks(fw::SpriteBatch& batch) {
    if (!Texture) return;
    const fw::Color yellow = fw::Color::Yellow();
    // The stronger square is built from PickSquare, as EditorPickBox is, so it marks the part that
    // can be grabbed; the whole area follows at a third of its strength.
    DrawFrame(batch, Texture, PlainBox(PickSquare, PickSquare), Position, 0, {.Colour = yellow * 0.3f, .Depth = Depth});
    DrawFrame(batch, Texture, SizeBox(), Position, 0, {.Colour = yellow * 0.1f, .Depth = Depth});
}

// Draws at the given point, not at Position, and shows the pick square without the area.
void CameraZone::DrawPreview(fw::SpriteBatch& batch, fw::Vector2 at) {
    if (!Texture) return;
    DrawFrame(batch, Texture, PlainBox(PickSquare, PickSquare), at, 0,
              {.Colour = fw::Color(255, 255, 0, 50), .Depth = Depth});
}

namespace {
namespace camera_zone {

constexpr float ZoomStep = 0.1f;
constexpr float SmoothingStep = 0.001f;
// Ten times the plain step: from 0.115 to 0.215 takes 100 plain steps or 10 of these.
constexpr float SmoothingStepShift = 0.01f;

// The bounds are whole numbers, so the fraction is dropped. A camera at 0.4 gives 0, which Target
// reads as no limit.
int Axis(bool x) {
    const fw::Vector2 c = GameState::CameraInstance ? GameState::CameraInstance->Position : fw::Vector2();
    return fw::Trunc(x ? c.X : c.Y);
}
// V, B, N and M: a bound where the camera stands now.
void X(int& bound, const EditArrows&) { bound = Axis(true); }
// One setter serves the minimum and the maximum; the table entry decides which field it writes.
void Y(int& bound, const EditArrows&) { bound = Axis(false); }

}  // namespace camera_zone
}  // namespace

const ObjectPropertyList& CameraZone::FileProperties() {
    using P = ObjectProperty;
    // Built on the first call and then shared by all zones, which works because the entries name
    // members and hold no zone's values. The zoom's file range is symmetric as a factor: a
    // MaxFactor of 4 would allow 0.25 to 4.
    static const ObjectPropertyList Properties{{
        P::Of(&CameraZone::Anchor)
            .File(key::KeyCamTargetX, key::KeyCamTargetY, Stored::Decimal)
            .Held(fw::Keys::W, edit::NudgedPoint())
            .Shows(panel::Line1, "Target: "),
        objectfile::Box(objectfile::BoxPart::Both).Held(fw::Keys::E, edit::NudgedPoint()).Shows(panel::Line2, "Area: "),
        P::Of(&CameraZone::Zoom)
            .FileDecimal(key::KeyCamZoom, 1.0f / LevelFileContext::MaxFactor, LevelFileContext::MaxFactor)
            .Held(fw::Keys::R, edit::UpDown(camera_zone::ZoomStep))
            .Shows(panel::Line3, "Zoom: "),
        P::Of(&CameraZone::ZoomSmoothing)
            .FileDecimal(key::KeyCamSmoothA, 0.0f, 1.0f)
            .Held(fw::Keys::T, edit::UpDown(camera_zone::SmoothingStep, camera_zone::SmoothingStepShift))
            .Shows(panel::Line4, "Zoom smoothing: "),
        P::Of(&CameraZone::FollowSmoothing)
            .FileDecimal(key::KeyCamSmoothB, 0.0f, 1.0f)
            .Held(fw::Keys::O, edit::UpDown(camera_zone::SmoothingStep, camera_zone::SmoothingStepShift))
            .Shows(panel::Line4 + panel::HalfLine, "Follow smoothing: "),
        P::Of(&CameraZone::FollowX)
            .File(key::KeyCamFollowX, Stored::Bool)
            .Pressed(fw::Keys::X, edit::Toggle())
            .Shows(panel::Line5, "Follow X: "),
        P::Of(&CameraZone::FollowY)
            .File(key::KeyCamFollowY, Stored::Bool)
            .Pressed(fw::Keys::Y, edit::Toggle())
            .Shows(panel::Line6, "Follow Y: "),
        P::Of(&CameraZone::MinX)
            .File(key::KeyCamMinX, Stored::Int)
            .Held(fw::Keys::V, camera_zone::X)
            .Shows(panel::Line7, "Min X: "),
        P::Of(&CameraZone::MinY)
            .File(key::KeyCamMinY, Stored::Int)
            .Held(fw::Keys::B, camera_zone::Y)
            .Shows(panel::Line7 + panel::HalfLine, "Min Y: "),
        P::Of(&CameraZone::MaxX)
            .File(key::KeyCamMaxX, Stored::Int)
            .Held(fw::Keys::N, camera_zone::X)
            .Shows(panel::Line8, "Max X: "),
        P::Of(&CameraZone::MaxY)
            .File(key::KeyCamMaxY, Stored::Int)
            .Held(fw::Keys::M, camera_zone::Y)
            .Shows(panel::Line8 + panel::HalfLine, "Max Y: "),
    }};
    return Properties;
}

}  // namespace game
