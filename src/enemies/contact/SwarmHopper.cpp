/*
 * Runs a small foe that rests, hops toward the player and is pushed out of whatever it sinks into.
 * Update keeps a fixed order: gravity, animation, hop countdown, the vertical move with its tile
 * and object passes, then the sideways move with its own. OnGround ties the updates together: the
 * vertical passes set it, and the next update reads it for gravity and the countdown. Row is both
 * the state and the sheet row, switched by the hop, the fall and the landing. SwarmHit, Release
 * and SwarmFragment are static, so other foes can use them.
 */
#include "enemies/contact/SwarmHopper.h"

#include "combat/Projectile.h"
#include "combat/TextureRegistry.h"
#include "combat/TumblingDebris.h"
#include "enemies/FoeGrid.h"
#include "fw/Random.h"
#include "fw/SpriteBatch.h"
#include "level/Level.h"
#include "names/AssetNames.h"
#include "names/CueNames.h"
#include "names/KindNames.h"
#include "objects/structures/HitBreakBlock.h"
#include "objects/structures/PillarPlatform.h"
#include "objects/structures/ShatterBlock.h"
#include "player/Player.h"
#include "player/PlayerTuning.h"
#include "shared/GameState.h"
#include "shared/RoomRulesHere.h"

namespace game {

namespace {
namespace swarmhopper {

// Each row's frames: resting plays its two in turn, rising and falling hold their last.
constexpr SheetAnimation Resting{.FrameMs = 200.0f, .Last = 1};
constexpr SheetAnimation Rising{.FrameMs = 50.0f, .Last = 3, .End = SheetEnd::Hold};
constexpr SheetAnimation Falling{.FrameMs = 50.0f, .Last = 1, .End = SheetEnd::Hold};
constexpr float OneWayMiddle = 32.0f;  // a centre at or above a cell's middle counts as above it
constexpr float BelowBlock = 84.0f;    // centre below a block's top when put under it
// The body box reaches 16 up and left of the centre, so a centre 80 past the cell's edge puts the
// near side of the box 64 past it, at the cell's far edge.
constexpr float PastCell = 80.0f;      // centre past a cell's top or left edge when put below or right of it
constexpr int PillarWidth = 128;
constexpr int PillarHeight = 16;
constexpr float DrawDrop = 2.0f;
constexpr float DriftHopX = -3.0f;
constexpr int ReleaseScatter = 16;  // released hoppers start this far about the centre
constexpr float DebrisDepthFraction = 0.1947f;

bool IsHopperBlock(const LevelObject& object) {
    return dynamic_cast<const HitBreakBlock*>(&object) || dynamic_cast<const ShatterBlock*>(&object);
}

std::shared_ptr<fw::Texture2D> Sheet() {
    TextureRegistry* registry = GameState::TextureRegistryInstance.get();
    return registry ? registry->Get(asset::AssetSwarmHopperSheet) : nullptr;
}

}  // namespace swarmhopper
}  // namespace

SwarmHopper::SwarmHopper(fw::Vector2 position) {
    fw::Random& random = GameState::SharedRandom;
    HopTimer = static_cast<float>(random.Next(250, 750));
    KindName = kind::KindSwarmHopper;
    Standard = {.ContactDamage = ContactDamage, .BlastEmptiesHealth = true};
    Position = SpawnPosition = position;
    Size = {38.0f, 38.0f};
    const int whole = random.Next(0, 10);
    Depth = 65.0f + static_cast<float>(whole) + static_cast<float>(random.Next(0, 100)) / 100.0f;
    Health = StartHealth;
    Facing = 1;
}

void SwarmHopper::DrawPreview(fw::SpriteBatch& batch, fw::Vector2 at) {
    DrawFrame(batch, swarmhopper::Sheet(), PreviewSheet, at, 0, {.Depth = Depth});
}

void SwarmHopper::Draw(fw::SpriteBatch& batch) {
    const fw::Vector2 at(static_cast<float>(static_cast<int>(Position.X)),
                         static_cast<float>(static_cast<int>(Position.Y)) + swarmhopper::DrawDrop);
    DrawFrame(batch, swarmhopper::Sheet(), BodySheet, at, {Frame, Row}, {.Effects = Flip, .Depth = Depth});
}

void SwarmHopper::DrawGlow(fw::SpriteBatch& batch, const GlowTextures&) {
    if (GameState::EffectPassMode <= 0) return;
    DrawFrame(batch, swarmhopper::Sheet(), BodySheet, Position + fw::Vector2(0.0f, swarmhopper::DrawDrop), {Frame, Row},
              {.Colour = fw::Color::White() * 0.5f, .Effects = Flip, .Depth = 1.0f});
}

bool SwarmHopper::SwarmHit(Enemy& foe, Projectile& shot) {
    // Refused before the cue and before OnHitWall, so the shot isn't ended by a foe with no health
    // left. Health is not held at 0: 3 less a damage of 5 leaves -2, and death is not started
    // here.
    if (foe.Health < 1) return false;
    GameState::PlaySound(cue::CueFoeHit, foe.Position);
    foe.HitFlash = FlashMs;
    foe.Health -= shot.Damage;
    shot.SpawnImpactDebrisAlt(0, foe.Position);
    if (!shot.StrikesHeavy()) shot.OnHitWall(0, 0);
    return true;
}

void SwarmHopper::TakeHit(Projectile& shot) {
    // SwarmHit sets HitFlash to FlashMs, which closes this gate behind each hit; a shot refused
    // here is neither counted nor ended.
    if (HitFlash < 1.0f) SwarmHit(*this, shot);
}

// Each hopper starts with OnGround false, so gravity acts from its first update and its hop
// countdown waits for a landing. The flash also shields it, since TakeHit refuses hits until it
// has faded. Without a level the new hopper is dropped at the end of its turn of the loop.
void SwarmHopper::Release(fw::Vector2 at, int count, int state) {
    Level* level = GameState::CurrentLevel.get();
    fw::Random& random = GameState::SharedRandom;
    for (int k = 0; k < count; ++k) {
        const float ox = static_cast<float>(random.Next(-swarmhopper::ReleaseScatter, swarmhopper::ReleaseScatter));
        const float oy = static_cast<float>(random.Next(-swarmhopper::ReleaseScatter, swarmhopper::ReleaseScatter));
        auto hopper = std::make_shared<SwarmHopper>(at + fw::Vector2(ox, oy));
        const float vx = static_cast<float>(random.Next(-4, 5));
        const float vy = static_cast<float>(random.Next(-7, -2));
        hopper->Velocity = {vx, vy};
        hopper->HitFlash = ReleaseFlashMs;
        hopper->Row = state;
        if (level) level->Foes.push_back(hopper);
    }
}

void SwarmHopper::Update(const fw::GameTime& gameTime) {
    const int ms = gameTime.ElapsedGameTime.Milliseconds();
    // A hop is set later in the update, while gravity was still held off by OnGround, so its first
    // step has the full speed. A hop at -10 moves 10 units, then 9.5, 9 and so on, and rises 105
    // units in 20 updates if nothing is in the way.
    if (!OnGround && Velocity.Y < MaxFallSpeed) Velocity.Y += Gravity;
    Animate(ms);
    if (Velocity.Y > 0.0f && Row == Rising) {
        Row = Falling;
        Show(Clock(), 0);
    }
    CountDownAndHop(ms);
    Position.Y += Velocity.Y;
    const bool wasStanding = OnGround;
    // Standing has to be earned again from the passes in each update; otherwise a hopper whose
    // block is gone would hang in the air.
    OnGround = false;
    const Level* level = GameState::CurrentLevel.get();
    // One window for both tile passes, taken after the vertical move.
    const CellWindow window = level ? CellWindow::Around(Position, 1, 2, level->Collision) : CellWindow{};
    VerticalTiles(window, wasStanding);
    VerticalObjects(wasStanding);
    // The sideways move waits until the vertical passes have lifted the body out of the floor;
    // otherwise floor cells would be met as walls and turn it round.
    Position.X += Velocity.X;
    HorizontalTiles(window);
    HorizontalObjects();
    if (OnGround) FacePlayer();
    Enemy::Update(gameTime);
}

void SwarmHopper::Animate(int ms) {
    const SheetAnimation& pose = Row == Resting  ? swarmhopper::Resting
                                 : Row == Rising ? swarmhopper::Rising
                                                 : swarmhopper::Falling;
    Advance(Clock(), pose, static_cast<float>(ms));
}

void SwarmHopper::CountDownAndHop(int ms) {
    const Player* player = GameState::PlayerInstance.get();
    const Rules rules = RoomRulesHere<Rules>();
    if (rules.WaitsForTheClimb) {
        // Here it waits while the player is level with it or below.
        if (OnGround && player && Position.Y > player->Position.Y) HopTimer -= static_cast<float>(ms);
    } else if (OnGround) {
        HopTimer -= static_cast<float>(ms);
    }
    // The timer runs only on the ground, so it passes 0 only there and the hop needs no ground
    // test of its own. At exactly 0 it still waits.
    if (HopTimer >= 0.0f) return;
    fw::Random& random = GameState::SharedRandom;
    Show(Clock(), 0);
    Row = Rising;
    HopTimer = static_cast<float>(random.Next(100, 250));
    const float vx = static_cast<float>(Facing * random.Next(3, 5));
    const float vy = -static_cast<float>(random.Next(8, 15));
    Velocity = {vx, vy};
    // Set after the random speeds are drawn, so the shared sequence advances by the same draws
    // whatever the room's rule.
    if (rules.HopsDriftLeft) Velocity.X = swarmhopper::DriftHopX;
    GameState::PlaySound(cue::CueHopperHop, Position);
}

namespace {
namespace swarmhopper {

fw::Rectangle BodyBox(fw::Vector2 at) {
    // Lopsided: the box reaches 16 above and left of the centre but 20 below and right, which is
    // StandOffset. On a surface at 640 the centre stands at 620 and the box ends exactly at 640.
    return {static_cast<int>(at.X) - 16, static_cast<int>(at.Y) - 16, SwarmHopper::BoxSide, SwarmHopper::BoxSide};
}

}  // namespace swarmhopper
}  // namespace

void SwarmHopper::Land(float surfaceY, bool wasStanding) {
    if (wasStanding) GameState::PlaySound(cue::CueHopperLand, Position);
    OnGround = true;
    Row = Resting;
    if (Frame > 1) Show(Clock(), 0);  // the resting row has two frames
    Position.Y = surfaceY - StandOffset;
    Velocity = {0.0f, 0.0f};
}

void SwarmHopper::VerticalTiles(const CellWindow& window, bool wasStanding) {
    const Level* level = GameState::CurrentLevel.get();
    if (!level) return;
    const CollisionGrid& grid = level->Collision;
    foegrid::ForEachCellMet(grid, window, swarmhopper::BodyBox(Position), foegrid::BlocksCrawler, [&](int r, int c) {
        const float top = static_cast<float>(r * foegrid::Tile);
        if (foegrid::BlocksRegularFoe(grid(r, c))) {
            // A centre in the lower half means it came from below, so it goes under the cell and
            // its rise ends. With the cell's top at 640, a centre at 680 goes to 720, and one at
            // 625 lands at 620.
            if (Position.Y > top + swarmhopper::OneWayMiddle) {
                Velocity.Y = 0.0f;
                Position.Y = top + swarmhopper::PastCell;
            } else {
                Land(top, wasStanding);
            }
        } else if (grid(r - 1, c) != collision::OneWay && Position.Y <= top + swarmhopper::OneWayMiddle) {
            // Onto a one-way cell (the top of its stack) it keeps its pose and its sideways speed.
            OnGround = true;
            Position.Y = top - StandOffset;
            Velocity.Y = 0.0f;
        }
    });
}

void SwarmHopper::VerticalObjects(bool wasStanding) {
    const Level* level = GameState::CurrentLevel.get();
    if (!level) return;
    for (size_t i = 0; i < level->Objects.size(); ++i) {
        const LevelObject& object = *level->Objects[i];
        // Rebuilt for each object, since an earlier one may have moved the hopper.
        const fw::Rectangle box = swarmhopper::BodyBox(Position);
        const int ox = static_cast<int>(object.Position.X);
        const int oy = static_cast<int>(object.Position.Y);
        if (dynamic_cast<const PillarPlatform*>(&object)) {
            if (fw::Rectangle(ox, oy, swarmhopper::PillarWidth, swarmhopper::PillarHeight).Intersects(box))
                Land(object.Position.Y, wasStanding);
        } else if (swarmhopper::IsHopperBlock(object) &&
                   fw::Rectangle(ox, oy, foegrid::Tile, foegrid::Tile).Intersects(box)) {
            // The block's top edge decides here, not its middle. That relies on HorizontalObjects
            // having pushed the hopper out sideways in the update before, as a side contact would
            // otherwise put it underneath. Once below, the box has a gap of 4 units to the block.
            if (Position.Y > object.Position.Y)
                Position.Y = object.Position.Y + swarmhopper::BelowBlock;
            else
                Land(object.Position.Y, wasStanding);
        }
    }
}

void SwarmHopper::HorizontalTiles(const CellWindow& window) {
    const Level* level = GameState::CurrentLevel.get();
    if (!level) return;
    const CollisionGrid& grid = level->Collision;
    // A wall turns the hop back instead of ending it, while Flip waits for FacePlayer. With the
    // cell's left edge at 640, a centre at 630 goes to 620 and one at 700 goes to 720.
    foegrid::ForEachCellMet(grid, window, swarmhopper::BodyBox(Position), foegrid::BlocksRegularFoe, [&](int, int c) {
        Velocity.X = -Velocity.X;
        Facing = -Facing;
        const float left = static_cast<float>(c * foegrid::Tile);
        Position.X = Position.X > left + swarmhopper::OneWayMiddle ? left + swarmhopper::PastCell : left - StandOffset;
    });
}

void SwarmHopper::HorizontalObjects() {
    const Level* level = GameState::CurrentLevel.get();
    if (!level) return;
    for (size_t i = 0; i < level->Objects.size(); ++i) {
        const LevelObject& object = *level->Objects[i];
        if (!swarmhopper::IsHopperBlock(object)) continue;
        const fw::Rectangle block(static_cast<int>(object.Position.X), static_cast<int>(object.Position.Y),
                                  foegrid::Tile, foegrid::Tile);
        if (!block.Intersects(swarmhopper::BodyBox(Position))) continue;
        Position.X = Position.X > object.Position.X ? object.Position.X + swarmhopper::BelowBlock
                                                    : object.Position.X - StandOffset;
        // Unlike a wall, a block ends the sideways travel and leaves Facing as it was.
        Velocity.X = 0.0f;
    }
}

void SwarmHopper::FacePlayer() {
    const Player* player = GameState::PlayerInstance.get();
    if (player && player->Position.X + playertuning::BodyHalf > Position.X) {
        Facing = 1;
        Flip = fw::SpriteEffects::None;
    } else {
        Facing = -1;
        Flip = fw::SpriteEffects::FlipHorizontally;
    }
    // Changes only the picture; Facing, which aims the next hop, still follows the player.
    if (RoomRulesHere<Rules>().AlwaysMirrored) Flip = fw::SpriteEffects::FlipHorizontally;
}

void SwarmHopper::Die() {
    if (!BeginDying()) return;
    GameState::PlaySound(cue::CueHopperDeath, Position);
    const struct { int Side, Kind; } pieces[] = {{8, 31}, {8, 31}, {4, 32}};
    for (const auto& piece : pieces) SwarmFragment(Position, Facing, piece.Side, piece.Kind);
}

void SwarmHopper::SwarmFragment(fw::Vector2 at, int facing, int side, int kind) {
    fw::Random& random = GameState::SharedRandom;
    // The throw goes against the facing: 1 draws a leftward speed, and anything else a rightward
    // one.
    const float vx = static_cast<float>(facing == 1 ? random.Next(-9, -4) : random.Next(4, 9));
    const float vy = static_cast<float>(random.Next(-9, -5));
    const float spin = static_cast<float>(random.Next(-18, 18));
    const float depth = static_cast<float>(random.Next(52, 70)) + swarmhopper::DebrisDepthFraction;
    GameState::Debris.push_back(
        std::make_shared<TumblingDebris>(at, fw::Vector2(vx, vy), side, side, spin, depth, kind));
}

}  // namespace game
