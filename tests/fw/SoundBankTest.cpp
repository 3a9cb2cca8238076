/*
 * Checks how a sound bank is read from its text files and how its cues behave. Each test writes
 * its files into the fixture's folder, builds an engine and then a bank on it, and compares cues
 * with the captured log. The engine is declared before the bank that uses it, so it is also
 * destroyed after it. Faults in the data are expected to cost a log line and at worst a missing or
 * silent cue, while the rest of the bank still loads.
 */
#include <SDL_mixer.h>

#include "fw/AudioEngine.h"
#include "fw/AudioTestSupport.h"
#include "fw/Cue.h"
#include "fw/SoundBank.h"

namespace {

class SoundBankTest : public audiotest::AudioFixture {};

TEST_F(SoundBankTest, MalformedLinesAreLoggedAndSkipped) {
    audiotest::LogCapture log;
    WriteWav("a.wav", 50);
    Write("engine.txt", "category Sound\ncategory Music\n");
    Write("bank.txt",
          "# a comment line\n"
          "\n"
          "good     Sound a.wav            # trailing comment\n"
          "looped   Sound a.wav loop 0.5\n"
          "swapped  Sound a.wav 0.25 loop\n"
          "short    Sound\n"
          "badopt   Sound a.wav loud\n"
          "badvol   Sound a.wav -1\n"
          "hugevol  Sound a.wav 1e9\n"
          "twice    Sound a.wav loop loop\n"
          "good     Music a.wav\n");
    fw::AudioEngine engine(P("engine.txt"));
    fw::SoundBank bank(engine, P("bank.txt"));
    EXPECT_EQ(bank.CueCount(), 3u);
    for (const char* name : {"good", "looped", "swapped"}) EXPECT_TRUE(bank.HasCue(name)) << name;
    for (int line : {6, 7, 8, 9, 10, 11})
        EXPECT_EQ(log.CountContaining("bank.txt:" + std::to_string(line) + ":"), 1) << line;
    // Together with the loop above, a total of six shows that none of the accepted lines was
    // logged.
    EXPECT_EQ(log.CountContaining("bank.txt:"), 6);
    EXPECT_TRUE(bank.GetCue("looped")->IsLooping());
    EXPECT_TRUE(bank.GetCue("swapped")->IsLooping());
    EXPECT_FALSE(bank.GetCue("good")->IsLooping());
}

// A bank made of group banks, with the faults a hand-edited or half-regenerated bank can have:
// each is one log line naming its file and line, and every good cue still loads.
TEST_F(SoundBankTest, IncludedBanksAndTheirFaultsAreLoggedNeverFatal) {
    audiotest::LogCapture log;
    WriteWav("a.wav", 40);
    std::filesystem::create_directories(P("sfx"));
    WriteWav("sfx/b.wav", 40);
    Write("engine.txt", "category Sfx\ncategory Ambient\n");
    Write("bank.txt",
          "include sfx/*.xsb\n"
          "include none/*.xsb\n"
          "include loop.txt\n"
          "first Sfx a.wav\n");
    // A file that includes itself would never finish loading without a limit on the depth.
    Write("loop.txt", "include loop.txt\n");
    // Sound paths are taken from the folder of the bank file that names them: b.wav exists only in
    // sfx. The jump here wins over the one in two.xsb, so one.xsb has to be read first.
    Write("sfx/one.xsb",
          "jump Sfx b.wav\n"
          "hum Ambient b.wav loop 0.5\n"
          "odd Weird b.wav\n"
          "gone Sfx missing.wav\n");
    Write("sfx/two.xsb", "jump Sfx b.wav 0.2\nland Sfx b.wav\n");
    // This file does not match the *.xsb pattern, so its cue must not appear.
    Write("sfx/skip.txt", "never Sfx b.wav\n");
    fw::AudioEngine engine(P("engine.txt"));
    // The IsSilent checks below can tell a loaded sound from a missing one only if the engine
    // itself has sound.
    ASSERT_FALSE(engine.IsSilent());
    fw::SoundBank bank(engine, P("bank.txt"));

    struct Expect {
        const char* where;
        const char* says;
    } lines[] = {
        {"one.xsb:3:", "unknown category 'Weird'"}, {"missing.wav", "missing"},
        {"two.xsb:1:", "'jump' already defined"},   {"bank.txt:2:", "matches no file"},
        {"loop.txt:1:", "nested too deep"},
    };
    for (const auto& e : lines) {
        // Both texts must stand in the same log line, which two separate counts could not show.
        int found = 0;
        for (const auto& l : log.Lines())
            found += l.find(e.where) != std::string::npos && l.find(e.says) != std::string::npos;
        EXPECT_EQ(found, 1) << e.where << " " << e.says;
    }
    for (const char* name : {"first", "jump", "hum", "odd", "gone", "land"}) EXPECT_TRUE(bank.HasCue(name)) << name;
    EXPECT_FALSE(bank.HasCue("never"));
    // One cue from bank.txt, four from one.xsb and land from two.xsb make six; the second jump
    // adds none.
    EXPECT_EQ(bank.CueCount(), 6u);
    EXPECT_FALSE(bank.GetCue("odd")->IsSilent());  // an unknown category still sounds, at volume 1
    EXPECT_FLOAT_EQ(engine.GetCategory("Weird").Volume(), 1.0f);
    EXPECT_TRUE(bank.GetCue("gone")->IsSilent());
    EXPECT_TRUE(bank.GetCue("hum")->IsLooping());
    EXPECT_FALSE(bank.GetCue("jump")->IsSilent());
}

TEST_F(SoundBankTest, UnknownCueIsLoggedOnceAndSilent) {
    audiotest::LogCapture log;
    WriteWav("a.wav", 50);
    Write("bank.txt", "good Sound a.wav\n");
    // No test file has this name, so the engine has to run without a category list.
    fw::AudioEngine engine(P("none"));
    fw::SoundBank bank(engine, P("bank.txt"));
    const std::string unknown = "unknown-" + dir_.filename().string();
    auto cue = bank.GetCue(unknown);
    EXPECT_EQ(cue->Name(), unknown);
    EXPECT_TRUE(cue->IsSilent());
    bank.PlayCue(unknown);
    bank.PlayCue(unknown, 0.5f);
    // One GetCue and two PlayCue calls ask for the missing name, yet it is logged a single time.
    EXPECT_EQ(log.CountContaining(unknown), 1);
    EXPECT_NE(bank.GetCue("good"), bank.GetCue("good"));  // each call is a new instance
}

TEST_F(SoundBankTest, MissingSoundFileIsLoggedOncePerFile) {
    audiotest::LogCapture log;
    Write("bank.txt", "one Sound sub/missing.ogg\ntwo Sound sub/missing.ogg loop\n");
    fw::AudioEngine engine(P("none"));
    fw::SoundBank bank(engine, P("bank.txt"));
    EXPECT_EQ(bank.CueCount(), 2u);
    // Two cues name the same missing file, and it is reported once for both. Each cue still
    // exists, but silent.
    EXPECT_EQ(log.CountContaining("missing.ogg"), 1);
    EXPECT_TRUE(bank.GetCue("one")->IsSilent());
    EXPECT_TRUE(bank.GetCue("two")->IsSilent());
}

TEST_F(SoundBankTest, UndecodableSoundIsSilent) {
    audiotest::LogCapture log;
    Write("noise.wav", "this is not a wave file at all");
    Write("bank.txt", "bad Sound noise.wav\n");
    fw::AudioEngine engine(P("none"));
    ASSERT_FALSE(engine.IsSilent());
    fw::SoundBank bank(engine, P("bank.txt"));
    auto cue = bank.GetCue("bad");
    EXPECT_TRUE(cue->IsSilent());
    EXPECT_EQ(log.CountContaining("noise.wav"), 1);
    // A silent cue still accepts Play and then reports that it is playing, so callers need no
    // special case for it.
    cue->Play();
    EXPECT_TRUE(cue->IsPlaying());
}

TEST_F(SoundBankTest, MissingBankFileGivesAnEmptyBank) {
    audiotest::LogCapture log;
    fw::AudioEngine engine(P("none"));
    fw::SoundBank bank(engine, P("no-bank.txt"));
    EXPECT_EQ(bank.CueCount(), 0u);
    EXPECT_EQ(log.CountContaining("no-bank.txt"), 1);
    // Even an empty bank hands out a cue object, which can be used without a null check.
    EXPECT_TRUE(bank.GetCue("x")->IsSilent());
}

// The banks are loaded and played from worker threads while the frame loop plays too.
TEST_F(SoundBankTest, PlayingFromManyThreadsIsSafe) {
    audiotest::LogCapture quiet;
    WriteWav("a.wav", 30);
    Write("bank.txt", "a Sound a.wav\nb Ambience a.wav loop\n");
    fw::AudioEngine engine(P("none"));
    fw::SoundBank bank(engine, P("bank.txt"));
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&, t] {
            for (int i = 0; i < 100; ++i) {
                bank.PlayCue("a", 0.5f);
                auto cue = bank.GetCue("b");
                cue->Play();
                // Threads 1 and 3 set the volume of Sound, 0 and 2 that of Ambience, in steps from
                // 0 to 0.9, while other threads play in both.
                engine.GetCategory(t % 2 ? "Sound" : "Ambience").SetVolume(static_cast<float>(i % 10) / 10.0f);
                cue->Pause();
                cue->Stop(i % 2 == 0);
                engine.Update();
            }
        });
    for (auto& t : threads) t.join();
    // Mix_Playing(-1) counts the busy channels. Cue b loops and would never end by itself, so
    // reaching 0 shows that each Stop took effect. The wait lets the last one-shot sounds run out.
    EXPECT_TRUE(audiotest::WaitFor([] { return Mix_Playing(-1) == 0; }));
}

}  // namespace
