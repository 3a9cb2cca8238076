// The wyrm's first appearance: a scene, not a fight. The same creature, longer, plays its own table
// of states (it shakes the floor, sprays shots, rises with a line of dialogue the first time,
// rattles, lunges at the hall's character and destroys him) and cannot be hurt. When its table drops
// it back into the floor it hands over to the real fight: the wyrm boss takes its place.
// A dialogue action creates it and locks the player's controls; while it plays it holds the player
// as a script does (no hit reaches him), and its end gives him back his controls.
#pragma once

#include <memory>
#include <vector>

#include "enemies/bosses/BossFrame.h"
#include "enemies/bosses/BurrowingWyrm.h"
#include "names/Achievement.h"

namespace game {

class ScriptedBoss : public BossFrame {
public:
    enum State { Pause = 0, Shake = 1, Spray = 2, Rise = 3, Fall = 4, Rattle = 5, Strike = 6 };

    static constexpr int DefaultHealth = 300;
    static constexpr int TableLength = 18;
    static constexpr int SegmentCount = 16;
    static constexpr float GroundY = 720.0f;  // where it starts and where its fall ends
    static constexpr float TopY = 300.0f;
    static constexpr float HomeX = 1400.0f;
    static constexpr int RiseScript = 1013;
    const fw::Vector2 StrikePoint{1210.0f, 490.0f};
    const fw::Vector2 WyrmStart{600.0f, 720.0f};

    explicit ScriptedBoss(fw::Vector2 position);

    void Draw(fw::SpriteBatch& batch) override;
    // Shots pass through it untouched.
    void TakeHit(Projectile&) override {}
    void Update(const fw::GameTime& gameTime) override;
    // Its scene is over: the wyrm boss takes its place with its bar full and its song, and the
    // player moves again. Once only.
    void Die() override;
    void TouchPlayer() override {}
    // The whole appearance is a scene with the controls locked: it plays on wherever the view is,
    // so the scene always reaches its end.
    bool RunsOffView() const override { return true; }

    std::shared_ptr<fw::Texture2D> SegmentTexture;
    std::vector<BurrowingWyrmSegment> Segments;
    float ShakeTime = 0.0f;
    bool DialoguePending = true;

    // The head's sheet row and frame for a state and frame.
    static int HeadRow(int state);

protected:
    bool Act(int action, const fw::GameTime& gameTime) override;
    void OnActionStart(int action) override;
    int AchievementId() const override { return Achievement::None; }

private:
    void StepShake();
    void StepSpray();
    void StepRise();
    void StepFall();
    void Climb();
    void StepRattle();
    void StepStrike();
    void StrikeTheCharacter() const;
    // Pieces of the body: count of them, each at its own point near the head, thrown sideways by
    // sign x Random(vxMin, vxMax) and upward.
    void BodyDebris(int count, int vxMin, int vxMax, int sign) const;
    void ShakeCamera();
};

}  // namespace game
