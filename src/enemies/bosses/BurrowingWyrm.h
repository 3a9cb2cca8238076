// The burrowing wyrm: a head with a column of ten wriggling segments hanging below it. It dives into
// the floor, comes up in the player's half of its hall throwing up dust, spits arcing shots, lets out
// swarms of hornets and, as its health falls, wakes the hall's wall hatches. Its defeat is its own:
// it climbs out, sheds its segments one by one and blows apart.
// Its scripted first appearance creates it when that appearance ends.
#pragma once

#include <memory>
#include <vector>

#include "enemies/bosses/BossFrame.h"
#include "names/Achievement.h"
#include "names/AcquiredItem.h"
#include "names/StoryBeat.h"

namespace game {

// One body segment: its sideways displacement and the direction it moves in (+1 or -1).
struct BurrowingWyrmSegment {
    BurrowingWyrmSegment(int offset, int step) : Offset(offset), Step(step) {}
    int Offset = 0;
    int Step = 1;
};

// Stored kind name: "Boss96".
class BurrowingWyrm : public BossFrame {
public:
    enum Action {
        Pause = 0,
        Idle = 1,
        Fan = 2,
        Brood = 3,
        Volley = 4,
        Rise = 5,
        Dive = 6,
        Shudder = 7,
        Burrow = 8,
        Defeat = 10,  // only Die sets it
    };

    static constexpr int DefaultHealth = 150;
    static constexpr int TableLength = 26;
    static constexpr int SegmentCount = 10;
    static constexpr float DivedY = 720.0f;
    static constexpr float RisenY = 350.0f;
    static constexpr float DustY = 650.0f;
    static constexpr float HitFlashTime = 60.0f;
    static constexpr int FirstShotSpeed = 7;
    static constexpr int FirstSpawnerStage = 6;
    static constexpr float ShakeStart = 5.0f;
    static constexpr float RisenBelowY = 500.0f;   // risen (its head above this), its body column hurts
    static constexpr float BodyHalfWidth = 48.0f;  // ... a player whose centre is nearer its centre
    static constexpr float SwayStep = 0.5f;        // world units a frame the head sways with its neck
    static constexpr int DefeatStoryValue = StoryBeat::SwarmQueenDefeated;
    static constexpr int RewardOffer = AcquiredItem::ScatterGun;
    static constexpr float RewardSplitX = 1040.0f;
    // Its pictures (the scripted wyrm of the scenes shows them too): the head, a row of frames per
    // action, and one body segment.
    static constexpr SpriteSheet HeadSheet{.FrameWidth = 50, .FrameHeight = 52, .Origin = {25.0f, 32.0f}};
    static constexpr SpriteSheet SegmentSheet{.WholeTexture = true, .Origin = {11.0f, 5.0f}};
    static constexpr int FlashRowShift = 5;  // the white copy of rows 0..4 lies five rows lower

    explicit BurrowingWyrm(fw::Vector2 position);

    void Draw(fw::SpriteBatch& batch) override;
    // Every shot hurts, at 1.3 times its damage; its impact sprays at the wyrm.
    void TakeHit(Projectile& shot) override;
    void Update(const fw::GameTime& gameTime) override;
    void Die() override;
    void TouchPlayer() override;

    std::shared_ptr<fw::Texture2D> SegmentTexture;
    std::vector<BurrowingWyrmSegment> Segments;
    int ShotSpeed = FirstShotSpeed;
    float ShakeTime = 0.0f;
    int SpawnerStage = FirstSpawnerStage;
    bool AltFan = false;

    // The damage a shot of this damage does (1.3 as a single-precision factor, truncated).
    static int ScaledDamage(int damage);
    // The head's sheet row for an action (before the flash shift).
    static int HeadRow(int action);
    // Shared with the scripted first appearance: the body's wriggle (each segment one unit along its
    // direction, turning beyond 27) and the sway of the head with its neck; and the dust thrown up
    // from the floor under a head at x, in pairs of pieces from the given number of points.
    static void WriggleBody(std::vector<BurrowingWyrmSegment>& body, fw::Vector2& position);
    static void ThrowDust(float x, int facing, int points);

protected:
    bool Act(int action, const fw::GameTime& gameTime) override;
    void OnActionStart(int action) override;
    int AchievementId() const override { return Achievement::BurrowingWyrmDefeated; }

private:
    // Actions (BurrowingWyrmActions.cpp).
    void StepCount(int last);
    void StepFan();
    void FireFan();
    void StepBrood();
    void StepVolley();
    void VolleySparks() const;
    void StepRise();
    void StepDive();
    void Climb();
    void StepShudder();
    void StepBurrow();
    // The per-frame steps after the action (BurrowingWyrm.cpp).
    void BodyContact() const;
    void WakeSpawners();
    void FaceThePlayer();
    void StepShake();
    // The defeat (BurrowingWyrmDefeat.cpp).
    void StepDefeat();
    void ShedSegment();
    void BodyDebris() const;
    void Explode();
};

}  // namespace game
