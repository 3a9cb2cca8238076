// The log file in a documents folder that others can put things in: a named pipe, a link out of the
// folder, a log grown over many runs, a run that logs without end.
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "fw/Log.h"

namespace fs = std::filesystem;

namespace {

std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

class LogTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir_ = fs::path(EMBER_TEST_TMP) / ("fw-log-" + std::string(info->name()));
        fs::remove_all(dir_);
        fs::create_directories(dir_ / "docs");
        log_ = dir_ / "docs" / "game.log";
    }
    void TearDown() override {
        fw::Log::SetFile("");
        fw::Log::SetQuiet(false);
    }
    fs::path dir_;
    fs::path log_;
};

// A pipe at the log's name without a reader would hold the start for ever; with a reader the lines
// would go to whoever reads. Neither happens: the game goes on without the file. Should the open
// block after all, the test opens the pipe's other end itself so that it fails instead of hanging.
TEST_F(LogTest, ANamedPipeAtTheLogsNameNeitherBlocksNorIsWritten) {
    ASSERT_EQ(::mkfifo(log_.c_str(), 0600), 0);
    std::mutex m;
    std::condition_variable done;
    bool opened = false;
    std::thread start([&] {
        fw::Log::SetFile(log_.string());
        fw::Log::Line("a line for the log");
        std::lock_guard<std::mutex> lock(m);
        opened = true;
        done.notify_all();
    });
    bool returned = false;
    {
        std::unique_lock<std::mutex> lock(m);
        returned = done.wait_for(lock, std::chrono::seconds(30), [&] { return opened; });
    }
    // The reading end, without waiting for a writer: it unblocks an open still waiting for one.
    const int reader = ::open(log_.c_str(), O_RDONLY | O_NONBLOCK);
    start.join();
    EXPECT_TRUE(returned) << "opening the log waited for a reader of the pipe";
    // With a reader there, a second run must not write to the pipe either.
    fw::Log::SetFile(log_.string());
    fw::Log::Line("another line for the log");
    fw::Log::SetFile("");
    char buffer[256];
    const ssize_t got = reader >= 0 ? ::read(reader, buffer, sizeof buffer) : -1;
    EXPECT_LE(got, 0) << "the log was written into the pipe";
    if (reader >= 0) ::close(reader);
    struct stat st {};
    ASSERT_EQ(::lstat(log_.c_str(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode)) << "the pipe is left as it was";
}

// A link at the log's name is not followed, whether its target exists or not.
TEST_F(LogTest, ALinkAtTheLogsNameLeadsNoLineOutOfTheFolder) {
    const fs::path outside = dir_ / "outside.txt";
    const fs::path missing = dir_ / "made-by-the-log.txt";
    std::ofstream(outside) << "someone else's file\n";
    for (const fs::path& target : {outside, missing}) {
        fs::remove(log_);
        fs::create_symlink(target, log_);
        fw::Log::SetFile(log_.string());
        fw::Log::Line("a line for the log");
        fw::Log::SetFile("");
        EXPECT_EQ(ReadAll(outside), "someone else's file\n");
        EXPECT_FALSE(fs::exists(missing)) << "the log made a file where its link points";
        EXPECT_TRUE(fs::is_symlink(log_));
    }
}

// A log past its bound moves to game.log.1 as a run starts (replacing the one kept before, even when
// a link stood there); a small log is appended to.
TEST_F(LogTest, ALogGrownOverManyRunsStartsAfreshAndKeepsTheLastOne) {
    fw::Log::SetQuiet(true);
    const std::string old(fw::Log::KeptBytes + 1000, 'x');
    std::ofstream(log_, std::ios::binary) << old;
    const fs::path kept = log_.string() + fw::Log::OldLogSuffix;
    const fs::path outside = dir_ / "outside.txt";
    std::ofstream(outside) << "someone else's file\n";
    fs::create_symlink(outside, kept);
    fw::Log::SetFile(log_.string());
    fw::Log::Line("the first run");
    fw::Log::SetFile("");
    EXPECT_EQ(ReadAll(log_), "the first run\n");
    EXPECT_FALSE(fs::is_symlink(kept));
    EXPECT_EQ(ReadAll(kept), old);
    EXPECT_EQ(ReadAll(outside), "someone else's file\n");
    fw::Log::SetFile(log_.string());
    fw::Log::Line("the second run");
    fw::Log::SetFile("");
    EXPECT_EQ(ReadAll(log_), "the first run\nthe second run\n");
}

// A run that logs without end adds a bounded amount to the file: a line repeated is counted, and
// past the run's bound one line says the rest went to stderr. Every line still reaches the sink.
TEST_F(LogTest, ARunThatLogsWithoutEndAddsABoundedAmount) {
    fw::Log::SetQuiet(true);
    int sunk = 0;
    fw::Log::SetSink([&](const std::string&) { ++sunk; });
    fw::Log::SetFile(log_.string());
    constexpr int Repeats = 50000;
    for (int i = 0; i < Repeats; ++i) fw::Log::Line("slot value out of range");
    fw::Log::Line("the next line");
    const std::string afterRepeats = ReadAll(log_);
    EXPECT_EQ(afterRepeats, "slot value out of range\nlog: the line above came " + std::to_string(Repeats - 1) +
                                " more times\nthe next line\n");
    constexpr int Lines = 20000;  // 20000 lines of 60 and more characters: well past the bound
    for (int i = 0; i < Lines; ++i)
        fw::Log::Line("slot value " + std::to_string(i) + " out of range: " + std::string(40, 'v'));
    fw::Log::Line(std::string(100000, 'w'));
    fw::Log::SetFile("");
    fw::Log::SetSink({});
    EXPECT_EQ(sunk, Repeats + 1 + Lines + 1);
    const std::string log = ReadAll(log_);
    EXPECT_LE(log.size(), fw::Log::RunBytes + 200);
    EXPECT_NE(log.find("later lines go to stderr only"), std::string::npos);
    // The next run finds the log at its bound: it starts afresh, keeping this one, and cuts a very long line.
    fw::Log::SetFile(log_.string());
    fw::Log::Line(std::string(100000, 'w'));
    fw::Log::SetFile("");
    EXPECT_EQ(ReadAll(log_.string() + fw::Log::OldLogSuffix), log);
    const std::string next = ReadAll(log_);
    EXPECT_GT(next.size(), fw::Log::LineBytes);
    EXPECT_LE(next.size(), fw::Log::LineBytes + 100) << "a very long line is cut in the file";
}

}  // namespace
