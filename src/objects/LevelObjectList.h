// A level's object list as objects join and leave it: the covers and the camera zones among them are
// also listed apart, for the tile drawing and the camera.
#pragma once

#include <memory>

namespace game {

class Level;
class LevelObject;

namespace objectlist {

// Appends a level object, and to the covers or camera zones when it is one; one the level file holds
// (InLevelFile) also to the file's objects.
void Add(Level& level, const std::shared_ptr<LevelObject>& object);
// Takes a level object out of the level (and out of the covers and camera zones); its alive flag
// falls for those who still hold it. False when it was not in the level.
bool Remove(Level& level, const std::shared_ptr<LevelObject>& object);
// The editor's delete: Remove, and out of the file's objects too.
void Forget(Level& level, const std::shared_ptr<LevelObject>& object);

}  // namespace objectlist
}  // namespace game
