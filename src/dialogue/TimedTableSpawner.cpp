#include "dialogue/TimedTableSpawner.h"

#include "level/KindNames.h"

namespace game {

TimedTableSpawner::TimedTableSpawner(fw::Vector2 position) {
    Kind = kind::KindTimedTableSpawner;
    Position = position;
}

}  // namespace game
