/*
 * Steps a boss through a fixed action table and moves it against the level grid and the arena's
 * gates. A fighting frame sets the speed first (sequencer, crate run, action, friction and
 * gravity), then moves down, then across, and takes Facing from the speed that is left. The
 * collision passes feed back into the actions: Land moves a leap on to its landing frames, and
 * HitWall swaps the running action for a stun or a taunt. The actions in turn read OnGround as the
 * previous frame's vertical pass left it.
 */
#include "enemies/bosses/GatehouseCrusher.h"

#include "combat/Particle.h"
#include "enemies/FoeGrid.h"
#include "enemies/contact/FallingCrate.h"
#include "level/CollisionValues.h"
#include "level/Level.h"
#include "names/AssetNames.h"
#include "names/CueNames.h"
#include "names/KindNames.h"
#include "objects/structures/ProximityGate.h"
#include "player/Player.h"
#include "shared/Camera.h"
#include "shared/GameState.h"

namespace game {

namespace {

// Entry 0 runs only after the table wraps; the fight opens with entry 1.
namespace gatehousecrusher {
// Charge and Stunned have no entry: WindUp runs on into Charge, and Stunned follows a second leap
// or a wall hit. One entry can so cover several actions, for example WindUp, Charge, Shoot, until
// ActShoot or ActStunned sets ActionDone.
const int Table[GatehouseCrusher::TableLength] = {
    GatehouseCrusher::Taunt, GatehouseCrusher::Leap,   GatehouseCrusher::WindUp, GatehouseCrusher::Shoot,
    GatehouseCrusher::Leap,  GatehouseCrusher::WindUp, GatehouseCrusher::Taunt,  GatehouseCrusher::WindUp,
    GatehouseCrusher::Leap,  GatehouseCrusher::Shoot,  GatehouseCrusher::WindUp, GatehouseCrusher::Leap,
    GatehouseCrusher::Taunt, GatehouseCrusher::WindUp, GatehouseCrusher::Shoot,  GatehouseCrusher::Leap};

constexpr int Tile = foegrid::Tile;
constexpr float BlinkMs = 166.0f;
constexpr SheetAnimation BlinkPose{.FrameMs = BlinkMs, .Last = 1};  // its taunting pose's two frames
constexpr float CrateShake = 5.0f;
constexpr int CrateSpacing = 30;
// The middle of the body box that HitWall uses, 12 + 40 / 2, so a crate is created over the
// player's centre.
constexpr float CrateLeadX = 32.0f;
constexpr float CrateDropY = 128.0f;
constexpr float MuzzleStepMs = 71.0f;
constexpr int LastMuzzleFrame = 7;
// The muzzle flash plays once and rests on -1, no flash.
constexpr SheetAnimation MuzzlePose{.FrameMs = MuzzleStepMs, .First = -1, .Last = LastMuzzleFrame};
constexpr int CeilingRows = 3;  // before the fight it falls through the arena's ceiling rows
constexpr int LeapLandingDamage = 4;
constexpr float LandingShake = 5.0f;
constexpr int LandingFrame = 6;  // a leap that lands mid-fall goes on from here
constexpr int LandingDustPerRow = 9;
constexpr float WallBounce = 4.0f;
constexpr int PinnedRight = 5;  // the player caught against a wall on its right
constexpr int PinnedLeft = 3;
constexpr float ShakeLow = 0.5f;
constexpr float ShakeDecay = 0.95f;
constexpr float ShakeFade = 0.1f;

Player* ThePlayer() { return GameState::PlayerInstance.get(); }

fw::Vector2 CameraPoint() {
    return GameState::CameraInstance ? GameState::CameraInstance->Position : fw::Vector2(0.0f, 0.0f);
}
}  // namespace gatehousecrusher

}  // namespace

const fw::Vector2 GatehouseCrusher::DropPoint{1380.0f, -200.0f};

// Facing -1 goes with a horizontal flip, the pairing Update keeps up. FlashRowOffset is 6 rows of
// 46, so the flash copies begin 276 pixels down the sheet.
GatehouseCrusher::GatehouseCrusher(fw::Vector2 position)
    : BossFrame(position, Setup{kind::KindGatehouseCrusher,
                                {156.0f, 104.0f},
                                DefaultHealth,
                                std::vector<int>(gatehousecrusher::Table, gatehousecrusher::Table + TableLength),
                                Taunt}) {
    Facing = -1;
    Flip = fw::SpriteEffects::FlipHorizontally;
    FlashRowOffset = FlashRows;
    Texture = LoadSheet(asset::AssetCrusherBody);
    LayerTexture1 = LoadSheet(asset::AssetCrusherEye);
    LayerTexture2 = LoadSheet(asset::AssetCrusherFlare);
    MuzzleFlashTexture = LoadSheet(asset::AssetCrusherMuzzle);
}

// With Size 156 by 104 the box starts 78 left of Position and 4 below it, 156 wide and 48 high.
// Its bottom, Position.Y + 52, is the same as FloorBox's.
fw::Rectangle GatehouseCrusher::WallBox() const {
    const int w = static_cast<int>(Size.X);
    const int h = static_cast<int>(Size.Y);
    return {static_cast<int>(Position.X - static_cast<float>(w / 2)),
            static_cast<int>(Position.Y - static_cast<float>(h / 2) + 56.0f), w, h - 56};
}

// Pulled in by 40 on both sides, to a width of 76, so a wall cell touched only by the wide box is
// not taken for a floor or a ceiling.
fw::Rectangle GatehouseCrusher::FloorBox() const {
    const int w = static_cast<int>(Size.X);
    const int h = static_cast<int>(Size.Y);
    return {static_cast<int>(Position.X - static_cast<float>(w / 2) + 40.0f),
            static_cast<int>(Position.Y - static_cast<float>(h / 2) + 56.0f), w - 80, h - 56};
}

void GatehouseCrusher::Update(const fw::GameTime& gameTime) {
    if (Dying > 0) {
        DyingUpdate(gameTime);
        return;
    }
    const int ms = ElapsedMs(gameTime);
    if (ActionIndex == Waiting) {
        WaitForStart(ms);
    } else {
        StepSequencer();
        // Comes before the action and the wall pass, so a run started by ActLeap or HitWall begins
        // to count on the next frame.
        StepCrateRun();
        RunClock(Clock(), static_cast<float>(ms));
        RunAction(gameTime);
    }
    StepMuzzleFlash(ms);
    FrictionAndGravity();
    // Down before across: landing lifts the box out of the floor, so HorizontalPass does not meet
    // the floor cells as walls.
    VerticalPass();
    HorizontalPass();
    // A speed of zero leaves Facing alone, so a standing action keeps the side that
    // FaceTowardsPlayer chose.
    if (Velocity.X > 0.0f) Facing = 1;
    if (Velocity.X < 0.0f) Facing = -1;
    Flip = Facing == 1 ? fw::SpriteEffects::None : fw::SpriteEffects::FlipHorizontally;
    StepShake();
    Enemy::Update(gameTime);
}

// Falling in, landing with a thud, then standing in its taunting pose, blinking.
void GatehouseCrusher::WaitForStart(int ms) {
    // OnGround still holds the last frame's result; comparing it with WasOnGround plays the thud
    // once, on the change.
    if (OnGround && !WasOnGround) GameState::PlaySound(cue::CueCrusherLand, Position);
    WasOnGround = OnGround;
    // Set again on each waiting frame, so a wall touched on the way down cannot keep it stunned.
    CurrentAction = Taunt;
    RunClock(Clock(), static_cast<float>(ms));
    Advance(Clock(), gatehousecrusher::BlinkPose);
}

void GatehouseCrusher::FaceTowardsPlayer() {
    const Player* player = gatehousecrusher::ThePlayer();
    // Left is also the answer when there is no player.
    Facing = player && player->Position.X > Position.X ? 1 : -1;
}

void GatehouseCrusher::OnActionStart(int action) {
    Show(Clock(), 0);
    FaceTowardsPlayer();
    // Charge is not in this list because ActCharge takes a speed of zero as the end of its run.
    if (action == Shoot || action == Taunt || action == Stunned) Velocity = {0.0f, 0.0f};
    if (action == WindUp && CrateCountdown < NoCrateRun + 1) GameState::PlaySound(cue::CueCrusherWindUp, Position);
}

// The room shakes for the whole run; a crate falls over the player three times.
void GatehouseCrusher::StepCrateRun() {
    // The countdown goes from 100 to -20, 120 frames of shaking. Crates fall at 90, 60 and 30, the
    // 10th, 40th and 70th frame of the run.
    if (CrateCountdown <= NoCrateRun) return;
    ShakeAmount = gatehousecrusher::CrateShake;
    CrateCountdown -= 1;
    if (CrateCountdown <= 0 || CrateCountdown % gatehousecrusher::CrateSpacing != 0) return;
    const Player* player = gatehousecrusher::ThePlayer();
    Level* level = GameState::CurrentLevel.get();
    if (!player || !level) return;
    level->Foes.push_back(std::make_shared<FallingCrate>(
        fw::Vector2(player->Position.X + gatehousecrusher::CrateLeadX, gatehousecrusher::CrateDropY)));
}

void GatehouseCrusher::StepMuzzleFlash(int ms) {
    // The flash has its own clock and is stepped outside the actions, so one begun by Fire plays
    // out even after the action has changed.
    if (MuzzleFlash.Frame < 0) return;
    Advance(MuzzleFlash, gatehousecrusher::MuzzlePose, static_cast<float>(ms));
}

void GatehouseCrusher::FrictionAndGravity() {
    // A speed smaller than one friction step becomes exactly zero instead of swinging past it;
    // ActCharge compares with that exact zero.
    if (Velocity.X > -Friction && Velocity.X < Friction)
        Velocity.X = 0.0f;
    else
        Velocity.X += Velocity.X > 0.0f ? -Friction : Friction;
    // In a leap the two pulls add up: 0.4 + 0.5 = 0.9 a frame below a speed of 10, then 0.5 alone
    // up to 14. The caps only stop further pull, so the speed can end slightly above them.
    if (Velocity.Y < FallCap) Velocity.Y += Gravity;
    if (CurrentAction == Leap && Velocity.Y < LeapFallCap)
        Velocity.Y +=
            static_cast<float>(Health) < LowHealth * static_cast<float>(MaxHealth) ? LeapGravityLow : LeapGravity;
}

// Landing and ceilings against solid cells, on the narrow box of its lower body.
void GatehouseCrusher::VerticalPass() {
    // Keeps OnGround true at rest. A landed box ends exactly on the cell's top; gravity alone
    // would add 0.4, which the cast to int drops, and the cell would not be met. With 2.4 the box
    // reaches 2 pixels in and lands again.
    Position.Y += Sink;
    Position.Y += Velocity.Y;
    OnGround = false;
    Level* level = GameState::CurrentLevel.get();
    if (!level) return;
    const CollisionGrid& grid = level->Collision;
    const CellWindow window = CellWindow::Around(Position, 2, 3, 3, 3, grid);
    CellWindow below = window;
    if (ActionIndex == Waiting) below.FirstRow = std::max(window.FirstRow, gatehousecrusher::CeilingRows);
    const fw::Rectangle box = FloorBox();
    const int halfH = static_cast<int>(Size.Y) / 2;
    foegrid::ForEachCellMet(grid, below, box, foegrid::IsSolid, [&](int r, int) {
        const float top = static_cast<float>(r * gatehousecrusher::Tile);
        // A centre above the cell's top means floor, otherwise ceiling. A floor at 640 puts
        // Position.Y at 588. Under a ceiling the 56 comes off because the box starts 4 below
        // Position, so its top meets the cell's lower edge.
        if (Position.Y <= top) {
            Position.Y = top - static_cast<float>(halfH);
            Land(box);
        } else {
            Position.Y = top + static_cast<float>(gatehousecrusher::Tile + halfH) - 56.0f;
            Velocity.Y = 0.0f;
        }
    });
}

void GatehouseCrusher::Land(const fw::Rectangle& box) {
    OnGround = true;
    Velocity.Y = 0.0f;
    if (CurrentAction != Leap) return;
    if (Player* player = gatehousecrusher::ThePlayer()) {
        const fw::Rectangle feet = player->BossHitBox();
        if (feet.Intersects(box)) {
            player->TakeDamage(gatehousecrusher::LeapLandingDamage, 0, fw::Vector2(0.0f, 0.0f));
            GameState::PlaySound(cue::CueCrusherLand, gatehousecrusher::CameraPoint());
        }
    }
    // Land runs on each frame spent on the floor, so this also cancels the drift ActLeap sets
    // before take-off, and HorizontalPass does not slide the boss.
    Velocity.X = 0.0f;
    ShakeAmount = gatehousecrusher::LandingShake;
    // Only the air frames 3 to 5 get the dust and the thud. Showing frame 6 leaves that range, so
    // a further call for the same landing stops here.
    if (Frame < 3 || Frame > 5) return;
    Show(Clock(), gatehousecrusher::LandingFrame);  // the jump goes on from its landing
    GameState::PlaySound(cue::CueCrusherLand, gatehousecrusher::CameraPoint());
    const float foot = static_cast<float>(static_cast<int>(Size.Y) / 2);
    for (int i = 0; i < gatehousecrusher::LandingDustPerRow; ++i) {
        Dust(Position + fw::Vector2(-20.0f - 4.0f * static_cast<float>(i), foot), -3, 0);
        Dust(Position + fw::Vector2(20.0f + 4.0f * static_cast<float>(i), foot), 0, 3);
    }
}

// Walls are solid cells, the bosses' wall cells and the sides of the grid; the arena's gates stop
// it the same way.
void GatehouseCrusher::HorizontalPass() {
    Position.X += Velocity.X;
    Level* level = GameState::CurrentLevel.get();
    if (!level) return;
    const CollisionGrid& grid = level->Collision;
    const fw::Rectangle box = WallBox();
    const int row = static_cast<int>(Position.Y / static_cast<float>(gatehousecrusher::Tile));
    const int column = static_cast<int>(Position.X / static_cast<float>(gatehousecrusher::Tile));
    // Before the fight the arena's ceiling rows are no walls either: it falls in through them.
    const int firstRow = std::max(row - 2, ActionIndex == Waiting ? gatehousecrusher::CeilingRows : 0);
    // Above the grid the row is 0 or less, so endRow is at most 3; with firstRow at 3 while
    // waiting, the loop then tests nothing.
    const int endRow = std::min(row + 3, grid.Rows());
    bool hit = false;
    for (int r = firstRow; r < endRow && !hit; ++r)
        for (int c = column - 3; c < column + 3 && !hit; ++c) {
            const bool outside = c < 0 || c >= grid.Columns();
            // Columns beyond the grid become solid before the grid is read, so it is not asked for
            // a column it does not have.
            const int cell = outside ? collision::Solid : grid(r, c);
            if (cell != collision::Solid && cell != collision::FoeWall) continue;
            const fw::Rectangle square = foegrid::CellBox(r, c);
            if (!square.Intersects(box)) continue;
            const bool onRight = Position.X <= static_cast<float>(square.X);
            // A wall edge at 1000 puts Position.X at 922, and the box, 156 wide, then ends at
            // 1000.
            Position.X = onRight ? static_cast<float>(square.X) - Size.X / 2.0f
                                 : static_cast<float>(square.X + gatehousecrusher::Tile) + Size.X / 2.0f;
            HitWall(onRight, box);
            // One wall cell a frame: box is out of date once Position.X has changed, and another
            // match would repeat HitWall's damage or sounds.
            hit = true;
        }
    GatePass();
}

void GatehouseCrusher::GatePass() {
    Level* level = GameState::CurrentLevel.get();
    if (!level) return;
    // Built anew, because the grid pass may just have moved Position.X. Gates are level objects
    // rather than cells, so the grid pass does not see them.
    const fw::Rectangle box = WallBox();
    for (size_t i = 0; i < level->Objects.size(); ++i) {
        const auto* gate = dynamic_cast<const ProximityGate*>(level->Objects[i].get());
        if (!gate) continue;
        const fw::Rectangle bar = gate->TruncatedBox();
        if (!bar.Intersects(box)) continue;
        const bool onRight = Position.X <= gate->Position.X;
        Position.X = onRight ? gate->Position.X - Size.X / 2.0f
                             : gate->Position.X + static_cast<float>(bar.Width) + Size.X / 2.0f;
        HitWall(onRight, box);
        return;
    }
}

// Bounced back off the wall: a player caught between is hurt (harder against a wall on its right)
// and the boss taunts; otherwise it lies stunned and the crates come down.
void GatehouseCrusher::HitWall(bool wallOnRight, const fw::Rectangle& boxBeforeSnap) {
    Velocity.X = wallOnRight ? -gatehousecrusher::WallBounce : gatehousecrusher::WallBounce;
    const int pinned = wallOnRight ? gatehousecrusher::PinnedRight : gatehousecrusher::PinnedLeft;
    // The action is swapped outside the table, so the clock goes back to frame 0 here; the new
    // pose would otherwise start at the old one's frame.
    Show(Clock(), 0);
    Player* player = gatehousecrusher::ThePlayer();
    if (player) {
        const fw::Rectangle body(static_cast<int>(player->Position.X) + 12, static_cast<int>(player->Position.Y), 40,
                                 64);
        // Both passes hand over the box as it was when it reached into the wall. A caught player
        // takes 5 or 3 and the method returns early, so there is no stun, no crate run and no
        // opening in the armour.
        if (body.Intersects(boxBeforeSnap)) {
            CurrentAction = Taunt;
            player->TakeDamage(pinned, 0, fw::Vector2(0.0f, 0.0f));
            return;
        }
    }
    GameState::PlaySound(cue::CueCrusherWall, gatehousecrusher::CameraPoint());
    GameState::PlaySound(cue::CueCrusherStun, gatehousecrusher::CameraPoint());
    CurrentAction = Stunned;
    CrateCountdown = CrateRunFrames;
}

void GatehouseCrusher::StepShake() {
    // The amount is overwritten, not added to, so the latest setter decides. A landing's 5.0 loses
    // 0.1 a frame and shakes the camera for about 45 frames.
    if (ShakeAmount <= 0.0f) return;
    if (ShakeAmount > gatehousecrusher::ShakeLow && GameState::CameraInstance)
        GameState::CameraInstance->Shake(ShakeAmount, gatehousecrusher::ShakeDecay);
    ShakeAmount -= gatehousecrusher::ShakeFade;
}

// The six draws come from the shared generator in this order, so adding or moving one changes the
// numbers drawn after it.
void GatehouseCrusher::Dust(fw::Vector2 at, int minVx, int maxVx) const {
    const int width = GameState::SharedRandom.Next(1, 5);
    const int height = GameState::SharedRandom.Next(1, 5);
    const int g = GameState::SharedRandom.Next(100, 255);
    const fw::Vector2 velocity(static_cast<float>(GameState::SharedRandom.Next(minVx, maxVx)), -1.0f);
    const float alpha = static_cast<float>(GameState::SharedRandom.Next(100, 200));
    const float depth = static_cast<float>(GameState::SharedRandom.Next(21, 75)) + 0.03f;
    GameState::Particles.push_back(std::make_shared<Particle>(
        at, velocity, width, height, alpha,
        fw::Color(static_cast<uint8_t>(g), static_cast<uint8_t>(g), static_cast<uint8_t>(g), 255), 1,
        kind::KindParticleFleck, depth, 20));
}

}  // namespace game
