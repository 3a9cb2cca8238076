// The final fortress plan's foresight, compiled optimised with the rest of the fights' foresight:
// every set of the wheel's keys is weighed against every ray at every frame of the fight.
#include <algorithm>
#include <climits>
#include <cmath>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "FinalFortressFight.h"
#include "objects/structures/Checkpoint.h"

namespace game::test::fortressfight {

void AddBeams(careful::Harm& harm, const FinalFortress& f, int horizon) {
    using Firings = std::vector<std::vector<FinalFortress::BeamFiring>>;
    auto byFrame = std::make_shared<Firings>(static_cast<size_t>(horizon) + 1);
    for (const FinalFortress::BeamFiring& s : f.BeamFiringsAhead(horizon, FrameMsWhole))
        (*byFrame)[static_cast<size_t>(s.Frame)].push_back(s);
    const bool sweep = f.IsAction(FinalFortressAction::Sweep);
    // The wheel's rays are foreseen exactly (the pods hold still): each meets him where the frame
    // before its firing left him, with no margin.
    const float exact = sweep ? harm.Margin : 0.0f;
    harm.Fire([byFrame, sweep, exact](int t, const Box& hit) {
        for (const int fired : {t, sweep ? 0 : t - 1}) {
            if (fired < 1 || fired >= static_cast<int>(byFrame->size())) continue;
            for (const FinalFortress::BeamFiring& s : (*byFrame)[static_cast<size_t>(fired)]) {
                const float doubt =
                    sweep ? -exact : std::min(AimDoubtMost, AimDoubtPerFrame * static_cast<float>(s.Frame));
                if (careful::RayMeets(s.From, s.Angle, hit.Grown(doubt))) return true;
            }
        }
        return false;
    });
}

void AddGunVolleys(careful::Harm& harm, const FinalFortress& f, int horizon) {
    const FinalFortress::GunVolley volley = FinalFortress::GunVolleyOf(f.CurrentAction);
    if (!volley.Aimed || volley.AtFloor) return;  // floor shots are met once they fly
    const std::vector<FinalFortress::GunFiring> firings = f.GunFiringsAhead(horizon, FrameMsWhole);
    if (firings.empty()) return;
    const float half = static_cast<float>(Projectile::ShotBoxHalf);
    const float margin = harm.Margin;
    harm.Chasers.push_back([firings, volley, half, margin](const Path& path) {
        int first = INT_MAX;
        for (const FinalFortress::GunFiring& g : firings) {
            if (g.Frame >= first || g.Frame >= static_cast<int>(path.size())) break;
            const float aim = careful::AimFrom(g.From, path[static_cast<size_t>(g.Frame - 1)].At);
            for (const float angle : volley.AnglesFrom(aim)) {
                const fw::Vector2 v = Enemy::DirectionFromAngle(angle) * volley.Speed;
                for (int t = g.Frame; t < std::min<int>(first, static_cast<int>(path.size())); ++t) {
                    const fw::Vector2 at = g.From + v * static_cast<float>(t - g.Frame + 1);
                    if (Box::Around(at, half, half).Meets(path[static_cast<size_t>(t - 1)].Hit().Grown(margin))) {
                        first = t;
                        break;
                    }
                }
            }
        }
        return first;
    });
}

void AddShell(careful::Harm& harm, const FusedShell& shell) {
    const int burstIn = std::max(0, (shell.Fuse + FrameMsWhole - 1) / FrameMsWhole) + 1;
    const fw::Vector2 at = shell.Position + shell.Velocity * static_cast<float>(burstIn - 1);
    harm.Fire([at, burstIn](int t, const Box& hit) {
        const float r = FusedShell::FragmentSpeed * static_cast<float>(t - burstIn - FragmentsLeaveAfter + 1);
        if (r < 0.0f) return false;
        // The nearest and farthest points of his box from the burst.
        const float nx = std::clamp(at.X, hit.L, hit.R), ny = std::clamp(at.Y, hit.T, hit.B);
        const float near = std::hypot(nx - at.X, ny - at.Y);
        const float fx = std::max(std::abs(at.X - hit.L), std::abs(at.X - hit.R));
        const float fy = std::max(std::abs(at.Y - hit.T), std::abs(at.Y - hit.B));
        const float far = std::hypot(fx, fy);
        return near <= r + FragmentHalf && far >= r - FragmentHalf;
    });
}

std::vector<PillarTop> PillarTops() {
    std::vector<PillarTop> tops;
    levelquery::ForEvery<PillarPlatform>(*GameState::CurrentLevel, [&](const PillarPlatform& p) {
        const int still = p.Countdown >= 1 ? (p.Countdown - 1) / FrameMsWhole : 0;
        tops.push_back(
            {{p.Position.X, p.Position.X + p.Size.X, p.Position.Y, 0.0f, &PillarPlatform::Landing}, p.Home.Y, still});
    });
    return tops;
}

namespace {

// A checkpoint's ledge stands him on its top whenever his body meets it while he is not rising fast
// (his whole body is its feet box, its whole height its strip).
struct CheckpointTop {
    careful::Ledge Top;
    OneWayRule Landing;
};

}  // namespace

std::function<void(int, std::vector<careful::Ledge>&)> PillarLedges() {
    auto checkpoints = std::make_shared<std::vector<CheckpointTop>>();
    levelquery::ForEvery<Checkpoint>(*GameState::CurrentLevel, [&](const Checkpoint& c) {
        checkpoints->push_back({{c.Position.X, c.Position.X + c.Size.X, c.Position.Y, 0.0f, nullptr},
                                {Checkpoint::RiseLimit, 0, tune::BodySize, fw::Trunc(c.Size.Y)}});
    });
    return [tops = PillarTops(), checkpoints](int t, std::vector<careful::Ledge>& out) {
        for (CheckpointTop& c : *checkpoints) {
            out.push_back(c.Top);
            out.back().Strip = &c.Landing;
        }
        for (const PillarTop& top : tops) {
            careful::Ledge at = top.Now;
            const float slid = static_cast<float>(std::max(0, t - top.StillFrames));
            at.Top = top.Home > at.Top ? std::min(top.Home, at.Top + slid) : std::max(top.Home, at.Top - slid);
            out.push_back(at);
        }
    };
}

namespace {

// One frame of a way through the wheel: his step, then the harm it meets while no hit's
// invulnerability is on (a hit turns it on, as the game's would).
bool StepAndMeet(careful::Body& b, careful::Press press, const careful::Ground& ground, const careful::Harm& harm,
                 const std::vector<std::vector<Box>>& moverBoxes, int t, std::vector<careful::Ledge>& ledges) {
    const careful::Body before = b;
    careful::Step(b, press, ground, t, ledges);
    if (b.Invulnerable >= 1 || !careful::HarmBetween(harm, before, b, moverBoxes, t)) return false;
    b.Invulnerable = tune::HitInvulnerableFrames;
    return true;
}

// A dodge: a run one way held over [RunFrom, RunTo), then back towards his place from BackFrom on (none
// at 0 or less), and a jump held over [JumpFrom, JumpTo).
struct DodgeKeys {
    int Way = 0;
    int RunFrom = 0, RunTo = 0;
    int JumpFrom = -1, JumpTo = -1;
    int Back = 0, BackFrom = 0;
    careful::Press At(int i) const {
        const int way = i >= RunFrom && i < RunTo ? Way : (Back != 0 && i >= BackFrom ? Back : 0);
        return {way, i >= JumpFrom && i < JumpTo};
    }
};

struct Weighed {
    int Hits = INT_MAX;
    int FirstHit = 0;
    float FromPlace = 0.0f;
    int Pressed = 0;
    // A stray far from his place costs half a hit (see WheelStray).
    int Cost() const {
        return Hits == INT_MAX ? INT_MAX : HitCost * Hits + (FromPlace > WheelStray ? WheelStrayCost : 0);
    }
    bool Beats(const Weighed& o) const {
        if (Cost() != o.Cost()) return Cost() < o.Cost();
        if (Hits != o.Hits) return Hits < o.Hits;
        if (Hits > 0 && FirstHit != o.FirstHit) return FirstHit > o.FirstHit;
        if (std::abs(FromPlace - o.FromPlace) > 1.0f) return FromPlace < o.FromPlace;
        return Pressed < o.Pressed;
    }
};

// The dodges tried for a beam meeting him standing still at frame `beam`: runs from any frame up to
// it (a run started early meets the beam while a hit's invulnerability still lasts), each ending
// standing, so that a run ahead of the beam that it would catch later counts as met; with or without a
// jump timed to the frame. With no beam coming, the runs are ways to his place, held to the end of the
// look (`look` frames).
std::vector<DodgeKeys> DodgesFor(int beam, int look, bool targeted, int placeWay) {
    static constexpr int JumpHolds[] = {6, 40};
    std::vector<int> runStarts;
    for (int s = 0; s <= beam; s += WheelRunStep) runStarts.push_back(s);
    std::vector<DodgeKeys> runs{DodgeKeys{}};
    for (int way : {-1, 1})
        for (int s : runStarts)
            for (int e : {beam + WheelKeysShort, beam + WheelKeysAfter, look})
                if (e > s && (e == look) != targeted) {
                    runs.push_back(DodgeKeys{way, s, e, -1, -1});
                    // Away from his place, and back towards it once the beam has passed.
                    if (targeted && way != placeWay && placeWay != 0)
                        runs.push_back(DodgeKeys{way, s, e, -1, -1, placeWay, beam + WheelKeysAfter});
                }
    std::vector<DodgeKeys> all;
    for (const DodgeKeys& run : runs) {
        all.push_back(run);
        for (int j = std::max(0, beam - WheelJumpLead); j <= beam; ++j)
            for (int hold : JumpHolds) {
                DodgeKeys d = run;
                d.JumpFrom = j;
                d.JumpTo = j + hold;
                all.push_back(d);
            }
    }
    // With no beam coming, the way to his place now: a run started at once and held until it gets
    // there (a run held to the end of the look overshoots it unless started late, which wastes the
    // frames the next beam leaves him to cross the wheel in).
    if (!targeted)
        for (int way : {-1, 1})
            for (int e = WheelRunStep; e < look; e += WheelRunStep) all.push_back(DodgeKeys{way, 0, e, -1, -1});
    return all;
}

// The first frame some chaser (a missile, a volley aimed when it fires) meets the path.
int ChasedAt(const careful::Harm& harm, const Path& path) {
    int first = INT_MAX;
    for (const auto& chaser : harm.Chasers) first = std::min(first, chaser(path));
    return first;
}

}  // namespace

WheelPlan Replay(const careful::Body& now, const std::vector<careful::Press>& keys, const careful::Ground& ground,
                 const careful::Harm& harm) {
    const auto moverBoxes = careful::MoverBoxes(harm, static_cast<int>(keys.size()));
    WheelPlan plan;
    plan.Keys = keys;
    std::vector<careful::Ledge> ledges;
    careful::Body b = now;
    Path path{now};
    for (size_t t = 0; t < keys.size(); ++t) {
        if (StepAndMeet(b, keys[t], ground, harm, moverBoxes, static_cast<int>(t) + 1, ledges))
            plan.HitFrames.push_back(static_cast<int>(t) + 1);
        path.push_back(b);
    }
    if (const int chased = ChasedAt(harm, path); chased != INT_MAX) plan.HitFrames.push_back(chased);
    std::sort(plan.HitFrames.begin(), plan.HitFrames.end());
    return plan;
}

namespace {

// A dodge's path from the standing one (it stands until its first key) and the harm it meets over
// `until` frames, its end weighed against his place.
Weighed WeighDodge(const DodgeKeys& d, const Path& still, int beam, int until, const careful::Ground& ground,
                   const careful::Harm& harm, const std::vector<std::vector<Box>>& moverBoxes, float place) {
    const int first = std::min(d.RunTo > d.RunFrom ? d.RunFrom : until, d.JumpFrom >= 0 ? d.JumpFrom : until);
    careful::Body b = still[static_cast<size_t>(first)];
    // The whole path is kept only for the chasers, which follow it.
    const bool chased = !harm.Chasers.empty();
    Path path;
    if (chased) path.assign(still.begin(), still.begin() + first + 1);
    std::vector<careful::Ledge> ledges;
    Weighed w;
    w.Hits = beam <= first ? 1 : 0;
    w.FirstHit = beam <= first ? beam : 0;
    for (int t = first + 1; t <= until; ++t) {
        if (StepAndMeet(b, d.At(t - 1), ground, harm, moverBoxes, t, ledges) && w.Hits++ == 0) w.FirstHit = t;
        if (chased) path.push_back(b);
    }
    if (const int caught = chased ? ChasedAt(harm, path) : INT_MAX; caught <= until && w.Hits++ == 0)
        w.FirstHit = caught;
    w.FromPlace = std::abs(b.Centre().X - place);
    w.Pressed = (d.RunTo - d.RunFrom) + (d.JumpTo - d.JumpFrom) + (d.Back != 0 ? until - d.BackFrom : 0);
    return w;
}

}  // namespace

WheelPlan DodgeTheNextBeam(const careful::Body& now, const careful::Ground& ground, const careful::Harm& harm,
                           float place) {
    const int look = WheelLook + WheelPassed;
    const auto moverBoxes = careful::MoverBoxes(harm, look);
    std::vector<careful::Ledge> ledges;
    // Standing still: his bodies frame by frame, and the first frame harm meets him.
    Path still{now};
    int beam = INT_MAX;
    for (int t = 1; t <= look; ++t) {
        careful::Body b = still.back();
        if (StepAndMeet(b, careful::Press{}, ground, harm, moverBoxes, t, ledges) && beam == INT_MAX) beam = t;
        still.push_back(b);
    }
    beam = std::min(beam, ChasedAt(harm, still));
    const bool targeted = beam <= WheelLook;
    const int until = targeted ? beam + WheelPassed : look;
    const int target = targeted ? beam : WheelLook - WheelPassed;
    const float here = now.Centre().X;
    const int placeWay = std::abs(place - here) < WheelStray / 2.0f ? 0 : (place > here ? 1 : -1);
    DodgeKeys best;
    Weighed bestWeight;
    for (const DodgeKeys& d : DodgesFor(target, until, targeted, placeWay)) {
        const Weighed w = WeighDodge(d, still, beam, until, ground, harm, moverBoxes, place);
        if (w.Beats(bestWeight)) {
            bestWeight = w;
            best = d;
        }
    }
    std::vector<careful::Press> keys;
    for (int i = 0; i < until; ++i) keys.push_back(best.At(i));
    WheelPlan plan = Replay(now, keys, ground, harm);
    plan.ReplanAfter = targeted ? beam + WheelKeysAfter : (beam == INT_MAX ? target : std::max(1, beam - WheelLook));
    return plan;
}

careful::Choice WheelPlanner::Next(const careful::Body& now, const careful::Ground& ground, const careful::Harm& harm,
                                   float place) {
    const int plannedHits =
        static_cast<int>(std::count_if(plan_.HitFrames.begin(), plan_.HitFrames.end(), [](int t) { return t > 1; }));
    std::vector<careful::Press> left;
    if (plan_.Keys.size() > 1) left.assign(plan_.Keys.begin() + 1, plan_.Keys.end());
    WheelPlan again = Replay(now, left, ground, harm);
    ++age_;
    // The dodge is kept until its beam has passed well by; then the next one is planned.
    const bool keep = age_ < plan_.ReplanAfter && static_cast<int>(again.HitFrames.size()) <= plannedHits;
    if (keep) {
        again.ReplanAfter = plan_.ReplanAfter;
        plan_ = std::move(again);
    } else {
        plan_ = DodgeTheNextBeam(now, ground, harm, place);
        age_ = 0;
    }
    careful::Choice choice;
    const careful::Press press = plan_.Keys.empty() ? careful::Press{} : plan_.Keys.front();
    choice.Chosen = careful::Keys{press.Way, 1, press.Way, press.Jump ? 0 : -1, 1, false};
    choice.FirstHarm = 0;  // no turn to face the boss: a dodge is timed to the frame
    return choice;
}

namespace {

struct Searched {
    careful::Body B;
    int Parent = -1;
    careful::Press Press;
    int Hits = 0;
};

uint64_t CellOf(const careful::Body& b) {
    const auto part = [](float v, float cell, int bits) {
        return static_cast<uint64_t>(static_cast<int64_t>(std::floor(v / cell)) & ((int64_t{1} << bits) - 1));
    };
    uint64_t key = part(b.At.X, WheelSearchCell, 10);
    key = key << 10 | part(b.At.Y, WheelSearchCell, 10);
    key = key << 6 | part(b.V.X, WheelSearchRunCell, 6);
    key = key << 6 | part(b.V.Y, WheelSearchFallCell, 6);
    key = key << 1 | (b.OnGround ? 1u : 0u);
    key = key << 1 | (b.JumpHeld ? 1u : 0u);
    key = key << 1 | (b.Invulnerable > 0 ? 1u : 0u);
    return key;
}

// In the air against a wall the game slides him down it, and a jump there leaps off it: neither is
// foreseen, so the search keeps off the walls but on the ground.
bool AgainstAWallInTheAir(const careful::Body& b, const CollisionGrid& grid) {
    if (b.OnGround) return false;
    const float left = b.At.X + tune::HitInset, right = left + tune::SideBoxWidth;
    const int r0 = fw::Trunc(b.At.Y) / tune::CellSize, r1 = fw::Trunc(b.At.Y + tune::BodySizeF - 1.0f) / tune::CellSize;
    const int cl = fw::Trunc(left - 1.0f) / tune::CellSize, cr = fw::Trunc(right) / tune::CellSize;
    for (int r = r0; r <= r1; ++r)
        if (careful::body::SolidAt(grid, r, cl) || careful::body::SolidAt(grid, r, cr)) return true;
    return false;
}

bool Before(const Searched& a, const Searched& b, float place) {
    if (a.Hits != b.Hits) return a.Hits < b.Hits;
    return std::abs(a.B.Centre().X - place) < std::abs(b.B.Centre().X - place);
}

// A spread of the kept bodies over the cells, the same at every run.
uint64_t Scattered(uint64_t key) {
    key ^= key >> 33;
    key *= 0xff51afd7ed558ccdULL;
    key ^= key >> 33;
    return key;
}

}  // namespace

WheelWay SearchTheWheel(const careful::Body& now, const careful::Ground& ground, const careful::Harm& harm, int frames,
                        float place) {
    static constexpr careful::Press Presses[] = {{-1, false}, {0, false}, {1, false}, {-1, true}, {0, true}, {1, true}};
    const auto moverBoxes = careful::MoverBoxes(harm, frames);
    std::vector<careful::Ledge> ledges;
    // The ledges of each frame ahead, worked out once for every body stepped.
    std::vector<careful::Ground> grounds(static_cast<size_t>(frames) + 1);
    for (int t = 1; t <= frames; ++t) {
        careful::Ground& g = grounds[static_cast<size_t>(t)];
        g.Grid = ground.Grid;
        g.Fixed = ground.Fixed;
        if (ground.Ledges) ground.Ledges(t, g.Fixed);
    }
    std::vector<std::vector<Searched>> steps{{Searched{now, -1, careful::Press{}, 0}}};
    for (int t = 0; t < frames; t += WheelSearchHold) {
        const int hold = std::min(WheelSearchHold, frames - t);
        std::vector<Searched> next;
        std::unordered_map<uint64_t, size_t> cells;
        const std::vector<Searched>& from = steps.back();
        for (size_t i = 0; i < from.size(); ++i)
            for (const careful::Press press : Presses) {
                Searched n{from[i].B, static_cast<int>(i), press, from[i].Hits};
                for (int k = 1; k <= hold; ++k)
                    if (StepAndMeet(n.B, press, grounds[static_cast<size_t>(t + k)], harm, moverBoxes, t + k, ledges))
                        ++n.Hits;
                if (n.Hits > WheelSearchMostHits || AgainstAWallInTheAir(n.B, *ground.Grid)) continue;
                const auto [at, fresh] = cells.emplace(CellOf(n.B), next.size());
                if (fresh)
                    next.push_back(n);
                else if (Before(n, next[at->second], place))
                    next[at->second] = n;
            }
        if (next.empty()) break;
        if (next.size() > WheelSearchWidth) {
            std::nth_element(next.begin(), next.begin() + static_cast<std::ptrdiff_t>(WheelSearchWidth), next.end(),
                             [](const Searched& a, const Searched& b) {
                                 if (a.Hits != b.Hits) return a.Hits < b.Hits;
                                 return Scattered(CellOf(a.B)) < Scattered(CellOf(b.B));
                             });
            next.resize(WheelSearchWidth);
        }
        steps.push_back(std::move(next));
    }
    const std::vector<Searched>& last = steps.back();
    size_t best = 0;
    for (size_t i = 1; i < last.size(); ++i)
        if (Before(last[i], last[best], place)) best = i;
    std::vector<careful::Press> presses;
    for (size_t s = steps.size() - 1, i = best; s >= 1; --s) {
        const Searched& n = steps[s][i];
        const int hold = std::min(WheelSearchHold, frames - static_cast<int>(s - 1) * WheelSearchHold);
        for (int k = 0; k < hold; ++k) presses.push_back(n.Press);
        i = static_cast<size_t>(n.Parent);
    }
    std::reverse(presses.begin(), presses.end());
    WheelWay way;
    careful::Body b = now;
    for (size_t t = 0; t < presses.size(); ++t) {
        way.Bodies.push_back(b);
        if (StepAndMeet(b, presses[t], ground, harm, moverBoxes, static_cast<int>(t) + 1, ledges))
            way.HitFrames.push_back(static_cast<int>(t) + 1);
    }
    way.Keys = std::move(presses);
    return way;
}

careful::Choice WheelPlanner::Follow(const careful::Body& now, const careful::Ground& ground, const careful::Harm& harm,
                                     float place, int frames) {
    ++sinceSearch_;
    bool keep = wayAge_ < way_.Keys.size();
    // While a hit's invulnerability lasts no beam hurts him, and the knock it gave him is not foreseen:
    // the way is searched again once it is over.
    if (now.Invulnerable > 0) {
        way_ = WheelWay();
        wayAge_ = 0;
    }
    if (keep && now.Invulnerable == 0) {
        const careful::Body& foreseen = way_.Bodies[wayAge_];
        keep = std::abs(foreseen.At.X - now.At.X) < 0.5f && std::abs(foreseen.At.Y - now.At.Y) < 0.5f &&
               foreseen.OnGround == now.OnGround;
    }
    if (keep) {
        const std::vector<careful::Press> left(way_.Keys.begin() + static_cast<std::ptrdiff_t>(wayAge_),
                                               way_.Keys.end());
        const auto planned = std::count_if(way_.HitFrames.begin(), way_.HitFrames.end(),
                                           [&](int t) { return t > static_cast<int>(wayAge_); });
        keep = static_cast<std::ptrdiff_t>(Replay(now, left, ground, harm).HitFrames.size()) <= planned;
    }
    if (!keep && now.Invulnerable == 0 && (way_.Keys.empty() || sinceSearch_ >= WheelSearchAgainAfter)) {
        way_ = SearchTheWheel(now, ground, harm, frames, place);
        wayAge_ = 0;
        sinceSearch_ = 0;
    }
    const careful::Press press = wayAge_ < way_.Keys.size() ? way_.Keys[wayAge_] : careful::Press{};
    ++wayAge_;
    plan_ = WheelPlan();
    age_ = 0;
    careful::Choice choice;
    choice.Chosen = careful::Keys{press.Way, 1, press.Way, press.Jump ? 0 : -1, 1, false};
    choice.FirstHarm = 0;  // no turn to face the boss: a way is timed to the frame
    return choice;
}

}  // namespace game::test::fortressfight
