// A character turning into a foe, put in its place by a dialogue action: after a random delay it
// plays its transformation, flickers for three rounds, becomes a foe, gives the controls back to the
// player and moves the story on.
#pragma once

#include "names/StoryBeat.h"
#include "objects/LevelObject.h"

namespace game {

class TimedFoeSpawner : public LevelObject {
public:
    static constexpr int LastFrame = 25;
    static constexpr int FirstLowFrame = 14;  // from here the frames are the low row
    // Its frames: the tall row about their feet, then the low row below it about theirs.
    // Its frame time is its own (FrameLength): the last frames flicker at random lengths.
    static constexpr SpriteSheet TallSheet{.FrameWidth = 96,
                                           .FrameHeight = 144,
                                           .Origin = {48.0f, 136.0f},
                                           .Animation = {.Last = LastFrame, .End = SheetEnd::Hold}};
    static constexpr SpriteSheet LowSheet{
        .FrameWidth = 96, .FrameHeight = 32, .Origin = {48.0f, 25.0f}, .First = {0, 144}};
    static constexpr int FlickerRounds = 3;
    static constexpr int StoryAfter = StoryBeat::AmbushFoesStanding;  // the story value once a foe stands in its place

    explicit TimedFoeSpawner(fw::Vector2 position);

    void DrawPreview(fw::SpriteBatch&, fw::Vector2) override {}
    void Draw(fw::SpriteBatch& batch) override;
    void Update(const fw::GameTime& gameTime) override;
    void OnTouch(const std::string&) override {}

    int Repeats = FlickerRounds;  // flicker rounds left
    int FrameLength = 100;        // milliseconds a frame shows
    int Delay = 0;                // milliseconds before the transformation starts

private:
    void BecomeFoe();
};

}  // namespace game
