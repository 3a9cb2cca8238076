#include "enemies/bosses/GateBoss.h"

#include <algorithm>
#include <cmath>

#include "combat/AimedRay.h"
#include "combat/GateBossMissile.h"
#include "combat/Particle.h"
#include "enemies/FoeGrid.h"
#include "fw/SpriteBatch.h"
#include "level/CollisionValues.h"
#include "level/GlowTextures.h"
#include "level/Level.h"
#include "names/AssetNames.h"
#include "names/CueNames.h"
#include "names/KindNames.h"
#include "objects/features/OneShotEffect.h"
#include "player/GateBossBomb.h"
#include "player/Player.h"
#include "shared/Camera.h"
#include "shared/GameState.h"

namespace game {

namespace {
namespace gateboss {

constexpr int Tile = 64;
static_assert(Tile == foegrid::Tile, "the boss's cells are the grid's");
constexpr int TableLength = 9;
const int ActionTable[TableLength] = {GateBoss::Beam,       GateBoss::Idle,     GateBoss::Walk,
                                      GateBoss::FirstThrow, GateBoss::Missiles, GateBoss::Walk,
                                      GateBoss::Rise,       GateBoss::Descend,  GateBoss::Taunt};

constexpr float HoldStepMs = 83.0f;
constexpr int HoldFrames = 10;
constexpr int WalkLastFrame = 7;
// Its looping poses: before the fight it holds at its own pace, in the fight at the loop's.
constexpr SheetAnimation WaitPose{.FrameMs = HoldStepMs, .Last = HoldFrames - 1};
constexpr SheetAnimation HoldPose = WaitPose.WithFrameMs(GateBoss::LoopStepMs);
constexpr SheetAnimation TauntPose = HoldPose.Between(0, GateBoss::TauntLastFrame);
constexpr SheetAnimation IdlePose = HoldPose.Between(0, GateBoss::IdleLastFrame);
constexpr SheetAnimation WalkPose{.FrameMs = GateBoss::WalkStepMs, .Last = WalkLastFrame};
constexpr float MissilesStepMs = 80.0f;
constexpr int MissilesLastFrame = 11;
constexpr SheetAnimation MissilesPose{.FrameMs = MissilesStepMs, .Last = MissilesLastFrame};
constexpr float MuzzleStepMs = 80.0f;
constexpr int LastMuzzleFrame = 3;
// The muzzle flash plays once and rests on -1, no flash.
constexpr SheetAnimation MuzzlePose{.FrameMs = MuzzleStepMs, .First = -1, .Last = LastMuzzleFrame};
constexpr float BeamShake = 4.0f;
constexpr float BeamShakeDecay = 0.7f;
constexpr int BeamHeatStep = 50;
constexpr int BeamHeatFull = 250;
constexpr float BeamShotSpeed = 24.0f;
constexpr float BombDepthAbove = 2.768f;
constexpr int VolleyLength = 1654;  // frames; the first missile leaves at 1650
constexpr int MissileSpacing = 50;
constexpr float MissileDepthAbove = 3.0f;
constexpr float LandingShakeStart = 3.0f;
constexpr float LandingShakeStep = 0.1f;
constexpr float LandingShakeFloor = 0.5f;
constexpr float StompShake = 5.0f;
constexpr float StompShakeDecay = 0.95f;
constexpr int StompDamage = 3;
constexpr int DustPerSide = 9;
constexpr float BeamDepthAbove = 0.24f;
constexpr float FlashDepthAbove = 0.1f;

// Launch points of the missile volley, 1 to 16 (x ahead of the boss's facing).
const fw::Vector2 MissileOffsets[16] = {{56, -80},  {44, -80},  {56, -68},  {44, -68},  {56, -52},  {44, -52},
                                        {56, -40},  {44, -40},  {-40, -80}, {-52, -80}, {-40, -68}, {-52, -68},
                                        {-40, -52}, {-52, -52}, {-40, -40}, {-52, -40}};

void ShakeCamera(float strength, float decay) {
    if (GameState::CameraInstance) GameState::CameraInstance->Shake(strength, decay);
}

fw::Vector2 PlayerCorner() {
    return GameState::PlayerInstance ? GameState::PlayerInstance->Position : fw::Vector2(0.0f, 0.0f);
}

constexpr int BeamGlowAfterFrame = 10;
constexpr float BeamMuzzleGlowReach = 12.0f;  // ahead of its centre, along its facing
constexpr float BeamGlowMs = 600.0f;          // the beam shines while its timer is below this
}  // namespace gateboss
}  // namespace

GateBoss::GateBoss(fw::Vector2 position)
    : BossFrame(position, Setup{kind::KindGateBoss,
                                {96.0f, 104.0f},
                                DefaultHealth,
                                std::vector<int>(gateboss::ActionTable, gateboss::ActionTable + gateboss::TableLength),
                                Idle}) {
    Texture = LoadSheet(asset::AssetGateBossSheet);
    FlashTexture = LoadSheet(asset::AssetGateBossFlash);
    BeamTexture = LoadSheet(asset::AssetGateBossBeam);
    FlashRowOffset = FlashRows;
}

void GateBoss::WaitForFight(const fw::GameTime& gameTime) {
    CurrentAction = Hold;
    RunRowClock(FrameTimer, static_cast<float>(ElapsedMs(gameTime)));
    StepRow(FrameTimer, Frame, gateboss::WaitPose);
    Enemy::Update(gameTime);
}

void GateBoss::BeforeSequencer(const fw::GameTime& gameTime) {
    const int ms = ElapsedMs(gameTime);
    StepMuzzleFlash(ms);
    StepBeamCycle(ms);
}

void GateBoss::StepMuzzleFlash(int ms) {
    if (MuzzleFlashFrame <= -1) return;
    Advance(MuzzleFlashTimer, MuzzleFlashFrame, gateboss::MuzzlePose, static_cast<float>(ms));
}

void GateBoss::StepBeamCycle(int ms) {
    if (BeamTimer <= 0.0f) return;
    gateboss::ShakeCamera(gateboss::BeamShake, gateboss::BeamShakeDecay);
    if (BeamHeat < gateboss::BeamHeatFull) BeamHeat += gateboss::BeamHeatStep;
    BeamTimer -= static_cast<float>(ms);
    if (BeamTimer <= 0.0f) {
        BeamsLeft -= 1;
        if (BeamsLeft > 0) {
            GameState::PlaySound(cue::CueGateBossAim, Position);
            BeamTimer = static_cast<float>(BeamCycleMs);
            TakeAim();
            MarkTarget();
        }
    }
    if (BeamTimer > 0.0f && BeamTimer < static_cast<float>(BeamFireMs)) {
        const fw::Vector2 velocity = Enemy::DirectionFromAngle(BeamAngle) * gateboss::BeamShotSpeed;
        GameState::Projectiles.push_back(std::make_shared<AimedRay>(Position, velocity));
        if (GameState::TintCounter1 < 1) GameState::TintCounter1 = GameState::SharedRandom.Next(50, 90);
    }
}

void GateBoss::TakeAim() {
    const fw::Vector2 player = gateboss::PlayerCorner();
    const double dx =
        (static_cast<int>(player.X) + playertuning::BodyHalf) - (static_cast<int>(Position.X) + MuzzleAhead * Facing);
    const double dy = static_cast<int>(Position.Y) - (static_cast<int>(player.Y) + playertuning::BodyHalf);
    BeamAngle = static_cast<float>(std::atan2(dx, dy));
}

void GateBoss::MarkTarget() const {
    if (Level* level = GameState::CurrentLevel.get())
        level->Objects.push_back(std::make_shared<OneShotEffect>(
            gateboss::PlayerCorner() + fw::Vector2(playertuning::BodyHalf, playertuning::BodyHalf)));
}

void GateBoss::OnActionStart(int action) {
    if (action == Descend) {
        GameState::PlaySound(cue::CueGateBossDescend, Position);
        if (LeftGate) LeftGate->DetonateThrownObjects();
        if (RightGate) RightGate->DetonateThrownObjects();
    } else if (action == Rise) {
        GameState::PlaySound(cue::CueGateBossRise, Position);
    } else if (action == Beam) {
        GameState::PlaySound(cue::CueGateBossBeam, Position);
    }
}

bool GateBoss::Act(int action, const fw::GameTime&) {
    switch (action) {
        case Beam:
            ActBeam();
            return true;
        case Taunt:
            if (StepRow(FrameTimer, Frame, gateboss::TauntPose).Ended) CurrentAction = Idle;
            return true;
        case FirstThrow:
            ActThrow(FirstThrowPass);
            return true;
        case SecondThrow:
            ActThrow(SecondThrowPass);
            return true;
        case Hold:
            StepRow(FrameTimer, Frame, gateboss::HoldPose);
            return true;
        case Idle:
            if (StepRow(FrameTimer, Frame, gateboss::IdlePose).Ended && ++RepeatCount >= IdleLoops) ActionDone = true;
            return true;
        case Missiles:
            ActMissiles();
            return true;
        case Walk:
            ActWalk();
            return true;
        case Stomp:
            return true;  // the landing in the tile pass does the work
        case Rise:
            ActRise();
            return true;
        case Descend:
            ActDescend();
            return true;
        default:
            return false;
    }
}

void GateBoss::ActBeam() {
    if (Retracting) {
        if (!Tick(BeamRetractStepMs)) return;
        Frame -= 1;
        if (Frame == 12) GameState::PlaySound(cue::CueGateBossHatch, Position);
        if (Frame < 0) {
            Frame = 0;
            Retracting = false;
            BeamTimer = -100.0f;
            ActionDone = true;
        }
        return;
    }
    if (!FrameStep(BeamStepMs)) return;
    if (Frame == BeamAimFrame) {
        BeamsLeft = static_cast<float>(Health) < BeamLowHealth * static_cast<float>(MaxHealth) ? BeamAimsLow : BeamAims;
        BeamTimer = static_cast<float>(BeamCycleMs);
        TakeAim();
        MarkTarget();
        GameState::PlaySound(cue::CueGateBossAim, Position);
    }
    if (Frame > BeamLastFrame) {
        if (BeamTimer > 0.0f) {
            Frame = 16;
        } else {
            Retracting = true;
            Frame = 15;
        }
    }
}

// Both throws of a pair: the bomb leaves on bombFrame; the second of the pair ends the entry once
// both passes are done, the first hands over to the second.
void GateBoss::ActThrow(const ThrowPass& pass) {
    if (!FrameStep(ThrowStepMs)) return;
    if (Frame == pass.BombFrame) ThrowBomb(SecondPass ? pass.Second : pass.First);
    if (Frame <= ThrowLastFrame) return;
    Frame = 0;
    if (!pass.LastOfPair) {
        CurrentAction = SecondThrow;
    } else if (SecondPass) {
        SecondPass = false;
        ActionDone = true;
    } else {
        SecondPass = true;
        CurrentAction = FirstThrow;
    }
}

void GateBoss::ThrowBomb(fw::Vector2 velocity) const {
    auto bomb = std::make_shared<GateBossBomb>();
    bomb->Position = fw::Vector2(Position.X + BombAhead * static_cast<float>(Facing), Position.Y);
    bomb->Velocity = fw::Vector2(velocity.X * static_cast<float>(Facing), velocity.Y);
    if (bomb->Position.Y > BombLowY) bomb->Velocity.Y -= BombLowLift;
    bomb->Depth = Depth + gateboss::BombDepthAbove;
    GameState::ThrownObjects.push_back(bomb);
    GameState::PlaySound(cue::CueGateBossThrow, Position);
}

void GateBoss::ActMissiles() {
    if (MissileCountdown > 0) {
        MissileCountdown -= 1;
        if (MissileCountdown % gateboss::MissileSpacing == 0 && !MissileSlots.empty()) {
            LaunchMissile();
            if (MissileSlots.empty()) MissileCountdown = 0;
        }
        if (MissileCountdown < 3) {
            MissileCountdown = 0;
            FrameTimer = 0.0f;
            Frame = 8;
        }
        return;
    }
    const SheetStep step = StepRow(FrameTimer, Frame, gateboss::MissilesPose);
    if (!step) return;
    if (Frame == 1) GameState::PlaySound(cue::CueGateBossVolley, Position);
    if (Frame == 9) GameState::PlaySound(cue::CueGateBossHatch, Position);
    if (Frame == 7) {
        MissileCountdown = gateboss::VolleyLength;
        fw::Random& random = GameState::SharedRandom;
        const int count = BeamHeat < gateboss::BeamHeatFull ? random.Next(9, 15) : random.Next(6, 9);
        for (int i = 0; i < count; ++i) MissileSlots.push_back(random.Next(1, 17));
    }
    if (step.Ended) CurrentAction = Idle;
}

void GateBoss::LaunchMissile() {
    const int slot = MissileSlots.front();
    MissileSlots.pop_front();
    const fw::Vector2 offset = gateboss::MissileOffsets[(slot - 1) % 16];
    const fw::Vector2 from(static_cast<float>(static_cast<int>(Position.X + offset.X * static_cast<float>(Facing))),
                           static_cast<float>(static_cast<int>(Position.Y + offset.Y)));
    const float heading = 180.0f - 90.0f * static_cast<float>(Facing);
    auto missile = std::make_shared<GateBossMissile>(from, fw::Vector2(static_cast<float>(Facing), 0.0f), heading);
    missile->Depth = Depth + gateboss::MissileDepthAbove;
    GameState::Projectiles.push_back(missile);
    MuzzlePoint = from;
    MuzzleFlashFrame = 0;
    GameState::PlaySound(cue::CueGateBossMissile, Position);
}

void GateBoss::ActWalk() {
    const bool low = static_cast<float>(Health) < WalkLowHealth * static_cast<float>(MaxHealth);
    Velocity.X = (low ? WalkSpeedLow : WalkSpeed) * static_cast<float>(Facing);
    if (!StepRow(FrameTimer, Frame, gateboss::WalkPose)) return;
    if (Frame == 1 || Frame == 5) GameState::PlaySound(cue::CueGateBossStep, Position);
    if (WallAhead()) {
        Facing = -Facing;
        Velocity.X = 0.0f;
    }
    if (Velocity.X == 0.0f) {
        ActionDone = true;
        Frame = 0;
    }
}

// Outside the grid counts as wall, so a boss never walks out of its arena.
bool GateBoss::WallAhead() const {
    const Level* level = GameState::CurrentLevel.get();
    if (!level) return true;
    const int column = static_cast<int>(Position.X + WallLookAhead * static_cast<float>(Facing)) / gateboss::Tile;
    const CollisionGrid& grid = level->Collision;
    if (column < 0 || column >= grid.Columns() || WallRow >= grid.Rows()) return true;
    return grid(WallRow, column) == collision::Solid;
}

std::shared_ptr<ArenaGate> GateBoss::GateBehind() const { return Facing == 1 ? LeftGate : RightGate; }

void GateBoss::ActRise() {
    StepRow(FrameTimer, Frame, gateboss::HoldPose);
    if (Position.Y > RiseTopY) {
        Position.Y -= GateStep;
        if (auto gate = GateBehind()) gate->Position.Y -= GateStep;
    } else {
        ActionDone = true;
        Frame = 0;
    }
}

void GateBoss::ActDescend() {
    StepRow(FrameTimer, Frame, gateboss::HoldPose);
    Position.Y += GateStep;
    if (auto gate = GateBehind()) gate->Position.Y += GateStep;
}

void GateBoss::AfterAction(const fw::GameTime&) {
    TilePasses();
    if (LandingShake > 0.0f) {
        if (LandingShake > gateboss::LandingShakeFloor)
            gateboss::ShakeCamera(gateboss::StompShake, gateboss::StompShakeDecay);
        LandingShake -= gateboss::LandingShakeStep;
    }
    Depth = FightDepth;
    Flip = Facing == 1 ? fw::SpriteEffects::FlipHorizontally : fw::SpriteEffects::None;
}

void GateBoss::TilePasses() {
    OnGround = false;
    const Level* level = GameState::CurrentLevel.get();
    if (!level) {
        Position.X += Velocity.X;
        return;
    }
    const CollisionGrid& grid = level->Collision;
    const CellWindow window = CellWindow::Around(Position, 2, 3, 3, 3, grid);
    const int w = static_cast<int>(Size.X), h = static_cast<int>(Size.Y);
    foegrid::ForEachCellMet(grid, window, Bounds(), foegrid::IsSolid, [&](int r, int) {
        if (Position.Y > static_cast<float>(r * gateboss::Tile)) {
            Position.Y = static_cast<float>(gateboss::Tile * (r + 1) + h / 2);
        } else {
            Position.Y = static_cast<float>(r * gateboss::Tile - h / 2);
            OnGround = true;
            LandOn();
        }
    });
    Position.X += Velocity.X;
    const auto wall = [](int cell) { return cell == collision::Solid || cell == collision::FoeWall; };
    foegrid::ForEachCellMet(grid, window, Bounds(), wall, [&](int, int c) {
        Position.X = Position.X > static_cast<float>(c * gateboss::Tile)
                         ? static_cast<float>(gateboss::Tile * (c + 1) + w / 2)
                         : static_cast<float>(c * gateboss::Tile - w / 2);
        Velocity.X = 0.0f;
    });
}

void GateBoss::LandOn() {
    if (CurrentAction == Descend) {
        ActionDone = true;
        Frame = 0;
        if (LeftGate) LeftGate->Position.Y = GateRestY;
        if (RightGate) RightGate->Position.Y = GateRestY;
    } else if (CurrentAction == Stomp) {
        StompLanding();
    }
}

void GateBoss::StompLanding() {
    Player* player = GameState::PlayerInstance.get();
    if (player) {
        const fw::Rectangle feet = player->BossHitBox();
        if (feet.Intersects(Bounds())) player->TakeDamage(gateboss::StompDamage, 0, fw::Vector2(0.0f, 0.0f));
    }
    Velocity.X = 0.0f;
    if (Frame != 3 && Frame != 4) return;
    LandingShake = gateboss::LandingShakeStart;
    Frame = 5;
    fw::Random& random = GameState::SharedRandom;
    const float foot = Size.Y / 2.0f;
    for (int i = 0; i < gateboss::DustPerSide; ++i) {
        for (int side = -1; side <= 1; side += 2) {
            const fw::Vector2 at = Position + fw::Vector2(static_cast<float>(side * (4 * i + 20)), foot);
            const float vx = static_cast<float>(side < 0 ? random.Next(-3, 0) : random.Next(0, 3));
            const float vy = static_cast<float>(random.Next(-1, 0));
            const int width = random.Next(1, 5);
            const int height = random.Next(1, 5);
            const int g = random.Next(100, 255);
            const float alpha = static_cast<float>(random.Next(100, 200));
            const float depth = static_cast<float>(random.Next(21, 75)) + 0.03f;
            const auto grey = static_cast<uint8_t>(g);
            GameState::Particles.push_back(std::make_shared<Particle>(at, fw::Vector2(vx, vy), width, height, alpha,
                                                                      fw::Color(grey, grey, grey, 255), 1,
                                                                      kind::KindParticleFleck, depth, 20));
        }
    }
}

void GateBoss::DyingExtras(const fw::GameTime&) {
    for (const auto& gate : {LeftGate, RightGate})
        if (gate && gate->Position.Y < GateRestY) gate->Position.Y += GateStep;
}

std::vector<BossFrame::DebrisPiece> GateBoss::Wreck() const {
    return {{110, 48, 48, true},  {111, 48, 48, true},  {112, 48, 48, true},  {113, 48, 48, true},
            {114, 32, 52, false}, {115, 64, 64, false}, {116, 48, 48, false}, {117, 28, 24, false},
            {118, 64, 52, false}, {119, 56, 12, false}};
}

void GateBoss::Draw(fw::SpriteBatch& batch) {
    const int row = (CurrentAction == Rise || CurrentAction == Descend) ? Hold : CurrentAction;
    const int flash = HitFlash > 0.0f ? FlashRows : 0;
    const fw::Vector2 at(static_cast<float>(static_cast<int>(Position.X)) - 28.0f,
                         static_cast<float>(static_cast<int>(Position.Y)) - 64.0f);
    DrawFrame(batch, Texture, BodySheet.MovedDown(flash), at, {Frame, row}, {.Effects = Flip, .Depth = Depth});
    if (BeamTimer > 0.0f && BeamTimer < static_cast<float>(BeamFireMs)) {
        const float glow = static_cast<float>(GameState::SharedRandom.Next(50, 200)) / 100.0f;
        const fw::Vector2 muzzle(static_cast<float>(static_cast<int>(Position.X)) + MuzzleAhead * Facing,
                                 static_cast<float>(static_cast<int>(Position.Y)));
        DrawFrame(batch, BeamTexture, BeamSheet, muzzle, 0,
                  {.Colour = fw::Color::White() * glow,
                   .Rotation = BeamAngle - fw::Pi / 2.0f,
                   .Depth = Depth + gateboss::BeamDepthAbove});
    }
    if (Dying == 0 && MuzzleFlashFrame > -1)
        DrawFrame(batch, FlashTexture, FlashSheet, MuzzlePoint, MuzzleFlashFrame,
                  {.Effects = Flip, .Depth = Depth + gateboss::FlashDepthAbove});
}

void GateBoss::DrawGlow(fw::SpriteBatch& batch, const GlowTextures& renderer) {
    if (CurrentAction != Beam || Frame <= gateboss::BeamGlowAfterFrame) return;
    const fw::Vector2 muzzle(gateboss::BeamMuzzleGlowReach * static_cast<float>(Facing), 0.0f);
    if (BeamTimer > 0.0f && BeamTimer < gateboss::BeamGlowMs)
        GlowTextures::DrawBeamStrip(batch, BeamTexture, foegrid::Truncated(Position) + muzzle, BeamAngle);
    renderer.DrawFlarePair(batch, Position + muzzle);
}

}  // namespace game
