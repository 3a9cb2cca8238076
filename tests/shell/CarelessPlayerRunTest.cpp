// A careless player, by keys only: a new game, a run into the mossy steps' spike pit before anybody
// was talked to (story 0), a climb down to the caverns' shut way and a jump off the block beside it
// into the pit after the elder's talk (story 1), a charge at the warden hall's foe from the
// workshop's door (story 5) and at the swarm queen (story 16). After each lost life he stands in play
// again, in a room open at his story value, with the lives the rules leave him; then he quits to the
// title and comes back (a continue of his slot, or a new game while nothing is saved yet), and plays
// on from where the game puts him. The later stretches start from slots saved in those rooms.
#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "PlaythroughRun.h"
#include "names/LevelNames.h"
#include "names/StoryBeat.h"
#include "objects/features/TalkingNpc.h"
#include "objects/structures/LevelDoor.h"
#include "progress/StoryRooms.h"

namespace game {
namespace {

using B = StoryBeat;

class CarelessPlayerRunTest : public test::PlaythroughRun {
public:
    CarelessPlayerRunTest() : PlaythroughRun("shell-careless-player") {}

    static constexpr int ElderScript = 2;         // the camp's elder, whose talk starts the story
    static constexpr float TalkDistance = 24.0f;  // world units short of a character he stops
    static constexpr int CarelessFrames = 3600;   // a minute of game time to lose a life in
    static constexpr int HopEvery = 20;           // frames between his careless jumps
    static constexpr int ShutWayFrames = 300;     // frames he keeps climbing down against the shut way
    static constexpr int ChargeFrames = 60;       // frames of a run at a foe before he looks again
    static constexpr int BackInPlayFrames = 600;  // ten seconds of game time
    static constexpr int LivesOptionFloor = 15;   // the lives the lives option never lets him fall under
    // The later stretches start from slots saved there.
    static constexpr int WardenSlot = 2;
    static constexpr const char* Workshop = "workshop.tmx";  // the warden hall's door stands in it
    static constexpr const char* WardenHall = "warden_hall.tmx";
    static constexpr int SwarmSlot = 3;
    static constexpr const char* SwarmHall = "swarm_hall.tmx";

    // Standing in a room the story lets him into, as its load made it (named as its file, no lost life's
    // mark on it), alive and held by no hazard or pool, with the HUD, no scene moving him.
    bool InPlayAgain() const {
        const Player& p = ThePlayer();
        const Level* level = MainGame::CurrentLevel.get();
        return Playing() && level && level->Name == level->FileName() && !level->MarkedForReload() &&
               story::OpenAt(level->Name, Record().StoryProgress) && p.OnGround && !Harmed() && p.DeathTimer == 0.0f &&
               p.RespawnTimer <= 0.0f && p.Health > 0 && !p.Scripted && !p.Suspended && MainGame::HudVisible &&
               !Player::OutsidePlayfield(p.Position, level->PlayfieldBounds());
    }
    ::testing::AssertionResult BackInPlay() {
        for (int n = 0; n < BackInPlayFrames && !InPlayAgain(); ++n) {
            if (Talking() && !ReadAllLines()) return ::testing::AssertionFailure() << "a talk does not end";
            Step();
        }
        if (InPlayAgain()) return ::testing::AssertionSuccess();
        const Player& p = ThePlayer();
        return ::testing::AssertionFailure()
               << "not back in play after " << BackInPlayFrames << " frames: in " << MainGame::CurrentLevelName()
               << ", playing " << Playing() << ", on the ground " << p.OnGround << ", dying " << p.DeathTimer
               << ", held " << Harmed() << ", arriving " << p.RespawnTimer << ", health " << p.Health;
    }

    // The lives a lost life leaves: one fewer, but never under the lives option's floor.
    static int LivesAfterALoss(int before) {
        const int less = before - 1;
        return MainGame::MenuOptionFlag ? std::max(less, LivesOptionFloor) : less;
    }

    static bool Dying() { return ThePlayer().DeathTimer > 0.0f; }
    // Holds a direction, jumping every so often, until a life is lost.
    void Carelessly(fw::Keys way, int frames = CarelessFrames) {
        fw::input::KeyDown(way);
        for (int n = 0; n < frames && !Dying(); ++n) {
            if (n % HopEvery == 0) fw::input::KeyDown(fw::Keys::Z);
            if (n % HopEvery == JumpHoldFrames) fw::input::KeyUp(fw::Keys::Z);
            if (Talking() && !ReadAllLines()) break;
            Step();
        }
        fw::input::ResetAll();
    }
    // Runs at the nearest foe, hopping over what stops him and turning when he has passed it, until a
    // life is lost.
    void AtTheFoes() {
        for (int n = 0; n < CarelessFrames / ChargeFrames && !Dying(); ++n) {
            const auto& foes = MainGame::CurrentLevel->Foes;
            const auto nearest = std::min_element(foes.begin(), foes.end(), [](const auto& a, const auto& b) {
                return std::abs(a->Position.X - ThePlayer().Position.X) <
                       std::abs(b->Position.X - ThePlayer().Position.X);
            });
            const bool right = nearest == foes.end() || (*nearest)->Position.X > ThePlayer().Position.X;
            if (Talking() && !ReadAllLines()) break;
            // The plain walk: the fixture's own stops to shoot the foe he means to run into.
            InProcessRun::WalkHopping(
                right ? fw::Keys::Right : fw::Keys::Left, [] { return Dying() || Talking(); }, ChargeFrames);
        }
        fw::input::ResetAll();
    }
    // Loses a life his way, then checks where the game puts him: in play again in `room`, the story where
    // it was (or on, where the room's arrival moves it), with the lives the rules leave.
    ::testing::AssertionResult LoseALife(const std::function<void()>& careless, const std::string& room) {
        const int lives = ThePlayer().Lives;
        const int story = Record().StoryProgress;
        careless();
        if (!Dying()) {
            Screenshot("no_life_lost");
            auto fail = ::testing::AssertionFailure() << "no life lost in " << MainGame::CurrentLevelName() << " at "
                                                      << ThePlayer().Position.X << "," << ThePlayer().Position.Y;
            for (const auto& foe : MainGame::CurrentLevel->Foes)
                fail << "; a foe at " << foe->Position.X << "," << foe->Position.Y << (foe->Alive ? "" : " (gone)");
            return fail;
        }
        if (auto back = BackInPlay(); !back) return back;
        if (MainGame::CurrentLevelName() != room)
            return ::testing::AssertionFailure()
                   << "started again in " << MainGame::CurrentLevelName() << ", not " << room;
        if (Record().StoryProgress < story)
            return ::testing::AssertionFailure()
                   << "the story went back to " << Record().StoryProgress << " from " << story;
        if (ThePlayer().Lives != LivesAfterALoss(lives))
            return ::testing::AssertionFailure() << ThePlayer().Lives << " lives, not " << LivesAfterALoss(lives);
        return ::testing::AssertionSuccess();
    }

    // Back from the title: his slot continued when it holds a game, else a new game in it, as the title
    // offers. Then in play again, in `room` at `story`, and (after a continue) with the lives he saved.
    ::testing::AssertionResult ComeBack(int slot, const std::string& room, int story) {
        const int lives = ThePlayer().Lives;
        const bool saved = std::filesystem::exists(dir / "docs" / ("slot" + std::to_string(slot) + ".sav"));
        if (auto back = saved ? ContinueByKeys(slot) : NewGameByKeys(slot); !back) return back;
        if (auto play = BackInPlay(); !play) return play;
        if (MainGame::CurrentLevelName() != room)
            return ::testing::AssertionFailure() << "came back in " << MainGame::CurrentLevelName() << ", not " << room;
        if (Record().StoryProgress != story)
            return ::testing::AssertionFailure()
                   << "came back at story " << Record().StoryProgress << ", not " << story;
        if (saved && ThePlayer().Lives != lives)
            return ::testing::AssertionFailure() << "came back with " << ThePlayer().Lives << " lives, not " << lives;
        return ::testing::AssertionSuccess();
    }
    ::testing::AssertionResult QuitAndComeBack(int slot, const std::string& room, int story) {
        if (auto quit = QuitToTitleByKeys(); !quit) return quit;
        return ComeBack(slot, room, story);
    }

    // The slot saved in `room` at this story value, a little way from its door to `next` (a door he arrives
    // in stays shut until he has stepped off it).
    static constexpr float StandAsideFromTheDoor = 128.0f;  // world units
    static bool WriteSlotByTheDoorTo(const std::string& room, const std::string& next, int story, int slot) {
        const std::shared_ptr<Level> map = LevelReader::LoadFile(room, Level::PathFor(room));
        if (!map) return false;
        const auto door =
            levelquery::FirstWhere<LevelDoor>(*map, [&](const LevelDoor& d) { return d.TargetLevel == next; });
        return door && WriteSlotAt(room, story, door->Position - fw::Vector2(StandAsideFromTheDoor, 0.0f), slot);
    }

    // Up to the elder by his fire and through his lines.
    ::testing::AssertionResult TalkToTheElder() {
        const auto elder = levelquery::FirstWhere<TalkingNpc>(*MainGame::CurrentLevel, [](const TalkingNpc& n) {
            return n.AutoScriptId == ElderScript || (n.ScriptCount > 0 && n.ScriptIds[0] == ElderScript);
        });
        if (!elder) return ::testing::AssertionFailure() << "no elder in " << MainGame::CurrentLevelName();
        const float side = ThePlayer().Position.X < elder->Position.X ? -TalkDistance : TalkDistance;
        WalkUntilTalk(elder->Position.X + side);
        for (int i = 0; i < MenuPresses && !Talking(); ++i) Tap(fw::Keys::Space);
        if (!Talking()) return ::testing::AssertionFailure() << "the elder does not talk";
        return ReadAllLines();
    }
};

TEST_F(CarelessPlayerRunTest, EveryLostLifeAndEveryQuitComesBackToPlay) {
    const std::string camp = levelname::LevelNameStart;
    OwnFolder();
    ASSERT_TRUE(WriteSlotByTheDoorTo(Workshop, WardenHall, B::WickGaveHisGift, WardenSlot));
    ASSERT_TRUE(WriteSlotAtCheckpoint(SwarmHall, B::AtTheSwarmHall, SwarmSlot));
    ASSERT_TRUE(StartTitle(1));
    ASSERT_TRUE(NewGameByKeys(1));
    // Story 0: right out of the camp, over the mossy steps' ledges and on, hopping, into the pit.
    ASSERT_TRUE(Cross({{"mossy_steps.tmx", {Walking(56 * Cell)}}}));
    for (const Move& move : ToTheCavernsLadder(Walking(CavernsLadderX()))) ASSERT_TRUE(MakeMove(move));
    ASSERT_TRUE(LoseALife([&] { Carelessly(fw::Keys::Right); }, camp));
    ASSERT_TRUE(QuitAndComeBack(1, camp, B::NewGame));
    // Story 1: the elder's talk, then down the ladder to the caverns' shut way, which holds him and
    // says so, and on off the block's end into the pit beside it.
    ASSERT_TRUE(TalkToTheElder());
    ASSERT_EQ(Record().StoryProgress, B::SentToTheTerminal);
    ASSERT_TRUE(Cross({{"mossy_steps.tmx", {Walking(56 * Cell)}}}));
    for (const Move& move : ToTheCavernsLadder(Walking(CavernsLadderX()))) ASSERT_TRUE(MakeMove(move));
    Carelessly(fw::Keys::Down, ShutWayFrames);
    ASSERT_FALSE(Dying()) << "the shut way below let him fall";
    ASSERT_TRUE(LoseALife([&] { Carelessly(fw::Keys::Right); }, camp));
    // Nothing is saved before the hermit's talk: the title offers a new game again.
    ASSERT_TRUE(QuitAndComeBack(1, camp, B::NewGame));
    // Story 5, in the warden hall with Wick's gun: a charge at its foe.
    ASSERT_TRUE(QuitToTitleByKeys());
    ASSERT_TRUE(ComeBack(WardenSlot, Workshop, B::WickGaveHisGift));
    ASSERT_TRUE(WalkInto(WardenHall));
    ASSERT_TRUE(LoseALife([&] { AtTheFoes(); }, WardenHall));
    ASSERT_TRUE(QuitAndComeBack(WardenSlot, WardenHall, B::WickGaveHisGift));
    // Story 16, at the swarm queen: a charge at her.
    ASSERT_TRUE(QuitToTitleByKeys());
    ASSERT_TRUE(ComeBack(SwarmSlot, SwarmHall, B::AtTheSwarmHall));
    const int fight = Record().StoryProgress;
    ASSERT_TRUE(LoseALife([&] { AtTheFoes(); }, SwarmHall));
    ASSERT_TRUE(QuitAndComeBack(SwarmSlot, SwarmHall, fight));
}

}  // namespace
}  // namespace game
