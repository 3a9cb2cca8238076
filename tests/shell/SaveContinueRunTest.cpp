// A slot saved by one headless run of the game is continued by the next with the same values.
#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "GameBinary.h"
#include "TestFiles.h"
#include "TitleKeys.h"
#include "fw/Storage.h"
#include "names/AcquiredItem.h"
#include "names/LogNames.h"
#include "names/StoryBeat.h"
#include "names/TextNames.h"
#include "shell/SaveFolder.h"
#include "shell/SavePassphrase.h"
#include "shell/SlotFile.h"

namespace {

namespace fs = std::filesystem;

using game::AcquiredItem;
using testfiles::ReadText;

class SaveContinueRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::path(EMBER_TEST_TMP) / "shell-save-continue";
        fs::remove_all(dir_);
        fs::create_directories(dir_ / "docs");
        fw::Storage::SetDocumentsFolder((dir_ / "docs").string());
        slotPath_ = game::SaveFolder::SlotPath(1);
        std::ofstream(dir_ / "input.txt") << titlekeys::ContinueSlot1;
    }
    void TearDown() override { fw::Storage::SetDocumentsFolder(""); }

    int Run() { return RunFor(titlekeys::ContinuePlayFrame + 40); }
    // The continue, then that many frames in all.
    int RunFor(int frames) const {
        const gamebinary::Headless run{.Frames = frames,
                                       .Seed = 3,
                                       .Deterministic = false,
                                       .Documents = dir_ / "docs",
                                       .Input = dir_ / "input.txt"};
        return gamebinary::Run(run, dir_ / "out.txt");
    }

    game::SlotData ReadSlot() {
        std::vector<uint8_t> bytes;
        EXPECT_TRUE(fw::Storage::ReadAllBytes(slotPath_, bytes));
        game::SlotReadResult r = game::SlotFile::Read(bytes, game::SavePassphrase::Get());
        EXPECT_TRUE(r.Verified()) << r.Error;
        return r.Data;
    }

    fs::path dir_;
    std::string slotPath_;
};

TEST_F(SaveContinueRunTest, SecondRunContinuesWhatTheFirstSaved) {
    game::SlotData seed;
    seed.Summary = {"seeded", "0:10:00", "7%", "17", "12", "9", "3"};
    seed.PlayMinutes = 10;
    seed.Lives = 15;  // at least the floor of fifteen that the lives option keeps
    seed.Money = 21;  // below the hundred that the player turns into a life
    seed.MaxHealth = 12;
    seed.MaxEnergy = 9;
    seed.MaxThrowables = 3;
    seed.HasDash = true;
    seed.CheckpointLevel = "start.tmx";
    seed.StoryProgress = game::StoryBeat::WickGaveHisGift;
    seed.MoneyCollected = 400;
    seed.VisitedLevels = {"start.tmx"};
    seed.AcquiredItems = {AcquiredItem::ChargeGun, AcquiredItem::ScatterGun, AcquiredItem::AutoGun,
                          AcquiredItem::DashBoots, AcquiredItem::BombBag};
    ASSERT_TRUE(fw::Storage::WriteAllBytes(slotPath_, game::SlotFile::Write(seed, game::SavePassphrase::Get())));

    ASSERT_EQ(Run(), 0) << ReadText(dir_ / "out.txt");
    const game::SlotData first = ReadSlot();
    // The first run wrote the slot itself: its summary date is the run's, not the seeded text.
    EXPECT_NE(first.Summary[0], "seeded") << ReadText(dir_ / "docs" / "game.log");
    EXPECT_EQ(first.Lives, 16);  // a continue grants one life
    EXPECT_EQ(first.Money, 21);
    EXPECT_EQ(first.MaxHealth, 12);
    EXPECT_EQ(first.MaxEnergy, 9);
    EXPECT_TRUE(first.HasDash);
    EXPECT_EQ(first.StoryProgress, game::StoryBeat::WickGaveHisGift);
    EXPECT_EQ(first.MoneyCollected, 400);
    EXPECT_EQ(first.CheckpointLevel, "start.tmx");
    // The continue read the lists into an emptied record: no entry comes twice.
    EXPECT_EQ(first.AcquiredItems, seed.AcquiredItems);
    EXPECT_EQ(first.VisitedLevels, seed.VisitedLevels);

    ASSERT_EQ(Run(), 0) << ReadText(dir_ / "out.txt");
    const game::SlotData second = ReadSlot();
    EXPECT_EQ(second.Lives, first.Lives + 1);
    EXPECT_EQ(second.Money, first.Money);
    EXPECT_EQ(second.MaxHealth, first.MaxHealth);
    EXPECT_EQ(second.MaxEnergy, first.MaxEnergy);
    EXPECT_EQ(second.MaxThrowables, first.MaxThrowables);
    EXPECT_EQ(second.HasDash, first.HasDash);
    EXPECT_EQ(second.StoryProgress, first.StoryProgress);
    EXPECT_EQ(second.MoneyCollected, first.MoneyCollected);
    EXPECT_EQ(second.CheckpointLevel, first.CheckpointLevel);
    EXPECT_EQ(second.VisitedLevels, first.VisitedLevels);
    EXPECT_EQ(second.AcquiredItems, first.AcquiredItems);
    // Play time only grows across the two runs.
    EXPECT_GE(second.PlayHours * 3600 + second.PlayMinutes * 60 + second.PlaySeconds,
              first.PlayHours * 3600 + first.PlayMinutes * 60 + first.PlaySeconds);
}

// Anyone can seal a slot: one whose checkpoint level name is longer than any file name can be read,
// so it is not set aside; it names no map, and its continue lands in the camp with the notice.
TEST_F(SaveContinueRunTest, ASlotNamingALevelLongerThanAFileNameContinuesInTheCamp) {
    game::SlotData seed;
    seed.Lives = 15;
    seed.CheckpointLevel = std::string(5000, 'a') + ".tmx";
    ASSERT_TRUE(fw::Storage::WriteAllBytes(slotPath_, game::SlotFile::Write(seed, game::SavePassphrase::Get())));
    ASSERT_EQ(Run(), 0) << ReadText(dir_ / "out.txt");
    const std::string log = ReadText(dir_ / "docs" / "game.log");
    EXPECT_EQ(log.find(game::log::LogSlotSetAside), std::string::npos) << log;
    EXPECT_NE(log.find(std::string(game::log::LogLandedElsewhere) + game::text::TextCampInsteadOfUnloadable),
              std::string::npos)
        << log;
}

// A continue from the craft's boarding on flies in to the victory tune and lands on the saved
// checkpoint song; a slot whose song is none of ours (none at all here, as a checkpoint reached to
// a scene's song saves) lands on the level's own music, never on silence.
TEST_F(SaveContinueRunTest, AContinueAfterTheFlightPlaysASongOfOurs) {
    game::SlotData seed;
    seed.Summary = {"seeded", "1:00:00", "30%", "15", "12", "9", "3"};
    seed.Lives = 15;
    seed.MaxHealth = 12;
    seed.CheckpointLevel = "mossy_steps.tmx";
    seed.StoryProgress = game::StoryBeat::LandedAtTheBay;
    seed.CheckpointSong = "";
    seed.VisitedLevels = {"start.tmx", "mossy_steps.tmx"};
    ASSERT_TRUE(fw::Storage::WriteAllBytes(slotPath_, game::SlotFile::Write(seed, game::SavePassphrase::Get())));
    ASSERT_EQ(RunFor(titlekeys::ContinuePlayFrame + 1500), 0) << ReadText(dir_ / "out.txt");
    const std::string log = ReadText(dir_ / "docs" / "game.log");
    EXPECT_NE(log.find("level loaded: mossy_steps.tmx"), std::string::npos) << log;
    EXPECT_NE(log.find("flight: closing"), std::string::npos) << "the flight did not end\n" << log;
    EXPECT_EQ(log.find("song missing"), std::string::npos) << log;
}

}  // namespace
