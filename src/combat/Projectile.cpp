/*
 * Gives projectiles their shared flight, collision tests, impact effects and glow drawing. The
 * default Update moves the shot, culls it far outside the view, lets level objects and foes react
 * only while it is well inside, then tests tiles, gates and hit-counting blocks. Hits on tiles,
 * gates, counting blocks and the player go through the virtual OnHitWall, so a subclass changes
 * its ending there; foes and reacting objects are handed the shot itself instead. Clearing Alive
 * only marks the shot, and the remaining tests of that update still run.
 */
#include "combat/Projectile.h"

#include <cmath>

#include "combat/EffectSupport.h"
#include "combat/ImpactEffect.h"
#include "combat/Particle.h"
#include "combat/ShotSupport.h"
#include "enemies/Enemy.h"
#include "fw/SpriteBatch.h"
#include "level/CellWindow.h"
#include "level/CollisionValues.h"
#include "level/GlowTextures.h"
#include "level/Level.h"
#include "names/CueNames.h"
#include "names/KindNames.h"
#include "objects/LevelObject.h"
#include "player/Player.h"
#include "shared/Camera.h"
#include "shared/GameState.h"

namespace game {

namespace {
namespace projectile {

// The trimmed foe box of the foe test: this much less at each side and at the top.
constexpr int ShotTrimmedSide = 32;
constexpr int ShotTrimmedTop = 56;
// The player's box while he rides the vehicle.
constexpr int ShotRiderBoxOffset = 32;
constexpr int ShotRiderBoxWidth = 128;
constexpr int ShotRiderBoxHeight = 144;
// A shot's knock-back on the player.
constexpr float ShotKnockX = 10.0f;
constexpr float ShotKnockY = -12.0f;

constexpr fw::Color FleckLightBlue = fw::Color::FromInts(173, 216, 230);
constexpr fw::Color FleckLightGreen = fw::Color::FromInts(144, 238, 144);
constexpr fw::Color ShotFleckColours[5] = {FleckLightBlue, fw::Color::Black(), fw::Color::Gray(), fw::Color::White(),
                                           fw::Color::Blue()};
constexpr fw::Color ShotAltFleckColours[5] = {fw::Color::Green(), fw::Color::Green(), fw::Color::White(),
                                              fw::Color::White(), FleckLightGreen};

// Half-open like Random.Next: {-3, 3} yields -3 to 2, {0, 3} yields 0 to 2 and {-3, 0} yields -3
// to -1.
struct FleckRange {
    int Low;
    int High;  // excluded
};

// The fleck velocities by struck face: away from it, or all around.
void ImpactFleckRanges(int side, FleckRange& x, FleckRange& y) {
    // Both axes start all around; a struck face then narrows just the axis that points away from
    // it. Y grows downward, so the top face sends flecks to negative y.
    x = {-3, 3};
    y = {-3, 3};
    switch (side) {
        case Projectile::SideBottom:
            y = {0, 3};
            break;
        case Projectile::SideLeft:
            x = {-3, 0};
            break;
        case Projectile::SideTop:
            y = {-3, 0};
            break;
        case Projectile::SideRight:
            x = {0, 3};
            break;
        default:
            break;
    }
}

void SprayImpactFlecks(int side, fw::Vector2 point, const fw::Color (&palette)[5]) {
    fw::Random& random = GameState::SharedRandom;
    FleckRange rx{}, ry{};
    ImpactFleckRanges(side, rx, ry);
    for (int i = 0; i < Projectile::ImpactFlecks; ++i) {
        const float vx = static_cast<float>(random.Next(rx.Low, rx.High));
        const float vy = static_cast<float>(random.Next(ry.Low, ry.High));
        const fw::Color colour = palette[random.Next(0, 5)];
        // From 100 to 199. A plain fleck loses 10 per update, so it lasts 10 to 20 updates; a
        // black one fades twice as fast.
        const float alpha = static_cast<float>(random.Next(100, 200));
        const float depth = static_cast<float>(random.Next(69, 73)) + 0.452f;
        GameState::Particles.push_back(std::make_shared<Particle>(point, fw::Vector2(vx, vy), 1, 1, alpha, colour, 1,
                                                                  kind::KindParticleFleck, depth, 2));
    }
}

// Position is the foe's centre. A 128 by 128 foe at (200, 200) spans 136 to 264 each way; trimmed,
// its box becomes x 168, y 192, 64 wide and 72 high, so the lower edge stays at 264.
fw::Rectangle ShotFoeBox(const Enemy& foe) {
    const int w = fw::Trunc(foe.Size.X);
    const int h = fw::Trunc(foe.Size.Y);
    const int px = fw::Trunc(foe.Position.X);
    const int py = fw::Trunc(foe.Position.Y);
    if (foe.TrimmedHitBox())
        return {px - w / 2 + ShotTrimmedSide, py - h / 2 + ShotTrimmedTop, w - 2 * ShotTrimmedSide, h - ShotTrimmedTop};
    return {px - w / 2, py - h / 2, w, h};
}

}  // namespace projectile
}  // namespace

void Projectile::SpawnImpactDebrisAlt(int side, fw::Vector2 point) {
    projectile::SprayImpactFlecks(side, point, projectile::ShotAltFleckColours);
}

void Projectile::SpawnImpactDebris(int side, fw::Vector2 point) {
    projectile::SprayImpactFlecks(side, point, projectile::ShotFleckColours);
}

// Runs the shot's own impact before the damage. Whether the player still lives is checked by
// CullAndHitPlayer, not here.
void Projectile::HitPlayer() {
    Player* player = GameState::PlayerInstance.get();
    if (!player) return;
    const fw::Rectangle playerBox = player->Riding
                                        ? fw::Rectangle(fw::Trunc(player->Position.X) - projectile::ShotRiderBoxOffset,
                                                        fw::Trunc(player->Position.Y) - projectile::ShotRiderBoxOffset,
                                                        projectile::ShotRiderBoxWidth, projectile::ShotRiderBoxHeight)
                                        : player->Bounds();
    if (!BoxAround(ShotBoxHalf).Intersects(playerBox)) return;
    OnHitWall(PlayerCell, PlayerCell);
    // Knocks the player the way the shot flies: (-10, -12) for one going left, (10, -12) for one
    // going right, nothing for one with no sideways speed.
    fw::Vector2 knock(0.0f, 0.0f);
    if (Velocity.X < 0.0f) knock = fw::Vector2(-projectile::ShotKnockX, projectile::ShotKnockY);
    if (Velocity.X > 0.0f) knock = fw::Vector2(projectile::ShotKnockX, projectile::ShotKnockY);
    player->TakeDamage(Damage, 0, knock);
}

// Leaving the view clears Alive but does not return, so the player test still runs. A player with
// health below 1 is not hit again.
void Projectile::CullAndHitPlayer() {
    if (OutsideView()) Alive = false;
    if (GameState::PlayerInstance && GameState::PlayerInstance->Health >= 1) HitPlayer();
}

void Projectile::Draw(fw::SpriteBatch&) {}

void Projectile::HitNamedObjects() {
    Level* level = GameState::CurrentLevel.get();
    if (!level) return;
    const fw::Rectangle box = BoxAround(FoeBoxHalf);
    // A hit may end the foe, append to the list or kill this shot; the walk goes on over every foe.
    for (size_t i = 0; i < level->Foes.size(); ++i) {
        // The copied pointer keeps the foe valid through TakeHit, and the index survives an append
        // that could break an iterator.
        const std::shared_ptr<Enemy> foe = level->Foes[i];
        if (box.Intersects(projectile::ShotFoeBox(*foe))) foe->TakeHit(*this);
    }
}

void Projectile::Update(const fw::GameTime&) {
    Position = Position + Velocity;
    bool inView = true;
    if (const Camera* camera = GameState::CameraInstance.get()) {
        const fw::Rectangle& v = camera->View;
        const float x = Position.X;
        const float y = Position.Y;
        if (x > static_cast<float>(v.X + v.Width + FarCullMargin) || x < static_cast<float>(v.X - FarCullMargin) ||
            y > static_cast<float>(v.Y + v.Height + FarCullMargin) || y < static_cast<float>(v.Y - FarCullMargin))
            Alive = false;
        // Narrower than the cull: sideways the shot must be InnerBandX inside the view's edges,
        // while up and down the plain edges count.
        inView = !(x > static_cast<float>(v.X + v.Width - InnerBandX) || x < static_cast<float>(v.X + InnerBandX) ||
                   y > static_cast<float>(v.Y + v.Height) || y < static_cast<float>(v.Y));
    }
    Level* level = GameState::CurrentLevel.get();
    if (inView && level) {
        const fw::Rectangle box = BoxAround(ShotBoxHalf);
        for (size_t i = 0; i < level->Objects.size(); ++i) {
            const std::shared_ptr<LevelObject> object = level->Objects[i];
            // A Stop answer ends only this walk; foes, tiles and blocks are still tested.
            if (object->ReactToShot(*this, box) == ShotScan::Stop) break;
        }
    }
    if (inView) HitNamedObjects();
    HitTiles();
    HitObjectsB();
}

void Projectile::HitObjectsB() {
    Level* level = GameState::CurrentLevel.get();
    if (!level) return;
    const fw::Rectangle box = BoxAround(CountBoxHalf);
    for (size_t i = 0; i < level->Objects.size(); ++i) {
        const std::shared_ptr<LevelObject> block = level->Objects[i];
        if (!block->Alive || block->RoleForShots() != ShotRole::HitCounter) continue;
        const int bx = fw::Trunc(block->Position.X);
        const int by = fw::Trunc(block->Position.Y);
        if (!box.Intersects(fw::Rectangle(bx, by, BlockSize, BlockSize))) continue;
        // An ordinary shot moves the block on by one frame per hit; one that breaks blocks at once
        // jumps to the breaking frame.
        block->Frame = BreaksBlocksAtOnce() ? BlockBreakFrame : block->Frame + 1;
        OnHitWall(bx / BlockSize, by / BlockSize);
    }
}

void Projectile::HitTiles() {
    Level* level = GameState::CurrentLevel.get();
    if (!level) return;
    const CollisionGrid& grid = level->Collision;
    const int tile = GameState::TileSize;
    // Its own cell and those left of it and above it only: the cells right of it and below are not looked at.
    const CellWindow cells = CellWindow::Around(Position, 1, 1, grid);
    const fw::Rectangle box = BoxAround(ShotBoxHalf);
    for (int row = cells.FirstRow; row < cells.EndRow; ++row) {
        for (int column = cells.FirstColumn; column < cells.EndColumn; ++column) {
            if (grid(row, column) != collision::Solid) continue;
            // Called once per solid cell the box meets, so OnHitWall may run more than once in an
            // update.
            if (box.Intersects(fw::Rectangle(column * tile, row * tile, tile, tile))) OnHitWall(column, row);
        }
    }
    for (size_t i = 0; i < level->Objects.size(); ++i) {
        const std::shared_ptr<LevelObject> gate = level->Objects[i];
        if (gate->RoleForShots() != ShotRole::ClosedGate) continue;
        const fw::Rectangle gateBox(fw::Trunc(gate->Position.X), fw::Trunc(gate->Position.Y), BlockSize,
                                    fw::Trunc(gate->Size.Y));
        if (!gateBox.Intersects(box)) continue;
        GameState::PlaySound(cue::CueShotWall, Position);
        OnHitWall(NoCell, NoCell);
        return;
    }
}

void Projectile::OnHitWall(int column, int row) {
    // Debris and flash need a cell to place them against. Calls without a usable one, and hits in
    // row 0 or column 0, give just the cue and end the shot.
    if (column >= 1 && row >= 1) {
        const float tile = static_cast<float>(GameState::TileSize);
        const double vx = Velocity.X;
        const double vy = Velocity.Y;
        int side = SideNone;
        fw::Vector2 point;
        // The faster axis decides which face was struck, a tie counting as sideways. A shot at (3,
        // -8) has 64 against 9 and so hit the cell's lower face, and the point lies at (row + 1) *
        // tile.
        if (vy * vy > vx * vx) {
            side = Velocity.Y > 0.0f ? SideTop : SideBottom;
            point = fw::Vector2(Position.X, static_cast<float>(Velocity.Y > 0.0f ? row : row + 1) * tile);
        } else {
            side = Velocity.X > 0.0f ? SideLeft : SideRight;
            point = fw::Vector2(static_cast<float>(Velocity.X > 0.0f ? column : column + 1) * tile, Position.Y);
        }
        SpawnImpactDebris(side, point);
        GameState::TimedEffects.push_back(std::make_shared<ImpactEffect>(point));
    }
    GameState::PlaySound(cue::CueShotWall, Position);
    Alive = false;
}

void Projectile::DrawGlow(fw::SpriteBatch&, const GlowTextures&) {}

// Angle 0 points up, and angles grow clockwise on a screen with y down: 0 gives (0, -1), a quarter
// turn (1, 0).
fw::Vector2 Projectile::AngleToVector(float angle) {
    const double a = angle;
    return {static_cast<float>(std::sin(a)), static_cast<float>(-std::cos(a))};
}

// Inverse of AngleToVector, in radians from -pi to pi: (1, 0) gives pi / 2. A zero vector gives
// pi, not 0, since the negated y is -0.
float Projectile::VectorToAngle(fw::Vector2 vector) {
    return static_cast<float>(std::atan2(static_cast<double>(vector.X), -static_cast<double>(vector.Y)));
}

float Projectile::GlowRotation() const {
    return Velocity.Y * Velocity.Y > Velocity.X * Velocity.X ? GlowQuarterTurn : 0.0f;
}

// Works along with GlowRotation: straight up is a quarter turn plus the mirror, straight down the
// turn alone.
fw::SpriteEffects Projectile::GlowFlip() const {
    return Velocity.X < 0.0f || Velocity.Y < 0.0f ? fw::SpriteEffects::FlipHorizontally : fw::SpriteEffects::None;
}

void Projectile::DrawPelletGlow(fw::SpriteBatch& batch, const GlowTextures& renderer, int alpha) const {
    constexpr SpriteSheet PelletGlowSheet{.WholeTexture = true, .Origin = {8.0f, 8.0f}};
    DrawFrame(batch, renderer.PelletGlow, PelletGlowSheet, Position, 0,
              {.Colour = fx::GlowWhite(alpha), .Rotation = GlowRotation(), .Depth = 1.0f});
}

void Projectile::DrawFlickerGlow(fw::SpriteBatch& batch, const std::shared_ptr<fw::Texture2D>& texture, int alpha,
                                 float scale) const {
    constexpr int FlickerChance = 5;  // a second draw when Next(10) is above this
    const auto draw = [&] {
        DrawFrame(batch, texture, SpriteSheet{.WholeTexture = true, .Origin = shot::CentreOf(texture)}.WithScale(scale),
                  Position, 0,
                  {.Colour = fx::GlowWhite(alpha), .Rotation = GlowRotation(), .Effects = GlowFlip(), .Depth = 1.0f});
    };
    draw();
    // Next(10) gives 0 to 9, so 6 to 9 draw again: four frames in ten on average.
    if (GameState::SharedRandom.Next(10) > FlickerChance) draw();
}

// No margin here, unlike the default Update's cull; a position exactly on an edge is still inside,
// and without a camera nothing is outside.
bool Projectile::OutsideView() const {
    const Camera* camera = GameState::CameraInstance.get();
    if (!camera) return false;
    const fw::Rectangle& v = camera->View;
    return Position.X > static_cast<float>(v.X + v.Width) || Position.X < static_cast<float>(v.X) ||
           Position.Y > static_cast<float>(v.Y + v.Height) || Position.Y < static_cast<float>(v.Y);
}

// The position is truncated before the half is taken off: (100.7, 50.2) with half 16 gives a 32 by
// 32 box at (84, 34).
fw::Rectangle Projectile::BoxAround(int half) const {
    return {fw::Trunc(Position.X) - half, fw::Trunc(Position.Y) - half, 2 * half, 2 * half};
}

}  // namespace game
