// A large animated sprite that plays when a link switch of its link number is worked: once to its
// last frame, back and forth on each trigger (ping-pong), or on a loop until the next trigger. It
// always starts from its level-file configuration.
#pragma once

#include <vector>

#include "objects/LevelObject.h"
#include "objects/ObjectFileProperties.h"

namespace game {

class SwitchLinkedObject : public LevelObject {
public:
    static const ObjectPropertyList& FileProperties();
    static constexpr int SheetCount = 2;  // LinkId picks one of these

    explicit SwitchLinkedObject(fw::Vector2 position);

    void DrawPreview(fw::SpriteBatch& batch, fw::Vector2 at) override;
    // Hidden while idle when HiddenWhenIdle is set.
    void Draw(fw::SpriteBatch& batch) override;
    // Steps the animation while it runs.
    void Update(const fw::GameTime& gameTime) override;

    // A link switch of its number was worked.
    void Trigger();

    std::vector<std::shared_ptr<fw::Texture2D>> Sheets;
    int LinkId = 0;  // link number; also the sheet drawn
    int FrameCount = 8;
    bool Running = false;
    bool Looping = false;
    // Backwards (its clock's direction): playing from the last frame toward the first.
    bool PingPong = false;        // looping: bounce at the ends; one-way: each trigger plays the other way
    bool HiddenWhenIdle = false;  // drawn only while running; a plain trigger restarts it at frame 0
    int FramesPerSecond = 6;      // 0 or less counts as 1

private:
    // How its frames play: a frame time from its rate, and its ends from its mode.
    SheetAnimation Play() const;
    // Its sheet's frames, cut from the size: a quarter of the box in each direction, side by side,
    // drawn from their corners.
    SpriteSheet Frames() const;
};

}  // namespace game
