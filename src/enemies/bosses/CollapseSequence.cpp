#include "enemies/bosses/CollapseSequence.h"

#include "level/KindNames.h"

namespace game {

CollapseSequence::CollapseSequence(fw::Vector2 position) {
    KindName = kind::KindCollapseSequence;
    Position = position;
    SpawnPosition = position;
    Size = fw::Vector2(128.0f, 128.0f);
    Health = 10;
}

}  // namespace game
