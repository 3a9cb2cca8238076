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
inline int FirstDeath(const Path& path, const std::vector<Deadly>& deadly, float margin) {
    for (size_t t = 1; t < path.size(); ++t) {
        const Box hit = path[t].Hit().Grown(margin);
        for (const Deadly& d : deadly)
            if (static_cast<int>(t) >= d.From && d.Where.Meets(hit)) return static_cast<int>(t);
    }
    return INT_MAX;
}

// Of every set of keys, the one that meets death latest (never, best), then harm latest, then the
// best placed.
inline Choice ChooseClearOf(const std::vector<Deadly>& deadly, const Body& now, const Ground& ground, const Harm& harm,
                            const Placing& placing, int horizon,
                            const std::function<bool(const Body& hitAt)>& hitKills = {}) {
    const std::vector<std::vector<Box>> moverBoxes = MoverBoxes(harm, horizon);
    Choice best;
    bool any = false;
    int bestDeath = 0;
    double bestScore = 0.0;
    std::vector<Ledge> ledges;
    Path path;
    for (const Keys& keys : EveryKeys(!now.OnGround)) {
        Foresee(now, keys, ground, horizon, path, ledges);
        const int first = FirstHarm(harm, path, moverBoxes);
        int death = FirstDeath(path, deadly, harm.Margin);
        if (hitKills && first < death && first < static_cast<int>(path.size()) &&
            hitKills(path[static_cast<size_t>(first)]))
            death = first;
        if (any && death < bestDeath) continue;
        const bool better = !any || death > bestDeath;
        if (!better && first < best.FirstHarm) continue;
        const double score = placing(path, keys);
        if (!better && first == best.FirstHarm && score <= bestScore) continue;
        any = true;
        bestDeath = death;
        best.Chosen = keys;
        best.FirstHarm = first;
        best.Foreseen = path;
        bestScore = score;
    }
    return best;
}

}  // namespace game::test::careful
