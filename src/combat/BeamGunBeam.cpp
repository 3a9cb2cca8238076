/*
 * Moves a long piercing beam along one axis and damages the foes its box overlaps. Position is the
 * head, and Length tells how far the strip trails behind it; the hit box and both draw methods
 * derive their shape from these two and Angle. Update moves and lengthens the beam before it
 * builds the box, so the foes are tested against this frame's shape.
 */
#include "combat/BeamGunBeam.h"

#include "combat/EffectSupport.h"
#include "combat/ShotSupport.h"
#include "enemies/Enemy.h"
#include "fw/ContentManager.h"
#include "fw/SpriteBatch.h"
#include "level/GlowTextures.h"
#include "level/Level.h"
#include "names/AssetNames.h"
#include "shared/Camera.h"
#include "shared/GameState.h"

namespace game {

namespace {
namespace beamgunbeam {

constexpr int HalfWidth = 16;
constexpr int Reach = 64;  // the box runs this much past the length (and past the head going down or right)

}  // namespace beamgunbeam
}  // namespace

BeamGunBeam::BeamGunBeam(fw::Vector2 position, float angle) : Angle(angle) {
    Position = position;
    Damage = DefaultDamage;
    Depth = static_cast<float>(85.0 + GameState::SharedRandom.Next(0, 1000) / 100.0);
    if (GameState::Content) Texture = GameState::Content->LoadTexture(asset::AssetBeamShot);
    // The angle is compared exactly, so it must be one of the four Angle constants; no other value
    // sets a velocity here.
    if (angle == AngleDown) Velocity = {0.0f, Speed};
    if (angle == AngleUp) Velocity = {0.0f, -Speed};
    if (angle == AngleRight) Velocity = {Speed, 0.0f};
    if (angle == AngleLeft) Velocity = {-Speed, 0.0f};
}

fw::Rectangle BeamGunBeam::HitBox() const {
    const int x = fw::Trunc(Position.X);
    const int y = fw::Trunc(Position.Y);
    const int l = Length;
    // With the head at y 1000 and Length 300, the box runs from 764 to 1128: 236 behind the head
    // and 128 ahead.
    if (Angle == AngleDown)
        return {x - beamgunbeam::HalfWidth, y - l + beamgunbeam::Reach, 2 * beamgunbeam::HalfWidth,
                l + beamgunbeam::Reach};
    // Here the box starts at the head and only trails it: y 1000 and Length 300 give 1000 to 1364.
    if (Angle == AngleUp) return {x - beamgunbeam::HalfWidth, y, 2 * beamgunbeam::HalfWidth, l + beamgunbeam::Reach};
    if (Angle == AngleRight)
        return {x - l + beamgunbeam::Reach, y - beamgunbeam::HalfWidth, l + beamgunbeam::Reach,
                2 * beamgunbeam::HalfWidth};
    return {x, y - beamgunbeam::HalfWidth, l + beamgunbeam::Reach, 2 * beamgunbeam::HalfWidth};
}

void BeamGunBeam::Update(const fw::GameTime&) {
    Position = Position + Velocity;
    const Camera* camera = GameState::CameraInstance.get();
    const fw::Rectangle view = camera ? camera->View : fw::Rectangle();
    if (camera) {
        if (Position.X > static_cast<float>(view.Right() + ViewMargin) ||
            Position.X < static_cast<float>(view.Left() - ViewMargin) ||
            Position.Y > static_cast<float>(view.Bottom() + ViewMargin) ||
            Position.Y < static_cast<float>(view.Top() - ViewMargin))
            Alive = false;
    }
    // Grows before the box is built, so the first test already uses 300 rather than the starting
    // 200.
    if (Length < FullLength) Length += LengthStep;
    Level* level = GameState::CurrentLevel.get();
    if (!level || !camera) return;
    const fw::Rectangle box = HitBox();
    // The index and the held pointer stay valid even if a hit makes the foe list grow.
    for (size_t i = 0; i < level->Foes.size(); ++i) {
        const std::shared_ptr<Enemy> foe = level->Foes[i];
        if (foe->TestsPlayerShotsItself()) continue;
        const fw::Vector2 c = foe->Position;
        // The foe's own position must lie strictly inside the view; a box that merely reaches into
        // it is not enough.
        const bool inView = static_cast<float>(view.Left()) < c.X && c.X < static_cast<float>(view.Right()) &&
                            static_cast<float>(view.Top()) < c.Y && c.Y < static_cast<float>(view.Bottom());
        if (inView && foe->Bounds().Intersects(box)) foe->TakeHit(*this);
    }
}

void BeamGunBeam::Draw(fw::SpriteBatch& batch) {
    // The strip stretches from the head along its own x axis, so a quarter turn less than Angle
    // lays it out behind: moving right gives -Pi, which points left.
    DrawFrame(batch, Texture, BeamSheet.WithScale({static_cast<float>(Length), 8.0f}), shot::Snapped(Position), 0,
              {.Rotation = Angle - fw::PiOver2, .Depth = Depth});
}

void BeamGunBeam::OnHitWall(int, int) {}

void BeamGunBeam::DrawGlow(fw::SpriteBatch& batch, const GlowTextures& renderer) {
    DrawFrame(batch, renderer.BeamShotGlow, BeamGlowSheet.WithScale({static_cast<float>(Length), PixelScale}),
              shot::Snapped(Position), 0,
              {.Colour = fx::GlowWhite(200), .Rotation = Angle - fw::PiOver2, .Depth = 1.0f});
}

}  // namespace game
