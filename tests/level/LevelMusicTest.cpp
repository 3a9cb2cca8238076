#include <gtest/gtest.h>

#include "level/LevelMusic.h"
#include "names/LevelNames.h"
#include "names/SongNames.h"
#include "names/StoryBeat.h"

namespace game {
namespace {

TEST(LevelMusicTest, TheSongChangesOnlyWhenTheAreaDoes) {
    struct Case {
        std::string level;
        int progress;
        std::string playing;
        std::string expected;  // empty: the current song plays on
    };
    const Case cases[] = {
        {levelname::LevelNameArea2C, StoryBeat::NewGame, song::SongArea2, ""},  // within area 2: no restart
        {levelname::LevelNameArea2C, StoryBeat::NewGame, song::SongArea1, song::SongArea2},  // into area 2 from area 1
        {levelname::LevelNameArea6A, StoryBeat::NewGame, song::SongArea5, ""},  // area 6 carries area 5's song on
        {levelname::LevelNameArea6A, StoryBeat::NewGame, song::SongArea7,
         song::SongArea4},                                                      // and otherwise plays area 4's
        {levelname::LevelNameArea6B, StoryBeat::NewGame, song::SongArea4, ""},  //
        {levelname::LevelNameDetourRoom, StoryBeat::RepairingTheLaunchPad, song::SongTitle,
         song::SongOpening},  // the detour room by story progress
        {levelname::LevelNameDetourRoom, StoryBeat::CraftBoarded, song::SongOpening, song::SongArea1},  //
        {levelname::LevelNameArea8A, StoryBeat::NewGame, song::SongArea10,
         ""},  // area 8 does not interrupt the later areas
        {levelname::LevelNameArea9A, StoryBeat::NewGame, song::SongArea10, ""},              //
        {levelname::LevelNameArea9A, StoryBeat::NewGame, song::SongArea8, song::SongArea9},  //
        {levelname::LevelNameArea10A, StoryBeat::NewGame, song::SongArea1,
         song::SongArea10},  // "area01" is not a part of "area10"
        {levelname::LevelNameArea1A, StoryBeat::NewGame, song::SongArea10, song::SongArea1},  //
        {"boss_room.tmx", StoryBeat::NewGame, song::SongVictory, ""},              // a level of no area keeps anything
        {levelname::LevelNameCredits, StoryBeat::NewGame, "", song::SongCredits},  // nothing playing yet
    };
    for (const Case& c : cases)
        EXPECT_EQ(LevelMusic::SongToStart(c.level, c.progress, c.playing), c.expected)
            << c.level << " at " << c.progress << " playing " << c.playing;
}

TEST(LevelMusicTest, EveryAreaPartIsInItsOwnSongsName) {
    const std::pair<const char*, const char*> pairs[] = {
        {song::SongOpening, song::SongPartOpening}, {song::SongArea1, song::SongPartArea1},
        {song::SongArea2, song::SongPartArea2},     {song::SongArea3, song::SongPartArea3},
        {song::SongArea4, song::SongPartArea4},     {song::SongArea5, song::SongPartArea5},
        {song::SongArea7, song::SongPartArea7},     {song::SongArea8, song::SongPartArea8},
        {song::SongArea9, song::SongPartArea9},     {song::SongArea10, song::SongPartArea10},
        {song::SongCredits, song::SongPartCredits}};
    for (const auto& [songName, part] : pairs) EXPECT_NE(std::string(songName).find(part), std::string::npos);
    EXPECT_TRUE(LevelMusic::AreaOf(levelname::LevelNameArea3A, 0)->LogsStart);
}

}  // namespace
}  // namespace game
