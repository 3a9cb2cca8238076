/*
 * Flies at a constant velocity and has two ways to end. Each update tests the view, moves, ages
 * the rotor clock and hit flash, then checks health. Leaving the view only clears Alive, while
 * running out of health goes through Die, which gives loot, a burst and fragments. Draw layers
 * three sheets around one truncated position, so the parts cannot jitter against each other.
 */
#include "enemies/contact/LaunchedFlyer.h"

#include "enemies/FoeGrid.h"
#include "fw/Random.h"
#include "fw/SpriteBatch.h"
#include "names/AssetNames.h"
#include "names/CueNames.h"
#include "names/KindNames.h"
#include "shared/Camera.h"
#include "shared/GameState.h"

namespace game {

namespace {
namespace launchedflyer {

constexpr float RotorRise = 64.0f;   // the rotor sits this far above the centre
constexpr float UnderLeft = -12.0f;  // the under part trails the body on the flying side
constexpr float UnderRight = 8.0f;

}  // namespace launchedflyer
}  // namespace

LaunchedFlyer::LaunchedFlyer(fw::Vector2 position, float direction) {
    KindName = kind::KindLaunchedFlyer;
    Standard = {.HitFlashMs = FlashMs, .ContactDamage = ContactDamage, .BlastEmptiesHealth = true};
    Position = SpawnPosition = position;
    Velocity = {direction, 0.0f};
    Size = {64.0f, 64.0f};
    // A draw of 437 gives depth 64.37; the random part lets overlapping flyers keep a steady
    // order.
    Depth = 60.0f + static_cast<float>(GameState::SharedRandom.Next(1000)) / 100.0f;
    Texture = LoadSheet(asset::AssetLaunchedFlyerSheet);
    RotorTexture = LoadSheet(asset::AssetLaunchedFlyerRotor);
    UnderTexture = LoadSheet(asset::AssetLaunchedFlyerUnder);
    Facing = 1;
    Health = 10;
}

bool LaunchedFlyer::InCameraView(fw::Vector2 point) {
    // With no camera the answer is false, which would end a flyer on its next update.
    const Camera* camera = GameState::CameraInstance.get();
    return camera && camera->View.Contains(static_cast<int>(point.X), static_cast<int>(point.Y));
}

void LaunchedFlyer::DrawPreview(fw::SpriteBatch& batch, fw::Vector2 at) {
    DrawFrame(batch, Texture, BodySheet, at, 0, {.Depth = Depth});
}

void LaunchedFlyer::Draw(fw::SpriteBatch& batch) {
    const fw::Vector2 at = foegrid::Truncated(Position);
    DrawFrame(batch, RotorTexture, RotorSheet, at - fw::Vector2(0.0f, launchedflyer::RotorRise), Rotor.Frame,
              {.Depth = Depth - 1.0f});
    // Direction comes from the velocity, since Facing stays at 1 here; zero counts as left.
    const bool right = Velocity.X > 0.0f;
    DrawFrame(batch, UnderTexture, UnderSheet,
              at + fw::Vector2(right ? launchedflyer::UnderRight : launchedflyer::UnderLeft, 0.0f), 0,
              {.Depth = Depth - 2.0f});
    DrawFrame(batch, Texture, BodySheet, at, {Frame, right ? 1 : 0}, {.Depth = Depth});
}

void LaunchedFlyer::Update(const fw::GameTime& gameTime) {
    if (!InCameraView(Position)) Alive = false;  // gone quietly; the pass removes it after this update
    Position += Velocity;
    const int ms = gameTime.ElapsedGameTime.Milliseconds();
    RunCycle(Rotor, RotorSheet, ms);
    // From 60, at 16 ms an update, it runs 44, 28, 12, then -4, which the next line lifts to 0.
    if (HitFlash > 0.0f) HitFlash -= static_cast<float>(ms);
    if (HitFlash < 0.0f) HitFlash = 0.0f;
    if (Health < 1) Die();
}

void LaunchedFlyer::Die() {
    if (!BeginDying()) return;
    GameState::DropLoot(LootRolls, Position);
    DeathBurst(cue::CueFoeDeathHeavy);
    for (int k = 0; k < FragmentCount; ++k) AddThrownFragment(FirstFragment + k, Position, -50, -30);
}

}  // namespace game
