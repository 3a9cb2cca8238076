/*
 * Supplies what a foe does when its kind overrides nothing, plus the building blocks kinds use in
 * their own hits and deaths. Hits, touches and blasts each consult Standard, and a field left
 * empty there means no reaction. Damage only lowers Health; the death itself waits for the next
 * Update, which calls Die. The death helpers append bursts and fragments to GameState's shared
 * lists, and the fragment helpers draw from GameState::SharedRandom, so adding or reordering a
 * draw changes the ones that follow.
 */
#include "enemies/Enemy.h"

#include <cmath>

#include "combat/DeathBurstEffect.h"
#include "combat/Projectile.h"
#include "combat/TumblingDebris.h"
#include "fw/ContentManager.h"
#include "fw/Texture2D.h"
#include "names/CueNames.h"
#include "player/Player.h"
#include "player/PlayerTuning.h"
#include "shared/GameState.h"

namespace game {

namespace {
namespace enemy {

constexpr int FragmentScatter = 16;  // half the square a run's fragments start in

}  // namespace enemy
}  // namespace

void Enemy::DrawPreview(fw::SpriteBatch&, fw::Vector2) {}
void Enemy::Draw(fw::SpriteBatch&) {}
void Enemy::TakeHit(Projectile& shot) {
    if (Standard.HitFlashMs) TakeHitStandard(shot, *Standard.HitFlashMs, Standard.HitDebris);
}

void Enemy::Update(const fw::GameTime& gameTime) {
    if (HitFlash > 0.0f) HitFlash -= static_cast<float>(gameTime.ElapsedGameTime.Milliseconds());
    // The countdown can overshoot: 5 ms left and a 16 ms frame give -11, which is put back to 0.
    if (HitFlash < 0.0f) HitFlash = 0.0f;
    // Die has to clear Alive, normally through BeginDying; while Alive stays set, this calls Die
    // again on every update.
    if (Health <= 0 && Alive) Die();
}

void Enemy::Die() {}
void Enemy::OnStoodOn() {}
void Enemy::TouchPlayer() {
    if (Standard.ContactDamage) TouchPlayerStandard(*Standard.ContactDamage);
}

void Enemy::OnAreaHit() {
    if (Standard.BlastEmptiesHealth) Health = 0;
}

bool Enemy::CatchesBomb(const fw::Rectangle&, bool) { return false; }
void Enemy::UpdateOffView(const fw::GameTime&) {}
void Enemy::DrawGlow(fw::SpriteBatch&, const GlowTextures&) {}

bool Enemy::TakeHitStandard(Projectile& shot, float flashMs, ImpactDebris debris) {
    if (Health < 1) return false;
    GameState::PlaySound(cue::CueFoeHit, Position);
    HitFlash = flashMs;
    // Health may go below zero, 3 less 5 leaving -2, which is why the death test in Update is "0
    // or below" and not "equal to 0".
    Health -= shot.Damage;
    if (debris == ImpactDebris::Standard) shot.SpawnImpactDebris(0, Position);
    if (debris == ImpactDebris::Alternate) shot.SpawnImpactDebrisAlt(0, Position);
    shot.OnHitWall(0, 0);
    return true;
}

void Enemy::DeflectShot(Projectile& shot) {
    GameState::PlaySound(cue::CueFoeDeflect, Position);
    shot.SpawnImpactDebris(0, Position);
    shot.Velocity = fw::Vector2(0.0f, GlancingShotSpeed);
    shot.Position += shot.Velocity * 2.0f;
}

void Enemy::TouchPlayerStandard(int damage) {
    Player* player = GameState::PlayerInstance.get();
    if (!player) return;
    // Thrown away from the foe's side: a foe exactly at the player's centre throws him right.
    const fw::Vector2 knock = Position.X <= player->Position.X + playertuning::BodyHalf ? fw::Vector2(10.0f, -12.0f)
                                                                                        : fw::Vector2(-10.0f, -12.0f);
    player->TakeDamage(damage, 0, knock);
}

bool Enemy::BeginDying() {
    if (!Alive) return false;
    Alive = false;
    return true;
}

void Enemy::DeathBurst(const char* deathCue) {
    GameState::TimedEffects.push_back(std::make_shared<DeathBurstEffect>(Position));
    GameState::PlaySound(deathCue, Position);
}

// The debris list shares ownership of the fragment, so the returned reference is good for
// adjusting the piece right after the call but not for keeping once the list drops it.
TumblingDebris& Enemy::AddFragment(int kind, fw::Vector2 at, fw::Vector2 velocity, int width, int height) {
    fw::Random& random = GameState::SharedRandom;
    const float spin = static_cast<float>(random.Next(-18, 18));
    const float whole = static_cast<float>(random.Next(52, 70));
    // A whole part from 52 to 69 plus thousandths, so 60 and 250 give 60.25; the fraction makes it
    // rare for two pieces to share a depth.
    const float depth = whole + static_cast<float>(random.Next(1000)) / 1000.0f;
    auto fragment = std::make_shared<TumblingDebris>(at, velocity, width, height, spin, depth, kind);
    GameState::Debris.push_back(fragment);
    return *fragment;
}

TumblingDebris& Enemy::AddThrownFragment(int kind, fw::Vector2 at, int vyMinTenths, int vyMaxTenths, int width,
                                         int height) {
    fw::Random& random = GameState::SharedRandom;
    const float vx = static_cast<float>(random.Next(-100, 100)) / 10.0f;
    // Whole tenths are drawn and then divided, so the run's -40 and -30 give speeds from -4.0 to
    // -3.1, negative being up.
    const float vy = static_cast<float>(random.Next(vyMinTenths, vyMaxTenths)) / 10.0f;
    return AddFragment(kind, at, fw::Vector2(vx, vy), width, height);
}

void Enemy::DebrisRun(int firstKind, int count) const {
    fw::Random& random = GameState::SharedRandom;
    for (int k = 0; k < count; ++k) {
        const float ox = static_cast<float>(random.Next(-enemy::FragmentScatter, enemy::FragmentScatter));
        const float oy = static_cast<float>(random.Next(-enemy::FragmentScatter, enemy::FragmentScatter));
        // The kind advances with the loop: firstKind 20 and count 3 throw kinds 20, 21 and 22. A
        // count of 0 throws nothing.
        AddThrownFragment(firstKind + k, Position + fw::Vector2(ox, oy), -40, -30);
    }
}

std::shared_ptr<fw::Texture2D> Enemy::LoadSheet(const char* asset) {
    if (GameState::Content) return GameState::Content->LoadTexture(asset);
    return fw::Texture2D::Placeholder(asset);
}

fw::Rectangle Enemy::Bounds() const { return BoundsAt(Position, Size); }

fw::Rectangle Enemy::BoundsAt(fw::Vector2 centre, fw::Vector2 size) {
    const int w = static_cast<int>(size.X);
    const int h = static_cast<int>(size.Y);
    // The halves are integer divisions, so an odd size reaches one unit farther right and down:
    // centre 100.7 and width 65 give a left edge of 68 and a right edge of 133.
    return {static_cast<int>(centre.X) - w / 2, static_cast<int>(centre.Y) - h / 2, w, h};
}

fw::Vector2 Enemy::DirectionFromAngle(float angle) {
    double a = static_cast<double>(angle);
    return {static_cast<float>(std::sin(a)), static_cast<float>(-std::cos(a))};
}

}  // namespace game
