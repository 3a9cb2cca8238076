// The playthrough fixture's way across a room (PlaythroughRun.h): the nearest floor or ladder taken
// towards a place, and where that does not lead on, the room's floors and the hops, drops and ladders
// between them searched for the fewest moves; then on through the door or exit to the next room, or
// by a warp station's map.
#pragma once

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "PlaythroughWalks.h"
#include "level/CollisionGrid.h"
#include "level/CollisionValues.h"
#include "level/Level.h"
#include "level/LevelQuery.h"
#include "objects/features/WarpStation.h"
#include "objects/structures/LevelDoor.h"
#include "objects/structures/LevelExitZone.h"
#include "ui/WarpMenu.h"

namespace game::test {

class PlaythroughWayFinding : public PlaythroughWalks {
public:
    using PlaythroughWalks::PlaythroughWalks;

    // Crosses the room to the floor of this row at x (or until `done` holds): on his floor he walks
    // there; above or below it he takes the ladder that leads that way, or else walks towards x over
    // steps and off ledges. Lines shown on the way are read.
    ::testing::AssertionResult CrossTo(float x, int row, const std::function<bool()>& done) {
        const std::string here = MainGame::CurrentLevelName();
        bool leverWorked = false;
        int lastLadder = -1;
        bool lastUp = false;
        bool hopFailed = false;
        int held = 0;  // hops in a row that left him where he was
        for (int leg = 0; leg < LegLimit; ++leg) {
            if (done() || LeftTheRoom(here)) return ::testing::AssertionSuccess();
            if (Spoken()) {
                // At a warp station the same key opens its map: that is put away again.
                for (int i = 0; i < LinePresses && Spoken(); ++i) {
                    Tap(MainGame::WarpMenuInstance->IsOpen ? fw::Keys::Escape : fw::Keys::Space);
                    Steps(2);
                }
                if (MainGame::WarpMenuInstance->IsOpen) Tap(fw::Keys::Escape);
                if (Spoken())
                    return ::testing::AssertionFailure()
                           << "the dialogue in " << here
                           << " does not end: " << MainGame::DialogueBoxInstance->Lines.front().Text << " ("
                           << MainGame::DialogueBoxInstance->Lines.size() << " lines)";
                continue;
            }
            const int feet = FeetRow();
            const bool up = row < feet;
            if (feet != row && ThePlayer().Climbing) {  // he came in on a ladder
                lastLadder = BodyColumn();
                lastUp = up;
                Climb(up, here);
                continue;
            }
            // A floor within a jump is hopped up to (or dropped to) first; a ladder where that fails or
            // the floor is further.
            if (feet != row && (std::abs(feet - row) > HopRows || hopFailed)) {
                // Not straight back down (or up) the ladder he has just taken.
                const int ladder = LadderFrom(up, row);
                if (ladder >= 0 && !(ladder == lastLadder && up != lastUp)) {
                    ClimbLadder(ladder, up, here);
                    lastLadder = ladder;
                    lastUp = up;
                    continue;
                }
            }
            // Below a platform he stands on: Down and jump drop him through it.
            if (row > feet && MainGame::CurrentLevel->Collision(feet + 1, BodyColumn()) == collision::OneWay &&
                std::abs(ThePlayer().Position.X - x) < Cell) {
                fw::input::KeyDown(fw::Keys::Down);
                Tap(fw::Keys::Z);
                fw::input::KeyUp(fw::Keys::Down);
                StepUntil([&] { return ThePlayer().OnGround && FeetRow() != feet; }, SettleFrames);
                continue;
            }
            const float before = ThePlayer().Position.X;
            HopTowards(x, here);
            hopFailed = FeetRow() == feet && std::abs(ThePlayer().Position.X - x) > Cell;
            // Held up on his own floor: a lever beside him may lift what is in the way (once a room).
            if (!leverWorked && FeetRow() == feet && std::abs(ThePlayer().Position.X - before) < Cell)
                leverWorked = WorkTheLeverBeside(here);
            // Hop after hop that leaves him where he was: the nearest way does not lead on.
            held = FeetRow() == feet && std::abs(ThePlayer().Position.X - before) < Cell ? held + 1 : 0;
            if (held >= HeldHops) break;
        }
        if (done() || LeftTheRoom(here)) return ::testing::AssertionSuccess();
        // Where the nearest floor or ladder does not lead on, he finds the way as a player who looks
        // over the whole room does.
        if (FollowTheWay(x, row, done, here)) return ::testing::AssertionSuccess();
        Screenshot("stuck_in_" + here);  // where he stands, for a look
        return ::testing::AssertionFailure()
               << "he does not get across " << here << " to " << x << " on row " << row << ": he stands at "
               << ThePlayer().Position.X << "," << ThePlayer().Position.Y << " (row " << FeetRow() << ")";
    }
    // ---- Finding the way across a room: the floors he stands on and the hops, drops and ladders
    // between them, searched for the fewest moves ----------------------------------------------------
    // A floor: a run of cells side by side on one row that he can stand in.
    struct Span {
        int Row;
        int First;
        int Last;
    };
    enum class WayKind { Hop, Drop, ClimbUp, ClimbDown };
    struct Way {
        WayKind Kind;
        size_t To;
        int Column;  // where he leaves the floor (a hop's take-off, a drop's edge, a ladder's column)
        int Land;    // the column he means to come down in (a hop's)
    };

    // A cell he can stand in: free, with a floor, a platform or a ladder's top under it (a ladder's
    // foot counts, on the ground it stands on).
    static bool Standable(const CollisionGrid& grid, int row, int column) {
        const int cell = grid(row, column);
        if (!grid.Contains(row + 1, column) || cell == collision::Solid || Harmful(cell)) return false;
        const int below = grid(row + 1, column);
        return below == collision::Solid || below == collision::OneWay ||
               (below == collision::Ladder && cell != collision::Ladder);
    }
    static std::vector<Span> Spans(const CollisionGrid& grid) {
        std::vector<Span> spans;
        for (int r = 0; r < grid.Rows(); ++r)
            for (int c = 0; c < grid.Columns(); ++c) {
                if (!Standable(grid, r, c)) continue;
                const int first = c;
                while (Standable(grid, r, c + 1)) ++c;
                spans.push_back({r, first, c});
            }
        return spans;
    }
    static std::optional<size_t> SpanAt(const std::vector<Span>& spans, int row, int column) {
        for (size_t i = 0; i < spans.size(); ++i)
            if (spans[i].Row == row && spans[i].First <= column && column <= spans[i].Last) return i;
        return std::nullopt;
    }
    // The floor a body let go in this cell comes down on (none where he would fall onto spikes or out).
    static std::optional<size_t> FallFrom(const CollisionGrid& grid, const std::vector<Span>& spans, int row,
                                          int column) {
        for (int r = row; grid.Contains(r, column) && grid(r, column) != collision::Solid; ++r) {
            if (Harmful(grid(r, column))) return std::nullopt;
            if (Standable(grid, r, column)) return SpanAt(spans, r, column);
        }
        return std::nullopt;
    }
    static constexpr int HopGapCells = 3;      // free cells a running hop clears on the level
    static constexpr int HighHopGapCells = 2;  // ... and onto a floor two rows up
    // A hop from one floor onto another within his jump: up to HopRows rows higher, or level across
    // a gap; it leaves from the floor's cell nearest the other (under a platform, straight up through it).
    static std::optional<Way> HopBetween(const CollisionGrid& grid, const Span& from, const Span& to, size_t index) {
        const int rise = from.Row - to.Row;
        if (rise < 0 || rise > HopRows) return std::nullopt;
        const int first = std::max(from.First, to.First);
        const int last = std::min(from.Last, to.Last);
        if (first <= last) {  // one above the other: through a platform, or up past the upper one's end
            if (rise == 0) return std::nullopt;
            for (int c = first; c <= last; ++c)
                if (grid(to.Row + 1, c) == collision::OneWay) return Way{WayKind::Hop, index, c, c};
            if (from.First < to.First) return Way{WayKind::Hop, index, to.First - 1, to.First};
            if (from.Last > to.Last) return Way{WayKind::Hop, index, to.Last + 1, to.Last};
            return std::nullopt;
        }
        const bool right = to.First > from.Last;
        const int gap = right ? to.First - from.Last - 1 : from.First - to.Last - 1;
        if (gap > (rise == HopRows ? HighHopGapCells : HopGapCells)) return std::nullopt;
        return right ? Way{WayKind::Hop, index, from.Last, to.First} : Way{WayKind::Hop, index, from.First, to.Last};
    }
    // Every way from each floor: hops, walks off its ends, drops through the platform it is, ladders.
    static std::vector<std::vector<Way>> WaysBetween(const CollisionGrid& grid, const std::vector<Span>& spans) {
        std::vector<std::vector<Way>> ways(spans.size());
        for (size_t i = 0; i < spans.size(); ++i) {
            const Span& s = spans[i];
            for (size_t j = 0; j < spans.size(); ++j)
                if (const auto hop = j == i ? std::nullopt : HopBetween(grid, s, spans[j], j)) ways[i].push_back(*hop);
            for (const int edge : {s.First - 1, s.Last + 1})
                if (grid(s.Row, edge) != collision::Solid)
                    if (const auto to = FallFrom(grid, spans, s.Row, edge); to && *to != i)
                        ways[i].push_back({WayKind::Drop, *to, edge, edge});
            for (int c = s.First; c <= s.Last; ++c) {
                if (grid(s.Row + 1, c) == collision::OneWay)
                    if (const auto to = FallFrom(grid, spans, s.Row + 1, c); to && *to != i)
                        ways[i].push_back({WayKind::Drop, *to, c, c});
                if (grid(s.Row + 1, c) == collision::Ladder && grid(s.Row, c) != collision::Ladder)
                    if (const auto to = LadderFoot(grid, spans, s.Row + 1, c))
                        ways[i].push_back({WayKind::ClimbDown, *to, c, c});
                if (grid(s.Row, c) == collision::Ladder && grid(s.Row - 1, c) == collision::Ladder) {
                    int top = s.Row - 1;
                    while (grid(top - 1, c) == collision::Ladder) --top;
                    if (const auto to = SpanAt(spans, top - 1, c)) ways[i].push_back({WayKind::ClimbUp, *to, c, c});
                }
            }
        }
        return ways;
    }
    // The floor at a ladder's foot, from the top cell down (none where it leads out of the room).
    static std::optional<size_t> LadderFoot(const CollisionGrid& grid, const std::vector<Span>& spans, int row,
                                            int column) {
        int foot = row;
        while (grid(foot + 1, column) == collision::Ladder) ++foot;
        return grid.Contains(foot + 1, column) ? SpanAt(spans, foot, column) : std::nullopt;
    }
    // The first way on the fewest moves from one floor to another, leaving out the ways that failed him
    // as often as he tries one.
    static std::optional<Way> FirstWay(const std::vector<std::vector<Way>>& ways, size_t from,
                                       const std::vector<size_t>& to,
                                       const std::vector<std::pair<size_t, size_t>>& failed) {
        const auto givenUp = [&](size_t a, size_t b) {
            return std::count(failed.begin(), failed.end(), std::pair{a, b}) >= WayTries;
        };
        std::vector<std::optional<Way>> first(ways.size());
        std::vector<bool> seen(ways.size(), false);
        std::vector<size_t> todo = {from};
        seen[from] = true;
        for (size_t n = 0; n < todo.size(); ++n) {
            const size_t at = todo[n];
            for (const Way& w : ways[at]) {
                if (seen[w.To] || givenUp(at, w.To)) continue;
                seen[w.To] = true;
                first[w.To] = at == from ? w : first[at];
                if (std::find(to.begin(), to.end(), w.To) != to.end()) return first[w.To];
                todo.push_back(w.To);
            }
        }
        return std::nullopt;
    }
    // The floor on the row nearest the column: where the door or exit he makes for stands.
    static std::optional<size_t> NearestOnRow(const std::vector<Span>& spans, int row, int column) {
        std::optional<size_t> best;
        int bestDistance = 0;
        for (size_t i = 0; i < spans.size(); ++i) {
            if (spans[i].Row != row) continue;
            const int d = column < spans[i].First ? spans[i].First - column : std::max(0, column - spans[i].Last);
            if (!best || d < bestDistance) {
                best = i;
                bestDistance = d;
            }
        }
        return best;
    }
    // Floor by floor to the row at x, each move the first of the fewest that lead there; a move that
    // keeps leaving him where he was is given up.
    bool FollowTheWay(float x, int row, const std::function<bool()>& done, const std::string& here) {
        const CollisionGrid& grid = MainGame::CurrentLevel->Collision;
        const std::vector<Span> spans = Spans(grid);
        const std::vector<std::vector<Way>> ways = WaysBetween(grid, spans);
        const int column = CellOf(x + PlayerHalfWidth);
        std::vector<size_t> targets;
        if (const auto floor = NearestOnRow(spans, row, column)) targets.push_back(*floor);
        // No floor on that row: a ladder through it leads there, from any floor it touches.
        const std::optional<int> ladder = targets.empty() ? LadderThrough(grid, row, column) : std::nullopt;
        if (ladder) targets = FloorsOnLadder(grid, spans, row, *ladder);
        if (targets.empty()) return false;
        std::vector<std::pair<size_t, size_t>> failed;
        for (int move = 0; move < WayMoveLimit; ++move) {
            if (done() || LeftTheRoom(here)) return true;
            if (Spoken()) ReadAllLines();
            StepUntil([&] { return ThePlayer().OnGround || ThePlayer().Climbing || LeftTheRoom(here); }, SettleFrames);
            const auto at = SpanAt(spans, FeetRow(), BodyColumn());
            const bool arrived = at && std::find(targets.begin(), targets.end(), *at) != targets.end();
            if (ladder && arrived) {
                ClimbLadder(*ladder, FeetRow() > row, here);
                return done() || LeftTheRoom(here) || FeetRow() == row;
            }
            if (arrived || (at && FeetRow() == row)) {
                HopTowards(x, here);
                return done() || LeftTheRoom(here) || (FeetRow() == row && std::abs(ThePlayer().Position.X - x) < Cell);
            }
            if (!at) {  // on no floor (a ladder's rungs, spikes): a step on, and he looks again
                HopTowards(ThePlayer().Position.X + Cell, here);
                continue;
            }
            const auto way = FirstWay(ways, *at, targets, failed);
            if (!way) return false;
            TakeTheWay(*way, spans[way->To], here);
            if (SpanAt(spans, FeetRow(), BodyColumn()) == at) failed.emplace_back(*at, way->To);
        }
        return done() || LeftTheRoom(here);
    }
    static constexpr int WayMoveLimit = 40;
    static constexpr long WayTries = 4;  // a hop a foe knocks short is worth another try
    // The column of the ladder through the row nearest the given one.
    static std::optional<int> LadderThrough(const CollisionGrid& grid, int row, int column) {
        std::optional<int> best;
        for (int c = 0; c < grid.Columns(); ++c)
            if (grid(row, c) == collision::Ladder && (!best || std::abs(c - column) < std::abs(*best - column)))
                best = c;
        return best;
    }
    // The floors a ladder is taken from: the one on its top, and those at its column or beside it
    // along its length.
    static std::vector<size_t> FloorsOnLadder(const CollisionGrid& grid, const std::vector<Span>& spans, int row,
                                              int column) {
        int top = row;
        while (grid(top - 1, column) == collision::Ladder) --top;
        int foot = row;
        while (grid(foot + 1, column) == collision::Ladder) ++foot;
        std::vector<size_t> floors;
        for (size_t i = 0; i < spans.size(); ++i)
            if (spans[i].Row >= top - 1 && spans[i].Row <= foot && spans[i].First - 1 <= column &&
                column <= spans[i].Last + 1)
                floors.push_back(i);
        return floors;
    }
    static float LeftEdgeIn(int column) { return static_cast<float>(column) * Cell; }
    void TakeTheWay(const Way& way, const Span& to, const std::string& here) {
        switch (way.Kind) {
            case WayKind::ClimbUp:
            case WayKind::ClimbDown:
                ClimbLadder(way.Column, way.Kind == WayKind::ClimbUp, here);
                return;
            case WayKind::Drop:
                DropFrom(way.Column, to, here);
                return;
            case WayKind::Hop:
                Leap(way.Column, way.Land, here);
                return;
        }
    }
    // Off the floor's edge (or down through the platform he stands on) into the column below.
    void DropFrom(int column, const Span& to, const std::string& here) {
        const int feet = FeetRow();
        if (column >= CellOf(ThePlayer().Position.X) && column <= CellOf(ThePlayer().Position.X + Cell - 1.0f) &&
            MainGame::CurrentLevel->Collision(feet + 1, column) == collision::OneWay) {
            fw::input::KeyDown(fw::Keys::Down);
            Tap(fw::Keys::Z);
            fw::input::KeyUp(fw::Keys::Down);
        } else if (MainGame::CurrentLevel->Collision(feet + 1, column) == collision::OneWay) {
            HopTowards(LeftEdgeIn(column), here);
            NudgeTo(LeftEdgeIn(column), here);
            return;  // standing on it now: the drop is the next move
        } else {
            const fw::Keys key = Towards(LeftEdgeIn(column));
            fw::input::KeyDown(key);
            StepUntil([&] { return !ThePlayer().OnGround || LeftTheRoom(here); }, LegFrameLimit);
            // Over the floor below he lets go, so that he comes down on it.
            StepUntil([&] { return ThePlayer().OnGround || LeftTheRoom(here) || BodyColumn() == column; },
                      SettleFrames);
            fw::input::KeyUp(key);
            if (to.First > column || to.Last < column) Hold(Towards(LeftEdgeIn(to.First)), true);
        }
        StepUntil([&] { return (ThePlayer().OnGround && FeetRow() != feet) || LeftTheRoom(here); }, SettleFrames);
        fw::input::ResetAll();
    }
    // A run-up along his floor to the take-off cell, the jump held to its top, and the direction held
    // until he is over the landing cell.
    void Leap(int takeOff, int land, const std::string& here) {
        Player& p = ThePlayer();
        const float from = LeftEdgeIn(takeOff);
        const float onto = LeftEdgeIn(land);
        const bool right = onto > from;
        const bool straightUp = land == takeOff;
        const float runUp = straightUp ? from : from + (right ? -LeapRunUp : LeapRunUp);
        // Back to where the run-up starts (as far as his floor goes), then on to the take-off.
        HopTowards(runUp, here);
        NudgeTo(straightUp ? from : runUp, here);
        if (LeftTheRoom(here)) return;
        const int feet = FeetRow();
        const fw::Keys key = right ? fw::Keys::Right : fw::Keys::Left;
        if (!straightUp) {
            fw::input::KeyDown(key);
            StepUntil([&] { return Passed(key, from + (right ? LeapLate : -LeapLate)) || !p.OnGround; }, LegFrameLimit);
        }
        fw::input::KeyDown(fw::Keys::Z);
        Steps(JumpHoldFrames);
        fw::input::KeyUp(fw::Keys::Z);
        StepUntil([&] { return p.OnGround || LeftTheRoom(here) || (Passed(key, onto) && !straightUp); }, SettleFrames);
        fw::input::KeyUp(key);
        StepUntil([&] { return p.OnGround || p.Climbing || LeftTheRoom(here); }, SettleFrames);
        if (p.OnGround && FeetRow() != feet) NudgeTo(onto, here);
    }
    static constexpr float LeapRunUp = 128.0f;  // world units of run before a take-off (two cells)
    static constexpr float LeapLate = 32.0f;    // world units past the take-off cell's near edge where he jumps

    // Across the room and through the door or into the exit zone that leads to `next`.
    ::testing::AssertionResult CrossInto(const std::string& next) {
        const Unseen unseen(game);
        const Level& level = *MainGame::CurrentLevel;
        const std::string here = level.Name;  // the level object goes with the room
        const auto to = [&](const auto& o) { return o.TargetLevel == next; };
        if (const auto door = levelquery::FirstWhere<LevelDoor>(level, to)) {
            const float x = door->Position.X - static_cast<float>(door->ParallaxShift());
            const int row = CellOf(door->Position.Y + door->Size.Y - 1.0f);
            // A door he has just come in by waits for him to step off it.
            if (door->WaitForLeave) HopTowards(ThePlayer().Position.X < x ? x - Cell : x + Cell, here);
            const auto atTheDoor = [&] { return FeetRow() == row && std::abs(ThePlayer().Position.X - x) < Cell; };
            if (auto crossed = CrossTo(x, row, atTheDoor); !crossed) return crossed;
            NudgeTo(x, here);
            // Someone beside the door may take the press first: his lines are read and the door tried again.
            const auto opening = [&] { return MainGame::SwitchPending || door->AnimationRow == LevelDoor::RowOpening; };
            for (int round = 0; round < TalksOnTheWay && !opening(); ++round) {
                if (Talking())
                    if (auto read = ReadAllLines(); !read) return read;
                if (round > 0) NudgeTo(x, here);
                for (int i = 0; i < WarpPresses && !opening() && !Talking(); ++i) Tap(fw::Keys::Space);
            }
            if (ArrivesIn(next)) return ::testing::AssertionSuccess();
            return ::testing::AssertionFailure()
                   << "the door to " << next << " does not take him there: he stands at " << ThePlayer().Position.X
                   << "," << ThePlayer().Position.Y << " in " << MainGame::CurrentLevelName();
        }
        const auto exit = levelquery::FirstWhere<LevelExitZone>(level, to);
        if (!exit) return ::testing::AssertionFailure() << "no way from " << here << " to " << next;
        // He aims past the zone's far side, so that he walks on into it.
        const float centre = exit->Position.X + exit->Size.X / 2.0f - Cell / 2.0f;
        const float x = centre < ThePlayer().Position.X ? exit->Position.X - Cell : exit->Position.X + exit->Size.X;
        if (auto crossed = CrossTo(x, CellOf(exit->Position.Y + exit->Size.Y - 1.0f), [] { return false; }); !crossed)
            return crossed;
        if (ArrivesIn(next)) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure()
               << "the exit to " << next << " is not reached: he stands at " << ThePlayer().Position.X << ","
               << ThePlayer().Position.Y << " in " << MainGame::CurrentLevelName();
    }
    // Room after room, each crossed on foot.
    ::testing::AssertionResult CrossThrough(const std::vector<std::string>& rooms) {
        return AgainAfterADeath(rooms.size(), [&](size_t i) { return CrossInto(rooms[i]); });
    }
    // Walks to the room's warp station, opens its map with the action key, steps the map's selection
    // with the arrow to the destination and travels there with confirm.
    ::testing::AssertionResult UseWarpStation(const std::string& target) {
        const Unseen unseen(game);
        const auto station = levelquery::First<WarpStation>(*MainGame::CurrentLevel);
        if (!station) return ::testing::AssertionFailure() << "no warp station in " << MainGame::CurrentLevelName();
        const float x = station->Position.X + station->Size.X / 2.0f - PlayerHalfWidth;
        const int row = CellOf(station->Position.Y + station->Size.Y - 1.0f);
        const auto atTheStation = [&] { return FeetRow() == row && std::abs(ThePlayer().Position.X - x) < Cell; };
        if (auto crossed = CrossTo(x, row, atTheStation); !crossed) return crossed;
        WarpMenu& menu = *MainGame::WarpMenuInstance;
        for (int i = 0; i < WarpPresses && !menu.IsOpen; ++i) Tap(fw::Keys::Space);
        if (!menu.IsOpen) return ::testing::AssertionFailure() << "the warp station does not open its map";
        const auto selected = [&] { return menu.LevelNames[static_cast<size_t>(menu.Selected)]; };
        for (int i = 0; i < WarpMenu::DestinationCount && selected() != target; ++i) Tap(fw::Keys::Left);
        if (selected() != target) return ::testing::AssertionFailure() << "the warp map does not offer " << target;
        Tap(fw::Keys::Enter);
        if (ArrivesIn(target) && StepUntil([&] { return !ThePlayer().Warping; }, ScreenFrameLimit))
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure()
               << "the warp does not take him to " << target << " (in " << MainGame::CurrentLevelName() << ")";
    }

    static constexpr int LegLimit = 16;
    static constexpr int HeldHops = 3;
    static constexpr int LinePresses = 200;
    static constexpr int HopRows = 2;  // rows a jump takes him up            // walks and climbs a room may take
};

}  // namespace game::test
