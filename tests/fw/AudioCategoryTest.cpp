/*
 * Checks how category volumes are stored and how they reach the mixer. The first test uses a lone
 * category and no engine; the second writes a sound and a bank to the fixture's folder, plays a
 * cue through an engine and reads the channel volume back from SDL_mixer. Volumes change while the
 * cue plays, so each expected number builds on the settings left by the steps before it.
 */
#include <cmath>
#include <limits>

#include <SDL_mixer.h>

#include "fw/AudioCategory.h"
#include "fw/AudioEngine.h"
#include "fw/AudioTestSupport.h"
#include "fw/Cue.h"
#include "fw/SoundBank.h"

namespace {

// The mixer volume (0..128) of the one channel that plays.
int PlayingVolume() {
    int volume = -1, playing = 0;
    for (int i = 0; i < Mix_AllocateChannels(-1); ++i)
        if (Mix_Playing(i)) {
            ++playing;
            volume = Mix_Volume(i, -1);
        }
    // Any count but one gives a value below the mixer's range, so it can't pass for a volume: no
    // channel gives -100, two give -102.
    return playing == 1 ? volume : -playing - 100;
}

TEST(AudioCategoryTest, VolumeIsNeverNegative) {
    fw::AudioCategory c("Music", 0.5f);
    EXPECT_EQ(c.Name(), "Music");
    EXPECT_FLOAT_EQ(c.Volume(), 0.5f);
    struct Case {
        float in, out;
    } cases[] = {
        {0.8f, 0.8f}, {0.0f, 0.0f}, {-1.0f, 0.0f}, {2.5f, 2.5f}, {std::numeric_limits<float>::quiet_NaN(), 0.0f}};
    for (const auto& k : cases) {
        c.SetVolume(k.in);
        EXPECT_FLOAT_EQ(c.Volume(), k.out) << k.in;
    }
}

class AudioCategoryPlayTest : public audiotest::AudioFixture {};

// Category, bank and cue volumes multiply, and a playing sound follows a category change at once.
TEST_F(AudioCategoryPlayTest, CategoryScalesPlayingCues) {
    audiotest::LogCapture quiet;
    WriteWav("hum.wav", 300);
    Write("bank.txt", "hum Ambience hum.wav loop 0.5\n");
    fw::AudioEngine engine(P("none"));
    ASSERT_FALSE(engine.IsSilent());
    fw::SoundBank bank(engine, P("bank.txt"));
    fw::AudioCategory& ambience = engine.GetCategory("Ambience");
    ambience.SetVolume(0.5f);
    auto cue = bank.GetCue("hum");
    cue->SetVolume(0.5f);
    cue->Play();
    EXPECT_EQ(PlayingVolume(), 16);  // 0.5 * 0.5 * 0.5 * 128
    ambience.SetVolume(1.0f);
    EXPECT_EQ(PlayingVolume(), 32);
    ambience.SetVolume(0.0f);
    EXPECT_EQ(PlayingVolume(), 0);
    EXPECT_TRUE(cue->IsPlaying());  // silenced, not stopped
    ambience.SetVolume(8.0f);
    // The category keeps its 8 and the product is what gets capped: 0.5 * 0.5 * 8 = 2 gives 128
    // here, while the cue at 0.125 below gives 0.5, so 64.
    EXPECT_EQ(PlayingVolume(), 128);              // never louder than full
    engine.GetCategory("Sound").SetVolume(0.1f);  // another category leaves it alone
    EXPECT_EQ(PlayingVolume(), 128);
    cue->SetVolume(0.25f);
    EXPECT_EQ(PlayingVolume(), 128);  // 0.25 * 0.5 * 8 = 1
    cue->SetVolume(0.125f);
    EXPECT_EQ(PlayingVolume(), 64);
    cue->Stop(true);
}

}  // namespace
