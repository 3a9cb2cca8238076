/*
 * Flies a thrown item through the collision grid until it lands, then lets the player take it.
 * Update runs the sparkle and calls Fly, which moves and corrects X first and Y second, using
 * Parameter as the velocity. Landing on a cell sets Landed and ends the flight; nothing here
 * clears it again. Alive gates updating, touching and drawing, and reading an already acquired
 * item from the level file clears it at once.
 */
#include "objects/features/FlyingItemPickup.h"

#include <memory>

#include "fw/SpriteBatch.h"
#include "level/CellWindow.h"
#include "level/CollisionValues.h"
#include "level/Level.h"
#include "level/LevelFileContext.h"
#include "level/LevelKeys.h"
#include "names/AssetNames.h"
#include "names/KindNames.h"
#include "objects/features/ItemGifts.h"
#include "player/Player.h"
#include "shared/GameState.h"

namespace game {

namespace {
namespace flying_item_pickup {

constexpr float Cell = static_cast<float>(CollisionGrid::CellSize);
constexpr fw::Vector2 DrawOffset(16.0f, 16.0f);
constexpr SpriteSheet IconSheet = itemgifts::IconSheet.WithOrigin({11.0f, 15.0f});

// The cells around a point: from one before its cell to one after, inside the grid.
CellWindow CellsAround(const CollisionGrid& grid, fw::Vector2 p) { return CellWindow::Around(p, 1, 2, grid); }

// Takes the row first, as the grid does, but builds X from the column and Y from the row.
fw::Rectangle CellBox(int row, int column) {
    return {column * static_cast<int>(Cell), row * static_cast<int>(Cell), static_cast<int>(Cell),
            static_cast<int>(Cell)};
}

}  // namespace flying_item_pickup
}  // namespace

FlyingItemPickup::FlyingItemPickup(fw::Vector2 position) {
    Kind = kind::KindNpcShopB;
    // Position changes in flight, while PlacedAt keeps the starting point.
    Position = PlacedAt = position;
    Size = fw::Vector2(32.0f, 32.0f);
    Depth = RandomDepth(70.0, 1000, 1000.0);
    Texture = LoadSheet(asset::AssetPlayerItemIcons);
}

void FlyingItemPickup::Update(const fw::GameTime& gameTime) {
    if (!Alive) return;
    SparkleTimer += static_cast<float>(FrameMs(gameTime));
    if (SparkleTimer > SparkleStepMs) {
        // Set to zero instead of reduced by the step, so the excess is dropped and a long frame
        // gives one sparkle, not several.
        SparkleTimer = 0.0f;
        itemgifts::Sparkle(*this);
    }
    if (!Landed) Fly();
}

// In flight Position is the middle of this box, which is why the corrections in Fly add or
// subtract HalfBox.
fw::Rectangle FlyingItemPickup::FlightBox() const {
    return {static_cast<int>(Position.X - HalfBox), static_cast<int>(Position.Y - HalfBox),
            static_cast<int>(2 * HalfBox), static_cast<int>(2 * HalfBox)};
}

void FlyingItemPickup::Fly() {
    // Holding a shared pointer keeps the level alive until the flight step is done.
    const std::shared_ptr<Level> level = GameState::CurrentLevel;
    fw::Vector2& v = Parameter;
    Position.X += v.X;
    // Only leftward flight gets this term, and only after the move, so it first shows in the next
    // update.
    if (v.X < 0.0f) v.X += LeftwardDrag;
    if (level) {
        const CollisionGrid& grid = level->Collision;
        const CellWindow range = flying_item_pickup::CellsAround(grid, Position);
        // Taken once after the horizontal move, so each cell is tested against where that move
        // ended and not against a position corrected within the loop.
        const fw::Rectangle box = FlightBox();
        for (int r = range.FirstRow; r < range.EndRow; ++r)
            for (int c = range.FirstColumn; c < range.EndColumn; ++c) {
                if (grid(r, c) != collision::Solid || !flying_item_pickup::CellBox(r, c).Intersects(box)) continue;
                const float cellX = static_cast<float>(c) * flying_item_pickup::Cell;
                // The side is chosen by the cell's left edge. With 64-unit cells and an edge at
                // 640, a middle at 641 is put at 704 + HalfBox and one at 639 at 640 - HalfBox.
                Position.X = Position.X > cellX ? cellX + flying_item_pickup::Cell + HalfBox : cellX - HalfBox;
                v.X = 0.0f;
            }
    }
    // The limit is tested before gravity is added, so the final speed may pass MaxFallSpeed by a
    // part of one Gravity step.
    if (v.Y < MaxFallSpeed) v.Y += Gravity;
    Position.Y += v.Y;
    // Without a level there is nothing to strike, so the item moves freely and never lands.
    if (!level) return;
    const CollisionGrid& grid = level->Collision;
    const CellWindow range = flying_item_pickup::CellsAround(grid, Position);
    // Built again because X may have been corrected. Clearing walls first keeps a wall beside the
    // item from being taken for a floor or a ceiling here.
    const fw::Rectangle box = FlightBox();
    for (int r = range.FirstRow; r < range.EndRow; ++r)
        for (int c = range.FirstColumn; c < range.EndColumn; ++c) {
            if (grid(r, c) != collision::Solid || !flying_item_pickup::CellBox(r, c).Intersects(box)) continue;
            const float cellY = static_cast<float>(r) * flying_item_pickup::Cell;
            if (Position.Y > cellY) {
                // Struck from below: back under the cell, still falling.
                Position.Y = cellY + flying_item_pickup::Cell + HalfBox;
                v.Y = 0.0f;
            } else {
                // Above the cell's top edge: the box is set to rest exactly on it, and clearing
                // both speeds stops any sideways slide as well.
                Position.Y = cellY - HalfBox;
                v = fw::Vector2(0.0f, 0.0f);
                Landed = true;
            }
        }
}

void FlyingItemPickup::OnTouch(const std::string&) {
    if (!Alive) return;
    // Runs before Receive, so that whatever the gift changes on the player comes after the reset.
    if (Player* player = GameState::PlayerInstance.get()) player->ResetAbilities();
    // A second touch in the same frame returns at the top, so the item is received once.
    Alive = false;
    itemgifts::Receive(ItemId, itemgifts::Source::Thrown);
}

void FlyingItemPickup::Draw(fw::SpriteBatch& batch) {
    if (!Alive || !Texture) return;
    DrawFrame(batch, Texture, flying_item_pickup::IconSheet, Position + flying_item_pickup::DrawOffset,
              itemgifts::IconOf(ItemId), {.Depth = Depth});
}

void FlyingItemPickup::DrawPreview(fw::SpriteBatch& batch, fw::Vector2 at) {
    if (!Texture) return;
    // The preview shows icon 0 whatever ItemId holds.
    DrawFrame(batch, Texture, flying_item_pickup::IconSheet, at + flying_item_pickup::DrawOffset, 0, {.Depth = Depth});
}

namespace {
namespace flying_item_pickup {
// An item already acquired in this slot is not placed again.
void GiftGoneOnceAcquired(FlyingItemPickup& i, LevelFileContext&) {
    // The object itself stays in the level, but with Alive cleared it neither moves, draws nor
    // reacts to touch.
    if (objectfile::ItemAcquired(i.ItemId)) i.Alive = false;
}
}  // namespace flying_item_pickup
}  // namespace

const ObjectPropertyList& FlyingItemPickup::FileProperties() {
    // The check hangs on the item's own property, since it needs ItemId to have been read first.
    static const ObjectPropertyList Properties{{
        ObjectProperty::Of(&FlyingItemPickup::ItemId)
            .File(key::KeyShopItemId, Stored::Int)
            .ThenOnRead(flying_item_pickup::GiftGoneOnceAcquired),
    }};
    return Properties;
}

}  // namespace game
