// The story levels' scripted events, run once per play frame.
#pragma once

namespace game {

class LevelScript {
public:
    LevelScript() = default;

    void Update();
};

}  // namespace game
