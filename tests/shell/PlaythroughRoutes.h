// The playthrough fixture's routes (PlaythroughRun.h): door after door, and room after room crossed by
// the moves a route names (a walk, a running jump, a ladder, a lever, past traps), again from the
// checkpoint after a death on the way; the ways across the camp's side that several chains take.
#pragma once

#include <cmath>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "PlaythroughWayFinding.h"
#include "level/Level.h"
#include "level/LevelQuery.h"
#include "objects/structures/Checkpoint.h"
#include "objects/structures/ExtendingBarrier.h"
#include "objects/structures/LevelDoor.h"
#include "objects/structures/LevelExitZone.h"

namespace game::test {

class PlaythroughRoutes : public PlaythroughWayFinding {
public:
    using PlaythroughWayFinding::PlaythroughWayFinding;

    // Through the door to the level: he walks to it and opens it with the action key.
    ::testing::AssertionResult ThroughDoor(const std::string& level) {
        const auto door = levelquery::FirstWhere<LevelDoor>(*MainGame::CurrentLevel,
                                                            [&](const LevelDoor& d) { return d.TargetLevel == level; });
        if (!door)
            return ::testing::AssertionFailure() << "no door to " << level << " in " << MainGame::CurrentLevelName();
        // Lines that start on the way are read, and he walks on.
        const float x = door->Position.X - static_cast<float>(door->ParallaxShift());
        for (int i = 0; i < TalksOnTheWay; ++i) {
            WalkUntilTalk(x);
            if (!Talking()) break;
            if (auto read = ReadAllLines(); !read) return read;
        }
        // Coming from the right he slides past the doorway: he steps back into it from the left.
        if (ThePlayer().Position.X < x - 1.0f) WalkUntilTalk(x);
        for (int i = 0; i < 30 && !MainGame::SwitchPending && door->AnimationRow != LevelDoor::RowOpening; ++i)
            Tap(fw::Keys::Space);
        if (!ArrivesIn(level))
            return ::testing::AssertionFailure()
                   << "the door to " << level << " at " << door->Position.X << "," << door->Position.Y
                   << " does not take him there from " << ThePlayer().Position.X << "," << ThePlayer().Position.Y;
        return ::testing::AssertionSuccess();
    }
    // Door after door, from the room he is in.
    ::testing::AssertionResult Route(std::initializer_list<const char*> levels) {
        const std::vector<const char*> doors(levels);
        return AgainAfterADeath(doors.size(), [&](size_t i) { return ThroughDoor(doors[i]); });
    }
    // On foot into the next room: through its door, or into the exit zone that leads there.
    ::testing::AssertionResult WalkInto(const std::string& next) {
        const Unseen unseen(game);
        if (levelquery::FirstWhere<LevelDoor>(*MainGame::CurrentLevel,
                                              [&](const LevelDoor& d) { return d.TargetLevel == next; }))
            return ThroughDoor(next);
        const auto exit = levelquery::FirstWhere<LevelExitZone>(
            *MainGame::CurrentLevel, [&](const LevelExitZone& z) { return z.TargetLevel == next; });
        if (!exit)
            return ::testing::AssertionFailure() << "no way from " << MainGame::CurrentLevelName() << " to " << next;
        WalkUntilTalk(exit->Position.X + exit->Size.X / 2.0f);
        if (ArrivesIn(next)) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure()
               << "the exit to " << next << " at " << exit->Position.X << "," << exit->Position.Y
               << " is not reached from " << ThePlayer().Position.X << "," << ThePlayer().Position.Y;
    }
    ::testing::AssertionResult WalkThrough(const std::vector<std::string>& rooms) {
        return AgainAfterADeath(rooms.size(), [&](size_t i) { return WalkInto(rooms[i]); });
    }

    // ---- Crossing a room with ladders, ledges, levers and traps -----------------------------------
    // What a player does on his way across a room before its door or exit: walk (hopping over what
    // stops him), take a running jump up onto a ledge, climb a ladder up or down, pull a barrier's
    // lever, or pass flame traps and a floor vent in time. x is where his left edge goes (world
    // units), as for the other walks.
    enum class MoveKind { Walk, Jump, ClimbUp, ClimbDown, Use, PastHazards };
    struct Move {
        MoveKind Kind;
        float X;
        float TakeOff = 0.0f;  // a jump's: where he leaves the floor
    };
    static Move Walking(float x) { return {MoveKind::Walk, x}; }
    static Move Jumping(float takeOff, float x) { return {MoveKind::Jump, x, takeOff}; }
    static Move Up(float x) { return {MoveKind::ClimbUp, x}; }
    static Move Down(float x) { return {MoveKind::ClimbDown, x}; }
    static Move Minding(float x) { return {MoveKind::PastHazards, x}; }  // past flame traps and vents in time
    static Move Using(float x) { return {MoveKind::Use, x}; }            // a barrier's lever pulled with the action key
    // One room of a route: the moves that cross it, then the door or exit into `next`.
    struct Leg {
        std::string Next;
        std::vector<Move> Moves;
    };

    // Leg after leg, each room crossed by its moves and left by the way into the next one. A move
    // that takes him out of the room (a ladder into an exit) ends the leg. The rooms' foes and traps
    // act as in play: a death costs a life and he starts again from his checkpoint.
    ::testing::AssertionResult Cross(const std::vector<Leg>& legs) {
        const Unseen unseen(game);
        return AgainAfterADeath(legs.size(), [&](size_t i) { return CrossLeg(legs[i]); });
    }
    ::testing::AssertionResult CrossLeg(const Leg& leg) {
        const std::string here = MainGame::CurrentLevelName();
        for (const Move& move : leg.Moves) {
            if (MainGame::CurrentLevelName() != here) break;
            if (auto made = MakeMove(move); !made)
                return made << " in " << here << " on the way to " << leg.Next << " (at " << ThePlayer().Position.X
                            << "," << ThePlayer().Position.Y << ", on ground " << ThePlayer().OnGround << ", climbing "
                            << ThePlayer().Climbing << ", locked " << ThePlayer().ControlsLocked << ", talking "
                            << Talking() << ")";
        }
        if (MainGame::CurrentLevelName() != here || MainGame::SwitchPending || MainGame::LevelLoading) {
            if (!ArrivesIn(leg.Next))
                return ::testing::AssertionFailure() << "the way out of " << here << " leads to "
                                                     << MainGame::CurrentLevelName() << ", not " << leg.Next;
            return ::testing::AssertionSuccess();
        }
        return IntoDoorwayOrExit(leg.Next);
    }

    // Through the door to `next` (walked up to and stood in, clear of any door beside it), or on
    // into the exit zone that leads there.
    ::testing::AssertionResult IntoDoorwayOrExit(const std::string& next) {
        const auto door = levelquery::FirstWhere<LevelDoor>(*MainGame::CurrentLevel,
                                                            [&](const LevelDoor& d) { return d.TargetLevel == next; });
        if (!door) return WalkInto(next);
        const std::string here = MainGame::CurrentLevelName();
        // Where his left edge stands in the middle of the doorway, which follows the view's parallax.
        const auto middle = [&] { return door->Position.X - static_cast<float>(door->ParallaxShift()) - 2.0f; };
        const auto opening = [&] {
            return LeftTheRoom(here) || door->AnimationRow == LevelDoor::RowOpening || MainGame::LevelLoading;
        };
        // A foe's hit that knocks him out of the doorway on his last steps: he walks back into it.
        for (int round = 0; round < DoorRounds && !opening(); ++round) {
            for (int i = 0; i < TalksOnTheWay; ++i) {
                const float stopShort = ThePlayer().Position.X < middle() ? -DoorStopShort : DoorStopShort;
                WalkUntilTalk(middle() + stopShort);
                if (!Talking()) break;
                if (auto read = ReadAllLines(); !read) return read;
            }
            // The last steps a tap at a time, so that he stops inside the doorway.
            for (int n = 0;
                 n < DoorSettleFrames && std::abs(middle() - ThePlayer().Position.X) > DoorwayHalf && !opening(); ++n) {
                const fw::Keys way = Towards(middle());
                const bool tap = std::abs(middle() - ThePlayer().Position.X) > DoorStopShort || n % DoorTapEvery == 0;
                Hold(way, tap);
                Step();
                Hold(way, false);
            }
            StepUntil([&] { return std::abs(ThePlayer().Velocity.X) < Still || opening(); }, DoorSettleFrames);
            const bool last = round == DoorRounds - 1;
            for (int i = 0; i < DoorPresses && !opening() &&
                            (last || std::abs(middle() - ThePlayer().Position.X) <= DoorStopShort);
                 ++i)
                Tap(fw::Keys::Space);
        }
        if (!ArrivesIn(next))
            return ::testing::AssertionFailure()
                   << "the door to " << next << " at " << door->Position.X << "," << door->Position.Y
                   << " does not take him there from " << ThePlayer().Position.X << "," << ThePlayer().Position.Y
                   << " (in " << MainGame::CurrentLevelName() << ")";
        return ::testing::AssertionSuccess();
    }
    static constexpr float DoorStopShort = 32.0f;  // world units short of a doorway where his run stops
    static constexpr float DoorwayHalf = 8.0f;     // world units either side of a doorway's middle
    static constexpr int DoorSettleFrames = 120;
    static constexpr int DoorTapEvery = 4;  // frames between the taps of his last steps
    static constexpr int DoorPresses = 30;
    static constexpr int DoorRounds = 4;  // walks into the doorway a knock-back may take
    static constexpr float Still = 0.1f;  // world units a frame
    ::testing::AssertionResult MakeMove(const Move& move) {
        Player& p = ThePlayer();
        const std::string here = MainGame::CurrentLevelName();
        const auto gone = [&] { return MainGame::CurrentLevelName() != here || MainGame::SwitchPending; };
        switch (move.Kind) {
            case MoveKind::Walk: {
                const fw::Keys way = Towards(move.X);
                WalkHopping(
                    way, [&] { return Passed(way, move.X) || gone(); }, MoveFrameLimit);
                StepUntil([&] { return p.OnGround || gone(); }, MoveFrameLimit);
                if (!Passed(way, move.X - (way == fw::Keys::Right ? MoveSlack : -MoveSlack)) && !gone())
                    return ::testing::AssertionFailure() << "the walk to " << move.X << " stops";
                return ::testing::AssertionSuccess();
            }
            case MoveKind::Jump: {
                // A run-up to the take-off point, then the jump with the direction held until he is over x.
                // A jump a foe knocks short is tried again from a run-up back.
                const fw::Keys way = Towards(move.X);
                const float from = p.Position.Y;
                // A foe about the landing is shot first: a hit in the air knocks him short.
                for (int fight = 0; fight < FightsBeforeALeap && FightTheFoesNearBy(LeapClearance); ++fight) {}
                for (int attempt = 0; attempt < JumpTries; ++attempt) {
                    // Again from a run-up back: after a try, or where a fight has carried him past the take-off.
                    if (attempt > 0 || Passed(way, move.TakeOff)) {
                        const float back = move.TakeOff + (way == fw::Keys::Right ? -RunUp : RunUp);
                        const fw::Keys backWay = Towards(back);
                        WalkHopping(
                            backWay, [&] { return Passed(backWay, back) || gone(); }, MoveFrameLimit);
                    }
                    fw::input::KeyDown(way);
                    StepUntil([&] { return Passed(way, move.TakeOff) || gone(); }, MoveFrameLimit);
                    fw::input::KeyDown(fw::Keys::Z);
                    Steps(JumpHoldFrames);
                    fw::input::KeyUp(fw::Keys::Z);
                    StepUntil([&] { return Passed(way, move.X) || p.OnGround || gone(); }, MoveFrameLimit);
                    fw::input::KeyUp(way);
                    StepUntil([&] { return p.OnGround || gone(); }, MoveFrameLimit);
                    if (gone() || p.Position.Y < from - Cell / 2.0f) return ::testing::AssertionSuccess();
                }
                return ::testing::AssertionFailure() << "the jump towards " << move.X << " lands no higher";
            }
            case MoveKind::PastHazards:
                if (!WalkPastHazards(move.X, gone))
                    return ::testing::AssertionFailure() << "the hazards on the way to " << move.X << " hold him";
                return ::testing::AssertionSuccess();
            case MoveKind::Use: {
                // A lever is pulled only while a barrier it works stands across the way: a second
                // pull would shut what the first opened.
                if (!levelquery::FirstWhere<ExtendingBarrier>(*MainGame::CurrentLevel,
                                                              [](const ExtendingBarrier& b) { return b.Extended; }))
                    return ::testing::AssertionSuccess();
                const fw::Keys way = Towards(move.X);
                WalkHopping(
                    way, [&] { return Passed(way, move.X) || gone(); }, MoveFrameLimit);
                StepUntil([&] { return p.OnGround || gone(); }, MoveFrameLimit);
                Tap(fw::Keys::Space);
                Steps(UseFrames);
                return ::testing::AssertionSuccess();
            }
            case MoveKind::ClimbUp:
            case MoveKind::ClimbDown: {
                const fw::Keys way = Towards(move.X);
                WalkHopping(
                    way, [&] { return Passed(way, move.X) || gone(); }, MoveFrameLimit);
                const fw::Keys key = move.Kind == MoveKind::ClimbUp ? fw::Keys::Up : fw::Keys::Down;
                const float from = p.Position.Y;
                fw::input::KeyDown(key);
                StepUntil([&] { return p.Climbing || gone(); }, LadderGrabFrames);
                StepUntil([&] { return !p.Climbing || gone(); }, MoveFrameLimit);
                fw::input::KeyUp(key);
                StepUntil([&] { return p.OnGround || gone(); }, MoveFrameLimit);
                if (!gone() && std::abs(p.Position.Y - from) < Cell)
                    return ::testing::AssertionFailure() << "the ladder at " << move.X << " takes him nowhere";
                return ::testing::AssertionSuccess();
            }
        }
        return ::testing::AssertionFailure() << "an unknown move";
    }
    // The ways across the camp's side of the world that several chains take. Between the camp and
    // the vent shaft: the camp opens right onto the mossy steps, whose ledges lead up to the ladder
    // down into the lower caverns; their door opens on the ember pool, whose far door is the switch
    // works', and the switch works' on the vent shaft's floor.
    static std::vector<Leg> FromTheCampToTheShaft() {
        return {
            // Out at the camp's right edge: the walk ends as the mossy steps take him in.
            {"mossy_steps.tmx", {Walking(56 * Cell)}},
            {"lower_caverns.tmx", ToTheCavernsLadder(Down(CavernsLadderX()))},
            {"ember_pool.tmx", {Down(30 * Cell)}},
            {"switch_works.tmx", {}},
            // The switch works' lever lifts the barrier across its corridor.
            {"vent_shaft.tmx", {Using(7 * Cell)}},
        };
    }
    // Over the mossy steps' ledges from the camp's side, and the last move to the ladder down to the caverns.
    static float CavernsLadderX() { return 30 * Cell; }  // world units
    static std::vector<Move> ToTheCavernsLadder(const Move& last) {
        return {Walking(10 * Cell), Jumping(12 * Cell + 16.0f, 17 * Cell), Jumping(18 * Cell + 48.0f, 22 * Cell), last};
    }
    // Back from the vent shaft's floor (or from its upper ledge, the machine room's door, down its
    // ladder first) up the caverns' ladder into the mossy steps; and on up theirs onto the ledges
    // and down off them to the camp's side.
    static std::vector<Leg> FromTheShaftToTheSteps(bool fromTheLedge = false) {
        std::vector<Move> shaft = {Minding(5 * Cell)};
        if (fromTheLedge) shaft.insert(shaft.begin(), Down(27 * Cell));
        return {
            {"switch_works.tmx", shaft},
            {"ember_pool.tmx", {}},
            {"lower_caverns.tmx", {}},
            {"mossy_steps.tmx", {Up(30 * Cell)}},
        };
    }
    static std::vector<Leg> FromTheShaftToTheCamp(bool fromTheLedge = false) {
        return Then(FromTheShaftToTheSteps(fromTheLedge), {{"start.tmx", {Up(30 * Cell)}}});
    }
    // The vent shaft's flame traps are passed one by one and its floor vent is jumped while it idles:
    // from its floor's left end to the doors further right (the forge's, the swarm nest's), up its
    // ladder to the machine room's door.
    static Leg OnAlongTheShaftTo(const char* next) { return {next, {Minding(20 * Cell)}}; }
    static Leg UpTheShaftToTheMachineRoom() { return {"machine_room.tmx", {Minding(20 * Cell), Up(27 * Cell)}}; }
    // Legs one after the other.
    static std::vector<Leg> Then(std::vector<Leg> first, const std::vector<Leg>& more) {
        first.insert(first.end(), more.begin(), more.end());
        return first;
    }

    // Walks towards x minding what lies ahead, as every walk of the fixture does (see HoldsBack). The
    // move's name stays for the routes that pass flame traps and vents.
    bool WalkPastHazards(float x, const std::function<bool()>& gone) {
        Player& p = ThePlayer();
        const fw::Keys way = Towards(x);
        WalkMindingTheWay(
            way, [&] { return Passed(way, x) || gone(); }, MoveFrameLimit, false);
        StepUntil([&] { return p.OnGround || gone(); }, MoveFrameLimit);
        return Passed(way, x) || gone();
    }

    static constexpr int MoveFrameLimit = 900;  // frames a move may take (15 s of game time)
    static constexpr int LadderGrabFrames = 30;
    static constexpr int JumpTries = 3;
    static constexpr float RunUp = 160.0f;     // world units back from a take-off for another try
    static constexpr int UseFrames = 60;       // what a lever moves has moved a second later
    static constexpr float MoveSlack = 48.0f;  // world units short of a walk's end that still count

    // Walks onto the current level's checkpoint nearest to him (a ledge on the floor he walks over),
    // which becomes the slot's place to continue from.
    ::testing::AssertionResult OntoTheCheckpoint() {
        const Player& p = ThePlayer();
        bool found = false;
        fw::Vector2 at;
        levelquery::ForEvery<Checkpoint>(*MainGame::CurrentLevel, [&](const Checkpoint& cp) {
            if (!found || std::abs(cp.Position.X - p.Position.X) < std::abs(at.X - p.Position.X)) at = cp.Position;
            found = true;
        });
        if (!found) return ::testing::AssertionFailure() << "no checkpoint in " << MainGame::CurrentLevelName();
        WalkTo(at.X);
        const fw::Vector2 place = Checkpoint::RespawnPointFor(at);
        const ProgressRecord& record = Record();
        if (StepUntil(
                [&] {
                    return record.CheckpointLevel == MainGame::CurrentLevelName() && record.CheckpointPosition == place;
                },
                CheckpointReachFrames))
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure()
               << "the checkpoint at " << at.X << " in " << MainGame::CurrentLevelName()
               << " is not reached (he stands at " << p.Position.X << "," << p.Position.Y << ")";
    }
    static constexpr int CheckpointReachFrames = 60;
};

}  // namespace game::test
