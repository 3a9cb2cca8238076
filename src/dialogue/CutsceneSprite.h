// A preset animated picture of a scripted moment, chosen by its kind number (0..11): the kind fixes
// its sheet, place, cell size, frames, speed and depth. A forward kind plays once and holds its last
// frame (the long collapse loops its last five); a backward kind plays down to frame 0 and is gone.
// Its owner is GameState::CutsceneSprites.
#pragma once

#include <memory>

#include "fw/GameTime.h"
#include "fw/Math.h"
#include "shared/SpriteSheet.h"

namespace fw {
class SpriteBatch;
class Texture2D;
}  // namespace fw

namespace game {

class CutsceneSprite : public SheetClock {
public:
    static constexpr int KindCount = 12;
    static constexpr int CollapseKind = 6;  // loops its tail and runs its script once
    static constexpr int WakerKind = 2;     // runs its script on its last frame at one story value

    explicit CutsceneSprite(int kind);
    virtual ~CutsceneSprite() = default;

    // One frame: the animation, the kind's cues and scripts, and its end.
    virtual void Update(const fw::GameTime& gameTime);
    // The current cell at the sprite's place, scale 4, under the camera.
    virtual void Draw(fw::SpriteBatch& batch);
    // The cell of the current frame in the sheet.
    fw::Rectangle SourceRect() const;

    int Kind = 0;
    std::shared_ptr<fw::Texture2D> Texture;
    fw::Vector2 Position;  // top-left corner, world units
    SpriteSheet Frames;    // the kind's cells on its sheet
    int CellWidth = 0;     // sheet pixels
    int CellHeight = 0;
    int FrameCount = 0;
    float FramesPerSecond = 0.0f;  // 0 or less: the sprite stands still
    // Frame and FrameTimer (ms) are its SheetClock.
    bool ScriptDone = false;
    bool Reverse = false;
    bool MirrorX = false;
    bool MirrorY = false;
    float Depth = 31.0f;
    int Darken = 0;  // taken off each colour channel
    int Alpha = 255;
    bool Alive = true;
    bool HoldAtEnd = false;

private:
    void ReachedFrame();
};

}  // namespace game
