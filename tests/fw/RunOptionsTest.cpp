/*
 * Checks how command line arguments become run options, and that bad input is reported through the
 * Error text of the result. An empty Error means the parse succeeded.
 */
#include <gtest/gtest.h>

#include "fw/RunOptions.h"

namespace {

fw::ParseResult Parse(std::vector<std::string> args) {
    // The parser expects the program name first, as in argv.
    args.insert(args.begin(), "game");
    return fw::ParseRunOptions(args);
}

TEST(RunOptions, HeadlessWithFramesImpliesDeterministic) {
    auto r = Parse({"--headless", "--frames", "30", "--screenshot", "a.png", "--seed", "-7"});
    ASSERT_EQ(r.Error, "");
    EXPECT_TRUE(r.Options.Headless);
    EXPECT_EQ(r.Options.Frames, 30);
    EXPECT_TRUE(r.Options.Deterministic);
    EXPECT_EQ(r.Options.ScreenshotPath, "a.png");
    EXPECT_EQ(r.Options.Seed, -7);

    auto windowed = Parse({"--frames", "30"});
    // A frame count alone is not enough: Deterministic follows only when the run is headless too.
    EXPECT_FALSE(windowed.Options.Deterministic);
    EXPECT_FALSE(windowed.Options.InputFromReady);
    EXPECT_TRUE(Parse({"--input-from-title"}).Options.InputFromReady);
}

TEST(RunOptions, ScreenshotAtKeepsEveryFrameAndPath) {
    auto r = Parse({"--screenshot-at", "10:/tmp/x:y.png", "--screenshot-at", "0:b.png"});
    ASSERT_EQ(r.Error, "");
    ASSERT_EQ(r.Options.ScreenshotsAt.size(), 2u);
    // Only the first colon separates frame from path, so later ones stay in the path.
    EXPECT_EQ(r.Options.ScreenshotsAt[0], (std::pair<int, std::string>{10, "/tmp/x:y.png"}));
    EXPECT_EQ(r.Options.ScreenshotsAt[1].first, 0);
}

TEST(RunOptions, BadOptionsNameTheProblem) {
    struct Case {
        std::vector<std::string> args;
        std::string mentions;
    } cases[] = {
        {{"--frames"}, "--frames"},           {{"--frames", "ten"}, "ten"},
        {{"--frames", "-1"}, "-1"},           {{"--frames", "5x"}, "5x"},
        {{"--screenshot-at", "12"}, "12"},    {{"--screenshot-at", "x:a.png"}, "x:a.png"},
        {{"--screenshot-at", "3:"}, "3:"},    {{"--seed", "1.5"}, "1.5"},
        {{"--documents", ""}, "--documents"}, {{"--fullscreen"}, "--fullscreen"},
    };
    for (const auto& c : cases) {
        auto r = Parse(c.args);
        // The message must quote the option or value at fault. "5x" has to be refused whole, not
        // read as 5.
        EXPECT_NE(r.Error.find(c.mentions), std::string::npos) << "args[0]=" << c.args[0] << " error=" << r.Error;
    }
}

}  // namespace
