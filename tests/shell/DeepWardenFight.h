// The playthrough's plan against the deep guardian (chosen for its kind by BossFightPlans.h).
//
// The guardian stands on the turning platforms above the hall's floor; from the floor he is never
// near a platform, so it comes back over one at random and he keeps to the floor. He stands under it
// and fires up into it (and across, when it stands on the low platform), stands off to its side
// while it winds up the fans it fires down at a player below, keeps out of the lava in the floor,
// and dodges its orbs and rings by the shared foresight (CarefulFight.h).
#pragma once

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "BossFightPlan.h"
#include "CarefulDeaths.h"
#include "CarefulFight.h"
#include "CarefulShots.h"
#include "enemies/bosses/DeepWarden.h"
#include "level/Level.h"
#include "level/LevelQuery.h"
#include "objects/structures/RotatingPlatform.h"
#include "shared/GameState.h"

namespace game::test {

namespace deepfight {

namespace tune = playertuning;
using careful::Box;
using careful::Path;

inline constexpr int Horizon = 60;       // frames foreseen: an orb's fall from the highest platform
inline constexpr int PlacedFrames = 30;  // frames of the path that count for his placing
inline constexpr float Half = static_cast<float>(DeepWarden::Half);
inline constexpr float TouchMargin = 6.0f;
inline constexpr float FanStandOff = 170.0f;  // world units to its side while it readies the fans
inline constexpr float UnderSlack = 12.0f;    // this near under it counts as under it
inline constexpr float WallRoom = 80.0f;      // world units he likes to keep from a wall
// The slam's shock about its truncated centre.
inline const Box SlamShock{static_cast<float>(DeepWarden::SlamShock.X), static_cast<float>(DeepWarden::SlamShock.Y),
                           static_cast<float>(DeepWarden::SlamShock.X + DeepWarden::SlamShock.Width),
                           static_cast<float>(DeepWarden::SlamShock.Y + DeepWarden::SlamShock.Height)};

// The guardian's place: where it stands, or where it is about to stand while it warps.
inline fw::Vector2 WhereItWillBe(const DeepWarden& w) {
    const bool warping = w.IsAction(DeepWardenAction::Vanish) || w.IsAction(DeepWardenAction::Appear);
    return warping ? w.Target : w.Position;
}
// It readies or fires a fan that a player below meets: the wind-up and the fans.
inline bool FansComing(const DeepWarden& w) {
    return w.IsAction(DeepWardenAction::WindUp) || w.IsAction(DeepWardenAction::FanForward) ||
           w.IsAction(DeepWardenAction::FanDown);
}

// The top it comes down on from x, y (its centre): the first platform or solid cell below it.
inline float LandingTop(fw::Vector2 at, const CollisionGrid& grid) {
    float top = static_cast<float>(grid.Rows() * tune::CellSize);
    const int c = fw::Trunc(at.X) / tune::CellSize;
    for (int r = std::max(0, fw::Trunc(at.Y + Half) / tune::CellSize); r < grid.Rows(); ++r)
        if (grid(r, c) == collision::Solid) {
            top = static_cast<float>(r * tune::CellSize);
            break;
        }
    levelquery::ForEvery<RotatingPlatform>(*GameState::CurrentLevel, [&](const RotatingPlatform& p) {
        if (at.X + Half > p.Position.X && at.X - Half < p.Position.X + p.Size.X && p.Position.Y >= at.Y)
            top = std::min(top, p.Position.Y);
    });
    return top;
}

inline void AddHarm(careful::Harm& harm, const DeepWarden& w, const CollisionGrid& grid) {
    careful::AddShotsInFlight(harm, grid);
    careful::AddFoes(harm, GameState::CurrentLevel->Foes, w);
    // Its body touches unless it is a shimmer, or a slam still hangs; a slam falls to whatever
    // stops it, so its column down to there counts while it falls.
    const bool warping = w.IsAction(DeepWardenAction::Vanish) || w.IsAction(DeepWardenAction::Appear);
    const bool slam = w.IsAction(DeepWardenAction::Slam);
    const fw::Vector2 at = WhereItWillBe(w);
    const float landing = LandingTop(at, grid);
    const Box body = Box::Around(w.Position, Half + TouchMargin, Half + TouchMargin);
    if (!warping) {
        const Box reach = slam && !w.OnGround ? Box{body.L, body.T, body.R, landing} : body;
        harm.Body([reach](int, const Box& hit) { return reach.Meets(hit); });
    }
    if (slam || warping) {
        // Where the coming slam strikes: about the top it comes down on.
        const float x = static_cast<float>(fw::Trunc(at.X));
        const float y = landing - Half;
        const Box shock{x + SlamShock.L, y + SlamShock.T, x + SlamShock.R, y + SlamShock.B};
        harm.Fire([shock](int, const Box& hit) { return shock.Meets(hit); });
    }
}

// The lava's cells: a hazard cell his box meets burns him, whatever his health.
inline std::vector<careful::Deadly> LavaCells(const CollisionGrid& grid) {
    std::vector<careful::Deadly> cells;
    for (int r = 0; r < grid.Rows(); ++r)
        for (int c = 0; c < grid.Columns(); ++c)
            if (grid(r, c) == collision::Hazard)
                cells.push_back(
                    {{static_cast<float>(c * tune::CellSize), static_cast<float>(r * tune::CellSize) - 8.0f,
                      static_cast<float>((c + 1) * tune::CellSize), static_cast<float>((r + 1) * tune::CellSize)}});
    return cells;
}

// The platforms' tops, to land a jump on.
inline std::vector<careful::Ledge> PlatformTops() {
    std::vector<careful::Ledge> tops;
    levelquery::ForEvery<RotatingPlatform>(*GameState::CurrentLevel, [&](const RotatingPlatform& p) {
        tops.push_back({p.Position.X, p.Position.X + p.Size.X, p.Position.Y, 0.0f});
    });
    return tops;
}

class Plan {
public:
    void Frame(const DeepWarden& w) {
        const Player& p = *GameState::PlayerInstance;
        const CollisionGrid& grid = GameState::CurrentLevel->Collision;
        if (lava_.empty()) lava_ = LavaCells(grid);
        careful::Harm harm;
        AddHarm(harm, w, grid);
        careful::Ground ground{&grid, PlatformTops(), {}};
        const careful::Body now = careful::BodyOf(p, pilot_.JumpHeld());
        const fw::Vector2 it = WhereItWillBe(w);
        const float wanted = Wanted(w, it, p);
        const float floorY = FloorStandY(p, grid);
        const careful::Choice choice = careful::ChooseClearOf(
            lava_, now, ground, harm,
            [&](const Path& path, const careful::Keys& keys) { return Placing(path, keys, wanted, floorY, grid); },
            Horizon);
        const int facing = pilot_.Drive(p, choice, it.X, PlacedFrames);
        const bool shimmer = w.IsAction(DeepWardenAction::Vanish) || w.IsAction(DeepWardenAction::Appear);
        if (shimmer)
            gunner_.Fire(p, facing, std::vector<Box>{});
        else
            gunner_.Fire(p, facing, Box::Around(w.Position, Half, Half));
    }

private:
    // Where his centre should stand: under it, or off to his side of it while its fans come.
    static float Wanted(const DeepWarden& w, fw::Vector2 it, const Player& p) {
        if (!FansComing(w)) return it.X;
        const float cx = p.Position.X + tune::BodyHalf;
        const float side = cx >= it.X ? 1.0f : -1.0f;
        return it.X + side * FanStandOff;
    }
    // Where his corner stands on the hall's floor (the first solid cell under the room's top).
    static float FloorStandY(const Player& p, const CollisionGrid& grid) {
        const int c = fw::Trunc(p.Position.X + tune::BodyHalf) / tune::CellSize;
        int r = 1;
        while (r < grid.Rows() && grid(r, c) != collision::Solid && grid(r, c) != collision::Hazard) ++r;
        return static_cast<float>(r * tune::CellSize) - tune::BodySizeF;
    }
    static double Placing(const Path& path, const careful::Keys& keys, float wanted, float floorY,
                          const CollisionGrid& grid) {
        double score = 0.0;
        const int n = std::min<int>(PlacedFrames, static_cast<int>(path.size()) - 1);
        const float left = static_cast<float>(tune::CellSize);
        const float right = static_cast<float>((grid.Columns() - 1) * tune::CellSize);
        for (int i = 1; i <= n; ++i) {
            const careful::Body& b = path[static_cast<size_t>(i)];
            const float off = std::abs(b.Centre().X - wanted);
            score -= std::max(0.0f, off - UnderSlack) / 200.0f;
            const float room = std::min(b.At.X - left, right - (b.At.X + tune::BodySizeF));
            if (room < WallRoom) score -= (WallRoom - room) / WallRoom;
            // Off the floor he is near a platform, and it comes to him there.
            score -= std::max(0.0f, floorY - b.At.Y) / tune::CellSizeF;
        }
        if (keys.JumpAt >= 0) score -= 2.0;  // a jump only where it is needed
        return score;
    }

    careful::Gunner gunner_;
    careful::Pilot pilot_;
    std::vector<careful::Deadly> lava_;
};

}  // namespace deepfight

template <class Run>
BossFightPlan<Run> DeepWardenFight() {
    auto plan = std::make_shared<deepfight::Plan>();
    BossFightPlan<Run> fight;
    fight.Frame = [plan](Run&, const Enemy& boss, int) { plan->Frame(static_cast<const DeepWarden&>(boss)); };
    return fight;
}

}  // namespace game::test
