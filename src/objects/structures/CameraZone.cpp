#include "objects/structures/CameraZone.h"

#include "fw/SpriteBatch.h"
#include "level/KindNames.h"
#include "player/Player.h"
#include "shell/AssetNames.h"
#include "shell/Camera.h"
#include "shell/MainGame.h"

namespace game {

CameraZone::CameraZone(fw::Vector2 position) {
    Kind = kind::KindCameraZone;
    Texture = LoadSheet(asset::AssetZoneMarker);
    Position = position;
    Anchor = position;
    Size = fw::Vector2(1280.0f, 720.0f);
    Depth = 99.0f;
}

fw::Vector2 CameraZone::Target(const Player& player) const {
    fw::Vector2 target = Anchor;
    // His position is his sprite's top-left; no half size is added here.
    if (FollowX) target.X = player.Position.X + player.CameraOffset.X;
    if (FollowY) target.Y = player.Position.Y + player.CameraOffset.Y;
    // A minimum applied after a maximum wins where the two cross.
    const auto limit = [](float& v, int max, int min) {
        if (max != 0 && v > static_cast<float>(max)) v = static_cast<float>(max);
        if (min != 0 && v < static_cast<float>(min)) v = static_cast<float>(min);
    };
    limit(target.X, MaxX, MinX);
    limit(target.Y, MaxY, MinY);
    return target;
}

void CameraZone::OnTouch(const std::string&) {
    const Player* p = MainGame::PlayerInstance.get();
    if (!p) return;
    const fw::Vector2 target = Target(*p);
    CameraRequest& request = MainGame::CameraZoneSettings;
    request.Active = true;
    request.Position = target;
    request.Zoom = Zoom;
    request.ZoomSmoothing = ZoomSmoothing;
    request.Smoothing = FollowSmoothing;
    // Right after a level is entered the fade still shows: the view is already on the zone when it clears.
    if (MainGame::FadeAlpha != 0 && MainGame::CameraInstance) MainGame::CameraInstance->SetView(target, 1.0f);
}

void CameraZone::DrawEditorMarks(fw::SpriteBatch& batch) {
    if (!Texture) return;
    const fw::Color yellow = fw::Color::Yellow();
    batch.Draw(Texture, Position, fw::Rectangle(0, 0, 64, 64), yellow * 0.3f, 0.0f, fw::Vector2(0.0f, 0.0f), 1.0f,
               fw::SpriteEffects::None, Depth);
    batch.Draw(Texture, Position, fw::Rectangle(0, 0, static_cast<int>(Size.X), static_cast<int>(Size.Y)),
               yellow * 0.1f, 0.0f, fw::Vector2(0.0f, 0.0f), 1.0f, fw::SpriteEffects::None, Depth);
}

void CameraZone::DrawPreview(fw::SpriteBatch& batch, fw::Vector2 at) {
    if (!Texture) return;
    batch.Draw(Texture, at, fw::Rectangle(0, 0, 64, 64), fw::Color(255, 255, 0, 50), 0.0f, fw::Vector2(0.0f, 0.0f),
               1.0f, fw::SpriteEffects::None, Depth);
}

}  // namespace game
