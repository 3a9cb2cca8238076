/*
 * Brings the fortress into the game: it builds the boss, runs its frame, turns what its fight asks
 * for into shots, foes, sounds and particles, and takes the player's hits. A frame goes down one
 * of four paths: ending, dying, descent or fight. In the fight the state is copied out, stepped by
 * the rules with a Spawner as the sink, then written back, so the rules touch the world through
 * that sink. The volley and aiming helpers are static and take positions and actions as arguments,
 * which lets a step on a copy use them as well.
 */
#include "enemies/bosses/FinalFortress.h"

#include <algorithm>
#include <cmath>

#include "combat/AimedRay.h"
#include "combat/BossOrb.h"
#include "combat/FusedShell.h"
#include "combat/ImpactEffect.h"
#include "combat/LargeBossOrb.h"
#include "combat/LongBossMissile.h"
#include "combat/Particle.h"
#include "combat/Projectile.h"
#include "dialogue/TimedTableSpawner.h"
#include "enemies/contact/DartingHornet.h"
#include "enemies/contact/SwarmHopper.h"
#include "fw/Cue.h"
#include "level/Level.h"
#include "level/LevelQuery.h"
#include "names/AssetNames.h"
#include "names/CueNames.h"
#include "names/KindNames.h"
#include "objects/features/OneShotEffect.h"
#include "objects/features/SlidingMechanism.h"
#include "player/Player.h"
#include "player/PlayerTuning.h"
#include "shared/GameState.h"

namespace game {

namespace {
namespace fortress {

constexpr float TopHitMargin = 90.0f;  // a shot this far above the centre comes from above
constexpr float TopHitFallSpeed = 5.0f;
// With 1200 health the threshold lies at about 396.
constexpr float LowHealthFraction = 0.33f;
constexpr int ShiftArenaPoke = 5;  // ms: the arena's table spawner steps almost at once
constexpr float ExhaustDrop = 170.0f;
constexpr int ExhaustDepthSpread = 500;  // hundredths of a depth unit
constexpr float PodBeamShotSpeed = 24.0f;
constexpr int RedFlashFloor = 10;
constexpr float LauncherSpeed = 4.0f;
constexpr float LauncherHeadingRight = 90.0f;
constexpr float LauncherHeadingLeft = 270.0f;
constexpr float SplitterSpeed = 8.0f;
constexpr float AimedShotSpeed = 9.0f;
constexpr float FanShotSpeed = 6.0f;
constexpr float FanHalfWidth = 0.7853982f;  // 45 degrees
constexpr float FanStepAngle = 0.1308997f;  // 7.5 degrees
constexpr int MinionChanceOver = 95;        // Random(100) above this: 4 in 100 each frame
constexpr int FloorY = 1024;
constexpr int FloorYLowPod = 1044;  // the lower left pod aims a little deeper
constexpr int LowLeftPod = 4;
constexpr int ColumnWidth = 128;
const fw::Vector2 MinionLeft(80.0f, 560.0f);
const fw::Vector2 MinionRight(1200.0f, 560.0f);
constexpr float HopperSpeed = 2.0f;
constexpr int HornetActive = 1;

// The offsets are whole pixels, drawn for X first and then for Y from the shared random sequence.
fw::Vector2 Jitter(int spreadX, int spreadY) {
    const float x = static_cast<float>(GameState::SharedRandom.Next(-spreadX, spreadX));
    const float y = static_cast<float>(GameState::SharedRandom.Next(-spreadY, spreadY));
    return {x, y};
}

fw::Vector2 Along(float angle, float speed) { return Enemy::DirectionFromAngle(angle) * speed; }

void Fire(std::shared_ptr<Projectile> shot) { GameState::Projectiles.push_back(std::move(shot)); }

// Without a current level the foe is dropped and freed with its last pointer.
void AddFoe(std::shared_ptr<Enemy> foe) {
    if (Level* level = GameState::CurrentLevel.get()) level->Foes.push_back(std::move(foe));
}

// The player's position is cut to whole pixels before the half body is added. With no player the
// result is a default vector, so callers get a point but no sign that nobody is there.
fw::Vector2 PlayerCentre() {
    const Player* player = GameState::PlayerInstance.get();
    if (!player) return {};
    return {std::trunc(player->Position.X) + playertuning::BodyHalf,
            std::trunc(player->Position.Y) + playertuning::BodyHalf};
}

// The arguments are swapped against the usual atan2(y, x), and Y is negated because the screen's Y
// grows downward. That makes 0 point up and angles grow clockwise: a target straight to the right
// gives atan2(d, 0), 90 degrees, and one straight below gives 180.
float AimFrom(fw::Vector2 from, fw::Vector2 to) {
    return static_cast<float>(std::atan2(static_cast<double>(to.X - from.X), static_cast<double>(from.Y - to.Y)));
}

// What its fight makes, made in the game.
class Spawner : public FinalFortress::Sink {
public:
    // Keeps a plain reference, so it must not outlive the boss; Update makes one on the stack for
    // a single step.
    explicit Spawner(FinalFortress& boss) : boss(boss) {}

    void Sound(const char* cue, fw::Vector2 at) override { GameState::PlaySound(cue, at); }
    // The loop is paused between sweeps; a stopped or never started loop plays from its start.
    void LoopCue(bool on) override {
        const auto cue = GameState::BossLoopCue;
        if (!cue) return;
        // Asking for the loop while it already plays matches no branch, so repeated calls do not
        // start it over. The pause is tested before the start so that a paused loop goes on from
        // where it stood.
        if (!on)
            cue->Pause();
        else if (cue->IsPaused())
            cue->Resume();
        else if (!cue->IsPlaying())
            cue->Play();
    }
    void RedFlash() override {
        // A counter at 10 or more is left alone, so calls in quick succession do not keep
        // redrawing its length.
        if (GameState::TintCounter1 < RedFlashFloor) GameState::TintCounter1 = GameState::SharedRandom.Next(30, 90);
    }
    // Acts on all sliding mechanisms in the level, not on chosen ones: one placed there for
    // another purpose would move with the hatches.
    void Hatches(bool open) override {
        const float to = open ? 1.0f : 0.0f;
        if (Level* level = GameState::CurrentLevel.get())
            levelquery::ForEvery<SlidingMechanism>(*level, [to](SlidingMechanism& hatch) { hatch.Parameter.X = to; });
    }
    void PokeArenaSpawner() override {
        if (Level* level = GameState::CurrentLevel.get())
            if (auto spawner = levelquery::First<TimedTableSpawner>(*level)) spawner->Countdown = ShiftArenaPoke;
    }
    // The last parameter, the present target, is for sinks that cannot know the draw; this one
    // draws a new point and ignores it.
    fw::Vector2 NewTarget(fw::Vector2 about, int spreadX, int spreadY, fw::Vector2) override {
        return about + Jitter(spreadX, spreadY);
    }
    void NewDrift(int& frames, fw::Vector2& drift) override {
        frames = GameState::SharedRandom.Next(60, 100);
        // The draws are hundredths, so 48 becomes 0.48 and neither axis exceeds 0.96. They stand
        // in statements of their own because C++ leaves the order of constructor arguments open,
        // and the two could otherwise trade places in the random sequence.
        const float x = static_cast<float>(GameState::SharedRandom.Next(-96, 96)) / 100.0f;
        const float y = static_cast<float>(GameState::SharedRandom.Next(-96, 96)) / 100.0f;
        drift = fw::Vector2(x, y);
    }
    // Picks among pods 0-2 if the player's Position lies right of the centre, otherwise among 3-5.
    // A player exactly level with the centre, or no player at all, gives the left flank.
    int MissilePod(fw::Vector2 centre) override {
        const Player* player = GameState::PlayerInstance.get();
        const bool right = player && player->Position.X > centre.X;
        return right ? GameState::SharedRandom.Next(0, 3) : GameState::SharedRandom.Next(3, 6);
    }
    void Missile(int pod, fw::Vector2 from) override {
        const bool right = pod < FinalFortress::Pods / 2;
        Fire(std::make_shared<LongBossMissile>(from, fw::Vector2(right ? LauncherSpeed : -LauncherSpeed, 0.0f),
                                               right ? LauncherHeadingRight : LauncherHeadingLeft));
    }
    // The angle is handed back for the fight to keep, and the effect marks where the player stood
    // at that moment. BeamRay later fires along the angle it is given without aiming again, so the
    // player can leave the marked spot in time.
    float BeamAim(int, fw::Vector2 from) override {
        const float angle = BossFrame::AimAtPlayerFrom(from);
        if (Level* level = GameState::CurrentLevel.get())
            level->Objects.push_back(std::make_shared<OneShotEffect>(PlayerCentre()));
        return angle;
    }
    void BeamRay(int, fw::Vector2 from, float angle) override {
        Fire(std::make_shared<AimedRay>(from, Along(angle, PodBeamShotSpeed)));
    }
    void Gun(int pod, fw::Vector2 from, int action) override;
    void Minions() override;
    void Exhaust(fw::Vector2 centre, float fallY) override;
    void UnknownAction(int action) override { boss.LogUnknownAction(action); }

private:
    FinalFortress& boss;
};

// The volley is looked up from the action passed in at the moment of firing. An unaimed one is a
// single shell sent level, away from the pod's own flank; aimed ones differ in target and shot
// type, and AnglesFrom decides how many shots there are.
void Spawner::Gun(int pod, fw::Vector2 from, int action) {
    const FinalFortress::GunVolley volley = FinalFortress::GunVolleyOf(action);
    if (!volley.Aimed) {
        Fire(std::make_shared<FusedShell>(
            from, fw::Vector2(pod < FinalFortress::Pods / 2 ? SplitterSpeed : -SplitterSpeed, 0.0f)));
        return;
    }
    if (volley.AtFloor) {
        for (const float angle : volley.AnglesFrom(FinalFortress::AimAtFloorFrom(from, pod)))
            Fire(std::make_shared<LargeBossOrb>(from, Along(angle, volley.Speed)));
        return;
    }
    for (const float angle : volley.AnglesFrom(BossFrame::AimAtPlayerFrom(from)))
        Fire(std::make_shared<BossOrb>(from, Along(angle, volley.Speed)));
}

void Spawner::Minions() {
    // This roll comes before the loop, so a success brings a foe from both sides at once. Whether
    // each is a hopper or a hornet is drawn separately, and both head inward.
    if (GameState::SharedRandom.Next(100) <= MinionChanceOver) return;
    for (const bool left : {true, false}) {
        const fw::Vector2 at = left ? MinionLeft : MinionRight;
        if (GameState::SharedRandom.Next(2) > 0) {
            auto hopper = std::make_shared<SwarmHopper>(at);
            hopper->Velocity.X = left ? HopperSpeed : -HopperSpeed;
            AddFoe(hopper);
        } else {
            auto hornet = std::make_shared<DartingHornet>(at);
            hornet->Velocity.X = static_cast<float>(left ? GameState::SharedRandom.Next(15, 25)
                                                         : GameState::SharedRandom.Next(-25, -15));
            hornet->Row = HornetActive;  // awake at once, without its waking frames
            AddFoe(hornet);
        }
    }
}

// The fleck starts 170 below the centre, up to 56 to either side, and falls at 2.5 to 4.5 plus the
// fallY given. Depth is read from the boss itself because the step passes just the centre and the
// fall.
void Spawner::Exhaust(fw::Vector2 centre, float fallY) {
    const int rate = GameState::SharedRandom.Next(4, 10);
    const float x = centre.X + static_cast<float>(GameState::SharedRandom.Next(-56, 56));
    const float fall = 2.5f + static_cast<float>(GameState::SharedRandom.NextDouble() * 2.0);
    const float fade = static_cast<float>(GameState::SharedRandom.Next(150, 240));
    const float depth = boss.Depth - static_cast<float>(GameState::SharedRandom.Next(ExhaustDepthSpread)) / 100.0f;
    GameState::Particles.push_back(
        std::make_shared<Particle>(fw::Vector2(x, centre.Y + ExhaustDrop), fw::Vector2(0.0f, fall + fallY), 1, 1, fade,
                                   fw::Color::White(), 1, kind::KindParticleFleck, depth, rate));
}

}  // namespace fortress
}  // namespace

const std::array<int, FinalFortress::Pods> FinalFortress::StartingPodFrames = {-1, -1, -1, -1, -1, -1};

// Entry 1 runs first; entry 0 after the first wrap. The arena shifts twice a loop; the table
// spawner then leaves the sweep and the fans out of every other stretch.
const std::array<int, FinalFortress::TableLength> FinalFortress::ActionTable = {0,  1, 2, 8, 3, 5, 0, 9,  7, 10, 6,
                                                                                11, 1, 3, 7, 2, 8, 5, 10, 9, 11, 6};

// The left flank mirrors the right, so pod k + 3 faces pod k. The order matters: shots take their
// direction from whether the pod's number is below Pods / 2.
const std::array<fw::Vector2, FinalFortress::Pods> FinalFortress::EmitterOffsets = {
    fw::Vector2(216.0f, -176.0f),  fw::Vector2(216.0f, -92.0f),  fw::Vector2(216.0f, -8.0f),
    fw::Vector2(-216.0f, -176.0f), fw::Vector2(-216.0f, -92.0f), fw::Vector2(-216.0f, -8.0f)};

FinalFortress::FinalFortress(fw::Vector2 position)
    : BossFrame(position, Setup{kind::KindFinalFortress, fw::Vector2(224.0f, 272.0f), DefaultHealth,
                                std::vector<int>(ActionTable.begin(), ActionTable.end()),
                                static_cast<int>(FinalFortressAction::Hover)}) {
    // Counts the starting action as finished, so the first fight step takes one from the table.
    ActionDone = true;
    Anchor = fw::Vector2(640.0f, 512.0f);
    Target = Anchor;
    // Idle is frame -1, which has to be set here for the three channels of all six pods.
    for (int k = 0; k < Pods; ++k) {
        Restart(Launcher[k], StartingPodFrames[k]);
        Restart(BeamChannel[k], StartingPodFrames[k]);
        Restart(Gun[k], StartingPodFrames[k]);
    }
    Texture = LoadSheet(asset::AssetFinalFortressBody);
    PodTexture = LoadSheet(asset::AssetFinalFortressPod);
    PodBeamTexture = LoadSheet(asset::AssetFinalFortressPodBeam);
    FlameTexture = LoadSheet(asset::AssetFinalFortressFlame);
    BeamTexture = LoadSheet(asset::AssetFinalFortressBeam);
    BeamGlowTexture = LoadSheet(asset::AssetFinalFortressBeamGlow);
    TopHitTexture = LoadSheet(asset::AssetFinalFortressTopHit);
    Facing = -1;
    Flip = fw::SpriteEffects::None;
}

// Worked out afresh from Health at each call, with nothing latched.
bool FinalFortress::LowHealth() const {
    return static_cast<float>(Health) < static_cast<float>(MaxHealth) * fortress::LowHealthFraction;
}

// The braces fill Fight's two bases in their declared order, the frame's state and then the
// fortress's own fields. The result is a copy, so stepping it leaves the boss unchanged.
FinalFortress::Fight FinalFortress::FightNow() const {
    return {FightStateNow(), static_cast<const FinalFortressFields&>(*this)};
}

void FinalFortress::Update(const fw::GameTime& gameTime) {
    const int ms = gameTime.ElapsedGameTime.Milliseconds();
    // The ending must be tested first, since its counts above 400 would also pass the test for
    // dying. Both branches return before Enemy::Update, so a defeated boss skips the flash and the
    // death test.
    if (Dying > DyingFrames) {
        RunEnding(ms);
        return;
    }
    if (Dying > 0) {
        RunDying(ms);
        return;
    }
    if (ActionIndex == Waiting) {
        Descend(ms);
    } else {
        // While the step runs, the boss's own members still hold the previous state, and the
        // write-back then replaces them. A sink that changed one of those fields directly on the
        // boss would lose the change. Both write-backs are needed: KeepFightState takes the
        // frame's part, the assignment the fortress's.
        Fight fight = FightNow();
        fortress::Spawner spawner(*this);
        Step(fight, Setting{Actions, LowHealth()}, spawner, ms);
        KeepFightState(fight);
        static_cast<FinalFortressFields&>(*this) = fight;
    }
    StepFlash(ms);
    Enemy::Update(gameTime);  // the flash once more, and the death test
}

void FinalFortress::StepFlash(int ms) {
    if (HitFlash > 0.0f) HitFlash = std::max(0.0f, HitFlash - static_cast<float>(ms));
}

// The centre is cut to whole pixels first: 640.9 with pod 0 gives 856. The pod is not checked and
// must be 0 to 5; a -1 for "none" would index far outside the array.
fw::Vector2 FinalFortress::EmitterAt(fw::Vector2 centre, int pod) {
    return fw::Vector2(std::trunc(centre.X), std::trunc(centre.Y)) + EmitterOffsets[static_cast<size_t>(pod)];
}

float FinalFortress::AimAtFloorFrom(fw::Vector2 from, int pod) {
    // Integer division snaps the player to the left edge of his 128-pixel column: 700 / 128 is 5,
    // so the shot aims at 640. Moving within a column does not change the aim.
    const int column = static_cast<int>(fortress::PlayerCentre().X) / fortress::ColumnWidth * fortress::ColumnWidth;
    const int floor = pod == fortress::LowLeftPod ? fortress::FloorYLowPod : fortress::FloorY;
    return fortress::AimFrom(from, fw::Vector2(static_cast<float>(column), static_cast<float>(floor)));
}

FinalFortress::GunVolley FinalFortress::GunVolleyOf(int action) {
    switch (static_cast<FinalFortressAction>(action)) {
        case FinalFortressAction::Splitters:
            return {};
        case FinalFortressAction::Bursts:
            return {.Aimed = true, .Speed = fortress::AimedShotSpeed};
        case FinalFortressAction::FloorShots:
            return {.Aimed = true, .AtFloor = true, .Speed = fortress::AimedShotSpeed};
        // Covers Fans and also any action without a gun rule of its own, so a gun channel that
        // reaches its firing frame after the table has moved on to, say, Hover fires a fan.
        default:
            return {.Aimed = true, .Fan = true, .Speed = fortress::FanShotSpeed};
    }
}

std::vector<float> FinalFortress::GunVolley::AnglesFrom(float aim) const {
    if (!Aimed) return {};
    if (!Fan) return {aim};
    std::vector<float> angles;
    // Starts 45 degrees before the aim and goes clockwise; for an aim of 0 the first angles are
    // -45, -37.5 and -30 degrees.
    for (float w = aim - fortress::FanHalfWidth; w < aim + fortress::FanHalfWidth; w += fortress::FanStepAngle)
        angles.push_back(w);
    return angles;
}

// A hit takes one of two routes. The first fast shot falling from above costs a fixed 200 and
// returns early, without flash or sound; other hits go through the flash guard. Health is not
// clamped and may drop below zero, which is why the tests ask for less than 1.
void FinalFortress::TakeHit(Projectile& shot) {
    if (Health < 1) return;
    // With the centre at Y 512 the shot must be above 422 and falling faster than 5. Restarting
    // TopHit moves its frame off -1, so this branch cannot be taken again.
    if (shot.Position.Y < Position.Y - fortress::TopHitMargin && shot.Velocity.Y > fortress::TopHitFallSpeed &&
        TopHit.Frame == TopHitUnseen) {
        shot.OnHitWall(Projectile::NoCell, Projectile::NoCell);
        Health -= TopHitDamage;
        Restart(TopHit, 0);
        return;
    }
    // While the flash stands at 50 or more the normal damage is skipped, but the sound, the debris
    // and the shot's own end still follow.
    if (Health > 0 && HitFlash < static_cast<float>(FlashGuardMs)) {
        Health -= shot.BossesTakeFixedDamage() ? DroppedShotDamage : shot.Damage;
        HitFlash = FrameHitFlashMs;
    }
    GameState::PlaySound(cue::CueFinalFortressHit, Position);
    if (shot.BossesStopItForBonus()) {
        shot.Alive = false;
        // Lies outside the flash guard, so the bonus is taken even when the normal damage was not.
        Health -= HeavyShotBonus;
        GameState::TimedEffects.push_back(std::make_shared<ImpactEffect>(shot.Position));
    } else {
        shot.SpawnImpactDebris(Projectile::SideNone, shot.Position);
    }
    shot.OnHitWall(Projectile::NoCell, Projectile::NoCell);
}

void FinalFortress::TouchPlayer() {
    // Contact stops hurting as soon as health is used up, so the long dying phase does the player
    // no harm by touch.
    if (Health < 1) return;
    if (Player* player = GameState::PlayerInstance.get()) player->TakeDamage(FrameContactDamage, 0, fw::Vector2());
}

}  // namespace game
