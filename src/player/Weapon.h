// Base of the player's weapons: the ten list weapons and the special charge gun. Each kind loads its
// sheets and numbers in its constructor, reads the fire input in its Update and puts its shots into
// GameState::Projectiles (or, for the launcher, GameState::ThrownObjects) from its Fire.
#pragma once

#include <memory>
#include <string>

#include "fw/GameTime.h"
#include "fw/Math.h"
#include "shared/SpriteSheet.h"

namespace fw {
class SpriteBatch;
class Texture2D;
}  // namespace fw

namespace game {

class GlowTextures;
class Player;

class Weapon : public SheetClock {
public:
    // Where a sprite goes beside the player, from his truncated position, by facing and aim.
    struct AimOffsets {
        fw::Vector2 RightUp, RightDown, RightSide;
        fw::Vector2 LeftUp, LeftDown, LeftSide;
    };
    // How the body moves while the recoil timer is above the kick threshold.
    enum class Kick { AgainstAim, Dip };

    static constexpr int ShootPoseMs = 100;        // the player's pose after a shot; no weapon fires during it
    static constexpr int PressCooldownMs = 300;    // the press-fire weapons' cooldown
    static constexpr int ShowFrames = 200;         // frames the gun stays shown after a shot or a refused press
    static constexpr int ActivityMs = 250;         // the player's activity timer after a shot or a refused press
    static constexpr int RecoilFrames = 200;       // the recoil timer after a shot
    static constexpr int KickThreshold = 195;      // the kick and the flash show while the recoil is above this
    static constexpr int LongKickThreshold = 190;  // ... on the weapons that kick for ten frames
    static constexpr float WallShift = 8.0f;       // up and down shots start this far toward the facing by a wall
    static constexpr float KickUnits = 4.0f;
    static constexpr float BodyScale = PixelScale;
    static constexpr float BodyDepth = 67.7436f;      // just below the player's body
    static constexpr float MuzzleDepth = 66.03f;      // below the weapon body
    static constexpr float FlashTurn = 1.57f;         // the flashes' quarter turn, as the sheets were tuned to it
    static constexpr float DownRecoilLimit = -14.0f;  // rising faster than this, a downward shot adds no lift
    static constexpr int SparkCount = 5;
    // The flare's light in the glow layer, about its centre (drawn at a scale of the weapon's own).
    static constexpr SpriteSheet FlareGlowSheet{.WholeTexture = true, .Origin = {45.0f, 45.0f}};
    static constexpr int FrameMs = 166;

    Weapon();
    virtual ~Weapon();
    Weapon(const Weapon&) = delete;
    Weapon& operator=(const Weapon&) = delete;

    // One shot or one volley; empty in the base.
    virtual void Fire();
    // The weapon body beside the player, inside the level pass; empty in the base.
    virtual void Draw(fw::SpriteBatch& batch);
    // One frame of the weapon in hand: every kind reads its fire input itself. The base only animates
    // the body frame, which no kind calls.
    virtual void Update(const fw::GameTime& gameTime);
    // ---- What the player and the frame tell the weapon in hand (kinds that care override) ----
    // The player gained energy (a pickup or the frame's regeneration). Does nothing here.
    virtual void OnEnergyGained();

    // Shots left before the next energy unit is spent, for weapons that spend one unit over several
    // shots (the HUD shows it as a notch in the last unit); 0 for the others.
    virtual int ShotsLeftInUnit() const { return 0; }

    // Five sparks at the muzzle point.
    void SpawnSpark(fw::Vector2 position);
    // The weapon's light in the glow layer while it is in hand; most weapons shed none.
    virtual void DrawGlow(fw::SpriteBatch& batch, const GlowTextures& renderer) const;

    std::string Name;  // the identifier the slot file stores; shown by the weapon wheel
    std::shared_ptr<fw::Texture2D> BodyTexture;
    std::shared_ptr<fw::Texture2D> MuzzleTexture;  // may be null
    int EnergyCost = 0;
    int FrameWidth = 0;  // one body frame, sheet pixels
    int FrameHeight = 0;
    // The body's frames from their corners, a row per frame of the energy boost's glint.
    SpriteSheet BodyFrames() const { return {.FrameWidth = FrameWidth, .FrameHeight = FrameHeight}; }
    int FrameCount = 1;
    // Frame and FrameTimer (ms) are its SheetClock.

protected:
    Weapon(const char* name, const char* bodyAsset, const char* muzzleAsset, int energyCost, int frameWidth,
           int frameHeight, int frameCount);

    static Player* PlayerOf();
    // The press-fire rule on the kind's own cooldown: a fresh press with the cooldown below 1 and no
    // shoot pose either answers with the empty-gun cue or fires and restarts the cooldown.
    void PressFire(const fw::GameTime& gameTime, float& cooldown);
    // A press that finds too little energy: the empty-gun cue and the raised arm.
    static void RefuseShot();
    // What every shot sets on the player, and its cue at the camera.
    static void ShotBookkeeping(const char* cue);
    // (8, 0) toward the facing while the player clings to a wall, else (0, 0).
    static fw::Vector2 WallOffset();
    // The run frames in which the arm bobs down by 4.
    static bool ArmLow();
    // A downward shot in the air lifts a player who is not already rising fast.
    static void DownRecoil(float lift);
    // Plays a cue at the camera, so it is always heard.
    static void PlayAtCamera(const char* cue);
    // The weapon body placement: offsets by facing and aim, the kick, the run bob and the side shift;
    // red while energy is short unless `alwaysWhite`. `sideOnly` draws it unturned for every aim.
    void DrawBody(fw::SpriteBatch& batch, const AimOffsets& offsets, int kickThreshold, Kick kick,
                  bool sideOnly = false, bool alwaysWhite = false) const;
    // A frame of the muzzle flash's sheet while the recoil is above the threshold: turned a quarter
    // for up and down, mirrored for facing left with the side view.
    void DrawMuzzle(fw::SpriteBatch& batch, const AimOffsets& offsets, const SpriteSheet& flash, SheetCell frame = 0,
                    int threshold = KickThreshold, bool truncated = true) const;
    static fw::Vector2 OffsetFor(const AimOffsets& offsets, int aim, int facing);
    // No dialogue line or speech-bubble line is showing: the muzzle glows need that.
    static bool NoTalkShowing();
    // A muzzle glow at the truncated player position + the offset for his facing and aim: turned
    // a quarter up and down, mirrored facing left with the side view.
    static void DrawMuzzleGlow(fw::SpriteBatch& batch, const std::shared_ptr<fw::Texture2D>& texture,
                               const AimOffsets& offsets);
    // The player's position plus the muzzle offset for his aim and facing; up and down shots add the
    // wall offset, side shots sink with the arm when `bob`.
    static fw::Vector2 MuzzlePoint(const AimOffsets& offsets, bool bob = true);
    // The shot velocity along the aim at `speed`: up, down, or toward the facing.
    static fw::Vector2 AimVelocity(float speed);
};

}  // namespace game
