// The story played on from the game left before the gate boss to the way down to the deep warden:
// the gate boss's fight, the reactor, the smith at the sentinel gate, the maw's fight, the fifth warp
// station, the lookout's talk at the detour and the warp to the old tower. One step per story value
// the story rests at, each from a continue of the slot the step before it saved.
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "PlaythroughJoins.h"
#include "PlaythroughRun.h"
#include "combat/FastWaveShot.h"
#include "enemies/FoeBarriers.h"
#include "enemies/FoeGrid.h"
#include "enemies/contact/SegmentedBouncer.h"
#include "enemies/shooters/DeflectingShooter.h"
#include "level/CellWindow.h"
#include "level/CollisionValues.h"
#include "names/StoryBeat.h"
#include "objects/features/ScriptedNpc.h"
#include "objects/structures/LevelDoor.h"
#include "shared/GameQuery.h"

namespace game {
namespace {

// The places of this chain (its own names: the test files of a folder share unity batches).
namespace deep {
constexpr const char* Arena = "gate_boss.tmx";
constexpr const char* SentinelGate = "sentinel_gate.tmx";
// The ways between the rooms of this chain, room by room.
const std::vector<std::string> ArenaToTheCaverns = {"sentinel_gate.tmx", "machine_room.tmx", "vent_shaft.tmx",
                                                    "switch_works.tmx",  "ember_pool.tmx",   "lower_caverns.tmx"};
const std::vector<std::string> CavernsToTheReactor = {"mossy_steps.tmx", "start.tmx",    "hermit_hollow.tmx",
                                                      "hermit_room.tmx", "workshop.tmx", "warden_hall.tmx",
                                                      "reactor.tmx"};
const std::vector<std::string> ReactorToTheCaverns = {"warden_hall.tmx",   "workshop.tmx", "hermit_room.tmx",
                                                      "hermit_hollow.tmx", "start.tmx",    "mossy_steps.tmx",
                                                      "lower_caverns.tmx"};
const std::vector<std::string> CavernsToTheGate = {"ember_pool.tmx", "switch_works.tmx", "vent_shaft.tmx",
                                                   "machine_room.tmx", SentinelGate};
constexpr const char* BeamHall = "beam_hall.tmx";
constexpr const char* FogHall = "fog_hall.tmx";
const std::vector<std::string> FogHallToTheFifthWarp = {"fog_deep.tmx", "warp_5.tmx"};
const std::vector<std::string> ThirdWarpToTheDetour = {"cellar.tmx", "old_mine.tmx", "capture.tmx", "detour.tmx"};
const std::vector<std::string> TowerToTheArena = {"ember_pool.tmx",   "switch_works.tmx", "vent_shaft.tmx",
                                                  "machine_room.tmx", SentinelGate,       Arena};
std::vector<std::string> Joined(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}
}  // namespace deep

class PlaythroughToTheDeepRunTest : public test::PlaythroughRun {
public:
    PlaythroughToTheDeepRunTest() : PlaythroughRun("shell-playthrough-deep") {}
    using InProcessRun::PlayerMovesOnKeys;

    // A step's play, drawn without pixels: nobody looks at its pictures.
    using Play = std::function<::testing::AssertionResult(PlaythroughToTheDeepRunTest&)>;
    static Play Unseeing(Play play) {
        return [play](PlaythroughToTheDeepRunTest& t) {
            const Unseen unseen(t.game);
            return play(t);
        };
    }

    // Plays on, reading every line that shows, until the story holds this value.
    ::testing::AssertionResult StoryBecomes(int story, int limit = test::StepFrameLimit) {
        for (int n = 0; n < limit && Record().StoryProgress != story; ++n) {
            if (Talking()) {
                Tap(fw::Keys::Space);
                ++n;
            }
            Step();
        }
        if (Record().StoryProgress != story)
            return ::testing::AssertionFailure() << "the story stays at " << Record().StoryProgress << ", not " << story
                                                 << " in " << MainGame::CurrentLevelName();
        return ::testing::AssertionSuccess();
    }

    // Plays on, reading every line that shows, until he has had his controls back for a while.
    ::testing::AssertionResult UntilTheSceneEnds(int limit = test::StepFrameLimit) {
        static constexpr int FreeFrames = 30;
        int free = 0;
        for (int n = 0; n < limit && free < FreeFrames; ++n) {
            if (Talking()) Tap(fw::Keys::Space);
            free = !Talking() && !ThePlayer().ControlsLocked && !ThePlayer().Frozen ? free + 1 : 0;
            Step();
        }
        if (free >= FreeFrames) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure()
               << "the scene in " << MainGame::CurrentLevelName() << " does not end (talking " << Talking() << ", held "
               << ThePlayer().ControlsLocked << ", frozen " << ThePlayer().Frozen << ", at " << ThePlayer().Position.X
               << "," << ThePlayer().Position.Y << ")";
    }

    // A checkpoint of this room is the slot's place: a continue starts in it.
    static ::testing::AssertionResult CheckpointIsHere() {
        if (Record().CheckpointLevel == MainGame::CurrentLevelName()) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "no checkpoint reached in " << MainGame::CurrentLevelName()
                                             << " (the slot continues in " << Record().CheckpointLevel << ")";
    }

    // Walks right (or left), reading every line that shows, until the story holds this value.
    ::testing::AssertionResult WalkUntilStory(int story, fw::Keys way = fw::Keys::Right,
                                              int limit = test::StepFrameLimit) {
        for (int n = 0; n < limit && Record().StoryProgress != story; n += 2) {
            if (Talking()) {
                Tap(fw::Keys::Space);
                continue;
            }
            fw::input::KeyDown(way);
            Steps(2);
            fw::input::KeyUp(way);
        }
        if (Record().StoryProgress != story)
            return ::testing::AssertionFailure()
                   << "the story stays at " << Record().StoryProgress << ", not " << story << " in "
                   << MainGame::CurrentLevelName() << " at " << ThePlayer().Position.X;
        return ReadAllLines();
    }

    // ---- The beam hall's way on (see PastTheShooterToTheFogHall) ----
    ::testing::AssertionResult PastTheShooterToTheFogHall();
    // The chamber's far ladder up to the door's floor: its column's left edge, the tops of the door's
    // floor's row and of its foot's row, and the area the way from its foot to the door takes.
    struct FarLadder {
        float X;
        float FloorY;
        float FootY;
        fw::Rectangle Area;
    };
    ::testing::AssertionResult ToTheFoot(const FarLadder& way, const std::string& here);
    bool WaitForTheHeadAway(const FarLadder& way, int frames, const std::string& here);
    ::testing::AssertionResult BombTheShooter(const DeflectingShooter& shooter, const FarLadder& way,
                                              const std::string& here);
    ::testing::AssertionResult OffTheLadderOntoTheFloor(const FarLadder& way, const std::string& here);
    static float PacedTo(const DeflectingShooter& foe, int frames);
    static std::vector<fw::Vector2> HeadFlight(const SegmentedBouncer& head, int frames);
    static std::optional<float> HeadComes(const fw::Rectangle& area, int frames);
    bool Lost(const std::string& here) const { return Harmed() || LeftTheRoom(here); }
    // Whether a bouncing head and its segments keep out of the area for these frames.
    static bool HeadKeepsOut(const fw::Rectangle& area, int frames) { return !HeadComes(area, frames); }
    // Whether a wavy shot is in the air ahead of x (right of it): those behind him fly on away.
    static bool WaveShotsAhead(float x) {
        for (size_t i = 0; i < MainGame::Projectiles.size(); ++i)
            if (const auto* shot = dynamic_cast<const FastWaveShot*>(MainGame::Projectiles[i].get());
                shot && shot->Alive && shot->Position.X > x - Cell)
                return true;
        return false;
    }
    static constexpr float UnderTheShots = 24.0f;  // world units his top stays below the shooter's sight
    static constexpr float IntoItsSight = 48.0f;   // world units up into it that draw a volley
    static constexpr int ShooterWaitFrames = 900;
    static constexpr int RestLeftToThrowMs = 2500;  // the rest it has left that is time enough to bomb it
    static constexpr int BlastFrames = 240;         // a bomb's flight, fuse and blast, and some to spare
    static constexpr int BlastAfterFrames = 100;    // from its throw to its blast
    static constexpr float BombCarry = 320.0f;      // world units ahead of him that a bomb from the rungs rests
    // World units from a bomb that its blast reaches a foe's middle by (half the blast, half its width),
    // less some for the bomb's own bounce.
    static constexpr float BombHitReach = 100.0f;
    static constexpr int WholeWayFrames = 1000;  // the volley drawn, the bomb's blast and the walk to the door
    static constexpr int CrossingFrames = 300;   // up the ladder and the walk to the door
    static constexpr int HeadWaitFrames = 3600;
    static constexpr int LookAgainFrames = 10;
    static constexpr int DodgeFrames = 40;  // how far ahead he watches the head coming at him
    static constexpr int DodgeReach = 64;   // world units he keeps it from his box
    static constexpr int WayRounds = 4;

    static constexpr float FrontEdgeFromTheLeft = -32.0f;  // world units from the door's X
    static constexpr float FrontEdgeFromTheRight = 16.0f;

    // Walks to the door that leads to this level, opens it with the action key and waits until play
    // goes on behind it.
    ::testing::AssertionResult ThroughDoorTo(const std::string& target) {
        const auto door = levelquery::FirstWhere<LevelDoor>(
            *MainGame::CurrentLevel, [&](const LevelDoor& d) { return d.TargetLevel == target; });
        if (!door)
            return ::testing::AssertionFailure() << "no door to " << target << " in " << MainGame::CurrentLevelName();
        // The door opens to a player whose front edge stands in its frame, from either side.
        const bool fromTheLeft = ThePlayer().Position.X < door->Position.X;
        WalkTo(door->Position.X + (fromTheLeft ? FrontEdgeFromTheLeft : FrontEdgeFromTheRight));
        for (int i = 0; i < 30 && !MainGame::SwitchPending && MainGame::CurrentLevelName() != target; ++i) {
            Tap(fw::Keys::Space);
            Steps(10);
        }
        if (StepUntil([&] { return Playing() && MainGame::CurrentLevelName() == target; }, ScreenFrameLimit))
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "the door to " << target << " does not take him there (in "
                                             << MainGame::CurrentLevelName() << " at " << ThePlayer().Position.X << ")";
    }
};

// ---- The beam hall's way on, as a player without the beam crosses it --------------------------------
// The fog hall's door stands on the floor under the terrace, past the beat of the armoured shooter,
// whom no shot hurts but a bomb's blast kills and whose wavy volley takes his whole health. The
// terrace's beam walker wakes when the view comes near it, and its turning fan of rays, which go
// through rock, sweeps the whole view: he keeps low, below its floor, and never jumps there. The
// bouncing head that no shot kills flies about the whole hall, and its touch takes his whole health:
// he sets off from the foot of the chamber's far ladder once its flight keeps clear of the ladder and
// the door's floor for the whole way (stepping aside from it meanwhile). Up the ladder to just under
// the shooter's sight and its shots, he draws a volley (a step up into its sight, and back down under
// the shots); while it rests after the volley he climbs up level with its floor, throws a bomb at it
// and goes back down under its sight until the blast; with the shooter gone he walks to the door.
::testing::AssertionResult PlaythroughToTheDeepRunTest::PastTheShooterToTheFogHall() {
    const std::string here = MainGame::CurrentLevelName();
    const Level& level = *MainGame::CurrentLevel;
    const auto door =
        levelquery::FirstWhere<LevelDoor>(level, [](const LevelDoor& d) { return d.TargetLevel == deep::FogHall; });
    if (!door) return ::testing::AssertionFailure() << "no door to the fog hall in " << here;
    // The ladder up to the door's floor, left of it, and its foot on the chamber's floor.
    const CollisionGrid& grid = level.Collision;
    const int floorRow = CellOf(door->Position.Y + door->Size.Y - 1.0f);
    int ladder = -1;
    for (int c = CellOf(door->Position.X); c >= 0 && ladder < 0; --c)
        if (grid(floorRow, c) == collision::Ladder) ladder = c;
    if (ladder < 0) return ::testing::AssertionFailure() << "no ladder up to the fog hall's floor in " << here;
    int foot = floorRow;
    while (grid(foot + 1, ladder) == collision::Ladder) ++foot;
    // The way's area: a cell round the ladder, from its foot up, and the door's floor to past the door.
    const int cell = static_cast<int>(Cell);
    const FarLadder way{
        LeftEdgeIn(ladder), LeftEdgeIn(floorRow), LeftEdgeIn(foot),
        fw::Rectangle((ladder - 1) * cell, (floorRow - 1) * cell,
                      fw::Trunc(door->Position.X) + 3 * cell - ladder * cell, (foot - floorRow + 3) * cell)};
    const auto standing = [](const DeflectingShooter* s) { return s && s->Alive && s->Health >= 1; };
    for (int round = 0; round < WayRounds; ++round) {
        // A life lost on the way reloads the room: its way back is the caller's, on the new level.
        if (Lost(here)) return ::testing::AssertionFailure() << "he is caught on the way to the fog hall in " << here;
        if (auto there = ToTheFoot(way, here); !there) return there;
        const Level& now = *MainGame::CurrentLevel;
        DeflectingShooter* shooter = nullptr;
        for (size_t i = 0; i < now.Foes.size() && !shooter; ++i)
            if (auto* s = dynamic_cast<DeflectingShooter*>(now.Foes[i].get()); standing(s)) shooter = s;
        if (!WaitForTheHeadAway(way, shooter ? WholeWayFrames : CrossingFrames, here)) continue;
        if (shooter) {
            // His shots glance off it: he does not stop to fight it.
            foesLevel = &now;
            foesGivenUp.push_back(shooter);
            if (auto bombed = BombTheShooter(*shooter, way, here); !bombed) return bombed;
            // What is left of the head's clear flight may be too short now for the walk.
            if (standing(shooter) || !HeadKeepsOut(way.Area, CrossingFrames)) continue;
        }
        if (auto up = OffTheLadderOntoTheFloor(way, here); !up) return up;
        return IntoDoorwayOrExit(deep::FogHall);
    }
    return ::testing::AssertionFailure() << "the way to the fog hall's door never clears in " << here;
}

// To the foot of the far ladder (down it, where he stands on its rungs).
::testing::AssertionResult PlaythroughToTheDeepRunTest::ToTheFoot(const FarLadder& way, const std::string& here) {
    Player& p = ThePlayer();
    if (p.Climbing) {
        fw::input::KeyDown(fw::Keys::Down);
        StepUntil([&] { return !p.Climbing || Lost(here); }, ClimbFrameLimit);
        fw::input::KeyUp(fw::Keys::Down);
        StepUntil([&] { return p.OnGround || Lost(here); }, SettleFrames);
    }
    const int footRow = CellOf(way.FootY);
    const auto atTheFoot = [&] { return FeetRow() == footRow && std::abs(p.Position.X - way.X) < Cell; };
    if (auto crossed = CrossTo(way.X, footRow, atTheFoot); !crossed) return crossed;
    NudgeTo(way.X, here);
    if (Lost(here)) return ::testing::AssertionFailure() << "he is caught on his way to the far ladder in " << here;
    return ::testing::AssertionSuccess();
}

// At the ladder's foot until the head's flight keeps clear of the way for these frames; where it comes
// at him meanwhile, he runs from it along the chamber's floor and comes back.
bool PlaythroughToTheDeepRunTest::WaitForTheHeadAway(const FarLadder& way, int frames, const std::string& here) {
    Player& p = ThePlayer();
    for (int n = 0; n < HeadWaitFrames && !Lost(here); ++n) {
        const fw::Rectangle him = p.Bounds();
        const fw::Rectangle around(him.X - DodgeReach, him.Y - DodgeReach, him.Width + 2 * DodgeReach,
                                   him.Height + 2 * DodgeReach);
        const std::optional<float> comes = HeadComes(around, DodgeFrames);
        const bool home = std::abs(p.Position.X - way.X) < Cell / 2.0f;
        // (Its whole flight ahead is read a few times a second: it flies the same path meanwhile.)
        if (!comes && home && n % LookAgainFrames == 0 && HeadKeepsOut(way.Area, frames)) {
            fw::input::ResetAll();
            NudgeTo(way.X, here);
            return true;
        }
        const bool away = comes && *comes > p.Position.X + PlayerHalfWidth;
        Hold(fw::Keys::Left, comes ? away : false);
        Hold(fw::Keys::Right, comes ? !away : !home);
        Step();
    }
    fw::input::ResetAll();
    return false;
}

// Up the rungs to under the shooter's sight, a volley drawn there, and a bomb thrown at it while it
// rests after the volley; he waits under its sight for the blast.
::testing::AssertionResult PlaythroughToTheDeepRunTest::BombTheShooter(const DeflectingShooter& shooter,
                                                                       const FarLadder& way, const std::string& here) {
    Player& p = ThePlayer();
    const auto standing = [&] { return shooter.Alive && shooter.Health >= 1; };
    const float underTheShots = shooter.Position.Y + DeflectingShooter::SightBand + UnderTheShots;
    fw::input::KeyDown(fw::Keys::Up);
    StepUntil([&] { return (p.Climbing && p.Position.Y <= underTheShots) || Lost(here); }, ClimbFrameLimit);
    fw::input::KeyUp(fw::Keys::Up);
    if (!p.Climbing || Lost(here))
        return ::testing::AssertionFailure() << "he is not on the rungs under the shooter's sight in " << here;
    int sinceThrown = 0;  // frames since a bomb was thrown (0: none on its way)
    for (int n = 0; n < ShooterWaitFrames && standing() && !Lost(here); ++n) {
        const bool walking = shooter.Row == DeflectingShooter::Walking;
        const bool resting = walking && shooter.Cooldown >= RestLeftToThrowMs && !WaveShotsAhead(p.Position.X);
        const bool drawing = walking && shooter.Cooldown <= 0;
        // Where it walks to by the blast is within the blast of a bomb thrown now.
        const bool inReach = std::abs(PacedTo(shooter, BlastAfterFrames) - (p.Position.X + BombCarry)) < BombHitReach;
        if (sinceThrown > 0 && ++sinceThrown > BlastFrames) sinceThrown = 0;
        if (resting && inReach && sinceThrown == 0 && p.Position.Y <= way.FloorY) {
            // Level with its floor, facing it: the bomb thrown.
            fw::input::ResetAll();
            Step();
            Tap(fw::Keys::Right);
            Tap(fw::Keys::V);
            sinceThrown = 1;
            continue;
        }
        const bool up = resting ? sinceThrown == 0 : sinceThrown == 0 && drawing;
        Hold(fw::Keys::Up, up && p.Position.Y > (resting ? way.FloorY : underTheShots - IntoItsSight));
        Hold(fw::Keys::Down, !up && p.Position.Y < underTheShots);
        Step();
    }
    fw::input::ResetAll();
    if (Lost(here)) return ::testing::AssertionFailure() << "he is caught under the shooter in " << here;
    return ::testing::AssertionSuccess();
}

// Where a pacing foe stands after these frames of its walk (a world unit a frame), turned at the ends
// of its beat.
float PlaythroughToTheDeepRunTest::PacedTo(const DeflectingShooter& foe, int frames) {
    const float range = std::abs(static_cast<float>(foe.PatrolRange));
    if (range <= 0.0f) return foe.Position.X;
    const float left = foe.SpawnPosition.X - range;
    // Along its beat unfolded: there and back again is one lap.
    const float lap = 4.0f * range;
    float along = std::fmod(foe.Position.X - left + static_cast<float>(foe.Facing * frames), lap);
    if (along < 0.0f) along += lap;
    return left + (along <= 2.0f * range ? along : lap - along);
}

// Up the rungs level with the door's floor and off them onto it: not on up to the terrace, which would
// bring the view near the beam walker.
::testing::AssertionResult PlaythroughToTheDeepRunTest::OffTheLadderOntoTheFloor(const FarLadder& way,
                                                                                 const std::string& here) {
    Player& p = ThePlayer();
    fw::input::KeyDown(fw::Keys::Up);
    StepUntil([&] { return p.Position.Y <= way.FloorY || !p.Climbing || Lost(here); }, ClimbFrameLimit);
    fw::input::KeyUp(fw::Keys::Up);
    fw::input::KeyDown(fw::Keys::Right);
    StepUntil([&] { return (p.OnGround && !p.Climbing) || Lost(here); }, SettleFrames);
    fw::input::KeyUp(fw::Keys::Right);
    if (Lost(here) || CellOf(p.Position.Y + Cell - 1.0f) != CellOf(way.FloorY))
        return ::testing::AssertionFailure() << "he does not get off the far ladder onto the door's floor in " << here
                                             << " (at " << p.Position.X << "," << p.Position.Y << ")";
    return ::testing::AssertionSuccess();
}

// Where the bouncing head flies in the frames ahead, as its own step flies it: straight on, turned by
// the cells and barriers it meets.
std::vector<fw::Vector2> PlaythroughToTheDeepRunTest::HeadFlight(const SegmentedBouncer& head, int frames) {
    const CollisionGrid& grid = MainGame::CurrentLevel->Collision;
    fw::Vector2 at = head.Position;
    fw::Vector2 velocity = head.Velocity;
    std::vector<fw::Vector2> flight;
    for (int n = 0; n < frames; ++n) {
        at.Y += velocity.Y;
        const CellWindow window = CellWindow::Around(at, 2, 3, grid);
        bool vertical = foegrid::PushOutOfCells(at, head.Size, grid, window, true);
        vertical = foegrid::PushOutOfBarriers(at, head.Size, true) || vertical;
        at.X += velocity.X;
        bool horizontal = foegrid::PushOutOfCells(at, head.Size, grid, window, false);
        horizontal = foegrid::PushOutOfBarriers(at, head.Size, false) || horizontal;
        if (vertical) velocity.Y = -velocity.Y;
        if (horizontal) velocity.X = -velocity.X;
        flight.push_back(at);
    }
    return flight;
}

// Where a bouncing head, or its segments (along the path it has flown), meets the area within these
// frames: the x of the first place it meets it, or none.
std::optional<float> PlaythroughToTheDeepRunTest::HeadComes(const fw::Rectangle& area, int frames) {
    const Level& level = *MainGame::CurrentLevel;
    const auto box = [](fw::Vector2 at, float size) {
        const int half = static_cast<int>(size) / 2;
        return fw::Rectangle(fw::Trunc(at.X) - half, fw::Trunc(at.Y) - half, 2 * half, 2 * half);
    };
    for (size_t i = 0; i < level.Foes.size(); ++i) {
        const auto* head = dynamic_cast<const SegmentedBouncer*>(level.Foes[i].get());
        if (!head || !head->Alive) continue;
        for (const fw::Vector2& at : HeadFlight(*head, frames))
            if (box(at, head->Size.X).Intersects(area)) return at.X;
        const int tail = std::max(0, SegmentedBouncer::TrailIndexOf(head->SegmentCount - 1));
        for (size_t t = static_cast<size_t>(tail); t < head->Trail.size(); ++t)
            if (box(head->Trail[t], SegmentedBouncer::SegmentBoxSize).Intersects(area)) return head->Trail[t].X;
    }
    return std::nullopt;
}

TEST_F(PlaythroughToTheDeepRunTest, FromBeforeTheGateBoss) {
    continuesWhereSaved = true;
    // The arrival ends on the arena's floor, where the gatekeeper's talk starts; its last line starts
    // the fight, and the player walks in it.
    ASSERT_TRUE(ContinueTheChain("PlaythroughToTheGateBoss", 46, false));
    ASSERT_TRUE(Unseeing([](PlaythroughToTheDeepRunTest& t) -> ::testing::AssertionResult {
        if (auto spoke = t.StoryBecomes(StoryBeat::GateBossFightStarted); !spoke) return spoke;
        if (auto read = t.ReadAllLines(); !read) return read;
        if (!t.PlayerMovesOnKeys()) return ::testing::AssertionFailure() << "the player does not move in the fight";
        return ::testing::AssertionSuccess();
    })(*this));
    RunChain<PlaythroughToTheDeepRunTest>({
        {"the gate boss's fight, beaten with the player's gun", 46,
         Unseeing([](PlaythroughToTheDeepRunTest& t) -> ::testing::AssertionResult {
             if (t.Record().StoryProgress != StoryBeat::GateBossFightStarted)
                 return ::testing::AssertionFailure() << "the fight has not begun: story " << t.Record().StoryProgress;
             // He comes back on the checkpoint by the deep guardian's door, a ledge above the floor.
             if (auto beaten = t.FightTheBossDown("the gate boss", [&t] { return t.OffTheCheckpointIntoTheFight(); });
                 !beaten)
                 return beaten;
             return t.StoryBecomes(StoryBeat::GateBossDefeated);
         }),
         49},
        {"Kestrel shows up in the reactor", 49,
         Unseeing([](PlaythroughToTheDeepRunTest& t) -> ::testing::AssertionResult {
             // The long way round to the reactor, room by room.
             if (auto way = t.CrossThrough(deep::Joined(deep::ArenaToTheCaverns, deep::CavernsToTheReactor)); !way)
                 return way;
             if (!levelquery::First<ScriptedNpc>(*MainGame::CurrentLevel))
                 return ::testing::AssertionFailure() << "nobody waits in the reactor";
             // His walk in passes the checkpoint by the door.
             if (auto met = t.WalkUntilStory(StoryBeat::ReactorPowered); !met) return met;
             return t.CheckpointIsHere();
         }),
         50},
        {"Brann and the smith's blade at the sentinel gate", 50,
         Unseeing([](PlaythroughToTheDeepRunTest& t) -> ::testing::AssertionResult {
             // The long way back from the reactor, room by room, in by the machine room's door.
             if (auto way = t.CrossThrough(deep::Joined(deep::ReactorToTheCaverns, deep::CavernsToTheGate)); !way)
                 return way;
             if (auto talk = t.TalkToTheFirstCharacter(); !talk) return talk;
             if (auto story = t.StoryBecomes(StoryBeat::SentToTheBeamGuardian); !story) return story;
             // Back into the arena, to the checkpoint by the way down.
             if (auto in = t.ThroughDoorTo(deep::Arena); !in) return in;
             return t.OntoTheCheckpoint();
         }),
         52},
        {"the maw's fight, beaten with the player's gun", 52,
         Unseeing([](PlaythroughToTheDeepRunTest& t) -> ::testing::AssertionResult {
             // In by its door (again after a lost life, which puts him back in the arena).
             const auto intoTheHall = [&t]() -> ::testing::AssertionResult {
                 if (auto in = t.ThroughDoorTo("beam_boss.tmx"); !in) return in;
                 // He arrives on the floor before the belts: the fight is set (53), the maw speaks (54)
                 // and its last line starts the fight, which the plan takes from where he stands.
                 if (auto spoke = t.StoryBecomes(StoryBeat::BeamGuardianTalkStarted, 120); !spoke) return spoke;
                 return t.ReadAllLines();
             };
             if (auto in = intoTheHall(); !in) return in;
             if (auto beaten = t.FightTheBossDown("the chained maw", intoTheHall); !beaten) return beaten;
             if (auto story = t.StoryBecomes(StoryBeat::BeamGuardianDefeated); !story) return story;
             // Out of its hall by the door he came in, to the arena's checkpoint.
             if (auto out = t.ThroughDoorTo(deep::Arena); !out) return out;
             return t.OntoTheCheckpoint();
         }),
         56},
        {"the mountain shakes at the fifth warp station", 56,
         Unseeing([](PlaythroughToTheDeepRunTest& t) -> ::testing::AssertionResult {
             if (auto way = t.CrossThrough(deep::Joined(deep::ArenaToTheCaverns, {deep::BeamHall})); !way) return way;
             if (auto past = t.AgainAfterADeath([&t] { return t.PastTheShooterToTheFogHall(); }); !past) return past;
             if (auto way = t.CrossThrough(deep::FogHallToTheFifthWarp); !way) return way;
             if (auto shook = t.WalkUntilStory(StoryBeat::MountainShook); !shook) return shook;
             return t.CheckpointIsHere();
         }),
         57},
        {"the lookout's talk at the detour marks the road", 57,
         Unseeing([](PlaythroughToTheDeepRunTest& t) -> ::testing::AssertionResult {
             // The station's map to the third warp station, and from its cellar on foot to the detour's
             // far door, down to its checkpoint and on to the lookout.
             if (auto warped = t.UseWarpStation("warp_3.tmx"); !warped) return warped;
             if (auto way = t.CrossThrough(deep::ThirdWarpToTheDetour); !way) return way;
             if (auto onto = t.OntoTheCheckpoint(); !onto) return onto;
             if (auto marked = t.WalkUntilStory(StoryBeat::SentToTheFirstWarp, fw::Keys::Left); !marked) return marked;
             return t.CheckpointIsHere();
         }),
         58},
        {"from the detour to the first warp station and on to the old tower, where Kestrel clears the road, and on to "
         "the way down",
         58, Unseeing([](PlaythroughToTheDeepRunTest& t) -> ::testing::AssertionResult {
             if (auto way = t.CrossThrough({"crossing_night.tmx", "warp_1.tmx"}); !way) return way;
             if (auto warped = t.UseWarpStation("old_tower.tmx"); !warped) return warped;
             if (auto cleared = t.StoryBecomes(StoryBeat::RoadCleared); !cleared) return cleared;
             // Down the tower and on to the arena, room by room; in by the sentinel gate's door, Kestrel's
             // last words read, he walks to the checkpoint by the door down.
             if (auto way = t.CrossThrough(deep::TowerToTheArena); !way) return way;
             if (auto over = t.UntilTheSceneEnds(); !over) return over;
             return t.OntoTheCheckpoint();
         }),
         59},
    });
    EXPECT_TRUE(SlotIs(test::JoinOnTheWayDown()));
    ASSERT_TRUE(HandOver());
}

}  // namespace
}  // namespace game
