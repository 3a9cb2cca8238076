// The gate boss's bomb: it bounces on the grid (resting on one-way tops it falls onto slowly), lives
// at most 31 frames, and explodes early when the player comes near, into a ring of eight foe shots
// with a red flash.
#pragma once

#include "player/ThrownObject.h"

namespace game {

struct CellWindow;

class GateBossBomb : public ThrownObject {
public:
    static constexpr int Fuse = 30;  // it explodes on the frame after this many
    static constexpr int RingShots = 8;
    static constexpr float RingSpeed = 5.0f;
    static constexpr int ProbeHalf = 10;     // half the square it flies, meets the grid and the player with
    static constexpr float OnTop = 16.0f;    // its centre above a floor it rests on
    static constexpr int RestingReach = 64;  // resting, it bursts on a player this near: beside it, above it
    static constexpr SpriteSheet BodySheet{.FrameWidth = 12, .FrameHeight = 12, .Origin = {6.0f, 6.0f}};

    GateBossBomb();

    // Its own flight, with no trail, no level bounds and no object collision.
    void Update(const fw::GameTime& gameTime) override;
    void Draw(fw::SpriteBatch& batch) override;
    void Detonate() override;

private:
    void Fly();
    void FlyVertically(const CellWindow& cells);
};

}  // namespace game
