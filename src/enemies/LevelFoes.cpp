#include "enemies/LevelFoes.h"

#include <memory>
#include <typeinfo>

#include "enemies/Enemy.h"
#include "level/Level.h"

namespace game {

void ForEachFoeOfOtherKind(Level& level, const Enemy& boss, const std::function<void(Enemy&)>& step) {
    for (size_t i = 0; i < level.Foes.size(); ++i) {
        // Held while the step runs: a Die that appends may move the list's storage.
        const std::shared_ptr<Enemy> held = level.Foes[i];
        if (!held) continue;
        Enemy& foe = *held;
        if (typeid(foe) != typeid(boss)) step(foe);
    }
}

void KillFoesOfOtherKinds(Level& level, const Enemy& boss) {
    ForEachFoeOfOtherKind(level, boss, [](Enemy& foe) { foe.Die(); });
}

}  // namespace game
