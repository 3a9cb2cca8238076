// The game itself, headless and in this process, as a scripted run drives it: the frames go on while
// a save is on its way to the disk (the run does not wait for the disk at every update), and what a
// failed write comes to is told at the same frame however slow the disk is.
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "InProcessRun.h"
#include "fw/Storage.h"
#include "names/StoryBeat.h"
#include "names/TextNames.h"
#include "shell/HeldSaveWriter.h"
#include "shell/SaveFolder.h"
#include "shell/SaveWriter.h"
#include "ui/Hud.h"

namespace game {
namespace {

constexpr int ToldFrameLimit = 200;  // frames a failed save may take to be told
// How long a held write waits for the frames before it is let go anyway (a run that waits for the
// disk at every update would never get there).
constexpr auto HoldLimit = std::chrono::seconds(30);

class ScriptedSavesRunTest : public test::InProcessRun {
protected:
    ScriptedSavesRunTest() : InProcessRun("shell-scripted-saves") {}

    // Play in the camp, the story past the point where the slot is saved, no one talking.
    ::testing::AssertionResult Playing() {
        return ContinueAt(3, "start.tmx", StoryBeat::WickGaveHisGift, fw::Vector2(2240.0f, 896.0f));
    }
    static bool Told() { return NoticeShown(text::TextNotSaved); }

    // A held write that the frames let go of once `frames` have run, or the watchdog once the hold
    // limit has passed; `letGoByWatchdog` tells which.
    class HeldUntil {
    public:
        explicit HeldUntil(const std::filesystem::path& docs) : held_(docs.string()) {
            watchdog_ = std::thread([this] {
                const auto until = std::chrono::steady_clock::now() + HoldLimit;
                while (!framesRan_ && std::chrono::steady_clock::now() < until)
                    std::this_thread::sleep_for(std::chrono::milliseconds(5));
                letGoByWatchdog_ = !framesRan_;
                held_.Release();
            });
        }
        ~HeldUntil() { LetGo(); }
        HeldUntil(const HeldUntil&) = delete;
        HeldUntil& operator=(const HeldUntil&) = delete;
        // The frames are done: the write goes on. True when the watchdog had to let it go first.
        bool LetGo() {
            framesRan_ = true;
            if (watchdog_.joinable()) watchdog_.join();
            return letGoByWatchdog_;
        }

    private:
        test::HeldSaveWriter held_;
        std::thread watchdog_;
        std::atomic<bool> framesRan_{false};
        std::atomic<bool> letGoByWatchdog_{false};
    };
};

// A save handed over while the disk is busy: the run's frames go on up to the frame it settles the
// saves at, without waiting for the write.
TEST_F(ScriptedSavesRunTest, TheFramesGoOnWhileASaveIsOnItsWay) {
    ASSERT_TRUE(Playing());
    HeldUntil held(dir / "docs");
    EXPECT_EQ(MainGame::SaveProgress(), MainGame::SaveOutcome::Queued);
    for (int frame = 1; frame < MainGame::SaveNewsFrames; ++frame) game.Step();
    EXPECT_FALSE(held.LetGo()) << "the run waited for the disk";
}

// The documents folder cannot hold files: the save fails, and the HUD tells it at the same frame
// whether the write failed at once or only after the disk was busy for ten frames.
TEST_F(ScriptedSavesRunTest, AFailedSaveIsToldAtTheSameFrameHoweverSlowTheDisk) {
    ASSERT_TRUE(Playing());
    const std::filesystem::path blocked = dir / "blocked";
    std::ofstream(blocked) << "x";
    const auto framesUntilTold = [&](bool slowDisk) {
        MainGame::HudInstance->Notifications.clear();
        std::unique_ptr<HeldUntil> held;
        if (slowDisk) held = std::make_unique<HeldUntil>(dir / "docs");
        fw::Storage::SetDocumentsFolder(blocked.string());
        EXPECT_EQ(MainGame::SaveProgress(), MainGame::SaveOutcome::Queued);
        int frames = 0;
        for (; frames < ToldFrameLimit && !Told(); ++frames) {
            game.Step();
            if (held && frames == 10) {
                EXPECT_FALSE(held->LetGo()) << "the run waited for the disk";
            }
        }
        held.reset();
        SaveWriter::Finish();
        fw::Storage::SetDocumentsFolder((dir / "docs").string());
        return frames;
    };
    const int quick = framesUntilTold(false);
    const int slow = framesUntilTold(true);
    EXPECT_EQ(quick, slow);
    EXPECT_LT(quick, ToldFrameLimit) << "the failed save is never told";
}

// The frame that settles the saves waits for the write: held past the frames before it and let go a
// moment into that frame, the slot is on the disk, whole, once the frame is over.
TEST_F(ScriptedSavesRunTest, TheSettleFrameWaitsForTheWrite) {
    ASSERT_TRUE(Playing());
    SaveWriter::Finish();
    std::filesystem::remove(SaveFolder::SlotPath(1));
    test::HeldSaveWriter held((dir / "docs").string());
    EXPECT_EQ(MainGame::SaveProgress(), MainGame::SaveOutcome::Queued);
    // The first frame after the hand-over counts it; the settle point comes SaveNewsFrames later.
    for (int frame = 0; frame < MainGame::SaveNewsFrames; ++frame) game.Step();
    EXPECT_FALSE(std::filesystem::exists(SaveFolder::SlotPath(1))) << "the held write landed early";
    std::thread releaser = held.ReleaseSoon();
    game.Step();  // the settle frame
    const bool landed = std::filesystem::exists(SaveFolder::SlotPath(1));
    releaser.join();
    EXPECT_TRUE(landed) << "the settle frame did not wait for the write";
}

// A disk that answers every write of the slot's temporary file with 0 bytes: the save at a focus loss
// fails as on a full disk and the HUD tells it, the frames go on, the slot on the disk stays the one
// continued, and the game shuts down, its exit save failing the same way.
TEST_F(ScriptedSavesRunTest, ADiskThatTakesNothingFailsTheSaveAndHoldsNothingUp) {
    ASSERT_TRUE(Playing());
    SaveWriter::Finish();
    const std::string slot = SaveFolder::SlotPath(1);
    std::vector<uint8_t> continued;
    ASSERT_TRUE(fw::Storage::ReadAllBytes(slot, continued));
    fw::Storage::AnswerWritesWithNothingForTests(slot + ".tmp", -1);
    MainGame::HudInstance->Notifications.clear();
    game.SetActive(false);
    game.SetActive(true);
    int frames = 0;
    for (; frames < ToldFrameLimit && !Told(); ++frames) game.Step();
    EXPECT_LT(frames, ToldFrameLimit) << "the failed save is never told";
    for (int frame = 0; frame < MainGame::SaveNewsFrames; ++frame) game.Step();
    game.Shutdown();
    std::vector<uint8_t> left;
    ASSERT_TRUE(fw::Storage::ReadAllBytes(slot, left));
    EXPECT_EQ(left, continued);
}

}  // namespace
}  // namespace game
