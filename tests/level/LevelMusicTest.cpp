#include <gtest/gtest.h>

#include "level/LevelMusic.h"
#include "shell/LevelNames.h"
#include "shell/SongNames.h"

namespace game {
namespace LevelMusicTestFile {
namespace {

using namespace levelname;
using namespace song;

TEST(LevelMusicTest, TheSongChangesOnlyWhenTheAreaDoes) {
    struct Case {
        std::string level;
        int progress;
        std::string playing;
        std::string expected;  // empty: the current song plays on
    };
    const Case cases[] = {
        {LevelNameArea2C, 0, SongArea2, ""},                // within area 2: no restart
        {LevelNameArea2C, 0, SongArea1, SongArea2},         // into area 2 from area 1
        {LevelNameArea6A, 0, SongArea5, ""},                // area 6 carries area 5's song on
        {LevelNameArea6A, 0, SongArea7, SongArea4},         // and otherwise plays area 4's
        {LevelNameArea6B, 0, SongArea4, ""},                //
        {LevelNameDetourRoom, 9, SongTitle, SongOpening},   // the detour room by story progress
        {LevelNameDetourRoom, 10, SongOpening, SongArea1},  //
        {LevelNameArea8A, 0, SongArea10, ""},               // area 8 does not interrupt the later areas
        {LevelNameArea9A, 0, SongArea10, ""},               //
        {LevelNameArea9A, 0, SongArea8, SongArea9},         //
        {LevelNameArea10A, 0, SongArea1, SongArea10},       // "area01" is not a part of "area10"
        {LevelNameArea1A, 0, SongArea10, SongArea1},        //
        {"boss_room.tmx", 0, SongVictory, ""},              // a level of no area keeps anything
        {LevelNameCredits, 0, "", SongCredits},             // nothing playing yet
    };
    for (const Case& c : cases)
        EXPECT_EQ(LevelMusic::SongToStart(c.level, c.progress, c.playing), c.expected)
            << c.level << " at " << c.progress << " playing " << c.playing;
}

TEST(LevelMusicTest, EveryAreaPartIsInItsOwnSongsName) {
    const std::pair<const char*, const char*> pairs[] = {
        {SongOpening, SongPartOpening}, {SongArea1, SongPartArea1},    {SongArea2, SongPartArea2},
        {SongArea3, SongPartArea3},     {SongArea4, SongPartArea4},    {SongArea5, SongPartArea5},
        {SongArea7, SongPartArea7},     {SongArea8, SongPartArea8},    {SongArea9, SongPartArea9},
        {SongArea10, SongPartArea10},   {SongCredits, SongPartCredits}};
    for (const auto& [songName, part] : pairs) EXPECT_NE(std::string(songName).find(part), std::string::npos);
    EXPECT_TRUE(LevelMusic::AreaOf(LevelNameArea3A, 0)->LogsStart);
}

}  // namespace
}  // namespace LevelMusicTestFile
}  // namespace game
