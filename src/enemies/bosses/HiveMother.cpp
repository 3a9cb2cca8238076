#include "enemies/bosses/HiveMother.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "combat/MirroredWaveShot.h"
#include "combat/Particle.h"
#include "combat/Projectile.h"
#include "combat/SparkEffect.h"
#include "combat/WaveShot.h"
#include "dialogue/DialogueScripts.h"
#include "enemies/FoeGrid.h"
#include "enemies/LevelFoes.h"
#include "enemies/shooters/DropPod.h"
#include "enemies/shooters/HoppingGunner.h"
#include "fw/ContentManager.h"
#include "fw/MediaPlayer.h"
#include "fw/Song.h"
#include "fw/SpriteBatch.h"
#include "level/CollisionValues.h"
#include "level/Level.h"
#include "level/LevelQuery.h"
#include "names/AcquiredItem.h"
#include "names/AssetNames.h"
#include "names/CueNames.h"
#include "names/KindNames.h"
#include "names/SongNames.h"
#include "objects/features/BossEncounter.h"
#include "player/HiveMotherBomb.h"
#include "player/Player.h"
#include "player/PlayerTuning.h"
#include "progress/ProgressRecord.h"
#include "progress/StorySteps.h"
#include "shared/Camera.h"
#include "shared/GameState.h"

namespace game {

namespace {
namespace hive {

// Her loop: a volley right after the fight starts, then runs, leaps and a bomb run between volleys.
const std::vector<int> ActionTable = {HiveMother::Pause,   HiveMother::WaveVolley,   HiveMother::WindUp,
                                      HiveMother::Volley,  HiveMother::Leap,         HiveMother::Pause,
                                      HiveMother::TakeOff, HiveMother::CannonVolley, HiveMother::ShortWaveVolley,
                                      HiveMother::WindUp,  HiveMother::Leap};

constexpr int Tile = 64;
constexpr float BombRunLift = 1.0f;  // taken off the vertical speed while above -1
constexpr float HoverTop = 150.0f;   // a bomb run never climbs above this
constexpr float FallingFast = 5.0f;  // a jump that falls faster than this turns into the next step
constexpr float TakeOffSpeed = -16.0f;
constexpr float LeapSpeed = -23.0f;
constexpr float ChargeSpeed = 6.0f, ChargeSpeedLow = 9.0f;
constexpr float BombRunSpeed = 5.0f, BombRunSpeedLow = 7.0f;
constexpr int BombEvery = 60, BombEveryLow = 40;  // frames, exceeded
constexpr int BombRunStartTimer = 30;
constexpr int ShockDamage = 2;
constexpr float LandShake = 8.0f, LandShakeDecay = 0.98f;
constexpr int ArrivalIdleDelay = 250;
constexpr float IdleMs = 80.0f;
constexpr float RecoverMs = 80.0f;
// The landing's recovery plays its frames back down to 0 on the fighting frame's clock.
constexpr SheetAnimation RecoverPose{.FrameMs = RecoverMs, .End = SheetEnd::Hold, .Reverse = true};
constexpr int IdleRow = 6, IdleLastFrame = 5;
constexpr SheetAnimation IdlePose{.FrameMs = IdleMs, .Last = IdleLastFrame};
constexpr float ChargeStepMs = 40.0f;
constexpr int ChargeLastFrame = 7;
constexpr SheetAnimation ChargePose{.FrameMs = ChargeStepMs, .Last = ChargeLastFrame};
// The bomb run hovers on frames 4 and 5 after its lift-off; the pause and the run-up loop, the leap
// holds its last frame.
constexpr float HoverStepMs = 80.0f, PauseStepMs = 100.0f, WindUpStepMs = 50.0f, LeapStepMs = 60.0f;
constexpr SheetAnimation HoverPose{.FrameMs = HoverStepMs, .First = 4, .Last = 5};
constexpr SheetAnimation PausePose{.FrameMs = PauseStepMs, .Last = 1};
constexpr SheetAnimation WindUpPose{.FrameMs = WindUpStepMs, .First = 1, .Last = 3};
constexpr SheetAnimation LeapPose{.FrameMs = LeapStepMs, .Last = 3, .End = SheetEnd::Hold};
constexpr SheetAnimation TakeOffPose{.FrameMs = 80.0f, .Last = 3, .End = SheetEnd::Hold};
// A volley's frames, once through (its period from the shape); while repeats are left, the step past
// frame 4 goes back to the shot's frame 3.
constexpr SheetAnimation VolleyPose{.Last = 6};
constexpr int DustPairs = 40;
constexpr float RewardSplitX = 640.0f;
constexpr int RewardOffer = AcquiredItem::SpreadGun;
constexpr int SwarmEndFrame = 60;  // dying frames at which the minions are ended
constexpr int FoesEndFrame = 90;

// One volley action's numbers: a shot leaves when the frame becomes 4, then the frame steps back to
// 3 until the limit is reached.
struct VolleyShape {
    int Row;
    float PeriodMs;
    float HeldPeriodMs;  // while the frame is 3 after the first shot; 0: no hold
    bool Weaving;        // alternates the two wave shots by RepeatCount's parity
    fw::Vector2 RightMuzzle, RightSpark, LeftMuzzle, LeftSpark;
    const char* Cue;
    int Limit;
};

const VolleyShape& ShapeOf(int action) {
    static const VolleyShape Volley{2,           100.0f,           0.0f, false, {48, -48}, {60, -32}, {-48, -48},
                                    {-160, -32}, cue::CueHiveShot, 6};
    static const VolleyShape Cannon{3,           100.0f,           0.0f, false, {220, -48}, {204, -40}, {-180, -48},
                                    {-288, -40}, cue::CueHiveShot, 6};
    static const VolleyShape Wave{
        2, 90.0f, 500.0f, true, {32, -48}, {64, -32}, {-64, -48}, {-158, -32}, cue::CueHiveWaveShot, 7};
    static const VolleyShape ShortWave{
        2, 90.0f, 500.0f, true, {32, -48}, {64, -32}, {-64, -48}, {-158, -32}, cue::CueHiveWaveShot, 2};
    switch (action) {
        case HiveMother::CannonVolley:
            return Cannon;
        case HiveMother::WaveVolley:
            return Wave;
        case HiveMother::ShortWaveVolley:
            return ShortWave;
        default:
            return Volley;
    }
}

float Whole(float v) { return static_cast<float>(static_cast<int>(v)); }

void Shake(float strength, float decay) {
    if (GameState::CameraInstance) GameState::CameraInstance->Shake(strength, decay);
}

}  // namespace hive
}  // namespace

HiveMother::HiveMother(fw::Vector2 position)
    : BossFrame(position, Setup{kind::KindHiveMother, {100.0f, 128.0f}, DefaultHealth, hive::ActionTable, Charge}) {
    Texture = LoadSheet(asset::AssetHiveSheet);
    ActionIndex = 0;
}

bool HiveMother::LowHealth() const {
    return static_cast<double>(Health) < static_cast<double>(MaxHealth) * static_cast<double>(LowHealthShare);
}

bool HiveMother::TurnsToPlayer(int action) {
    return action == Volley || action == Pause || action == CannonVolley || action == WaveVolley ||
           action == ShortWaveVolley;
}

void HiveMother::Update(const fw::GameTime& gameTime) {
    if (Dying > 0) {
        DyingUpdate(gameTime);
        return;
    }
    if (ActionIndex == Waiting) {
        Wait(gameTime);
        return;
    }
    StepSequencer();
    RunClock(Clock(), static_cast<float>(ElapsedMs(gameTime)));
    RunAction(gameTime);
    KeepInArena();
    Move();
    Flip = Facing == 1 ? fw::SpriteEffects::FlipHorizontally : fw::SpriteEffects::None;
    Enemy::Update(gameTime);
}

// Idling on her rest row, standing still and weightless, while the story dialogue runs.
void HiveMother::Wait(const fw::GameTime& gameTime) {
    Row = hive::IdleRow;
    RunClock(Clock(), static_cast<float>(ElapsedMs(gameTime)));
    Advance(Clock(), hive::IdlePose);
    Enemy::Update(gameTime);
}

// A new action turns her: a leap away from the right end, a marked action towards the player, any
// other towards the middle of the arena.
void HiveMother::OnActionStart(int action) {
    if (action == Leap) {
        if (Position.X > 1000.0f) Facing = -1;
        Velocity.X = static_cast<float>(Facing);
    } else if (TurnsToPlayer(action)) {
        const Player* player = GameState::PlayerInstance.get();
        if (player) Facing = player->Position.X + playertuning::BodyHalf > Position.X ? 1 : -1;
    } else {
        Facing = Position.X > ArenaMiddle ? -1 : 1;
    }
}

bool HiveMother::Act(int action, const fw::GameTime&) {
    switch (action) {
        case Charge:
            ActCharge();
            return true;
        case TakeOff:
            ActTakeOff();
            return true;
        case BombRun:
            ActBombRun();
            return true;
        case Volley:
        case CannonVolley:
        case WaveVolley:
        case ShortWaveVolley:
            ActVolley(action);
            return true;
        case Pause:
            ActPause();
            return true;
        case WindUp:
            ActWindUp();
            return true;
        case Land:
            ActLand();
            return true;
        case Leap:
            ActLeap();
            return true;
        default:
            // Any other value has no step: she drifts on to a bound at her last speed. Standing still
            // she would never get there, so the table moves on (with the frame's log line) instead.
            return Velocity.X != 0.0f;
    }
}

void HiveMother::ActCharge() {
    Velocity.X = static_cast<float>(Facing) * (LowHealth() ? hive::ChargeSpeedLow : hive::ChargeSpeed);
    Row = 0;
    if (Advance(Clock(), hive::ChargePose) && (Frame == 1 || Frame == 5))
        GameState::PlaySound(cue::CueHiveStep, Position);
}

void HiveMother::ActTakeOff() {
    Row = 1;
    if (Advance(Clock(), hive::TakeOffPose)) {
        if (Frame == 1) GameState::PlaySound(cue::CueHiveJump, Position);
        if (Frame == 2) Velocity.Y = hive::TakeOffSpeed;
    }
    if (Frame == 3 && Velocity.Y > hive::FallingFast) {
        CurrentAction = BombRun;
        BombTimer = hive::BombRunStartTimer;
        GameState::PlaySound(cue::CueHiveTakeOff, Position);
    }
}

void HiveMother::ActBombRun() {
    fw::Random& random = GameState::SharedRandom;
    BombTimer += 1;
    if (BombTimer > (LowHealth() ? hive::BombEveryLow : hive::BombEvery)) {
        BombTimer = 0;
        auto bomb = std::make_shared<HiveMotherBomb>();
        bomb->Position = Position;
        bomb->Velocity = fw::Vector2(static_cast<float>(random.Next(-20, 20)) / 10.0f, -5.0f);
        GameState::ThrownObjects.push_back(bomb);
        GameState::PlaySound(cue::CueHiveBomb, Position);
    }
    Velocity.X = static_cast<float>(Facing) * (LowHealth() ? hive::BombRunSpeedLow : hive::BombRunSpeed);
    if (Position.Y < hive::HoverTop) {
        Position.Y = hive::HoverTop;
        Velocity.Y = 0.0f;
    }
    Row = 1;
    if (Advance(Clock(), hive::HoverPose).Ended) {
        Velocity.Y += static_cast<float>(random.Next(-1, 2));
    }
    Exhaust();
    Exhaust();
}

void HiveMother::ActVolley(int action) {
    const hive::VolleyShape& shape = hive::ShapeOf(action);
    Row = shape.Row;
    const bool held = shape.HeldPeriodMs > 0.0f && Frame == 3 && RepeatCount != 0;
    const SheetStep step = Advance(Clock(), hive::VolleyPose.WithFrameMs(held ? shape.HeldPeriodMs : shape.PeriodMs));
    if (!step) return;
    if (Frame == 4) {
        const bool right = Facing == 1;
        const fw::Vector2 muzzle = Position + (right ? shape.RightMuzzle : shape.LeftMuzzle);
        const int direction = right ? WaveShot::DirectionRight : WaveShot::DirectionLeft;
        std::shared_ptr<Projectile> shot;
        if (shape.Weaving && RepeatCount % 2 != 0)
            shot = std::make_shared<MirroredWaveShot>(muzzle, direction);
        else
            shot = std::make_shared<WaveShot>(muzzle, direction);
        GameState::Projectiles.push_back(shot);
        GameState::TimedEffects.push_back(
            std::make_shared<SparkEffect>(Position + (right ? shape.RightSpark : shape.LeftSpark), right ? 0 : 1));
        GameState::PlaySound(shape.Cue, Position);
    }
    if (Frame > 4 && RepeatCount < shape.Limit) {
        Show(Clock(), 3);  // the volley's shot again
        RepeatCount += 1;
    }
    if (step.Ended) ActionDone = true;
}

void HiveMother::ActPause() {
    Row = hive::IdleRow;
    if (!Advance(Clock(), hive::PausePose).Ended) return;
    RepeatCount += 1;
    if (RepeatCount > 4) ActionDone = true;
}

// A short run-up, then the charge, which keeps the table where it is.
void HiveMother::ActWindUp() {
    Row = 0;
    if (!Advance(Clock(), hive::WindUpPose).Ended) return;
    RepeatCount += 1;
    if (RepeatCount > 4) {
        Show(Clock(), 0);
        CurrentAction = Charge;
    }
}

void HiveMother::ActLand() {
    Row = 1;
    if (Frame >= 3) {
        if (OnGround) Touchdown();
        return;
    }
    // The recovery counts the frame down.
    if (Advance(Clock(), hive::RecoverPose).Ended) ActionDone = true;
}

void HiveMother::Touchdown() {
    GameState::PlaySound(cue::CueHiveLand, Position);
    hive::Shake(hive::LandShake, hive::LandShakeDecay);
    Player* player = GameState::PlayerInstance.get();
    if (player && PlayerInShockBox()) {
        const bool right = Position.X > player->Position.X + playertuning::BodyHalf;
        player->TakeDamage(hive::ShockDamage, 0, fw::Vector2(right ? 15.0f : -15.0f, -12.0f));
    }
    ProgressRecord* progress = GameState::ProgressRecordInstance.get();
    if (progress && progress->StoryProgress == ArrivalStory) {
        DialogueScripts::Run(ArrivalScript, player ? player->Position : Position);
        story::Take(FightStory, story::ByFoe);
        if (player) {
            player->ActivityTimer = hive::ArrivalIdleDelay;
            player->Facing = -1;
        }
        ActionIndex = Waiting;
        fw::MediaPlayer::Stop();
        GameState::CurrentSong =
            GameState::Content ? fw::Song::Load(GameState::Content->RootDirectory(), song::SongHiveIntro) : nullptr;
        if (GameState::CurrentSong) fw::MediaPlayer::Play(GameState::CurrentSong);
    }
    landed_ = true;
    Velocity.X = 0.0f;
    Restart(Clock(), 2);
    Dust();
}

void HiveMother::ActLeap() {
    Row = 1;
    if (OnGround) {
        Velocity.X = 0.0f;
    } else if (Velocity.X * static_cast<float>(Facing) < LeapSteerTop) {
        Velocity.X += static_cast<float>(Facing) / LeapSteerDivisor;
    }
    if (Advance(Clock(), hive::LeapPose) && Frame == 2) {
        Velocity.Y = hive::LeapSpeed;
        GameState::PlaySound(cue::CueHiveJump, Position);
    }
    if (Frame == 3 && Velocity.Y > hive::FallingFast) {
        CurrentAction = Land;
        Restart(Clock(), 3);
    }
}

// The two ends of the arena: she is put back inside, stops and turns; a flight or a leap comes
// down there, a charge (or anything else) ends with a slam against the wall.
void HiveMother::KeepInArena() {
    if (!(Position.X > RightBound || Position.X < LeftBound)) return;
    Position.X = Position.X > RightBound ? RightBound : LeftBound;
    Velocity.X = 0.0f;
    Facing = Position.X > 1000.0f ? -1 : 1;
    if (CurrentAction == BombRun || CurrentAction == Leap) {
        CurrentAction = Land;
        Restart(Clock(), 3);
        return;
    }
    if (CurrentAction == Land) return;
    ActionDone = true;
    Restart(Clock(), 0);
    Player* player = GameState::PlayerInstance.get();
    if (player && PlayerInShockBox()) {
        const bool right = Position.X > player->Position.X;
        player->TakeDamage(hive::ShockDamage, 0, fw::Vector2(right ? -10.0f : 10.0f, -12.0f));
    }
}

bool HiveMother::PlayerInShockBox() const {
    const Player* player = GameState::PlayerInstance.get();
    if (!player) return false;
    const fw::Rectangle shock(static_cast<int>(Position.X) - ShockHalfWidth,
                              static_cast<int>(Position.Y) - ShockHalfHeight, 2 * ShockHalfWidth, 2 * ShockHalfHeight);
    return shock.Intersects(player->Bounds());
}

void HiveMother::Move() {
    if (CurrentAction == BombRun && Velocity.Y > -1.0f) Velocity.Y -= hive::BombRunLift;
    if (Velocity.Y < MaxFall) Velocity.Y += Gravity;
    if (CurrentAction == Leap && Velocity.Y < MaxFall) Velocity.Y += LeapGravity;
    Position.Y += Velocity.Y;
    if (CurrentAction == Land) Position.Y += Velocity.Y;  // she drops at double speed
    VerticalPass();
    Position.X += Velocity.X;
    HorizontalPass();
}

namespace {
namespace hive {

static_assert(Tile == foegrid::Tile, "her cells are the grid's");

// The cells about her centre the passes look at, clipped to the grid: rows -2..+2, columns -3..+2.
CellWindow CellsAbout(fw::Vector2 centre, const CollisionGrid& grid) {
    return CellWindow::Around(centre, 2, 3, 3, 3, grid);
}

fw::Rectangle BodyBox(fw::Vector2 centre) {
    return {static_cast<int>(centre.X) - 50, static_cast<int>(centre.Y) - 64, 100, 128};
}

}  // namespace hive
}  // namespace

// Solid cells only: a cell above her top is a ceiling, any other one the floor she stands on.
void HiveMother::VerticalPass() {
    OnGround = false;
    const Level* level = GameState::CurrentLevel.get();
    if (!level) return;
    const CollisionGrid& grid = level->Collision;
    const fw::Rectangle box = hive::BodyBox(Position);
    foegrid::ForEachCellMet(grid, hive::CellsAbout(Position, grid), box, foegrid::IsSolid, [&](int r, int) {
        if (Position.Y - HalfHeight > static_cast<float>(r * hive::Tile)) {
            Velocity.Y = 0.0f;
            Position.Y = static_cast<float>(r * hive::Tile + 2 * hive::Tile);
        } else {
            OnGround = true;
            Position.Y = static_cast<float>(r * hive::Tile - hive::Tile);
            Velocity.Y = 0.0f;
        }
    });
}

void HiveMother::HorizontalPass() {
    const Level* level = GameState::CurrentLevel.get();
    if (!level) return;
    const CollisionGrid& grid = level->Collision;
    const fw::Rectangle box = hive::BodyBox(Position);
    foegrid::ForEachCellMet(grid, hive::CellsAbout(Position, grid), box, foegrid::IsSolid, [&](int, int c) {
        const float left = static_cast<float>(c * hive::Tile);
        Position.X = Position.X > left ? left + static_cast<float>(hive::Tile) + HalfWidth : left - HalfWidth;
        Velocity.X = 0.0f;
    });
}

// Two jets of sparks under her wings while she flies.
void HiveMother::Exhaust() {
    fw::Random& random = GameState::SharedRandom;
    const bool left = Facing == -1;
    const int ax = left ? random.Next(-60, -50) : random.Next(-50, -40);
    const int bx = left ? random.Next(35, 45) : random.Next(50, 60);
    for (int x : {ax, bx}) {
        const int rate = random.Next(12, 20);
        const float vy = 2.5f + static_cast<float>(random.NextDouble()) * 2.0f + Velocity.Y;
        const float alpha = static_cast<float>(random.Next(150, 240));
        const float depth = Depth + static_cast<float>(random.Next(100)) / 100.0f;
        GameState::Particles.push_back(std::make_shared<Particle>(
            Position + fw::Vector2(static_cast<float>(x), 16.0f), fw::Vector2(static_cast<float>(Facing) * 5.0f, vy), 1,
            1, alpha, fw::Color::White(), 1, kind::KindParticleFleck, depth, rate));
    }
}

// Grey dust thrown out both ways from her feet.
void HiveMother::Dust() {
    fw::Random& random = GameState::SharedRandom;
    for (int i = 0; i < hive::DustPairs; ++i) {
        const int g = random.Next(100, 255);
        const fw::Color grey(g, g, g);
        for (int side : {-1, 1}) {
            const int w = random.Next(1, 5);
            const int h = random.Next(1, 5);
            const float vx = static_cast<float>(side < 0 ? random.Next(-3, 0) : random.Next(0, 3));
            const float alpha = static_cast<float>(random.Next(100, 200));
            const float depth = static_cast<float>(random.Next(61, 75)) + 0.03f;
            GameState::Particles.push_back(std::make_shared<Particle>(
                Position + fw::Vector2(40.0f * static_cast<float>(side), 64.0f), fw::Vector2(vx, -1.0f), w, h, alpha,
                grey, 1, kind::KindParticleFleck, depth, 20));
        }
    }
}

void HiveMother::TouchPlayer() {
    Player* player = GameState::PlayerInstance.get();
    if (!player) return;
    const bool right = Position.X > player->Position.X + playertuning::BodyHalf;
    player->TakeDamage(FrameContactDamage, 0, fw::Vector2(right ? 15.0f : -15.0f, -12.0f));
}

// Her defeat is the story's step; the encounter's stream stops and every other foe goes down.
void HiveMother::OnDie() {
    story::Take(DefeatStoryValue, story::ByFoe);
    Level* level = GameState::CurrentLevel.get();
    if (!level) return;
    if (auto encounter = levelquery::First<BossEncounter>(*level)) encounter->FoeTimer = -1;
    EndFoes(false);
}

// Every foe but a hive mother (swarmOnly: only the two swarm kinds), the list's size read again at
// each step since a Die may add to it.
void HiveMother::EndFoes(bool swarmOnly) const {
    Level* level = GameState::CurrentLevel.get();
    if (!level) return;
    ForEachFoeOfOtherKind(*level, *this, [swarmOnly](Enemy& foe) {
        if (swarmOnly && !dynamic_cast<HoppingGunner*>(&foe) && !dynamic_cast<DropPod*>(&foe)) return;
        foe.Die();
    });
}

// The minions that came after her Die are ended at two of her blasts.
void HiveMother::DyingExtras(const fw::GameTime&) {
    const int next = Dying + 1;
    if (next == hive::SwarmEndFrame) EndFoes(true);
    if (next == hive::FoesEndFrame) EndFoes(false);
}

void HiveMother::LeaveReward() { ThrowRewardGiver(hive::RewardOffer, hive::RewardSplitX); }

std::vector<BossFrame::DebrisPiece> HiveMother::Wreck() const {
    std::vector<DebrisPiece> pieces{{540, 48, 48, true}, {541, 32, 32, true}, {542, 32, 32, true}, {543, 32, 32, true}};
    for (int kind = 544; kind <= 559; ++kind) pieces.push_back({kind, 32, 32, false});
    return pieces;
}

const char* HiveMother::HitCue() const { return cue::CueHiveHit; }
std::vector<const char*> HiveMother::BlastCues() const { return {cue::CueHiveBlast}; }
const char* HiveMother::DefeatCue() const { return cue::CueHiveDefeat; }
std::vector<const char*> HiveMother::AfterBurstCues() const { return {cue::CueHiveBurst}; }

void HiveMother::Draw(fw::SpriteBatch& batch) {
    const int frame = Frame < 0 ? 0 : Frame;
    const int flash = HitFlash > 0.0f ? FlashRowsOffset : 0;
    DrawFrame(batch, Texture, BodySheet.MovedDown(flash), fw::Vector2(hive::Whole(Position.X), hive::Whole(Position.Y)),
              {frame, Row}, {.Effects = Flip, .Depth = Depth});
}

}  // namespace game
