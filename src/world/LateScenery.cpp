/*
 * Edits a level's scenery list in place by kind name: StopMachines walks the whole list to erase
 * or freeze props, while SwapSpentProp ends at its first match, and both pass over null entries.
 */
#include "world/LateScenery.h"

#include <algorithm>
#include <memory>
#include <string>

#include "level/Level.h"
#include "level/SceneryProp.h"
#include "names/KindNames.h"
#include "world/SceneryPropCatalog.h"

namespace game::latescenery {

void StopMachines(Level& level) {
    auto& scenery = level.Scenery;
    auto removed = [](const std::string& k) {
        return std::find(kind::KindSceneryMachines.begin(), kind::KindSceneryMachines.end(), k) !=
               kind::KindSceneryMachines.end();
    };
    // The header has no increment: an erase moves the next prop into slot i, so stepping on as
    // well would skip the second of two neighbouring machines.
    for (size_t i = 0; i < scenery.size();) {
        if (scenery[i] && removed(scenery[i]->Kind)) {
            scenery.erase(scenery.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        if (scenery[i] && scenery[i]->Kind == kind::KindSceneryMachineLight) {
            scenery[i]->FramesPerSecond = 0.0f;
            Show(*scenery[i], 0);
        }
        ++i;
    }
}

void SwapSpentProp(Level& level) {
    auto& scenery = level.Scenery;
    for (size_t i = 0; i < scenery.size(); ++i) {
        // A copied pointer, not a reference into the list: the erase below shifts the slots, and
        // this keeps hold of the old prop until the pass ends.
        const std::shared_ptr<SceneryProp> old = scenery[i];
        if (!old || old->Kind.find(kind::KindPartReplacedProp) == std::string::npos) continue;
        std::shared_ptr<SceneryProp> replacement = SceneryPropCatalog::Create(kind::KindScenerySpentProp);
        replacement->Parallax = old->Parallax;
        replacement->ParallaxOffset = old->ParallaxOffset;
        replacement->Position = old->Position;
        replacement->Depth = old->Depth;
        scenery.erase(scenery.begin() + static_cast<std::ptrdiff_t>(i));
        scenery.push_back(replacement);
        return;
    }
}

}  // namespace game::latescenery
