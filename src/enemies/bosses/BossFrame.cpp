/*
 * Runs the course that bosses built on it share: a table of actions played in turn, hits taken,
 * and a timed defeat. An update goes one of three ways: the dying phase once Dying is above 0, the
 * wait while ActionIndex is Waiting, or the fight. In the fight the sequencer picks an entry, the
 * clock advances and the action runs; ActionDone is the signal from an action back to the
 * sequencer. Die only opens the dying phase, and DyingUpdate counts frames until DefeatSequence
 * clears Alive. Hooks such as Act, Wreck and AfterDefeat hold what differs between bosses.
 */
#include "enemies/bosses/BossFrame.h"

#include <cmath>
#include <memory>
#include <string>

#include "combat/BlastEffect.h"
#include "combat/DeathBurstEffect.h"
#include "combat/ImpactEffect.h"
#include "combat/Particle.h"
#include "combat/Projectile.h"
#include "combat/TumblingDebris.h"
#include "fw/ContentManager.h"
#include "fw/Log.h"
#include "fw/MediaPlayer.h"
#include "fw/Song.h"
#include "level/Level.h"
#include "names/CueNames.h"
#include "names/KindNames.h"
#include "names/LogNames.h"
#include "names/SongNames.h"
#include "objects/features/FlyingItemPickup.h"
#include "player/Player.h"
#include "progress/Achievements.h"
#include "progress/ProgressRecord.h"
#include "progress/StorySteps.h"
#include "shared/Camera.h"
#include "shared/GameState.h"
#include "shared/Notices.h"

namespace game {

namespace {
namespace bossframe {

constexpr float BlastShakeA = 5.0f;
constexpr float BlastShakeB = 4.0f;
constexpr float BlastShakeBig = 10.0f;
constexpr float BlastShakeDecay = 0.95f;
constexpr int BlastFlashMax = 30;  // white flash 0..29 at each blast
constexpr float DefeatShakeStrength = 12.0f;
constexpr float DefeatShakeDecay = 0.98f;
constexpr int DefeatFlashMin = 50;  // white flash 50..79 at the defeat
constexpr int DefeatFlashMax = 80;
constexpr int BlastKinds = 2;
constexpr int SmokeChanceOf10 = 6;  // smoke when Random(10) is above this: 3 frames in 10
constexpr int SmokeRate = 8;
constexpr int HardTrailFrames = 40;
constexpr float HardMinSpeedSquared = 36.0f;
constexpr float HardMinSpeedBoost = 6.0f;
constexpr int BlastFrames[] = {30, 60, 90, 110, 130};

Camera* TheCamera() { return GameState::CameraInstance.get(); }

// The fighting frame has advanced the clock already: the step adds no time.
// The fighting frame has advanced the clock already: the step adds no time.
bool ActionTick(float& timer, float periodMs) { return StepDue(timer, SheetAnimation{.FrameMs = periodMs}, 0.0f); }

// When the action is done: the next entry (wrapping) with its repeat count at 0. True when it took one.
bool TakeNext(const std::vector<int>& actions, int& index, int& action, bool& done, int& repeat) {
    if (!done) return false;
    done = false;
    if (actions.empty()) return false;  // nothing to take: the running action goes on
    index += 1;
    // Wraps, and also sends an index still below 0 to the first entry: with three entries 2 goes
    // to 0, and -1 becomes 0 by the step itself.
    if (index < 0 || index >= static_cast<int>(actions.size())) index = 0;
    action = actions[static_cast<size_t>(index)];
    repeat = 0;
    return true;
}

void Shake(float strength, float decay) {
    if (Camera* camera = TheCamera()) camera->Shake(strength, decay);
}

}  // namespace bossframe
}  // namespace

BossFrame::BossFrame(fw::Vector2 position, const Setup& setup) {
    KindName = setup.KindName;
    Position = position;
    SpawnPosition = position;
    Size = setup.Size;
    fw::Random& random = GameState::SharedRandom;
    Depth =
        static_cast<float>(setup.DepthBase + static_cast<double>(random.Next(setup.DepthSpread)) / setup.DepthDivisor);
    Health = setup.DefaultHealth;
    const auto& overrides = GameState::BossHealthOverrides;
    // An empty table means no overrides and the default stays without a word; a filled one that
    // lacks this boss is logged, and the default still holds.
    if (!overrides.empty()) {
        auto entry = overrides.find(KindName);
        if (entry != overrides.end())
            Health = entry->second;
        else
            fw::Log::Line(std::string(log::LogBossHealthMissing) + KindName);
    }
    // Taken after the override, so it holds the health the fight really starts with.
    MaxHealth = Health;
    Facing = 1;
    Flip = fw::SpriteEffects::FlipHorizontally;
    Actions = setup.Table;
    CurrentAction = setup.FirstAction;
}

int BossFrame::ElapsedMs(const fw::GameTime& gameTime) { return gameTime.ElapsedGameTime.Milliseconds(); }

bool BossFrame::Tick(float periodMs) { return bossframe::ActionTick(FrameTimer, periodMs); }

// One step on from the frame it stands on, however far that is: the action's own rule ends its frames.
bool BossFrame::FrameStep(float periodMs) {
    return Advance(Clock(), SheetAnimation{.FrameMs = periodMs, .First = Frame, .Last = Frame + 1}).Stepped;
}

bool BossFrame::FightState::Tick(float periodMs) { return bossframe::ActionTick(FrameTimer, periodMs); }

bool BossFrame::FightState::FrameStep(float periodMs) {
    if (!Tick(periodMs)) return false;
    Frame += 1;
    return true;
}

bool BossFrame::FightState::TakeNextEntry(const std::vector<int>& actions) {
    return bossframe::TakeNext(actions, ActionIndex, CurrentAction, ActionDone, RepeatCount);
}

// A copy: changes to it reach the boss only through KeepFightState. The list goes by position, so
// it has to follow the order FightState expects.
BossFrame::FightState BossFrame::FightStateNow() const {
    return {Position, Velocity, Frame, FrameTimer, Facing, ActionIndex, CurrentAction, ActionDone, RepeatCount};
}

// Writes all nine values back, so a change made to them on the boss itself since FightStateNow is
// overwritten.
void BossFrame::KeepFightState(const FightState& state) {
    Position = state.Position;
    Velocity = state.Velocity;
    Frame = state.Frame;
    FrameTimer = state.FrameTimer;
    Facing = state.Facing;
    ActionIndex = state.ActionIndex;
    CurrentAction = state.CurrentAction;
    ActionDone = state.ActionDone;
    RepeatCount = state.RepeatCount;
}

float BossFrame::AimAtPlayerFrom(fw::Vector2 from) {
    const Player* player = GameState::PlayerInstance.get();
    const fw::Vector2 corner = player ? player->Position : fw::Vector2(0.0f, 0.0f);
    const float x = static_cast<float>(static_cast<int>(corner.X)) + playertuning::BodyHalf;
    const float y = static_cast<float>(static_cast<int>(corner.Y)) + playertuning::BodyHalf;
    // 0 is straight up and angles grow clockwise, so a player level with the point and to its
    // right gives a quarter turn.
    return static_cast<float>(std::atan2(static_cast<double>(x - from.X), static_cast<double>(from.Y - y)));
}

void BossFrame::EndAction() {
    Show(Clock(), 0);
    // The sequencer runs before the action, so the next entry starts on the following update.
    ActionDone = true;
}

void BossFrame::Update(const fw::GameTime& gameTime) {
    // The dying phase and the wait both return early, so neither of them steps the sequencer or
    // runs an action; the dying phase skips Enemy::Update as well.
    if (Dying > 0) {
        DyingUpdate(gameTime);
        return;
    }
    if (ActionIndex == Waiting) {
        WaitForFight(gameTime);
        return;
    }
    BeforeSequencer(gameTime);
    StepSequencer();
    // Must come before RunAction: Tick adds no time of its own and counts on the clock having
    // moved this frame.
    RunClock(Clock(), static_cast<float>(ElapsedMs(gameTime)));
    RunAction(gameTime);
    AfterAction(gameTime);
    Enemy::Update(gameTime);
}

void BossFrame::WaitForFight(const fw::GameTime& gameTime) { Enemy::Update(gameTime); }

void BossFrame::StepSequencer() {
    // OnActionStart is told of an action only when an entry was really taken, with the repeat
    // count already back at 0.
    if (bossframe::TakeNext(Actions, ActionIndex, CurrentAction, ActionDone, RepeatCount)) OnActionStart(CurrentAction);
}

void BossFrame::RunAction(const fw::GameTime& gameTime) {
    // An action that Act doesn't know is logged and skipped, so a bad table entry cannot stall the
    // fight. With an empty table there is nothing to move on to, and logging would repeat each
    // frame.
    if (Act(CurrentAction, gameTime) || Actions.empty()) return;
    LogUnknownAction(CurrentAction);
    ActionDone = true;
}

void BossFrame::LogUnknownAction(int action) const {
    fw::Log::Line(std::string(log::LogBossUnknownAction) + KindName + " " + std::to_string(action));
}

void BossFrame::TakeHit(Projectile& shot) {
    // Hits after health runs out are ignored, though one hit can still take it below 0. Die is not
    // called from here.
    if (Health < 1) return;
    if (ActionIndex < 0 && !HitsCountBeforeFight()) return;
    const bool dropped = DroppedShotRule() && shot.BossesTakeFixedDamage();
    Health -= dropped ? DroppedShotDamage : shot.Damage;
    GameState::PlaySound(HitCue(), Position);
    HitFlash = HitFlashMs();
    if (HeavyShotBonusRule() && shot.BossesStopItForBonus()) {
        shot.Alive = false;
        Health -= HeavyShotBonus;
        GameState::TimedEffects.push_back(std::make_shared<ImpactEffect>(shot.Position));
    } else {
        shot.SpawnImpactDebris(0, shot.Position);
    }
    shot.OnHitWall(Projectile::NoCell, Projectile::NoCell);
}

void BossFrame::TouchPlayer() {
    if (Player* player = GameState::PlayerInstance.get())
        player->TakeDamage(ContactDamage(), 0, fw::Vector2(0.0f, 0.0f));
}

void BossFrame::Die() {
    if (Dying > 0) return;  // once: the dying phase never calls it again
    if (GameState::AchievementsInstance) GameState::AchievementsInstance->Check(AchievementId());
    if (LocksControlsAtDie() && GameState::PlayerInstance) GameState::PlayerInstance->ControlsLocked = true;
    // Set before OnDie and ClearShots, so whatever they run sees the boss as dying. ClearShots
    // comes last and so also reaches shots that OnDie adds.
    Dying = 1;
    DeathPoint = Position;
    OnDie();
    if (ClearsShotsAtDie()) ClearShots();
}

void BossFrame::ClearShots() {
    auto& shots = GameState::Projectiles;
    // An index and a copied pointer, not iterators, keep the loop valid if a wall hit adds to this
    // list; what it adds is then visited too.
    for (size_t i = 0; i < shots.size(); ++i) {
        const std::shared_ptr<Projectile> shot = shots[i];
        if (shot && shot->Alive) shot->OnHitWall(Projectile::ClearedCell, Projectile::ClearedCell);
    }
}

bool BossFrame::IsBlastFrame(int dying) const {
    for (int frame : bossframe::BlastFrames)
        if (dying == frame) return true;
    return false;
}

void BossFrame::DyingUpdate(const fw::GameTime& gameTime) {
    // Runs on the old count: Die leaves 1, so the first call sees 1 and the tests below see 2.
    DyingExtras(gameTime);
    Dying += 1;
    fw::Random& random = GameState::SharedRandom;
    const float ox = static_cast<float>(random.Next(-4, 4));
    const float oy = static_cast<float>(random.Next(-4, 0));
    // Offset from DeathPoint each time, so the shake cannot wander off; it stays 1 to 4 above and
    // -4 to 3 across.
    Position = DeathPoint + fw::Vector2(ox, oy);
    DyingSmoke();
    if (IsBlastFrame(Dying)) DyingBlast();
    // Alive is cleared inside DefeatSequence, so the sequence runs once although the count stays
    // past the limit.
    if (Dying > DefeatFrame() && Alive) DefeatSequence();
    if (HitFlash > 0.0f) HitFlash -= static_cast<float>(ElapsedMs(gameTime));
    if (HitFlash < 0.0f) HitFlash = 0.0f;
}

void BossFrame::DyingSmoke() const {
    fw::Random& random = GameState::SharedRandom;
    if (random.Next(10) <= bossframe::SmokeChanceOf10) return;
    const int halfW = static_cast<int>(Size.X) / 2;
    const int halfH = static_cast<int>(Size.Y) / 2;
    const int scale = random.Next(3, 8);
    const float ox = static_cast<float>(random.Next(-halfW, halfW));
    const float oy = static_cast<float>(random.Next(-halfH, 0));
    const float vx = static_cast<float>(random.Next(-1, 1));
    const float vy = static_cast<float>(random.Next(-8, -2));
    const float depth = Depth + static_cast<float>(random.Next(-200, 200)) / 100.0f;
    GameState::Particles.push_back(std::make_shared<Particle>(
        Position + fw::Vector2(ox, oy), fw::Vector2(vx, vy), 16, 16, 255.0f, fw::Color::White(), scale,
        kind::KindParticleSmokePuff, depth, bossframe::SmokeRate));
}

void BossFrame::DyingBlast() {
    fw::Random& random = GameState::SharedRandom;
    if (StrongBlasts()) bossframe::Shake(bossframe::BlastShakeA, bossframe::BlastShakeDecay);
    for (const char* name : BlastCues()) GameState::PlaySound(name, Position);
    if (StrongBlasts()) {
        bossframe::Shake(bossframe::BlastShakeB, bossframe::BlastShakeDecay);
        GameState::TintCounter2 = random.Next(bossframe::BlastFlashMax);
    }
    // Tested inside a blast, so ShotClearFrame works only when it is also a blast frame. Shots are
    // switched off directly, without the wall hit that ClearShots gives them.
    if (Dying == ShotClearFrame) {
        if (ResetsAbilitiesWhileDying() && GameState::PlayerInstance) GameState::PlayerInstance->ResetAbilities();
        auto& shots = GameState::Projectiles;
        for (size_t i = 0; i < shots.size(); ++i)
            if (shots[i]) shots[i]->Alive = false;
    }
    const int halfW = static_cast<int>(Size.X) / 2;
    const int halfH = static_cast<int>(Size.Y) / 2;
    const int row = random.Next(bossframe::BlastKinds);
    const float ox = static_cast<float>(random.Next(-halfW, halfW));
    const float oy = static_cast<float>(random.Next(-halfH, halfH));
    GameState::TimedEffects.push_back(std::make_shared<BlastEffect>(Position + fw::Vector2(ox, oy), row));
    HitFlash = BlastFlashMs;
    bossframe::Shake(bossframe::BlastShakeBig, bossframe::BlastShakeDecay);
}

void BossFrame::DefeatSequence() {
    GameState::PlaySound(DefeatCue(), Position);
    fw::MediaPlayer::Stop();
    // Without a content manager the song becomes null and the music stays stopped.
    GameState::CurrentSong =
        GameState::Content ? fw::Song::Load(GameState::Content->RootDirectory(), VictorySong()) : nullptr;
    if (GameState::CurrentSong) fw::MediaPlayer::Play(GameState::CurrentSong);
    if (Notices* notices = Notices::Current()) notices->BossBarVisible = false;
    // A negative number means the boss has no story step.
    if (DefeatStory() >= 0) story::Take(DefeatStory(), story::ByFoe);
    LeaveReward();
    // Gives back the controls a boss may have locked in Die; one that locks them without this must
    // free them elsewhere.
    if (UnlocksAtDefeat() && GameState::PlayerInstance) GameState::PlayerInstance->ControlsLocked = false;
    Alive = false;
    GameState::TimedEffects.push_back(std::make_shared<DeathBurstEffect>(Position));
    for (const char* name : AfterBurstCues()) GameState::PlaySound(name, Position);
    if (DefeatShake()) {
        bossframe::Shake(bossframe::DefeatShakeStrength, bossframe::DefeatShakeDecay);
        GameState::TintCounter2 = GameState::SharedRandom.Next(bossframe::DefeatFlashMin, bossframe::DefeatFlashMax);
    }
    ThrowWreck(Wreck());
    AfterDefeat();
}

void BossFrame::ThrowRewardGiver(int offer, float splitX) const {
    Level* level = GameState::CurrentLevel.get();
    if (!level) return;
    auto giver = std::make_shared<FlyingItemPickup>(Position);
    // Thrown toward the split line and slightly up: with splitX 640 a boss at 500 throws right at
    // 3, one at 640 or beyond throws left.
    giver->Parameter = Position.X < splitX ? fw::Vector2(3.0f, -2.0f) : fw::Vector2(-3.0f, -2.0f);
    giver->ItemId = offer;
    level->Objects.push_back(giver);
}

void BossFrame::ThrowWreck(const std::vector<DebrisPiece>& pieces, const std::vector<fw::Vector2>& starts) const {
    fw::Random& random = GameState::SharedRandom;
    for (size_t i = 0; i < pieces.size(); ++i) {
        const DebrisPiece& piece = pieces[i];
        // Starts may be shorter than the pieces; the rest begin at the boss.
        fw::Vector2 at = i < starts.size() ? starts[i] : Position;
        if (piece.Scatter > 0) {
            const float ox = static_cast<float>(random.Next(-piece.Scatter, piece.Scatter));
            const float oy = static_cast<float>(random.Next(-piece.Scatter, piece.Scatter));
            at += fw::Vector2(ox, oy);
        }
        fw::Vector2 velocity;
        if (piece.Hard) {
            velocity = {static_cast<float>(random.Next(-150, 150)) / 10.0f,
                        static_cast<float>(random.Next(-200, -100)) / 10.0f};
            // Keeps hard pieces from dropping almost straight down: below 6 sideways, 6 is added
            // the way they already go, so 2 becomes 8, -3 becomes -9 and 0 becomes 6.
            if (velocity.X * velocity.X < bossframe::HardMinSpeedSquared)
                velocity.X += velocity.X < 0.0f ? -bossframe::HardMinSpeedBoost : bossframe::HardMinSpeedBoost;
        } else {
            // Soft pieces leave slower: -10 to 9.9 across and 3.1 to 4 upward, against 10.1 to 20
            // upward for hard ones.
            velocity = {static_cast<float>(random.Next(-100, 100)) / 10.0f,
                        static_cast<float>(random.Next(-40, -30)) / 10.0f};
        }
        TumblingDebris& debris = AddFragment(piece.Kind, at, velocity, piece.Width, piece.Height);
        if (piece.Hard) debris.TrailFrames = bossframe::HardTrailFrames;
    }
}

const char* BossFrame::HitCue() const { return cue::CueBossHit; }
std::vector<const char*> BossFrame::BlastCues() const { return {cue::CueBossBlast}; }
const char* BossFrame::DefeatCue() const { return cue::CueBossDefeat; }
std::vector<const char*> BossFrame::AfterBurstCues() const { return {cue::CueBossBurst, cue::CueBossWreck}; }
const char* BossFrame::VictorySong() const { return song::SongVictory; }

}  // namespace game
