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

constexpr float SwivelOriginX = 18.0f;
constexpr float SwivelOriginY = 11.0f;
constexpr float SwivelLeftDraw = -100.0f;  // mirrored, the gun's pivot sits near the sheet's right end
const fw::Rectangle SwivelMount(8, 12, 20, 9);
constexpr float SwivelMountX = -40.0f;
constexpr float SwivelPreviewMountX = -36.0f;
constexpr float SwivelMountY = 4.0f;

// The ten fragments of its death, kinds 110 on: sizes in world units.
struct SwivelFragment {
    int Width, Height;
};
constexpr int SwivelFirstFragment = 110;
constexpr SwivelFragment SwivelFragments[] = {{48, 56}, {48, 48}, {56, 40}, {48, 48}, {32, 52},
                                              {64, 64}, {48, 48}, {28, 24}, {64, 52}, {56, 12}};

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
    Frame = 1;  // the first quiet phase is one step short
    Facing = -1;
    Texture = LoadSheet(asset::AssetSwivelCannonSheet);
}

void SwivelCannon::DrawPreview(fw::SpriteBatch& batch, fw::Vector2 at) {
    batch.Draw(Texture, at, fw::Rectangle(Frame * GunWidth, 0, GunWidth, GunHeight), fw::Color::White(), 0.0f,
               fw::Vector2(SwivelOriginX, SwivelOriginY), 4.0f, fw::SpriteEffects::None, Depth);
    batch.Draw(Texture, at + fw::Vector2(SwivelPreviewMountX, SwivelMountY), SwivelMount, fw::Color::White(), 0.0f,
               fw::Vector2(0.0f, 0.0f), 4.0f, fw::SpriteEffects::None, Depth);
}

void SwivelCannon::Draw(fw::SpriteBatch& batch) {
    const fw::Rectangle source(Frame * GunWidth, Row * GunHeight, GunWidth, GunHeight);
    const fw::Vector2 origin(SwivelOriginX, SwivelOriginY);
    if (Facing == -1) {
        batch.Draw(Texture, Position + fw::Vector2(SwivelLeftDraw, 0.0f), source, fw::Color::White(), 0.0f, origin,
                   4.0f, fw::SpriteEffects::FlipHorizontally, Depth);
    } else {
        batch.Draw(Texture, Position, source, fw::Color::White(), 0.0f, origin, 4.0f, fw::SpriteEffects::None,
                   Depth + 0.1f);
    }
    batch.Draw(Texture, Position + fw::Vector2(SwivelMountX, SwivelMountY), SwivelMount, fw::Color::White(), 0.0f,
               fw::Vector2(0.0f, 0.0f), 4.0f, fw::SpriteEffects::None, Depth + 0.2f);
}

void SwivelCannon::Update(const fw::GameTime& gameTime) {
    FrameTimer += static_cast<float>(gameTime.ElapsedGameTime.Milliseconds());
    if (FrameTimer > StepMs) {
        FrameTimer = 0.0f;
        ++Frame;
        if (Row == FiringRow && Frame == ShotFrame) Fire();
        if (Frame >= StepsPerPhase) {
            Frame = 0;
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
    int kind = SwivelFirstFragment;
    for (const SwivelFragment& f : SwivelFragments) AddThrownFragment(kind++, Position, -40, -30, f.Width, f.Height);
}

}  // namespace game
