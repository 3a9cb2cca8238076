#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "fw/Storage.h"

namespace fs = std::filesystem;
using Bytes = std::vector<uint8_t>;

namespace {

class StorageTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir_ = fs::temp_directory_path() / ("ember-storage-" + std::to_string(::getpid()) + "-" + info->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override {
        fw::Storage::EndFileStepsForTests();
        fs::remove_all(dir_);
    }

    std::string P(const std::string& name) const { return (dir_ / name).string(); }
    Bytes Read(const std::string& name) const {
        Bytes b;
        EXPECT_TRUE(fw::Storage::ReadAllBytes(P(name), b)) << name;
        return b;
    }
    std::vector<std::string> Entries() const {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(dir_)) names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    fs::path dir_;
};

TEST_F(StorageTest, CreateNewRefusesAnExistingFileAndKeepsIt) {
    EXPECT_TRUE(fw::Storage::CreateNew(P("a"), {1, 2, 3}));
    EXPECT_FALSE(fw::Storage::CreateNew(P("a"), {9}));
    EXPECT_FALSE(fw::Storage::LastError().empty());
    EXPECT_EQ(Read("a"), (Bytes{1, 2, 3}));
}

TEST_F(StorageTest, ExistsDeleteAndReadOfMissingFiles) {
    EXPECT_FALSE(fw::Storage::Exists(P("none")));
    EXPECT_TRUE(fw::Storage::Delete(P("none")));  // nothing to delete is not an error
    Bytes out{7};
    EXPECT_FALSE(fw::Storage::ReadAllBytes(P("none"), out));
    EXPECT_TRUE(out.empty());

    fs::create_directory(P("folder"));
    EXPECT_FALSE(fw::Storage::Exists(P("folder")));  // a folder is not a file
    EXPECT_FALSE(fw::Storage::ReadAllBytes(P("folder"), out));
    EXPECT_FALSE(fw::Storage::Delete(P("folder")));

    ASSERT_TRUE(fw::Storage::WriteAllBytes(P("f"), {1}));
    EXPECT_TRUE(fw::Storage::Exists(P("f")));
    EXPECT_TRUE(fw::Storage::Delete(P("f")));
    EXPECT_FALSE(fw::Storage::Exists(P("f")));
}

TEST_F(StorageTest, ReadAllBytesRefusesAFileLargerThanItsLimitUnread) {
    ASSERT_TRUE(fw::Storage::WriteAllBytes(P("f"), Bytes(100, 7)));
    struct Case {
        size_t limit;
        bool read;
    };
    for (const Case& c : {Case{100, true}, Case{1000, true}, Case{99, false}, Case{0, false}}) {
        SCOPED_TRACE(c.limit);
        Bytes out{1};
        EXPECT_EQ(fw::Storage::ReadAllBytes(P("f"), out, c.limit), c.read);
        EXPECT_EQ(out.size(), c.read ? 100u : 0u);
        if (!c.read) {
            EXPECT_TRUE(fw::Storage::LastErrorWasTooLarge());
        }
    }
    // A file that claims 64 GiB (it holds none of them) is refused without a try to hold it.
    { std::ofstream(P("sparse")) << "x"; }
    fs::resize_file(P("sparse"), uintmax_t{64} << 30);
    Bytes out;
    EXPECT_FALSE(fw::Storage::ReadAllBytes(P("sparse"), out));
    EXPECT_TRUE(fw::Storage::LastErrorWasTooLarge());
    EXPECT_NE(fw::Storage::LastError().find("sparse"), std::string::npos);
    // Another failure is not a size refusal.
    EXPECT_FALSE(fw::Storage::ReadAllBytes(P("none"), out, 10));
    EXPECT_FALSE(fw::Storage::LastErrorWasTooLarge());
}

TEST_F(StorageTest, WriteTruncatesAndAppendAddsAtTheEnd) {
    ASSERT_TRUE(fw::Storage::WriteAllBytes(P("f"), {1, 2, 3, 4}));
    ASSERT_TRUE(fw::Storage::WriteAllBytes(P("f"), {5}));
    ASSERT_TRUE(fw::Storage::AppendBytes(P("f"), {6, 7}));
    ASSERT_TRUE(fw::Storage::AppendText(P("f"), "AB"));
    EXPECT_EQ(Read("f"), (Bytes{5, 6, 7, 'A', 'B'}));
    ASSERT_TRUE(fw::Storage::AppendText(P("new"), "x"));  // appending creates the file
    EXPECT_EQ(Read("new"), (Bytes{'x'}));
}

TEST_F(StorageTest, ReadsLargeFilesWhole) {
    Bytes big(100000);
    for (size_t i = 0; i < big.size(); ++i) big[i] = static_cast<uint8_t>(i * 7);
    ASSERT_TRUE(fw::Storage::WriteAllBytes(P("big"), big));
    EXPECT_EQ(Read("big"), big);
}

TEST_F(StorageTest, CopyHonoursOverwrite) {
    ASSERT_TRUE(fw::Storage::WriteAllBytes(P("src"), {1, 2}));
    ASSERT_TRUE(fw::Storage::WriteAllBytes(P("dst"), {9}));
    EXPECT_FALSE(fw::Storage::Copy(P("src"), P("dst"), false));
    EXPECT_EQ(Read("dst"), (Bytes{9}));
    EXPECT_TRUE(fw::Storage::Copy(P("src"), P("dst"), true));
    EXPECT_EQ(Read("dst"), (Bytes{1, 2}));
    EXPECT_TRUE(fw::Storage::Copy(P("src"), P("fresh"), false));
    EXPECT_EQ(Read("fresh"), (Bytes{1, 2}));
    EXPECT_FALSE(fw::Storage::Copy(P("missing"), P("other"), true));
    EXPECT_FALSE(fw::Storage::Exists(P("other")));
    EXPECT_EQ(Entries(), (std::vector<std::string>{"dst", "fresh", "src"}));
}

TEST_F(StorageTest, RenameReplacesTheTarget) {
    ASSERT_TRUE(fw::Storage::WriteAllBytes(P("a"), {1}));
    ASSERT_TRUE(fw::Storage::WriteAllBytes(P("b"), {2}));
    EXPECT_TRUE(fw::Storage::Rename(P("a"), P("b")));
    EXPECT_EQ(Entries(), (std::vector<std::string>{"b"}));
    EXPECT_EQ(Read("b"), (Bytes{1}));
    EXPECT_FALSE(fw::Storage::Rename(P("a"), P("c")));
}

TEST_F(StorageTest, ReplaceAtomicKeepsTheOldFileAsBackup) {
    ASSERT_TRUE(fw::Storage::ReplaceAtomic(P("save"), {1, 1}, P("save.bak")));
    EXPECT_EQ(Entries(), (std::vector<std::string>{"save"}));  // nothing to back up yet
    ASSERT_TRUE(fw::Storage::ReplaceAtomic(P("save"), {2, 2}, P("save.bak")));
    ASSERT_TRUE(fw::Storage::ReplaceAtomic(P("save"), {3}, P("save.bak")));
    EXPECT_EQ(Read("save"), (Bytes{3}));
    EXPECT_EQ(Read("save.bak"), (Bytes{2, 2}));  // a previous backup is overwritten
    EXPECT_EQ(Entries(), (std::vector<std::string>{"save", "save.bak"}));

    ASSERT_TRUE(fw::Storage::ReplaceAtomic(P("save"), {}, ""));  // no backup wanted
    EXPECT_TRUE(Read("save").empty());
    EXPECT_EQ(Read("save.bak"), (Bytes{2, 2}));
}

// Each way the replacement can fail must leave the old file and backup as they were, and no
// temporary file behind.
TEST_F(StorageTest, FailedReplaceAtomicLeavesEverythingAsItWas) {
    ASSERT_TRUE(fw::Storage::WriteAllBytes(P("save"), {4, 5}));
    ASSERT_TRUE(fw::Storage::WriteAllBytes(P("save.bak"), {6}));
    ASSERT_TRUE(fw::Storage::WriteAllBytes(P("plain"), {0}));
    fs::create_directory(P("folder"));
    const auto before = Entries();

    struct Case {
        const char* what;
        std::string path;
        std::string backup;
    } cases[] = {
        {"parent is a file", P("plain") + "/save", P("save.bak")},
        {"backup cannot be written", P("save"), P("plain") + "/save.bak"},
        {"target is a folder", P("folder"), P("save.bak")},
        {"parent folder missing", P("nowhere") + "/save", ""},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(fw::Storage::ReplaceAtomic(c.path, {9, 9, 9}, c.backup)) << c.what;
        EXPECT_FALSE(fw::Storage::LastError().empty()) << c.what;
        EXPECT_EQ(Read("save"), (Bytes{4, 5})) << c.what;
        EXPECT_EQ(Read("save.bak"), (Bytes{6})) << c.what;
        EXPECT_EQ(Entries(), before) << c.what;
        EXPECT_TRUE(fs::is_empty(P("folder"))) << c.what;
    }
}

// A disk that answers a write with nothing written: the write tries again while its tries last, and
// once they are spent it fails as on a full disk, the old file and its backup as they were and no
// temporary file left. The tries' limit is met exactly: one answer of nothing fewer, and it is written.
TEST_F(StorageTest, AWriteTheDiskAnswersWithNothingFailsAsOnAFullDiskAfterItsTries) {
    constexpr int Tries = fw::Storage::WriteTriesWithoutProgress;
    static_assert(Tries > 1, "a disk that takes nothing once is tried again");
    const struct {
        const char* What;
        std::function<bool()> Write;
        std::string Answering;  // the path part whose writes answer nothing
        Bytes Left;             // in "save" after a write that failed
    } writes[] = {
        {"a replace",
         [&] {
             return fw::Storage::ReplaceAtomic(P("save"), {2, 2}, P("save.bak"));
         },
         "save.tmp-",
         {1}},
        {"a plain write",
         [&] {
             return fw::Storage::WriteAllBytes(P("save"), {2, 2});
         },
         "save",
         {}},
        {"an append",
         [&] {
             return fw::Storage::AppendBytes(P("save"), {2, 2});
         },
         "save",
         {1}},
    };
    const struct {
        int Nothing;  // answers of nothing before the disk takes the bytes (-1: it never does)
        bool Written;
    } answers[] = {{0, true}, {1, true}, {Tries - 1, true}, {Tries, false}, {-1, false}};
    for (const auto& w : writes) {
        for (const auto& a : answers) {
            SCOPED_TRACE(std::string(w.What) + ", answered with nothing " + std::to_string(a.Nothing) + " times");
            fs::remove_all(dir_);
            fs::create_directories(dir_);
            ASSERT_TRUE(fw::Storage::WriteAllBytes(P("save"), {1}));
            ASSERT_TRUE(fw::Storage::WriteAllBytes(P("save.bak"), {0}));
            fw::Storage::AnswerWritesWithNothingForTests(w.Answering, a.Nothing);
            EXPECT_EQ(w.Write(), a.Written);
            fw::Storage::EndFileStepsForTests();
            if (a.Written) continue;
            EXPECT_NE(fw::Storage::LastError().find(std::strerror(ENOSPC)), std::string::npos)
                << fw::Storage::LastError();
            EXPECT_EQ(Read("save"), w.Left);
            EXPECT_EQ(Read("save.bak"), (Bytes{0}));
            EXPECT_EQ(Entries(), (std::vector<std::string>{"save", "save.bak"}));
        }
    }
}

TEST_F(StorageTest, ReplaceAtomicFailsInAReadOnlyFolder) {
    if (::geteuid() == 0) GTEST_SKIP() << "root ignores folder permissions";
    fs::create_directory(P("ro"));
    ASSERT_TRUE(fw::Storage::WriteAllBytes(P("ro/save"), {1}));
    fs::permissions(P("ro"), fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_FALSE(fw::Storage::ReplaceAtomic(P("ro/save"), {2}, P("ro/save.bak")));
    fs::permissions(P("ro"), fs::perms::owner_all);
    EXPECT_EQ(Read("ro/save"), (Bytes{1}));
    EXPECT_FALSE(fs::exists(P("ro/save.bak")));
}

TEST_F(StorageTest, ConcurrentReplacementsLeaveOneWholeFile) {
    constexpr int Threads = 8, Rounds = 20;
    std::vector<std::thread> workers;
    for (int t = 0; t < Threads; ++t)
        workers.emplace_back([&, t] {
            for (int r = 0; r < Rounds; ++r)
                EXPECT_TRUE(fw::Storage::ReplaceAtomic(P("save"), Bytes(1000, static_cast<uint8_t>(t)), P("bak")));
        });
    for (auto& w : workers) w.join();
    for (const char* name : {"save", "bak"}) {
        Bytes b = Read(name);
        ASSERT_EQ(b.size(), 1000u) << name;
        EXPECT_EQ(std::count(b.begin(), b.end(), b[0]), 1000) << name;
    }
    EXPECT_EQ(Entries(), (std::vector<std::string>{"bak", "save"}));
}

// A replace killed midway leaves its temporary file. The next replace of that file removes it
// (and its backup's), even where process ids repeat between runs and an old leftover carries this
// process's id, while leftovers of writers that still run and of other files stay.
TEST_F(StorageTest, ReplaceAtomicRemovesLeftoversAndIsNeverBlockedByThem) {
    const std::string pid = std::to_string(::getpid());
    pid_t gone = ::fork();
    if (gone == 0) ::_exit(0);
    ASSERT_GT(gone, 0);
    ::waitpid(gone, nullptr, 0);
    // An earlier run with our process id, counting its temporary files from 0.
    for (int n = 0; n < 2000; ++n)
        ASSERT_TRUE(fw::Storage::WriteAllBytes(P("save.tmp-" + pid + "-" + std::to_string(n)), {1}));
    const std::string deadWriter = "save.tmp-" + std::to_string(gone) + "-0123456789abcdef";
    const std::string liveWriter = "save.tmp-" + std::to_string(::getppid()) + "-0";
    for (const std::string& name :
         {deadWriter, liveWriter, std::string("save.bak.tmp-") + pid + "-7", std::string("other.tmp-") + pid + "-0"})
        ASSERT_TRUE(fw::Storage::WriteAllBytes(P(name), {2}));
    ASSERT_TRUE(fw::Storage::WriteAllBytes(P("save"), {3}));

    ASSERT_TRUE(fw::Storage::ReplaceAtomic(P("save"), {4}, P("save.bak"))) << fw::Storage::LastError();
    EXPECT_EQ(Read("save"), (Bytes{4}));
    EXPECT_EQ(Read("save.bak"), (Bytes{3}));
    EXPECT_EQ(Entries(),
              (std::vector<std::string>{std::string("other.tmp-") + pid + "-0", "save", "save.bak", liveWriter}));
}

TEST_F(StorageTest, ReplacesKilledMidWriteLoseNothingAndLeaveNothingAfterTheNextOne) {
    const Bytes big(1 << 21, 5);
    ASSERT_TRUE(fw::Storage::ReplaceAtomic(P("save"), big, P("save.bak")));
    int leftovers = 0;
    for (int round = 0; round < 20; ++round) {
        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        pid_t child = ::fork();
        if (child == 0) {
            ::close(ready[0]);
            for (;;) {
                fw::Storage::ReplaceAtomic(P("save"), big, P("save.bak"));
                if (ready[1] >= 0 && ::write(ready[1], "r", 1) == 1) {
                    ::close(ready[1]);
                    ready[1] = -1;
                }
            }
        }
        ASSERT_GT(child, 0);
        ::close(ready[1]);
        char byte = 0;
        ASSERT_EQ(::read(ready[0], &byte, 1), 1);  // the child is at work
        ::close(ready[0]);
        std::this_thread::sleep_for(std::chrono::microseconds(500 + 900 * (round % 7)));
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        ASSERT_EQ(Read("save"), big);
        for (const std::string& name : Entries()) leftovers += name.find(".tmp-") != std::string::npos;
    }
    EXPECT_GT(leftovers, 0) << "no kill landed mid-write; the case shows nothing";
    ASSERT_TRUE(fw::Storage::ReplaceAtomic(P("save"), {6}, P("save.bak")));
    EXPECT_EQ(Entries(), (std::vector<std::string>{"save", "save.bak"}));
    EXPECT_EQ(Read("save.bak"), big);
}

// A replace stopped after any of its steps (as a kill there leaves the disk) leaves the old file or
// the new one whole at the file's name, and the next replace leaves nothing else behind.
TEST_F(StorageTest, AReplaceStoppedAfterAnyStepLeavesAWholeFileAndTheNextCleansUp) {
    ASSERT_TRUE(fw::Storage::ReplaceAtomic(P("save"), {1}, P("save.bak")));
    fw::Storage::RecordFileStepsForTests();
    ASSERT_TRUE(fw::Storage::ReplaceAtomic(P("save"), {2, 2}, P("save.bak")));
    const size_t steps = fw::Storage::FileStepsForTests().size();
    fw::Storage::EndFileStepsForTests();
    ASSERT_GE(steps, 5u);
    for (size_t stop = 0; stop <= steps; ++stop) {
        SCOPED_TRACE("stopped after step " + std::to_string(stop));
        ASSERT_TRUE(fw::Storage::ReplaceAtomic(P("save"), {1}, P("save.bak")));
        fw::Storage::RecordFileStepsForTests(static_cast<int64_t>(stop));
        fw::Storage::ReplaceAtomic(P("save"), {2, 2}, P("save.bak"));
        EXPECT_LE(fw::Storage::FileStepsForTests().size(), stop);
        fw::Storage::EndFileStepsForTests();
        const Bytes left = Read("save");
        EXPECT_TRUE(left == Bytes{1} || left == (Bytes{2, 2}));
        ASSERT_TRUE(fw::Storage::ReplaceAtomic(P("save"), {3}, P("save.bak")));
        EXPECT_EQ(Entries(), (std::vector<std::string>{"save", "save.bak"}));
        EXPECT_EQ(Read("save.bak"), left);
    }
}

// Every replace flushes the folder once its rename is done, so that the new name survives a power
// cut; a replace that fails before its rename flushes nothing.
TEST_F(StorageTest, EveryReplaceFlushesTheFolderAfterItsRename) {
    ASSERT_TRUE(fw::Storage::WriteAllBytes(P("temp"), {2}));
    ASSERT_TRUE(fw::Storage::WriteAllBytes(P("slot"), {1}));
    const struct {
        const char* What;
        std::function<bool()> Replace;
        uint64_t Flushes;
    } cases[] = {
        {"a first replace", [&] { return fw::Storage::ReplaceAtomic(P("save"), {1}, P("save.bak")); }, 1},
        {"a replace keeping a backup", [&] { return fw::Storage::ReplaceAtomic(P("save"), {2}, P("save.bak")); }, 1},
        {"a replace keeping none", [&] { return fw::Storage::ReplaceAtomic(P("save"), {3}, ""); }, 1},
        {"a move over a file", [&] { return fw::Storage::Replace(P("temp"), P("slot"), P("slot.bak")); }, 1},
        {"a replace that fails", [&] { return fw::Storage::ReplaceAtomic(P("nowhere") + "/save", {4}, ""); }, 0},
    };
    for (const auto& c : cases) {
        const uint64_t before = fw::Storage::FolderFlushesForTests();
        EXPECT_EQ(c.Replace(), c.Flushes != 0) << c.What;
        EXPECT_EQ(fw::Storage::FolderFlushesForTests() - before, c.Flushes) << c.What;
    }
}

// A folder of many other files is read once, at its first save, for the leftovers of an older
// naming; from then on a save finds its file's leftovers by their names. An interrupted write's
// leftover goes at the next save, while a write that another process still has under way is neither
// removed nor in the way.
TEST_F(StorageTest, LeftoversAreFoundByNameWithoutReadingTheFolderAtEverySave) {
    for (int n = 0; n < 300; ++n) ASSERT_TRUE(fw::Storage::WriteAllBytes(P("photo" + std::to_string(n)), {0}));
    const uint64_t reads = fw::Storage::FolderReadsForTests();
    for (int n = 0; n < 20; ++n) {
        ASSERT_TRUE(fw::Storage::ReplaceAtomic(P("save"), {static_cast<uint8_t>(n)}, P("save.bak")));
        ASSERT_TRUE(fw::Storage::ReplaceAtomic(P("settings"), {static_cast<uint8_t>(n)}, ""));
    }
    EXPECT_EQ(fw::Storage::FolderReadsForTests() - reads, 1u);

    // A writer in another process, at work on the first temporary name.
    int ready[2], finish[2];
    ASSERT_EQ(::pipe(ready), 0);
    ASSERT_EQ(::pipe(finish), 0);
    const pid_t writer = ::fork();
    if (writer == 0) {
        const int fd = ::open(P("save.tmp-w0").c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);
        ::flock(fd, LOCK_EX);
        char byte = 'r';
        (void)!::write(ready[1], &byte, 1);
        (void)!::read(finish[0], &byte, 1);
        ::_exit(0);
    }
    ASSERT_GT(writer, 0);
    char byte = 0;
    ASSERT_EQ(::read(ready[0], &byte, 1), 1);
    ASSERT_TRUE(fw::Storage::ReplaceAtomic(P("save"), {30}, P("save.bak"))) << fw::Storage::LastError();
    EXPECT_TRUE(fs::exists(P("save.tmp-w0"))) << "a live writer's file was removed";
    // It ends without finishing: its file is now a leftover, and a killed run's backup leftover too.
    ASSERT_EQ(::write(finish[1], &byte, 1), 1);
    ::waitpid(writer, nullptr, 0);
    ASSERT_TRUE(fw::Storage::WriteAllBytes(P("save.bak.tmp-w3"), {7}));
    ASSERT_TRUE(fw::Storage::ReplaceAtomic(P("save"), {31}, P("save.bak")));
    EXPECT_EQ(Read("save"), (Bytes{31}));
    EXPECT_EQ(Read("save.bak"), (Bytes{30}));
    EXPECT_FALSE(fs::exists(P("save.tmp-w0")));
    EXPECT_FALSE(fs::exists(P("save.bak.tmp-w3")));
    EXPECT_EQ(fw::Storage::FolderReadsForTests() - reads, 1u);
    for (int fd : {ready[0], ready[1], finish[0], finish[1]}) ::close(fd);
}

// Another game saving the same file runs its save (and its cleanup of leftovers first) at the worst
// moment: right after this one made its temporary file, before it locked it. Whatever the other
// takes for a leftover then, nothing this save writes is lost: both saves land, this one last, and
// nothing is left beside the file.
TEST_F(StorageTest, AnotherGamesSaveRightAfterATemporaryFileIsMadeLosesNeitherSave) {
    int go[2], done[2];
    ASSERT_EQ(::pipe(go), 0);
    ASSERT_EQ(::pipe(done), 0);
    const pid_t other = ::fork();
    if (other == 0) {
        fw::Storage::EndFileStepsForTests();
        char byte = 0;
        if (::read(go[0], &byte, 1) != 1) ::_exit(2);
        byte = fw::Storage::ReplaceAtomic(P("settings"), {9}, "") ? 'y' : 'n';
        ::_exit(::write(done[1], &byte, 1) == 1 ? 0 : 3);
    }
    ASSERT_GT(other, 0);
    char otherSaved = 0;
    int made = 0;
    fw::Storage::AfterTemporaryFileMadeForTests([&](const std::string&) {
        if (made++ != 0) return;
        char byte = 'g';
        if (::write(go[1], &byte, 1) == 1 && ::read(done[0], &otherSaved, 1) != 1) otherSaved = 0;
    });
    const bool saved = fw::Storage::ReplaceAtomic(P("settings"), {1, 2}, "");
    fw::Storage::EndFileStepsForTests();
    int status = -1;
    ::waitpid(other, &status, 0);
    for (int fd : {go[0], go[1], done[0], done[1]}) ::close(fd);
    EXPECT_TRUE(saved) << fw::Storage::LastError();
    EXPECT_EQ(otherSaved, 'y');
    EXPECT_EQ(Read("settings"), (Bytes{1, 2}));
    EXPECT_EQ(Entries(), (std::vector<std::string>{"settings"}));
}

TEST_F(StorageTest, ReplaceMovesSourceOverDestAndKeepsBackup) {
    ASSERT_TRUE(fw::Storage::WriteAllBytes(P("slot"), {1}));
    ASSERT_TRUE(fw::Storage::WriteAllBytes(P("slot.bak"), {0}));
    ASSERT_TRUE(fw::Storage::WriteAllBytes(P("temp"), {2}));
    EXPECT_TRUE(fw::Storage::Replace(P("temp"), P("slot"), P("slot.bak")));
    EXPECT_EQ(Read("slot"), (Bytes{2}));
    EXPECT_EQ(Read("slot.bak"), (Bytes{1}));
    EXPECT_EQ(Entries(), (std::vector<std::string>{"slot", "slot.bak"}));
}

// A backup that already is the same file as the target (an earlier attempt stopped after keeping
// it) must not leave a stray name behind.
TEST_F(StorageTest, ReplaceOverABackupThatIsTheSameFile) {
    ASSERT_TRUE(fw::Storage::WriteAllBytes(P("slot"), {1}));
    fs::create_hard_link(P("slot"), P("slot.bak"));
    ASSERT_TRUE(fw::Storage::WriteAllBytes(P("temp"), {2}));
    EXPECT_TRUE(fw::Storage::Replace(P("temp"), P("slot"), P("slot.bak")));
    EXPECT_EQ(Read("slot"), (Bytes{2}));
    EXPECT_EQ(Read("slot.bak"), (Bytes{1}));
    EXPECT_EQ(Entries(), (std::vector<std::string>{"slot", "slot.bak"}));
}

TEST_F(StorageTest, ReplaceFailsWithoutTouchingFiles) {
    ASSERT_TRUE(fw::Storage::WriteAllBytes(P("slot"), {1}));
    ASSERT_TRUE(fw::Storage::WriteAllBytes(P("temp"), {2}));
    EXPECT_FALSE(fw::Storage::Replace(P("temp"), P("absent"), P("absent.bak")));   // dest must exist
    EXPECT_FALSE(fw::Storage::Replace(P("gone"), P("slot"), P("slot.bak")));       // source must exist
    EXPECT_FALSE(fw::Storage::Replace(P("temp"), P("slot"), P("temp") + "/bak"));  // backup impossible
    EXPECT_EQ(Read("slot"), (Bytes{1}));
    EXPECT_EQ(Read("temp"), (Bytes{2}));
    EXPECT_EQ(Entries(), (std::vector<std::string>{"slot", "temp"}));
}

// Restores the environment variables the documents folder depends on.
class EnvGuard {
public:
    explicit EnvGuard(std::vector<std::string> names) : names_(std::move(names)) {
        for (const auto& n : names_) {
            const char* v = std::getenv(n.c_str());
            saved_.push_back(v ? std::optional<std::string>(v) : std::nullopt);
        }
    }
    ~EnvGuard() {
        for (size_t i = 0; i < names_.size(); ++i) Set(names_[i], saved_[i]);
        fw::Storage::SetDocumentsFolder("");
    }
    static void Set(const std::string& name, const std::optional<std::string>& value) {
        if (value)
            ::setenv(name.c_str(), value->c_str(), 1);
        else
            ::unsetenv(name.c_str());
    }

private:
    std::vector<std::string> names_;
    std::vector<std::optional<std::string>> saved_;
};

TEST(StorageFolderTest, DocumentsFolderFollowsOverrideThenEnvironment) {
    EnvGuard guard({"EMBER_DOCUMENTS", "XDG_DATA_HOME", "HOME"});
    using Opt = std::optional<std::string>;
    struct Case {
        Opt ember, xdg, home;
        std::string expected;
    } cases[] = {
        {"/e", "/x", "/h", "/e"},
        {"", "/x", "/h", "/x/emberfall"},
        {std::nullopt, "/x", "/h", "/x/emberfall"},
        {std::nullopt, "relative", "/h", "/h/.local/share/emberfall"},
        {std::nullopt, std::nullopt, "/h", "/h/.local/share/emberfall"},
    };
    for (const auto& c : cases) {
        EnvGuard::Set("EMBER_DOCUMENTS", c.ember);
        EnvGuard::Set("XDG_DATA_HOME", c.xdg);
        EnvGuard::Set("HOME", c.home);
        EXPECT_EQ(fw::Storage::DocumentsFolder(), c.expected);
    }
    fw::Storage::SetDocumentsFolder("/cmdline");
    EXPECT_EQ(fw::Storage::DocumentsFolder(), "/cmdline");
    EXPECT_EQ(fw::Storage::PathInDocuments("save1"), "/cmdline/save1");
}

// The desktop's places: saves under the data home, settings under the config home, the log under
// the state home, each in a folder of the game's; relative XDG paths are ignored; without HOME the
// user database's home stands in (and says so), and with no home at all one folder under the
// temporary folder holds all three, never a folder relative to wherever the game was started.
TEST(StorageFolderTest, TheFoldersFollowTheDesktopsPlaces) {
    using Env = std::map<std::string, std::string>;
    const struct {
        const char* What;
        Env Vars;
        std::string UserHome;
        std::string Data, Config, State;
        bool Problem;
    } cases[] = {
        {"home only",
         {{"HOME", "/h"}},
         "/db",
         "/h/.local/share/emberfall",
         "/h/.config/emberfall",
         "/h/.local/state/emberfall",
         false},
        {"the XDG homes",
         {{"HOME", "/h"}, {"XDG_DATA_HOME", "/d"}, {"XDG_CONFIG_HOME", "/c"}, {"XDG_STATE_HOME", "/s"}},
         "",
         "/d/emberfall",
         "/c/emberfall",
         "/s/emberfall",
         false},
        {"relative XDG homes are ignored",
         {{"HOME", "/h"}, {"XDG_CONFIG_HOME", "conf"}, {"XDG_STATE_HOME", ""}},
         "",
         "/h/.local/share/emberfall",
         "/h/.config/emberfall",
         "/h/.local/state/emberfall",
         false},
        {"no HOME: the user database's",
         {},
         "/db",
         "/db/.local/share/emberfall",
         "/db/.config/emberfall",
         "/db/.local/state/emberfall",
         true},
        {"no HOME but XDG homes",
         {{"XDG_CONFIG_HOME", "/c"}},
         "/db",
         "/db/.local/share/emberfall",
         "/c/emberfall",
         "/db/.local/state/emberfall",
         true},
        {"no home at all", {}, "", "/tmp/emberfall-42", "/tmp/emberfall-42", "/tmp/emberfall-42", true},
        {"no home at all, a temporary folder of its own",
         {{"TMPDIR", "/t"}},
         "",
         "/t/emberfall-42",
         "/t/emberfall-42",
         "/t/emberfall-42",
         true},
    };
    for (const auto& c : cases) {
        const Env vars = c.Vars;
        const fw::Storage::Folders f = fw::Storage::FoldersFrom(
            [&vars](const char* name) {
                const auto found = vars.find(name);
                return found == vars.end() ? nullptr : found->second.c_str();
            },
            c.UserHome, 42);
        EXPECT_EQ(f.Data, c.Data) << c.What;
        EXPECT_EQ(f.Config, c.Config) << c.What;
        EXPECT_EQ(f.State, c.State) << c.What;
        EXPECT_EQ(!f.Problem.empty(), c.Problem) << c.What;
        EXPECT_EQ(f.Temporary, c.UserHome.empty() && c.Vars.count("HOME") == 0 ? f.Data : "") << c.What;
    }
    // The command line's folder (or EMBER_DOCUMENTS) holds all three.
    EnvGuard guard({"EMBER_DOCUMENTS"});
    EnvGuard::Set("EMBER_DOCUMENTS", std::nullopt);
    fw::Storage::SetDocumentsFolder("/one");
    EXPECT_EQ(fw::Storage::ConfigFolder(), "/one");
    EXPECT_EQ(fw::Storage::StateFolder(), "/one");
    EXPECT_EQ(fw::Storage::DocumentsFolder(), "/one");
}

// The no-home folder's names under a temporary folder of the test's own (uid 7's).
class NoHomeFolderTest : public StorageTest {
protected:
    // The no-home folders a start in this temporary folder (made if missing) is given, and uses.
    static fw::Storage::Folders Start(const std::string& temp) {
        const fw::Storage::Folders named = fw::Storage::FoldersFrom(
            [&](const char* name) { return std::string(name) == "TMPDIR" ? temp.c_str() : nullptr; }, "", 7);
        EXPECT_EQ(named.Temporary, temp + "/emberfall-7");
        return fw::Storage::OwnFolders(named);
    }
    static mode_t ModeOf(const std::string& path) {
        struct stat st {};
        EXPECT_EQ(::lstat(path.c_str(), &st), 0) << path;
        return st.st_mode & 07777;
    }
    static std::vector<std::string> Names(const std::string& temp) {
        return fw::Storage::OwnFolderNames(temp + "/emberfall-7");
    }
};

// The player's own no-home folder, holding his slot, that others may use (whatever of their bits
// are set: writing alone, or reading and looking in) is narrowed to 0700 and used, his slot in it;
// the log says so. One of mode 0700 is used as it is, with nothing to say.
TEST_F(NoHomeFolderTest, HisOwnFolderOpenToOthersIsNarrowedAndUsed) {
    for (const mode_t mode : {0777, 0770, 0720, 0702, 0707, 0755, 0750, 0705, 0711, 0701, 0700}) {
        SCOPED_TRACE("mode " + std::to_string(mode));
        const std::string temp = P("tmp-" + std::to_string(mode));
        const std::string own = Names(temp)[0];
        fs::create_directories(own);
        ASSERT_TRUE(fw::Storage::WriteAllBytes(own + "/slot1.sav", {1}));
        ASSERT_EQ(::chmod(own.c_str(), mode), 0);
        const fw::Storage::Folders f = Start(temp);
        EXPECT_EQ(f.Temporary, own);
        EXPECT_EQ(f.Data, own);
        EXPECT_EQ(f.Keeps, fw::Storage::Kept::Always);
        EXPECT_EQ(ModeOf(own), 0700u);
        EXPECT_EQ(f.Problem.find("refused"), std::string::npos) << f.Problem;
        EXPECT_EQ(f.Problem.find("narrowed " + own + " to mode 0700") != std::string::npos, mode != 0700) << f.Problem;
        EXPECT_EQ(Read("tmp-" + std::to_string(mode) + "/emberfall-7/slot1.sav"), (Bytes{1}));
    }
}

// A refused no-home folder gives way to the first of a few names of the user's own beside it, made
// for him alone, and the next start finds that same folder, his files in it, again. A folder of his
// at a later name is used before a new one is made at an earlier, free one. Only when every name is
// refused does a folder of a new random name hold the files, and the start says it will not be
// found again; where nothing can be made at all, it says that nothing is saved.
TEST_F(NoHomeFolderTest, AStartAfterAnotherFindsTheSameFolder) {
    const size_t names = Names("/t").size();
    ASSERT_GE(names, 2u);
    for (size_t refused = 0; refused <= names; ++refused) {
        SCOPED_TRACE(std::to_string(refused) + " names refused");
        const std::string temp = P("tmp-" + std::to_string(refused));
        fs::create_directories(temp);
        for (size_t n = 0; n < refused; ++n) fs::create_directory_symlink(P("elsewhere"), Names(temp)[n]);
        const fw::Storage::Folders first = Start(temp);
        ASSERT_TRUE(fw::Storage::ReplaceAtomic(first.Data + "/slot1.sav", {1}, ""));
        EXPECT_EQ(ModeOf(first.Data), 0700u);
        for (size_t n = 0; n < refused; ++n)
            EXPECT_NE(first.Problem.find("refused " + Names(temp)[n] + " (a link)"), std::string::npos)
                << first.Problem;
        const fw::Storage::Folders second = Start(temp);
        if (refused < names) {
            EXPECT_EQ(first.Data, Names(temp)[refused]);
            EXPECT_EQ(first.Keeps, fw::Storage::Kept::Always);
            EXPECT_EQ(second.Data, first.Data);
            EXPECT_TRUE(fw::Storage::Exists(second.Data + "/slot1.sav"));
        } else {
            EXPECT_EQ(first.Keeps, fw::Storage::Kept::ThisStartOnly);
            EXPECT_NE(first.Problem.find(first.Data + ", which the next start will not find"), std::string::npos)
                << first.Problem;
            EXPECT_NE(second.Data, first.Data);
        }
        EXPECT_FALSE(fs::exists(P("elsewhere")));
    }

    const std::string temp = P("tmp-later");
    fs::create_directories(Names(temp)[2]);
    ASSERT_TRUE(fw::Storage::WriteAllBytes(Names(temp)[2] + "/slot1.sav", {2}));
    EXPECT_EQ(Start(temp).Data, Names(temp)[2]);
    EXPECT_FALSE(fs::exists(Names(temp)[0]));

    ASSERT_TRUE(fw::Storage::WriteAllBytes(P("plain"), {0}));
    const fw::Storage::Folders nowhere = Start(P("plain") + "/tmp");
    EXPECT_EQ(nowhere.Keeps, fw::Storage::Kept::Nothing);
    EXPECT_NE(nowhere.Problem.find("nothing is saved"), std::string::npos) << nowhere.Problem;
    EXPECT_FALSE(fw::Storage::ReplaceAtomic(nowhere.Data + "/slot1.sav", {1}, ""));
}

// A folder at the no-home folder's name that is not the user's own is refused, untouched, and the
// next name of his own holds the files: a link (to another user's folder), another user's folder, a
// file, and his own folder that was open to others and holds a file another user put there. The
// tests run as root: another user's folders and files are made by handing them over.
TEST_F(NoHomeFolderTest, AnotherUsersFolderIsRefusedAndLeftAlone) {
    if (::geteuid() != 0) GTEST_SKIP() << "handing a folder to another user needs root";
    constexpr uid_t Another = 4242;
    const std::string elsewhere = P("another's");
    fs::create_directory(elsewhere);
    ASSERT_EQ(::chown(elsewhere.c_str(), Another, Another), 0);
    fs::permissions(elsewhere, fs::perms::all);
    const struct {
        const char* What;
        std::function<void(const std::string&)> Make;
        std::string Why;
    } cases[] = {
        {"a link another user made to his folder",
         [&](const std::string& at) {
             fs::create_directory_symlink(elsewhere, at);
             ASSERT_EQ(::lchown(at.c_str(), Another, Another), 0);
         },
         "a link"},
        {"a folder of another user's",
         [](const std::string& at) {
             fs::create_directory(at);
             ASSERT_EQ(::chown(at.c_str(), Another, Another), 0);
         },
         "owned by user 4242"},
        {"a file", [](const std::string& at) { std::ofstream(at) << "x"; }, "not a folder"},
        {"his folder, open to others, holding another user's link",
         [&](const std::string& at) {
             fs::create_directory(at);
             fs::permissions(at, fs::perms::all);
             fs::create_symlink(elsewhere + "/log", at + "/game.log");
             ASSERT_EQ(::lchown((at + "/game.log").c_str(), Another, Another), 0);
         },
         "it holds game.log (of user 4242)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        const std::string temp = P(std::string("tmp-") + std::to_string(&c - cases));
        fs::create_directory(temp);
        const std::string refused = Names(temp)[0];
        c.Make(refused);
        const fw::Storage::Folders f = Start(temp);
        EXPECT_EQ(f.Data, Names(temp)[1]);
        EXPECT_EQ(f.Config, f.Data);
        EXPECT_EQ(f.State, f.Data);
        EXPECT_EQ(f.Temporary, f.Data);
        EXPECT_NE(f.Problem.find("refused " + refused + " (" + c.Why + ")"), std::string::npos) << f.Problem;
        EXPECT_NE(f.Problem.find(f.Data + ", which the system may empty"), std::string::npos) << f.Problem;
        struct stat st {};
        ASSERT_EQ(::lstat(f.Data.c_str(), &st), 0);
        EXPECT_TRUE(S_ISDIR(st.st_mode));
        EXPECT_EQ(st.st_uid, ::getuid());
        EXPECT_EQ(st.st_mode & 0777, 0700u) << "made for the user alone";
        ASSERT_TRUE(fw::Storage::ReplaceAtomic(f.Data + "/save1.sav", {1}, f.Data + "/save1.sav.bak"));
        EXPECT_TRUE(fs::is_empty(elsewhere)) << "nothing went to the other user's folder";
    }
}

TEST(StorageFolderTest, EnsureDocumentsFolderCreatesNestedFolders) {
    EnvGuard guard({});
    fs::path root = fs::temp_directory_path() / ("ember-docs-" + std::to_string(::getpid()));
    fs::remove_all(root);
    fw::Storage::SetDocumentsFolder((root / "a" / "b").string());
    EXPECT_TRUE(fw::Storage::EnsureDocumentsFolder());
    EXPECT_TRUE(fs::is_directory(root / "a" / "b"));
    EXPECT_TRUE(fw::Storage::EnsureDocumentsFolder());  // already there

    ASSERT_TRUE(fw::Storage::WriteAllBytes((root / "file").string(), {1}));
    fw::Storage::SetDocumentsFolder((root / "file" / "docs").string());
    EXPECT_FALSE(fw::Storage::EnsureDocumentsFolder());
    fs::remove_all(root);
}

}  // namespace
