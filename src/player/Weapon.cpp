/*
 * Holds what the weapon kinds share: the press-fire rule, the marks a shot leaves on the player,
 * and the placing of gun, flash and shots around him. A kind's Update calls PressFire, which calls
 * back into the kind's Fire; ShotBookkeeping then sets the recoil timer that DrawBody and
 * DrawMuzzle read to show kick and flash. Aim, facing, energy and timers live on the player, so
 * they outlast a change of weapon. Most helpers do nothing or return zero when there is no player.
 */
#include "player/Weapon.h"

#include "combat/Particle.h"
#include "dialogue/DialogueBox.h"
#include "dialogue/SpeechBubble.h"
#include "fw/ContentManager.h"
#include "fw/SpriteBatch.h"
#include "names/AssetNames.h"
#include "names/CueNames.h"
#include "names/KindNames.h"
#include "player/Player.h"
#include "shared/Camera.h"
#include "shared/GameState.h"
#include "shared/InputState.h"

namespace game {

namespace {
namespace weapon {

// Blue is drawn on two of the five picks.
constexpr fw::Color SparkColours[5] = {fw::Color::Blue(), fw::Color::Black(), fw::Color::Gray(), fw::Color::White(),
                                       fw::Color::Blue()};
constexpr fw::Color ShortOfEnergy = fw::Color::FromInts(255, 0, 0);

// Gives null for a kind without that sheet, or before the content manager exists; DrawMuzzle tests
// for this.
std::shared_ptr<fw::Texture2D> LoadWeaponSheet(const char* asset) {
    if (!asset || !GameState::Content) return nullptr;
    return GameState::Content->LoadTexture(asset);
}

// Aim 1 is up and 3 is down; these helpers treat every other value, also no aim yet, as sideways.
bool AimsUp(int aim) { return aim == 1; }
bool AimsDown(int aim) { return aim == 3; }

}  // namespace weapon
}  // namespace

Weapon::Weapon() = default;
Weapon::~Weapon() = default;

// Either asset may be null, but the name may not, since a std::string is built from it.
Weapon::Weapon(const char* name, const char* bodyAsset, const char* muzzleAsset, int energyCost, int frameWidth,
               int frameHeight, int frameCount)
    : Name(name),
      BodyTexture(weapon::LoadWeaponSheet(bodyAsset)),
      MuzzleTexture(weapon::LoadWeaponSheet(muzzleAsset)),
      EnergyCost(energyCost),
      FrameWidth(frameWidth),
      FrameHeight(frameHeight),
      FrameCount(frameCount) {}

void Weapon::Fire() {}

void Weapon::OnEnergyGained() {}

void Weapon::DrawGlow(fw::SpriteBatch&, const GlowTextures&) const {}

// A box or bubble that exists but has no lines counts as not showing.
bool Weapon::NoTalkShowing() {
    const bool dialogue = GameState::DialogueBoxInstance && !GameState::DialogueBoxInstance->Lines.empty();
    const bool bubble = GameState::SpeechBubbleInstance && !GameState::SpeechBubbleInstance->Lines.empty();
    return !dialogue && !bubble;
}

void Weapon::DrawMuzzleGlow(fw::SpriteBatch& batch, const std::shared_ptr<fw::Texture2D>& texture,
                            const AimOffsets& offsets) {
    const Player* player = PlayerOf();
    if (!player) return;
    const int aim = player->Aim;
    const fw::Vector2 r(static_cast<float>(static_cast<int>(player->Position.X)),
                        static_cast<float>(static_cast<int>(player->Position.Y)));
    const float rotation = weapon::AimsUp(aim) ? -FlashTurn : weapon::AimsDown(aim) ? FlashTurn : 0.0f;
    // Up and down glows are turned instead of mirrored, so facing left changes only their offset.
    const bool mirrored = player->Facing != 1 && !weapon::AimsUp(aim) && !weapon::AimsDown(aim);
    DrawFrame(batch, texture, WholePicture, r + OffsetFor(offsets, aim, player->Facing), 0,
              {.Rotation = rotation,
               .Effects = mirrored ? fw::SpriteEffects::FlipHorizontally : fw::SpriteEffects::None,
               .Depth = 1.0f});
}

void Weapon::Draw(fw::SpriteBatch&) {}

void Weapon::Update(const fw::GameTime& gameTime) {
    const SheetAnimation loop{.FrameMs = static_cast<float>(FrameMs), .Last = FrameCount - 1};
    Advance(Clock(), loop, static_cast<float>(gameTime.ElapsedGameTime.Milliseconds()));
}

void Weapon::SpawnSpark(fw::Vector2 position) {
    fw::Random& random = GameState::SharedRandom;
    // Each spark takes five draws from the shared generator in this order; adding or moving one
    // changes what every later user of the generator gets.
    for (int i = 0; i < SparkCount; ++i) {
        const float vx = static_cast<float>(random.Next(-3, 3));
        const float vy = static_cast<float>(random.Next(-3, 3));
        const fw::Color colour = weapon::SparkColours[random.Next(5)];
        const float fade = static_cast<float>(random.Next(100, 200));
        const float depth = static_cast<float>(random.Next(69, 73)) + 0.452f;
        GameState::Particles.push_back(std::make_shared<Particle>(position, fw::Vector2(vx, vy), 1, 1, fade, colour, 1,
                                                                  kind::KindParticleFleck, depth, 2));
    }
}

Player* Weapon::PlayerOf() { return GameState::PlayerInstance.get(); }

void Weapon::PlayAtCamera(const char* cue) {
    const Camera* camera = GameState::CameraInstance.get();
    GameState::PlaySound(cue, camera ? camera->Position : fw::Vector2(0.0f, 0.0f));
}

// The cooldown runs down on every call, pressed or not. From 300 at 16 ms a frame it is 12 after
// 18 frames and -4 after 19, when a new press can fire. A refused press sets neither pose nor
// cooldown, so the next press is answered at once.
void Weapon::PressFire(const fw::GameTime& gameTime, float& cooldown) {
    if (cooldown > 0.0f) cooldown -= static_cast<float>(gameTime.ElapsedGameTime.Milliseconds());
    Player* player = PlayerOf();
    if (!player || !InputState::ActionCPressed() || !(cooldown < 1.0f) || player->ShootPose > 0) return;
    player->ChargeAllowed = false;
    // Energy equal to the cost is enough: 8 with a cost of 8 fires and leaves 0.
    if (player->Energy < EnergyCost) {
        RefuseShot();
        return;
    }
    player->ShootPose = ShootPoseMs;
    // Fire runs before the energy is taken, so an override still sees the amount held before the
    // shot.
    Fire();
    cooldown = static_cast<float>(PressCooldownMs);
    player->Energy -= EnergyCost;
}

void Weapon::RefuseShot() {
    PlayAtCamera(cue::CueEmptyGun);
    if (Player* player = PlayerOf()) {
        player->WeaponShowFrames = ShowFrames;
        player->ActivityTimer = ActivityMs;
    }
}

void Weapon::ShotBookkeeping(const char* cue) {
    Player* player = PlayerOf();
    if (!player) return;
    player->ActivityTimer = ActivityMs;
    PlayAtCamera(cue);
    player->WeaponShowFrames = ShowFrames;
    // Starting at 200 with KickThreshold at 195, the kick and flash show for the timer values 200
    // down to 196.
    player->RecoilTimer = RecoilFrames;
}

fw::Vector2 Weapon::WallOffset() {
    const Player* player = PlayerOf();
    if (!player || !(player->WallLeft || player->WallRight)) return {0.0f, 0.0f};
    return {WallShift * static_cast<float>(player->Facing), 0.0f};
}

// The same run frames lower the gun in DrawBody; keep both in step, or side shots leave from
// beside the drawn barrel.
bool Weapon::ArmLow() {
    const Player* player = PlayerOf();
    return player && (player->Run.Frame == 1 || player->Run.Frame == 5);
}

// Up is negative, so taking the lift off raises the player. At -13 a lift of 2.5 gives -15.5,
// which is past the limit, and the next shot adds nothing.
void Weapon::DownRecoil(float lift) {
    Player* player = PlayerOf();
    if (player && player->Velocity.Y > DownRecoilLimit && !player->OnGround) player->Velocity.Y -= lift;
}

fw::Vector2 Weapon::OffsetFor(const AimOffsets& offsets, int aim, int facing) {
    if (facing == 1)
        return weapon::AimsUp(aim) ? offsets.RightUp : weapon::AimsDown(aim) ? offsets.RightDown : offsets.RightSide;
    return weapon::AimsUp(aim) ? offsets.LeftUp : weapon::AimsDown(aim) ? offsets.LeftDown : offsets.LeftSide;
}

// Starts from the player's exact position, while DrawBody truncates it, so shot and gun can differ
// by a fraction of a unit.
fw::Vector2 Weapon::MuzzlePoint(const AimOffsets& offsets, bool bob) {
    const Player* player = PlayerOf();
    if (!player) return {0.0f, 0.0f};
    fw::Vector2 s = player->Position + OffsetFor(offsets, player->Aim, player->Facing);
    if (weapon::AimsUp(player->Aim) || weapon::AimsDown(player->Aim)) {
        s += WallOffset();
    } else if (bob && ArmLow()) {
        s.Y += KickUnits;
    }
    return s;
}

fw::Vector2 Weapon::AimVelocity(float speed) {
    const Player* player = PlayerOf();
    if (!player) return {0.0f, 0.0f};
    if (weapon::AimsUp(player->Aim)) return {0.0f, -speed};
    if (weapon::AimsDown(player->Aim)) return {0.0f, speed};
    return {player->Facing == 1 ? speed : -speed, 0.0f};
}

void Weapon::DrawBody(fw::SpriteBatch& batch, const AimOffsets& offsets, int kickThreshold, Kick kick, bool sideOnly,
                      bool alwaysWhite) const {
    const Player* player = PlayerOf();
    if (!player) return;
    const int aim = player->Aim;
    const fw::Vector2 p(static_cast<float>(static_cast<int>(player->Position.X)),
                        static_cast<float>(static_cast<int>(player->Position.Y)));
    fw::Vector2 d(0.0f, 0.0f);
    // AgainstAim pushes the gun back from its target by 4, such as left for aim 2. Dip lowers it
    // whatever the aim.
    if (player->RecoilTimer > kickThreshold) {
        if (kick == Kick::Dip) {
            d.Y = KickUnits;
        } else if (aim == 2) {
            d.X = -KickUnits;
        } else if (aim == 4) {
            d.X = KickUnits;
        } else if (weapon::AimsUp(aim)) {
            d.Y = KickUnits;
        } else if (weapon::AimsDown(aim)) {
            d.Y = -KickUnits;
        }
    }
    // The bob adds to the kick: a dipping gun on run frame 1 sits 8 lower.
    if (player->Run.Frame == 1 || player->Run.Frame == 5) d.Y += KickUnits;
    if (player->Run.Frame == 3 || player->Run.Frame == 7) d.Y -= KickUnits;
    // This uses the real aim, so a gun drawn only sideways shifts too, and only while the player
    // aims sideways.
    if (!GameState::CharacterVariant) {
        if (aim == 2) d.X -= KickUnits;
        if (aim == 4) d.X += KickUnits;
    }
    const fw::Color colour = !alwaysWhite && player->Energy < EnergyCost ? weapon::ShortOfEnergy : fw::Color::White();
    const bool right = player->Facing == 1;
    const int drawnAim = sideOnly ? 2 : aim;
    float rotation = 0.0f;
    fw::SpriteEffects effects = right ? fw::SpriteEffects::None : fw::SpriteEffects::FlipHorizontally;
    if (weapon::AimsUp(drawnAim) || weapon::AimsDown(drawnAim)) {
        rotation = weapon::AimsUp(drawnAim) ? -fw::PiOver2 : fw::PiOver2;
        // The flip applies to the picture before the turn. Flipped horizontally, a gun turned up
        // would point down; the vertical flip swaps its top and bottom and keeps the barrel's
        // direction.
        effects = right ? fw::SpriteEffects::None : fw::SpriteEffects::FlipVertically;
    }
    DrawFrame(batch, BodyTexture, BodyFrames(), p + OffsetFor(offsets, drawnAim, player->Facing) + d,
              {Frame, player->EnergyBoost.Frame},
              {.Colour = colour, .Rotation = rotation, .Effects = effects, .Depth = BodyDepth});
}

void Weapon::DrawMuzzle(fw::SpriteBatch& batch, const AimOffsets& offsets, const SpriteSheet& flash, SheetCell frame,
                        int threshold, bool truncated) const {
    const Player* player = PlayerOf();
    // The threshold itself is already too low: with 195 the flash shows at 196 and is gone at 195.
    if (!player || !MuzzleTexture || player->RecoilTimer <= threshold) return;
    const int aim = player->Aim;
    const fw::Vector2 p = truncated ? fw::Vector2(static_cast<float>(static_cast<int>(player->Position.X)),
                                                  static_cast<float>(static_cast<int>(player->Position.Y)))
                                    : player->Position;
    const float rotation = weapon::AimsUp(aim) ? -FlashTurn : weapon::AimsDown(aim) ? FlashTurn : 0.0f;
    const bool mirrored = player->Facing != 1 && !weapon::AimsUp(aim) && !weapon::AimsDown(aim);
    DrawFrame(batch, MuzzleTexture, flash, p + OffsetFor(offsets, aim, player->Facing), frame,
              {.Rotation = rotation,
               .Effects = mirrored ? fw::SpriteEffects::FlipHorizontally : fw::SpriteEffects::None,
               .Depth = MuzzleDepth});
}

}  // namespace game
