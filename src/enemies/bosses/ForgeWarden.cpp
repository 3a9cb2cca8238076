/*
 * Runs a flying boss that works through a table of actions. Starting an action sets a target and
 * the hover stage; Steer flies there, Arrive takes the action's number as the current stage, and
 * RunStage plays it until a stage or timer sets ActionDone. An update steps the arc and exhaust
 * first, then the sequencer, timers, steering, frame clock, stage and movement, and later steps
 * read what earlier ones left. Arrivals depend on Position and Target being exactly equal.
 */
#include "enemies/bosses/ForgeWarden.h"

#include <algorithm>
#include <array>
#include <string>

#include "combat/HomingOrbMissile.h"
#include "combat/ImpactEffect.h"
#include "combat/Particle.h"
#include "combat/Projectile.h"
#include "enemies/FoeGrid.h"
#include "fw/Log.h"
#include "fw/SpriteBatch.h"
#include "level/CollisionValues.h"
#include "level/GlowTextures.h"
#include "level/Level.h"
#include "names/AssetNames.h"
#include "names/CueNames.h"
#include "names/KindNames.h"
#include "names/LogNames.h"
#include "objects/features/StripHazard.h"
#include "player/Player.h"
#include "player/PlayerTuning.h"
#include "shared/Camera.h"
#include "shared/GameState.h"

namespace game {

namespace {
namespace forgewarden {

// Launching and closing are not in the table, since RunStage reaches them from the opening stage.
// The two sweep entries are interchangeable, because OnActionStart picks the side itself.
constexpr int TableLength = 9;
const int ActionTable[TableLength] = {ForgeWarden::Roam,       ForgeWarden::Volley, ForgeWarden::Roam,
                                      ForgeWarden::SweepRight, ForgeWarden::Volley, ForgeWarden::Strips,
                                      ForgeWarden::SweepLeft,  ForgeWarden::Volley, ForgeWarden::Strips};

constexpr int Tile = 64;
static_assert(Tile == foegrid::Tile, "the warden's cells are the grid's");
constexpr float SteerRate = 0.08f;
constexpr float LowShare = 0.2f;
constexpr float WaitFrameMs = 83.0f;
constexpr float ArcFrameMs = 50.0f;
constexpr int LastArcFrame = 22;
constexpr float ExhaustMs = 20.0f;
// Its poses, each stepped on the clock the fight advances (the waiting one on the wait's own): the
// hover's and the wait's six frames in a loop, the hatch opening, launching and closing once each,
// the arc's swing, the arc column's strip and the exhaust in loops.
constexpr SheetAnimation WaitPose{.FrameMs = WaitFrameMs, .Last = 5};
constexpr SheetAnimation HoverPose{.FrameMs = 70.0f, .Last = 5};
constexpr SheetAnimation OpeningPose{.FrameMs = 40.0f, .Last = 11};
constexpr SheetAnimation LaunchPose{.FrameMs = 40.0f, .Last = 12};
constexpr SheetAnimation ClosingPose{.FrameMs = 60.0f, .Last = 10};
constexpr SheetAnimation ChargePose{.FrameMs = 60.0f, .Last = 12};
constexpr SheetAnimation SwingPose{.FrameMs = 30.0f, .Last = 10};
constexpr float HeavySwingMs = 55.0f;  // the swing's frames 4 to 9
constexpr SheetAnimation ArcPose{.FrameMs = ArcFrameMs, .Last = LastArcFrame};
constexpr SheetAnimation ExhaustPose{.FrameMs = ExhaustMs, .Last = 7};
constexpr float RumbleStart = 3.0f;
constexpr float RumbleStep = 0.1f;
constexpr float RumbleFloor = 0.5f;
constexpr float HitFlashMs = 60.0f;
constexpr int SweepWaitMs = 500;  // a sweep waits this long before it moves
constexpr int ArmTwo = 505;
constexpr int RoamEnd = 500;
constexpr int StripsBelow = 302;
constexpr int StripSpacing = 50;
constexpr int StripsEnd = 49;
// Four edges cut the floor into five lanes, so this must stay one more than the number of edges.
constexpr int Lanes = 5;
const std::array<float, 4> LaneEdges = {904.0f, 1104.0f, 1304.0f, 1504.0f};

void Alarm() {
    GameState::PlaySound(cue::CueWardenAlarm,
                         GameState::CameraInstance ? GameState::CameraInstance->Position : fw::Vector2(0.0f, 0.0f));
}

void CueAtCamera(const char* name) {
    GameState::PlaySound(name,
                         GameState::CameraInstance ? GameState::CameraInstance->Position : fw::Vector2(0.0f, 0.0f));
}

// Some stages call this on every update; the test for 10 keeps a running flash from being drawn
// anew each time.
void WhiteFlash(int low, int high) {
    if (GameState::TintCounter2 < 10) GameState::TintCounter2 = GameState::SharedRandom.Next(low, high);
}

// Without a player this is the origin, which ArmStrip takes as lane 0.
fw::Vector2 PlayerPosition() {
    return GameState::PlayerInstance ? GameState::PlayerInstance->Position : fw::Vector2(0.0f, 0.0f);
}

// The arc column: shown on the boss's frames 5 to 8, from below its centre down to about the floor.
constexpr int ArcFirstFrame = 5;
constexpr int ArcLastFrame = 8;
const fw::Vector2 ArcLeftOffset(-144.0f, 92.0f);
const fw::Vector2 ArcRightOffset(-32.0f, 92.0f);
constexpr float ArcFloor = 483.2f;
}  // namespace forgewarden
}  // namespace

ForgeWarden::ForgeWarden(fw::Vector2 position)
    : BossFrame(position,
                Setup{kind::KindForgeWarden,
                      {96.0f, 120.0f},
                      DefaultHealth,
                      std::vector<int>(forgewarden::ActionTable, forgewarden::ActionTable + forgewarden::TableLength),
                      Roam}) {
    Texture = LoadSheet(asset::AssetWardenSheet);
    BeaconTexture = LoadSheet(asset::AssetWardenBeacon);
    ArcTexture = LoadSheet(asset::AssetWardenArc);
    ExhaustTexture = LoadSheet(asset::AssetWardenExhaust);
    // Steer does nothing while Target equals Position, so the boss stays put until an action sets
    // a target.
    Target = position;
    FlashRowOffset = FlashRows;
    // Its sprites are never mirrored.
    Facing = 0;
    Flip = fw::SpriteEffects::None;
}

bool ForgeWarden::Low() const {
    return static_cast<float>(Health) < forgewarden::LowShare * static_cast<float>(MaxHealth);
}

void ForgeWarden::NewRoamTarget(int top, int bottom) {
    fw::Random& random = GameState::SharedRandom;
    const float x = static_cast<float>(random.Next(904, 1376));
    Target = fw::Vector2(x, static_cast<float>(random.Next(top, bottom)));
}

void ForgeWarden::Update(const fw::GameTime& gameTime) {
    const int ms = ElapsedMs(gameTime);
    if (Dying > 0) {
        DyingUpdate(gameTime);
    } else if (ActionIndex == Waiting) {
        WaitForStart(ms);
    } else {
        StepArc(ms);
        StepExhaust(ms);
        StepSequencer();
        StepTimers(ms);
        Steer();
        // The elapsed time goes into the clock once, here, and the Advance calls in RunStage pass
        // none. Giving them ms as well would count it twice.
        RunClock(Clock(), static_cast<float>(ms));
        RunStage(ms);
        MoveAndCollide();
        // Rumble is set to 3 and loses 0.1 per update, but the camera shakes only above 0.5, so
        // the shaking lasts about 25 updates after it was last set.
        if (Rumble > 0.0f) {
            if (Rumble > forgewarden::RumbleFloor && GameState::CameraInstance)
                GameState::CameraInstance->Shake(5.0f, 0.95f);
            Rumble -= forgewarden::RumbleStep;
        }
        if ((CurrentStage == ArcLeft || CurrentStage == ArcRight) && Frame > 4 && Frame < 9)
            forgewarden::WhiteFlash(40, 80);
        Enemy::Update(gameTime);
    }
    // TakeHit adds health during the launching and charging stages, so the total is cut back here.
    if (Health > MaxHealth) Health = MaxHealth;
}

// Idle in place: no movement, no hit flash countdown, no death test.
void ForgeWarden::WaitForStart(int ms) {
    CurrentStage = Hover;
    // The waiting branch never reaches RunClock, so the elapsed time has to be passed here.
    Advance(Clock(), forgewarden::WaitPose, static_cast<float>(ms));
    StepExhaust(ms);
}

// The arc hurts only during a sweep, on frames 5 to 8, and only a player whose centre is below the
// boss's. The band lies on the side of the current stage, and since RunStage swaps the stage after
// each swing, the danger changes sides with it.
void ForgeWarden::StepArc(int ms) {
    if (!Sweeping) return;
    Advance(Arc, forgewarden::ArcPose, static_cast<float>(ms));
    const fw::Vector2 player = forgewarden::PlayerPosition();
    if (Frame <= 4 || Frame >= 9 || player.Y + playertuning::BodyHalf <= Position.Y) return;
    if (Frame == 5) forgewarden::CueAtCamera(cue::CueWardenZap);
    const bool left = CurrentStage == ArcLeft;
    const float near = left ? Position.X - ArcReachFar : Position.X + ArcReachNear;
    const float far = left ? Position.X - ArcReachNear : Position.X + ArcReachFar;
    if (player.X > near && player.X < far && GameState::PlayerInstance)
        GameState::PlayerInstance->TakeDamage(2, 1, fw::Vector2(0.0f, 0.0f));
}

// Adds one fleck per exhaust frame, not per update. The boss's own vertical speed is added so that
// the fleck falls away from it at 2.5 to 4.5 whether it climbs or sinks.
void ForgeWarden::StepExhaust(int ms) {
    if (!Advance(Exhaust, forgewarden::ExhaustPose, static_cast<float>(ms))) return;
    fw::Random& random = GameState::SharedRandom;
    const float ox = static_cast<float>(random.Next(-20, 20));
    const float vy = 2.5f + 2.0f * static_cast<float>(random.NextDouble()) + Velocity.Y;
    const int rate = random.Next(4, 10);
    const float alpha = static_cast<float>(random.Next(150, 240));
    const float depth = Depth + static_cast<float>(random.Next(100)) / 100.0f;
    GameState::Particles.push_back(std::make_shared<Particle>(Position + fw::Vector2(ox, 70.0f), fw::Vector2(0.0f, vy),
                                                              1, 1, alpha, fw::Color::White(), 1,
                                                              kind::KindParticleFleck, depth, rate));
}

void ForgeWarden::OnActionStart(int action) {
    Show(Clock(), 0);
    switch (action) {
        case Roam:
            CurrentStage = Hover;
            // Arrivals within these 1000 ms only pick another target; StepTimers ends the action
            // when they run out.
            RoamTimer = 1000.0f;
            forgewarden::Alarm();
            NewRoamTarget(250, 400);
            break;
        case Strips:
            Target = fw::Vector2(1280.0f, 344.0f);
            forgewarden::Alarm();
            CurrentStage = Hover;
            break;
        case SweepRight:
        case SweepLeft:
            // The player's side overrules the table, and CurrentAction is rewritten because Arrive
            // reads it. With the boss at x 1300 and the player's centre at 1200, the action
            // becomes SweepLeft and the boss first flies to x 1626. A tie counts as left.
            if (forgewarden::PlayerPosition().X + playertuning::BodyHalf <= Position.X) {
                CurrentAction = SweepLeft;
                Target = fw::Vector2(1626.0f, 280.0f);
            } else {
                CurrentAction = SweepRight;
                Target = fw::Vector2(924.0f, 280.0f);
            }
            forgewarden::Alarm();
            CurrentStage = Hover;
            break;
        case Volley:
            CurrentStage = Hover;
            NewRoamTarget(300, 335);
            break;
        case Launching:
        case Closing:
            break;  // taken as the stage itself on arrival
        default:
            // A number with no code: move on rather than hover for good.
            fw::Log::Line(std::string(log::LogBossUnknownAction) + KindName + " " + std::to_string(action));
            ActionDone = true;
            break;
    }
}

bool ForgeWarden::Act(int, const fw::GameTime&) { return true; }  // its stages run from its own update

void ForgeWarden::StepTimers(int ms) {
    if (RoamTimer > 0.0f) {
        RoamTimer -= static_cast<float>(ms);
        if (RoamTimer <= 0.0f) ActionDone = true;
    }
    if (StripCountdown > 0) StepStrips();
}

// Counts updates, not milliseconds. From 520 it arms two strips at 505 and stops at 500; the zero
// set there also passes the multiple-of-50 test, so a third arming follows. From 301 the first
// decrement gives 300, and armings come at 300, 250, 200, 150, 100 and 50, until 48 ends the
// action after 253 updates.
void ForgeWarden::StepStrips() {
    StripCountdown -= 1;
    if (StripCountdown == forgewarden::RoamEnd) {
        StripCountdown = 0;
        ActionDone = true;
    }
    if (StripCountdown == forgewarden::ArmTwo) {
        ArmStrip();
        ArmStrip();
    }
    if (StripCountdown < forgewarden::StripsBelow && StripCountdown % forgewarden::StripSpacing == 0) ArmStrip();
    if (StripCountdown < forgewarden::StripsEnd) {
        StripCountdown = 0;
        ActionDone = true;
    }
}

// The lane under the player first; a busy or missing lane hands over to a random one. Each lane is
// tried at most once: when all are busy nothing is armed and the next arming tries again.
void ForgeWarden::ArmStrip() const {
    Level* level = GameState::CurrentLevel.get();
    if (!level) return;
    const float px = forgewarden::PlayerPosition().X;
    int lane = 0;
    // Counts the edges at or left of the player: x 1150 passes 904 and 1104 and gives lane 2, and
    // 1504 or more gives lane 4.
    while (lane < static_cast<int>(forgewarden::LaneEdges.size()) &&
           px >= forgewarden::LaneEdges[static_cast<size_t>(lane)])
        ++lane;
    std::array<bool, forgewarden::Lanes> tried{};
    for (int attempt = 0; attempt < forgewarden::Lanes; ++attempt) {
        tried[static_cast<size_t>(lane)] = true;
        StripHazard* found = nullptr;
        for (size_t i = 0; i < level->Objects.size() && !found; ++i) {
            auto* strip = dynamic_cast<StripHazard*>(level->Objects[i].get());
            if (strip && strip->Group == lane) found = strip;
        }
        if (found && found->Idle()) {
            found->Arm();
            return;
        }
        lane = GameState::SharedRandom.Next(0, forgewarden::Lanes);
        // Goes on from the random lane to the next untried one, wrapping round. On the last
        // attempt every lane has been tried, and without the attempt test this loop would never
        // end.
        while (tried[static_cast<size_t>(lane)] && attempt + 1 < forgewarden::Lanes)
            lane = (lane + 1) % forgewarden::Lanes;
    }
}

// Speed is 8 percent of the remaining distance up to a cap, so the boss brakes near its target:
// with a cap of 8 it starts to slow 100 pixels out. Any gap between Position and Target puts every
// stage but the two arcs back to hover, so a stage played on the spot needs the target to stay
// where the boss is.
void ForgeWarden::Steer() {
    if (Position == Target) return;
    const bool sweep = CurrentStage == ArcLeft || CurrentStage == ArcRight;
    if (!sweep) CurrentStage = Hover;
    float vx = (Target.X - Position.X) * forgewarden::SteerRate;
    if (sweep) {
        const float cap = Low() ? 8.0f : 5.0f;
        // Only the sideways speed is held for the first 500 ms, which RunStage adds up in
        // RepeatCount; the height is still corrected meanwhile.
        vx = RepeatCount < forgewarden::SweepWaitMs ? 0.0f : std::clamp(vx, -cap, cap);
    } else {
        const float cap = Low() ? 10.0f : 8.0f;
        vx = std::clamp(vx, -cap, cap);
    }
    Velocity = fw::Vector2(vx, std::clamp((Target.Y - Position.Y) * forgewarden::SteerRate, -6.0f, 6.0f));
    // The steps shrink with the distance and might never land exactly, so the last pixel is closed
    // by hand. The equality test below depends on it.
    if (Position.X > Target.X - 1.0f && Position.X < Target.X + 1.0f) Position.X = Target.X;
    if (Position.Y > Target.Y - 1.0f && Position.Y < Target.Y + 1.0f) Position.Y = Target.Y;
    if (Position == Target) Arrive();
}

void ForgeWarden::Arrive() {
    // While a roam or a strip run is going on, an arrival only chooses the next target and leaves
    // the action's stage unplayed.
    if (RoamTimer > 0.0f || StripCountdown > 0) {
        NewRoamTarget(200, 400);
        return;
    }
    // Actions and stages share one numbering, so the action's number serves as the stage. Draw
    // also picks sheet cells by it, so renumbering affects the picture too.
    CurrentStage = CurrentAction;
    Show(Clock(), 0);
    if (CurrentStage == Hover) {
        forgewarden::Alarm();
        NewRoamTarget(200, 400);
    }
    if (CurrentStage == Opening) {
        // An arrival at y 340 or less goes back to hovering, toward y 345 to 380, and the next
        // arrival then passes this test. The hatch therefore opens only from the lower height.
        if (Position.Y <= 340.0f) {
            CurrentStage = Hover;
            NewRoamTarget(345, 380);
        } else {
            Target = Position;
        }
    }
    // A sweep arrives twice: the first arrival sets the second target and Sweeping, and the next
    // one ends the action. This test must come first, because the stage has just been set to the
    // arc again and would begin another run.
    if (Sweeping) {
        Sweeping = false;
        ActionDone = true;
    } else if (CurrentStage == ArcRight) {
        forgewarden::Alarm();
        Target = fw::Vector2(944.0f, static_cast<float>(GameState::SharedRandom.Next(250, 320)));
        Sweeping = true;
    } else if (CurrentStage == ArcLeft) {
        forgewarden::Alarm();
        Target = fw::Vector2(1616.0f, static_cast<float>(GameState::SharedRandom.Next(250, 320)));
        Sweeping = true;
    }
}

void ForgeWarden::RunStage(int ms) {
    switch (CurrentStage) {
        case Hover:
            Advance(Clock(), forgewarden::HoverPose);
            break;
        case Opening: {
            // Read before Advance changes the frame, so the cue sounds on the step that leaves
            // frame 0.
            const bool first = Frame == 0;
            const SheetStep step = Advance(Clock(), forgewarden::OpeningPose);
            if (step && first) forgewarden::CueAtCamera(cue::CueWardenOpen);
            if (step.Ended) {
                forgewarden::CueAtCamera(cue::CueWardenReady);
                CurrentStage = Launching;
            }
            break;
        }
        case Launching:
            StageLaunching();
            break;
        case Closing:
            if (Advance(Clock(), forgewarden::ClosingPose).Ended) {
                CurrentStage = Hover;
                ActionDone = true;
            }
            break;
        case ArcLeft:
        case ArcRight: {
            const bool heavy = Frame > 3 && Frame < 10;
            // RepeatCount holds milliseconds here but finished loops in the launching and charging
            // stages, so it has to start from zero with each action.
            RepeatCount += ms;
            if (heavy) Rumble = forgewarden::RumbleStart;
            // The six heavy frames last 55 ms and the other five 30 ms, so a whole swing takes
            // about 480 ms.
            const SheetAnimation swing =
                heavy ? forgewarden::SwingPose.WithFrameMs(forgewarden::HeavySwingMs) : forgewarden::SwingPose;
            if (Advance(Clock(), swing).Ended) CurrentStage = CurrentStage == ArcLeft ? ArcRight : ArcLeft;
            break;
        }
        case Charging:
            StageCharging();
            break;
        default:
            break;
    }
}

void ForgeWarden::StageLaunching() {
    // The body runs only when the frame changes, so frame 10 launches once per loop and not on
    // every update it is shown.
    if (const SheetStep step = Advance(Clock(), forgewarden::LaunchPose)) {
        Rumble = forgewarden::RumbleStart;
        if (step.Ended) {
            RepeatCount += 1;
            // From a count of 0 the boss plays three loops, or four when low. Missiles leave in
            // the loops counted 0 and 2, so low health adds a loop but no third missile.
            if (RepeatCount > (Low() ? 3 : 2)) CurrentStage = Closing;
        }
        if (Frame == 10 && (RepeatCount == 0 || RepeatCount == 2)) {
            forgewarden::CueAtCamera(cue::CueWardenLaunch);
            LaunchMissile();
        }
    }
    forgewarden::WhiteFlash(40, 80);
}

void ForgeWarden::StageCharging() {
    // The charge loops its thirteen frames; each pass past the last counts.
    const SheetStep step = Advance(Clock(), forgewarden::ChargePose);
    if (!step) return;
    if (Frame == 1) forgewarden::CueAtCamera(cue::CueWardenCharge);
    // RepeatCount is 0 only in the first pass, so the countdown is set once. Three draws in five
    // give the short run from 520, the rest the long one from 301, and StepTimers counts it down
    // while the charge still plays.
    if (Frame == 6 && RepeatCount == 0) StripCountdown = GameState::SharedRandom.Next(5) < 3 ? 520 : 301;
    if (!step.Ended && GameState::TintCounter2 < 10) GameState::TintCounter2 = GameState::SharedRandom.Next(0, 80);
    if (step.Ended) {
        RepeatCount += 1;
        // The fourth finished pass ends the charge but not the action. If strips are still due,
        // the boss hovers from target to target until StepStrips is done.
        if (RepeatCount > 3) {
            CurrentStage = Hover;
            forgewarden::Alarm();
            NewRoamTarget(250, 400);
        }
    }
}

void ForgeWarden::LaunchMissile() const {
    const bool left = forgewarden::PlayerPosition().X + playertuning::BodyHalf <= Position.X;
    auto missile =
        std::make_shared<HomingOrbMissile>(Position + fw::Vector2(0.0f, -172.0f), fw::Vector2(0.0f, 0.0f), left);
    missile->Depth = Depth + static_cast<float>(GameState::SharedRandom.Next(10, 100)) / 100.0f;
    GameState::Projectiles.push_back(missile);
}

// The vertical move is settled before the sideways one, so a floor met on the way down is cleared
// first and does not also stop the boss sideways.
void ForgeWarden::MoveAndCollide() {
    const Level* level = GameState::CurrentLevel.get();
    Position.Y += Velocity.Y;
    if (!level) {
        Position.X += Velocity.X;
        return;
    }
    const CollisionGrid& grid = level->Collision;
    const CellWindow window = CellWindow::Around(Position, 2, 3, 3, 3, grid);
    const int w = static_cast<int>(Size.X), h = static_cast<int>(Size.Y);
    foegrid::ForEachCellMet(grid, window, Bounds(), foegrid::IsSolid, [&](int r, int) {
        const float top = static_cast<float>(r * forgewarden::Tile);
        // Position is the centre, hence the half heights. For a cell in row 3 the top is 192; with
        // a height of 120 the boss is set to y 132 if its centre is at or above that edge,
        // otherwise to 316, just below the cell.
        Position.Y =
            Position.Y <= top ? top - static_cast<float>(h / 2) : top + forgewarden::Tile + static_cast<float>(h / 2);
        Velocity.Y = 0.0f;
    });
    Position.X += Velocity.X;
    const auto wall = [](int cell) { return cell == collision::Solid || cell == collision::FoeWall; };
    foegrid::ForEachCellMet(grid, window, Bounds(), wall, [&](int, int c) {
        const float left = static_cast<float>(c * forgewarden::Tile);
        Position.X = Position.X <= left ? left - static_cast<float>(w / 2)
                                        : left + forgewarden::Tile + static_cast<float>(w / 2);
        Velocity.X = 0.0f;
    });
}

void ForgeWarden::TakeHit(Projectile& shot) {
    // With no health left or an ActionIndex below 0 a hit changes nothing, and the shot is left as
    // it was.
    if (Health < 1 || ActionIndex < 0) return;
    HitFlash = forgewarden::HitFlashMs;
    // In these two stages a hit heals: a shot of damage 10 adds 5. The hit flash above still
    // shows.
    if (CurrentStage == Launching || CurrentStage == Charging) {
        GameState::PlaySound(cue::CueFoeDeflect, Position);
        Health += shot.Damage / 2;
        shot.SpawnImpactDebris(0, shot.Position);
        shot.OnHitWall(Projectile::NoCell, Projectile::NoCell);
        return;
    }
    GameState::PlaySound(HitCue(), Position);
    Health -= shot.Damage;
    // The bonus comes on top of the damage already taken off, and such a shot is ended here
    // whatever OnHitWall does.
    if (shot.BossesStopItForBonus()) {
        shot.Alive = false;
        Health -= HeavyShotBonus;
        GameState::TimedEffects.push_back(std::make_shared<ImpactEffect>(shot.Position));
    } else {
        shot.SpawnImpactDebris(0, shot.Position);
    }
    shot.OnHitWall(Projectile::NoCell, Projectile::NoCell);
}

void ForgeWarden::TouchPlayer() {
    Player* player = GameState::PlayerInstance.get();
    if (!player) return;
    const int x = static_cast<int>(Position.X), y = static_cast<int>(Position.Y);
    const int w = static_cast<int>(Size.X), h = static_cast<int>(Size.Y);
    // Touching hurts only in a narrow column. With a size of 96 by 120 it is 16 wide and 64 high,
    // reaching 8 to either side of the centre and from 4 above it to 60 below, so the upper part
    // and the flanks do no damage.
    const fw::Rectangle column(x - w / 2 + 40, y - h / 2 + 56, w - 80, h - 56);
    const fw::Rectangle body = player->BossHitBox();
    if (column.Intersects(body)) player->TakeDamage(2, 0, fw::Vector2(0.0f, 0.0f));
}

std::vector<BossFrame::DebrisPiece> ForgeWarden::Wreck() const {
    std::vector<DebrisPiece> pieces = {
        {530, 48, 48, true}, {531, 48, 48, true}, {532, 32, 32, true}, {533, 32, 32, true}};
    for (int kind : {532, 533, 534, 535, 536, 536, 537, 538, 539}) pieces.push_back({kind, 32, 32, false});
    return pieces;
}

std::vector<const char*> ForgeWarden::BlastCues() const { return {cue::CueBossBurst, cue::CueWardenCrackle}; }

void ForgeWarden::Draw(fw::SpriteBatch& batch) {
    const int flash = HitFlash > 0.0f ? FlashRows : 0;
    const float x = static_cast<float>(static_cast<int>(Position.X));
    const float y = static_cast<float>(static_cast<int>(Position.Y));
    const fw::Color white = fw::Color::White();
    const FrameLook look{.Colour = white, .Depth = Depth};
    if (CurrentStage == Charging) {
        const bool even = Frame % 2 == 0;
        // Odd frames go back to the first picture, so the charge flickers: frames 0 to 5 draw
        // pictures 0, 0, 1, 0, 2 and 0.
        DrawFrame(batch, Texture, ChargeSheet.MovedDown(flash), fw::Vector2(x + 16.0f, y - 52.0f), even ? Frame / 2 : 0,
                  look);
        if (even && Frame > 0)
            DrawFrame(batch, BeaconTexture, BeaconSheet, fw::Vector2(1212.0f, 12.0f), 0,
                      {.Colour = white, .Effects = fw::SpriteEffects::FlipVertically, .Depth = Depth});
    } else if (CurrentStage == ArcLeft || CurrentStage == ArcRight) {
        DrawFrame(batch, Texture, ArcPoseSheet.MovedDown(flash), fw::Vector2(x + 16.0f, y - 36.0f),
                  {Frame, CurrentStage}, look);
        // Odd arc frames draw nothing, which makes the column flicker; the even ones, 0 to 22,
        // give strip pictures 0 to 11.
        if (Frame >= forgewarden::ArcFirstFrame && Frame <= forgewarden::ArcLastFrame && Arc.Frame % 2 == 0) {
            const fw::Vector2 at =
                Position + (CurrentStage == ArcLeft ? forgewarden::ArcLeftOffset : forgewarden::ArcRightOffset);
            // The frame is cut to a quarter of the distance down to the floor line. At y 280 that
            // is 203 whole pixels and a height of 50, and a lower boss gets a shorter column.
            const int height = static_cast<int>(forgewarden::ArcFloor - Position.Y) / 4;
            DrawFrame(batch, ArcTexture, ArcSheet.WithFrameSize(ArcSheet.FrameWidth, height), at, Arc.Frame / 2,
                      {.Colour = white, .Depth = Depth + 0.3f});
        }
    } else {
        DrawFrame(batch, Texture, BodySheet.MovedDown(flash), fw::Vector2(x + 16.0f, y - 76.0f), {Frame, CurrentStage},
                  look);
    }
    DrawFrame(batch, ExhaustTexture, ExhaustSheet, Position + fw::Vector2(0.0f, 60.0f), Exhaust.Frame,
              {.Colour = white, .Depth = Depth + 0.3f});
}

// Repeats the tests, offsets and height that Draw uses for the arc column. The two have to change
// together, or the glow no longer lies on the column.
void ForgeWarden::DrawGlow(fw::SpriteBatch& batch, const GlowTextures& renderer) {
    if (CurrentStage != ArcLeft && CurrentStage != ArcRight) return;
    if (Frame < forgewarden::ArcFirstFrame || Frame > forgewarden::ArcLastFrame || Arc.Frame % 2 != 0) return;
    const fw::Vector2 at =
        Position + (CurrentStage == ArcLeft ? forgewarden::ArcLeftOffset : forgewarden::ArcRightOffset);
    const int height = static_cast<int>(forgewarden::ArcFloor - Position.Y) / 4;
    DrawFrame(batch, renderer.StripGlow, ArcSheet.WithFrameSize(ArcSheet.FrameWidth, height), at, Arc.Frame / 2);
}

}  // namespace game
