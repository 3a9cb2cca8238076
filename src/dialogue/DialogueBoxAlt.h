// The alternate dialogue box, for talk that must not stop the game: the same panel and typewriter as
// the main box, but nobody presses anything. A complete line stays 120 frames, runs its action from
// this box's own small set and gives way to the next.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "dialogue/DialogueLine.h"
#include "fw/GameTime.h"
#include "fw/Math.h"

namespace fw {
class SpriteBatch;
class Texture2D;
}  // namespace fw

namespace game {

class DialogueBoxAlt {
public:
    DialogueBoxAlt();

    // Queues a line with no action; the pointer's side is taken from the player's place.
    void AddLine(const std::string& speaker, const std::string& text, fw::Vector2 anchor);
    void AddActionLine(const std::string& speaker, const std::string& text, int action, fw::Vector2 anchor);
    // One frame: the fade, the typewriter and the timed close.
    void Update(const fw::GameTime& gameTime);
    // Drawn just before the main box, under it.
    void Draw(fw::SpriteBatch& batch);
    // This box's actions (1..4, 9, 10); other ids do nothing.
    void PerformAction(int action);

    std::vector<DialogueLine> Lines;
    std::shared_ptr<fw::Texture2D> TailTexture;
    int Revealed = 1;
    float CharTimer = 0.0f;
    int Fade;
    fw::Vector2 TextOffset;
    bool SpeakerLeft = false;
    int HoldFrames = 0;  // frames the complete line has shown; the ending sets it below 0 to hold longer

private:
    void Append(DialogueLine line);
    void LayOutHead();
    void ReplaceCharacters(int limit, bool startLate, bool skipFirstStep);
};

}  // namespace game
