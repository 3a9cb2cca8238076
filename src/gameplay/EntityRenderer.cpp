/*
 * Draws the world's light as one additive layer: Draw opens a single batch under the camera's
 * transform, runs the sections in a fixed order and closes it, so a section must neither begin nor
 * end a batch. The constructor fills the textures from two parallel tables, one of member pointers
 * and one of asset names, joined only by index. The sections read the level, camera, player,
 * effects and shots from GameState and skip what is absent. Objects, foes, effects and shots get
 * this renderer passed in, which lets them use its textures inside the open batch.
 */
#include "gameplay/EntityRenderer.h"

#include <cmath>

#include "combat/Projectile.h"
#include "combat/TimedEffect.h"
#include "enemies/Enemy.h"
#include "fw/ContentManager.h"
#include "fw/SpriteBatch.h"
#include "gameplay/EditorMode.h"
#include "gameplay/GameplayScreen.h"
#include "level/DecorSprite.h"
#include "level/Level.h"
#include "objects/LevelObject.h"
#include "player/Player.h"
#include "shared/Camera.h"
#include "shared/GameQuery.h"
#include "shared/GameState.h"

namespace game {

namespace {
namespace entity_renderer {

using Member = std::shared_ptr<fw::Texture2D> EntityRenderer::*;

// Entry i is the member that receives the asset of entry i in the table below, so a new texture
// goes into both tables at the same place and TextureCount grows with them. An entry too few still
// compiles and leaves a null member pointer at the end.
constexpr std::array<Member, EntityRenderer::TextureCount> Members = {
    &EntityRenderer::JetGlow,         &EntityRenderer::HazardGlow,       &EntityRenderer::PlatformGlow,
    &EntityRenderer::SpareTexture1,   &EntityRenderer::MuzzleFlashGlow,  &EntityRenderer::JitterGlow,
    &EntityRenderer::CheckpointGlow,  &EntityRenderer::RespawnGlow,      &EntityRenderer::GunnerFlashGlow,
    &EntityRenderer::EyesGlow,        &EntityRenderer::ShockGlowA,       &EntityRenderer::ShockGlowB,
    &EntityRenderer::TeleportGlow,    &EntityRenderer::BeaconGlow,       &EntityRenderer::BreakableGlow,
    &EntityRenderer::ShotGlow,        &EntityRenderer::RapidShotGlow,    &EntityRenderer::SpreadShotGlow,
    &EntityRenderer::BeamShotGlow,    &EntityRenderer::SpareTexture2,    &EntityRenderer::HeavyShotGlow,
    &EntityRenderer::DebrisBeamA,     &EntityRenderer::DebrisBeamB,      &EntityRenderer::DebrisBaseA,
    &EntityRenderer::DebrisBaseB,     &EntityRenderer::DebrisCap,        &EntityRenderer::DebrisSpout,
    &EntityRenderer::BarrierBeamA,    &EntityRenderer::BarrierBeamB,     &EntityRenderer::FlareGlow,
    &EntityRenderer::SpareTexture3,   &EntityRenderer::OrbGlow,          &EntityRenderer::PelletGlow,
    &EntityRenderer::ArmLightA,       &EntityRenderer::ArmLightB,        &EntityRenderer::ArmLightC,
    &EntityRenderer::ArmLightD,       &EntityRenderer::SparkleGlow,      &EntityRenderer::TurretSideGlow,
    &EntityRenderer::LeverGlowA,      &EntityRenderer::LeverGlowB,       &EntityRenderer::SmokeGlow,
    &EntityRenderer::ProximityGlow,   &EntityRenderer::MissileGlow,      &EntityRenderer::NpcBeamGlow,
    &EntityRenderer::StripGlow,       &EntityRenderer::SpareTexture4,    &EntityRenderer::ShopGlow,
    &EntityRenderer::SpareTexture5,   &EntityRenderer::GeneratorGlow,    &EntityRenderer::ChainEndGlow,
    &EntityRenderer::ChainLinkGlow,   &EntityRenderer::ChargeMuzzleGlow, &EntityRenderer::CrawlerGlow,
    &EntityRenderer::MoverGlow,       &EntityRenderer::EncounterGlow,    &EntityRenderer::DeepWardenGlowA,
    &EntityRenderer::DeepWardenGlowB, &EntityRenderer::DeepWardenGlowC,  &EntityRenderer::DeepWardenThrusterGlow,
    &EntityRenderer::SparkGlowA,      &EntityRenderer::SparkGlowB};

// Nothing checks a name against its member; only the position pairs them. Index 56, for example,
// loads glow/boss101_a into DeepWardenGlowA.
constexpr std::array<const char*, EntityRenderer::TextureCount> Assets = {
    "glow/jet",         "glow/hazard",        "glow/platform",       "glow/spare1",         "glow/muzzle_flash",
    "glow/jitter",      "glow/checkpoint",    "glow/respawn",        "glow/gunner_flash",   "glow/eyes",
    "glow/shock_a",     "glow/shock_b",       "glow/teleport",       "glow/beacon",         "glow/breakable",
    "glow/shot",        "glow/rapid_shot",    "glow/spread_shot",    "glow/beam_shot",      "glow/spare2",
    "glow/heavy_shot",  "glow/debris_beam_a", "glow/debris_beam_b",  "glow/debris_base_a",  "glow/debris_base_b",
    "glow/debris_cap",  "glow/debris_spout",  "glow/barrier_beam_a", "glow/barrier_beam_b", "glow/flare",
    "glow/spare3",      "glow/orb",           "glow/pellet",         "glow/arm_light_a",    "glow/arm_light_b",
    "glow/arm_light_c", "glow/arm_light_d",   "glow/sparkle",        "glow/turret_side",    "glow/lever_a",
    "glow/lever_b",     "glow/smoke",         "glow/proximity",      "glow/missile",        "glow/npc_beam",
    "glow/strip",       "glow/spare4",        "glow/shop",           "glow/spare5",         "glow/generator",
    "glow/chain_end",   "glow/chain_link",    "glow/charge_muzzle",  "glow/crawler",        "glow/mover",
    "glow/encounter",   "glow/boss101_a",     "glow/boss101_b",      "glow/boss101_c",      "glow/boss101_thruster",
    "glow/spark_a",     "glow/spark_b"};

}  // namespace entity_renderer
}  // namespace

EntityRenderer::EntityRenderer() {
    if (!GameState::Content) return;
    for (int i = 0; i < TextureCount; ++i)
        this->*entity_renderer::Members[static_cast<size_t>(i)] =
            GameState::Content->LoadTexture(entity_renderer::Assets[static_cast<size_t>(i)]);
}

const std::array<const char*, EntityRenderer::TextureCount>& EntityRenderer::AssetNames() {
    return entity_renderer::Assets;
}

// Gives the addresses of this renderer's own members, not copies, so they hold only while the
// renderer lives and show a texture that is assigned later.
std::array<const std::shared_ptr<fw::Texture2D>*, EntityRenderer::TextureCount> EntityRenderer::Textures() const {
    std::array<const std::shared_ptr<fw::Texture2D>*, TextureCount> all{};
    for (size_t i = 0; i < all.size(); ++i) all[i] = &(this->*entity_renderer::Members[i]);
    return all;
}

void EntityRenderer::Draw(fw::SpriteBatch& batch, bool withWashes) {
    const fw::Matrix transform = query::CameraTransform();
    // Immediate and additive: every glow is sent in program order and adds its brightness again.
    batch.Begin(fw::SpriteSortMode::Immediate, fw::BlendState::Additive, fw::SamplerState::PointClamp,
                fw::DepthStencilState::Default, fw::RasterizerState::CullCounterClockwise, nullptr, transform);
    DrawArmLight(batch);
    DrawDecorations(batch);
    DrawPlayerGlows(batch);
    DrawWeaponGlows(batch);
    DrawSparkleGlows(batch);
    DrawSmokeGlows(batch);
    DrawObjectGlows(batch);
    DrawFoeGlows(batch);
    // After the foes' glows, before the full-screen tints.
    DrawRespawnEffectAndShotGlows(batch);
    // A caller that passes false adds the washes itself through DrawWashes; doing both would lay
    // each tint on twice.
    if (withWashes) AddWashes(batch, CurrentWashes());
    // The slot is null until a mode set is registered and its decoration mode exists. The overlay
    // goes into this batch, so it has to be drawn before End.
    if (EditorMode* decor = EditorModes()[DecorModeSlot]) decor->Draw(batch);
    batch.End();
}

bool EntityRenderer::DecorationNearView(const DecorSprite& d, const fw::Rectangle& view) {
    // The near edges are tested against the view's near edge shifted by the parallax, the far edges
    // against its far edge; products are truncated as the draw's own shift is.
    const int x = static_cast<int>(d.Position.X);
    const int y = static_cast<int>(d.Position.Y);
    const int width = d.FrameWidth * DecorSprite::DrawScale;
    const int height = d.FrameHeight * DecorSprite::DrawScale;
    // The cast drops the fraction toward zero: an edge of 5 at factor 0.5 shifts by 2, an edge of
    // -5 by -2.
    const auto shift = [](int edge, float factor) { return static_cast<int>(static_cast<float>(edge) * factor); };
    const int left = view.X, top = view.Y, right = view.X + view.Width, bottom = view.Y + view.Height;
    // With a view left edge of 1000 and a parallax of 0.5 the shift is 500, so a box 128 wide
    // passes the left test from x = 1245, where 1245 - 500 + 128 = 873 exceeds 1000 - 128 = 872;
    // at 1244 the two are equal and it fails.
    return x - shift(left, d.Parallax.X) + width > left - DecorationMargin &&
           x - shift(right, d.Parallax.X) < right + DecorationMargin &&
           y - shift(top, d.Parallax.Y) + height > top - DecorationMargin &&
           y - shift(bottom, d.Parallax.Y) < bottom + DecorationMargin;
}

void EntityRenderer::DrawDecorations(fw::SpriteBatch& batch) {
    const Level* level = GameState::CurrentLevel.get();
    if (!level) return;
    // Decorations are drawn only in this layer, never in the level pass.
    const bool editing = GameplayScreen::EditorModeOn();
    const Camera* camera = GameState::CameraInstance.get();
    for (size_t i = 0; i < level->Decorations.size(); ++i) {
        DecorSprite& d = *level->Decorations[i];
        // The order of the tests matters: the camera is dereferenced only once it is known to
        // exist, and without one every decoration is drawn.
        if (editing || !camera || DecorationNearView(d, camera->View)) d.Draw(batch);
    }
}

// With the camera at X 1000 a foe at 1899 glows and one at 1900 does not; the vertical reach is
// 500 each way. Only the foe's position counts, not its size, so a large foe standing just outside
// loses its whole glow.
bool EntityRenderer::FoeGlowVisible(fw::Vector2 foe, fw::Vector2 camera) {
    return camera.X - FoeGlowHalfWidth < foe.X && foe.X < camera.X + FoeGlowHalfWidth &&
           camera.Y - FoeGlowHalfHeight < foe.Y && foe.Y < camera.Y + FoeGlowHalfHeight;
}

void EntityRenderer::DrawObjectGlows(fw::SpriteBatch& batch) const {
    const Level* level = GameState::CurrentLevel.get();
    if (!level) return;
    // The size is read again at each step, and entries are dereferenced unchecked, so the list
    // must not hold null.
    for (size_t i = 0; i < level->Objects.size(); ++i) level->Objects[i]->DrawGlow(batch, *this);
}

void EntityRenderer::DrawFoeGlows(fw::SpriteBatch& batch) const {
    const Level* level = GameState::CurrentLevel.get();
    if (!level) return;
    // A fixed window around the camera's centre, whatever the zoom; each kind draws its own light.
    const fw::Vector2 camera = GameState::CameraInstance ? GameState::CameraInstance->Position : fw::Vector2();
    for (size_t i = 0; i < level->Foes.size(); ++i) {
        Enemy& foe = *level->Foes[i];
        if (foe.Alive && FoeGlowVisible(foe.Position, camera)) foe.DrawGlow(batch, *this);
    }
}

void EntityRenderer::DrawRespawnEffectAndShotGlows(fw::SpriteBatch& batch) const {
    // Above the player for a while after a respawn, fading as the timer runs out.
    if (const Player* player = GameState::PlayerInstance.get(); player && player->RespawnTimer > 0.0f) {
        const float t = player->RespawnTimer;
        // Full strength, alpha 254, down to 1000 on the timer, then a linear fade: at 600 the fade
        // is (1000 - 600) / 4 = 100 and the alpha 154, and close to 0 it is about 4.
        const int fade = t < 1000.0f ? static_cast<int>((1000.0f - t) / 4.0f) : 0;
        // The zero origin makes the point 20 left of and 100 above the player's position the
        // corner of the sprite, which is drawn at four times its size.
        batch.Draw(RespawnGlow, player->Position - fw::Vector2(20.0f, 100.0f), std::nullopt,
                   fw::Color::FromInts(255, 255, 255, 254 - fade), 0.0f, fw::Vector2(0.0f, 0.0f), 4.0f,
                   fw::SpriteEffects::None, 1.0f);
    }
    // Effects and shots shine wherever they are; each kind draws its own light.
    for (size_t i = 0; i < GameState::TimedEffects.size(); ++i) GameState::TimedEffects[i]->DrawGlow(batch, *this);
    for (size_t i = 0; i < GameState::Projectiles.size(); ++i) GameState::Projectiles[i]->DrawGlow(batch, *this);
}

}  // namespace game
