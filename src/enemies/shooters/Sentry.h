// The sentry: a tall walker that emerges from its vent (or lands) with an animation, patrols its band,
// stops to throw a boomerang along its facing at a player level with it, and breaks into large
// fragments that let three swarm hoppers out.
#pragma once

#include "enemies/Enemy.h"

namespace game {

class Level;

// Stored kind name: "Foe170".
class Sentry : public Enemy {
public:
    // What a room asks of its sentries (level/RoomRules.h).
    struct Rules {
        bool DropNoLoot = false;  // killed, it leaves no loot
    };

    // A placed one starts walking.
    // The foe a click of the foe editor places from the preview at `at`.
    static std::shared_ptr<Enemy> PlacedFromPreview(const Enemy& preview, fw::Point at, const Level& level);
    // States; the first three are also the sheet rows, the fall shows frame 12 of the landing row.
    static constexpr int Walking = 0;
    static constexpr int Shooting = 1;
    static constexpr int Landing = 2;
    static constexpr int Falling = 3;

    // Its sheet: a row of frames per state, the white copies three rows lower.
    static constexpr SpriteSheet BodySheet{.FrameWidth = 48, .FrameHeight = 32, .Origin = {16.0f, 16.0f}};
    static constexpr int StartHealth = 14;
    static constexpr float FlashMs = 100.0f;
    static constexpr int FrontContactDamage = 5;  // touched by its left side
    static constexpr int BackContactDamage = 2;
    static constexpr float WalkSpeed = 2.0f;  // also its speed away from a wall or a gate
    static constexpr float StepMs = 125.0f;
    static constexpr float LandingStepMs = 71.0f;
    static constexpr int ThrowFrame = 3;
    static constexpr int LastLandingFrame = 14;
    static constexpr int FallFrame = 12;
    static constexpr int TouchdownFrame = 9;  // a fall ends in the landing row from here
    // The throw plays up to ThrowFrame and holds it; the landing plays on to its last frame once.
    static constexpr SheetAnimation ThrowPose{.FrameMs = StepMs, .Last = ThrowFrame, .End = SheetEnd::Hold};
    static constexpr SheetAnimation LandingPose{.FrameMs = LandingStepMs, .Last = LastLandingFrame};
    static constexpr float HoldFrames = 30.0f;
    static constexpr float FallingSpeed = 2.0f;  // falling faster than this shows the fall
    static constexpr float Gravity = 0.4f;
    static constexpr float MaxFallSpeed = 12.0f;
    static constexpr float ShotSpeed = 10.0f;
    static constexpr int HoppersReleased = 3;

    explicit Sentry(fw::Vector2 position);

    void DrawPreview(fw::SpriteBatch& batch, fw::Vector2 at) override;
    void Draw(fw::SpriteBatch& batch) override;
    void Update(const fw::GameTime& gameTime) override;
    void Die() override;
    void TouchPlayer() override;
    void PlacedFromFile() override { State = Walking; }  // a placed one starts walking

    float ShotHold = 0.0f;   // frames the throwing pose is held after the throw
    bool OnGround = false;   // set by the vertical tile pass
    int State = Landing;     // a vent's sentry emerges; the reader, builder and spawners set their own
    int AttackCooldown = 0;  // frames; no throw starts while it is above 0

private:
    void Walk();
    void Shoot();
    void Land();
    void MoveAndCollide();
    void StopAtGates();
    void ClampToBand();
    float TowardPlayer() const;
};

}  // namespace game
