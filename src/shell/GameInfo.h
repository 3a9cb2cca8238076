#pragma once

namespace game {

// The name the window and the title screen show.
extern const char* const GameTitle;
// Folder name under the user's data folder that holds saves, settings and the log.
extern const char* const GameFolderName;

}  // namespace game
