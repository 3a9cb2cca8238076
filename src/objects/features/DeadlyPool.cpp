/*
 * Catches a player who falls into a pool of liquid, and swallows shots that reach it. OnTouch does
 * the catching by setting the player's own RewardTimer, which also marks him as caught, so the
 * pool keeps no state of its own about him. Update only feeds dust into the shared particle list.
 * The contact test and the dust go by Size, which the level file can change, not by the default
 * Side.
 */
#include "objects/features/DeadlyPool.h"

#include <memory>

#include "combat/Particle.h"
#include "combat/Projectile.h"
#include "fw/SpriteBatch.h"
#include "level/LevelKeys.h"
#include "names/AssetNames.h"
#include "names/CueNames.h"
#include "names/KindNames.h"
#include "player/Player.h"
#include "progress/Achievements.h"
#include "shared/GameState.h"

namespace game {

namespace {
namespace deadly_pool {

constexpr float InsetLeft = 12.0f;    // the player's X must be right of the pool's X less this
constexpr float PlayerWidth = 48.0f;  // ...and his X plus this left of its right edge
constexpr float WallNudge = 2.0f;
constexpr float DustDepth = 70.6456f;
const fw::Color Liquid(50, 255, 50, 255);

}  // namespace deadly_pool
}  // namespace

DeadlyPool::DeadlyPool(fw::Vector2 position) {
    Kind = kind::KindTouchRewardObject;
    Position = position;
    Size = {static_cast<float>(Side), static_cast<float>(Side)};
    Depth = RandomDepth(88.0, 100, 100.0);
    Texture = LoadSheet(asset::AssetDeadlyPool);
}

ShotScan DeadlyPool::ReactToShot(Projectile& shot, const fw::Rectangle& shotBox) {
    if (shotBox.Intersects(ContactBox())) shot.Alive = false;
    // The scan goes on whether or not the shot was hit; a hit is reported only through its Alive
    // flag.
    return ShotScan::Continue;
}

void DeadlyPool::DrawPreview(fw::SpriteBatch& batch, fw::Vector2 at) {
    DrawFrame(batch, Texture, SizeBox(), at, 0, {.Colour = fw::Color(173, 255, 47, 255), .Depth = Depth});
}

void DeadlyPool::Draw(fw::SpriteBatch& batch) {
    DrawFrame(batch, GameState::FadeTexture, SizeBox(), Position, 0, {.Colour = deadly_pool::Liquid, .Depth = Depth});
}

void DeadlyPool::Update(const fw::GameTime&) {
    fw::Random& random = GameState::SharedRandom;
    const int width = static_cast<int>(Size.X);
    // The fallback to 1 keeps the random range from being empty when the pool has no width.
    const float x = Position.X + static_cast<float>(random.Next(0, width > 0 ? width : 1));
    const float rise = -0.5f - static_cast<float>(random.NextDouble());
    const int frame = random.Next(0, 3);
    const float alpha = static_cast<float>(random.Next(222, 300));
    const int rate = random.Next(4, 10);
    // The same random value is passed twice, for width and height, so each fleck is square. It
    // rises by 0.5 to 1.5 a frame.
    GameState::Particles.push_back(std::make_shared<Particle>(
        fw::Vector2(x, Position.Y - 4.0f), fw::Vector2(0.0f, rise), frame, frame, alpha, fw::Color(0, 255, 0, 255), 1,
        kind::KindParticleFleck, deadly_pool::DustDepth, rate));
}

void DeadlyPool::OnTouch(const std::string&) {
    Player* p = GameState::PlayerInstance.get();
    if (!p || p->Riding) return;
    // He must be well inside, not just brushing the rim. For a pool at X 1000 and 192 wide, his X
    // must lie strictly between 988 and 1144.
    const bool inside = p->Position.X > Position.X - deadly_pool::InsetLeft &&
                        p->Position.X + deadly_pool::PlayerWidth < Position.X + Size.X;
    // Without the timer test, each further contact during the hold would start the full second
    // again and repeat the sound.
    if (!inside || p->RewardTimer >= 1.0f) return;
    if (GameState::AchievementsInstance) GameState::AchievementsInstance->Check(Achievement::FellInTheDeadlyPool);
    GameState::PlaySound(cue::CueDeadlyPool, p->Position);
    // Held, then sent back to the checkpoint.
    p->RewardTimer = HoldMs;
    // He is lifted to 64 above the pool's top edge for the hold. The sound comes before this, so
    // it plays where he fell in.
    p->Position.Y = Position.Y - 64.0f;
    p->Invulnerable = 0;
    p->WallJumpLock = 0;
    p->ResetAbilities();
    // A player caught against a wall is moved 2 away from it.
    if (p->WallLeft) p->Position.X += deadly_pool::WallNudge;
    if (p->WallRight) p->Position.X -= deadly_pool::WallNudge;
}

const ObjectPropertyList& DeadlyPool::FileProperties() {
    static const ObjectPropertyList Properties{{objectfile::AreaSize()}};
    return Properties;
}

}  // namespace game
