#include "objects/SwitchChannel.h"

#include <optional>
#include <vector>

#include "level/Level.h"
#include "level/LevelQuery.h"
#include "objects/structures/ExtendingBarrier.h"
#include "shell/ItemRecord.h"
#include "shell/MainGame.h"
#include "shell/ProgressRecord.h"

namespace game::switchchannel {

void Toggle(const Level& level, int channel) {
    levelquery::ForEvery<ExtendingBarrier>(level, [channel](ExtendingBarrier& b) {
        if (b.Channel == channel) b.Extended = !b.Extended;
    });
}

void Record(const Level& level) {
    if (!MainGame::ProgressRecordInstance) return;
    std::vector<ItemRecord> records;
    for (size_t i = 0; i < level.Objects.size(); ++i) {
        const LevelObject& o = *level.Objects[i];
        if (const std::optional<bool> state = o.ToggleState())
            records.emplace_back(level.Name, ItemRecord::StateText(*state), o.Position);
    }
    MainGame::ProgressRecordInstance->ReplaceSwitchStates(level.Name, records);
}

}  // namespace game::switchchannel
