/*
 * Runs a fixed gun on a two-phase clock, where the sheet row is the phase and the frame is the
 * step within it. Update changes the row whenever its frames run out, calls Fire once in the
 * firing row and reverses Facing after it; the mirrored picture, the muzzle and the bullet's
 * direction all read that one Facing. With five frames of 100 ms to a phase, a shot leaves about
 * once a second, to alternate sides.
 */
#include "enemies/shooters/SwivelCannon.h"

#include <memory>

#include "combat/FoeBullet.h"
#include "fw/Random.h"
#include "fw/SpriteBatch.h"
#include "names/AssetNames.h"
#include "names/CueNames.h"
#include "names/KindNames.h"
#include "shared/GameState.h"

namespace game {

namespace {
namespace swivelcannon {

constexpr float LeftDraw = -100.0f;  // mirrored, the gun's pivot sits near the sheet's right end
constexpr float MountX = -40.0f;
constexpr float PreviewMountX = -36.0f;
constexpr float MountY = 4.0f;

// The ten fragments of its death, kinds 110 on: sizes in world units.
struct Fragment {
    int Width, Height;
};
constexpr int FirstFragment = 110;
constexpr Fragment Fragments[] = {{48, 56}, {48, 48}, {56, 40}, {48, 48}, {32, 52},
                                  {64, 64}, {48, 48}, {28, 24}, {64, 52}, {56, 12}};

}  // namespace swivelcannon
}  // namespace

SwivelCannon::SwivelCannon(fw::Vector2 position) {
    KindName = kind::KindSwivelCannon;
    Standard = {.HitFlashMs = FlashMs,
                .HitDebris = ImpactDebris::Standard,
                .ContactDamage = ContactDamage,
                .BlastEmptiesHealth = true};
    Position = SpawnPosition = position;
    Size = {64.0f, 64.0f};
    Depth = 70.0f + static_cast<float>(GameState::SharedRandom.Next(100)) / 100.0f;
    Health = StartHealth;
    Show(Clock(), 1);  // the first quiet phase is one step short
    Facing = -1;
    Texture = LoadSheet(asset::AssetSwivelCannonSheet);
}

void SwivelCannon::DrawPreview(fw::SpriteBatch& batch, fw::Vector2 at) {
    DrawFrame(batch, Texture, GunSheet, at, Frame, {.Depth = Depth});
    DrawFrame(batch, Texture, MountSheet, at + fw::Vector2(swivelcannon::PreviewMountX, swivelcannon::MountY), 0,
              {.Depth = Depth});
}

void SwivelCannon::Draw(fw::SpriteBatch& batch) {
    // Flipping mirrors the picture inside its frame but leaves the origin at 18, which puts the
    // drawn pivot at 61 - 18 = 43, so the mirrored gun is shifted left to keep it on the mount.
    if (Facing == -1) {
        DrawFrame(batch, Texture, GunSheet, Position + fw::Vector2(swivelcannon::LeftDraw, 0.0f), {Frame, Row},
                  {.Effects = fw::SpriteEffects::FlipHorizontally, .Depth = Depth});
    } else {
        DrawFrame(batch, Texture, GunSheet, Position, {Frame, Row}, {.Depth = Depth + 0.1f});
    }
    DrawFrame(batch, Texture, MountSheet, Position + fw::Vector2(swivelcannon::MountX, swivelcannon::MountY), 0,
              {.Depth = Depth + 0.2f});
}

void SwivelCannon::Update(const fw::GameTime& gameTime) {
    const SheetStep step = Advance(Clock(), GunSheet, static_cast<float>(gameTime.ElapsedGameTime.Milliseconds()));
    if (step) {
        // A step is reported only on the update that changes the frame, so the shot leaves once
        // per firing phase, about 200 ms into it, and not on each update that shows this frame.
        if (Row == FiringRow && Frame == ShotFrame) Fire();
        if (step.Ended) {
            if (Row != QuietRow) {
                Row = QuietRow;
                Facing = -Facing;  // the gun swings to the other side
            } else {
                Row = FiringRow;
            }
        }
    }
    Enemy::Update(gameTime);
}

void SwivelCannon::Fire() {
    GameState::PlaySound(cue::CueFoeShot, Position);
    const float side = static_cast<float>(Facing);
    auto shot = std::make_shared<FoeBullet>(Position + fw::Vector2(side * MuzzleAhead, -MuzzleRise),
                                            fw::Vector2(side * ShotSpeed, 0.0f));
    shot->Depth = Depth - static_cast<float>(GameState::SharedRandom.Next(10, 100)) / 100.0f;
    GameState::Projectiles.push_back(shot);
}

void SwivelCannon::Die() {
    if (!BeginDying()) return;
    DeathBurst(cue::CueFoeDeathHeavy);
    int kind = swivelcannon::FirstFragment;
    // Kinds follow the table's order, from 110 for the 48 by 56 piece to 119 for the 56 by 12 one,
    // so reordering the sizes would pair them with other kinds.
    for (const swivelcannon::Fragment& f : swivelcannon::Fragments)
        AddThrownFragment(kind++, Position, -40, -30, f.Width, f.Height);
}

}  // namespace game
