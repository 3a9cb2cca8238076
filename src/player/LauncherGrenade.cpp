/*
 * Turns a thrown object into a grenade that explodes on contact. The base flight in UpdateFlight
 * is followed by the foe checks in Update, while HitTiles and HitObjects handle the level one axis
 * at a time. Both first put the grenade outside what it met and then call Detonate, which passes
 * the grenade itself to the player's blast.
 */
#include "player/LauncherGrenade.h"

#include "combat/EffectSupport.h"
#include "enemies/Enemy.h"
#include "fw/ContentManager.h"
#include "level/CellWindow.h"
#include "level/CollisionValues.h"
#include "level/Level.h"
#include "names/AssetNames.h"
#include "objects/LevelObject.h"
#include "player/BombBlasts.h"
#include "player/Player.h"
#include "shared/GameState.h"
#include "shared/RoomRulesHere.h"

namespace game {

namespace {
namespace launchergrenade {

constexpr int FoeProbeHalf = 5;
constexpr int ProbeHalf = 10;
constexpr int TrimSide = 40;  // the trimmed foe's box for the grenade
constexpr int TrimTop = 56;

// Position is the foe's centre. A 200 by 160 foe at (500, 300) gives {400, 220, 200, 160};
// trimmed, it gives {440, 276, 120, 104}, narrower on both sides and lower at the top, with the
// bottom still at 380.
fw::Rectangle FoeBox(const Enemy& foe) {
    const int w = fw::Trunc(foe.Size.X);
    const int h = fw::Trunc(foe.Size.Y);
    const int x = fw::Trunc(foe.Position.X);
    const int y = fw::Trunc(foe.Position.Y);
    if (foe.TrimmedHitBox()) return {x - w / 2 + TrimSide, y - h / 2 + TrimTop, w - 2 * TrimSide, h - TrimTop};
    return {x - w / 2, y - h / 2, w, h};
}

}  // namespace launchergrenade
}  // namespace

LauncherGrenade::LauncherGrenade() {
    if (GameState::Content) Texture = GameState::Content->LoadTexture(asset::AssetPlayerBomb);
}

void LauncherGrenade::Update(const fw::GameTime& gameTime) {
    UpdateFlight(gameTime);
    Level* level = GameState::CurrentLevel.get();
    if (!level) return;
    // Only the first foe is asked, so the list must be known not to be empty. A caught grenade is
    // ended here without a call to Detonate.
    if (RoomRulesHere<Rules>().BossCatchesGrenades && !level->Foes.empty() && level->Foes[0]->CatchesBomb(Box(8), true))
        Alive = false;
    // Every foe it touches explodes it again, alive or not.
    const fw::Rectangle probe = Box(launchergrenade::FoeProbeHalf);
    for (size_t i = 0; i < level->Foes.size(); ++i) {
        // The copied pointer keeps the foe alive through Detonate, even if the blast changes the
        // list.
        const std::shared_ptr<Enemy> foe = level->Foes[i];
        if (probe.Intersects(launchergrenade::FoeBox(*foe))) Detonate();
    }
}

void LauncherGrenade::HitTiles(const std::string& axis) {
    Level* level = GameState::CurrentLevel.get();
    if (!level) return;
    const CollisionGrid& grid = level->Collision;
    const int tile = GameState::TileSize;
    const float t = static_cast<float>(tile);
    const bool horizontal = axis == Player::AxisHorizontal;
    const CellWindow cells = CellWindow::Around(Position, 1, 2, grid);
    // Taken once before the scan, so later cells are still tested against where the grenade
    // arrived, not where an earlier cell has put it.
    const fw::Rectangle probe(fw::Trunc(Position.X - launchergrenade::ProbeHalf),
                              fw::Trunc(Position.Y - launchergrenade::ProbeHalf), 2 * launchergrenade::ProbeHalf,
                              2 * launchergrenade::ProbeHalf);
    for (int r = cells.FirstRow; r < cells.EndRow; ++r) {
        for (int c = cells.FirstColumn; c < cells.EndColumn; ++c) {
            const int cell = grid(r, c);
            // A one-way cell counts at its top only; one in the first row has nothing above it.
            const bool oneWayTop = cell == collision::OneWay && r > 0 && grid(r - 1, c) == collision::Empty;
            if (cell != collision::Solid && !oneWayTop) continue;
            if (!probe.Intersects(fw::Rectangle(c * tile, r * tile, tile, tile))) continue;
            const float left = static_cast<float>(c * tile);
            const float top = static_cast<float>(r * tile);
            if (horizontal) {
                // The side is chosen 16 units in from the cell's left edge. With left at 320, an X
                // of 330 goes to 300, and an X of 340 goes 20 past the right edge.
                Position.X = Position.X - 16.0f > left ? left + t + 20.0f : left - 20.0f;
            } else {
                // Above a cell the gap is 10, the probe's half size, so the probe's lower edge
                // lies exactly on the cell's top.
                Position.Y = Position.Y - 16.0f > top ? top + t + 20.0f : top - 10.0f;
            }
            Detonate();
        }
    }
}

void LauncherGrenade::HitObjects(const std::string& axis) {
    Level* level = GameState::CurrentLevel.get();
    if (!level) return;
    const bool horizontal = axis == Player::AxisHorizontal;
    const fw::Rectangle probe = Box(8);
    for (size_t i = 0; i < level->Objects.size(); ++i) {
        const std::shared_ptr<LevelObject> object = level->Objects[i];
        if (object->RoleForThrown() != ThrownRole::Solid) continue;
        const fw::Rectangle box = object->ContactBox();
        if (!box.Intersects(probe) && !probe.Contains(box)) continue;
        if (horizontal) {
            // The object's middle decides the side: for a box from 100 to 164, an X of 140 goes to
            // 184 and an X of 120 goes to 80.
            Position.X = Position.X > static_cast<float>(box.Left() + box.Width / 2)
                             ? static_cast<float>(box.Right()) + 20.0f
                             : static_cast<float>(box.Left()) - 20.0f;
        } else {
            Position.Y = Position.Y > static_cast<float>((box.Top() + box.Bottom()) / 2)
                             ? static_cast<float>(box.Bottom()) + 20.0f
                             : static_cast<float>(box.Top()) - 10.0f;
        }
        Detonate();
    }
}

void LauncherGrenade::Detonate() { blast::PlayerBlast(*this); }

}  // namespace game
