// The game itself, headless and in this process, on a content folder of the run's own: a slot whose
// place's map is there but does not load (cut short, declaring more cells than it holds) or is not
// there at all continues in the camp with a notice, the slot keeping its game; when the camp's map
// does not load either, the title says so over the slot's card and the slot stays as it was. The
// slot page's card says where each continues before the player picks it.
#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "InProcessRun.h"
#include "OwnContent.h"
#include "fw/Storage.h"
#include "names/SaveNames.h"
#include "names/StoryBeat.h"
#include "names/TextNames.h"
#include "progress/SlotSummary.h"
#include "shell/SaveFolder.h"
#include "shell/SavePassphrase.h"
#include "shell/SlotFile.h"
#include "ui/Hud.h"

namespace game {
namespace {

using B = StoryBeat;

class UnloadableMapContinueRunTest : public test::InProcessRun {
protected:
    UnloadableMapContinueRunTest() : InProcessRun("shell-unloadable-map-continue") {}
    // Made once the run's folder has been emptied.
    void SetUp() override {
        InProcessRun::SetUp();
        own = std::make_unique<test::OwnContent>(dir / "content");
    }

    static constexpr int PlayFrames = 600;
    static std::vector<uint8_t> Bytes(const std::string& path) {
        std::vector<uint8_t> bytes;
        fw::Storage::ReadAllBytes(path, bytes);
        return bytes;
    }
    // In play in the camp, standing at its start, with the notice; "" when so.
    std::string InTheCampTold(const char* notice) {
        const bool there = StepUntil(
            [&] {
                return Playing() && MainGame::CurrentLevelName() == levelname::LevelNameStart &&
                       MainGame::PlayerInstance->OnGround;
            },
            PlayFrames);
        if (!there) return "not in play in the camp but in " + MainGame::CurrentLevelName();
        if (!NoticeShown(notice)) return "no notice";
        return "";
    }
    // The title, its slot page's notice over slot 1's card saying no map loads; "" when so.
    std::string RefusedAtTheTitle() {
        Steps(120);
        const auto title = TitleScreen::Instance(&game);
        if (game.CurrentScreen != title) return "not on the title";
        if (!title->loadFailedNotice || !title->noticeNoLevel || title->failedSlot != 0) return "no notice on the card";
        return "";
    }

    std::unique_ptr<test::OwnContent> own;
};

// Each way a place's map fails to load, at a story value that opens the place: the card says the
// camp, play lands there with the notice, and the slot keeps its story, its kit and its place (a
// mended map takes him back there).
TEST_F(UnloadableMapContinueRunTest, APlaceWhoseMapDoesNotLoadContinuesInTheCampAndTheSlotKeepsIt) {
    // The largest size the file's cells fill is taken; one row more than it holds is not.
    own->WriteResized("my_room.tmx", "mossy_steps.tmx", 1000000, 1000000);
    own->WriteResized("my_room_fits.tmx", "mossy_steps.tmx", 60, 20);
    own->WriteResized("my_room_one_row_past.tmx", "mossy_steps.tmx", 60, 21);
    const test::OwnContent::InUse used(*own);
    ASSERT_TRUE(StartTitle(3));
    ASSERT_TRUE(WriteSlotAtCheckpoint("mossy_steps.tmx", B::SentToTheTerminal));
    const std::vector<uint8_t> mossySlot = Bytes(SaveFolder::SlotPath(1));
    const SlotData mossy = SlotFile::Read(mossySlot, SavePassphrase::Get()).Data;
    // The mossy steps' checkpoint: where each copy of its map would have him stand.
    const fw::Vector2 inside(static_cast<float>(mossy.CheckpointX), static_cast<float>(mossy.CheckpointY));
    own->CutInHalf("mossy_steps.tmx");
    struct Case {
        std::string Place;
        bool Lands;  // at the place itself
    };
    const Case cases[] = {{"mossy_steps.tmx", false},
                          {"my_room.tmx", false},
                          {"my_room_one_row_past.tmx", false},
                          {"my_room_fits.tmx", true},
                          {"no_such_room.tmx", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Place);
        if (c.Place == "mossy_steps.tmx") {
            ASSERT_TRUE(fw::Storage::WriteAllBytes(SaveFolder::SlotPath(1), mossySlot));
        } else {
            ASSERT_TRUE(WriteSlotAt(c.Place, B::SentToTheTerminal, inside));
        }
        ContinueFromTitle(1);
        EXPECT_EQ(MainGame::SlotSummaries[0].ContinuesInCamp, !c.Lands) << "the card says where it continues";
        if (c.Lands) {
            EXPECT_TRUE(StepUntil([&] { return Playing() && MainGame::CurrentLevelName() == c.Place; }, PlayFrames));
        } else {
            EXPECT_EQ(InTheCampTold(text::TextCampInsteadOfUnloadable), "");
        }
        const SlotReadResult kept = SlotFile::Read(Bytes(SaveFolder::SlotPath(1)), SavePassphrase::Get());
        EXPECT_TRUE(kept.Verified());
        EXPECT_EQ(kept.Data.StoryProgress, B::SentToTheTerminal);
        EXPECT_EQ(kept.Data.AcquiredItems.size(), 3u);
        if (c.Place != "no_such_room.tmx") EXPECT_EQ(kept.Data.CheckpointLevel, c.Place) << "the slot keeps its place";
        MainGame::BackToTitleRequest = true;
        ASSERT_TRUE(StepUntil([&] { return OnTitle(); }, ScreenFrameLimit));
    }
}

// The camp's map cut in half: a slot in a room the story keeps shut has nowhere to go. The card says
// so, the continue stays on the title with the notice over the card, and the slot is untouched.
TEST_F(UnloadableMapContinueRunTest, WhenNotEvenTheCampLoadsTheSlotPageSaysSoAndTheSlotStays) {
    const test::OwnContent::InUse used(*own);
    ASSERT_TRUE(StartTitle(5));
    own->CutInHalf(levelname::LevelNameStart);
    ASSERT_TRUE(WriteSlotAt("terminal.tmx", B::NewGame, {300.0f, 500.0f}));
    const std::vector<uint8_t> before = Bytes(SaveFolder::SlotPath(1));
    ContinueFromTitle(1);
    EXPECT_TRUE(MainGame::SlotSummaries[0].ContinuesNowhere);
    EXPECT_EQ(RefusedAtTheTitle(), "");
    EXPECT_EQ(Bytes(SaveFolder::SlotPath(1)), before);
    EXPECT_FALSE(std::filesystem::exists(SaveFolder::SlotPath(1) + save::SuffixDamaged));
    EXPECT_TRUE(MainGame::SlotSummaries[0].Exists);
}

// The maps went bad after the title had looked at them (between the pick and the load): the load finds
// no level, the title comes back and its slot page says why, never a silent title.
TEST_F(UnloadableMapContinueRunTest, MapsThatFailOnlyAtTheLoadBringTheTitleBackWithTheNotice) {
    const test::OwnContent::InUse used(*own);
    ASSERT_TRUE(StartTitle(7));
    ASSERT_TRUE(WriteSlotAtCheckpoint("mossy_steps.tmx", B::SentToTheTerminal));
    const std::vector<uint8_t> before = Bytes(SaveFolder::SlotPath(1));
    ContinueFromTitle(1);
    own->CutInHalf("mossy_steps.tmx");
    own->CutInHalf(levelname::LevelNameStart);
    EXPECT_EQ(RefusedAtTheTitle(), "");
    EXPECT_EQ(MainGame::CurrentSlot, 1);
    EXPECT_EQ(Bytes(SaveFolder::SlotPath(1)), before);
}

}  // namespace
}  // namespace game
