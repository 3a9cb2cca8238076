/*
 * Sets up a boss that bobs in place until its fight starts, then runs one fight step a frame and
 * turns what the step asks for into shots, foes, effects and sounds. Update copies the fight's
 * state into a plain value, hands it to Step together with a Spawner, and writes it back in two
 * parts, the frame's state and the maw's own fields. The Spawner works on the shared game state:
 * its random generator, its object lists and the current level. Bombs enter through CatchesBomb,
 * which changes the members directly.
 */
#include "enemies/bosses/ChainedMaw.h"

#include "combat/AimedRay.h"
#include "combat/FoeBullet.h"
#include "combat/ImpactEffect.h"
#include "combat/Particle.h"
#include "enemies/contact/CarrierMinion.h"
#include "enemies/contact/FallingCrate.h"
#include "level/Level.h"
#include "names/AssetNames.h"
#include "names/KindNames.h"
#include "objects/features/OneShotEffect.h"
#include "objects/features/TriggeredAnimProp.h"
#include "player/Player.h"
#include "shared/Camera.h"
#include "shared/GameState.h"

namespace game {

namespace {
namespace maw {

// Entry 0 runs only after the table wraps: the fight opens with the roar and then entry 1.
const int ActionTable[ChainedMaw::TableLength] = {
    ChainedMaw::Shudder,      ChainedMaw::Beams,      ChainedMaw::Volleys,      ChainedMaw::Minions,
    ChainedMaw::CeilingButts, ChainedMaw::AimedShots, ChainedMaw::Shiver,       ChainedMaw::Beams,
    ChainedMaw::CueCycles,    ChainedMaw::Volleys,    ChainedMaw::CeilingButts, ChainedMaw::Minions,
    ChainedMaw::AimedShots};

constexpr float IdleBob = 4.0f;  // the waiting bob's reach about the spawn height
constexpr float IdleStepMs = 100.0f;
constexpr int IdleLastFrame = 4;
constexpr int IdleRestartFrames = 3;  // past its last frame the idle loop restarts at 0..2
constexpr SheetAnimation IdlePose{.FrameMs = IdleStepMs, .Last = IdleLastFrame};
constexpr float BeamShotStep = 24.0f;
constexpr int BeamShotDamage = 3;
constexpr int RedFlashLow = 10;  // the red tint is renewed while below this
constexpr int RedFlashMin = 30;
constexpr int RedFlashMax = 90;
constexpr float CrateDropY = 64.0f;
constexpr int CrateLeadX = 40;
constexpr float LinkSpacing = 24.0f;
constexpr float FirstLinkX = 184.0f;
constexpr int RecoilMin = 10;
constexpr int RecoilMax = 14;
constexpr int RecoilFade = 2;  // units a frame the recoil comes back
constexpr int ShotDamage = 3;
constexpr int MinionDamage = 3;

// With no player this gives the origin, so callers need no check of their own: a crate then falls
// at 832, its leftmost place.
fw::Vector2 PlayerCorner() {
    return GameState::PlayerInstance ? GameState::PlayerInstance->Position : fw::Vector2(0.0f, 0.0f);
}

float RandomBetween(int min, int max) { return static_cast<float>(GameState::SharedRandom.Next(min, max)); }

// What its fight makes, made in the game.
class Spawner : public ChainedMaw::Sink {
public:
    explicit Spawner(ChainedMaw& boss) : boss(boss) {}

    void Sound(const char* cue, fw::Vector2 at) override { GameState::PlaySound(cue, at); }
    void Shake(float strength, float decay) override {
        if (GameState::CameraInstance) GameState::CameraInstance->Shake(strength, decay);
    }
    bool PlayerRightOf(float x) override { return PlayerCorner().X > x; }
    float BeamAim(int, fw::Vector2 from) override {
        // The angle is returned even when there is no level to hold the mark. The mark goes on the
        // middle of the player's body, half a body in from the corner.
        const float angle = BossFrame::AimAtPlayerFrom(from);
        if (Level* level = GameState::CurrentLevel.get())
            level->Objects.push_back(std::make_shared<OneShotEffect>(
                PlayerCorner() + fw::Vector2(playertuning::BodyHalf, playertuning::BodyHalf)));
        return angle;
    }
    void BeamRay(int, fw::Vector2 from, float angle) override {
        auto ray = std::make_shared<AimedRay>(from, Enemy::DirectionFromAngle(angle) * BeamShotStep);
        ray->Damage = BeamShotDamage;
        GameState::Projectiles.push_back(ray);
        // A beam sends a ray on each frame it fires; this test keeps those rays from drawing the
        // tint anew every time.
        if (GameState::TintCounter1 < RedFlashLow)
            GameState::TintCounter1 = GameState::SharedRandom.Next(RedFlashMin, RedFlashMax);
    }
    void VolleyShot(fw::Vector2 from, fw::Vector2 velocity) override { Fire(from, velocity); }
    // The direction is taken from aimedFrom but the shot starts at from, so where the two differ
    // its path runs parallel to the aimed line.
    void AimedShot(fw::Vector2 from, fw::Vector2 aimedFrom) override {
        Fire(from, Enemy::DirectionFromAngle(BossFrame::AimAtPlayerFrom(aimedFrom)) * ChainedMaw::AimedShotSpeed);
    }
    // Written straight to the boss: Recoil is no part of Fight, so the write-back in Update
    // doesn't undo it.
    void Recoil() override { boss.Recoil = GameState::SharedRandom.Next(RecoilMin, RecoilMax); }
    void MuzzleFlash(fw::Vector2 at) override { GameState::TimedEffects.push_back(std::make_shared<ImpactEffect>(at)); }
    void Crate() override;
    void Minion(fw::Vector2 mouth) override;
    void ShudderSmoke(fw::Vector2 centre) override;
    int Random(int min, int max) override { return GameState::SharedRandom.Next(min, max); }
    void UnknownAction(int action) override { boss.LogUnknownAction(action); }

private:
    void Fire(fw::Vector2 from, fw::Vector2 velocity) const {
        auto shot = std::make_shared<FoeBullet>(from, velocity);
        shot->Depth = boss.Depth + RandomBetween(10, 100) / 100.0f;
        shot->Damage = ShotDamage;
        GameState::Projectiles.push_back(shot);
    }

    ChainedMaw& boss;
};

void Spawner::Crate() {
    Level* level = GameState::CurrentLevel.get();
    // Without a level no crate falls and no prop shakes.
    if (!level) return;
    const float x = static_cast<float>(ChainedMaw::CrateDropX(PlayerCorner().X));
    level->Foes.push_back(std::make_shared<FallingCrate>(fw::Vector2(x, CrateDropY)));
    for (size_t i = 0; i < level->Objects.size(); ++i)
        if (auto* prop = dynamic_cast<TriggeredAnimProp*>(level->Objects[i].get())) prop->Shake();
}

void Spawner::Minion(fw::Vector2 mouth) {
    const fw::Vector2 at = mouth + fw::Vector2(RandomBetween(-16, 16), RandomBetween(-16, 16));
    auto minion = std::make_shared<CarrierMinion>(at);
    minion->Depth = boss.Depth + RandomBetween(0, 3000) / 100.0f;
    minion->ContactDamage = MinionDamage;
    if (Level* level = GameState::CurrentLevel.get()) level->Foes.push_back(minion);
}

void Spawner::ShudderSmoke(fw::Vector2 centre) {
    const int x = static_cast<int>(centre.X);
    const int y = static_cast<int>(centre.Y);
    const int d = static_cast<int>(boss.Depth);
    fw::Random& random = GameState::SharedRandom;
    for (int i = 0; i < 7; ++i) {
        const int scale = random.Next(3, 8);
        const fw::Vector2 at(RandomBetween(x - 100, x + 140), RandomBetween(y + 32, y + 64));
        const fw::Vector2 velocity(RandomBetween(-1, 1), RandomBetween(-4, 0));
        // The upper bound grows with i, so later puffs can lie at greater depths: for a boss depth
        // of 40, puff 3 draws between 42 and 45 and adds 0.33.
        const float depth = RandomBetween(d + 2, d + 2 + i) + 0.33f;
        GameState::Particles.push_back(std::make_shared<Particle>(at, velocity, 16, 16, 255.0f, fw::Color::White(),
                                                                  scale, kind::KindParticleSmokePuff, depth, 20));
    }
}

}  // namespace maw
}  // namespace

const fw::Vector2 ChainedMaw::ArenaSectionAt{1760.0f, 256.0f};

ChainedMaw::ChainedMaw(fw::Vector2 position)
    : BossFrame(position, Setup{kind::KindChainedMaw,
                                {200.0f, 160.0f},
                                DefaultHealth,
                                std::vector<int>(maw::ActionTable, maw::ActionTable + TableLength),
                                Roar}) {
    // WaitBobbing only turns this velocity round at its limits, so with a zero start the maw would
    // hang still.
    Velocity = {0.0f, -1.0f};
    FlashRowOffset = FlashRows;
    // The links start in a row at 184, 208, 232 and 256 to the right of the spawn point.
    for (int i = 0; i < Links; ++i)
        Chain[i].Position = position + fw::Vector2(maw::FirstLinkX + maw::LinkSpacing * i, 0.0f);
    Texture = LoadSheet(asset::AssetMawBody);
    PartTexture = LoadSheet(asset::AssetMawLink);
    BeamTexture = LoadSheet(asset::AssetMawBeam);
    ArenaSectionTexture = LoadSheet(asset::AssetMawSection);
}

ChainedMaw::Fight ChainedMaw::FightNow() const {
    // Both parts are copied, so a step run on the result leaves the boss unchanged until Update
    // writes it back.
    return {FightStateNow(), static_cast<const ChainedMawFields&>(*this)};
}

// Holds a reference to Actions, so the result must not outlive the boss.
ChainedMaw::Setting ChainedMaw::SettingNow() const { return {Actions, SpawnPosition}; }

void ChainedMaw::Update(const fw::GameTime& gameTime) {
    if (Dying > 0) {
        DyingUpdate(gameTime);
        return;
    }
    const int ms = ElapsedMs(gameTime);
    // Fades before the step, so a shot fired in this frame keeps its full recoil. A recoil of 12
    // is gone after six frames.
    Recoil = Recoil > 0 ? Recoil - maw::RecoilFade : 0;
    if (ActionIndex == Waiting) {
        WaitBobbing(ms);
        return;
    }
    Fight fight = FightNow();
    maw::Spawner spawner(*this);
    Step(fight, SettingNow(), spawner, ms);
    // The frame's state and the maw's own fields go back separately. Without the second write,
    // changes to the beam timer, the aims and the chain would be lost each frame.
    KeepFightState(fight);
    static_cast<ChainedMawFields&>(*this) = fight;
    Enemy::Update(gameTime);
}

// Before the fight: a gentle bob about the spawn height and the idle frames; no base update.
void ChainedMaw::WaitBobbing(int ms) {
    // The move comes before the tests, so the maw turns one unit past the reach: from a spawn
    // height of 256 it goes up to 251, then down to 261.
    Position += Velocity;
    if (Position.Y > SpawnPosition.Y + maw::IdleBob) Velocity.Y = -1.0f;
    if (Position.Y < SpawnPosition.Y - maw::IdleBob) Velocity.Y = 1.0f;
    if (Advance(FrameTimer, Frame, maw::IdlePose, static_cast<float>(ms)).Ended)
        Frame = GameState::SharedRandom.Next(maw::IdleRestartFrames);
}

int ChainedMaw::CrateDropX(float playerX) {
    int x = static_cast<int>(playerX) + maw::CrateLeadX;
    // Crates may fall at 832 to 896, 1024 to 1088 and 1216 to 1280; anything between goes to the
    // nearer edge. A player at 900 gives 940, moved to 896; one at 930 gives 970, moved to 1024.
    // The midpoints 960 and 1152 go right.
    if (x < 832) x = 832;
    if (x >= 897 && x <= 959) x = 896;
    if (x >= 960 && x <= 1023) x = 1024;
    if (x >= 1089 && x <= 1151) x = 1088;
    if (x >= 1152 && x <= 1215) x = 1216;
    if (x > 1280) x = 1280;
    return x;
}

fw::Vector2 ChainedMaw::Muzzle() const { return Position + MuzzleOffset; }

bool ChainedMaw::CatchesBomb(const fw::Rectangle& bombBox, bool grenade) {
    // The box must lie wholly inside the mouth; on refusal nothing changes.
    if (!TakesBombIn(CurrentAction, grenade) || !MouthAt(Position, grenade).Contains(bombBox)) return false;
    // These are the members, not the copy Step works on, so a call made during Step would be
    // overwritten by Update's write-back.
    CurrentAction = Shudder;
    Frame = 0;
    FrameTimer = 0.0f;
    Health -= grenade ? 10 : 35;
    BeamTimer = 0.0f;
    BeamAngle1 = 0.0f;
    BeamAngle2 = 0.0f;
    return true;
}

}  // namespace game
