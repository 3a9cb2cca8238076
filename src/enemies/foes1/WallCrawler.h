// A crawler that follows walls.
// The level reader creates it by kind name and sets the fields below; its behaviour is its own.
#pragma once

#include "enemies/Enemy.h"

namespace game {

class WallCrawler : public Enemy {
public:
    explicit WallCrawler(fw::Vector2 position);

    bool RunsOffView() const override { return true; }  // a crawler keeps its round out of view
};

}  // namespace game
