// A preset animated sprite of a scripted scene, chosen by its kind number. Its owner is
// MainGame::CutsceneSprites.
#pragma once

#include "fw/GameTime.h"
#include "fw/Math.h"

namespace fw {
class SpriteBatch;
}

namespace game {

class CutsceneSprite {
public:
    explicit CutsceneSprite(int kind);
    virtual ~CutsceneSprite() = default;

    // One frame and the drawing (each preset's animation comes with the scenes themselves).
    virtual void Update(const fw::GameTime& gameTime);
    virtual void Draw(fw::SpriteBatch& batch);

    int Kind = 0;
    fw::Vector2 Position;
    int Frame = 0;
    float FrameTimer = 0.0f;  // ms
    bool Alive = true;
};

}  // namespace game
