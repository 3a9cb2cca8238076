/*
 * Gives a pacing foe its walking and firing steps and draws its turning fan of beams; the turning
 * row has no step of its own here. Walk switches Row to Firing when the camera is near, and Fire
 * then counts Frame through aiming, sound and rays, looping over the late frames until the camera
 * is no longer near. Fire and Draw both take their angles from BeamAngle, which keeps the
 * invisible rays on the visible beams. The barrage cue in GameState belongs to the level, so
 * pausing or resuming it here affects every user of it.
 */
#include "enemies/shooters/BeamWalker.h"

#include <cmath>

#include "combat/AimedRay.h"
#include "enemies/FoeGrid.h"
#include "fw/Cue.h"
#include "fw/Random.h"
#include "fw/SpriteBatch.h"
#include "level/LevelKeys.h"
#include "names/AssetNames.h"
#include "names/CueNames.h"
#include "names/KindNames.h"
#include "shared/Camera.h"
#include "shared/GameState.h"

namespace game {

namespace {
namespace beamwalker {

constexpr float LeftTurretShift = 4.0f;
constexpr float RayBack = -24.0f;  // the drawn beam starts inside the turret

// Acts only on a paused cue, so one that is absent or was never started stays silent.
void ResumeBarrage() {
    if (GameState::LevelLoopCue && GameState::LevelLoopCue->IsPaused()) GameState::LevelLoopCue->Resume();
}

void PauseBarrage() {
    if (GameState::LevelLoopCue && GameState::LevelLoopCue->IsPlaying()) GameState::LevelLoopCue->Pause();
}

}  // namespace beamwalker
}  // namespace

BeamWalker::BeamWalker(fw::Vector2 position) : PacingShooter({Walking, Turning, Firing, TurnStepMs}) {
    KindName = kind::KindBeamWalker;
    Standard = {.HitFlashMs = FlashMs, .ContactDamage = ContactDamage};
    Texture = LoadSheet(asset::AssetBeamWalkerSheet);
    BeamTexture = LoadSheet(asset::AssetBeamWalkerBeam);
    TurretTexture = LoadSheet(asset::AssetBeamWalkerTurret);
    LightTexture = LoadSheet(asset::AssetBeamWalkerLight);
    Position = SpawnPosition = position;
    Size = {64.0f, 128.0f};
    Health = 30;
    Depth = 60.0f + static_cast<float>(GameState::SharedRandom.Next(1000)) / 100.0f;
    Facing = 1;
}

// In its volley it finishes the volley out of view, the barrage cue silenced there.
void BeamWalker::UpdateOffView(const fw::GameTime& gameTime) {
    if (Row != Firing) return;
    // Pausing comes before Update because Fire may resume the cue in that same update; the next
    // update out of view pauses it again.
    beamwalker::PauseBarrage();
    Update(gameTime);
}

float BeamWalker::BeamAngle(int i, bool forRays) const {
    // Also keeps the division below from dividing by zero.
    if (BeamCount <= 0) return TurretAngle;
    const int spacing = 360 / BeamCount;
    float angle = TurretAngle + static_cast<float>(spacing * i);
    // A drawn beam points opposite to its angle, which an even fan hides because each beam has a
    // partner across from it. An odd fan needs this half step: with 5 beams at 45 degrees the
    // spacing is 72, beam 0 is drawn toward 225, and ray 3 flies at 45 + 216 - 36 = 225.
    if (forRays && BeamCount % 2 == 1) angle -= static_cast<float>(spacing / 2);
    return angle;
}

bool BeamWalker::NearCameraFocus(float reachX, float reachY) const {
    const Camera* camera = GameState::CameraInstance.get();
    return camera && std::fabs(Position.X - camera->Position.X) < reachX &&
           std::fabs(Position.Y - camera->Position.Y) < reachY;
}

void BeamWalker::Walk() {
    Position.X += static_cast<float>(Facing);
    // The camera is tested once per walk cycle, about every 120 ms, not at every update.
    if (Advance(Clock(), WalkPose).Ended && NearCameraFocus(WakeReachX, WakeReachY)) {
        Row = Firing;
        GameState::PlaySound(cue::CueBeamWalkerAlert, Position);
    }
    // Its patrol bound wins over a volley started in the same update.
    TurnAtPatrolBound();
}

void BeamWalker::Fire() {
    const SheetStep step = Advance(Clock(), FirePose);
    if (step) {
        // Reached only in the opening frames. Later loops restart at frame 7, so the fan keeps
        // turning from where it was.
        if (Frame == AimFrame) TurretAngle = StartAngle;
        if (Frame == LoopResumeFrame) beamwalker::ResumeBarrage();
        if (step.Ended) {
            if (NearCameraFocus(StayReachX, StayReachY)) {
                // The cue may have been paused while the foe was out of view.
                beamwalker::ResumeBarrage();
            } else {
                // Frame 0 also makes the test below return, so no rays leave in the update that
                // ends the volley.
                Show(Clock(), 0);
                Row = Walking;
                beamwalker::PauseBarrage();
            }
        }
    }
    if (Frame < FirstRayFrame) return;
    // Turned per update, not per millisecond: ten updates at 0.3 make 3 degrees.
    TurretAngle += AngleStep;
    // Cut to whole units as in Draw, so rays and beams share one origin: a Y of 300.7 gives 256.
    const fw::Vector2 muzzle(static_cast<float>(static_cast<int>(Position.X)),
                             static_cast<float>(static_cast<int>(Position.Y) - static_cast<int>(TurretRise)));
    for (int i = 0; i < BeamCount; ++i) {
        const float angle = fw::ToRadians(BeamAngle(i, true));
        auto ray = std::make_shared<AimedRay>(muzzle, DirectionFromAngle(angle) * RaySpeed);
        ray->Damage = RayDamage;
        GameState::Projectiles.push_back(ray);
    }
}

void BeamWalker::Die() {
    if (!BeginDying()) return;
    // Without this the loop could play on after the walker that resumed it is gone.
    beamwalker::PauseBarrage();
    GameState::DropLoot(LootRolls, Position);
    DeathBurst(cue::CueFoeDeathHeavy);
    for (int k = 0; k < FragmentCount; ++k) AddThrownFragment(FirstFragment + k, Position, -80, -30);
}

void BeamWalker::DrawPreview(fw::SpriteBatch& batch, fw::Vector2 at) {
    DrawFrame(batch, Texture, BodySheet, at, 0, {.Depth = Depth});
}

void BeamWalker::Draw(fw::SpriteBatch& batch) {
    const fw::Vector2 at = foegrid::Truncated(Position);
    const fw::Vector2 turretAt = at + fw::Vector2(Facing == 1 ? 0.0f : beamwalker::LeftTurretShift, 0.0f);
    if (Row != Firing) {
        DrawFrame(batch, Texture, BodySheet, at, {Frame, Row}, {.Effects = Flip, .Depth = Depth});
        DrawFrame(batch, TurretTexture, TurretSheet, turretAt, {0, Row}, {.Depth = Depth - 1.0f});
        return;
    }
    // Frame counts the volley here, not body pictures, so the body stays on its first one.
    DrawFrame(batch, Texture, BodySheet, at, 0, {.Effects = Flip, .Depth = Depth});
    // The turret flickers between its first two frames while it opens, then glows.
    const int turretFrame = Frame > 5 ? 2 : (Frame % 2 == 1 ? 0 : 1);
    DrawFrame(batch, TurretTexture, TurretSheet, turretAt, turretFrame, {.Depth = Depth + 1.0f});
    if (Frame < FirstBeamDrawFrame) return;
    const fw::Vector2 muzzle = at - fw::Vector2(0.0f, TurretRise);
    for (int i = 0; i < BeamCount; ++i) {
        const float angle = fw::ToRadians(BeamAngle(i, false));
        // Rolled anew for each beam at each draw, from 0.50 to 1.99, which makes the beams flicker
        // separately.
        const float strength = static_cast<float>(GameState::SharedRandom.Next(50, 200)) / 100.0f;
        // The texture hangs down from its origin, so once rotated it runs opposite to the angle's
        // direction, and the negative shift moves its start outward along the beam.
        DrawFrame(batch, BeamTexture, BeamSheet, muzzle + DirectionFromAngle(angle) * beamwalker::RayBack, 0,
                  {.Colour = fw::Color::White() * strength, .Rotation = angle, .Depth = Depth + 0.24f});
    }
}

// Its light flickers on and off, on a chance each frame.
void BeamWalker::DrawGlow(fw::SpriteBatch& batch, const GlowTextures&) {
    constexpr int LightChance = 4;  // shown when a draw of 0..9 is above this
    // Row is not tested, so the light flickers while walking and turning too, in about half the
    // frames.
    if (GameState::SharedRandom.Next(10) <= LightChance) return;
    DrawFrame(batch, LightTexture, LightSheet, foegrid::Truncated(Position), 0, {.Colour = fw::Color::White() * 0.5f});
}

// The table is built on the first call and shared by all walkers, since it holds member pointers,
// not values. The count is held from 0 to MaxReleases; the turn step has no such range, and a
// negative one turns the fan the other way.
const FoeProperties& BeamWalker::FileProperties() {
    constexpr float RingTurnStep = 0.1f;  // degrees
    static const FoeProperties Properties{{
        FoeProperty::Of(&BeamWalker::BeamCount)
            .File(key::KeyBeamWalkerShotCount, Stored::Int, 0, foefile::MaxReleases)
            .Held(fw::Keys::Q, edit::UpDown(1).Within(0, foefile::MaxReleases))
            .Shows(panel::Line1, "Ring shots (Q): "),
        FoeProperty::Of(&BeamWalker::AngleStep)
            .File(key::KeyBeamWalkerRate, Stored::Speed)
            .Held(fw::Keys::W, edit::UpDown(RingTurnStep))
            .Shows(panel::Line2, "Ring turn (W): "),
    }};
    return Properties;
}

}  // namespace game
