// What the six missiles share: they fly along a heading in degrees (0 up, 90 right, growing
// clockwise) rather than by their velocity, speeding up each update to a cap, and the homing kinds
// turn their heading toward a target a little each update. The kinds are the steps in their own
// order (their Update), their wall reaction and their drawing.
#pragma once

#include "combat/Projectile.h"

namespace game {

enum class ShotRole;

class MissileShot : public Projectile {
public:
    static constexpr float TurnRateStart = 2.6f;
    static constexpr float RampStep = 0.11f;
    static constexpr int FoeHomingWindow = 300;  // updates a foe missile homes for
    static constexpr int SmokeRate = 5;
    static constexpr fw::Color SmokeBlue = fw::Color::FromInts(60, 180, 235);
    static constexpr fw::Color SmokeYellow = fw::Color::FromInts(230, 220, 60);
    // The boss missiles that chase the player lose this much turn rate an update, down to their floor.
    static constexpr float ChaseTurnStep = 0.02f;
    // A homing step snaps onto a target this near and holds while the target is in the band behind it.
    static constexpr float HomingSnapBand = 3.0f;  // degrees
    static constexpr float HomingBehindLow = 178.0f;
    static constexpr float HomingBehindHigh = 182.0f;
    static constexpr int BlastHalf = 32;  // half the side of the boss missiles' blast square

    // A sheet whose frames point right, drawn turned by the heading: its asset and its frames (their
    // size, the pivot, the scale).
    struct TurnedSheet {
        const char* Asset;
        SpriteSheet Frames;
    };
    // The sheet of the missile gun's missiles and the gate boss's missile.
    static const TurnedSheet MissileSheet;

    float Heading = 0.0f;       // degrees
    float TargetAngle = 90.0f;  // degrees, from the latest homing step
    float Speed = 0.0f;
    float TurnRate = TurnRateStart;  // degrees per homing step
    int HomingDelay = 0;             // homing runs once it is below 1

protected:
    // The delay falls by 1; once it is below 1 (and, with a window, above its end) the heading turns
    // the short way toward the target offset (dx, dy), snapping when within 3 degrees and holding
    // when the target is 178 to 182 degrees off; then, while the delay is below 1, it is wrapped
    // into 0..360 once.
    void HomingStep(int dx, int dy, bool window);
    void RampSpeed(float cap);
    void DecayTurnRate(float step, float floor);
    // Position += the heading's direction x speed.
    void Move();
    // One puff of smoke where the missile now is.
    void Smoke(fw::Color tint);
    void CullOutsideView();
    void AnimateFrames(const fw::GameTime& gameTime, int frameMs, int frameCount);
    // The 16x16 box against each closed barrier of the role (shutter or gate): the wall reaction and
    // the wall cue for each one met.
    void HitBarriers(ShotRole barrier);
    // The 16x16 box meets the player's hit rectangle.
    bool TouchesPlayer() const;
    // The blast of the boss missiles: 3 damage when the 64x64 square at the missile meets the player.
    void BlastPlayer() const;
    // The sprite turned by heading - 90 degrees (the frames point right), at the truncated position.
    void DrawTurned(fw::SpriteBatch& batch, const TurnedSheet& sheet) const;

    // What sets the boss missiles that chase the player apart from one another.
    struct PlayerChase {
        float SpeedCap;
        float TurnFloor;
        fw::Color SmokeTint;
        int FrameMs;
        int Frames;
    };
    // Their whole update: homing on the player's centre, ramp, turn decay, motion, smoke, view cull,
    // animation, the wall reaction on the player, closed shutters, then the tiles (closed gates
    // among them).
    void ChasePlayer(const fw::GameTime& gameTime, const PlayerChase& chase);
};

}  // namespace game
