// The careful choice (CarefulFight.h) for a fight where some places end a life outright, whatever
// his health: a boss arena's lava, or the void past its ends. Of every set of keys, those whose path
// keeps out of them longest come first (a hit costs health, these a life); then the one
// that meets harm latest, then the best placed. A hit throws him back some way: where the fight says
// such a throw would carry him into them (hitKills), the hit counts as deadly too.
#pragma once

#include <climits>
#include <functional>
#include <vector>

#include "CarefulFight.h"

namespace game::test::careful {

// A deadly place, from a frame ahead on (1: from the next frame).
struct Deadly {
    Box Where;
    int From = 1;
};

// The first frame of the path that meets a deadly place, or INT_MAX.
int FirstDeath(const Path& path, const std::vector<Deadly>& deadly, float margin);

// Of every set of keys, the one that meets death latest (never, best), then harm latest, then the
// best placed.
Choice ChooseClearOf(const std::vector<Deadly>& deadly, const Body& now, const Ground& ground, const Harm& harm,
                     const Placing& placing, int horizon, const std::function<bool(const Body& hitAt)>& hitKills = {});

}  // namespace game::test::careful
