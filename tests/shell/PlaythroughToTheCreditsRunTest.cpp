// The story's last stretch played through, in-process and headless: from the game the chain before it
// left before the last fight (story 70, in the final arena) the fortress sinks in and falls to the player's gun, the
// ending fades to the finale, its scene starts the credits roll, the roll ends in the shaft, and the
// shaft's far voice sends the game back to the title, whose menu continues the finished game (its slot
// kept where the fortress fell). Each step starts from a continue of the slot the step before it
// saved; the finished game's slot continues after a restart too.
#include <cmath>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "PlaythroughRun.h"
#include "dialogue/CutsceneSprite.h"
#include "dialogue/ScenePieceController.h"
#include "enemies/bosses/FinalFortress.h"
#include "fw/SpriteBatch.h"
#include "level/LevelQuery.h"
#include "names/AssetNames.h"
#include "objects/structures/Checkpoint.h"
#include "ui/PauseMenu.h"
#include "world/LevelEntry.h"

namespace game {
namespace {

constexpr int LastFight = 70;
constexpr int EndOfTheStory = 71;   // the fortress's fall sets it
constexpr int ArrivalFrames = 400;  // the fortress sinks 12 units a frame from far above
constexpr int EndingFrames = 1500;  // its 400 dying frames, then eleven seconds of ending
constexpr int SceneFrames = 900;    // the hero wakes, the hall fills, the elder speaks
constexpr int ShaftFrames = 1800;   // the fade, the sink to the floor line, the far voice
constexpr float ShaftFloorY = 1400.0f;
constexpr int OpeningFrames = 120;  // nine steps of 51 ms, then a second's pause
constexpr int WatchedFrames = 30;
constexpr float HurriedRise = 4.0f;  // units a frame with Down held; one without
constexpr int RollFrames = 12000;    // the roll's 11,100 units even at a unit a frame, and its last lines
constexpr float NotDrawn = 1e9f;
// World units: the arena checkpoint's respawn point, on the middle pillar's top where the player is
// dropped; he lands on the checkpoint, so the fight's slot continues there.
constexpr int ArenaRespawnX = 576;
constexpr int ArenaRespawnY = 808;

class PlaythroughToTheCreditsRunTest : public test::PlaythroughRun {
public:
    PlaythroughToTheCreditsRunTest() : PlaythroughRun("shell-playthrough-credits") { continuesWhereSaved = true; }

    static std::shared_ptr<FinalFortress> Fortress() {
        if (!MainGame::CurrentLevel) return nullptr;
        for (const auto& foe : MainGame::CurrentLevel->Foes)
            if (auto fortress = std::dynamic_pointer_cast<FinalFortress>(foe)) return fortress;
        return nullptr;
    }
    static CreditsSequence& Credits() { return *MainGame::CreditsInstance; }
    bool In(const char* level) const { return Playing() && MainGame::CurrentLevelName() == level; }

    // The fortress sinks in from far above and speaks its one line; when it closes the fight starts
    // and the player, held while it came, walks again.
    ::testing::AssertionResult TheFortressArrives() {
        if (!Fortress()) return ::testing::AssertionFailure() << "no fortress in " << MainGame::CurrentLevelName();
        {
            const Unseen unseen(game);
            if (!StepUntil([] { return Talking(); }, ArrivalFrames))
                return ::testing::AssertionFailure() << "the fortress does not arrive and speak";
        }
        if (auto read = ReadAllLines(); !read) return read;
        if (!MainGame::HudInstance->BossBarVisible) return ::testing::AssertionFailure() << "no boss bar";
        if (ThePlayer().ControlsLocked) return ::testing::AssertionFailure() << "the player stays held";
        if (!PlayerMovesOnKeys()) return ::testing::AssertionFailure() << "the player does not walk in the arena";
        return ::testing::AssertionSuccess();
    }

    // The fortress fought down with the player's weapons; its fall ends the story and saves it there.
    ::testing::AssertionResult TheFortressFalls() {
        if (auto beaten = FightTheBossDown("the final fortress"); !beaten) return beaten;
        if (Record().StoryProgress != EndOfTheStory)
            return ::testing::AssertionFailure() << "story " << Record().StoryProgress << " after the fall";
        return SlotAtTheArenaCheckpoint(EndOfTheStory);
    }

    // The slot continues the fight at the arena's checkpoint (the one the level holds, when in it).
    ::testing::AssertionResult SlotAtTheArenaCheckpoint(int story) const {
        if (In(levelname::LevelNameFinalBossRoom)) {
            const auto checkpoint = levelquery::First<Checkpoint>(*MainGame::CurrentLevel);
            if (!checkpoint) return ::testing::AssertionFailure() << "the arena holds no checkpoint";
            const fw::Vector2 respawn = Checkpoint::RespawnPointFor(checkpoint->Position);
            if (respawn.X != ArenaRespawnX || respawn.Y != ArenaRespawnY)
                return ::testing::AssertionFailure()
                       << "the arena's checkpoint respawns at " << respawn.X << "," << respawn.Y;
        }
        std::vector<uint8_t> bytes;
        if (!fw::Storage::ReadAllBytes(SaveFolder::SlotPath(slot), bytes))
            return ::testing::AssertionFailure() << "slot " << slot << " cannot be read";
        const SlotData d = SlotFile::Read(bytes, SavePassphrase::Get()).Data;
        if (d.StoryProgress != story || d.CheckpointLevel != levelname::LevelNameFinalBossRoom ||
            d.CheckpointX != ArenaRespawnX || d.CheckpointY != ArenaRespawnY)
            return ::testing::AssertionFailure() << "the slot holds story " << d.StoryProgress << " at "
                                                 << d.CheckpointLevel << " " << d.CheckpointX << "," << d.CheckpointY;
        return ::testing::AssertionSuccess();
    }

    // The fall's blasts, the fade to black and the closing lines; then the ending's level.
    ::testing::AssertionResult TheEndingFadesToTheFinale() {
        const Unseen unseen(game);
        if (!StepUntil([&] { return In(levelname::LevelNameFinale); }, EndingFrames))
            return ::testing::AssertionFailure() << "the ending stays in " << MainGame::CurrentLevelName();
        if (!ThePlayer().ControlsLocked) return ::testing::AssertionFailure() << "the player walks in the finale";
        return ::testing::AssertionSuccess();
    }

    // The hero wakes and talks; his lines set the hall's scene, whose elder speaks last, and closing
    // the elder's last line starts the roll.
    ::testing::AssertionResult TheSceneStartsTheCredits() {
        for (const char* who : {"the waking hero", "the elder"}) {
            {
                const Unseen unseen(game);
                if (!StepUntil([] { return Talking(); }, SceneFrames))
                    return ::testing::AssertionFailure() << who << " does not speak";
            }
            if (auto read = ReadAllLines(); !read) return read;
        }
        if (!levelquery::First<ScenePieceController>(*MainGame::CurrentLevel))
            return ::testing::AssertionFailure() << "the hall's scene was not set";
        if (!Credits().active) return ::testing::AssertionFailure() << "the credits do not roll";
        return ::testing::AssertionSuccess();
    }

    // The roll: its opening frames, then the lines rising over the night sky, faster while Down is
    // held; at its end the game goes on to the shaft.
    ::testing::AssertionResult TheCreditsRoll() {
        const Unseen unseen(game);
        MainGame::Batch->SetRecording(true);
        bool openingDrawn = false;
        const bool opened = StepUntil(
            [&] {
                openingDrawn = openingDrawn || DrawsOf(asset::AssetCreditsOpening) > 0;
                return Credits().openingStep == CreditsSequence::OpeningSteps;
            },
            OpeningFrames);
        if (!opened || !openingDrawn) return ::testing::AssertionFailure() << "the roll's opening is not shown";
        if (!StepUntil([] { return Credits().scroll.Y < 0.0f; }, OpeningFrames))
            return ::testing::AssertionFailure() << "the roll does not rise";
        if (DrawsOf(asset::AssetCreditsBackdrop) == 0) return ::testing::AssertionFailure() << "no night sky";
        const std::string& heading = Credits().fixedLines.at(0);
        for (const bool hurried : {false, true}) {
            if (hurried) fw::input::KeyDown(fw::Keys::Down);
            Step();
            const float before = LineDrawnAt(heading);
            Steps(WatchedFrames);
            fw::input::KeyUp(fw::Keys::Down);
            const float risen = before - LineDrawnAt(heading);
            const float expected = static_cast<float>(WatchedFrames) * (hurried ? HurriedRise : 1.0f);
            if (before == NotDrawn || risen != expected)
                return ::testing::AssertionFailure() << "the first heading rises " << risen << ", not " << expected
                                                     << (hurried ? " with Down held" : "");
        }
        MainGame::Batch->SetRecording(false);
        // The rest of the roll hurried with Down held, as a player who has watched its pace may, until
        // its end.
        fw::input::KeyDown(fw::Keys::Down);
        const bool ended = StepUntil([] { return MainGame::SwitchPending || !Credits().active; }, RollFrames);
        fw::input::KeyUp(fw::Keys::Down);
        if (!ended) return ::testing::AssertionFailure() << "the roll does not end: at " << Credits().scroll.Y;
        return ::testing::AssertionSuccess();
    }

    // Back at the title the same run continues the slot: the fight comes again with the HUD shown,
    // and the pause menu opens, as before the ending hid the one and barred the other.
    ::testing::AssertionResult ContinuedInTheSameRun() {
        if (auto keyed = ContinueByKeys(slot); !keyed) return keyed;
        if (auto landed = LandsInPlay(EndOfTheStory, false); !landed) return landed;
        if (auto arrived = TheFortressArrives(); !arrived) return arrived;
        if (!MainGame::HudVisible) return ::testing::AssertionFailure() << "the HUD stays hidden";
        Tap(fw::Keys::Escape);
        if (!MainGame::PauseMenuInstance->IsOpen)
            return ::testing::AssertionFailure() << "the pause menu does not open";
        Tap(fw::Keys::Escape);
        return ::testing::AssertionSuccess();
    }

    // Where the roll drew this line in the last frame (its y), or NotDrawn.
    static float LineDrawnAt(const std::string& text) {
        for (const fw::DrawRecord& r : MainGame::Batch->Recorded())
            if (r.Text == text) return r.Position.Y;
        return NotDrawn;
    }

    // The shaft: a second of black, then the hero sinks to its floor, the wreck settles, a far voice
    // speaks, and the game goes back to the title.
    ::testing::AssertionResult TheShaftEndsAtTheTitle() {
        const Unseen unseen(game);
        if (!StepUntil(
                [] { return MainGame::CurrentLevelName() == levelname::LevelNameCredits && !MainGame::LevelLoading; },
                ScreenFrameLimit))
            return ::testing::AssertionFailure() << "the roll's end does not lead to the shaft";
        if (!StepUntil([] { return ThePlayer().Position.Y >= ShaftFloorY; }, ShaftFrames))
            return ::testing::AssertionFailure()
                   << "the hero does not sink to the shaft's floor: at " << ThePlayer().Position.Y;
        bool wreck = false;
        bool voice = false;
        const bool title = StepUntil(
            [&] {
                for (const auto& sprite : MainGame::CutsceneSprites)
                    wreck = wreck || (sprite && sprite->Kind == CutsceneSprite::CollapseKind);
                voice = voice || !MainGame::DialogueBoxAltInstance->Lines.empty();
                return OnTitle();
            },
            ShaftFrames);
        if (!wreck || !voice)
            return ::testing::AssertionFailure() << "the shaft's wreck " << wreck << ", its far voice " << voice;
        if (!title)
            return ::testing::AssertionFailure()
                   << "the shaft does not end at the title: in " << MainGame::CurrentLevelName();
        // The title's level loads as at start-up, not with the entry the roll's end used for the shaft.
        if (MainGame::NextEntryId != LevelEntry::EntryStartCell)
            return ::testing::AssertionFailure() << "the title was loaded with entry " << MainGame::NextEntryId;
        return ::testing::AssertionSuccess();
    }
};

// ---- From the last arena, where the chain before it left the game --------------------------------

TEST_F(PlaythroughToTheCreditsRunTest, FromTheLastFightToTheCredits) {
    ASSERT_TRUE(ContinueTheChain("PlaythroughToTheLastFight", LastFight, false));
    ASSERT_EQ(MainGame::CurrentLevelName(), levelname::LevelNameFinalBossRoom);
    // One fight: the fortress falls once, and the ending, the credits and the title follow that fall; the
    // continues after it (from the title in the same run, and after a restart) bring the fight back.
    RunChain<PlaythroughToTheCreditsRunTest>({
        {"the last fight: the fortress sinks in, speaks and falls to the player's gun; the ending, the credits "
         "and the title",
         LastFight,
         [](PlaythroughToTheCreditsRunTest& t) -> ::testing::AssertionResult {
             if (auto arrived = t.TheFortressArrives(); !arrived) return arrived;
             if (auto fell = t.TheFortressFalls(); !fell) return fell;
             if (auto ending = t.TheEndingFadesToTheFinale(); !ending) return ending;
             if (auto scene = t.TheSceneStartsTheCredits(); !scene) return scene;
             if (auto roll = t.TheCreditsRoll(); !roll) return roll;
             if (auto shaft = t.TheShaftEndsAtTheTitle(); !shaft) return shaft;
             if (auto kept = t.SlotAtTheArenaCheckpoint(EndOfTheStory); !kept) return kept;
             return t.ContinuedInTheSameRun();
         },
         EndOfTheStory},
    });
    // The finished game's slot continues where the fortress fell, and the fight comes again.
    EXPECT_EQ(MainGame::CurrentLevelName(), levelname::LevelNameFinalBossRoom);
    EXPECT_TRUE(TheFortressArrives());
}

}  // namespace
}  // namespace game
