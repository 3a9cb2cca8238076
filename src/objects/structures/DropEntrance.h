// An invisible spot the player drops through: Down there walks him onto it, sinks him into it and
// loads one of the two drop levels: the second, unless its room leads it to the first.
#pragma once

#include "objects/LevelObject.h"

namespace game {

class DropEntrance : public LevelObject {
public:
    // What a room asks of its drop entrances (level/RoomRules.h).
    struct Rules {
        bool LeadsToTheFirstDrop = false;  // the drop goes to the first drop level, not the second
    };

    explicit DropEntrance(fw::Vector2 position);

    void Update(const fw::GameTime& gameTime) override;
    void OnTouch(const std::string& axis) override;

    // The level a drop loads from the current room.
    static const char* TargetHere();

    static constexpr int DropEntryId = 666;
};

}  // namespace game
