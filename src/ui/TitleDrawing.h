// Small helpers the title screen's pages share: where their cues sound, the transform their
// picture is drawn with, centred text and the menu's highlight marks.
#pragma once

#include <memory>
#include <string>

#include "fw/Math.h"

namespace fw {
class SpriteBatch;
class SpriteFont;
}  // namespace fw

namespace game::title {

// The camera's centre: menu cues always pass the camera's view test there.
fw::Vector2 CuePosition();
void PlayCue(const char* name);
// The title is composed in the 1280x720 virtual space: the resolution's scale, no camera.
fw::Matrix ScreenTransform();
// Position of the touch lifted this frame in the virtual space, (-1, -1) when none.
fw::Vector2 Tap();
bool Tapped(const fw::Rectangle& area);
// A label between the menu's two highlight marks.
std::string Marked(const std::string& label);
float Width(const std::shared_ptr<fw::SpriteFont>& font, const std::string& text);
// Text whose top edge is at y, centred on x.
void DrawCentred(fw::SpriteBatch& batch, const std::shared_ptr<fw::SpriteFont>& font, const std::string& text, float x,
                 float y, fw::Color colour, float scale = 1.0f);
// Text with its top-left corner at the point.
void DrawLeft(fw::SpriteBatch& batch, const std::shared_ptr<fw::SpriteFont>& font, const std::string& text,
              fw::Vector2 at, fw::Color colour, float scale = 1.0f);
// The answers of the title's questions, and the slot page's erase.
enum class Answer { Yes, No, Erase };
// The key (or the controller's button) that gives the answer, as the hints name it: "Enter", "A";
// nothing once the screen has been touched, where the word itself is tapped.
std::string AnswerKeyName(Answer answer);
// The answer's word with its key after it: "Yes (Enter)"; the word alone under touch.
std::string WithAnswerKey(const std::string& word, Answer answer);
// A filled rectangle of a plain texture, centred on the point.
void DrawBox(fw::SpriteBatch& batch, bool light, fw::Vector2 centre, int width, int height, fw::Color colour);

}  // namespace game::title
