/*
 * Keeps a stack of cells swaying and pacing about its spawn point, and takes it apart cell by
 * cell. Cells run from the top down, and Size.Y is held at their number times CellHeight; drawing,
 * hits and bursts turn heights into cells and back through that, so the two must change together.
 * Each cell has its own health, and losing the one marked as core ends the whole column. Update
 * sways on the animation clock, then falls, then walks.
 */
#include "enemies/contact/SwayingColumn.h"

#include <algorithm>

#include "combat/FoeBullet.h"
#include "combat/ImpactEffect.h"
#include "combat/Projectile.h"
#include "enemies/FoeGrid.h"
#include "fw/SpriteBatch.h"
#include "level/CollisionValues.h"
#include "level/Level.h"
#include "names/AssetNames.h"
#include "names/CueNames.h"
#include "names/KindNames.h"
#include "shared/GameState.h"

namespace game {

namespace {
namespace column {

constexpr int MaxOffset = 7;     // past this the sway turns back
constexpr int CellBurstAt = 24;  // burst point below the top of a cell's slot

// The cells its falls and walks look at: four rows up and down, two columns to each side (it is
// five cells tall).
CellWindow CellsAbout(fw::Vector2 centre, const CollisionGrid& grid) {
    return CellWindow::Around(centre, 4, 4, 2, 2, grid);
}

}  // namespace column
}  // namespace

SwayingColumn::SwayingColumn(fw::Vector2 position) {
    KindName = kind::KindSwayingColumn;
    Standard = {.ContactDamage = ContactDamage};
    Position = SpawnPosition = position;
    Velocity = {0.5f, 1.0f};
    Size = {64.0f, static_cast<float>(5 * CellHeight)};
    Depth = 70.0f + static_cast<float>(GameState::SharedRandom.Next(100)) / 100.0f;
    Health = 20;
    Show(Clock(), 1);
    Facing = -1;
    Texture = LoadSheet(asset::AssetSwayingColumnSheet);
    CoreTexture = LoadSheet(asset::AssetSwayingColumnCore);
    // Each cell starts 8 steps, a quarter of the 32-step sway, ahead of the one above it, so the
    // sway runs through the column as a wave and the fifth cell moves like the first.
    Cells = {{0, 1}, {8, -1}, {0, -1}, {-8, 1}, {0, 1}};
    Cells[static_cast<size_t>(GameState::SharedRandom.Next(5))].IsCore = true;
}

void SwayingColumn::DrawPreview(fw::SpriteBatch& batch, fw::Vector2 at) {
    for (int i = 0; i < 5; ++i)
        DrawFrame(batch, Texture, CellSheet,
                  fw::Vector2(static_cast<float>(static_cast<int>(at.X)),
                              static_cast<float>(static_cast<int>(at.Y) + CellHeight * i - 140)),
                  0, {.Effects = Flip, .Depth = Depth - static_cast<float>(i) / 10.0f});
}

void SwayingColumn::Draw(fw::SpriteBatch& batch) {
    const int x = static_cast<int>(Position.X);
    const int top = static_cast<int>(Position.Y) - static_cast<int>(Size.Y) / 2;
    for (size_t i = 0; i < Cells.size(); ++i) {
        const ColumnCell& cell = Cells[i];
        const fw::Vector2 at(static_cast<float>(x + cell.Offset),
                             static_cast<float>(top + CellHeight * static_cast<int>(i)));
        const float depth = Depth - static_cast<float>(i) / 10.0f;
        if (cell.IsCore)
            DrawFrame(batch, CoreTexture, CoreSheet, at, cell.Frame, {.Effects = Flip, .Depth = depth});
        else
            DrawFrame(batch, Texture, CellSheet, at, cell.Frame, {.Effects = Flip, .Depth = depth});
    }
}

void SwayingColumn::TakeHit(Projectile& shot) {
    GameState::PlaySound(cue::CueFoeHit, Position);
    shot.SpawnImpactDebris(0, Position);
    shot.OnHitWall(0, 0);
    const int top = static_cast<int>(Position.Y) - static_cast<int>(Size.Y) / 2;
    size_t index = 0;
    // Stops at the first cell whose lower edge is below the shot, so a shot above the column
    // counts for the top cell. If cells were 50 high and the top at 100, a shot at 180 would pass
    // 150 and stop at index 1, whose edge is 200.
    while (index < Cells.size() &&
           !(shot.Position.Y < static_cast<float>(top + CellHeight * static_cast<int>(index + 1))))
        ++index;
    if (index >= Cells.size()) return;  // below the last cell: nothing struck
    ColumnCell& cell = Cells[index];
    cell.Health -= shot.Damage;
    Show(cell, HitFrame);
    // The cell keeps HitFrame until Sway next steps it, and Sway waits on the column's clock,
    // restarted here with HitLookMs.
    Restart(Clock(), Frame, HitLookMs);
    if (cell.Health > 0) return;
    if (cell.IsCore)
        BurstCore(top);
    else
        BurstCell(index, top);
}

void SwayingColumn::BurstShots(fw::Vector2 at) const {
    for (float dir : {-1.0f, 1.0f}) {
        auto shot = std::make_shared<FoeBullet>(at, fw::Vector2(dir * BurstShotSpeed, 0.0f));
        shot->Damage = BurstShotDamage;
        shot->Trail = true;
        GameState::Projectiles.push_back(shot);
    }
}

void SwayingColumn::BurstCore(int top) {
    GameState::PlaySound(cue::CueFoeDeathSmall, Position);
    // Every slot of the column's current height bursts.
    for (int k = 0; static_cast<float>(k) < Size.Y / static_cast<float>(CellHeight); ++k) {
        const fw::Vector2 at(Position.X, static_cast<float>(top + column::CellBurstAt + CellHeight * k));
        GameState::TimedEffects.push_back(std::make_shared<ImpactEffect>(at));
        BurstShots(at);
        for (int kind : {251, 253, 254, 256, 258, 259}) AddThrownFragment(kind, at, -70, -30);
    }
    Alive = false;  // no loot and no death burst of its own
}

void SwayingColumn::BurstCell(size_t index, int top) {
    const fw::Vector2 at(Position.X,
                         static_cast<float>(top + CellHeight * static_cast<int>(index) + column::CellBurstAt));
    GameState::TimedEffects.push_back(std::make_shared<ImpactEffect>(at));
    GameState::PlaySound(cue::CueFoeDeathSmall, at);
    BurstShots(at);
    for (int kind = 250; kind <= 259; ++kind) AddThrownFragment(kind, at, -70, -30);
    // The column keeps its centre and gravity settles it again.
    Cells.erase(Cells.begin() + static_cast<std::ptrdiff_t>(index));
    // Must go with the erase, or TakeHit and Draw would place the cells wrongly. Shrinking about
    // the same centre lowers the top and raises the bottom by half a cell each, while the cells
    // below the gap move up one index.
    Size.Y -= static_cast<float>(CellHeight);
}

void SwayingColumn::Update(const fw::GameTime& gameTime) {
    if (Size.Y <= 1.0f) {
        Die();
        return;
    }
    if (Advance(Clock(), Swaying, static_cast<float>(gameTime.ElapsedGameTime.Milliseconds()))) Sway();
    // Falling comes first so that the body is lifted out of the floor before Walk looks for walls.
    Fall();
    Walk();
    Flip = fw::SpriteEffects::None;
    Enemy::Update(gameTime);
}

void SwayingColumn::Sway() {
    for (ColumnCell& cell : Cells) {
        StepFrame(cell, Swaying);
        cell.Offset += cell.Direction;
        // In steps of 1 the offset turns at 8 and -8. At 8 it is past MaxOffset and the direction
        // flips; the next step gives 7, back inside, so it isn't flipped again.
        if (cell.Offset > column::MaxOffset || cell.Offset < -column::MaxOffset) cell.Direction = -cell.Direction;
    }
    Position.X += !Cells.empty() && Cells.front().Offset > 0 ? Creep : -Creep;
}

void SwayingColumn::Fall() {
    if (Velocity.Y < MaxFall) Velocity.Y += Gravity;
    Position.Y += Velocity.Y;
    const Level* level = GameState::CurrentLevel.get();
    if (!level) return;
    const CollisionGrid& grid = level->Collision;
    const float half = Size.Y / 2.0f;
    const CellWindow window = column::CellsAbout(Position, grid);
    foegrid::ForEachCellMet(grid, window, Bounds(), foegrid::BlocksCrawler, [&](int r, int c) {
        const float cellTop = static_cast<float>(r * foegrid::Tile);
        if (foegrid::BlocksRegularFoe(grid(r, c))) {
            // The column's top edge decides, not its centre: below the cell's top the cell is a
            // ceiling, otherwise a floor. With half at 100 and a cell top at 640, a centre at 545
            // has its top edge at 445 and is set to 540. A wall beside it could pass for a floor
            // too, so this relies on Walk having pushed it clear.
            Position.Y =
                Position.Y - half > cellTop ? cellTop + static_cast<float>(foegrid::Tile) + half : cellTop - half;
            Velocity.Y = 0.0f;
        } else if (grid(r - 1, c) != collision::OneWay && Position.Y - half <= cellTop) {
            // A one-way cell holds it only on the top of a stack; the row above the grid reads empty.
            Position.Y = cellTop - half;
            Velocity.Y = 0.0f;
        }
    });
}

void SwayingColumn::Walk() {
    Position.X += Velocity.X;
    if (const Level* level = GameState::CurrentLevel.get()) {
        const CollisionGrid& grid = level->Collision;
        const float half = Size.X / 2.0f;
        const CellWindow window = column::CellsAbout(Position, grid);
        foegrid::ForEachCellMet(grid, window, Bounds(), foegrid::BlocksRegularFoe, [&](int, int c) {
            const bool fromRight = Position.X > static_cast<float>(c * foegrid::Tile);
            Position.X = fromRight ? static_cast<float>(c * foegrid::Tile + foegrid::Tile) + half
                                   : static_cast<float>(c * foegrid::Tile) - half;
            // The direction is set outright, not reversed, so a second cell of the same wall can't
            // turn the column back into it.
            Velocity.X = fromRight ? WallTurnSpeed : -WallTurnSpeed;
        });
    }
    const float range = static_cast<float>(PatrolRange);
    if (Position.X > SpawnPosition.X + range || Position.X < SpawnPosition.X - range) {
        // The bounds test is strict, so a column put exactly on the bound isn't turned again
        // before it steps back inside. This also catches the creep from Sway, which moved
        // Position.X earlier in the update.
        Position.X = std::clamp(Position.X, SpawnPosition.X - range, SpawnPosition.X + range);
        Velocity.X = -Velocity.X;
    }
}

// The core's burst doesn't come through here; it clears Alive itself.
void SwayingColumn::Die() { BeginDying(); }

}  // namespace game
