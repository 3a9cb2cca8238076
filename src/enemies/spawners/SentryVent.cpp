/*
 * Runs a vent as a small state machine driven by Update: while the camera is near, it alternates
 * between counting the interval and stepping a wave, and otherwise everything freezes in place.
 * StepWave counts half-steps and starts a countdown for each release, whose end calls Release to
 * add a sentry to the current level's foe list and take one from the budget. The interval timer
 * restarts when a wave ends, not when it begins.
 */
#include "enemies/spawners/SentryVent.h"

#include "enemies/shooters/Sentry.h"
#include "fw/Random.h"
#include "fw/SpriteBatch.h"
#include "level/Level.h"
#include "level/LevelKeys.h"
#include "names/KindNames.h"
#include "shared/Camera.h"
#include "shared/GameState.h"

namespace game {

SentryVent::SentryVent(fw::Vector2 position) {
    KindName = kind::KindSentryVent;
    Position = SpawnPosition = position;
    Health = 10;  // never used: nothing hurts it
    Size = {192.0f, 16.0f};
    Depth = 93.0f + static_cast<float>(GameState::SharedRandom.Next(0, 100)) / 100.0f;
}

// A white bar whose top edge is centred on the position.
void SentryVent::DrawPreview(fw::SpriteBatch& batch, fw::Vector2 at) {
    const int w = static_cast<int>(Size.X);
    const int h = static_cast<int>(Size.Y);
    DrawFrame(batch, GameState::BlankTexture, PlainBox(w, h, fw::Vector2(static_cast<float>(w / 2), 0.0f)), at, 0,
              {.Depth = Depth});
}

void SentryVent::Draw(fw::SpriteBatch& batch) { DrawPreview(batch, Position); }

bool SentryVent::NearCamera() const {
    const Camera* camera = GameState::CameraInstance.get();
    if (!camera) return false;
    const fw::Vector2 c = camera->Position;
    return Position.X > c.X - WorkReachX && Position.X < c.X + WorkReachX && Position.Y > c.Y - WorkReachY &&
           Position.Y < c.Y + WorkReachY;
}

void SentryVent::Update(const fw::GameTime& gameTime) {
    if (!NearCamera()) return;
    if (Releasing) {
        StepWave();
    } else if (IntervalTimer < static_cast<float>(ReleaseInterval)) {
        IntervalTimer += static_cast<float>(gameTime.ElapsedGameTime.Milliseconds());
    } else {
        Releasing = true;
        // A wave of n releases takes 2n + 1 half-steps. For n = 2 the counter starts at 5, begins
        // releases on reaching 4 and 2, and ends the wave on reaching 1.
        WaveCounter = 2 * ReleasesPerWave + 1;
    }
}

void SentryVent::StepWave() {
    // The budget can run out in mid-wave. Releasing then stays true, so the interval is not
    // counted and the vent rests for as long as ReleasesLeft is below 1.
    if (ReleasesLeft < 1) return;  // spent
    const Level* level = GameState::CurrentLevel.get();
    // A crowded level ends the wave once a release already counting down is out.
    if (level && level->Foes.size() > CrowdedFoes) WaveCounter = 2;
    if (ReleaseCountdown >= 1) {
        // Half-steps stand still during a countdown. It runs from 1 to 64, so the sentry appears
        // 63 updates after the one that started it.
        if (++ReleaseCountdown >= CountdownFrames) Release();
        return;
    }
    // Every other half-step starts a release; a wave of none (0 per wave from a file) starts none.
    if (--WaveCounter % 2 == 0 && WaveCounter > 0) ReleaseCountdown = 1;
    if (WaveCounter <= 1) {
        Releasing = false;
        IntervalTimer = 0.0f;
    }
}

void SentryVent::Release() {
    fw::Random& random = GameState::SharedRandom;
    auto sentry = std::make_shared<Sentry>(Position - fw::Vector2(0.0f, SentryRise));
    const int whole = random.Next(65, 80);
    sentry->Depth = static_cast<float>(whole) + static_cast<float>(random.Next(0, 1000)) / 1000.0f;
    if (Level* level = GameState::CurrentLevel.get()) level->Foes.push_back(sentry);
    --ReleasesLeft;
    ReleaseCountdown = 0;
}

const FoeProperties& SentryVent::FileProperties() {
    static const FoeProperties Properties{{
        foefile::VentWidth(),
        foefile::ReleaseCount(&SentryVent::ReleasesPerWave, key::KeySentryVentCount),
        foefile::ReleaseInterval(&SentryVent::ReleaseInterval, key::KeySentryVentInterval),
        foefile::ReleaseSupply(&SentryVent::ReleasesLeft, key::KeySentryVentSupply),
    }};
    return Properties;
}

}  // namespace game
