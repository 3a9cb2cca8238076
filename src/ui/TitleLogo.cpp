#include "ui/TitleLogo.h"

namespace game {

void TitleLogo::Update(const fw::GameTime& gameTime) {
    FrameTimer += gameTime.ElapsedGameTime.Milliseconds();
    if (FrameTimer > FrameMilliseconds) {
        FrameTimer = 0;
        Frame = (Frame + 1) % FrameCount;
    }
    Bob += BobStep;
    if (Bob >= BobBottom || Bob <= BobTop) BobStep = -BobStep;
}

}  // namespace game
