/*
 * Flies a drone near the player and lets it shoot in bursts until its life runs out. Each update
 * spends life and steps the animation; while FireTimer runs the drone hangs still and fires,
 * otherwise it follows the player and, once ShotCooldown is spent, looks for a target. Finding one
 * sets the aim, the timer and the firing frame together. The aim then stays fixed for the burst,
 * so shots, beam and beam light share one direction. Life and FireTimer are in milliseconds, while
 * the cooldown and the wandering count updates.
 */
#include "objects/features/GeneratedObject.h"

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "combat/DeathBurstEffect.h"
#include "combat/EffectSupport.h"
#include "combat/GeneratedObjectShot.h"
#include "enemies/Enemy.h"
#include "fw/SpriteBatch.h"
#include "level/GlowTextures.h"
#include "level/Level.h"
#include "names/AssetNames.h"
#include "names/CueNames.h"
#include "names/KindNames.h"
#include "objects/features/PropSupport.h"
#include "player/Player.h"
#include "shared/Camera.h"
#include "shared/GameQuery.h"
#include "shared/GameState.h"

namespace game {

namespace {
namespace generated_object {
const fw::Vector2 AboveHead{32.0f, -64.0f};
// The countdown starts while the life left lies strictly inside this window.
constexpr int CountdownFrom = 3000;
constexpr int CountdownTo = 3050;
constexpr int NoTarget = 10000000;

// Windows of life left (strictly inside) in which only the blink image shows.
constexpr int BlinkWindows[][2] = {{250, 300}, {500, 550}, {750, 800}, {1500, 1550}, {2250, 2300}, {3000, 3050}};

float TowardZero(float v, float step) {
    if (v > 0.0f) return v - step;
    if (v < 0.0f) return v + step;
    return v;
}
}  // namespace generated_object
}  // namespace

GeneratedObject::GeneratedObject(fw::Vector2 position) {
    Kind = kind::KindGeneratedObject;
    Texture = LoadSheet(asset::AssetDrone);
    BeamTexture = LoadSheet(asset::AssetDroneBeam);
    Position = position;
    Size = fw::Vector2(64.0f, 64.0f);
    Depth = RandomDepth(80.0, 1000, 100.0);
}

void GeneratedObject::Update(const fw::GameTime& gameTime) {
    const int ms = FrameMs(gameTime);
    Life -= ms;
    // The test on Alive keeps the burst and its sound to a single time, should Update run again
    // with the life spent.
    if (Life < 1 && Alive) Expire();
    // Five cues have four gaps between them, 4 * 700 = 2800 ms, which fits into the life left.
    if (Life > generated_object::CountdownFrom && Life < generated_object::CountdownTo)
        GameState::PlayCueSequence(std::vector<std::string>(CountdownCues, cue::CueDroneCountdown),
                                   std::vector<int>(CountdownCues - 1, CountdownGapMs));
    // Falling at twice the elapsed time, 1000 lasts about 500 ms. With updates of 16 ms it reads
    // 968, 936, 904 and then 872, so three updates lie above 900 and fire a shot each.
    if (FireTimer > 0) FireTimer -= 2 * ms;
    Animate(ms);
    if (FireTimer > ShootingAbove) {
        const fw::Vector2 direction(std::sin(AimAngle), -std::cos(AimAngle));
        GameState::Projectiles.push_back(std::make_shared<GeneratedObjectShot>(Position, direction * ShotSpeed));
    }
    if (FireTimer >= 1) return;  // it hangs still while a burst lasts
    Follow();
    if (ShotCooldown > 0) {
        --ShotCooldown;
        return;
    }
    LookForTarget();
}

// Idle frames cycle 0, 1, 2; a burst shows 3 and 4, then 0.
void GeneratedObject::Animate(int ms) { Advance(Clock(), Frame >= FiringFrame ? BurstPlay : BodySheet.Animation, ms); }

void GeneratedObject::Follow() {
    if (WanderFrames > 0) {
        --WanderFrames;
    } else {
        WanderFrames = props::Next(30, 60);
        const float dx = props::NextF(-20, 20) / 10.0f;
        const float dy = props::NextF(-20, 20) / 10.0f;
        Drift = fw::Vector2(dx, dy);
    }
    if (const Player* player = GameState::PlayerInstance.get())
        TargetPoint = player->Position + generated_object::AboveHead;
    fw::Vector2& v = Parameter;
    if (Position.X > TargetPoint.X) v.X -= Steer;
    if (Position.X < TargetPoint.X) v.X += Steer;
    if (Position.Y > TargetPoint.Y) v.Y -= Steer;
    if (Position.Y < TargetPoint.Y) v.Y += Steer;
    // Steering and friction work together when the drone has to turn: at speed 1 toward the target
    // the result is 1 + 0.4 - 0.3 = 1.1, away from it 1 - 0.4 - 0.3 = 0.3. It gathers speed slowly
    // and brakes hard.
    v.X = generated_object::TowardZero(v.X, Friction);
    v.Y = generated_object::TowardZero(v.Y, Friction);
    Position += v;
    // Added to the position and not to the velocity, so the drift does not build up.
    Position += Drift / 2.0f;
}

void GeneratedObject::LookForTarget() {
    const Level* level = GameState::CurrentLevel.get();
    if (!level || level->Foes.empty()) return;
    // Set before the search, so a search that finds no foe in view also costs a full wait. With no
    // foes in the level the return above leaves the cooldown at 0, and the next update looks
    // again.
    ShotCooldown = props::Next(30, 60);
    const std::shared_ptr<Enemy> foe = ChooseTarget();
    if (!foe) return;
    // The angle runs clockwise from straight up, with Y growing downward. A foe level with the
    // drone and to its right gives a quarter turn, from which Update's (sin, -cos) makes (1, 0).
    AimAngle = std::atan2(foe->Position.X - Position.X, Position.Y - foe->Position.Y);
    FireTimer = BurstMs;
    Restart(Clock(), FiringFrame);
    GameState::PlaySound(cue::CueDroneFire, query::CameraPosition());
}

// Spawners and multi-part foes are passed over; ties keep the earlier foe.
std::shared_ptr<Enemy> GeneratedObject::ChooseTarget() {
    const Level* level = GameState::CurrentLevel.get();
    const Player* player = GameState::PlayerInstance.get();
    const Camera* camera = GameState::CameraInstance.get();
    if (!level || !player || !camera) return nullptr;
    const fw::Rectangle view = camera->View;
    const int px = static_cast<int>(player->Position.X);
    const int py = static_cast<int>(player->Position.Y);
    int best = generated_object::NoTarget;
    std::shared_ptr<Enemy> chosen;
    for (size_t i = 0; i < level->Foes.size(); ++i) {
        const std::shared_ptr<Enemy>& foe = level->Foes[i];
        if (foe->SkippedByMissiles()) continue;
        const fw::Vector2 f = foe->Position;
        const bool inView = static_cast<float>(view.X) < f.X && f.X < static_cast<float>(view.X + view.Width) &&
                            static_cast<float>(view.Y) < f.Y && f.Y < static_cast<float>(view.Y + view.Height);
        if (!inView) continue;
        // Distance is measured from the player, not the drone, as the sum of both axes: a foe 300
        // across and 40 up scores 340 and beats one 200 across and 200 down, which scores 400
        // though it is nearer in a straight line.
        const int score = std::abs(static_cast<int>(f.X) - px) + std::abs(static_cast<int>(f.Y) - py);
        if (score < best) {
            best = score;
            chosen = foe;
        }
    }
    return chosen;
}

void GeneratedObject::Expire() {
    Alive = false;
    GameState::TimedEffects.push_back(std::make_shared<DeathBurstEffect>(Position));
    GameState::PlaySound(cue::CueDroneVanish, Position);
}

bool GeneratedObject::Blinking() const {
    // The pauses between blinks shrink from about 750 ms to 250 ms as the life runs out.
    for (const auto& w : generated_object::BlinkWindows)
        if (Life > w[0] && Life < w[1]) return true;
    return false;
}

void GeneratedObject::Draw(fw::SpriteBatch& batch) {
    const int cell = Blinking() ? FiringFrame : Frame;
    DrawFrame(batch, Texture, BodySheet, Position, cell, {.Depth = Depth});
    // The draw gives 0 to 9, so the beam shows in about half the frames of a burst, and not during
    // a blink.
    if (Blinking() || FireTimer <= 0 || GameState::SharedRandom.Next(10) <= 4) return;
    // Unturned, the beam stretches downward from its origin, while an aim of 0 means up; hence the
    // half turn.
    DrawFrame(batch, BeamTexture, BeamSheet, Position, 0, {.Rotation = AimAngle - fw::Pi, .Depth = Depth - 0.1f});
}

// A glow that flickers off about one frame in ten, and the beam's light while a burst lasts.
void GeneratedObject::DrawGlow(fw::SpriteBatch& batch, const GlowTextures& renderer) {
    if (GameState::SharedRandom.Next(10) > 0)
        DrawFrame(batch, renderer.GeneratorGlow, GlowSheet, Position, 0, {.Colour = fx::GlowWhite(100), .Depth = 1.0f});
    if (FireTimer <= 10) return;
    const fw::Vector2 at(static_cast<float>(static_cast<int>(Position.X)),
                         static_cast<float>(static_cast<int>(Position.Y)));
    DrawFrame(batch, BeamTexture, BeamGlowSheet, at, 0,
              {.Colour = fx::GlowWhite(200), .Rotation = AimAngle - fw::Pi, .Depth = 1.0f});
}

}  // namespace game
