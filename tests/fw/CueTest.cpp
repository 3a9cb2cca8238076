/*
 * Drives fw::Cue through its states with short generated sounds and checks both the cue's answers
 * and SDL_mixer's own channel counts. The fixture writes the sounds and a bank file; MakeBank then
 * builds the engine and the bank, from which cues are fetched by name. Because playback runs in
 * real time, the tests poll with WaitFor or sleep past a sound's length. Cues without a usable
 * sound must go through the same states, driven by calls alone.
 */
#include <SDL_mixer.h>

#include "fw/AudioEngine.h"
#include "fw/AudioTestSupport.h"
#include "fw/Cue.h"
#include "fw/SoundBank.h"

namespace {

using audiotest::WaitFor;

// With -1 the mixer counts all busy channels, and a paused channel still counts as busy, so zero
// means the sounds have really ended or been halted.
int PlayingChannels() { return Mix_Playing(-1); }

class CueTest : public audiotest::AudioFixture {
protected:
    // The two "gone" entries name a file that is not written here, which gives the bank entries
    // whose sound cannot load.
    void SetUp() override {
        AudioFixture::SetUp();
        WriteWav("short.wav", 80);
        WriteWav("long.wav", 400);
        Write("bank.txt",
              "blip   Sound short.wav\n"
              "hum    Sound long.wav loop\n"
              "gone   Sound missing.wav\n"
              "humgone Sound missing.wav loop\n");
    }
    // Members are destroyed in reverse order, so the bank, built on *engine_, goes before the
    // engine.
    std::unique_ptr<fw::AudioEngine> engine_;
    std::unique_ptr<fw::SoundBank> bank_;
    // Kept out of SetUp so that a test can start its log capture, or take the device away, before
    // the engine is constructed.
    void MakeBank() {
        engine_ = std::make_unique<fw::AudioEngine>(P("engine-settings-absent"));
        bank_ = std::make_unique<fw::SoundBank>(*engine_, P("bank.txt"));
    }
};

TEST_F(CueTest, OneShotCueStopsWhenItsSoundEnds) {
    audiotest::LogCapture quiet;
    MakeBank();
    ASSERT_FALSE(engine_->IsSilent()) << "the dummy audio driver always opens";
    auto cue = bank_->GetCue("blip");
    EXPECT_TRUE(cue->IsCreated());
    EXPECT_TRUE(cue->IsPrepared());
    EXPECT_FALSE(cue->IsSilent());
    cue->Play();
    EXPECT_TRUE(cue->IsPlaying());
    EXPECT_FALSE(cue->IsPrepared());
    EXPECT_TRUE(WaitFor([&] { return cue->IsStopped(); }));
    EXPECT_EQ(PlayingChannels(), 0);
    cue->Play();  // a finished cue can be played again
    EXPECT_TRUE(cue->IsPlaying());
    EXPECT_TRUE(WaitFor([&] { return cue->IsStopped(); }));
}

TEST_F(CueTest, LoopingCuePausesResumesAndStops) {
    audiotest::LogCapture quiet;
    MakeBank();
    ASSERT_FALSE(engine_->IsSilent());
    auto cue = bank_->GetCue("hum");
    cue->Play();
    std::this_thread::sleep_for(std::chrono::milliseconds(600));  // longer than the sound
    EXPECT_TRUE(cue->IsPlaying());
    cue->Pause();
    EXPECT_TRUE(cue->IsPaused());
    EXPECT_FALSE(cue->IsPlaying());
    EXPECT_EQ(Mix_Paused(-1), 1);
    cue->Pause();  // pausing twice changes nothing
    cue->Play();   // nor does playing a paused cue
    EXPECT_TRUE(cue->IsPaused());
    cue->Resume();
    EXPECT_TRUE(cue->IsPlaying());
    EXPECT_EQ(Mix_Paused(-1), 0);
    // True asks for an immediate stop, so the channel count can be checked right away without
    // polling.
    cue->Stop(true);
    EXPECT_TRUE(cue->IsStopped());
    EXPECT_EQ(PlayingChannels(), 0);
    // Resume only applies to a paused cue; it must not restart a stopped one.
    cue->Resume();
    EXPECT_TRUE(cue->IsStopped());
}

TEST_F(CueTest, StoppingAPausedCueFreesItsChannel) {
    audiotest::LogCapture quiet;
    MakeBank();
    ASSERT_FALSE(engine_->IsSilent());
    auto cue = bank_->GetCue("hum");
    cue->Play();
    cue->Pause();
    cue->Stop(false);  // a fade would never end on a paused channel
    EXPECT_TRUE(cue->IsStopped());
    EXPECT_TRUE(WaitFor([] { return PlayingChannels() == 0; }));
}

TEST_F(CueTest, DroppingALoopingCueSilencesIt) {
    audiotest::LogCapture quiet;
    MakeBank();
    ASSERT_FALSE(engine_->IsSilent());
    bank_->PlayCue("hum");  // nobody keeps it
    // Checked without WaitFor: the loop has to be cut by the time PlayCue's statement ends, since
    // nothing else could stop it later.
    EXPECT_EQ(PlayingChannels(), 0);
    bank_->PlayCue("blip");  // a one-shot plays out
    EXPECT_EQ(PlayingChannels(), 1);
    EXPECT_TRUE(WaitFor([] { return PlayingChannels() == 0; }));
}

// A finished cue must not mistake the next sound on its old channel for its own.
TEST_F(CueTest, ReusedChannelDoesNotReviveAFinishedCue) {
    audiotest::LogCapture quiet;
    MakeBank();
    ASSERT_FALSE(engine_->IsSilent());
    auto first = bank_->GetCue("blip");
    first->Play();
    // Waits on the mixer instead of first->IsStopped(), because asking the cue could let it note
    // its own end before the channel is reused.
    ASSERT_TRUE(WaitFor([] { return PlayingChannels() == 0; }));  // finished, not yet looked at
    auto second = bank_->GetCue("hum");
    second->Play();
    EXPECT_TRUE(first->IsStopped());
    EXPECT_TRUE(second->IsPlaying());
    first->Stop(true);  // must not cut the other cue's sound
    EXPECT_TRUE(second->IsPlaying());
    EXPECT_EQ(PlayingChannels(), 1);
}

// Without a sound the cue follows the calls alone, in every state.
void RunSilentStateMachine(fw::Cue& cue) {
    EXPECT_TRUE(cue.IsPrepared());
    cue.Pause();
    EXPECT_TRUE(cue.IsPrepared());
    cue.Play();
    EXPECT_TRUE(cue.IsPlaying());
    // Outlasts the 80 given to short.wav, so a silent one-shot must not end by itself either; only
    // Stop ends it.
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
    EXPECT_TRUE(cue.IsPlaying());
    cue.Pause();
    EXPECT_TRUE(cue.IsPaused());
    cue.Resume();
    EXPECT_TRUE(cue.IsPlaying());
    cue.Stop();
    EXPECT_TRUE(cue.IsStopped());
    cue.Pause();
    EXPECT_TRUE(cue.IsStopped());
    cue.Play();
    EXPECT_TRUE(cue.IsPlaying());
}

TEST_F(CueTest, MissingSoundFileKeepsTheStateMachine) {
    audiotest::LogCapture quiet;
    MakeBank();
    // A one-shot without its file, a loop without its file, and a name the bank does not list at
    // all.
    for (const char* name : {"gone", "humgone", "no-such-cue"}) {
        SCOPED_TRACE(name);
        auto cue = bank_->GetCue(name);
        EXPECT_EQ(cue->Name(), name);
        EXPECT_TRUE(cue->IsSilent());
        RunSilentStateMachine(*cue);
    }
    EXPECT_EQ(PlayingChannels(), 0);
}

TEST_F(CueTest, WithoutADeviceEveryCueKeepsTheStateMachine) {
    audiotest::LogCapture quiet;
    // Has to precede MakeBank, because the engine is constructed there.
    ForceNoDevice();
    MakeBank();
    EXPECT_TRUE(engine_->IsSilent());
    for (const char* name : {"blip", "hum"}) {
        SCOPED_TRACE(name);
        auto cue = bank_->GetCue(name);
        RunSilentStateMachine(*cue);
    }
}

TEST_F(CueTest, VolumeVariableAndUnknownVariables) {
    audiotest::LogCapture log;
    MakeBank();
    auto cue = bank_->GetCue("blip");
    cue->SetVariable("Volume", 0.25f);
    EXPECT_FLOAT_EQ(cue->Volume(), 0.25f);
    EXPECT_FLOAT_EQ(cue->GetVariable("Volume"), 0.25f);
    cue->SetVolume(-3.0f);
    // Negative volumes are clamped to zero, not stored as given.
    EXPECT_FLOAT_EQ(cue->Volume(), 0.0f);
    cue->SetVariable("Pitch", 1.0f);
    cue->SetVariable("Pitch", 2.0f);
    // Two writes to the unknown variable leave a single log line, so setting one each frame would
    // not flood the log.
    EXPECT_EQ(log.CountContaining("Pitch"), 1);
}

}  // namespace
