// The main dialogue box: queued lines shown one at a time in a white panel hanging over the speaker,
// revealed by a typewriter; the confirm input completes a line, then closes it and runs its action.
// An empty line list means no dialogue shows.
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

class DialogueBox {
public:
    static constexpr int FirstAction = 1;
    static constexpr int LastAction = 41;

    DialogueBox();

    // Queues a line with no action. A line that arrives in an empty box starts with its speaker's
    // label shown. The line on screen is laid out again.
    void AddLine(const std::string& speaker, const std::string& text, fw::Vector2 anchor, fw::Vector2 listener,
                 bool flag = false);
    // The same with the action (1..41) run when the line closes.
    void AddActionLine(const std::string& speaker, const std::string& text, int action, fw::Vector2 anchor,
                       fw::Vector2 listener);
    // One frame: the fade, the typewriter and the confirm input.
    void Update(const fw::GameTime& gameTime);
    // Draws the line on screen into the overlay batch (world units, camera transform).
    void Draw(fw::SpriteBatch& batch);
    // The story step a closing line carries; ids outside 1..41 do nothing.
    void PerformAction(int action);

    std::vector<DialogueLine> Lines;  // the line on screen first
    std::shared_ptr<fw::Texture2D> TailTexture;
    int Revealed = 1;          // characters of the line on screen that show
    float CharTimer = 0.0f;    // ms; negative while a pause mark holds the reveal
    int Fade;                  // -400 closed; opens to 255 by 15 a frame; the pointer's and icon's alpha
    fw::Vector2 TextOffset;    // from the line's anchor to the panel's top-left corner
    bool SpeakerLeft = false;  // the speaker stands left of the one addressed: the pointer is mirrored

private:
    void Append(DialogueLine line);
    void LayOutHead();
    void CloseHead();
};

}  // namespace game
