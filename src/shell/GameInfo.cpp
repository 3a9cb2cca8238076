/*
 * Holds the single definition of the two shared name strings.
 */
#include "shell/GameInfo.h"

namespace game {
const char* const GameTitle = "Emberfall";
const char* const GameFolderName = "emberfall";
}  // namespace game
