// The speech bubble: a dark reading panel over a whitened view, centred on the camera, in which the
// pages of a found text (a title and a text each) are revealed by the typewriter and turned with the
// action input. An empty page list means no bubble shows; the panel still shrinks away after the last.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "fw/GameTime.h"
#include "fw/Math.h"

namespace fw {
class SpriteBatch;
}

namespace game {

class Talker;

class SpeechBubble {
public:
    SpeechBubble() = default;

    // Queues a page; the bubble moves to the camera's centre again.
    void AddLine(const std::string& title, const std::string& text, fw::Vector2 position);
    // One frame: growing, following the camera, typing and the action input.
    void Update(const fw::GameTime& gameTime);
    // Drawn after the dialogue boxes, over them.
    void Draw(fw::SpriteBatch& batch);

    std::vector<std::shared_ptr<Talker>> Lines;  // the page showing first
    int Revealed = 0;
    float CharTimer = 0.0f;  // ms
    int Width = 0;
    int Height = 0;
    fw::Vector2 Position;  // the panel's centre, world units

private:
    void Grow(fw::Vector2 textSize);
    void Follow();
    // Position, moved into the picture as far as the panel needs.
    fw::Vector2 DrawnCentre() const;
    void DrawVeil(fw::SpriteBatch& batch) const;
};

}  // namespace game
