/*
 * Runs a cannon foe that plays an opening and then alternates rests with volleys of three bullets.
 * Each update counts the shot cooldown down, runs the one sheet clock, lets Step move the picture
 * on and fire, and only then turns the cannon, so a volley leaves by the facing set before that
 * turn. Stage and Frame carry the state between updates and also pick the picture. Death drops
 * loot, adds a gunner to the level's foes and scatters fragments.
 */
#include "enemies/shooters/BigCannon.h"

#include "combat/FoeBullet.h"
#include "combat/TumblingDebris.h"
#include "enemies/shooters/HoppingGunner.h"
#include "fw/SpriteBatch.h"
#include "level/Level.h"
#include "level/LevelKeys.h"
#include "names/AssetNames.h"
#include "names/CueNames.h"
#include "names/KindNames.h"
#include "player/Player.h"
#include "player/PlayerTuning.h"
#include "shared/GameState.h"

namespace game {

namespace {

namespace cannon {
constexpr float BodyShift = 20.0f;  // forward of the centre
constexpr float BodyRise = 32.0f;
constexpr float MuzzleReach = 32.0f;
constexpr float MuzzleMiddle = -56.0f;
constexpr float MuzzleHigh = -72.0f;
constexpr float MuzzleLow = -40.0f;
const fw::Vector2 DeathCueOffset(-64.0f, -48.0f);
constexpr int SmokeTrailFrames = 30;
constexpr float LeastSideSpeed = 6.0f;  // large fragments slower sideways are pushed out to this
}  // namespace cannon

}  // namespace

BigCannon::BigCannon(fw::Vector2 position) {
    // The upper bound is exclusive, so the first wait is 60 to 179 updates. It already runs during
    // the opening, and only what is left then delays the first volley.
    ShotCooldown = GameState::SharedRandom.Next(60, 180);
    KindName = kind::KindBigCannon;
    Standard = {.HitFlashMs = FlashMs, .HitDebris = ImpactDebris::Alternate, .ContactDamage = ContactDamage};
    Position = SpawnPosition = position;
    Size = {128.0f, 128.0f};
    Depth = 70.0f + static_cast<float>(GameState::SharedRandom.Next(1000)) / 1000.0f;
    Health = StartHealth;
    Facing = 1;
    Texture = LoadSheet(asset::AssetBigCannonSheet);
}

void BigCannon::DrawPreview(fw::SpriteBatch& batch, fw::Vector2 at) {
    DrawFrame(batch, Texture, BodySheet,
              fw::Vector2(static_cast<float>(static_cast<int>(at.X)) + cannon::BodyShift,
                          static_cast<float>(static_cast<int>(at.Y)) - cannon::BodyRise),
              {Frame, Stage}, {.Effects = Flip, .Depth = Depth});
}

void BigCannon::Draw(fw::SpriteBatch& batch) {
    // The same frame whether or not it flashes: this kind shows no hit.
    const fw::Vector2 at(
        static_cast<float>(static_cast<int>(Position.X)) + cannon::BodyShift * static_cast<float>(Facing),
        static_cast<float>(static_cast<int>(Position.Y)) - cannon::BodyRise);
    DrawFrame(batch, Texture, BodySheet, at, {Frame, Stage}, {.Effects = Flip, .Depth = Depth});
}

void BigCannon::Update(const fw::GameTime& gameTime) {
    if (ShotCooldown > 0) --ShotCooldown;
    if (const Player* player = GameState::PlayerInstance.get()) {
        const fw::Vector2 p = player->Position;
        // The raw Position.X is compared, without the half body width FacePlayer adds: with the
        // cannon at X 1000 the player must be between 600 and 1400, both excluded. The Stage and
        // Frame tests keep the jump from setting a later frame back.
        if (p.X > Position.X - WakeWidth && p.X < Position.X + WakeWidth && p.Y > Position.Y - WakeHeight &&
            p.Y < Position.Y + WakeHeight && Stage == 0 && Frame <= 0)
            Show(Clock(), 1);  // woken: the opening goes on from its second frame
    }
    // The elapsed time enters the clock here; the Advance calls in Step are given no time and need
    // this to come first.
    RunClock(Clock(), static_cast<float>(gameTime.ElapsedGameTime.Milliseconds()));
    Step();
    FacePlayer();
    Enemy::Update(gameTime);
}

void BigCannon::Step() {
    if (Stage != 0) {
        if (ShotCooldown > 0) return;
        const SheetStep step = Advance(Clock(), VolleyPose);
        // Frame 2 can stay up for several updates; asking for a step as well fires once on
        // reaching it instead of on each of them.
        if (step && Frame == VolleyFrame) Volley();
        if (step.Ended) {
            Stage = 1;
            ShotCooldown = VolleyPause;
        }
    } else if (Advance(Clock(), OpeningPose).Ended) {
        Stage = 1;
    }
}

void BigCannon::FacePlayer() {
    bool right = Velocity.X > 0.0f;
    // A moving cannon looks where it goes, one at rest looks at the player's centre. With no
    // player, or with that centre exactly at its own X, it faces left.
    if (Velocity.X == 0.0f) {
        const Player* player = GameState::PlayerInstance.get();
        right = player && player->Position.X + playertuning::BodyHalf > Position.X;
    }
    Facing = right ? 1 : -1;
    Flip = right ? fw::SpriteEffects::None : fw::SpriteEffects::FlipHorizontally;
}

void BigCannon::Volley() {
    GameState::PlaySound(cue::CueFoeShot, Position);
    const float f = static_cast<float>(Facing);
    // The three leave as a fan: the middle one flat, the others 2.5 up or down for each 10
    // forward. Y grows downward, so -72 is the highest muzzle.
    std::shared_ptr<FoeBullet> shots[] = {
        std::make_shared<FoeBullet>(Position + fw::Vector2(f * cannon::MuzzleReach, cannon::MuzzleMiddle),
                                    fw::Vector2(f * ShotSpeed, 0.0f)),
        std::make_shared<FoeBullet>(Position + fw::Vector2(f * cannon::MuzzleReach, cannon::MuzzleHigh),
                                    fw::Vector2(f * ShotSpeed, -ShotSpread)),
        std::make_shared<FoeBullet>(Position + fw::Vector2(f * cannon::MuzzleReach, cannon::MuzzleLow),
                                    fw::Vector2(f * ShotSpeed, ShotSpread)),
    };
    for (auto& shot : shots) shot->Depth = Depth + static_cast<float>(GameState::SharedRandom.Next(10, 100)) / 100.0f;
    for (auto& shot : shots) shot->Damage = ShotDamage;
    for (auto& shot : shots) GameState::Projectiles.push_back(shot);
}

void BigCannon::Die() {
    if (!BeginDying()) return;
    GameState::DropLoot(LootRolls, Position);
    // No burst: the wreck and the gunner it held are the show.
    GameState::PlaySound(cue::CueFoeDeathHeavy, Position + cannon::DeathCueOffset);
    auto gunner = std::make_shared<HoppingGunner>(Position);
    // Draws are 0 to 9, so half of them, 5 to 9, turn the gunner left and reverse the velocity it
    // was built with.
    if (GameState::SharedRandom.Next(10) > 4) {
        gunner->Facing = -1;
        gunner->Velocity = -gunner->Velocity;
    }
    if (Level* level = GameState::CurrentLevel.get()) level->Foes.push_back(gunner);
    Wreck();
}

void BigCannon::Wreck() {
    fw::Random& random = GameState::SharedRandom;
    const struct { int Kind, Size; } large[] = {{260, 32}, {261, 32}, {262, 48}};
    for (const auto& l : large) {
        const float vx = static_cast<float>(random.Next(-100, 100)) / 10.0f;
        const float vy = static_cast<float>(random.Next(-150, -70)) / 10.0f;
        TumblingDebris& d = AddFragment(l.Kind, Position, fw::Vector2(vx, vy), l.Size, l.Size);
        d.TrailFrames = cannon::SmokeTrailFrames;
        // Squaring compares the speed without its sign. The push is added, not set: 2.5 becomes
        // 8.5, -1 becomes -7 and 0 becomes 6, so no large piece starts slower sideways than 6.
        if (d.Velocity.X * d.Velocity.X < cannon::LeastSideSpeed * cannon::LeastSideSpeed)
            d.Velocity.X += d.Velocity.X >= 0.0f ? cannon::LeastSideSpeed : -cannon::LeastSideSpeed;
    }
    const int w = static_cast<int>(Size.X), h = static_cast<int>(Size.Y);
    for (int kind = 263; kind <= 273; ++kind) {
        // Size is 128 by 128, so each offset is -64 to 63 and the small pieces start spread over
        // the body.
        const float ox = static_cast<float>(random.Next(-w / 2, w / 2));
        const float oy = static_cast<float>(random.Next(-h / 2, h / 2));
        AddThrownFragment(kind, Position + fw::Vector2(ox, oy), -100, -50);
    }
}

const FoeProperties& BigCannon::FileProperties() {
    static const FoeProperties Properties{{
        foefile::WalkingFacing(),
    }};
    return Properties;
}

}  // namespace game
