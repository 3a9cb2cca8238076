// The vent: an unhittable, harmless bar that, while it is near the camera, lets sentries out in
// waves: one wave per interval, a set number per wave, up to a total budget, and nothing while the
// level is crowded.
#pragma once

#include "enemies/Enemy.h"
#include "enemies/FoeProperties.h"

namespace game {

// Stored kind name: "Foe169".
class SentryVent : public Enemy {
public:
    // The values its level file keeps and the editor tunes.
    static const FoeProperties& FileProperties();
    static constexpr float WorkReachX = 900.0f;  // it works only this near the camera (strictly)
    static constexpr float WorkReachY = 500.0f;
    static constexpr size_t CrowdedFoes = 200;  // more foes than this end a wave early
    static constexpr int CountdownFrames = 64;  // from a release's start to the sentry's appearance
    static constexpr float SentryRise = 36.0f;  // the sentry's centre above the vent's

    explicit SentryVent(fw::Vector2 position);

    void DrawPreview(fw::SpriteBatch& batch, fw::Vector2 at) override;
    void Draw(fw::SpriteBatch& batch) override;
    void Update(const fw::GameTime& gameTime) override;
    bool SkippedByMissiles() const override { return true; }

    int ReleaseInterval = 5000;  // ms between waves; counted only near the camera
    float IntervalTimer = 0.0f;  // ms since the last wave ended
    int ReleasesPerWave = 1;
    bool Releasing = false;
    int WaveCounter = 0;       // the half-steps of the running wave
    int ReleaseCountdown = 0;  // frames, 1 to 64 before each release; 0 when none is coming
    int ReleasesLeft = 15;     // the total budget

private:
    bool NearCamera() const;
    void StepWave();
    void Release();
};

}  // namespace game
