// Runs the game binary headless from start-up through the title's intro and menu into a new game,
// by touch and keys, and looks at its screenshots and its log.
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "GameBinary.h"
#include "TestFiles.h"
#include "fw/Storage.h"
#include "fw/Texture2D.h"
#include "shell/SaveFolder.h"
#include "shell/SettingsFile.h"

namespace {

namespace fs = std::filesystem;

using testfiles::ReadText;

struct Picture {
    int Width = 0, Height = 0;
    std::vector<fw::Color> Pixels;
    fw::Color At(int x, int y) const { return Pixels[static_cast<size_t>(y * Width + x)]; }
    // Mean brightness (0..765) of the pixels inside the rectangle.
    double Brightness(const fw::Rectangle& r) const {
        double sum = 0.0;
        for (int y = r.Y; y < r.Y + r.Height; ++y)
            for (int x = r.X; x < r.X + r.Width; ++x) {
                const fw::Color c = At(x, y);
                sum += c.R + c.G + c.B;
            }
        return sum / (r.Width * r.Height);
    }
    // Share of the pixels inside the rectangle that are yellow (the menus' highlight and headings).
    double YellowShare(const fw::Rectangle& r) const {
        int n = 0;
        for (int y = r.Y; y < r.Y + r.Height; ++y)
            for (int x = r.X; x < r.X + r.Width; ++x) {
                const fw::Color c = At(x, y);
                n += c.R > 200 && c.G > 200 && c.B < 80;
            }
        return static_cast<double>(n) / (r.Width * r.Height);
    }
};

Picture Load(const fs::path& path) {
    Picture p;
    std::shared_ptr<fw::Texture2D> t = fw::Texture2D::FromFile(path.string(), path.string());
    if (!t) return p;
    p.Width = t->Width();
    p.Height = t->Height();
    p.Pixels = t->GetData();
    return p;
}

TEST(TitleMenuRunTest, FromStartUpThroughTheMenuIntoANewGame) {
    const fs::path dir = fs::path(EMBER_TEST_TMP) / "ui-title-menu-run";
    fs::remove_all(dir);
    fs::create_directories(dir / "docs");
    // The headless back buffer is the 1280x720 picture itself: the first menu item is at (640, 590),
    // slot 1's card at (276, 370).
    std::ofstream(dir / "input.txt") << "# touch the first item, touch slot 1, the second character, confirm, skip\n"
                                        "500 touch down 1 640 590\n501 touch up 1\n"
                                        "540 touch down 2 276 370\n541 touch up 2\n"
                                        "560 key tap Right\n570 key tap Enter\n"
                                        "700 key tap Enter\n710 key tap Enter\n";
    const char* shots[] = {"intro", "menu", "slots", "character", "prologue", "play"};
    const int frames[] = {300, 490, 535, 565, 690, 800};
    gamebinary::Headless run{.Frames = 810, .Seed = 4, .Documents = dir / "docs", .Input = dir / "input.txt"};
    for (int i = 0; i < 6; ++i) run.ShotsAt.emplace_back(frames[i], dir / (std::string(shots[i]) + ".png"));
    ASSERT_EQ(gamebinary::Run(run, dir / "out.txt"), 0) << ReadText(dir / "out.txt");

    const std::string log = ReadText(dir / "docs" / "game.log");
    const size_t title = log.find("level loaded: title.tmx");
    const size_t start = log.find("level loaded: start.tmx");
    ASSERT_NE(title, std::string::npos) << log;
    ASSERT_NE(start, std::string::npos) << log;
    EXPECT_LT(title, start);
    EXPECT_NE(log.find("prologue skipped"), std::string::npos) << log;
    for (const char* fault :
         {"unknown cue", "song missing", "sound file missing", "missing or unreadable", "cannot decode"})
        EXPECT_EQ(log.find(fault), std::string::npos) << fault << "\n" << log;

    Picture p[6];
    for (int i = 0; i < 6; ++i) {
        p[i] = Load(dir / (std::string(shots[i]) + ".png"));
        ASSERT_EQ(p[i].Width, 1280) << shots[i];
        ASSERT_EQ(p[i].Height, 720) << shots[i];
    }
    const fw::Rectangle band(0, 300, 1280, 125);  // the intro's light band, the menu's craft
    // The intro: the light picture, bright all over its band.
    EXPECT_GT(p[0].Brightness(band), 400.0);
    // The menu: the dusk landscape, darker, with the title lettering above the craft.
    EXPECT_LT(p[1].Brightness(band), 300.0);
    EXPECT_GT(p[1].Brightness(fw::Rectangle(425, 175, 425, 75)), p[1].Brightness(fw::Rectangle(425, 75, 425, 75)));
    // The slot page and the character page: their yellow headings over the dark panel.
    EXPECT_GT(p[2].YellowShare(fw::Rectangle(350, 125, 575, 63)), 0.05);
    EXPECT_GT(p[3].YellowShare(fw::Rectangle(400, 125, 475, 63)), 0.05);
    // The prologue: the panel is gone, the landscape shows where the slot cards were.
    EXPECT_GT(p[4].Brightness(fw::Rectangle(0, 0, 1280, 250)), 30.0);
    // Play: a different picture from the title's.
    EXPECT_GT(
        std::abs(p[5].Brightness(fw::Rectangle(0, 0, 1280, 720)) - p[4].Brightness(fw::Rectangle(0, 0, 1280, 720))),
        5.0);
}

// Music 80 to 60 % on the title's options, then the title's back key: the game quits at once and
// the setting is on disk; the next start comes up with it (its own shutdown writes what it has).
TEST(TitleMenuRunTest, ASettingChangedOnTheTitleOutlivesQuittingWithTheBackKey) {
    const fs::path dir = fs::path(EMBER_TEST_TMP) / "ui-title-settings-run";
    fs::remove_all(dir);
    fs::create_directories(dir / "docs");
    std::ofstream(dir / "input.txt") << "# options, the music row, two steps down, back to the menu, quit\n"
                                        "500 key tap Down\n510 key tap Enter\n"
                                        "540 key tap Down\n550 key tap Left\n560 key tap Left\n"
                                        "580 key tap Escape\n620 key tap Back\n";
    const auto run = [&](gamebinary::Headless options) {
        options.Seed = 4;
        options.Documents = dir / "docs";
        return gamebinary::Run(options, dir / "out.txt");
    };
    const auto musicOnDisk = [&]() -> int {
        fw::Storage::SetDocumentsFolder((dir / "docs").string());
        std::vector<uint8_t> bytes;
        const bool read = fw::Storage::ReadAllBytes(game::SaveFolder::SettingsPath(), bytes);
        fw::Storage::SetDocumentsFolder("");
        if (!read) return -1;
        const std::optional<game::SettingsData> settings = game::SettingsFile::ReadSettings(bytes);
        return settings ? settings->MusicVolume : -2;
    };

    const fs::path late = dir / "late.png";
    ASSERT_EQ(run({.Frames = 1500, .Input = dir / "input.txt", .ShotsAt = {{1400, late}}}), 0)
        << ReadText(dir / "out.txt");
    EXPECT_FALSE(fs::exists(late)) << "the back key on the title did not quit";
    EXPECT_EQ(musicOnDisk(), 60) << ReadText(dir / "docs" / "game.log");

    ASSERT_EQ(run({.Frames = 300}), 0) << ReadText(dir / "out.txt");
    EXPECT_EQ(musicOnDisk(), 60) << ReadText(dir / "docs" / "game.log");
}

}  // namespace
