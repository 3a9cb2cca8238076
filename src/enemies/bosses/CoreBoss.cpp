/*
 * Drives a boss through its fall into the arena, its cycle of attacks, its defeat and its drawing.
 * Update sends a dying boss to DyingUpdate and a waiting one to Intro; otherwise it advances the
 * clock, runs the current action through Act and then clamps the boss between its bounds. The
 * actions share one clock and RepeatCount, and some hand over by writing CurrentAction themselves.
 * BeamSweep is not in the action table: it is entered when a reposition crosses a bound. Draw and
 * DrawGlow read the same frames and counters, which matches the flashes to the shots.
 */
#include "enemies/bosses/CoreBoss.h"

#include "combat/BossOrb.h"
#include "combat/EffectSupport.h"
#include "combat/Particle.h"
#include "combat/Projectile.h"
#include "combat/ReboundingBossOrb.h"
#include "combat/SmallBossMissile.h"
#include "combat/TumblingDebris.h"
#include "dialogue/DialogueScripts.h"
#include "enemies/FoeGrid.h"
#include "enemies/LevelFoes.h"
#include "enemies/bosses/BossSheets.h"
#include "enemies/shooters/BossGunner.h"
#include "fw/ContentManager.h"
#include "fw/Cue.h"
#include "fw/MediaPlayer.h"
#include "fw/Song.h"
#include "fw/SpriteBatch.h"
#include "level/GlowTextures.h"
#include "level/Level.h"
#include "names/AssetNames.h"
#include "names/CueNames.h"
#include "names/KindNames.h"
#include "names/SongNames.h"
#include "names/StoryBeat.h"
#include "objects/features/ArenaBackdrop.h"
#include "objects/features/SplittingObject.h"
#include "player/Player.h"
#include "progress/ProgressRecord.h"
#include "progress/StorySteps.h"
#include "progress/StoryTriggers.h"
#include "shared/Camera.h"
#include "shared/GameState.h"

namespace game {

namespace {
namespace coreboss {

constexpr int RiderTableLength = 8;
const int RiderTable[RiderTableLength] = {CoreBoss::Summon,   CoreBoss::RearFans,  CoreBoss::Missiles,
                                          CoreBoss::Cannon,   CoreBoss::FrontFans, CoreBoss::Reposition,
                                          CoreBoss::Missiles, CoreBoss::Cannon};

constexpr float RiderFallStep = 12.0f;
constexpr SheetAnimation FrontGunPose{.Last = 1};  // the front gun's two frames, a step per reposition tick
constexpr float SecondFanAtMs = 100.0f;            // a pass's second fan: its step's time starts here
constexpr float RiderDrop = 280.0f;
constexpr float SummonStepMs = 120.0f;
constexpr int SummonLastFrame = 3;
constexpr SheetAnimation SummonPose{.FrameMs = SummonStepMs, .Last = SummonLastFrame};
constexpr int RiderDefeatStory = StoryBeat::CoreGuardianDefeated;
constexpr float RiderPlatformsAway = 1500.0f;
// Last frame of each idle kind, picked by IdleKind. The longest, 12 frames of 80 ms, takes 960 ms
// and so ends well inside the shortest wait of 2000 ms; a much longer one would be cut into by the
// next pick.
constexpr int RiderIdleEnds[4] = {4, 1, 9, 11};
// In launch order: four tubes on the left, then four on the right. RiderLaunchFlash must keep the
// same order, as both are read with RepeatCount - 1.
const fw::Vector2 RiderTubes[8] = {{-96, -72}, {-66, -72}, {-96, -42}, {-66, -42},
                                   {96, -72},  {128, -72}, {96, -42},  {128, -42}};
const fw::Vector2 RiderLaunchFlash[8] = {{-60, -64}, {-32, -64}, {-60, -36}, {-32, -36},
                                         {144, -64}, {172, -64}, {144, -36}, {172, -36}};

Player* RiderPlayer() { return GameState::PlayerInstance.get(); }

fw::Vector2 RiderCamera() {
    return GameState::CameraInstance ? GameState::CameraInstance->Position : fw::Vector2(0.0f, 0.0f);
}

void RiderShake(float strength, float decay) {
    if (GameState::CameraInstance) GameState::CameraInstance->Shake(strength, decay);
}

void RiderSong(const char* asset) {
    fw::MediaPlayer::Stop();
    GameState::CurrentSong = GameState::Content ? fw::Song::Load(GameState::Content->RootDirectory(), asset) : nullptr;
    if (GameState::CurrentSong) fw::MediaPlayer::Play(GameState::CurrentSong);
}

const fw::Vector2 RiderLaserOffset(132.0f, 32.0f);  // from its centre: ahead of the gun, 16 up then 48 down
constexpr float RiderLaserLength = 1000.0f;         // stretched this far to the right
constexpr int RiderLaserHeightMin = 37;             // tenths: its height scale is 3.7 to 4.3
constexpr int RiderLaserHeightMax = 44;
constexpr int RiderLaserFlickerFrame = 2;  // from this frame on the lasers flicker
constexpr int RiderLaserTries = 4;
}  // namespace coreboss
}  // namespace

CoreBoss::CoreBoss(fw::Vector2 position)
    : BossFrame(position,
                Setup{kind::KindCoreBoss,
                      {156.0f, 168.0f},
                      DefaultHealth,
                      std::vector<int>(coreboss::RiderTable, coreboss::RiderTable + coreboss::RiderTableLength),
                      Summon,
                      60.0,
                      1000,
                      100.0}) {
    Texture = LoadSheet(asset::AssetRiderBody);
    CannonTexture = LoadSheet(asset::AssetRiderCannon);
    GunTexture = LoadSheet(asset::AssetRiderGun);
    IdleTexture = LoadSheet(asset::AssetRiderIdle);
    PodTexture = LoadSheet(asset::AssetRiderPod);
    HousingTexture = LoadSheet(asset::AssetRiderHousing);
    FlameTexture = LoadSheet(asset::AssetBossFlame);
    GunFlashTexture = LoadSheet(asset::AssetRiderGunFlash);
    CannonFlashTexture = LoadSheet(asset::AssetRiderCannonFlash);
    LaunchFlashTexture = LoadSheet(asset::AssetRiderLaunchFlash);
    BeamTexture = LoadSheet(asset::AssetRiderBeam);
    BeamGlowTexture = LoadSheet(asset::AssetRiderBeamGlow);
    ActionDone = true;
    Facing = -1;
    Flip = fw::SpriteEffects::None;
}

void CoreBoss::Update(const fw::GameTime& gameTime) {
    if (Dying > 0) {
        DyingUpdate(gameTime);
        return;
    }
    // KeepInArena is left out while waiting, as it would pull a boss still falling above TopBound
    // straight down to it.
    if (ActionIndex == Waiting) {
        Intro();
        Enemy::Update(gameTime);
        return;
    }
    const int ms = ElapsedMs(gameTime);
    Recoil = Recoil > 0 ? Recoil - 2 : 0;
    StepSequencer();
    StepIdle(ms);
    // The clock moves before RunAction, since the Tick and Advance calls inside the actions are
    // given no elapsed time of their own.
    RunClock(Clock(), static_cast<float>(ms));
    // This second run adds the same time again, so ActCannon's 190 ms tick comes about every 95
    // ms.
    if (CurrentAction == Cannon) RunClock(Clock(), static_cast<float>(ms));  // the cannon runs at double pace
    RunAction(gameTime);
    Exhaust();
    KeepInArena();
    Enemy::Update(gameTime);
}

// The fall from far above: the crash effects in the band above the arena, then the landing.
void CoreBoss::Intro() {
    CurrentAction = Summon;
    // Once landed the boss rests here, so Land and its dialogue run once. The crash band is 200
    // deep and crossed at 12 an update, so CrashEffects runs on about 16 updates in a row.
    if (Position.Y >= LandY) return;
    if (Position.Y > -200.0f && Position.Y < 0.0f) CrashEffects();
    Position.Y += coreboss::RiderFallStep;
    if (Position.Y > LandY - 1.0f) Land();
}

void CoreBoss::CrashEffects() {
    coreboss::RiderShake(40.0f, 0.9f);
    GameState::PlaySound(cue::CueRiderCrash, Position);
    fw::Random& random = GameState::SharedRandom;
    // Pieces are thrown just in the upper half of the band; the smoke below comes through all of
    // it.
    if (Position.Y < -100.0f) {
        for (int i = 0; i < 6; ++i) {
            const fw::Vector2 at(static_cast<float>(random.Next(64, 384)), static_cast<float>(random.Next(0, 128)));
            const fw::Vector2 velocity(static_cast<float>(random.Next(-100, 100)) / 10.0f,
                                       static_cast<float>(random.Next(-70, -30)) / 10.0f);
            AddFragment(400, at, velocity, 32, 32);
        }
    }
    const int depth = static_cast<int>(Depth);
    for (int i = 0; i < 11; ++i) {
        const int scale = random.Next(3, 8);
        const fw::Vector2 at(static_cast<float>(random.Next(0, 512)),
                             Position.Y + static_cast<float>(random.Next(-150, 200)));
        const fw::Vector2 velocity(static_cast<float>(random.Next(-2, 2)), static_cast<float>(random.Next(-2, 2)));
        const float d = static_cast<float>(random.Next(depth - 10, depth + 10)) + 0.033f;
        GameState::Particles.push_back(std::make_shared<Particle>(at, velocity, 16, 16, 255.0f, fw::Color::White(),
                                                                  scale, kind::KindParticleSmokePuff, d, 8));
    }
}

// Snapping to LandY is what makes Intro return early from now on. Without a player the dialogue is
// skipped, but the song still starts.
void CoreBoss::Land() {
    Position.Y = LandY;
    if (Player* player = coreboss::RiderPlayer()) {
        player->ResetAbilities();
        DialogueScripts::Run(story::trigger::RiderTauntScript, player->Position);
        player->ActivityTimer = 250;
        player->Facing = -1;
    }
    coreboss::RiderSong(song::SongRiderIntro);
}

// Clears what the previous action left: its frame, its time and the fan flag. A reposition or a
// cannon entry also sets the split countdown back to its start, on the first backdrop found.
void CoreBoss::OnActionStart(int action) {
    Restart(Clock(), 0);
    SecondVolley = false;
    if (action != Reposition && action != Cannon) return;
    if (action == Reposition) GameState::PlaySound(cue::CueRiderReposition, Position);
    if (Level* level = GameState::CurrentLevel.get())
        for (size_t i = 0; i < level->Objects.size(); ++i)
            if (auto* backdrop = dynamic_cast<ArenaBackdrop*>(level->Objects[i].get())) {
                backdrop->SplitCountdown = ArenaBackdrop::SplitStart;
                break;
            }
}

// The wait runs on while an idle plays, so picks come 2 to 4 seconds apart, measured from start to
// start.
void CoreBoss::StepIdle(int ms) {
    if (IdleWait > 0) {
        IdleWait -= ms;
    } else {
        fw::Random& random = GameState::SharedRandom;
        IdleWait = random.Next(2000, 4000);
        IdlePlaying = true;
        IdleKind = random.Next(4);
    }
    if (!IdlePlaying) return;
    // The rider's idle plays the chosen kind's frames once.
    const SheetAnimation idle{.FrameMs = 80.0f, .Last = coreboss::RiderIdleEnds[IdleKind]};
    if (Advance(RiderIdle, idle, static_cast<float>(ms)).Ended) {
        IdleKind = 0;
        IdlePlaying = false;
    }
}

void CoreBoss::Exhaust() {
    fw::Random& random = GameState::SharedRandom;
    const int rate = random.Next(4, 10);
    const fw::Vector2 at = Position + fw::Vector2(static_cast<float>(random.Next(-56, 56)), 104.0f);
    // The boss's own vertical speed is added, so the flecks leave it at the same pace whether it
    // goes up or down.
    const fw::Vector2 velocity(-2.0f, 2.5f + 2.0f * static_cast<float>(random.NextDouble()) + Velocity.Y);
    const float alpha = static_cast<float>(random.Next(150, 240));
    const float depth = Depth - static_cast<float>(random.Next(500)) / 100.0f;
    GameState::Particles.push_back(std::make_shared<Particle>(at, velocity, 1, 1, alpha, fw::Color::White(), 1,
                                                              kind::KindParticleFleck, depth, rate));
}

// A position must be beyond a bound to count. After the clamp the boss sits exactly on it with its
// speed turned inward, so the hand-over comes once per crossing rather than on each update.
void CoreBoss::KeepInArena() {
    if (Position.Y > BottomBound) {
        Position.Y = BottomBound;
        Velocity.Y = -Speed;
        BoundHandOver();
    }
    if (Position.Y < TopBound) {
        Position.Y = TopBound;
        Velocity.Y = Speed;
        BoundHandOver();
    }
}

// A reposition ends in the beam at a bound; a beam that reaches one ends its loop. A loop cue that
// was stopped, not paused, starts again.
void CoreBoss::BoundHandOver() {
    const std::shared_ptr<fw::Cue> loop = GameState::BossLoopCue;
    if (CurrentAction == Reposition) {
        CurrentAction = BeamSweep;
        Show(Clock(), 0);
        RepeatCount = 0;
        if (loop) {
            if (loop->IsPaused())
                loop->Resume();
            else if (!loop->IsPlaying())
                loop->Play();
        }
    } else if (CurrentAction == BeamSweep) {
        // 40 also keeps ActBeam above the count of 5 it needs in order to Move, so the boss goes
        // on moving off the bound as the beam ends.
        RepeatCount = 40;
        if (loop && loop->IsPlaying()) loop->Pause();
    }
}

bool CoreBoss::Act(int action, const fw::GameTime& gameTime) {
    switch (action) {
        case Summon:
            ActSummon();
            return true;
        case RearFans:
            // Both guns go through one method; the frame is passed by reference so that it steps
            // the right gun's.
            ActFans(RearGunFrame, true);
            return true;
        case FrontFans:
            ActFans(FrontGun.Frame, false);
            return true;
        case Missiles:
            ActMissiles();
            return true;
        case Cannon:
            ActCannon(ElapsedMs(gameTime));
            return true;
        case BeamSweep:
            ActBeam();
            return true;
        case Reposition:
            ActReposition();
            return true;
        default:
            return false;
    }
}

// Runs on a four-frame loop of 480 ms, counted by RepeatCount: the first end starts the dialogue,
// the 5th and 10th each bring a gunner, and the 21st finishes, so a full summon lasts about ten
// seconds.
void CoreBoss::ActSummon() {
    // While the count is 0 and Position.Y is less than 280, an arrival at frame 3 is set back to
    // 2. The loop then cannot end, and RepeatCount stays 0 until the boss is low enough.
    if (const SheetStep step = Advance(Clock(), coreboss::SummonPose)) {
        // Its own rule: the first summons' last frame waits for the rider to drop.
        if (Frame == coreboss::SummonLastFrame && Position.Y < coreboss::RiderDrop && RepeatCount < 1) Frame = 2;
        if (step.Ended) {
            RepeatCount += 1;
            Level* level = GameState::CurrentLevel.get();
            if (RepeatCount == 1)
                DialogueScripts::Run(story::trigger::RiderOnMountScript, Position + fw::Vector2(0.0f, -116.0f));
            if ((RepeatCount == 5 || RepeatCount == 10) && level) {
                auto gunner = std::make_shared<BossGunner>(fw::Vector2(-64.0f, RepeatCount == 5 ? 200.0f : 520.0f));
                gunner->AlertTimer = 20000.0f;
                level->Foes.push_back(gunner);
            }
            if (RepeatCount > 20) ActionDone = true;
        }
    }
    // The boss holds still while the count is 1 to 7 and moves again after that. Moving while the
    // count is 0 is what lets it sink to RiderDrop.
    if (RepeatCount < 1 || RepeatCount > 7) Move();
}

// Both guns: a pass fires two fans (the second 40 ms sooner); the rear gun's third pass ends the
// entry, the front gun hands back to the rear one and keeps the volley flag, so the rear gun's next
// pass fires one fan.
void CoreBoss::ActFans(int& gunFrame, bool rear) {
    Move();
    const float rest = rear ? 500.0f : 1500.0f;
    // The long rest applies just before a pass's first step; the other frames take 140 ms.
    if (!Tick(gunFrame == 0 ? rest : 140.0f)) return;
    gunFrame += 1;
    if (gunFrame > 3) {
        if (!SecondVolley) {
            SecondVolley = true;
            gunFrame = 1;
            // Frame 1 starts with 100 of its 140 ms already gone, so the second fan follows after
            // 40 ms.
            Restart(Clock(), Frame, coreboss::SecondFanAtMs);
        } else if (rear) {
            // With RepeatCount starting at 0, an entry that begins at the rear gun fires 2, 2, 1,
            // 2 and 1 fans, eight in all; one that begins at the front gun fires nine.
            gunFrame = 0;
            RepeatCount += 1;
            SecondVolley = false;
            if (RepeatCount == 3)
                ActionDone = true;
            else
                CurrentAction = FrontFans;
        } else {
            gunFrame = 0;
            CurrentAction = RearFans;
        }
    }
    // Reached only when the gun has just stepped, so arriving at frame 2 fires a single fan.
    // Velocity is added so that the muzzle point allows for the boss's movement.
    if (gunFrame == 2) Fan(Position + (rear ? fw::Vector2(32.0f, 48.0f) : fw::Vector2(200.0f, 32.0f)) + Velocity);
}

void CoreBoss::Fan(fw::Vector2 from) {
    fw::Random& random = GameState::SharedRandom;
    Recoil = random.Next(10, 14);
    GameState::TintCounter1 = random.Next(40, 90);
    GameState::PlaySound(cue::CueRiderFan, Position);
    for (int i = 0; i < 9; ++i) {
        // Nine orbs spread from 60 to 120 degrees in steps of 7.5, so the fifth, at 90, is the
        // middle one.
        const float a = fw::Pi / 3.0f + static_cast<float>(i) * (fw::Pi / 24.0f);
        GameState::Projectiles.push_back(std::make_shared<BossOrb>(from, Enemy::DirectionFromAngle(a) * 6.0f));
    }
}

// One missile per 600 ms tick: counts 1 to 8 use tubes 0 to 7, and the ninth tick ends the action,
// about 5.4 seconds after it began. The range check keeps the table index in bounds.
void CoreBoss::ActMissiles() {
    Move();
    if (!Tick(600.0f)) return;
    RepeatCount += 1;
    GameState::PlaySound(cue::CueRiderMissile, Position);
    if (RepeatCount >= 1 && RepeatCount <= 8) {
        const fw::Vector2 at = foegrid::Truncated(Position) + coreboss::RiderTubes[RepeatCount - 1];
        GameState::Projectiles.push_back(std::make_shared<SmallBossMissile>(at, fw::Vector2(0.0f, 0.0f)));
    } else {
        ActionDone = true;
    }
}

// Phase 1 leads in on frames up to 7, phase 0 sweeps through 12 frames four times with three shots
// each, and phase 1 then runs backward to the end: 12 shots for an entry that starts with
// RepeatCount 0. It finishes with phase 1 and frame 0, just where the next entry's lead-in begins.
void CoreBoss::ActCannon(int) {
    Move();
    if (!Tick(190.0f)) return;
    CannonFrame += RepeatCount < 4 ? 1 : -1;
    if (CannonPhase == 1) {
        if (CannonFrame > 7) {
            CannonFrame = 0;
            CannonPhase = 0;
        } else if (CannonFrame < 0) {
            CannonFrame = 0;
            ActionDone = true;
        }
        return;
    }
    if (CannonFrame > 12) {
        // Wrapping to 1 rather than 0 makes the later sweeps go from 1 to 12 like the first. On
        // the fourth wrap the count reaches 4, which also turns the step above to -1.
        RepeatCount += 1;
        if (RepeatCount < 4) {
            CannonFrame = 1;
        } else {
            CannonFrame = 7;
            CannonPhase = 1;
            return;
        }
    }
    struct Shot {
        int Frame;
        fw::Vector2 Offset, Velocity;
    };
    // The frame picks the shot: up, level, then down, as the muzzle draws in from 130 to 66.
    // Draw's flashes use 140, 108 and 76 for the same frames, so change both together.
    static const Shot Shots[] = {{2, {130, 36}, {7, -7}}, {6, {98, 36}, {9, 0}}, {10, {66, 36}, {7, 7}}};
    for (const Shot& s : Shots) {
        if (CannonFrame != s.Frame) continue;
        GameState::PlaySound(cue::CueRiderCannon, Position);
        Recoil = GameState::SharedRandom.Next(10, 14);
        GameState::Projectiles.push_back(
            std::make_shared<ReboundingBossOrb>(foegrid::Truncated(Position) + s.Offset, s.Velocity));
    }
}

void CoreBoss::ActBeam() {
    // The hit test uses the frame from before this update's step. A hit sets HazardTimer to 900,
    // and it must be below 1 again for the next, so staying in the beam does not hit on each
    // update.
    if (Frame >= BeamFirstBurningFrame && Frame <= BeamLastBurningFrame) {
        GameState::TintCounter1 = GameState::SharedRandom.Next(30, 90);
        Player* player = coreboss::RiderPlayer();
        const fw::Rectangle beam(static_cast<int>(Position.X), static_cast<int>(Position.Y) + BeamTop, BeamReach,
                                 BeamHeight);
        if (player && beam.Intersects(player->Bounds()) && player->HazardTimer < 1.0f && player->RespawnTimer < 1.0f &&
            player->TeleportPhase < 1) {
            player->HazardTimer = 900.0f;
            GameState::PlaySound(cue::CueRiderZap, coreboss::RiderCamera());
            player->ResetAbilities();
        }
    }
    // RepeatCount runs on from the warning loops into the burning ones, so BeamBurningLoops is
    // compared with the sum of both, not with the burning loops alone.
    if (FrameStep(BeamStepMs)) {
        if (Frame == BeamWarningLastFrame) {
            RepeatCount += 1;
            if (RepeatCount < BeamWarningLoops) Show(Clock(), 0);
        } else if (Frame == BeamLastBurningFrame) {
            RepeatCount += 1;
            if (RepeatCount <= BeamBurningLoops) Show(Clock(), BeamFirstBurningFrame);
        } else if (Frame > BeamLastFrame) {
            EndAction();
        }
    }
    if (RepeatCount > 5) Move();
}

// Does not end by itself: the boss moves until KeepInArena finds it past a bound and BoundHandOver
// turns the action into the beam.
void CoreBoss::ActReposition() {
    if (Tick(100.0f)) {
        RepeatCount += 1;
        Frame += 1;
        StepFrame(FrontGun, coreboss::FrontGunPose);
        if (Frame > 0) {
            // Frame swings between -1 and 0: -1 starts with 40 of its 100 ms gone and lasts 60,
            // then 0 lasts the full 100.
            Restart(Clock(), -1, 40.0f);
        }
    }
    Move();
}

const char* CoreBoss::HitCue() const { return cue::CueFoeHit; }
std::vector<const char*> CoreBoss::AfterBurstCues() const { return {cue::CueBossBurst}; }

// The defeat's story value comes at once; every other foe goes down with the boss.
void CoreBoss::OnDie() {
    story::Take(coreboss::RiderDefeatStory, story::ByFoe);
    if (Level* level = GameState::CurrentLevel.get()) KillFoesOfOtherKinds(*level, *this);
}

// The player is held once he stands (at blast 30 at the latest), and the arena's cycle stops.
void CoreBoss::DyingExtras(const fw::GameTime&) {
    Player* player = coreboss::RiderPlayer();
    if (!player) return;
    if (Dying + 1 == ShotClearFrame) player->ControlsLocked = true;
    // The rest runs once, on the first dying update that finds the player standing with his
    // controls still free.
    if (controlsTaken_ || !player->OnGround || player->ControlsLocked) return;
    controlsTaken_ = true;
    player->ControlsLocked = true;
    player->Facing = -1;
    if (Level* level = GameState::CurrentLevel.get())
        for (size_t i = 0; i < level->Objects.size(); ++i) {
            if (auto* backdrop = dynamic_cast<ArenaBackdrop*>(level->Objects[i].get()))
                backdrop->SplitCountdown = ArenaBackdrop::SplitStopped;
            if (auto* platform = dynamic_cast<SplittingObject*>(level->Objects[i].get()))
                platform->SplitTimer = SplittingObject::Disarmed;
        }
}

// The wreck scatters about the boss; the platforms slide off to the right, and the one the player
// rides gives him his controls back on arrival. With no platform to do it, the controls come back
// at once, so the player is never left held.
void CoreBoss::AfterDefeat() {
    ThrowPieces();
    bool platform = false;
    if (Level* level = GameState::CurrentLevel.get())
        for (size_t i = 0; i < level->Objects.size(); ++i)
            if (auto* p = dynamic_cast<SplittingObject*>(level->Objects[i].get())) {
                p->Target.X = coreboss::RiderPlatformsAway;
                platform = true;
            }
    if (!platform && GameState::PlayerInstance) GameState::PlayerInstance->ControlsLocked = false;
}

void CoreBoss::ThrowPieces() {
    fw::Random& random = GameState::SharedRandom;
    auto scattered = [&]() {
        return Position +
               fw::Vector2(static_cast<float>(random.Next(-64, 64)), static_cast<float>(random.Next(-64, 64)));
    };
    // Six kinds are thrown larger and faster here, with a trail, and come again among the twenty
    // small ones below, 26 pieces in all.
    for (int kind : {500, 501, 502, 503, 505, 509}) {
        const fw::Vector2 at = scattered();
        fw::Vector2 v(static_cast<float>(random.Next(-150, 150)) / 10.0f,
                      static_cast<float>(random.Next(-200, -100)) / 10.0f);
        // Keeps the big pieces from dropping almost straight down: a sideways speed under 6 gets 6
        // more in its own direction, so 1.5 becomes 7.5 and -0.4 becomes -6.4.
        if (v.X * v.X < 36.0f) v.X += v.X < 0.0f ? -6.0f : 6.0f;
        AddFragment(kind, at, v, 48, 48).TrailFrames = 40;
    }
    for (int kind = 500; kind < 520; ++kind) {
        const fw::Vector2 at = scattered();
        const fw::Vector2 v(static_cast<float>(random.Next(-100, 100)) / 10.0f,
                            static_cast<float>(random.Next(-40, -30)) / 10.0f);
        AddFragment(kind, at, v, 32, 32);
    }
}

void CoreBoss::Draw(fw::SpriteBatch& batch) {
    fw::Random& random = GameState::SharedRandom;
    const fw::Color white = fw::Color::White();
    const auto none = fw::SpriteEffects::None;
    const fw::Vector2 whole = foegrid::Truncated(Position);
    const float x = whole.X, y = whole.Y;
    // Offsets from a follow the recoil and those from b do not: guns, pods and the rider kick back
    // with the body, while the launch flashes and the beam stay put.
    const fw::Vector2 a(x - static_cast<float>(Recoil), y - 16.0f);
    const fw::Vector2 b(x, y - 16.0f);
    const float flameScale = static_cast<float>(random.Next(35, 45)) / 10.0f;
    DrawFrame(batch, FlameTexture, bosssheet::Flame.WithScale(flameScale),
              a + fw::Vector2(0.0f, static_cast<float>(random.Next(112, 116))), 0,
              {.Colour = white, .Effects = none, .Depth = Depth - 0.011f});
    // A hit picks the second row of the body sheet; the rider's sheet does the same further down
    // by adding IdleFlashRows.
    const int flashRow = HitFlash > 0.0f ? 1 : 0;
    DrawFrame(batch, Texture, BodySheet, fw::Vector2(x - static_cast<float>(Recoil), y), {0, flashRow},
              {.Colour = white, .Effects = none, .Depth = Depth});
    DrawFrame(batch, CannonTexture, CannonSheet, a + fw::Vector2(48.0f, 36.0f), {CannonFrame, CannonPhase},
              {.Colour = white, .Effects = none, .Depth = Depth + 0.001f});
    if (CannonPhase == 0 && (CannonFrame == 2 || CannonFrame == 6 || CannonFrame == 10)) {
        const float fx = CannonFrame == 2 ? 140.0f : (CannonFrame == 6 ? 108.0f : 76.0f);
        DrawFrame(batch, CannonFlashTexture, CannonFlashSheet, a + fw::Vector2(fx, 36.0f), 0,
                  {.Colour = white, .Effects = none, .Depth = Depth + 0.022f});
    }
    DrawFrame(batch, PodTexture, PodSheet, a + fw::Vector2(-104.0f, 0.0f), 0,
              {.Colour = white, .Effects = none, .Depth = Depth + 0.01f});
    DrawFrame(batch, PodTexture, PodSheet, a + fw::Vector2(104.0f, 0.0f), 0,
              {.Colour = white, .Effects = none, .Depth = Depth - 0.02f});
    DrawFrame(batch, HousingTexture, HousingSheet, a + fw::Vector2(-104.0f, -76.0f), 0,
              {.Colour = white, .Effects = none, .Depth = Depth + 0.019f});
    DrawFrame(batch, HousingTexture, HousingSheet, a + fw::Vector2(100.0f, -76.0f), 0,
              {.Colour = white, .Effects = none, .Depth = Depth - 0.019f});
    DrawFrame(batch, GunTexture, GunSheet, a + fw::Vector2(-48.0f, 48.0f), RearGunFrame,
              {.Colour = white, .Effects = none, .Depth = Depth + 0.02f});
    if (RearGunFrame == 2)
        DrawFrame(batch, GunFlashTexture, GunFlashSheet, a + fw::Vector2(88.0f, 48.0f), 0,
                  {.Colour = white, .Effects = none, .Depth = Depth + 0.022f});
    DrawFrame(batch, GunTexture, GunSheet, a + fw::Vector2(160.0f, 48.0f), FrontGun.Frame,
              {.Colour = white, .Effects = none, .Depth = Depth - 0.01f});
    if (FrontGun.Frame == 2)
        DrawFrame(batch, GunFlashTexture, GunFlashSheet, a + fw::Vector2(296.0f, 48.0f), 0,
                  {.Colour = white, .Effects = none, .Depth = Depth + 0.022f});
    if (CurrentAction == Missiles && FrameTimer < 200.0f && RepeatCount >= 1 && RepeatCount <= 8)
        DrawFrame(batch, LaunchFlashTexture, LaunchFlashSheet, b + coreboss::RiderLaunchFlash[RepeatCount - 1], 0,
                  {.Colour = white, .Effects = none, .Depth = Depth + 0.022f});
    DrawFrame(batch, IdleTexture, IdleSheet, a + fw::Vector2(0.0f, 8.0f),
              {RiderIdle.Frame, IdleKind + (HitFlash > 0.0f ? IdleFlashRows : 0)},
              {.Colour = white, .Effects = none, .Depth = Depth - 0.011f});
    if (CurrentAction == BeamSweep && Frame > -1) {
        const float beamScale = static_cast<float>(random.Next(37, 44)) / 10.0f;
        // This comes to 132 across and 32 down from the centre, the same point as
        // RiderLaserOffset, so the glow in DrawGlow lies on the beam. The sheet row is Frame
        // itself, which is why -1 is excluded.
        DrawFrame(batch, BeamTexture, BeamSheet.WithScale({PixelScale, beamScale}), b + fw::Vector2(132.0f, 48.0f),
                  {0, Frame}, {.Colour = white, .Effects = none, .Depth = Depth + 20.411f});
    }
}

void CoreBoss::DrawGlow(fw::SpriteBatch& batch, const GlowTextures&) {
    if (CurrentAction != BeamSweep || Frame < 0) return;
    fw::Random& random = GameState::SharedRandom;
    const fw::Vector2 at = foegrid::Truncated(Position) + coreboss::RiderLaserOffset;
    const auto laser = [&](int alpha) {
        const float height =
            static_cast<float>(random.Next(coreboss::RiderLaserHeightMin, coreboss::RiderLaserHeightMax)) / 10.0f;
        DrawFrame(batch, BeamGlowTexture, LaserGlowSheet.WithScale({coreboss::RiderLaserLength, height}), at, 0,
                  {.Colour = fx::GlowWhite(alpha), .Depth = 1.0f});
    };
    if (Frame < coreboss::RiderLaserFlickerFrame) {
        laser(random.Next(200, 255));
        return;
    }
    // Each try has an even chance, so on average two glows overlap and one draw in sixteen shows
    // none; together with the random strengths this makes the flicker.
    for (int i = 0; i < coreboss::RiderLaserTries; ++i)
        if (random.Next(2) == 0) laser(random.Next(255));
}

}  // namespace game
