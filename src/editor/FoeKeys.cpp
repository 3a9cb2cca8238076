/*
 * Gives one foe its keys for the frame: the keys of its kind's values come first, and only when
 * none of them acts do the arrows move the foe or the period key snap it.
 */
#include "editor/FoeKeys.h"

#include "editor/EditorFrame.h"
#include "editor/EditorInput.h"
#include "editor/KindPropertyEditing.h"
#include "enemies/Enemy.h"
#include "world/EnemyCatalog.h"

namespace game::editor {

namespace {
namespace foe_keys {

using K = fw::Keys;

bool Up() { return Pressed(K::Up); }
bool Down() { return Pressed(K::Down); }
bool Left() { return Pressed(K::Left); }
bool Right() { return Pressed(K::Right); }

// The arrows alone move the foe (with the points its kind keeps about its place); the period key
// snaps it.
bool Moves() { return Right() || Left() || Up() || Down(); }
// One arrow counts per frame, Right before Left before Up before Down, so Right with Up moves
// along X only. The spawn point shifts equally and keeps its distance from the foe.
void Move(Enemy& foe, const FoeProperties& own) {
    const float step = ArrowNudge();
    fw::Vector2 delta;
    if (Right())
        delta.X = step;
    else if (Left())
        delta.X = -step;
    else if (Up())
        delta.Y = -step;
    else
        delta.Y = step;
    foe.Position += delta;
    foe.SpawnPosition += delta;
    MovePlacePoints(own.Values, foe, delta, true);
}
// Unlike a move, this puts the spawn point and the points that follow moves onto the snapped
// position itself, so their distances from the foe are lost.
void SnapToTile(Enemy& foe, const FoeProperties& own) {
    foe.Position = fw::Vector2(SnapFloat(foe.Position.X, CellGrid), SnapFloat(foe.Position.Y, CellGrid));
    foe.SpawnPosition = foe.Position;
    SnapPlacePoints(own.Values, foe, foe.Position);
}

}  // namespace foe_keys
}  // namespace

void RunFoeKeys(Enemy& foe) {
    const FoeProperties& own = EnemyCatalog::Properties(foe.KindName);
    if (RunKeys(EnemyCatalog::Values(foe.KindName), foe)) return;
    if (foe_keys::Moves())
        foe_keys::Move(foe, own);
    else if (Pressed(foe_keys::K::OemPeriod))
        foe_keys::SnapToTile(foe, own);
}

}  // namespace game::editor
