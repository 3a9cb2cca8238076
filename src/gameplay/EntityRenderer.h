// The glow layer: what shines in the world, added sprite by sprite onto black; the composite effect
// lights the level image with it. The sections of the player, objects, foes and effects add their own
// glows here as those parts arrive; the frame (batch state, order), the textures and the decorations
// are here now.
#pragma once

#include <array>
#include <memory>

#include "fw/Math.h"

namespace fw {
class SpriteBatch;
class Texture2D;
}  // namespace fw

namespace game {

class DecorSprite;

class EntityRenderer {
public:
    static constexpr int TextureCount = 62;

    // Loads the layer's 62 textures through the shared content manager, in their fixed order (none
    // without a content manager).
    EntityRenderer();

    // Draws the layer into the current target with its own batch (begun and ended here).
    void Draw(fw::SpriteBatch& batch);
    // (sin a, -cos a): angle 0 points up the screen, pi/2 to the right.
    static fw::Vector2 DirectionFromAngle(float angle);
    // The textures in load order (0 for the first).
    std::array<const std::shared_ptr<fw::Texture2D>*, TextureCount> Textures() const;
    // The asset name of each texture, in load order.
    static const std::array<const char*, TextureCount>& AssetNames();

    // The five spare textures are loaded and never drawn; they keep their places in the order.
    std::shared_ptr<fw::Texture2D> JetGlow;
    std::shared_ptr<fw::Texture2D> HazardGlow;
    std::shared_ptr<fw::Texture2D> PlatformGlow;
    std::shared_ptr<fw::Texture2D> SpareTexture1;
    std::shared_ptr<fw::Texture2D> MuzzleFlashGlow;
    std::shared_ptr<fw::Texture2D> JitterGlow;
    std::shared_ptr<fw::Texture2D> CheckpointGlow;
    std::shared_ptr<fw::Texture2D> RespawnGlow;
    std::shared_ptr<fw::Texture2D> GunnerFlashGlow;
    std::shared_ptr<fw::Texture2D> EyesGlow;
    std::shared_ptr<fw::Texture2D> ShockGlowA;
    std::shared_ptr<fw::Texture2D> ShockGlowB;
    std::shared_ptr<fw::Texture2D> TeleportGlow;
    std::shared_ptr<fw::Texture2D> BeaconGlow;
    std::shared_ptr<fw::Texture2D> BreakableGlow;
    std::shared_ptr<fw::Texture2D> ShotGlow;
    std::shared_ptr<fw::Texture2D> RapidShotGlow;
    std::shared_ptr<fw::Texture2D> SpreadShotGlow;
    std::shared_ptr<fw::Texture2D> BeamShotGlow;
    std::shared_ptr<fw::Texture2D> SpareTexture2;
    std::shared_ptr<fw::Texture2D> HeavyShotGlow;
    std::shared_ptr<fw::Texture2D> DebrisBeamA;
    std::shared_ptr<fw::Texture2D> DebrisBeamB;
    std::shared_ptr<fw::Texture2D> DebrisBaseA;
    std::shared_ptr<fw::Texture2D> DebrisBaseB;
    std::shared_ptr<fw::Texture2D> DebrisCap;
    std::shared_ptr<fw::Texture2D> DebrisSpout;
    std::shared_ptr<fw::Texture2D> BarrierBeamA;
    std::shared_ptr<fw::Texture2D> BarrierBeamB;
    std::shared_ptr<fw::Texture2D> FlareGlow;
    std::shared_ptr<fw::Texture2D> SpareTexture3;
    std::shared_ptr<fw::Texture2D> OrbGlow;
    std::shared_ptr<fw::Texture2D> PelletGlow;
    std::shared_ptr<fw::Texture2D> ArmLightA;
    std::shared_ptr<fw::Texture2D> ArmLightB;
    std::shared_ptr<fw::Texture2D> ArmLightC;
    std::shared_ptr<fw::Texture2D> ArmLightD;
    std::shared_ptr<fw::Texture2D> SparkleGlow;
    std::shared_ptr<fw::Texture2D> TurretSideGlow;
    std::shared_ptr<fw::Texture2D> LeverGlowA;
    std::shared_ptr<fw::Texture2D> LeverGlowB;
    std::shared_ptr<fw::Texture2D> SmokeGlow;
    std::shared_ptr<fw::Texture2D> ProximityGlow;
    std::shared_ptr<fw::Texture2D> MissileGlow;
    std::shared_ptr<fw::Texture2D> NpcBeamGlow;
    std::shared_ptr<fw::Texture2D> StripGlow;
    std::shared_ptr<fw::Texture2D> SpareTexture4;
    std::shared_ptr<fw::Texture2D> ShopGlow;
    std::shared_ptr<fw::Texture2D> SpareTexture5;
    std::shared_ptr<fw::Texture2D> GeneratorGlow;
    std::shared_ptr<fw::Texture2D> ChainEndGlow;
    std::shared_ptr<fw::Texture2D> ChainLinkGlow;
    std::shared_ptr<fw::Texture2D> ChargeMuzzleGlow;
    std::shared_ptr<fw::Texture2D> CrawlerGlow;
    std::shared_ptr<fw::Texture2D> MoverGlow;
    std::shared_ptr<fw::Texture2D> EncounterGlow;
    std::shared_ptr<fw::Texture2D> Boss101GlowA;
    std::shared_ptr<fw::Texture2D> Boss101GlowB;
    std::shared_ptr<fw::Texture2D> Boss101GlowC;
    std::shared_ptr<fw::Texture2D> Boss101ThrusterGlow;
    std::shared_ptr<fw::Texture2D> SparkGlowA;
    std::shared_ptr<fw::Texture2D> SparkGlowB;

    // Foes glow only inside this window around the camera's centre (strict on every side).
    static constexpr float FoeGlowHalfWidth = 900.0f;
    static constexpr float FoeGlowHalfHeight = 500.0f;
    static bool FoeGlowVisible(fw::Vector2 foe, fw::Vector2 camera);

    // What the beam foes share: two muzzle flares at `at` (a large and a smaller one, both of random
    // size), and a beam strip from `at` along `angle` (0 up the screen), stretched 100 along it.
    void DrawFlarePair(fw::SpriteBatch& batch, fw::Vector2 at) const;
    static void DrawBeamStrip(fw::SpriteBatch& batch, const std::shared_ptr<fw::Texture2D>& texture, fw::Vector2 at,
                              float angle);
    // A decoration is drawn while its parallax-shifted box comes within this margin of the view.
    static constexpr int DecorationMargin = 128;
    static bool DecorationNearView(const DecorSprite& decoration, const fw::Rectangle& view);

private:
    // Every level object adds its own glow, in list order, on screen or not.
    void DrawObjectGlows(fw::SpriteBatch& batch) const;
    // Every live foe near the view adds its own glows.
    void DrawFoeGlows(fw::SpriteBatch& batch) const;
    void DrawRespawnEffectAndShotGlows(fw::SpriteBatch& batch) const;
    // The light along the player's turning arm, in the lit rooms.
    void DrawArmLight(fw::SpriteBatch& batch) const;
    // The level's decorations near the view (all of them while an editor is open).
    static void DrawDecorations(fw::SpriteBatch& batch);
    // The player's shop, jet, shock, beacon and teleport glows.
    void DrawPlayerGlows(fw::SpriteBatch& batch) const;
    // The charge gun's glows while it is the gun shown, then the glow of the weapon in hand.
    void DrawWeaponGlows(fw::SpriteBatch& batch) const;
    // Sparkle particles twinkle while they are bright.
    void DrawSparkleGlows(fw::SpriteBatch& batch) const;
    // Smoke sources glow brighter as they age, in the lit rooms.
    void DrawSmokeGlows(fw::SpriteBatch& batch) const;
    // The red, white and green full-screen washes of the tint counters, then the decoration editor.
    static void DrawTints(fw::SpriteBatch& batch);
};

}  // namespace game
