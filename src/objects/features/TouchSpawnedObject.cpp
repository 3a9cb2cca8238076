/*
 * Moves a deadly band through the level and applies its effects. Launch creates an active band and
 * adds it to the level's objects; one built by the constructor alone stays inactive, so it neither
 * moves, hurts nor draws in play. Each update moves the band first, then uses the new box to wear
 * down foes and look for reset squares, and last steers the camera and the player. Parameter is
 * the velocity, and its Y part also decides which way the band lies.
 */
#include "objects/features/TouchSpawnedObject.h"

#include <memory>

#include "combat/EffectSupport.h"
#include "dialogue/DialogueQuery.h"
#include "enemies/Enemy.h"
#include "fw/SpriteBatch.h"
#include "level/GlowTextures.h"
#include "level/Level.h"
#include "names/AssetNames.h"
#include "names/CueNames.h"
#include "names/KindNames.h"
#include "objects/HazardHold.h"
#include "objects/features/TouchSpawner.h"
#include "player/Player.h"
#include "shared/Camera.h"
#include "shared/GameQuery.h"
#include "shared/GameState.h"

namespace game {

namespace {
namespace touch_spawned_object {
constexpr float CapEnd = 40.0f;  // world units a cap covers at each end
}  // namespace touch_spawned_object
}  // namespace

TouchSpawnedObject::TouchSpawnedObject(fw::Vector2 position) {
    Kind = kind::KindTouchSpawnedObject;
    Texture = LoadSheet(asset::AssetBandCap);
    BeamTexture = LoadSheet(asset::AssetBandBeam);
    Position = position;
    Parameter = fw::Vector2(1.0f, 0.0f);
    Size = fw::Vector2(40.0f, 40.0f);
    Depth = 99.999f;
}

std::shared_ptr<TouchSpawnedObject> TouchSpawnedObject::Launch(Level& level, fw::Vector2 position, fw::Vector2 extent,
                                                               fw::Vector2 velocity, fw::Vector2 soundAt) {
    // The constructor's size and velocity are placeholders that get replaced here before the band
    // joins the level.
    auto band = std::make_shared<TouchSpawnedObject>(position);
    band->Size = extent;
    band->Parameter = velocity;
    band->Active = true;
    level.Objects.push_back(band);
    GameState::PlaySound(cue::CueBandLaunch, soundAt);
    return band;
}

fw::Rectangle TouchSpawnedObject::SweepBox() const {
    fw::Rectangle box = ContactBox();
    box.X += 6;
    return box;
}

void TouchSpawnedObject::Update(const fw::GameTime& gameTime) {
    // The beam's animation runs before the check below, so it keeps playing while a dialogue holds
    // the band still.
    Advance(Clock(), BeamSheet, FrameMs(gameTime));
    Level* level = GameState::CurrentLevel.get();
    if (!Active || query::DialogueOpen() || !level) return;
    // The velocity is in units per update, not per second; elapsed time plays no part.
    Position += Parameter;
    // Taken after the move, so foes and reset squares are tested against where the band is now.
    const fw::Rectangle box = SweepBox();
    WearDownFoes(*level, box);
    StopAtResetSquares(*level, box);
    LeadCamera();
    HoldPlayer(*level);
}

// Every foe it covers loses a point of health every frame; the foe's own update does the rest.
void TouchSpawnedObject::WearDownFoes(const Level& level, const fw::Rectangle& box) const {
    for (size_t i = 0; i < level.Foes.size(); ++i) {
        Enemy& foe = *level.Foes[i];
        const int w = static_cast<int>(foe.Size.X);
        const int h = static_cast<int>(foe.Size.Y);
        // A foe's position is its centre: one of 64 by 64 at (500, 300) covers 468 to 532 across
        // and 268 to 332 down.
        const fw::Rectangle body(static_cast<int>(foe.Position.X) - w / 2, static_cast<int>(foe.Position.Y) - h / 2, w,
                                 h);
        if (body.Intersects(box)) --foe.Health;
    }
}

void TouchSpawnedObject::StopAtResetSquares(const Level& level, const fw::Rectangle& box) {
    // Looks at the reset squares of all spawners in the level, not just the one that launched this
    // band. Clearing Active ends movement, contact and drawing, but the object stays in the list.
    for (size_t i = 0; i < level.Objects.size(); ++i)
        if (const auto* spawner = dynamic_cast<const TouchSpawner*>(level.Objects[i].get()))
            if (spawner->ResetSquare().Intersects(box)) Active = false;
}

void TouchSpawnedObject::LeadCamera() const {
    Camera* camera = GameState::CameraInstance.get();
    const Player* player = GameState::PlayerInstance.get();
    if (!camera || !player) return;
    const fw::Vector2 v = Parameter;
    const fw::Vector2 p = player->Position;
    // A sideways band leads on X and takes Y from the player: at X 1000, moving right, it asks for
    // a target X of 1400.
    if (v.X < 0.0f)
        camera->SetTarget(fw::Vector2(Position.X - CameraLead, p.Y), 1.0f);
    else if (v.X > 0.0f)
        camera->SetTarget(fw::Vector2(Position.X + CameraLead, p.Y), 1.0f);
    else if (v.Y > 0.0f)
        camera->SetTarget(fw::Vector2(p.X, Position.Y - CameraLeadY), 1.0f);
    else if (v.Y < 0.0f)
        camera->SetTarget(fw::Vector2(p.X, Position.Y + CameraLeadY), 1.0f);
}

// A sideways band keeps the player inside the view ahead of it.
void TouchSpawnedObject::HoldPlayer(const Level& level) const {
    Player* player = GameState::PlayerInstance.get();
    // A band that moves up or down never shifts the player.
    if (!player || Horizontal()) return;
    const float cameraX = query::CameraPosition().X;
    float& x = player->Position.X;
    // The view reaches 640 units to each side of the camera. A player at or left of 0 is not
    // moved.
    if (Parameter.X < 0.0f && x > 0.0f && x < cameraX - 640.0f) x = cameraX - 640.0f;
    const float right = static_cast<float>((level.PlayfieldColumn + level.PlayfieldWidth) * 64);
    // The player is 64 wide, so the right edge is what counts: with the camera at 1400 the view
    // ends at 2040, and a player at 2000 is set back to 1976. One whose right edge has reached the
    // playfield's end is left alone.
    if (Parameter.X > 0.0f && x + 64.0f < right && x + 64.0f > cameraX + 640.0f) x = cameraX + 640.0f - 64.0f;
}

void TouchSpawnedObject::OnTouch(const std::string&) {
    Player* player = GameState::PlayerInstance.get();
    // A running power-up or a teleport in progress lets the player pass through unharmed.
    if (!Active || !player || player->PowerUpTimer > 0 || player->TeleportPhase != 0) return;
    // Six units narrower on each side than the 64-unit player: at X 100 it covers 106 to 158.
    const fw::Rectangle body(static_cast<int>(player->Position.X) + 6, static_cast<int>(player->Position.Y), 52, 64);
    if (ContactBox().Intersects(body)) hazardhold::Start(*player, Position);
}

void TouchSpawnedObject::Draw(fw::SpriteBatch& batch) {
    if (!Active) return;
    // A depth of its own keeps the beam in a separate layer from the caps it meets.
    const float beamDepth = Depth - 0.12f;
    const float x = Position.X;
    const float y = Position.Y;
    if (!Horizontal()) {
        DrawFrame(batch, Texture, CapSheet, fw::Vector2(x - 20.0f, y), 0, {.Depth = Depth});
        DrawFrame(batch, Texture, CapSheet, fw::Vector2(x - 20.0f, y + Size.Y - touch_spawned_object::CapEnd), 0,
                  {.Effects = fw::SpriteEffects::FlipVertically, .Depth = Depth});
        // The frame is one pixel high, so the vertical scale is the beam's length: a band 704 long
        // leaves 624 between its two 40-unit caps.
        DrawFrame(batch, BeamTexture, BeamSheet.WithScale({PixelScale, Size.Y - 2.0f * touch_spawned_object::CapEnd}),
                  fw::Vector2(x - 16.0f, y + touch_spawned_object::CapEnd), Frame, {.Depth = beamDepth});
        return;
    }
    // A quarter turn to the left about the corner makes the picture's width run upward and its
    // height run to the right. The anchor is therefore the lower edge: 52 is the 32-unit thickness
    // plus the 20 by which the upright cap sticks out.
    DrawFrame(batch, Texture, CapSheet, fw::Vector2(x, y + 52.0f), 0, {.Rotation = -fw::PiOver2, .Depth = Depth});
    DrawFrame(batch, Texture, CapSheet, fw::Vector2(x + Size.X - touch_spawned_object::CapEnd, y + 52.0f), 0,
              {.Rotation = -fw::PiOver2, .Effects = fw::SpriteEffects::FlipVertically, .Depth = Depth});
    DrawFrame(batch, BeamTexture, BeamSheet.WithScale({PixelScale, Size.X - 2.0f * touch_spawned_object::CapEnd}),
              fw::Vector2(x + touch_spawned_object::CapEnd, y + 48.0f), Frame,
              {.Rotation = -fw::PiOver2, .Depth = beamDepth});
}

void TouchSpawnedObject::DrawPreview(fw::SpriteBatch& batch, fw::Vector2 at) {
    // The strip is 720 high and starts 360 above the camera, so it fills the view whatever height
    // the pointer is at.
    DrawFrame(batch, Texture, PreviewBand, fw::Vector2(at.X, query::CameraPosition().Y - 360.0f), 0, {.Depth = Depth});
}

// Two beams of light along an active band.
void TouchSpawnedObject::DrawGlow(fw::SpriteBatch& batch, const GlowTextures& renderer) {
    if (!Active) return;
    if (!Horizontal()) {
        // Starting 28 in and being 56 shorter than the band, the light stops 28 units short of
        // both ends.
        const SpriteSheet beam = WholePicture.WithScale({PixelScale, Size.Y - 56.0f});
        DrawFrame(batch, renderer.BarrierBeamA, beam, Position + fw::Vector2(-88.0f, 28.0f), 0,
                  {.Colour = fx::GlowWhite(245), .Depth = 1.0f});
        DrawFrame(batch, renderer.BarrierBeamB, beam, Position + fw::Vector2(-28.0f, 28.0f), 0,
                  {.Colour = fx::GlowWhite(255), .Depth = 1.0f});
        return;
    }
    const SpriteSheet beam = WholePicture.WithScale({PixelScale, Size.X - 56.0f});
    // The upright offsets turned on their side: 88 and 28 plus the 32-unit thickness give 120 and
    // 60.
    DrawFrame(batch, renderer.BarrierBeamA, beam, Position + fw::Vector2(28.0f, 120.0f), 0,
              {.Colour = fx::GlowWhite(245), .Rotation = -fw::PiOver2, .Depth = 1.0f});
    DrawFrame(batch, renderer.BarrierBeamB, beam, Position + fw::Vector2(28.0f, 60.0f), 0,
              {.Colour = fx::GlowWhite(255), .Rotation = -fw::PiOver2, .Depth = 1.0f});
}

}  // namespace game
