// The gate boss's first, non-fighting appearance: it stands through a dialogue, then walks off the
// right edge of the level and the story moves on. It can be shot, and killed, but it has no fight,
// no dying phase and no defeat sequence.
// The level setup creates it; a dialogue action sends it away.
#pragma once

#include "enemies/bosses/BossFrame.h"
#include "names/Achievement.h"
#include "names/StoryBeat.h"

namespace game {

class GateBossB : public BossFrame {
public:
    static constexpr int Stand = 1;
    static constexpr int WalkAway = 2;
    static constexpr int StartHealth = 1000;
    static constexpr float HitFlashTime = 100.0f;
    static constexpr int LeftStory = StoryBeat::SentinelWalkedAway;

    explicit GateBossB(fw::Vector2 position);

    void Draw(fw::SpriteBatch& batch) override;
    void Update(const fw::GameTime& gameTime) override;
    // Any shot takes its own damage, also before anything has started.
    void TakeHit(Projectile& shot) override;
    void Die() override;
    // Walking away it may leave the view before it leaves the level: it keeps walking, so the
    // controls it holds locked come back.
    bool RunsOffView() const override { return CurrentAction == WalkAway; }

protected:
    bool Act(int action, const fw::GameTime& gameTime) override;
    int AchievementId() const override { return Achievement::None; }

private:
    void Leave();
};

}  // namespace game
