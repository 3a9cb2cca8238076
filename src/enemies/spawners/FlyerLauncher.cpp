/*
 * Turns the launcher's entry into the camera's view into a single LaunchedFlyer added to the
 * level. Update uses InView as a latch: it is set on entry, blocks further launches while the
 * launcher stays in view, and is cleared when it leaves, so the next entry launches again. Without
 * a camera the latch keeps its value.
 */
#include "enemies/spawners/FlyerLauncher.h"

#include <memory>

#include "enemies/FoeGrid.h"
#include "enemies/contact/LaunchedFlyer.h"
#include "fw/Random.h"
#include "fw/SpriteBatch.h"
#include "level/Level.h"
#include "names/AssetNames.h"
#include "names/KindNames.h"
#include "shared/Camera.h"
#include "shared/GameState.h"

namespace game {

FlyerLauncher::FlyerLauncher(fw::Vector2 position) {
    KindName = kind::KindFlyerLauncher;
    Standard = {.HitFlashMs = FlashMs};
    Position = SpawnPosition = position;
    Size = {64.0f, 64.0f};
    Depth = 60.0f + static_cast<float>(GameState::SharedRandom.Next(1000)) / 100.0f;
    Texture = LoadSheet(asset::AssetLaunchedFlyerSheet);
    Facing = 1;
    Health = 10;
}

void FlyerLauncher::DrawPreview(fw::SpriteBatch& batch, fw::Vector2 at) {
    DrawFrame(batch, Texture, LaunchedFlyer::BodySheet, at, 0, {.Depth = Depth});
}

void FlyerLauncher::Draw(fw::SpriteBatch& batch) {
    // It shows the flyer's own sheet.
    DrawFrame(batch, Texture, LaunchedFlyer::BodySheet, foegrid::Truncated(Position), Frame, {.Depth = Depth});
}

void FlyerLauncher::Update(const fw::GameTime&) {
    const Camera* camera = GameState::CameraInstance.get();
    if (!camera) return;
    if (!LaunchedFlyer::InCameraView(Position)) {
        InView = false;
        return;
    }
    if (InView) return;
    // Set before the level is looked up, so an entry that finds no level still uses up its launch.
    InView = true;
    // Launched toward the camera's focus: from right of it the flyer heads left.
    const float direction = camera->Position.X < Position.X ? -LaunchSpeed : LaunchSpeed;
    // With the camera at X 300 and the launcher at 500 the direction is -8; at equal X it is +8.
    if (Level* level = GameState::CurrentLevel.get()) {
        level->Foes.push_back(std::make_shared<LaunchedFlyer>(Position, direction));
    }
}

}  // namespace game
