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
#include "objects/ContinuedSlotRun.h"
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
// the continue starts on the bay's ground with its music, and no flight is shown again. The slot is the
// game's own: a continue from the boarding flies in, lands, and the quit to the title saves it there.
class LandingBayContinueRunTest : public game::test::ContinuedSlotRun {
protected:
    LandingBayContinueRunTest() : ContinuedSlotRun("dialogue-landing-bay") {}
};

TEST_F(LandingBayContinueRunTest, StartsOnTheGroundWithoutTheFlight) {
    WriteSlot(SeedIn("launch_bay.tmx"));
    // After the flight: Escape, the pause menu's last row, confirmed twice.
    const std::string quit = "900 key tap Escape\n920 key tap Up\n940 key tap Enter\n960 key tap Enter\n";
    ASSERT_EQ(Run("flown", quit, 1040), 0) << ReadText(dir_ / "flown.out");
    ASSERT_NE(ReadText(dir_ / "docs" / "game.log").find(game::log::LogFlightEnding), std::string::npos);
    const game::SlotData saved = ReadSlot();
    ASSERT_EQ(saved.CheckpointLevel, "launch_bay.tmx");
    ASSERT_GE(saved.StoryProgress, game::StoryBeat::LandedAtTheBay) << "the landing was not saved";
    fs::remove(dir_ / "docs" / "game.log");
    ASSERT_EQ(Run("again", "", 600), 0) << ReadText(dir_ / "again.out");
    const std::string log = ReadText(dir_ / "docs" / "game.log");
    ASSERT_NE(log.find(game::log::LogLevelLoaded + std::string("launch_bay.tmx")), std::string::npos) << log;
    EXPECT_EQ(log.find(game::log::LogFlightEnding), std::string::npos) << log;
}

}  // namespace
