// What the bosses' three chasing missiles share (GateBossMissile, LongBossMissile, SmallBossMissile):
// after a delay they turn toward the player for 300 updates, speeding up to a cap, and blow up on the
// player, closed shutters and gates and walls with the boss missiles' blast of 3. What sets each
// kind apart (its numbers, its sheet and its burst) is its row of one table, side by side with the
// others.
#pragma once

#include "combat/MissileShot.h"

namespace game {

class ChasingBossMissile : public MissileShot {
public:
    // Homing, ramp, turn decay, motion, smoke, view cull, animation, the player, closed shutters,
    // then the tiles (closed gates among them).
    void Update(const fw::GameTime& gameTime) override;
    void Draw(fw::SpriteBatch& batch) override;
    // The blast; the cell is not read.
    void OnHitWall(int column, int row) override;
    // Its kind's speed cap and the floor its turn rate wears down to.
    float SpeedCap() const { return kind_.Chase.SpeedCap; }
    float TurnFloor() const { return kind_.Chase.TurnFloor; }

protected:
    // The three kinds, each a row of Kinds.
    enum class Which { GateBoss, Long, Small };

    ChasingBossMissile(fw::Vector2 position, fw::Vector2 velocity, float heading, Which which);

private:
    // What sets one kind apart.
    struct Kind {
        PlayerChase Chase;
        float StartSpeed;
        int HomingDelay;  // updates before it turns toward the player
        double DepthBase;
        TurnedSheet Sheet;
        bool Heard;  // its blast plays the explosion cue
        bool Puffs;  // its blast leaves a puff rather than the blast effect
    };
    static const Kind Kinds[];

    const Kind& kind_;
};

}  // namespace game
