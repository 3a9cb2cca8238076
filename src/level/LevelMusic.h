// The music areas: levels grouped by whole name, one song each. An area's song keeps playing,
// without a restart, while the player moves between the area's levels; a level of no area leaves
// whatever plays.
#pragma once

#include <string>
#include <vector>

namespace game {

class LevelMusic {
public:
    struct Area {
        std::vector<std::string> Levels;
        int MinProgress = 0;                 // the row applies only at this story progress or above
        int MaxProgress = 999;               // and at this one or below
        std::string Song;                    // asset name of the area's song
        std::vector<std::string> KeptParts;  // a current song whose name contains one of these plays on
        bool LogsStart = false;
    };

    // The area of a level at a story progress, or null when the level belongs to none.
    static const Area* AreaOf(const std::string& levelName, int storyProgress);
    // The song to start for the level, or empty when the current song plays on (or no area).
    static std::string SongToStart(const std::string& levelName, int storyProgress, const std::string& currentSong);
};

}  // namespace game
