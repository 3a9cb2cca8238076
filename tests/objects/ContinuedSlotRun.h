// The game binary, headless, continuing a slot the test seeded: a documents folder of the test's own,
// a slot written there, the title's menu into it, then the test's input with its frames counted as
// if play had begun at 300 (screenshots counted the same way), and the slot read back afterwards.
#pragma once

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "GameBinary.h"
#include "TitleKeys.h"
#include "fw/Storage.h"
#include "names/StoryBeat.h"
#include "progress/SongTable.h"
#include "progress/StoryRooms.h"
#include "shell/SaveFolder.h"
#include "shell/SavePassphrase.h"
#include "shell/SlotFile.h"

namespace game::test {

class ContinuedSlotRun : public ::testing::Test {
protected:
    // The run's folder under the tests' scratch folder.
    explicit ContinuedSlotRun(std::string folder) : folder_(std::move(folder)) {}

    void SetUp() override {
        dir_ = std::filesystem::path(EMBER_TEST_TMP) / folder_;
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_ / "docs");
        fw::Storage::SetDocumentsFolder((dir_ / "docs").string());
        slotPath_ = SaveFolder::SlotPath(1);
    }
    void TearDown() override { fw::Storage::SetDocumentsFolder(""); }

    // The story value of a slot saved in the room: past the opening (saves are made only once the story
    // is under way), and no earlier than the story opens the room.
    static int StoryIn(const std::string& room) {
        const story::RoomRange* row = story::RoomOf(room);
        return std::max<int>(StoryBeat::WickGaveHisGift, row ? row->First : StoryBeat::NewGame);
    }
    // A slot saved in the room, at its start unless the test moves the checkpoint: lives and stores
    // to spare, the story at StoryIn.
    static SlotData SeedIn(const std::string& room) {
        SlotData seed;
        seed.Summary = {"seeded", "0:01:00", "1%", "0", "0", "0", "0"};
        seed.Lives = 15;
        seed.MaxHealth = 12;
        seed.MaxEnergy = 9;
        seed.StoryProgress = StoryIn(room);
        seed.CheckpointLevel = room;
        seed.VisitedLevels = {room};
        return seed;
    }
    // Past the capsule's boarding a continue plays the flight first: the run's frames wait for it.
    void WriteSlot(const SlotData& seed) {
        shift_ = titlekeys::ContinueShift + (songtable::ContinuesInFlight(seed.StoryProgress) ? FlightFrames : 0);
        ASSERT_TRUE(fw::Storage::WriteAllBytes(slotPath_, SlotFile::Write(seed, SavePassphrase::Get())));
    }

    // One run named `name`: its input in name.txt, its output in name.out, its last frame in name.png.
    int Run(const std::string& name, const std::string& input, int frames, const std::string& shots = "") const {
        std::ofstream(dir_ / (name + ".txt")) << titlekeys::ContinueSlot1 << titlekeys::Shifted(input, shift_);
        const gamebinary::Headless run{.Frames = frames + shift_,
                                       .Seed = 2,
                                       .Deterministic = false,
                                       .Documents = dir_ / "docs",
                                       .Input = dir_ / (name + ".txt")};
        return gamebinary::Run(run.Arguments() + shots + " --screenshot " + (dir_ / (name + ".png")).string(),
                               dir_ / (name + ".out"));
    }
    // A screenshot at that frame (counted as the input's are), saved as name.png.
    std::string ShotAt(int frame, const std::string& name) const {
        return " --screenshot-at " + std::to_string(frame + shift_) + ":" + (dir_ / (name + ".png")).string();
    }
    SlotData ReadSlot() const {
        std::vector<uint8_t> bytes;
        EXPECT_TRUE(fw::Storage::ReadAllBytes(slotPath_, bytes));
        SlotReadResult r = SlotFile::Read(bytes, SavePassphrase::Get());
        EXPECT_TRUE(r.Verified()) << r.Error;
        return r.Data;
    }

    std::filesystem::path dir_;
    std::string slotPath_;

private:
    // The flight a continue plays before play goes on (about 390 frames), with a margin.
    static constexpr int FlightFrames = 420;
    std::string folder_;
    int shift_ = titlekeys::ContinueShift;
};

}  // namespace game::test
