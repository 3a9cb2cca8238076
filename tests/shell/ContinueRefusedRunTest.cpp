// The game itself, headless and in this process: continuing a slot whose level this world has no file
// for is refused at the title, with a notice over the slot's card, and the slot stays as it was.
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "InProcessRun.h"
#include "fw/Storage.h"
#include "names/AcquiredItem.h"
#include "names/SaveNames.h"
#include "names/StoryBeat.h"
#include "progress/ProgressRecord.h"
#include "progress/SlotSummary.h"
#include "shell/SaveFolder.h"
#include "shell/SavePassphrase.h"
#include "shell/SlotFile.h"

namespace game {
namespace {

class ContinueRefusedRunTest : public test::InProcessRun {
protected:
    ContinueRefusedRunTest() : InProcessRun("shell-continue-refused") {}
    // The slot files of this run in its own folder, as the game's main would put them.
    void SetUp() override {
        InProcessRun::SetUp();
        fw::Storage::SetDocumentsFolder((dir / "docs").string());
    }
    void TearDown() override {
        InProcessRun::TearDown();
        fw::Storage::SetDocumentsFolder("");
    }

    static std::vector<uint8_t> Bytes(const std::string& path) {
        std::vector<uint8_t> bytes;
        fw::Storage::ReadAllBytes(path, bytes);
        return bytes;
    }
    static SlotData SlotAt(const std::string& level, int story) {
        SlotData d = test::SlotHoldingLoadFigures("seeded", "0:10:00", "7%");
        d.CheckpointLevel = level;
        d.CheckpointMarker = ProgressCheckpointMark;
        d.StoryProgress = story;
        d.AcquiredItems = {AcquiredItem::ChargeGun};
        return d;
    }
};

TEST_F(ContinueRefusedRunTest, ASlotWhoseLevelIsMissingIsRefusedAtTheTitleAndKept) {
    ASSERT_TRUE(StartTitle(5));
    const std::string path = SaveFolder::SlotPath(1);
    ASSERT_TRUE(fw::Storage::WriteAllBytes(
        path, SlotFile::Write(SlotAt("no_such_room.tmx", StoryBeat::WickGaveHisGift), SavePassphrase::Get())));
    const std::vector<uint8_t> before = Bytes(path);

    ContinueFromTitle(1);
    Steps(120);
    const auto title = TitleScreen::Instance(&game);
    EXPECT_EQ(game.CurrentScreen, title);
    EXPECT_TRUE(title->loadFailedNotice);
    EXPECT_TRUE(title->noticeNoLevel);
    EXPECT_EQ(title->failedSlot, 0);
    EXPECT_EQ(MainGame::CurrentLevelName(), levelname::LevelNameTitle);
    // Untouched: the same bytes, nothing set aside, and the slot still shows.
    EXPECT_EQ(Bytes(path), before);
    EXPECT_FALSE(std::filesystem::exists(SaveFolder::BackupPath(1)));
    EXPECT_FALSE(std::filesystem::exists(path + save::SuffixDamaged));
    EXPECT_TRUE(MainGame::SlotSummaries[0].Exists);
}

}  // namespace
}  // namespace game
