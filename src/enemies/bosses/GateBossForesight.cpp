// The gate boss's foresight of its own fight: a copy of its state stepped as its frame steps it (the
// beam's cycle, the table's hand-over, the action, the tile passes), with every effect left out.
#include <algorithm>

#include "enemies/FoeGrid.h"
#include "enemies/bosses/GateBoss.h"
#include "fw/GameTime.h"
#include "level/CellWindow.h"
#include "level/CollisionValues.h"
#include "level/Level.h"
#include "shared/GameState.h"

namespace game {

namespace {
namespace gatebossahead {

struct Shadow {
    int Action = GateBoss::Idle;
    int Frame = 0;
    int Repeat = 0;
    int Index = 0;
    int Facing = 1;
    float Timer = 0.0f;
    bool Done = false;
    fw::Vector2 At;
    float VX = 0.0f;
    bool SecondPass = false;
    bool Retracting = false;
    float BeamTimer = 0.0f;
    int BeamsLeft = 0;
};

// What the steps need besides the copy: the boss, its room and the outlook being written.
struct Foresight {
    const GateBoss& Boss;
    const CollisionGrid* Grid;
    GateBoss::Outlook& Out;
    int T = 0;          // the frame ahead being stepped
    int Cycle = -1;     // the aim of the cycle under way in Out.Aims (-1: one taken before now)
    bool Held = false;  // a volley to come holds it from here on
};

// The frame clock as the boss's own steps it.
bool Due(float& timer, float periodMs) { return StepDue(timer, SheetAnimation{.FrameMs = periodMs}, 0.0f); }

bool FrameStep(Shadow& s, float periodMs) {
    if (!Due(s.Timer, periodMs)) return false;
    ++s.Frame;
    return true;
}

bool LoopStep(Shadow& s) { return FrameStep(s, GateBoss::LoopStepMs); }

void TakeAim(Foresight& f, const Shadow& s) {
    f.Out.Aims.push_back({f.T, GateBoss::AimPoint(s.At, s.Facing), 0, -1});
    f.Cycle = static_cast<int>(f.Out.Aims.size()) - 1;
}

void StepBeamCycle(Foresight& f, Shadow& s, float ms) {
    if (s.BeamTimer <= 0.0f) return;
    s.BeamTimer -= ms;
    if (s.BeamTimer <= 0.0f) {
        s.BeamsLeft -= 1;
        if (s.BeamsLeft > 0) {
            s.BeamTimer = static_cast<float>(GateBoss::BeamCycleMs);
            TakeAim(f, s);
        }
    }
    if (s.BeamTimer <= 0.0f || s.BeamTimer >= static_cast<float>(GateBoss::BeamFireMs)) return;
    if (f.Cycle < 0) {
        f.Out.BeamFires.push_back(f.T);
        return;
    }
    GateBoss::ComingAim& aim = f.Out.Aims[static_cast<size_t>(f.Cycle)];
    if (aim.FireTo < aim.FireFrom) aim.FireFrom = f.T;
    aim.FireTo = f.T;
}

void ActBeam(Foresight& f, Shadow& s) {
    if (s.Retracting) {
        if (!Due(s.Timer, GateBoss::BeamRetractStepMs)) return;
        s.Frame -= 1;
        if (s.Frame < 0) {
            s.Frame = 0;
            s.Retracting = false;
            s.BeamTimer = 0.0f;
            s.Done = true;
        }
        return;
    }
    if (!FrameStep(s, GateBoss::BeamStepMs)) return;
    if (s.Frame == GateBoss::BeamAimFrame) {
        const GateBoss& b = f.Boss;
        const bool low = static_cast<float>(b.Health) < GateBoss::BeamLowHealth * static_cast<float>(b.MaxHealth);
        s.BeamsLeft = low ? GateBoss::BeamAimsLow : GateBoss::BeamAims;
        s.BeamTimer = static_cast<float>(GateBoss::BeamCycleMs);
        TakeAim(f, s);
    }
    if (s.Frame > GateBoss::BeamLastFrame) {
        s.Retracting = s.BeamTimer <= 0.0f;
        s.Frame = s.Retracting ? GateBoss::BeamRetractFrame : GateBoss::BeamLoopFrame;
    }
}

void ActThrow(Foresight& f, Shadow& s, const GateBoss::ThrowPass& pass) {
    if (!FrameStep(s, GateBoss::ThrowStepMs)) return;
    if (s.Frame == pass.BombFrame) {
        const fw::Vector2 v = s.SecondPass ? pass.Second : pass.First;
        const float facing = static_cast<float>(s.Facing);
        GateBoss::ComingThrow th{f.T, {s.At.X + GateBoss::BombAhead * facing, s.At.Y}, {v.X * facing, v.Y}};
        if (th.From.Y > GateBoss::BombLowY) th.Velocity.Y -= GateBoss::BombLowLift;
        f.Out.Throws.push_back(th);
    }
    if (s.Frame <= GateBoss::ThrowLastFrame) return;
    s.Frame = 0;
    if (!pass.LastOfPair) {
        s.Action = GateBoss::SecondThrow;
    } else if (s.SecondPass) {
        s.SecondPass = false;
        s.Done = true;
    } else {
        s.SecondPass = true;
        s.Action = GateBoss::FirstThrow;
    }
}

// As its walk's wall test: outside the grid counts as wall.
bool WallAhead(const Foresight& f, const Shadow& s) {
    if (!f.Grid) return true;
    const int column =
        static_cast<int>(s.At.X + GateBoss::WallLookAhead * static_cast<float>(s.Facing)) / foegrid::Tile;
    const CollisionGrid& grid = *f.Grid;
    if (column < 0 || column >= grid.Columns() || GateBoss::WallRow >= grid.Rows()) return true;
    return grid(GateBoss::WallRow, column) == collision::Solid;
}

void ActWalk(const Foresight& f, Shadow& s) {
    const GateBoss& b = f.Boss;
    const bool low = static_cast<float>(b.Health) < GateBoss::WalkLowHealth * static_cast<float>(b.MaxHealth);
    s.VX = (low ? GateBoss::WalkSpeedLow : GateBoss::WalkSpeed) * static_cast<float>(s.Facing);
    if (!FrameStep(s, GateBoss::WalkStepMs)) return;
    if (WallAhead(f, s)) {
        s.Facing = -s.Facing;
        s.VX = 0.0f;
        s.Frame = 0;
        s.Done = true;
    }
}

void Act(Foresight& f, Shadow& s) {
    switch (s.Action) {
        case GateBoss::Beam:
            ActBeam(f, s);
            return;
        case GateBoss::Taunt:
            if (LoopStep(s) && s.Frame > GateBoss::TauntLastFrame) {
                s.Frame = 0;
                s.Action = GateBoss::Idle;
            }
            return;
        case GateBoss::FirstThrow:
            ActThrow(f, s, GateBoss::FirstThrowPass);
            return;
        case GateBoss::SecondThrow:
            ActThrow(f, s, GateBoss::SecondThrowPass);
            return;
        case GateBoss::Idle:
            if (LoopStep(s) && s.Frame > GateBoss::IdleLastFrame) {
                s.Frame = 0;
                if (++s.Repeat >= GateBoss::IdleLoops) s.Done = true;
            }
            return;
        case GateBoss::Walk:
            ActWalk(f, s);
            return;
        case GateBoss::Rise:
            Due(s.Timer, GateBoss::LoopStepMs);  // its frames loop on the clock; they end nothing
            if (s.At.Y > GateBoss::RiseTopY) {
                s.At.Y -= GateBoss::GateStep;
            } else {
                s.Done = true;
                s.Frame = 0;
            }
            return;
        case GateBoss::Descend:
            Due(s.Timer, GateBoss::LoopStepMs);
            s.At.Y += GateBoss::GateStep;
            return;
        case GateBoss::Missiles:
            f.Held = true;
            return;
        case GateBoss::Hold:
        case GateBoss::Stomp:
            return;
        default:
            s.Done = true;  // an action it has no code for moves the table on
            return;
    }
}

fw::Rectangle BoundsAt(fw::Vector2 at, fw::Vector2 size) {
    const int w = static_cast<int>(size.X), h = static_cast<int>(size.Y);
    return {static_cast<int>(at.X) - w / 2, static_cast<int>(at.Y) - h / 2, w, h};
}

// As its tile passes: onto a floor it meets (which ends a descent), then along and against the walls.
void TilePasses(const Foresight& f, Shadow& s) {
    if (!f.Grid) {
        s.At.X += s.VX;
        return;
    }
    const CollisionGrid& grid = *f.Grid;
    const fw::Vector2 size = f.Boss.Size;
    const int w = static_cast<int>(size.X), h = static_cast<int>(size.Y);
    const CellWindow window = CellWindow::Around(s.At, 2, 3, 3, 3, grid);
    const int tile = foegrid::Tile;
    foegrid::ForEachCellMet(grid, window, BoundsAt(s.At, size), foegrid::IsSolid, [&](int r, int) {
        if (s.At.Y > static_cast<float>(r * tile)) {
            s.At.Y = static_cast<float>(tile * (r + 1) + h / 2);
        } else {
            s.At.Y = static_cast<float>(r * tile - h / 2);
            if (s.Action == GateBoss::Descend) {
                s.Done = true;
                s.Frame = 0;
            }
        }
    });
    s.At.X += s.VX;
    const auto wall = [](int cell) { return cell == collision::Solid || cell == collision::FoeWall; };
    foegrid::ForEachCellMet(grid, window, BoundsAt(s.At, size), wall, [&](int, int c) {
        s.At.X = s.At.X > static_cast<float>(c * tile) ? static_cast<float>(tile * (c + 1) + w / 2)
                                                       : static_cast<float>(c * tile - w / 2);
        s.VX = 0.0f;
    });
}

void NextEntry(const GateBoss& boss, Shadow& s) {
    if (!s.Done) return;
    s.Done = false;
    if (boss.Actions.empty()) return;
    s.Index += 1;
    if (s.Index < 0 || s.Index >= static_cast<int>(boss.Actions.size())) s.Index = 0;
    s.Action = boss.Actions[static_cast<size_t>(s.Index)];
    s.Repeat = 0;
}

}  // namespace gatebossahead
}  // namespace

fw::Vector2 GateBoss::AimPoint(fw::Vector2 centre, int facing) {
    return {static_cast<float>(static_cast<int>(centre.X)) + MuzzleAhead * static_cast<float>(facing),
            static_cast<float>(static_cast<int>(centre.Y))};
}

GateBoss::Outlook GateBoss::Ahead(int frames) const {
    namespace ahead = gatebossahead;
    Outlook out;
    ahead::Shadow s{CurrentAction, Frame,    RepeatCount, ActionIndex, Facing,     static_cast<float>(FrameTimer),
                    ActionDone,    Position, Velocity.X,  SecondPass,  Retracting, static_cast<float>(BeamTimer),
                    BeamsLeft};
    const Level* level = GameState::CurrentLevel.get();
    ahead::Foresight f{*this, level ? &level->Collision : nullptr, out};
    // Before the fight and while it dies, its table stands.
    f.Held = ActionIndex == Waiting || Dying > 0;
    const float ms = static_cast<float>(fw::TargetElapsedTime.Milliseconds());
    out.Frames.push_back({s.At, s.Action, s.Facing});
    for (f.T = 1; f.T <= frames; ++f.T) {
        if (!f.Held) {
            ahead::StepBeamCycle(f, s, ms);
            ahead::NextEntry(*this, s);
            s.Timer += ms;
            ahead::Act(f, s);
            ahead::TilePasses(f, s);
        }
        out.Frames.push_back({s.At, s.Action, s.Facing});
    }
    return out;
}

}  // namespace game
