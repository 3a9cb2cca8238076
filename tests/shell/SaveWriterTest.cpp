// The save writer on its own: what a failing disk comes to, and the bounds of every wait for it.
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <future>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <unistd.h>

#include "fw/Log.h"
#include "fw/Storage.h"
#include "names/LogNames.h"
#include "names/SaveNames.h"
#include "shell/HeldSaveWriter.h"
#include "shell/SaveWriter.h"

namespace game {
namespace {

namespace fs = std::filesystem;
using FileBytes = std::vector<uint8_t>;

class SaveWriterTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir_ = fs::temp_directory_path() / ("ember-writer-" + std::to_string(::getpid()) + "-" + info->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        fw::Log::SetQuiet(true);
        fw::Log::SetSink([this](const std::string& line) { log_.push_back(line); });
    }
    void TearDown() override {
        SaveWriter::Stop();
        fw::Storage::EndFileStepsForTests();
        fw::Log::SetSink(nullptr);
        fw::Log::SetQuiet(false);
        fs::remove_all(dir_);
    }
    std::string P(const std::string& name) const { return (dir_ / name).string(); }
    static FileBytes Read(const std::string& path) {
        FileBytes b;
        fw::Storage::ReadAllBytes(path, b);
        return b;
    }
    int Logged(const std::string& line) const {
        int n = 0;
        for (const std::string& l : log_) n += l == line ? 1 : 0;
        return n;
    }
    // A slot's write as the saves hand it over: the previous file kept as the backup; `outcome` gets
    // what Done was told.
    SaveWriter::Write SlotWrite(FileBytes bytes, std::string* outcome) {
        SaveWriter::Write write;
        write.Path = P("slot1.sav");
        write.Bytes = std::move(bytes);
        write.BackupPath = P("slot1.sav.bak");
        write.Done = [outcome](bool written, const std::string& error) { *outcome = written ? "written" : error; };
        return write;
    }

    fs::path dir_;
    std::vector<std::string> log_;
};

// A disk that answers every write of the slot's temporary file with 0 bytes: the write fails as on a
// full disk, told to whoever handed it over, and the writer is free again at once; the slot and its
// backup are as they were, and the next write, the disk taking it, lands.
TEST_F(SaveWriterTest, ADiskThatTakesNothingFailsTheWriteAsAFullDiskAndFreesTheWriter) {
    ASSERT_TRUE(fw::Storage::WriteAllBytes(P("slot1.sav"), {1}));
    ASSERT_TRUE(fw::Storage::WriteAllBytes(P("slot1.sav.bak"), {0}));
    fw::Storage::AnswerWritesWithNothingForTests("slot1.sav.tmp", -1);
    std::string outcome;
    SaveWriter::Queue(SaveWriter::Lock(), SlotWrite({2, 2}, &outcome));
    ASSERT_TRUE(SaveWriter::Finish());
    EXPECT_NE(outcome.find(std::strerror(ENOSPC)), std::string::npos) << outcome;
    EXPECT_EQ(Read(P("slot1.sav")), (FileBytes{1}));
    EXPECT_EQ(Read(P("slot1.sav.bak")), (FileBytes{0}));
    EXPECT_EQ(Logged(log::LogSaveWriterStillAtWork), 0);

    fw::Storage::EndFileStepsForTests();
    SaveWriter::Queue(SaveWriter::Lock(), SlotWrite({3}, &outcome));
    ASSERT_TRUE(SaveWriter::Stop());
    EXPECT_EQ(outcome, "written");
    EXPECT_EQ(Read(P("slot1.sav")), (FileBytes{3}));
    EXPECT_EQ(Read(P("slot1.sav.bak")), (FileBytes{1}));
}

// A write that fails for another reason than every temporary name being taken leaves the names
// alone: what stands at one of them (a folder, here) is not moved aside, nor is the slot.
TEST_F(SaveWriterTest, AFailedWriteWithNamesLeftMovesNothingAside) {
    ASSERT_TRUE(fw::Storage::WriteAllBytes(P("slot1.sav"), {1}));
    const std::string taken = P("slot1.sav.tmp-w0");
    fs::create_directories(taken + "/photos");
    fw::Storage::AnswerWritesWithNothingForTests("slot1.sav.tmp", -1);
    std::string outcome;
    SaveWriter::Queue(SaveWriter::Lock(), SlotWrite({2}, &outcome));
    ASSERT_TRUE(SaveWriter::Finish());
    EXPECT_NE(outcome, "written");
    EXPECT_TRUE(fs::is_directory(taken + "/photos"));
    EXPECT_FALSE(fs::exists(taken + save::SuffixDamaged));
    for (const std::string& line : log_) EXPECT_NE(line.rfind(log::LogTemporaryNameCleared, 0), 0u) << line;
    EXPECT_EQ(Read(P("slot1.sav")), (FileBytes{1}));
    std::vector<std::string> left;
    for (const auto& entry : fs::directory_iterator(dir_)) left.push_back(entry.path().filename().string());
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string>{"slot1.sav", "slot1.sav.tmp-w0"}));
}

// A writer that does not come back (a disk that never answers): a wait for it, a finish or a stop,
// gives up at its bound, logged once, and later waits for that same write do not wait again; the
// write behind it is not begun, the slot untouched. Once the disk answers, everything lands.
TEST_F(SaveWriterTest, EveryWaitForAWriterThatDoesNotComeBackEndsAtItsBound) {
    constexpr std::chrono::milliseconds Bound{20};
    ASSERT_TRUE(fw::Storage::WriteAllBytes(P("slot1.sav"), {1}));
    std::string outcome;
    std::promise<void> landed;
    {
        test::HeldSaveWriter held(dir_.string());
        SaveWriter::Queue(SaveWriter::Lock(), SlotWrite({2}, &outcome));
        EXPECT_FALSE(SaveWriter::Finish(Bound));
        EXPECT_EQ(Logged(log::LogSaveWriterStillAtWork), 1);
        EXPECT_FALSE(SaveWriter::Stop(Bound));
        EXPECT_FALSE(SaveWriter::Finish());  // the full bound: it gave up on this write already
        EXPECT_EQ(Logged(log::LogSaveWriterStillAtWork), 1);
        EXPECT_EQ(Read(P("slot1.sav")), (FileBytes{1}));
        EXPECT_TRUE(outcome.empty());
        // A write handed over after a stop gave up is still written by the thread left at work.
        SaveWriter::Write last = SlotWrite({3}, &outcome);
        last.Done = [&outcome, &landed](bool written, const std::string& error) {
            outcome = written ? "written" : error;
            landed.set_value();
        };
        SaveWriter::Queue(SaveWriter::Lock(), std::move(last));
    }
    landed.get_future().wait();
    EXPECT_TRUE(SaveWriter::Finish());
    EXPECT_EQ(outcome, "written");
    EXPECT_EQ(Read(P("slot1.sav")), (FileBytes{3}));
    EXPECT_TRUE(SaveWriter::Stop());
    EXPECT_EQ(Logged(log::LogSaveWriterStillAtWork), 1);
}

}  // namespace
}  // namespace game
