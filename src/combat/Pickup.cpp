/*
 * Moves, animates and draws collectables that fall against the tile grid. Update counts Life down,
 * swaps the animation frame, and then either bobs a resting pickup or applies friction and gravity
 * and resolves the move one axis at a time, across first and then down. Both passes share one cell
 * window, and each tests the grid before the shattering blocks. Resting is the switch between the
 * two modes: once it is set, the fall and its collision tests are skipped.
 */
#include "combat/Pickup.h"

#include "combat/EffectSupport.h"
#include "fw/SpriteBatch.h"
#include "level/CellWindow.h"
#include "level/CollisionValues.h"
#include "level/Level.h"
#include "names/AssetNames.h"
#include "objects/LevelObject.h"
#include "objects/structures/ShatterBlock.h"
#include "shared/GameState.h"

namespace game {

namespace {

// The first shattering block of the level whose box the pickup's box meets, or null.
namespace pickup {
const LevelObject* BlockMeeting(const Level& level, const fw::Rectangle& box) {
    for (size_t i = 0; i < level.Objects.size(); ++i) {
        const LevelObject* object = level.Objects[i].get();
        if (dynamic_cast<const ShatterBlock*>(object) && fx::BoxAt(object->Position, object->Size).Intersects(box))
            return object;
    }
    return nullptr;
}

bool Reaches(const fw::Rectangle& cell, const fw::Rectangle& box) { return cell.Intersects(box) || cell.Contains(box); }

// Horizontal move, then out of solid cells (the rest of a row skipped after a push) and blocks.
void MoveAcross(Pickup& p, const Level& level, const CellWindow& w) {
    p.Position.X += p.Velocity.X;
    const int tile = GameState::TileSize;
    const float width = static_cast<float>(p.BoxSize);
    // Taken after the move and not rebuilt after a push, so the remaining rows and the block test
    // still see where the move ended.
    const fw::Rectangle box = fx::CentredBox(p.Position, p.BoxSize, p.BoxSize);
    for (int r = w.FirstRow; r < w.EndRow; ++r) {
        for (int c = w.FirstColumn; c < w.EndColumn; ++c) {
            if (level.Collision(r, c) != collision::Solid || !Reaches({c * tile, r * tile, tile, tile}, box)) continue;
            // Pushed out by its whole width, not half of it.
            const bool right = p.Position.X > static_cast<float>(c * tile + tile / 2);
            p.Position.X = right ? static_cast<float>((c + 1) * tile) + width : static_cast<float>(c * tile) - width;
            p.Velocity.X *= -0.5f;
            break;
        }
    }
    if (const LevelObject* block = BlockMeeting(level, box)) {
        const int bx = fw::Trunc(block->Position.X);
        const bool right = p.Position.X > static_cast<float>(bx + 16);
        p.Position.X =
            right ? static_cast<float>(bx + fw::Trunc(block->Size.X)) + width : static_cast<float>(bx) - width;
        p.Velocity.X *= -0.5f;
    }
}

// Vertical move, then against ceilings, floors (solid, or one-way under open space) and blocks.
void MoveDown(Pickup& p, const Level& level, const CellWindow& w) {
    p.Position.Y += p.Velocity.Y;
    const int tile = GameState::TileSize;
    const float height = static_cast<float>(p.BoxSize);
    const fw::Rectangle box = fx::CentredBox(p.Position, p.BoxSize, p.BoxSize);
    const CollisionGrid& grid = level.Collision;
    for (int r = w.FirstRow; r < w.EndRow; ++r) {
        for (int c = w.FirstColumn; c < w.EndColumn; ++c) {
            // Above the top row the grid reads empty, so a one-way cell there holds.
            const int cell = grid(r, c);
            // A one-way cell holds only if the cell above it is empty, so a stack of them has just
            // its top as a floor.
            const bool holds =
                cell == collision::Solid || (cell == collision::OneWay && grid(r - 1, c) == collision::Empty);
            if (!holds || !Reaches({c * tile, r * tile, tile, tile}, box)) continue;
            const float top = static_cast<float>(r * tile);
            if (p.Position.Y > top + static_cast<float>(tile / 2)) {
                // A ceiling: the centre goes a full height below it.
                p.Position.Y = top + static_cast<float>(tile) + height;
                p.Velocity.Y = 0.0f;
            } else {
                // A soft landing holds it; a harder one makes it hop.
                const bool soft = p.Velocity.Y < Pickup::SoftLanding;
                // Falling at 3.5 it stops and rests; at 6 it leaves the floor at -2 and falls
                // again.
                p.Velocity.Y = soft ? 0.0f : Pickup::HopSpeed;
                if (soft) p.Resting = true;
                // Half the box above the floor, so the box's lower edge lies on the cell's top.
                p.Position.Y = top - static_cast<float>(p.BoxSize / 2);
            }
            break;
        }
    }
    if (const LevelObject* block = BlockMeeting(level, box)) {
        const int by = fw::Trunc(block->Position.Y);
        p.Velocity.Y = 0.0f;
        if (p.Position.Y > static_cast<float>(by + 16)) {
            p.Position.Y = static_cast<float>(by + fw::Trunc(block->Size.Y)) + height;
        } else {
            // Landing on a block rests the pickup at any speed, with no hop, and puts its centre a
            // full box height above the block.
            p.Position.Y = static_cast<float>(by) - height;
            p.Resting = true;
        }
    }
}
}  // namespace pickup

}  // namespace

Pickup::Pickup(fw::Vector2 position, fw::Vector2 velocity, int sizeClass, int kind)
    : Position(position), Velocity(velocity), SizeClass(sizeClass), Kind(kind) {
    BoxSize = sizeClass == 0 ? 72 : sizeClass == 1 ? 48 : sizeClass == 2 ? 32 : 0;
    const int whole = GameState::SharedRandom.Next(50, 70);
    Depth = static_cast<float>(whole) + static_cast<float>(GameState::SharedRandom.Next(0, 100)) / 100.0f;
    BobCounter = static_cast<float>(GameState::SharedRandom.Next(0, BobPeriod));
}

Pickup::~Pickup() = default;

// Hidden at lives 15 to 25, 40 to 50 and 65 to 75, and at 0.
bool Pickup::ShownAt(int life) {
    return (life >= 1 && life <= 14) || (life >= 26 && life <= 39) || (life >= 51 && life <= 64) ||
           (life >= 76 && life <= 499);
}

void Pickup::Update(const fw::GameTime& gameTime) {
    // The update that brings Life to 0 leaves the pickup alive; the next one clears Alive.
    if (Life > 0)
        --Life;
    else
        Alive = false;
    // Swaps the two frames of one item, 4 to 5 and back to 4, so code that reads Kind has to treat
    // both values of a pair alike.
    if (StepDue(AnimationTimer, Sheet.Animation, static_cast<float>(fx::ElapsedMs(gameTime))))
        Kind += Kind % 2 == 0 ? 1 : -1;
    if (Resting) {
        Bob();
        return;
    }
    if (Velocity.X > 0.0f) Velocity.X -= Friction;
    if (Velocity.X < 0.0f) Velocity.X += Friction;
    // The test comes before the addition, so 14.8 still grows to 15.3 and then stays.
    if (Velocity.Y < MaxFallSpeed) Velocity.Y += Gravity;
    const Level* level = GameState::CurrentLevel.get();
    if (!level) {
        Position = Position + Velocity;
        return;
    }
    // One window of 3 x 3 cells, from where it stood before both moves.
    const CellWindow window = CellWindow::Around(Position, 1, 2, level->Collision);
    pickup::MoveAcross(*this, *level, window);
    pickup::MoveDown(*this, *level, window);
}

void Pickup::Bob() {
    BobCounter += 1.0f;
    if (BobCounter > static_cast<float>(BobPeriod)) BobCounter = 0.0f;
    // Up while the counter is at most 60, down above it. Only the drawing offset moves, so
    // Position and the box stay put.
    BobOffset.Y += BobCounter > static_cast<float>(BobPeriod / 2) ? BobStep : -BobStep;
}

void Pickup::Draw(fw::SpriteBatch& batch) {
    static const std::string SheetAsset = asset::AssetPickupSheet;
    if (!ShownAt(Life)) return;
    // The column is Kind and the row SizeClass. Life doubles as alpha, so at life 100 the sprite
    // is drawn at alpha 100.
    DrawFrame(batch, fx::RegistryTexture(SheetAsset), Sheet, Position + BobOffset, {Kind, SizeClass},
              {.Colour = fw::Color::FromInts(255, 255, 255, Life), .Depth = Depth});
}

}  // namespace game
