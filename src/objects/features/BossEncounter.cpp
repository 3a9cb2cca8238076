#include "objects/features/BossEncounter.h"

#include "level/KindNames.h"

namespace game {

BossEncounter::BossEncounter(fw::Vector2 position) {
    Kind = kind::KindBossEncounter;
    Position = position;
}

}  // namespace game
