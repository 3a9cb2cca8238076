/*
 * Keeps a level's lists in step as objects come and go. Add enters an object in each list it
 * belongs to, Remove takes it out of all but FileObjects, and Forget clears that one too. An
 * object that play removes therefore still counts as part of the level file.
 */
#include "objects/LevelObjectList.h"

#include <algorithm>
#include <vector>

#include "level/Level.h"
#include "level/TileCover.h"
#include "objects/LevelObject.h"
#include "objects/structures/CameraZone.h"

namespace game::objectlist {

void Add(Level& level, const std::shared_ptr<LevelObject>& object) {
    level.Objects.push_back(object);
    auto& file = level.FileObjects;
    // The search keeps an object added again after a Remove from being listed twice.
    if (object->InLevelFile && std::find(file.begin(), file.end(), object) == file.end()) file.push_back(object);
    if (auto cover = std::dynamic_pointer_cast<TileCover>(object)) level.Covers.push_back(cover);
    if (auto zone = std::dynamic_pointer_cast<CameraZone>(object)) level.CameraZones.push_back(zone);
}

bool Remove(Level& level, const std::shared_ptr<LevelObject>& object) {
    auto it = std::find(level.Objects.begin(), level.Objects.end(), object);
    if (it == level.Objects.end()) return false;
    // Pass a pointer held outside level.Objects: object is still used after this erase.
    level.Objects.erase(it);
    if (const auto* cover = dynamic_cast<const TileCover*>(object.get()))
        std::erase_if(level.Covers, [&](const auto& c) { return c.get() == cover; });
    std::erase_if(level.CameraZones, [&](const auto& z) { return z == object; });
    object->Alive = false;
    return true;
}

void Forget(Level& level, const std::shared_ptr<LevelObject>& object) {
    Remove(level, object);
    std::erase(level.FileObjects, object);
}

}  // namespace game::objectlist
