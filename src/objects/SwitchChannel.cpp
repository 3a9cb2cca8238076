/*
 * Flips the barriers of one channel, and separately turns the switch states of a level's objects
 * into saved records.
 */
#include "objects/SwitchChannel.h"

#include <optional>
#include <vector>

#include "level/Level.h"
#include "level/LevelQuery.h"
#include "objects/structures/ExtendingBarrier.h"
#include "progress/ItemRecord.h"
#include "progress/ProgressRecord.h"
#include "shared/GameState.h"

namespace game::switchchannel {

void Toggle(const Level& level, int channel) {
    levelquery::ForEvery<ExtendingBarrier>(level, [channel](ExtendingBarrier& b) {
        if (b.Channel == channel) b.Extended = !b.Extended;
    });
}

void Record(const Level& level) {
    if (!GameState::ProgressRecordInstance) return;
    std::vector<ItemRecord> records;
    for (size_t i = 0; i < level.Objects.size(); ++i) {
        const LevelObject& o = *level.Objects[i];
        // The optional is tested, not the bool inside, so a switch that is off still gets its
        // record.
        if (const std::optional<bool> state = o.ToggleState())
            records.emplace_back(level.Name, ItemRecord::StateText(*state), o.Position);
    }
    // An empty list is handed over too.
    GameState::ProgressRecordInstance->ReplaceSwitchStates(level.Name, records);
}

}  // namespace game::switchchannel
