/*
 * Checks the record of a gamer's achievements: which ids are accepted, that each is new only once,
 * and that accepted ids reach a text file, one per line, for a later object to read. The fixture
 * gives each test its own temporary folder. Tests write the file by hand or let the gamer write
 * it, then compare its text, the list of ids and the captured log. The path test at the end needs
 * no folder, as it only compares strings.
 */
#include <algorithm>
#include <atomic>
#include <filesystem>

#include "fw/AudioTestSupport.h"  // for its log capture
#include "fw/SignedInGamer.h"

namespace {

using Strings = std::vector<std::string>;

class SignedInGamerTest : public ::testing::Test {
protected:
    // The process id and the test's name keep runs side by side out of each other's folders.
    // Removing the folder first clears what a crashed run with the same id may have left.
    void SetUp() override {
        dir_ =
            std::filesystem::temp_directory_path() / ("ember-gamer-" + std::to_string(::getpid()) + "-" +
                                                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }
    std::string P(const std::string& name) const { return (dir_ / name).string(); }
    void Write(const std::string& name, const std::string& text) const {
        // A failed ASSERT returns from this helper only; the test that called it carries on,
        // though it is marked as failed.
        ASSERT_TRUE(fw::Storage::WriteAllBytes(P(name), std::vector<uint8_t>(text.begin(), text.end())));
    }
    // EXPECT is used because ASSERT returns without a value, which a function returning a string
    // does not allow.
    std::string Text(const std::string& name) {
        std::vector<uint8_t> b;
        EXPECT_TRUE(fw::Storage::ReadAllBytes(P(name), b));
        return std::string(b.begin(), b.end());
    }

    std::filesystem::path dir_;
};

TEST_F(SignedInGamerTest, AwardsOnceAndRemembersAcrossRuns) {
    audiotest::LogCapture log;
    {
        // The inner scope ends this gamer before the next one is made, so the second can know the
        // awards only from the file, as after a restart.
        fw::SignedInGamer gamer(P("awards.txt"));
        gamer.Load();
        EXPECT_TRUE(gamer.Awarded().empty());
        EXPECT_TRUE(gamer.AwardAchievement("FirstSteps"));
        EXPECT_FALSE(gamer.AwardAchievement("FirstSteps"));
        EXPECT_TRUE(gamer.AwardAchievement("Boss1"));
        EXPECT_TRUE(gamer.IsAwarded("Boss1"));
        // Ids are compared with regard to case.
        EXPECT_FALSE(gamer.IsAwarded("boss1"));
    }
    EXPECT_EQ(log.CountContaining("achievement awarded: FirstSteps"), 1);
    EXPECT_EQ(log.CountContaining("achievement awarded: Boss1"), 1);
    EXPECT_EQ(Text("awards.txt"), "FirstSteps\nBoss1\n");

    fw::SignedInGamer next(P("awards.txt"));
    next.Load();
    EXPECT_EQ(next.Awarded(), (Strings{"FirstSteps", "Boss1"}));
    EXPECT_FALSE(next.AwardAchievement("Boss1"));
}

TEST_F(SignedInGamerTest, AwardingBeforeLoadKeepsEarlierAwards) {
    Write("awards.txt", "Old\n");
    fw::SignedInGamer gamer(P("awards.txt"));
    // No Load has been called: this question itself makes the gamer read the file. Otherwise the
    // award below would write a file without Old.
    EXPECT_TRUE(gamer.IsAwarded("Old"));
    EXPECT_TRUE(gamer.AwardAchievement("New"));
    EXPECT_EQ(Text("awards.txt"), "Old\nNew\n");
}

TEST_F(SignedInGamerTest, DamagedLinesAreSkipped) {
    audiotest::LogCapture log;
    Write("awards.txt", "Good\r\n\nBad\x01Id\n" + std::string(300, 'x') + "\nGood\nAlso Good\n");
    fw::SignedInGamer gamer(P("awards.txt"));
    gamer.Load();
    EXPECT_EQ(gamer.Awarded(), (Strings{"Good", "Also Good"}));
    EXPECT_EQ(log.CountContaining("awards.txt:3:"), 1);
    EXPECT_EQ(log.CountContaining("awards.txt:4:"), 1);
}

TEST_F(SignedInGamerTest, HugeFileIsNotRead) {
    audiotest::LogCapture log;
    // 2 << 20 is 2,097,152 bytes in a single line. That line would fail as an id too, so the log
    // text is what shows that the size was the reason.
    Write("awards.txt", std::string(2 << 20, 'a'));
    fw::SignedInGamer gamer(P("awards.txt"));
    gamer.Load();
    EXPECT_TRUE(gamer.Awarded().empty());
    EXPECT_EQ(log.CountContaining("too large"), 1);
}

TEST_F(SignedInGamerTest, UnusableIdsAreRefused) {
    audiotest::LogCapture log;
    fw::SignedInGamer gamer(P("awards.txt"));
    // An id with a line break would read back as two, since the file holds one per line. The limit
    // lies between 200 characters, accepted below, and 201.
    for (const std::string& id :
         {std::string(), std::string("two\nlines"), std::string("tab\there"), std::string(201, 'z')})
        EXPECT_FALSE(gamer.AwardAchievement(id)) << id;
    EXPECT_EQ(log.CountContaining("refused"), 4);
    EXPECT_TRUE(gamer.Awarded().empty());
    EXPECT_TRUE(gamer.AwardAchievement(std::string(200, 'z')));
}

TEST_F(SignedInGamerTest, FailedWriteIsLoggedButTheAwardCounts) {
    audiotest::LogCapture log;
    Write("file", "x");
    // A path that goes through a regular file cannot be created, whatever rights the test runs
    // with.
    fw::SignedInGamer gamer(P("file") + "/awards.txt");
    EXPECT_TRUE(gamer.AwardAchievement("A"));
    EXPECT_TRUE(gamer.IsAwarded("A"));
    EXPECT_EQ(log.CountContaining("cannot keep the award"), 1);
    // The award lives on in memory, so a repeat is refused even though nothing reached the disk.
    EXPECT_FALSE(gamer.AwardAchievement("A"));
}

TEST_F(SignedInGamerTest, CreatesTheFolderOfItsFile) {
    fw::SignedInGamer gamer(P("docs/sub/awards.txt"));
    EXPECT_TRUE(gamer.AwardAchievement("A"));
    EXPECT_EQ(Text("docs/sub/awards.txt"), "A\n");
}

TEST_F(SignedInGamerTest, ViewVisibility) {
    fw::SignedInGamer gamer(P("awards.txt"));
    EXPECT_FALSE(gamer.AchievementsViewVisible());
    gamer.ShowAchievements();
    EXPECT_TRUE(gamer.AchievementsViewVisible());
    gamer.HideAchievements();
    EXPECT_FALSE(gamer.AchievementsViewVisible());
}

TEST_F(SignedInGamerTest, ConcurrentAwardsCountEachIdOnce) {
    audiotest::LogCapture quiet;
    fw::SignedInGamer gamer(P("awards.txt"));
    std::atomic<int> newAwards{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 6; ++t)
        threads.emplace_back([&] {
            // Six threads make 120 calls for 20 ids. A bool adds 0 or 1, so the sum is 20 only if
            // exactly one thread wins each id.
            for (int i = 0; i < 20; ++i) newAwards += gamer.AwardAchievement("Id" + std::to_string(i));
        });
    for (auto& t : threads) t.join();
    EXPECT_EQ(newAwards.load(), 20);
    fw::SignedInGamer reread(P("awards.txt"));
    auto ids = reread.Awarded();
    // The order in the file depends on how the threads interleave. Both lists are sorted as text,
    // where Id10 comes before Id2.
    std::sort(ids.begin(), ids.end());
    Strings expected;
    for (int i = 0; i < 20; ++i) expected.push_back("Id" + std::to_string(i));
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(ids, expected);
}

TEST(SignedInGamerPathTest, DefaultFileIsInTheDocumentsFolder) {
    // rfind from position 0 finds only a match at the very start. The slash keeps a folder whose
    // name merely begins alike from passing.
    EXPECT_EQ(fw::SignedInGamer::DefaultPath().rfind(fw::Storage::DocumentsFolder() + "/", 0), 0u);
}

}  // namespace
