// A charge the player lights with the action input: a fuse, then a blast that throws the player
// away and is remembered by the story, so the charge stays spent. Its frame is its step: 0 unlit,
// 1 to 7 the fuse and the blast, 8 spent.
#pragma once

#include "objects/LevelObject.h"

namespace game {

class ExplosiveCharge : public LevelObject {
public:
    static constexpr int Unlit = 0;
    static constexpr int FuseFrame = 1;  // lit, the fuse's first frame
    static constexpr int BlastFrame = 5;
    static constexpr int SecondBurstFrame = 6;
    static constexpr int SpentFrame = 8;
    static constexpr int StepMs = 80;

    explicit ExplosiveCharge(fw::Vector2 position);

    void Draw(fw::SpriteBatch& batch) override;
    void Update(const fw::GameTime& gameTime) override;
    // Offers the prompt while unlit; the action input lights it, once.
    void OnTouch(const std::string& axis) override;

private:
    void Blast();
    void Smoke(bool withDebris);
};

}  // namespace game
