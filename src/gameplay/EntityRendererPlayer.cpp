// The glow layer's sections for the player's arm light, the player, his weapons, the sparkles, the
// smoke and the full-screen tints.
#include <algorithm>
#include <utility>

#include "combat/EffectSupport.h"
#include "combat/Particle.h"
#include "combat/SmokeSource.h"
#include "fw/SpriteBatch.h"
#include "gameplay/EntityRenderer.h"
#include "names/KindNames.h"
#include "player/ChargeGun.h"
#include "player/Player.h"
#include "shared/Camera.h"
#include "shared/GameQuery.h"
#include "shared/GameState.h"

namespace game {

namespace {
namespace player_draw {

constexpr float GlowScale = 4.0f;
constexpr float GlowDepth = 1.0f;
const fw::Vector2 BodyCentre(32.0f, 32.0f);
// A cell of 48 at GlowScale 4 covers 192 units; starting 64 up and left of a 64 unit box leaves 64
// on each side.
const fw::Vector2 LargeSheetOffset(64.0f, 64.0f);  // 48x48 sheets are centred on the 64x64 box
const fw::Vector2 ShopGlowOrigin(25.0f, 130.0f);
constexpr float ShopFadeMs = 1000.0f;
constexpr float ShopHalfMs = 1500.0f;
constexpr float ShopEndMs = 3000.0f;
constexpr float ShopGlowStrength = 0.9f;
constexpr int LargeCell = 48;
constexpr int SparkleBright = 170;
constexpr int SparkleDim = 100;
const fw::Vector2 SparkleOffset(10.0f, 10.0f);
const fw::Rectangle SparkleSource(0, 0, 7, 7);
const fw::Rectangle TintSource(0, 0, 1280, 720);
// The middle of TintSource, so a wash spreads evenly around its centre: at GlowScale 4 it covers
// 5120 by 2880 units.
const fw::Vector2 TintOrigin(640.0f, 360.0f);
const fw::Vector2 ArmLightOrigin(208.0f, 66.0f);
constexpr int ArmLightFaint = 50;
const fw::Rectangle SmokeCell(0, 0, 20, 44);
const fw::Vector2 SmokeOrigin(10.0f, 22.0f);
constexpr float SmokeScale = 1.0f;
constexpr float SmokeDepth = 93.9f;
constexpr double RadiansPerDegree = fw::PiDouble / 180.0;

// Shared settings for the unrotated glows: without an origin the position is the sprite's top left
// corner, and without a source the whole texture is drawn.
void Glow(fw::SpriteBatch& batch, const std::shared_ptr<fw::Texture2D>& texture, fw::Vector2 at, int alpha,
          const std::optional<fw::Rectangle>& source = std::nullopt, fw::Vector2 origin = {0.0f, 0.0f}) {
    batch.Draw(texture, at, source, fx::GlowWhite(alpha), 0.0f, origin, GlowScale, fw::SpriteEffects::None, GlowDepth);
}

void Wash(fw::SpriteBatch& batch, const std::shared_ptr<fw::Texture2D>& texture, fw::Vector2 centre, fw::Color colour) {
    batch.Draw(texture, centre, TintSource, colour, 0.0f, TintOrigin, GlowScale, fw::SpriteEffects::None, GlowDepth);
}

}  // namespace player_draw
}  // namespace

void EntityRenderer::DrawArmLight(fw::SpriteBatch& batch) const {
    const Player* player = GameState::PlayerInstance.get();
    if (!player || GameState::EffectPassMode <= 0 || !GameState::RendererToggle) return;
    // The arm light stays off while the respawn timer is 1 or more, so it can return just before
    // the respawn glow ends at 0.
    if (player->Scripted || player->Warping || player->Suspended || player->RespawnTimer >= 1.0f) return;
    const float turn = static_cast<float>(static_cast<double>(player->ArmAngle) * player_draw::RadiansPerDegree);
    // Pointers to the members spare a copy of each shared pointer.
    const std::pair<const std::shared_ptr<fw::Texture2D>*, int> layers[] = {{&ArmLightA, 255},
                                                                            {&ArmLightB, 255},
                                                                            {&ArmLightC, player_draw::ArmLightFaint},
                                                                            {&ArmLightD, player_draw::ArmLightFaint}};
    // The origin is the texture point that sits on the body's centre and that the sprite turns
    // about, so the light follows ArmAngle without shifting its pivot.
    for (const auto& [texture, alpha] : layers)
        batch.Draw(*texture, player->Position + player_draw::BodyCentre, std::nullopt, fx::GlowWhite(alpha), turn,
                   player_draw::ArmLightOrigin, player_draw::GlowScale, fw::SpriteEffects::None,
                   player_draw::GlowDepth);
}

void EntityRenderer::DrawPlayerGlows(fw::SpriteBatch& batch) const {
    const Player* player = GameState::PlayerInstance.get();
    if (!player) return;
    // The flicker takes its numbers from the shared generator, two while boosting and three during
    // a shock, so adding or dropping a call here changes what later users of the generator get.
    fw::Random& random = GameState::SharedRandom;
    const fw::Vector2 p = player->Position;
    if (const float t = player->ShopTimer; t > 0.0f) {
        // A ramp at each end of the timer with a hold between: 500 gives 0.5, 1200 gives 1.2 and
        // is clamped to 1, 2500 gives (3000 - 2500) / 1000 = 0.5. At the switch point of 1500 both
        // ramps are 1.5, so the clamp hides the change. ShopGlowStrength then caps the result at
        // 0.9.
        float a = t < player_draw::ShopHalfMs ? t / player_draw::ShopFadeMs
                                              : (player_draw::ShopEndMs - t) / player_draw::ShopFadeMs;
        if (a > 1.0f) a = 1.0f;
        a *= player_draw::ShopGlowStrength;
        batch.Draw(ShopGlow, p + player_draw::BodyCentre, std::nullopt, fw::Color::White() * a, 0.0f,
                   player_draw::ShopGlowOrigin, player_draw::GlowScale, fw::SpriteEffects::None,
                   player_draw::GlowDepth);
    }
    if (player->Boosting) {
        const fw::Vector2 jet = player->Facing == 1 ? fw::Vector2(-24.0f, 40.0f) : fw::Vector2(32.0f, 40.0f);
        player_draw::Glow(batch, JetGlow, p + jet, random.Next(10, 200));
        player_draw::Glow(batch, JetGlow, p + jet + fw::Vector2(0.0f, 4.0f), random.Next(10, 200));
    }
    if (player->ShockTimer > 0.0f) {
        // Three sprites on one spot, each with its own random alpha; where they overlap their
        // light adds up.
        player_draw::Glow(batch, ShockGlowA, p - player_draw::LargeSheetOffset, random.Next(1, 245));
        player_draw::Glow(batch, ShockGlowB, p - player_draw::LargeSheetOffset, random.Next(1, 245));
        player_draw::Glow(batch, ShockGlowB, p - player_draw::LargeSheetOffset, random.Next(1, 245));
    }
    if (player->BeaconPlaced && player->TeleportPhase < 2) {
        // The sheet is a row of 48 wide cells, so frame 2 starts at x = 96.
        const fw::Rectangle cell(player->Beacon.Frame * player_draw::LargeCell, 0, player_draw::LargeCell,
                                 player_draw::LargeCell);
        // One sprite is already at alpha 255, so the second pass adds the same light again to go
        // brighter.
        for (int k = 0; k < 2; ++k)
            player_draw::Glow(batch, BeaconGlow, player->BeaconPosition - player_draw::LargeSheetOffset, 255, cell);
    }
    if (player->TeleportPhase > 0) {
        // The tick count itself picks the cell: 3 ticks give x = 144, so the count must stay
        // within the sheet's cells.
        const fw::Rectangle cell(player->TeleportTicks * player_draw::LargeCell, 0, player_draw::LargeCell,
                                 player_draw::LargeCell);
        for (int k = 0; k < 2; ++k)
            player_draw::Glow(batch, TeleportGlow, p - player_draw::LargeSheetOffset, 255, cell);
    }
}

void EntityRenderer::DrawWeaponGlows(fw::SpriteBatch& batch) const {
    const Player* player = GameState::PlayerInstance.get();
    if (!player) return;
    if (player->ChargeGun && player->ChargeAllowed) player->ChargeGun->DrawGlow(batch, *this);
    if (player->CurrentWeapon) player->CurrentWeapon->DrawGlow(batch, *this);
}

void EntityRenderer::DrawSparkleGlows(fw::SpriteBatch& batch) const {
    for (size_t i = 0; i < GameState::Particles.size(); ++i) {
        const Particle& particle = *GameState::Particles[i];
        if (particle.Kind != kind::KindParticleSparkle) continue;
        // Both limits are strict: a fade of 171 gives alpha 200, 170 gives 150, and 100 or less
        // draws nothing.
        if (particle.Fade > static_cast<float>(player_draw::SparkleBright)) {
            player_draw::Glow(batch, SparkleGlow, particle.Position - player_draw::SparkleOffset, 200,
                              player_draw::SparkleSource);
        } else if (particle.Fade > static_cast<float>(player_draw::SparkleDim)) {
            player_draw::Glow(batch, SparkleGlow, particle.Position - player_draw::SparkleOffset, 150,
                              player_draw::SparkleSource);
        }
    }
}

void EntityRenderer::DrawSmokeGlows(fw::SpriteBatch& batch) const {
    if (GameState::EffectPassMode <= 0) return;
    for (size_t i = 0; i < GameState::SmokeSources.size(); ++i) {
        const SmokeSource& smoke = *GameState::SmokeSources[i];
        // Young smoke is faint: the glow grows as its life runs down.
        const int alpha = std::max(255 - smoke.Life, 1);
        // A life of 55 gives alpha 200, and from 254 up the alpha stays at 1, never 0. Unlike the
        // glows drawn through Glow this one is unscaled, and it turns about the middle of its 20
        // by 44 cell.
        batch.Draw(SmokeGlow, smoke.Position, player_draw::SmokeCell, fx::GlowWhite(alpha), smoke.Angle,
                   player_draw::SmokeOrigin, player_draw::SmokeScale, fw::SpriteEffects::None, player_draw::SmokeDepth);
    }
}

EntityRenderer::Washes EntityRenderer::CurrentWashes() {
    const Camera* camera = GameState::CameraInstance.get();
    return {GameState::TintCounter1, GameState::TintCounter2, GameState::TintCounter3,
            camera ? camera->Position : fw::Vector2(0.0f, 0.0f), query::CameraTransform()};
}

void EntityRenderer::AddWashes(fw::SpriteBatch& batch, const Washes& washes) {
    // Each counter serves directly as the alpha of its colour, and a counter of 0 or less is
    // skipped.
    if (washes.Red > 0)
        player_draw::Wash(batch, GameState::BlankTexture, washes.Centre, fw::Color::FromInts(255, 0, 0, washes.Red));
    if (washes.White > 0)
        player_draw::Wash(batch, GameState::FadeTexture, washes.Centre,
                          fw::Color::FromInts(255, 255, 255, washes.White));
    if (washes.Green > 0)
        player_draw::Wash(batch, GameState::BlankTexture, washes.Centre, fw::Color::FromInts(0, 255, 0, washes.Green));
}

// AddLight adds the colour as the layer's additive batch does; with the picture's alpha kept, the
// sum lands where the layer's composite would have laid it (saturating sums of whole steps add up in
// any order).
void EntityRenderer::DrawWashes(fw::SpriteBatch& batch, const Washes& washes, bool ontoPicture) {
    // Returns before Begin, so with no wash to add the batch is left alone.
    if (washes.Red <= 0 && washes.White <= 0 && washes.Green <= 0) return;
    // The recorded transform is used rather than the current one, so it matches the centre stored
    // beside it even if the camera has moved since.
    batch.Begin(fw::SpriteSortMode::Immediate, ontoPicture ? fw::BlendState::AddLight : fw::BlendState::Additive,
                fw::SamplerState::PointClamp, fw::DepthStencilState::Default, fw::RasterizerState::CullCounterClockwise,
                nullptr, washes.Transform);
    AddWashes(batch, washes);
    batch.End();
}

}  // namespace game
