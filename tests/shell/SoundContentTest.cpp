// Every cue and song the code names has a sound of ours that loads, the looping cues loop without
// a click, and the settings' volumes reach the mixer. The names come from the name headers
// themselves, so a name added without its sound fails here.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include <SDL_mixer.h>

#include "TestFiles.h"
#include "fw/AudioEngine.h"
#include "fw/AudioTestSupport.h"
#include "fw/ContentManager.h"
#include "fw/Cue.h"
#include "fw/MediaPlayer.h"
#include "fw/Song.h"
#include "fw/SoundBank.h"
#include "level/LevelMusic.h"
#include "names/AssetNames.h"
#include "names/CueNames.h"
#include "names/SongNames.h"
#include "names/StoryBeat.h"
#include "progress/ProgressRecord.h"
#include "progress/SongTable.h"
#include "shared/Camera.h"
#include "shell/MainGame.h"
#include "shell/SettingsFile.h"
#include "ui/TitleScreen.h"

namespace game {
namespace {

namespace fs = std::filesystem;

const std::string SourceContentFolder = std::string(EMBER_SOURCE_DIR) + "/content";

using testfiles::ReadText;

// Every `Cue...` or `Song...` text constant of every header under src/ (the parts of song names
// that areas match against are not songs). Read once: the scan is not cheap in a sanitized build.
std::vector<std::string> NamedInTheCode(const std::string& family) {
    static const std::map<std::string, std::vector<std::string>> Found = [] {
        std::map<std::string, std::vector<std::string>> names;
        const std::string marker = "inline constexpr const char* ";
        for (const auto& entry : fs::recursive_directory_iterator(std::string(EMBER_SOURCE_DIR) + "/src")) {
            if (entry.path().extension() != ".h") continue;
            std::istringstream lines(ReadText(entry.path()));
            for (std::string line; std::getline(lines, line);) {
                const size_t at = line.find(marker);
                const size_t open = line.find('"');
                if (at == std::string::npos || open == std::string::npos) continue;
                const size_t nameAt = at + marker.size();
                const std::string name = line.substr(nameAt, line.find_first_of(" =", nameAt) - nameAt);
                const std::string text = line.substr(open + 1, line.find('"', open + 1) - open - 1);
                for (const char* f : {"Cue", "Song"})
                    if (name.rfind(f, 0) == 0 && name.rfind("SongPart", 0) != 0) names[f].push_back(text);
            }
        }
        for (auto& [f, list] : names) {
            std::sort(list.begin(), list.end());
            list.erase(std::unique(list.begin(), list.end()), list.end());
        }
        return names;
    }();
    auto it = Found.find(family);
    return it == Found.end() ? std::vector<std::string>{} : it->second;
}

// Mono 16-bit samples of a WAV our sound maker wrote, in -1..1.
std::vector<float> ReadWav(const fs::path& path) {
    const std::string b = ReadText(path);
    std::vector<float> out;
    if (b.size() < 44 || b.compare(0, 4, "RIFF") != 0) return out;
    for (size_t i = 44; i + 1 < b.size(); i += 2) {
        const auto v = static_cast<int16_t>(static_cast<uint8_t>(b[i]) | static_cast<uint8_t>(b[i + 1]) << 8);
        out.push_back(static_cast<float>(v) / 32767.0f);
    }
    return out;
}

class SoundContentTest : public audiotest::AudioFixture {
protected:
    void SetUp() override {
        AudioFixture::SetUp();
        ASSERT_TRUE(fw::AudioSystem::Open());
    }
    void TearDown() override {
        fw::MediaPlayer::Stop();
        fw::MediaPlayer::SetIsRepeating(false);
        AudioFixture::TearDown();
    }
};

TEST_F(SoundContentTest, TheHeadersNameTheCuesAndSongs) {
    const auto cues = NamedInTheCode("Cue");
    const auto songs = NamedInTheCode("Song");
    EXPECT_NE(std::find(cues.begin(), cues.end(), cue::CueUiSelect), cues.end());
    EXPECT_NE(std::find(songs.begin(), songs.end(), song::SongTitle), songs.end());
    EXPECT_EQ(std::find(songs.begin(), songs.end(), song::SongPartArea1), songs.end());
    EXPECT_GE(cues.size(), 40u);
    EXPECT_GE(songs.size(), 15u);
}

TEST_F(SoundContentTest, EveryCueTheCodeNamesHasASoundThatLoads) {
    audiotest::LogCapture log;
    fw::AudioEngine engine(SourceContentFolder + "/" + asset::AssetAudioEngine);
    fw::SoundBank bank(engine, SourceContentFolder + "/" + asset::AssetSoundBank);
    for (const std::string& name : NamedInTheCode("Cue")) {
        EXPECT_TRUE(bank.HasCue(name)) << name << ": no line in the sound bank (add it to a tools/sounds file)";
        EXPECT_FALSE(bank.GetCue(name)->IsSilent()) << name << ": its sound file does not load";
    }
    for (const auto& line : log.Lines()) ADD_FAILURE() << "reading the bank logged: " << line;
}

TEST_F(SoundContentTest, EverySongTheCodeNamesLoadsAndTheTitlePlays) {
    audiotest::LogCapture log;
    for (const std::string& name : NamedInTheCode("Song"))
        EXPECT_FALSE(fw::Song::Load(SourceContentFolder, name)->IsSilent())
            << name << ": no song file that loads (add tools/music/<name>.txt)";
    for (const auto& line : log.Lines()) ADD_FAILURE() << "loading the songs logged: " << line;

    fw::MediaPlayer::SetIsRepeating(true);
    fw::MediaPlayer::Play(fw::Song::Load(SourceContentFolder, song::SongTitle));
    EXPECT_EQ(Mix_PlayingMusic(), 1);
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_EQ(fw::MediaPlayer::State(), fw::MediaState::Playing);
}

// Every song the story can start has its file: at each story value, in every level, the song a
// continue starts with, the one its flight ends on (whatever the slot saved as its song, even a
// name that is no song or none) and the level's music area's song all load without a "song
// missing" line.
TEST_F(SoundContentTest, EveryStoryValuesSongLookupFindsASongThatLoads) {
    audiotest::LogCapture log;
    std::vector<std::string> levels;
    for (const auto& entry : fs::directory_iterator(SourceContentFolder + "/maps"))
        if (entry.path().extension() == ".tmx") levels.push_back(entry.path().filename().string());
    ASSERT_GE(levels.size(), 20u);
    std::vector<std::string> saved = {"", "music/", "music/none", song::SongCollapse, song::SongWyrm};
    for (const std::string& name : NamedInTheCode("Song")) saved.push_back(name);
    std::set<std::string> asked;
    for (int story = StoryBeat::NewGame; story < ProgressRecord::StoryProgressCount; ++story) {
        asked.insert(songtable::ContinueSong(story));
        for (const std::string& level : levels) {
            for (const std::string& song : saved) asked.insert(songtable::SongAfterFlight(song, level, story));
            const std::string area = LevelMusic::SongToStart(level, story, "");
            if (!area.empty()) asked.insert(area);
        }
    }
    for (const std::string& name : asked)
        EXPECT_FALSE(fw::Song::Load(SourceContentFolder, name)->IsSilent())
            << "\"" << name << "\": no song file that loads";
    for (const auto& line : log.Lines()) ADD_FAILURE() << "looking the songs up logged: " << line;
}

// The step from a looping sound's last sample back to its first is no bigger than its own steps.
TEST_F(SoundContentTest, LoopingCuesWrapWithoutAJump) {
    int loops = 0;
    for (const auto& entry : fs::directory_iterator(SourceContentFolder + "/audio/sfx")) {
        if (entry.path().extension() != ".xsb") continue;
        std::istringstream lines(ReadText(entry.path()));
        for (std::string line; std::getline(lines, line);) {
            std::istringstream words(line.substr(0, line.find('#')));
            std::string name, category, file, option;
            if (!(words >> name >> category >> file)) continue;
            bool loop = false;
            while (words >> option) loop = loop || option == "loop";
            if (!loop) continue;
            ++loops;
            const std::vector<float> x = ReadWav(entry.path().parent_path() / file);
            ASSERT_GT(x.size(), 100u) << file;
            // A smooth hum must wrap smoothly; a square wave may wrap on one of its own edges.
            float largest = 0.01f;
            for (size_t i = 1; i < x.size(); ++i) largest = std::max(largest, std::abs(x[i] - x[i - 1]));
            EXPECT_LE(std::abs(x.front() - x.back()), largest * 1.001f) << name << " clicks at its loop point";
        }
    }
    EXPECT_GE(loops, 6);
}

class ShellSoundTest : public SoundContentTest {
protected:
    void SetUp() override {
        SoundContentTest::SetUp();
        fs::create_directories(P("docs"));
        fw::Storage::SetDocumentsFolder(P("docs"));
    }
    void TearDown() override {
        fw::Storage::SetDocumentsFolder("");
        SoundContentTest::TearDown();
    }
};

// Music at 30 and sounds at 50 read from the settings file: the song plays at 30 % of the mixer's range
// and a cue at its bank volume times 50 % (the cue's own volume) times 50 % (its category).
TEST_F(ShellSoundTest, SettingsVolumesReachTheMixer) {
    audiotest::LogCapture quiet;
    SettingsFile::StoredFiles files;
    files.SettingsPresent = true;
    files.Settings = SettingsData{};
    files.Settings->MusicVolume = 30;
    files.Settings->SoundVolume = 50;

    MainGame game;
    auto engine = std::make_shared<fw::AudioEngine>(SourceContentFolder + "/" + asset::AssetAudioEngine);
    game.AudioEngine = engine;
    MainGame::SoundBank = std::make_shared<fw::SoundBank>(*engine, SourceContentFolder + "/" + asset::AssetSoundBank);
    MainGame::MusicCategory = engine->CategoryPtr(asset::AssetCategoryMusic);
    MainGame::AmbienceCategory = engine->CategoryPtr(asset::AssetCategoryAmbience);
    MainGame::SoundCategory = engine->CategoryPtr(asset::AssetCategorySound);
    SettingsFile::ApplyAll(files);
    ASSERT_FLOAT_EQ(MainGame::MusicVolume, 30.0f);
    EXPECT_FLOAT_EQ(MainGame::SoundCategory->Volume(), 0.5f);

    game.Update(fw::GameTime{});
    EXPECT_EQ(Mix_VolumeMusic(-1), 38);

    MainGame::CameraInstance = std::make_shared<Camera>(MainGame::VirtualResolutionInstance);
    MainGame::CameraInstance->View = fw::Rectangle(0, 0, 100, 100);
    Mix_HaltChannel(-1);
    MainGame::PlaySound(cue::CueUiSelect, 50.0f, 50.0f);
    int channel = -1;
    for (int c = 0; c < Mix_AllocateChannels(-1); ++c)
        if (Mix_Playing(c)) channel = c;
    ASSERT_GE(channel, 0);
    float bankVolume = 0.0f;  // the cue's line: name, category, file, volume
    std::istringstream bank(ReadText(SourceContentFolder + "/audio/sfx/ui.xsb"));
    for (std::string line; std::getline(bank, line);) {
        std::istringstream words(line);
        std::string name, category, file;
        if (words >> name >> category >> file && name == cue::CueUiSelect) words >> bankVolume;
    }
    ASSERT_GT(bankVolume, 0.0f);
    EXPECT_NEAR(Mix_Volume(channel, -1), bankVolume * 0.5f * 0.5f * MIX_MAX_VOLUME, 1.0);
}

// Once the shared content is in, the title screen's menu starts the title song, and starts it again
// after a return from play.
TEST_F(ShellSoundTest, TheTitleMenuPlaysTheTitleSong) {
    audiotest::LogCapture quiet;
    MainGame game;
    fw::ContentManager content(SourceContentFolder);
    MainGame::Content = &content;
    MainGame::ContentLoaded = true;
    fw::MediaPlayer::SetIsRepeating(true);
    auto title = TitleScreen::Instance(&game);
    // The menu starts as the intro's cover has come back.
    const auto menuStarts = [&title] {
        title->Reset();
        title->page = TitleScreen::PageIntroCover;
        title->Update(fw::GameTime{});
    };
    menuStarts();
    ASSERT_TRUE(fw::MediaPlayer::ActiveSong());
    EXPECT_EQ(fw::MediaPlayer::ActiveSong()->Name(), song::SongTitle);
    EXPECT_EQ(MainGame::CurrentSong, fw::MediaPlayer::ActiveSong());
    EXPECT_EQ(Mix_PlayingMusic(), 1);

    fw::MediaPlayer::Stop();
    title->Update(fw::GameTime{});
    EXPECT_EQ(Mix_PlayingMusic(), 0);  // the menu is still up: nothing restarts it
    menuStarts();
    EXPECT_EQ(Mix_PlayingMusic(), 1);
    MainGame::Content = nullptr;
}

}  // namespace
}  // namespace game
