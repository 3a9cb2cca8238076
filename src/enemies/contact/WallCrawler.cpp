/*
 * Moves a body along the faces of cells by keeping two things in step: the side it clings to, in
 * CrawlDirection, and a Velocity that runs along that side. Each Update moves it, turns it if it
 * was pushed out of a cell, then, unless a rest is running, checks whether the cell beside its
 * trailing edge has gone. Either turn rewrites side and velocity together; changing one alone
 * would send the next probe to the wrong cell.
 */
#include "enemies/contact/WallCrawler.h"

#include "combat/EffectSupport.h"
#include "enemies/FoeGrid.h"
#include "fw/Random.h"
#include "fw/SpriteBatch.h"
#include "level/GlowTextures.h"
#include "level/Level.h"
#include "level/LevelKeys.h"
#include "names/AssetNames.h"
#include "names/CueNames.h"
#include "names/KindNames.h"
#include "shared/GameState.h"

namespace game {

namespace {
namespace wallcrawler {

// Truncation picks the cell: with 64-unit tiles, a y of 150 gives row 2.
int CellRow(float y) { return static_cast<int>(y) / foegrid::Tile; }
int CellColumn(float x) { return static_cast<int>(x) / foegrid::Tile; }

}  // namespace wallcrawler
}  // namespace

WallCrawler::WallCrawler(fw::Vector2 position) {
    KindName = kind::KindWallCrawler;
    Standard = {.HitFlashMs = FlashMs, .HitDebris = ImpactDebris::Standard, .ContactDamage = ContactDamage};
    Position = SpawnPosition = position;
    Size = {64.0f, 64.0f};
    const int whole = GameState::SharedRandom.Next(10);
    Depth = 65.0f + static_cast<float>(whole) + static_cast<float>(GameState::SharedRandom.Next(100)) / 100.0f;
    Health = 30;
    Texture = LoadSheet(asset::AssetWallCrawlerSheet);
    // A crawler made at (0, 0) does not probe, since it would find the neighbours of the origin's
    // cell and not those of the place it is moved to.
    if (position != fw::Vector2()) Attach();
}

void WallCrawler::Attach() {
    const Level* level = GameState::CurrentLevel.get();
    if (!level) return;
    const CollisionGrid& grid = level->Collision;
    const int row = wallcrawler::CellRow(Position.Y);
    const int column = wallcrawler::CellColumn(Position.X);
    const struct {
        int Row, Column, Direction;
        fw::Vector2 Velocity;
    } sides[] = {{row - 1, column, CeilingSide, {Speed, 0.0f}},
                 {row + 1, column, FloorSide, {Speed, 0.0f}},
                 {row, column - 1, LeftSide, {0.0f, Speed}},
                 {row, column + 1, RightSide, {0.0f, Speed}}};
    // The first solid neighbour in the table's order wins, so in a corner of floor and wall it
    // starts on the floor. With no solid neighbour, side and velocity stay as they were.
    for (const auto& side : sides) {
        if (grid(side.Row, side.Column) != collision::Solid) continue;
        CrawlDirection = side.Direction;
        Velocity = side.Velocity;
        return;
    }
}

void WallCrawler::DrawPreview(fw::SpriteBatch& batch, fw::Vector2 at) {
    DrawFrame(batch, Texture, BodySheet, at, 0, {.Depth = Depth});
}

void WallCrawler::Draw(fw::SpriteBatch& batch) {
    DrawFrame(batch, Texture, BodySheet, Position, Frame, {.Effects = Flip, .Depth = Depth});
}

void WallCrawler::Update(const fw::GameTime& gameTime) {
    Advance(Clock(), BodySheet, static_cast<float>(gameTime.ElapsedGameTime.Milliseconds()));
    // The heading that led into the cell decides the new side, so it is kept from before the turn
    // overwrites Velocity.
    const fw::Vector2 before = Velocity;
    if (Move()) TurnAtInnerCorner(before);
    // A wrap sets this to 35, so the next probe comes on the 36th update after it. An inner turn
    // sets no rest, and the probe may follow in the same update.
    if (TurnCooldown > 0)
        --TurnCooldown;
    else
        TurnAtOuterCorner();
    // Chosen after both turns, so the picture matches the new heading. On a wall Velocity.X is 0
    // and the side decides: the left wall flips the picture, the right wall does not.
    if (Velocity.X < 0.0f)
        Flip = fw::SpriteEffects::None;
    else if (Velocity.X > 0.0f || CrawlDirection == LeftSide)
        Flip = fw::SpriteEffects::FlipHorizontally;
    else
        Flip = fw::SpriteEffects::None;
    Enemy::Update(gameTime);
}

// Moves and resolves one axis at a time, so each push undoes only the step just taken. Returns
// true if either pass pushed the body out of a cell; without a level it moves freely and reports
// no contact.
bool WallCrawler::Move() {
    const Level* level = GameState::CurrentLevel.get();
    Position.Y += Velocity.Y;
    if (!level) {
        Position.X += Velocity.X;
        return false;
    }
    const CollisionGrid& grid = level->Collision;
    const CellWindow window = CellWindow::Around(Position, 2, 3, grid);
    const bool vertical = foegrid::PushOutOfCells(Position, Size, grid, window, true);
    Position.X += Velocity.X;
    const bool horizontal = foegrid::PushOutOfCells(Position, Size, grid, window, false);
    return vertical || horizontal;
}

// The cell run into becomes the new side, and the new heading leads away from the old one.
// Crawling right along the floor into a wall gives RightSide and {0, -s}, a climb; crawling down a
// right wall onto a floor gives FloorSide and {-s, 0}. A zero velocity changes nothing.
void WallCrawler::TurnAtInnerCorner(fw::Vector2 velocity) {
    const float s = Speed;
    const int old = CrawlDirection;
    if (velocity.Y > 0.0f || velocity.Y < 0.0f) {
        CrawlDirection = velocity.Y > 0.0f ? FloorSide : CeilingSide;
        Velocity = {old == RightSide ? -s : s, 0.0f};
    } else if (velocity.X > 0.0f || velocity.X < 0.0f) {
        CrawlDirection = velocity.X > 0.0f ? RightSide : LeftSide;
        Velocity = {0.0f, old == CeilingSide ? s : -s};
    }
}

// Wraps round the end of a surface once the trailing edge has passed it. Crawling right on a floor
// that ends at column 4, the left edge enters column 5, the cell below it is empty, and the
// crawler goes down with that floor's end on its left. Sides other than RightSide are probed as a
// left wall, and sides other than CeilingSide as a floor.
void WallCrawler::TurnAtOuterCorner() {
    const Level* level = GameState::CurrentLevel.get();
    if (!level) return;
    const float s = Speed;
    const float x = Position.X;
    const float y = Position.Y;
    int row = 0;
    int column = 0;
    int side = 0;
    fw::Vector2 velocity;
    // The cell beside the trailing edge, on the clinging side; outside the grid reads open.
    if (Velocity.Y > 0.0f) {
        row = wallcrawler::CellRow(y - HalfBody);
        column = CrawlDirection == RightSide ? wallcrawler::CellColumn(x) + 1 : wallcrawler::CellColumn(x) - 1;
        side = CeilingSide;
        velocity = {CrawlDirection == RightSide ? s : -s, 0.0f};
    } else if (Velocity.Y < 0.0f) {
        row = wallcrawler::CellRow(y + HalfBody);
        column = CrawlDirection == RightSide ? wallcrawler::CellColumn(x) + 1 : wallcrawler::CellColumn(x) - 1;
        side = FloorSide;
        velocity = {CrawlDirection == RightSide ? s : -s, 0.0f};
    } else if (Velocity.X > 0.0f) {
        row = CrawlDirection == CeilingSide ? wallcrawler::CellRow(y) - 1 : wallcrawler::CellRow(y) + 1;
        column = wallcrawler::CellColumn(x - HalfBody);
        side = LeftSide;
        velocity = {0.0f, CrawlDirection == CeilingSide ? -s : s};
    } else if (Velocity.X < 0.0f) {
        row = CrawlDirection == CeilingSide ? wallcrawler::CellRow(y) - 1 : wallcrawler::CellRow(y) + 1;
        column = wallcrawler::CellColumn(x + HalfBody);
        side = RightSide;
        velocity = {0.0f, CrawlDirection == CeilingSide ? -s : s};
    } else {
        return;
    }
    // Anything but an empty cell keeps it on its course, although Attach accepts solid cells
    // alone.
    if (level->Collision(row, column) != collision::Empty) return;
    CrawlDirection = side;
    Velocity = velocity;
    // Just after a wrap the trailing edge still lies beside the open cell it came from. Probing at
    // once would read that as another corner and turn it back.
    TurnCooldown = CornerRestFrames;
}

void WallCrawler::Die() {
    if (!BeginDying()) return;
    DeathBurst(cue::CueFoeDeathSmall);
}

void WallCrawler::DrawGlow(fw::SpriteBatch& batch, const GlowTextures& renderer) {
    const int alpha = GameState::SharedRandom.Next(255);
    DrawFrame(batch, renderer.CrawlerGlow, GlowSheet, Position, 0,
              {.Colour = fx::GlowWhite(alpha), .Effects = Flip, .Depth = 1.0f});
}

const FoeProperties& WallCrawler::FileProperties() {
    constexpr float HalfStep = 0.5f;  // world units per frame
    // Speed is read when the crawler attaches or turns, so a new value takes effect at the next
    // corner; Velocity acts on the next move.
    static const FoeProperties Properties{{
        foefile::Speed().Held(fw::Keys::W, edit::UpDown(HalfStep)).Shows(panel::Line2, "Speed (W): "),
        foefile::Velocity().Held(fw::Keys::E, edit::Velocity(HalfStep)).Shows(panel::Line1, "Crawl (E): "),
    }};
    return Properties;
}

std::shared_ptr<Enemy> WallCrawler::PlacedFromPreview(const Enemy&, fw::Point at, const Level&) {
    constexpr int Cell = Level::CellSize;
    // Integer division drops the remainder: with 64-unit cells a click at 150 gives 128 + 32 =
    // 160. The centre is never (0, 0), so the constructor attaches the crawler at once. Nothing is
    // taken from the preview.
    const fw::Vector2 centre(static_cast<float>(at.X / Cell * Cell + Cell / 2),
                             static_cast<float>(at.Y / Cell * Cell + Cell / 2));
    return std::make_shared<WallCrawler>(centre);
}

}  // namespace game
