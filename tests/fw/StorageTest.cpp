#include <algorithm>
#include <chrono>
#include <cstdlib>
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

// With no home, the folder in the temporary folder (which every user may write to) is made for this
// user alone, and one that stood at its name beforehand is used only when it is a real folder of this
// user that no one else may write to. Any other is refused, untouched: a fresh folder of the game's own
// holds the files instead, and the problem (logged at start-up) says which and why. The tests run as
// root: another user's folders are made by handing them over.
TEST_F(StorageTest, TheNoHomeFolderIsTheUsersOwnAndAnotherIsRefused) {
    if (::geteuid() != 0) GTEST_SKIP() << "handing a folder to another user needs root";
    constexpr uid_t Another = 4242;
    const std::string elsewhere = P("another's");
    fs::create_directory(elsewhere);
    ASSERT_EQ(::chown(elsewhere.c_str(), Another, Another), 0);
    fs::permissions(elsewhere, fs::perms::all);
    const struct {
        const char* What;
        std::function<void(const std::string&)> Make;
        const char* Why;  // empty: used
    } cases[] = {
        {"nothing there", [](const std::string&) {}, ""},
        {"a folder of the user's", [](const std::string& at) { fs::create_directory(at); }, ""},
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
        {"a folder of the user's that others may write to",
         [](const std::string& at) {
             fs::create_directory(at);
             fs::permissions(at, fs::perms::all);
         },
         "others may write to it"},
        {"a file", [](const std::string& at) { std::ofstream(at) << "x"; }, "not a folder"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        const std::string temp = P(std::string("tmp-") + std::to_string(&c - cases));
        fs::create_directory(temp);
        const fw::Storage::Folders named = fw::Storage::FoldersFrom(
            [&](const char* name) { return std::string(name) == "TMPDIR" ? temp.c_str() : nullptr; }, "", 7);
        ASSERT_EQ(named.Temporary, temp + "/emberfall-7");
        c.Make(named.Temporary);
        const fw::Storage::Folders f = fw::Storage::OwnFolders(named);
        EXPECT_EQ(f.Data, f.Temporary);
        EXPECT_EQ(f.Config, f.Temporary);
        EXPECT_EQ(f.State, f.Temporary);
        EXPECT_NE(f.Problem.find(f.Temporary + ", which the system may empty"), std::string::npos) << f.Problem;
        if (*c.Why == '\0') {
            EXPECT_EQ(f.Temporary, named.Temporary);
            EXPECT_EQ(f.Problem.find("refused"), std::string::npos) << f.Problem;
        } else {
            EXPECT_NE(f.Temporary, named.Temporary);
            EXPECT_NE(f.Problem.find("refused " + named.Temporary + " (" + c.Why + ")"), std::string::npos)
                << f.Problem;
        }
        struct stat st {};
        ASSERT_EQ(::lstat(f.Temporary.c_str(), &st), 0);
        EXPECT_TRUE(S_ISDIR(st.st_mode));
        EXPECT_EQ(st.st_uid, ::getuid());
        EXPECT_EQ(st.st_mode & 022, 0u) << "no one else may write to it";
        if (&c != &cases[1]) {
            EXPECT_EQ(st.st_mode & 0777, 0700u) << "made for the user alone";
        }
        EXPECT_TRUE(fs::is_empty(elsewhere)) << "nothing went to the other user's folder";
    }
    // The files land in the folder of the game's own.
    const std::string temp = P("tmp-last");
    fs::create_directory(temp);
    fs::create_directory_symlink(elsewhere, temp + "/emberfall-7");
    std::string refusal;
    const std::string own = fw::Storage::OwnTemporaryFolder(temp + "/emberfall-7", refusal);
    ASSERT_TRUE(fw::Storage::ReplaceAtomic(own + "/save1.sav", {1}, own + "/save1.sav.bak"));
    EXPECT_TRUE(fs::is_empty(elsewhere));
    EXPECT_EQ(Read("tmp-last/" + fs::path(own).filename().string() + "/save1.sav"), (Bytes{1}));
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
