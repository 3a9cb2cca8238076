/*
 * Fires a heavy shot for energy and plays a muzzle blast beside the player. Update checks the
 * press, pays the energy, fires through FireShot and starts the blast, whose clock it then
 * advances. Draw reads that clock together with the aim, facing and scale stored at the shot, so
 * the blast follows the player's position but not a later turn.
 */
#include "player/HeavyGun.h"

#include "combat/HeavyShot.h"
#include "fw/SpriteBatch.h"
#include "names/AssetNames.h"
#include "names/CueNames.h"
#include "names/SaveNames.h"
#include "player/Player.h"
#include "shared/GameState.h"
#include "shared/InputState.h"

namespace game {

namespace {
namespace heavygun {

const Weapon::AimOffsets Muzzle{{28, -32}, {36, 90}, {96, 36}, {36, -32}, {28, 90}, {-42, 36}};
const Weapon::AimOffsets BlastOffsets{{-20, -12}, {84, 76}, {80, -12}, {-12, -12}, {76, 76}, {-124, -12}};
const Weapon::AimOffsets BodyOffsets{{20, 20}, {44, 44}, {48, 28}, {20, 20}, {44, 44}, {-32, 28}};
// Drawn at the blast's own scale; a frame shows once its time is reached, and the blast is gone after
// its last.
constexpr SpriteSheet BlastSheet{
    .FrameWidth = 27,
    .FrameHeight = 24,
    .Animation = {.FrameMs = HeavyGun::BlastFrameMs, .Last = HeavyGun::BlastLastFrame, .StepsAtFrameMs = true}};

}  // namespace heavygun
}  // namespace

HeavyGun::HeavyGun() : Weapon(save::WeaponIdHeavyGun, asset::AssetHeavyGunBody, asset::AssetMuzzleBlast, 4, 15, 7, 1) {}

void HeavyGun::Update(const fw::GameTime& gameTime) {
    Player* player = PlayerOf();
    if (!player) return;
    // ShootPose is the only wait between shots. A refused press leaves it unchanged, yet still
    // clears ChargeAllowed.
    if (InputState::ActionCPressed() && player->ShootPose <= 0) {
        player->ChargeAllowed = false;
        if (player->Energy < EnergyCost) {
            RefuseShot();
        } else {
            player->Energy -= EnergyCost;
            player->ShootPose = ShootPoseMs;
            FireShot();
            Restart(Blast, 0);
            // Dividing the whole-number draw by 10 gives scales in tenths: 35 becomes 3.5.
            BlastScale = static_cast<float>(GameState::SharedRandom.Next(35, 45)) / 10.0f;
            BlastAim = player->Aim;
            BlastFacing = player->Facing;
        }
    }
    // A blast's frames play once: the step past the last is none (-1).
    if (Blast.Frame >= 0)
        Advance(Blast, heavygun::BlastSheet.Animation.Between(-1, BlastLastFrame),
                static_cast<float>(gameTime.ElapsedGameTime.Milliseconds()));
}

// Relies on a player being present; Update has checked that before calling.
void HeavyGun::FireShot() {
    ShotBookkeeping(cue::CueHeavyGunShot);
    Player* player = PlayerOf();
    fw::Vector2 s = MuzzlePoint(heavygun::Muzzle);
    const fw::Vector2 v = AimVelocity(ShotSpeed);
    if (player->Aim == 1 || player->Aim == 3) player->JumpCutLock = JumpCutLockMs;
    // The shot starts one step of its velocity behind the muzzle point, 20 units back for a
    // sideways shot, and the spark appears at that same point.
    s -= v;
    GameState::Projectiles.push_back(std::make_shared<HeavyShot>(s, v));
    SpawnSpark(s);
}

void HeavyGun::Draw(fw::SpriteBatch& batch) {
    const Player* player = PlayerOf();
    if (!player) return;
    if (Blast.Frame > -1 && MuzzleTexture) {
        // The fraction is dropped so that the blast is placed from whole coordinates.
        const fw::Vector2 p(static_cast<float>(static_cast<int>(player->Position.X)),
                            static_cast<float>(static_cast<int>(player->Position.Y)));
        const bool up = BlastAim == 1;
        const bool down = BlastAim == 3;
        const float rotation = up ? -FlashTurn : down ? FlashTurn : 0.0f;
        // Only a sideways blast is mirrored; up and down are told apart by the rotation alone, so
        // facing left must not flip them too.
        const bool mirrored = BlastFacing != 1 && !up && !down;
        DrawFrame(batch, MuzzleTexture, heavygun::BlastSheet.WithScale(BlastScale),
                  p + OffsetFor(heavygun::BlastOffsets, BlastAim, BlastFacing), Blast.Frame,
                  {.Rotation = rotation,
                   .Effects = mirrored ? fw::SpriteEffects::FlipHorizontally : fw::SpriteEffects::None,
                   .Depth = MuzzleDepth});
    }
    DrawBody(batch, heavygun::BodyOffsets, KickThreshold, Kick::AgainstAim);
}

}  // namespace game
