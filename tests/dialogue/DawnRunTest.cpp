// The game binary, headless: a slot saved in the detour on the morning after the mountain shook is
// continued on the title, so the flight plays first, from black to black, and hands over to the detour's
// checkpoint. The player walks back to Old Brann, who speaks up as he comes near, and reads the dawn's
// talk (its cut-scene sprites) through until the road is on the map (the story value it sets).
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

TEST(DawnRunTest, FlightThenTheDawnInTheDetour) {
    const fs::path dir = fs::path(EMBER_TEST_TMP) / "dialogue-dawn";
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
    seed.CheckpointLevel = "detour.tmx";
    seed.CheckpointSong = game::song::SongOpening;
    seed.VisitedLevels = {"detour.tmx"};
    ASSERT_TRUE(fw::Storage::WriteAllBytes(game::SaveFolder::SlotPath(1),
                                           game::SlotFile::Write(seed, game::SavePassphrase::Get())));
    fw::Storage::SetDocumentsFolder("");

    // Frames as counted from the start of play (300); the flight takes about 390 of them.
    std::string script =
        "# back along the detour to Old Brann, who speaks up as he comes near\n"
        "720 key down Left\n1000 key up Left\n";
    for (int i = 0; i < 48; ++i) script += std::to_string(1010 + 12 * i) + " key tap Space\n";
    {
        std::ofstream input(dir / "input.txt");
        input << titlekeys::ContinueSlot1 << titlekeys::Shifted(script, titlekeys::ContinueShift);
    }
    gamebinary::Headless run{
        .Frames = 1660 + titlekeys::ContinueShift, .Seed = 3, .Documents = dir / "docs", .Input = dir / "input.txt"};
    for (const auto& [frame, name] : {std::pair{380, "flight.png"}, {1040, "dawn.png"}, {1650, "after.png"}})
        run.ShotsAt.emplace_back(frame + titlekeys::ContinueShift, dir / name);
    ASSERT_EQ(gamebinary::Run(run, dir / "out.txt"), 0) << ReadText(dir / "out.txt");
    const std::string log = ReadText(dir / "docs" / "game.log");
    const size_t closing = log.find(game::log::LogFlightEnding);
    ASSERT_NE(closing, std::string::npos) << log;
    EXPECT_NE(log.find(game::log::LogLevelLoaded + std::string("detour.tmx")), std::string::npos) << log;
    EXPECT_NE(log.find(game::log::LogStoryValue + std::to_string(game::StoryBeat::SentToTheFirstWarp), closing),
              std::string::npos)
        << log;
    for (const char* name : {"flight.png", "dawn.png", "after.png"})
        EXPECT_GT(ReadText(dir / name).size(), 1000u) << name;
}

}  // namespace

namespace {

// A game saved in the landing bay after the flight is continued there: the capsule has landed already, so
// the continue starts on the bay's ground with its music, and no flight is shown again.
TEST(LandingBayContinueRunTest, StartsOnTheGroundWithoutTheFlight) {
    const fs::path dir = fs::path(EMBER_TEST_TMP) / "dialogue-landing-bay";
    fs::remove_all(dir);
    fs::create_directories(dir / "docs");
    fw::Storage::SetDocumentsFolder((dir / "docs").string());
    game::SlotData seed;
    seed.Summary = {"seeded", "0:01:00", "20%", "5", "10", "4", "3"};
    seed.Lives = 5;
    seed.MaxHealth = 10;
    seed.MaxEnergy = 4;
    seed.StoryProgress = game::StoryBeat::LandedAtTheBay;
    seed.CheckpointLevel = "launch_bay.tmx";
    seed.CheckpointSong = game::song::SongArea1;
    seed.VisitedLevels = {"launch_pad.tmx", "launch_bay.tmx"};
    ASSERT_TRUE(fw::Storage::WriteAllBytes(game::SaveFolder::SlotPath(1),
                                           game::SlotFile::Write(seed, game::SavePassphrase::Get())));
    fw::Storage::SetDocumentsFolder("");
    {
        std::ofstream input(dir / "input.txt");
        input << titlekeys::ContinueSlot1;
    }
    gamebinary::Headless run{
        .Frames = 900 + titlekeys::ContinueShift, .Seed = 3, .Documents = dir / "docs", .Input = dir / "input.txt"};
    ASSERT_EQ(gamebinary::Run(run, dir / "out.txt"), 0) << ReadText(dir / "out.txt");
    const std::string log = ReadText(dir / "docs" / "game.log");
    ASSERT_NE(log.find(game::log::LogLevelLoaded + std::string("launch_bay.tmx")), std::string::npos) << log;
    EXPECT_EQ(log.find(game::log::LogFlightEnding), std::string::npos) << log;
}

}  // namespace
