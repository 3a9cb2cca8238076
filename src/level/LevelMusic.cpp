/*
 * Picks the song a level should start from a fixed table of areas. AreaOf finds the row for a
 * level name and story progress, and SongToStart compares that row with the song now playing,
 * whose name the caller passes in. An empty answer means that nothing is to be started, whether
 * the level has no row or the current song may go on.
 */
#include "level/LevelMusic.h"

#include "names/LevelNames.h"
#include "names/SongNames.h"
#include "names/StoryBeat.h"

namespace game {

namespace {
namespace level_music {

const std::vector<LevelMusic::Area>& Areas() {
    using namespace levelname;
    using namespace song;
    // The first matching row wins, so for a level listed twice, as LevelNameDetourRoom is, the
    // order settles any overlap of the progress ranges. Kept parts work one way: area 8 lets
    // SongArea10 play on, but area 10 does not list area 8's part.
    static const std::vector<LevelMusic::Area> Table = {
        {{LevelNameDetourRoom},
         StoryBeat::NewGame,
         StoryBeat::RepairingTheLaunchPad,
         SongOpening,
         {SongPartOpening},
         false},
        // Only the detour room's membership of area 1 waits for the story.
        {{LevelNameDetourRoom}, StoryBeat::CraftBoarded, 999, SongArea1, {SongPartArea1}, false},
        {{LevelNameArea1A, LevelNameArea1B, LevelNameWarpRoom1, LevelNameLanternRoom},
         0,
         999,
         SongArea1,
         {SongPartArea1},
         false},
        {{LevelNameArea2A, LevelNameArea2B, LevelNameWarpRoom2, LevelNameArea2C, LevelNameArea2D, LevelNameCanalGate,
          LevelNameArea2E, LevelNameProgress24Room},
         0,
         999,
         SongArea2,
         {SongPartArea2},
         false},
        {{LevelNameArea3A, LevelNameWarpRoom3, LevelNameEffectRoomA}, 0, 999, SongArea3, {SongPartArea3}, true},
        {{LevelNameArea4A, LevelNameArea4B, LevelNameWarpRoom4, LevelNameArea4C},
         0,
         999,
         SongArea4,
         {SongPartArea4},
         false},
        {{LevelNameArea5A, LevelNameProgress49Room, LevelNameDescentRoom}, 0, 999, SongArea5, {SongPartArea5}, false},
        // Area 6 continues area 5's song and otherwise plays area 4's.
        {{LevelNameArea6A, LevelNameArea6B}, 0, 999, SongArea4, {SongPartArea5, SongArea4}, false},
        {{LevelNameArea7A, LevelNameEffectRoomB, LevelNameWarpRoom5}, 0, 999, SongArea7, {SongPartArea7}, false},
        {{LevelNameWarpRoom6, LevelNameArea8A, LevelNameArea8B},
         0,
         999,
         SongArea8,
         {SongPartArea8, SongArea9, SongArea10},
         false},
        {{LevelNameKilnOffice, LevelNameArea9A, LevelNameArea9B, LevelNameArea9C, LevelNameProgress64Room},
         0,
         999,
         SongArea9,
         {SongPartArea9, SongArea10},
         false},
        {{LevelNameArea10A, LevelNameWarpRoom8, LevelNameSplitterRoom, LevelNameWarpRoom7, LevelNameSplitterRoomB},
         0,
         999,
         SongArea10,
         {SongPartArea10},
         false},
        {{LevelNameCredits}, 0, 999, SongCredits, {SongPartCredits}, false},
    };
    return Table;
}

}  // namespace level_music
}  // namespace

const LevelMusic::Area* LevelMusic::AreaOf(const std::string& levelName, int storyProgress) {
    for (const Area& area : level_music::Areas()) {
        // Both ends are inclusive. A miss moves on to the next row, since a later one may list the
        // same level for other progress.
        if (storyProgress < area.MinProgress || storyProgress > area.MaxProgress) continue;
        for (const std::string& name : area.Levels)
            if (name == levelName) return &area;
    }
    // A found row points into the static table, so it stays valid and is not the caller's to free.
    return nullptr;
}

std::string LevelMusic::SongToStart(const std::string& levelName, int storyProgress, const std::string& currentSong) {
    const Area* area = AreaOf(levelName, storyProgress);
    if (area == nullptr) return {};
    // One part found anywhere in the current name is enough. The area's own song is not compared
    // separately, so a row has to list a part of it, or the song is returned again for the next
    // level of the same area.
    for (const std::string& part : area->KeptParts)
        if (currentSong.find(part) != std::string::npos) return {};
    return area->Song;
}

}  // namespace game
