/*
 * Fires shots to the right from a looping animation while the level has foes. Update first checks
 * the foes, then advances the firing or the idle run, and adds a shot to the shared projectiles on
 * the step that reaches the firing frame. Enabled selects both the run and the sheet row.
 */
#include "objects/features/ProjectileTurret.h"

#include <memory>

#include "combat/RapidShot.h"
#include "fw/SpriteBatch.h"
#include "level/Level.h"
#include "names/AssetNames.h"
#include "names/KindNames.h"
#include "shared/GameState.h"

namespace game {

namespace {
namespace projectile_turret {
const fw::Vector2 Muzzle{64.0f, 40.0f};
const fw::Vector2 ShotVelocity{10.0f, 0.0f};
}  // namespace projectile_turret
}  // namespace

ProjectileTurret::ProjectileTurret(fw::Vector2 position) {
    Kind = kind::KindProjectileTurret;
    Texture = LoadSheet(asset::AssetTurret);
    Position = position;
    Size = fw::Vector2(64.0f, 64.0f);
    Depth = RandomDepth(65.0, 100, 100.0);
}

void ProjectileTurret::Update(const fw::GameTime& gameTime) {
    const Level* level = GameState::CurrentLevel.get();
    if (!level || level->Foes.empty()) {
        // No code in this class sets Enabled back to 1, so foes that appear later do not wake it.
        Enabled = 0;
        Show(Clock(), 0);
    }
    const bool firing = Enabled != 0;
    const SheetStep step = Advance(Clock(), firing ? FiringPlay : BodySheet.Animation, FrameMs(gameTime));
    // Going on only after a step gives one shot per arrival at frame 3; otherwise each update
    // spent on that frame would fire.
    if (!step) return;
    if (Frame == FiringFrame)
        GameState::Projectiles.push_back(
            std::make_shared<RapidShot>(Position + projectile_turret::Muzzle, projectile_turret::ShotVelocity, 0));
    if (firing && step.Ended)
        Restart(Clock(), Frame, static_cast<float>(StepMs));  // the next update steps to frame 1 at once
}

void ProjectileTurret::Draw(fw::SpriteBatch& batch) {
    DrawFrame(batch, Texture, BodySheet, Position - fw::Vector2(32.0f, 64.0f), {Frame, Enabled}, {.Depth = Depth});
}

void ProjectileTurret::DrawPreview(fw::SpriteBatch& batch, fw::Vector2 at) {
    DrawFrame(batch, Texture, PreviewSheet, at, {Frame, Enabled}, {.Depth = Depth});
}

}  // namespace game
