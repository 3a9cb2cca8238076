// An invisible action spot of one level: pressing the action input while standing on it summons a
// scripted character at a fixed point of that level, once per visit.
#pragma once

#include "objects/LevelObject.h"
#include "progress/StoryTriggers.h"

namespace game {

class NpcSummonSpot : public LevelObject {
public:
    static constexpr int VisitorScript = story::trigger::ShrineVisitorScript;
    static constexpr int VisitorRadius = 400;

    explicit NpcSummonSpot(fw::Vector2 position);

    void OnTouch(const std::string& axis) override;

    // Where the summoned character shows up, world units.
    static fw::Vector2 VisitorPoint() { return {1820.0f, 1116.0f}; }

    bool Used = false;  // the character was summoned
};

}  // namespace game
