// The game binary, headless: a slot saved in the lookout on the morning after the mountain shook is
// continued on the title, so the flight plays first, from black to black, and hands over to the lookout. There the
// player talks to Old Brann through the lookout's dawn (its cut-scene sprites) until the road is on
// the map (the story value it sets), then walks on to the far wall, where no ember stone stands so long
// before the story's end (the room's set-up puts it there only then).
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "GameBinary.h"
#include "TestFiles.h"
#include "TitleKeys.h"
#include "fw/Storage.h"
#include "names/LogNames.h"
#include "names/SongNames.h"
#include "names/StoryBeat.h"
#include "shell/SaveFolder.h"
#include "shell/SavePassphrase.h"
#include "shell/SlotFile.h"

namespace {

namespace fs = std::filesystem;

using testfiles::ReadText;

TEST(LookoutRunTest, FlightThenTheDawnThenTheFarWall) {
    const fs::path dir = fs::path(EMBER_TEST_TMP) / "dialogue-lookout";
    fs::remove_all(dir);
    fs::create_directories(dir / "docs");
    fw::Storage::SetDocumentsFolder((dir / "docs").string());
    game::SlotData seed;
    seed.Summary = {"seeded", "0:01:00", "40%", "5", "12", "9", "0"};
    seed.Lives = 5;
    seed.MaxHealth = 12;
    seed.MaxEnergy = 9;
    seed.StoryProgress =
        game::StoryBeat::MountainShook;  // the mountain has shaken, past the flight's point: continuing plays it
    seed.CheckpointLevel = "lookout.tmx";
    seed.CheckpointSong = game::song::SongOpening;
    seed.VisitedLevels = {"lookout.tmx"};
    ASSERT_TRUE(fw::Storage::WriteAllBytes(game::SaveFolder::SlotPath(1),
                                           game::SlotFile::Write(seed, game::SavePassphrase::Get())));
    fw::Storage::SetDocumentsFolder("");

    // Frames as counted from the start of play (300); the flight takes about 390 of them.
    std::string script =
        "# to Old Brann and talk\n"
        "720 key down Right\n732 key up Right\n740 key tap Space\n";
    for (int i = 0; i < 36; ++i) script += std::to_string(800 + 12 * i) + " key tap Space\n";
    script +=
        "# along to the far wall, where nothing wakes\n"
        "1240 key down Right\n1380 key up Right\n1390 key tap Space\n";
    for (int i = 0; i < 8; ++i) script += std::to_string(1420 + 12 * i) + " key tap Space\n";
    {
        std::ofstream input(dir / "input.txt");
        input << titlekeys::ContinueSlot1 << titlekeys::Shifted(script, titlekeys::ContinueShift);
    }
    gamebinary::Headless run{
        .Frames = 1660 + titlekeys::ContinueShift, .Seed = 3, .Documents = dir / "docs", .Input = dir / "input.txt"};
    for (const auto& [frame, name] : {std::pair{380, "flight.png"}, {900, "dawn.png"}, {1650, "far_wall.png"}})
        run.ShotsAt.emplace_back(frame + titlekeys::ContinueShift, dir / name);
    ASSERT_EQ(gamebinary::Run(run, dir / "out.txt"), 0) << ReadText(dir / "out.txt");
    const std::string log = ReadText(dir / "docs" / "game.log");
    const size_t closing = log.find(game::log::LogFlightEnding);
    ASSERT_NE(closing, std::string::npos) << log;
    EXPECT_NE(log.find(game::log::LogLevelLoaded + std::string("lookout.tmx")), std::string::npos) << log;
    EXPECT_NE(log.find(game::log::LogStoryValue + std::to_string(game::StoryBeat::SentToTheFirstWarp), closing),
              std::string::npos)
        << log;
    for (const char* name : {"flight.png", "dawn.png", "far_wall.png"})
        EXPECT_GT(ReadText(dir / name).size(), 1000u) << name;
}

}  // namespace
