#include "objects/features/WanderingNpc.h"

#include "level/KindNames.h"

namespace game {

WanderingNpc::WanderingNpc(fw::Vector2 position) {
    Kind = kind::KindWanderingNpc;
    Position = position;
    Waypoints = {position, position, position};
    Target = position;
}

// It starts where it was placed.
void WanderingNpc::FinishReading(Level&, LevelFileContext&) { Target = Position; }

}  // namespace game
