// What a player crossing a room watches for besides its traps: the foes about him and their shots in
// flight, foreseen frame by frame as the careful fights foresee them (CarefulFight.h), so that the
// walk can tell when the way he means to go meets one of them soon, and which keys keep him clear.
// A lobbed shell is foreseen with the droplets it pops into, which rain down where a straight line
// would not look.
#pragma once

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <vector>

#include "CarefulDeaths.h"
#include "CarefulFight.h"
#include "combat/AimedRay.h"
#include "combat/Droplet.h"
#include "combat/DropletLob.h"
#include "combat/PlayerWeaponShot.h"
#include "enemies/Enemy.h"
#include "level/CollisionValues.h"
#include "level/Level.h"
#include "player/Player.h"
#include "player/PlayerTuning.h"
#include "shared/GameState.h"
#include "ui/Hud.h"

namespace game::test::harmahead {

using careful::Box;

inline constexpr int Horizon = 60;           // frames foreseen: a jump and its landing
inline constexpr float WatchReach = 900.0f;  // world units either side within which foes and shots are watched
inline constexpr float DropletHalf = 5.0f;   // half the box a droplet meets him with
inline constexpr int DeadlyReachCells = 6;   // cells about him whose spikes and hazards a dodge keeps out of
inline constexpr float CloseReach = 160.0f;  // world units about his box within which a foe's body may come at him

// A droplet's fall as its own update moves it: its sideways speed eased toward a drift, its fall
// sped up to a limit.
inline void DropletBoxes(fw::Vector2 at, fw::Vector2 v, int from, int horizon, std::vector<Box>& boxes) {
    constexpr float DriftLimit = 1.0f, DriftStep = 0.1f, FallLimit = 10.0f, Gravity = 0.5f;
    for (int t = from; t <= horizon; ++t) {
        at = at + v;
        if (v.X > DriftLimit) v.X -= DriftStep;
        if (v.X < -DriftLimit) v.X += DriftStep;
        if (v.Y < FallLimit) v.Y += Gravity;
        const Box b = Box::Around(at, DropletHalf, DropletHalf);
        Box& slot = boxes[static_cast<size_t>(t - 1)];
        slot = slot.R <= slot.L
                   ? b
                   : Box{std::min(slot.L, b.L), std::min(slot.T, b.T), std::max(slot.R, b.R), std::max(slot.B, b.B)};
    }
}

// Boxes frame by frame (an empty box where nothing flies) as a shot that meets him before his move.
inline void AddBoxes(careful::Harm& harm, std::vector<Box> boxes) {
    harm.Fire([boxes = std::move(boxes)](int t, const Box& hit) {
        return t >= 1 && t <= static_cast<int>(boxes.size()) && boxes[static_cast<size_t>(t - 1)].Meets(hit);
    });
}

// A lobbed shell: its arc under its gravity and drag, then, from the frame it starts to fall, its
// three droplets (left, straight up, right, each sideways speed within the game's spread).
inline void AddLob(careful::Harm& harm, const Projectile& lob) {
    constexpr float LobFallLimit = 3.0f, LobGravity = 0.2f, Drag = 0.02f, PopToss = -3.0f;
    std::vector<Box> boxes(static_cast<size_t>(Horizon));
    fw::Vector2 at = lob.Position, v = lob.Velocity;
    for (int t = 1; t <= Horizon; ++t) {
        at = at + v;
        if (v.Y < LobFallLimit) v.Y += LobGravity;
        if (v.X > 0.0f) v.X -= Drag;
        if (v.X < 0.0f) v.X += Drag;
        boxes[static_cast<size_t>(t - 1)] =
            Box::Around(at, static_cast<float>(Projectile::ShotBoxHalf), static_cast<float>(Projectile::ShotBoxHalf));
        if (v.Y >= DropletLob::PopFallSpeed) {
            for (const float vx : {-7.0f, -5.0f, 0.0f, 5.0f, 7.0f})
                DropletBoxes(at, {vx, PopToss}, t + 1, Horizon, boxes);
            break;
        }
    }
    AddBoxes(harm, std::move(boxes));
}

inline bool Near(const Player& p, fw::Vector2 at) { return std::abs(at.X - p.Position.X) < WatchReach; }

// Every foe shot near him: droplets and shells by their own falls, other shots on straight lines.
inline void AddShots(careful::Harm& harm, const Player& p) {
    for (const auto& shot : GameState::Projectiles) {
        if (!shot || !shot->Alive || !Near(p, shot->Position) || dynamic_cast<const PlayerWeaponShot*>(shot.get()) ||
            dynamic_cast<const AimedRay*>(shot.get()))
            continue;
        if (dynamic_cast<const DropletLob*>(shot.get())) {
            AddLob(harm, *shot);
        } else if (dynamic_cast<const Droplet*>(shot.get())) {
            std::vector<Box> boxes(static_cast<size_t>(Horizon));
            DropletBoxes(shot->Position, shot->Velocity, 1, Horizon, boxes);
            AddBoxes(harm, std::move(boxes));
        } else {
            careful::Mover m;
            m.At = shot->Position;
            m.V = shot->Velocity;
            harm.Movers.push_back(m);
        }
    }
}

// Every foe's body near him on its straight line (the boss on the bar is left to its fight), at the
// velocity `moved` gives it (its own value where that gives none). Without `platforms`, a foe he may
// stand on (a dropping block, solid all round) is left out: it stops him rather than hurts him.
inline void AddBodies(careful::Harm& harm, const Player& p, bool platforms,
                      const std::function<fw::Vector2(const Enemy&)>& moved = {}) {
    const Enemy* boss = GameState::HudInstance ? GameState::HudInstance->Boss.get() : nullptr;
    for (const auto& foe : GameState::CurrentLevel->Foes) {
        if (!foe || !foe->Alive || foe->Health < 1 || foe.get() == boss || !Near(p, foe->Position) ||
            (!platforms && foe->CanBeStoodOn()))
            continue;
        careful::Mover m;
        m.At = foe->Position;
        m.V = moved ? moved(*foe) : foe->Velocity;
        m.HalfW = foe->Size.X / 2.0f;
        m.HalfH = foe->Size.Y / 2.0f;
        m.Shot = false;
        harm.Movers.push_back(m);
    }
}

// Every foe shot near him, and with `bodies`, every foe's body.
inline careful::Harm About(const Player& p, bool bodies) {
    careful::Harm harm;
    AddShots(harm, p);
    if (bodies) AddBodies(harm, p, true);
    return harm;
}
// The foes' bodies close about him, each on the line it moved along since the frame before (a
// fixed turret's velocity value says nothing of its place), which may come at him by their own walk,
// hop or flight.
inline careful::Harm BodiesClose(const Player& p, const std::function<fw::Vector2(const Enemy&)>& moved) {
    careful::Harm harm;
    AddBodies(harm, p, false, moved);
    const Box him =
        Box{p.Position.X, p.Position.Y, p.Position.X + playertuning::BodySizeF, p.Position.Y + playertuning::BodySizeF}
            .Grown(CloseReach);
    std::erase_if(harm.Movers, [&](const careful::Mover& m) { return !m.BoxAt(0).Meets(him); });
    return harm;
}

inline bool Empty(const careful::Harm& harm) {
    return harm.Movers.empty() && harm.Zones.empty() && harm.Chasers.empty();
}

// The spikes and hazards about him, and the fall out of the room's bottom: a dodge keeps out of them.
inline std::vector<careful::Deadly> DeadlyAbout(const Player& p, const CollisionGrid& grid) {
    const float cell = playertuning::CellSizeF;
    std::vector<careful::Deadly> deadly = {
        {{-100000.0f, static_cast<float>(grid.Rows()) * cell, 100000.0f, 200000.0f}}};
    const int row = static_cast<int>(std::floor(p.Position.Y / cell));
    const int column = static_cast<int>(std::floor(p.Position.X / cell));
    for (int r = row - DeadlyReachCells; r <= row + DeadlyReachCells; ++r)
        for (int c = column - DeadlyReachCells; c <= column + DeadlyReachCells; ++c) {
            if (!grid.Contains(r, c)) continue;
            const int what = grid(r, c);
            if (what != collision::Spikes && what != collision::Hazard) continue;
            const float x = static_cast<float>(c) * cell, y = static_cast<float>(r) * cell;
            deadly.push_back({{x, y, x + cell, y + cell}});
        }
    return deadly;
}

}  // namespace game::test::harmahead
