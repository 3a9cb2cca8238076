// An invisible spot the player drops through: Down there walks him onto it, sinks him into it and
// loads one of the two drop levels.
#pragma once

#include "objects/LevelObject.h"

namespace game {

class DropEntrance : public LevelObject {
public:
    explicit DropEntrance(fw::Vector2 position);

    void Update(const fw::GameTime& gameTime) override;
    void OnTouch(const std::string& axis) override;

    static constexpr int DropEntryId = 666;
};

}  // namespace game
