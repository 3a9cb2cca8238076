/*
 * Plays short generated songs and compares the state the player reports with what SDL_mixer itself
 * says. The player is static, so its song, volume and repeat flag would carry over between tests
 * if the fixture did not reset them. Tests with sound open the audio system, write a wave file,
 * load it by name and then play it, in that order. Songs without sound go through RunSilentSong,
 * which walks the same states with no mixer behind them.
 */
#include <SDL_mixer.h>

#include "fw/AudioTestSupport.h"
#include "fw/MediaPlayer.h"
#include "fw/Song.h"

namespace {

using audiotest::WaitFor;

// The base fixture is set up first and the player reset after it, so each test begins stopped, at
// full volume and not repeating.
class MediaPlayerTest : public audiotest::AudioFixture {
protected:
    void SetUp() override {
        AudioFixture::SetUp();
        fw::MediaPlayer::Reset();
    }
};

TEST_F(MediaPlayerTest, ResetStopsTheMusicAndForgetsSongVolumeAndRepeat) {
    audiotest::LogCapture quiet;
    ASSERT_TRUE(fw::AudioSystem::Open());
    WriteWav("tune.wav", 300);
    // Repeating keeps the tune from running out by itself, so the Stopped state below can only
    // come from Reset.
    fw::MediaPlayer::SetIsRepeating(true);
    fw::MediaPlayer::SetVolume(0.25f);
    fw::MediaPlayer::Play(fw::Song::Load(dir_.string(), "tune"));
    fw::MediaPlayer::Reset();
    EXPECT_EQ(fw::MediaPlayer::State(), fw::MediaState::Stopped);
    EXPECT_EQ(Mix_PlayingMusic(), 0);
    EXPECT_EQ(fw::MediaPlayer::ActiveSong(), nullptr);
    EXPECT_EQ(fw::MediaPlayer::Volume(), 1.0f);
    EXPECT_FALSE(fw::MediaPlayer::IsRepeating());
}

TEST_F(MediaPlayerTest, SongEndsUnlessRepeating) {
    audiotest::LogCapture quiet;
    ASSERT_TRUE(fw::AudioSystem::Open());
    WriteWav("tune.wav", 150);
    auto song = fw::Song::Load(dir_.string(), "tune");
    EXPECT_EQ(song->Name(), "tune");
    // A silent song stays Playing until it is stopped, so the wait for its end further down would
    // fail for the wrong reason.
    ASSERT_FALSE(song->IsSilent());

    fw::MediaPlayer::Play(song);
    EXPECT_EQ(fw::MediaPlayer::State(), fw::MediaState::Playing);
    EXPECT_EQ(fw::MediaPlayer::ActiveSong(), song);
    EXPECT_TRUE(WaitFor([] { return fw::MediaPlayer::State() == fw::MediaState::Stopped; }));
    EXPECT_EQ(fw::MediaPlayer::ActiveSong(), song);  // kept after the end

    fw::MediaPlayer::SetIsRepeating(true);
    fw::MediaPlayer::Play(song);
    // The same tune ended by itself above. Still Playing after half a second, it must have started
    // again.
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    EXPECT_EQ(fw::MediaPlayer::State(), fw::MediaState::Playing);
    fw::MediaPlayer::Stop();
    EXPECT_EQ(fw::MediaPlayer::State(), fw::MediaState::Stopped);
    EXPECT_EQ(Mix_PlayingMusic(), 0);
}

TEST_F(MediaPlayerTest, PauseAndResumeFollowTheMusic) {
    audiotest::LogCapture quiet;
    ASSERT_TRUE(fw::AudioSystem::Open());
    WriteWav("tune.wav", 300);
    fw::MediaPlayer::SetIsRepeating(true);
    fw::MediaPlayer::Play(fw::Song::Load(dir_.string(), "tune.wav"));  // the name may carry its ending
    fw::MediaPlayer::Pause();
    EXPECT_EQ(fw::MediaPlayer::State(), fw::MediaState::Paused);
    EXPECT_EQ(Mix_PausedMusic(), 1);
    fw::MediaPlayer::Resume();
    EXPECT_EQ(fw::MediaPlayer::State(), fw::MediaState::Playing);
    // Mix_PlayingMusic does not tell paused music from sounding music, so the pause flag is
    // checked separately.
    EXPECT_EQ(Mix_PausedMusic(), 0);
    EXPECT_EQ(Mix_PlayingMusic(), 1);
}

TEST_F(MediaPlayerTest, VolumeIsClampedAndReachesTheMixer) {
    ASSERT_TRUE(fw::AudioSystem::Open());
    struct Case {
        float in, out;
        int mixer;
    } cases[] = {{0.5f, 0.5f, 64}, {2.0f, 1.0f, 128}, {-1.0f, 0.0f, 0}, {0.8f, 0.8f, 102}};
    for (const auto& c : cases) {
        fw::MediaPlayer::SetVolume(c.in);
        EXPECT_FLOAT_EQ(fw::MediaPlayer::Volume(), c.out) << c.in;
        // Passing -1 asks for the mixer's volume without changing it. The mixer counts from 0 to
        // 128 and the fraction is dropped: 0.8 * 128 = 102.4 gives 102.
        EXPECT_EQ(Mix_VolumeMusic(-1), c.mixer) << c.in;
    }
}

// The state machine on its own: a song without sound (missing file, or no device).
void RunSilentSong(const std::shared_ptr<fw::Song>& song) {
    using fw::MediaPlayer;
    using fw::MediaState;
    // Pausing with nothing playing must change nothing. The helper therefore needs a stopped
    // player on entry.
    MediaPlayer::Pause();
    EXPECT_EQ(MediaPlayer::State(), MediaState::Stopped);
    MediaPlayer::Play(song);
    EXPECT_EQ(MediaPlayer::State(), MediaState::Playing);
    // With no music to run out, time alone must not end a silent song.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_EQ(MediaPlayer::State(), MediaState::Playing);
    MediaPlayer::Resume();
    EXPECT_EQ(MediaPlayer::State(), MediaState::Playing);
    MediaPlayer::Pause();
    EXPECT_EQ(MediaPlayer::State(), MediaState::Paused);
    MediaPlayer::Pause();
    EXPECT_EQ(MediaPlayer::State(), MediaState::Paused);
    MediaPlayer::Resume();
    EXPECT_EQ(MediaPlayer::State(), MediaState::Playing);
    MediaPlayer::Stop();
    EXPECT_EQ(MediaPlayer::State(), MediaState::Stopped);
    // Resume only continues a paused song; after Stop it must not start the song again, although
    // ActiveSong still returns it.
    MediaPlayer::Resume();
    EXPECT_EQ(MediaPlayer::State(), MediaState::Stopped);
    EXPECT_EQ(MediaPlayer::ActiveSong(), song);
    MediaPlayer::Play(nullptr);  // an empty song only stops
    EXPECT_EQ(MediaPlayer::State(), MediaState::Stopped);
}

TEST_F(MediaPlayerTest, MissingSongIsSilentWithItsName) {
    audiotest::LogCapture log;
    auto song = fw::Song::Load(dir_.string(), "nowhere");
    EXPECT_EQ(song->Name(), "nowhere");
    EXPECT_TRUE(song->IsSilent());
    // The second load of the same missing name must add no log line, hence a count of 1 after two
    // loads.
    fw::Song::Load(dir_.string(), "nowhere");
    EXPECT_EQ(log.CountContaining("nowhere"), 1);
    RunSilentSong(song);
}

TEST_F(MediaPlayerTest, WithoutADeviceSongsAreSilent) {
    audiotest::LogCapture log;
    // The device is taken away before loading, because whether a song is silent is already checked
    // right after Load.
    ForceNoDevice();
    WriteWav("tune.wav", 100);
    auto song = fw::Song::Load(dir_.string(), "tune");
    EXPECT_TRUE(song->IsSilent());
    EXPECT_EQ(log.CountContaining("tune"), 0);  // the file is there; only the device is not
    RunSilentSong(song);
    // The volume is remembered even with no mixer to pass it to.
    fw::MediaPlayer::SetVolume(0.4f);
    EXPECT_FLOAT_EQ(fw::MediaPlayer::Volume(), 0.4f);
}

TEST_F(MediaPlayerTest, ShutdownStopsTheMusic) {
    audiotest::LogCapture quiet;
    ASSERT_TRUE(fw::AudioSystem::Open());
    WriteWav("tune.wav", 300);
    fw::MediaPlayer::SetIsRepeating(true);
    // The reference held here keeps the song alive across Shutdown, and repeating means the music
    // would not have ended by itself.
    auto song = fw::Song::Load(dir_.string(), "tune");
    fw::MediaPlayer::Play(song);
    fw::AudioSystem::Shutdown();
    EXPECT_FALSE(fw::AudioSystem::IsOpen());
    EXPECT_EQ(fw::MediaPlayer::State(), fw::MediaState::Stopped);
    song.reset();                          // freed after the device closed
    EXPECT_TRUE(fw::AudioSystem::Open());  // and the device can open again
}

}  // namespace
