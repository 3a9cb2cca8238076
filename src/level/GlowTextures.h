// The glow layer's textures and the small drawing helpers the kinds share: what an object, foe, shot
// or effect is handed to add its own light. The gameplay screen's glow pass owns, loads and draws
// the layer; the kinds see only this.
#pragma once

#include <memory>

#include "fw/Math.h"

namespace fw {
class SpriteBatch;
class Texture2D;
}  // namespace fw

namespace game {

class GlowTextures {
public:
    // (sin a, -cos a): angle 0 points up the screen, pi/2 to the right.
    static fw::Vector2 DirectionFromAngle(float angle);
    // What the beam foes share: two muzzle flares at `at` (a large and a smaller one, both of random
    // size), and a beam strip from `at` along `angle` (0 up the screen), stretched 100 along it.
    void DrawFlarePair(fw::SpriteBatch& batch, fw::Vector2 at) const;
    static void DrawBeamStrip(fw::SpriteBatch& batch, const std::shared_ptr<fw::Texture2D>& texture, fw::Vector2 at,
                              float angle);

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
    std::shared_ptr<fw::Texture2D> DeepWardenGlowA;
    std::shared_ptr<fw::Texture2D> DeepWardenGlowB;
    std::shared_ptr<fw::Texture2D> DeepWardenGlowC;
    std::shared_ptr<fw::Texture2D> DeepWardenThrusterGlow;
    std::shared_ptr<fw::Texture2D> SparkGlowA;
    std::shared_ptr<fw::Texture2D> SparkGlowB;

protected:
    // Only the glow pass makes one (and fills the textures).
    GlowTextures() = default;
};

}  // namespace game
