// The level's walks over its foe list that more than one kind needs.
#include <memory>
#include <typeinfo>

#include "enemies/Enemy.h"
#include "level/Level.h"

namespace game {

void Level::ForEachFoeOfOtherKind(const Enemy& boss, const std::function<void(Enemy&)>& step) {
    for (size_t i = 0; i < Foes.size(); ++i) {
        // Held while the step runs: a Die that appends may move the list's storage.
        const std::shared_ptr<Enemy> held = Foes[i];
        if (!held) continue;
        Enemy& foe = *held;
        if (typeid(foe) != typeid(boss)) step(foe);
    }
}

void Level::KillFoesOfOtherKinds(const Enemy& boss) {
    ForEachFoeOfOtherKind(boss, [](Enemy& foe) { foe.Die(); });
}

}  // namespace game
