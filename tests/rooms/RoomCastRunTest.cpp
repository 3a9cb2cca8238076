// The game itself, headless and in this process: a slot continued at a room's checkpoint at a story
// value, and the player walking through the room by the keys, talking (Space) to whoever stands there.
// Who stands there follows the story, and whoever speaks is drawn where his words hang: at the lookout,
// in the detour on the morning after the mountain shook, by the launch pad's capsule, at the launch bay's landing, at the camp market's shrine stone, in the
// workshop, by the market stall's water and in the upper ruins. With run pictures asked for
// (EMBER_RUN_PICTURES) each case leaves a picture of what he meets.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "InProcessRun.h"
#include "dialogue/CastLooks.h"
#include "dialogue/DialogueBox.h"
#include "dialogue/ScriptTexts.h"
#include "dialogue/ScriptTextsLate.h"
#include "fw/Input.h"
#include "level/Level.h"
#include "names/LevelNames.h"
#include "names/StoryBeat.h"
#include "objects/features/NpcSummonSpot.h"
#include "objects/features/ScriptedNpc.h"
#include "objects/features/TalkingNpc.h"
#include "objects/structures/Checkpoint.h"
#include "objects/structures/ScriptTrigger.h"
#include "player/Player.h"
#include "progress/ProgressRecord.h"
#include "rooms/RoomSteps.h"
#include "shell/MainGame.h"

namespace game {
namespace {

constexpr int RunSeed = 5;
constexpr int SmallRoomWalkFrames = 900;  // a walk across a small room
constexpr int TalkPresses = 20;           // presses of Space before someone must answer
constexpr float ArrivedSlack = 8.0f;      // units either side of where he walks to
constexpr float CellSize = 64.0f;
constexpr int AfterTalkFrames = 120;  // a character's wait before he talks again

class RoomCastRunTest : public test::InProcessRun {
protected:
    // A folder for each case, so that each case's pictures stay beside the others'.
    RoomCastRunTest()
        : InProcessRun(std::string("rooms-cast-") + ::testing::UnitTest::GetInstance()->current_test_info()->name()) {}

    static Player& Hero() { return *MainGame::PlayerInstance; }
    static const std::vector<DialogueLine>& Lines() { return MainGame::DialogueBoxInstance->Lines; }
    static bool Talking() { return !Lines().empty(); }

    // Walks (hopping over steps) until he stands at x, or until someone starts talking on the way.
    void WalkTo(float x) {
        const fw::Keys key = Hero().Position.X < x ? fw::Keys::Right : fw::Keys::Left;
        WalkHopping(
            key, [&] { return Talking() || std::abs(Hero().Position.X - x) <= ArrivedSlack; }, SmallRoomWalkFrames);
        Steps(2);
    }
    // Presses Space until a line shows; false when nobody answers.
    bool TalkHere() {
        for (int i = 0; i < TalkPresses && !Talking(); ++i) Tap(fw::Keys::Space);
        return Talking();
    }
    // Presses Space until every line shown is read.
    void ReadAll() {
        for (int i = 0; i < 200 && Talking(); ++i) Tap(fw::Keys::Space);
    }
    template <class T>
    static std::vector<std::shared_ptr<T>> Standing() {
        std::vector<std::shared_ptr<T>> out;
        for (const auto& o : MainGame::CurrentLevel->Objects)
            if (auto t = std::dynamic_pointer_cast<T>(o)) out.push_back(t);
        return out;
    }
    static std::shared_ptr<TalkingNpc> Character(int look) {
        for (const auto& n : Standing<TalkingNpc>())
            if (n->Look == look) return n;
        return nullptr;
    }
    // Two cells short of the room's right wall, where the player stands in the last cell before it.
    static float RightFarWall() { return rooms::RightEdge(*MainGame::CurrentLevel) - 2.0f * CellSize; }
    void Picture(const std::string& name) {
        if (std::getenv("EMBER_RUN_PICTURES")) Screenshot(name);
    }
    // Walks up beside the character, talks, and answers whether his first line is his and hangs from him.
    ::testing::AssertionResult HeSays(const std::shared_ptr<TalkingNpc>& who, const std::string& speaker,
                                      const std::string& picture) {
        if (!who) return ::testing::AssertionFailure() << speaker << "nobody there";
        WalkTo(who->Position.X - CellSize / 2.0f);
        if (!TalkHere()) return ::testing::AssertionFailure() << speaker << "says nothing";
        Picture(picture);
        const DialogueLine& first = Lines().front();
        if (first.Speaker != speaker || first.Anchor != who->Position)
            return ::testing::AssertionFailure()
                   << "the first line is \"" << first.Text << "\" from " << first.Anchor.X << "," << first.Anchor.Y
                   << ", he stands at " << who->Position.X << "," << who->Position.Y;
        return ::testing::AssertionSuccess();
    }
};

constexpr int BrannLook = cast::LookOldBrann;
constexpr int TallyLook = cast::LookTally;
constexpr int HaskLook = cast::LookForemanHask;
// The shrine stone stands on the market's floor between its coin and its lamp (cells 20 to 28).
constexpr int MarketStoneFirstCell = 20;
constexpr int MarketStoneLastCell = 28;
constexpr int VisitorShowFrames = 120;    // the called visitor's appearance and her first line
constexpr float WorkshopBrannX = 320.0f;  // where Old Brann stands in the workshop, by the hermit's door

// Before the story's end the lookout is empty, also at the story values whose talks the map holds in the
// detour (the lift's, the dawn's): nobody stands there, no stone glows by the far wall, and a walk to it
// with Space pressed there starts no talk.
TEST_F(RoomCastRunTest, TheLookoutIsEmptyBeforeTheStorysEnd) {
    for (int story : {StoryBeat::WardenHallCleared, StoryBeat::HiveQueenFightStarted, StoryBeat::MountainShook}) {
        SCOPED_TRACE(story);
        ASSERT_TRUE(ContinueAtCheckpoint(RunSeed, levelname::LevelNameLookout, story));
        EXPECT_TRUE(Standing<TalkingNpc>().empty());
        EXPECT_TRUE(Standing<ScriptTrigger>().empty());
        WalkTo(RightFarWall());
        EXPECT_FALSE(Talking()) << Lines().front().Text;
        EXPECT_FALSE(TalkHere()) << Lines().front().Text;
        Picture("lookout_" + std::to_string(story));
        EXPECT_EQ(MainGame::ProgressRecordInstance->StoryProgress, story);
    }
}

// On the morning after the mountain shook the lookout is empty: the dawn is watched from the detour,
// where Old Brann, Tally and Sera wait, each drawn where his words hang. Old Brann speaks up as the
// player comes near and starts the dawn's talk; once the road is on the map Tally's own talk says so.
TEST_F(RoomCastRunTest, TheDawnCastStandsInTheDetourWhereItSpeaks) {
    ASSERT_TRUE(ContinueAtCheckpoint(RunSeed, levelname::LevelNameLookout, StoryBeat::MountainShook));
    EXPECT_TRUE(Standing<TalkingNpc>().empty());
    ASSERT_TRUE(ContinueAtCheckpoint(RunSeed, levelname::LevelNameDetourRoom, StoryBeat::MountainShook));
    const auto brann = Character(BrannLook);
    const auto tally = Character(TallyLook);
    const auto sera = Character(cast::LookLookoutSera);
    ASSERT_TRUE(brann && tally && sera);
    WalkTo(brann->Position.X + CellSize);
    ASSERT_TRUE(Talking());
    Picture("detour_57_dawn");
    EXPECT_EQ(Lines().front().Text, text::LookoutLines[0]);
    for (const DialogueLine& l : Lines()) {
        const auto& who = l.Speaker == text::SpeakerOldBrann ? brann : (l.Speaker == text::SpeakerTally ? tally : sera);
        EXPECT_EQ(l.Anchor, who->Position) << "\"" << l.Text << "\"";
    }
    ReadAll();
    EXPECT_EQ(MainGame::ProgressRecordInstance->StoryProgress, StoryBeat::SentToTheFirstWarp);
    Steps(AfterTalkFrames);  // she answers again once the talk's hold on her is over
    ASSERT_TRUE(HeSays(tally, text::SpeakerTally, "detour_58_tally"));
    EXPECT_EQ(Lines().front().Text, text::TallyAtDawnRoadMarked);
}

// At the story's end the ember stone stands by the far wall and speaks the Ember's words; nobody else
// is there.
TEST_F(RoomCastRunTest, TheLookoutsStoneWakesAtTheStorysEnd) {
    ASSERT_TRUE(ContinueAtCheckpoint(RunSeed, levelname::LevelNameLookout, StoryBeat::StoryEnded));
    EXPECT_TRUE(Standing<TalkingNpc>().empty());
    const auto stones = Standing<ScriptTrigger>();
    ASSERT_EQ(stones.size(), 1u);
    WalkTo(stones[0]->Position.X + CellSize / 2.0f);
    ASSERT_TRUE(TalkHere());
    Picture("lookout_71_stone");
    EXPECT_EQ(Lines().front().Text, text::EmberGiftLine1);
    EXPECT_EQ(Lines().front().Anchor, stones[0]->Position);
}

// The launch pad opens once the story sends the player there, and Old Brann stands by its capsule, drawn
// where his words hang; his talk once the power is back opens the capsule.
TEST_F(RoomCastRunTest, OldBrannWaitsByTheCapsuleOnlyWhileTheStoryIsAtTheLift) {
    ASSERT_TRUE(ContinueAtCheckpoint(RunSeed, levelname::LevelNameProgressCapRoom, StoryBeat::SentToTheLaunchPad));
    ASSERT_TRUE(HeSays(Character(BrannLook), text::SpeakerOldBrann, "launch_pad_8_brann"));
    EXPECT_EQ(Lines().front().Text, text::BrannAtLiftStory8[0]);
    ReadAll();
    EXPECT_EQ(MainGame::ProgressRecordInstance->StoryProgress, StoryBeat::RepairingTheLaunchPad);
}

// On the landing Foreman Hask greets the player as he walks up from the capsule, drawn where his words
// hang; once the landing is past he is gone.
TEST_F(RoomCastRunTest, ForemanHaskGreetsTheLandingFromWhereHeStands) {
    {
        ASSERT_TRUE(ContinueAtCheckpoint(RunSeed, levelname::LevelNameFlightRoom, StoryBeat::SentUpTheWatchtower));
        EXPECT_EQ(Character(HaskLook), nullptr);
    }
    ASSERT_TRUE(ContinueAtCheckpoint(RunSeed, levelname::LevelNameFlightRoom, StoryBeat::LandedAtTheBay));
    const auto hask = Character(HaskLook);
    ASSERT_TRUE(HeSays(hask, text::HaskByCapsuleLine1Before, "launch_bay_12_hask"));
}

// The camp market's shrine stone, pressed before the core's guardian has fallen, calls nobody; pressed
// once it has, it calls Kestrel's visitor, who shows up and speaks where she is drawn.
TEST_F(RoomCastRunTest, TheShrineStoneCallsItsVisitorOnlyWhenSheHasNews) {
    {
        ASSERT_TRUE(ContinueAtCheckpoint(RunSeed, levelname::LevelNameWarpRoom8, StoryBeat::CoreFightEnding));
        EXPECT_TRUE(Standing<NpcSummonSpot>().empty());
        std::set<std::string> heard;
        for (int cell = MarketStoneFirstCell; cell <= MarketStoneLastCell; ++cell) {
            WalkTo(CellSize * static_cast<float>(cell) + CellSize / 2.0f);
            if (TalkHere())
                for (const DialogueLine& line : Lines()) heard.insert(line.Text);
            ReadAll();
        }
        EXPECT_EQ(heard.count(text::ShrineVisitorTooSoon), 0u);
        for (const auto& visitor : Standing<ScriptedNpc>()) EXPECT_NE(visitor->ScriptId, NpcSummonSpot::VisitorScript);
        Picture("camp_market_68_stone");
    }
    ASSERT_TRUE(ContinueAtCheckpoint(RunSeed, levelname::LevelNameWarpRoom8, StoryBeat::CoreGuardianDefeated));
    const auto spots = Standing<NpcSummonSpot>();
    ASSERT_EQ(spots.size(), 1u);
    WalkTo(spots[0]->Position.X + spots[0]->Size.X / 2.0f);
    ASSERT_FALSE(Talking()) << Lines().front().Text;
    // Space until the stone answers: a press may first open the market's message he walked past.
    const auto called = [] {
        for (const auto& v : Standing<ScriptedNpc>())
            if (v->ScriptId == NpcSummonSpot::VisitorScript) return v;
        return std::shared_ptr<ScriptedNpc>();
    };
    for (int i = 0; i < TalkPresses && !called(); ++i) Tap(fw::Keys::Space);
    const std::shared_ptr<ScriptedNpc> visitor = called();
    for (int i = 0; i < VisitorShowFrames && !Talking(); ++i) Steps(1);
    ASSERT_NE(visitor, nullptr);
    ASSERT_TRUE(Talking());
    Picture("camp_market_69_visitor");
    EXPECT_EQ(Lines().front().Text, text::ShrineVisitorLines[0]);
    const fw::Vector2 from = Lines().front().Anchor;
    EXPECT_LT(std::abs(from.X - visitor->Position.X), CellSize) << from.X << " vs " << visitor->Position.X;
    EXPECT_LT(std::abs(from.Y - visitor->Position.Y), CellSize) << from.Y << " vs " << visitor->Position.Y;
}

// The workshop keeps no checkpoint: a slot saved there puts the player back by its door to the hermit's
// room (the door's spot, as a checkpoint there would).
const fw::Vector2 WorkshopArrival = Checkpoint::RespawnPointFor({128.0f, 832.0f});

// Old Brann waits in the workshop while the story sends the player there, drawn where his words (the
// crank below) hang; a day later nobody stands by the hermit's door, and Space there starts no talk.
TEST_F(RoomCastRunTest, OldBrannWaitsInTheWorkshopOnlyOnTheDayTheStorySendsThePlayerThere) {
    {
        ASSERT_TRUE(
            ContinueAt(RunSeed, levelname::LevelNameProgressSevenRoom, StoryBeat::SentToTheLaunchPad, WorkshopArrival));
        EXPECT_EQ(Character(BrannLook), nullptr);
        WalkTo(WorkshopBrannX);
        EXPECT_FALSE(TalkHere()) << Lines().front().Text;
        Picture("workshop_8");
    }
    ASSERT_TRUE(
        ContinueAt(RunSeed, levelname::LevelNameProgressSevenRoom, StoryBeat::SentToTheWorkshop, WorkshopArrival));
    ASSERT_TRUE(HeSays(Character(BrannLook), text::SpeakerOldBrann, "workshop_7_brann"));
    EXPECT_EQ(Lines().front().Text, text::BrannAtLiftStory7[0]);
}

// The twins quarrel side by side in the workshop: a player who talks to Wren, who starts it, hears each
// twin from where she stands, Lark from one and Wren from the other, and no line hangs where nobody is.
TEST_F(RoomCastRunTest, TheTwinsQuarrelEachFromWhereSheStands) {
    ASSERT_TRUE(
        ContinueAt(RunSeed, levelname::LevelNameProgressSevenRoom, StoryBeat::SentToTheLaunchPad, WorkshopArrival));
    const std::vector<std::shared_ptr<TalkingNpc>> twins = {Character(cast::LookTwinWren),
                                                            Character(cast::LookTwinLark)};
    ASSERT_TRUE(twins[0] && twins[1]);
    // The beacons on the way may speak up as he passes: he reads them and walks on.
    for (int i = 0; i < 4; ++i) {
        WalkTo(twins[0]->Position.X - CellSize / 2.0f);
        if (!Talking()) break;
        ReadAll();
    }
    ASSERT_TRUE(TalkHere());
    Picture("workshop_twins");
    std::set<std::pair<float, float>> lark, wren;
    for (const DialogueLine& l : Lines()) {
        const bool isTwin =
            std::any_of(twins.begin(), twins.end(), [&l](const auto& t) { return t->Position == l.Anchor; });
        EXPECT_TRUE(isTwin) << "\"" << l.Text << "\" from " << l.Anchor.X << "," << l.Anchor.Y;
        (l.Speaker == text::SpeakerTwinLark ? lark : wren).insert({l.Anchor.X, l.Anchor.Y});
    }
    ASSERT_EQ(Lines().size(), std::size(text::TwinsQuarrelLines));
    EXPECT_EQ(lark.size(), 1u);
    EXPECT_EQ(wren.size(), 1u);
    EXPECT_NE(lark, wren);
}

// A talk between two who stand in a room, begun by talking to one of them: each line's box hangs from
// the one who says it, the one talked to or the other, never from the room's origin where nobody is.
enum class SaidBy { Talked, Other };
struct TalkBetweenTwo {
    const char* Level;
    int Story;
    fw::Vector2 Arrival;  // where the slot puts him back (the room's checkpoint, or by its door)
    int TalkedScript;     // the one he walks up to: the first who talks with this script
    int OtherScript;      // the one who puts in his lines: the first with this script (NoTalk: none) but the
                          // one talked to
    std::vector<SaidBy> Lines;
    const char* Picture;
};

class TalkBetweenTwoRunTest : public RoomCastRunTest {
protected:
    void LinesHangFromTheirSpeakers(const TalkBetweenTwo& c) {
        ASSERT_TRUE(ContinueAt(RunSeed, c.Level, c.Story, c.Arrival));
        std::shared_ptr<TalkingNpc> talked, other;
        for (const auto& n : Standing<TalkingNpc>()) {
            const int script = n->ScriptCount > 0 ? n->ScriptIds[0] : -1;
            if (!talked && script == c.TalkedScript)
                talked = n;
            else if (!other && script == c.OtherScript)
                other = n;
        }
        ASSERT_NE(talked, nullptr) << c.Level << ": nobody talks with script " << c.TalkedScript;
        // Whoever speaks up on the way is read, and he walks on.
        for (int i = 0; i < 4; ++i) {
            WalkTo(talked->Position.X - CellSize / 2.0f);
            if (!Talking()) break;
            ReadAll();
        }
        ASSERT_TRUE(TalkHere()) << c.Level << ": the one with script " << c.TalkedScript << " says nothing";
        ASSERT_EQ(Lines().size(), c.Lines.size()) << c.Level;
        // Line by line as the action key turns them: the box on screen hangs from the one who says it.
        for (size_t i = 0; i < c.Lines.size(); ++i) {
            ASSERT_TRUE(Talking()) << c.Level << ": the talk ends before line " << i;
            if (i == 1) Picture(c.Picture);
            const DialogueLine& shown = Lines().front();
            // The other may be missing from the room: then the line hangs where nobody stands.
            const TalkingNpc* speaker = (c.Lines[i] == SaidBy::Talked ? talked : other).get();
            EXPECT_TRUE(speaker && shown.Anchor == speaker->Position)
                << c.Level << ": \"" << shown.Text << "\" hangs from " << shown.Anchor.X << "," << shown.Anchor.Y
                << (speaker ? ", not where its speaker stands" : ", and nobody with script ")
                << (speaker ? "" : std::to_string(c.OtherScript) + " stands in the room");
            const size_t left = Lines().size();
            for (int n = 0; n < TalkPresses && Lines().size() == left; ++n) Tap(fw::Keys::Space);
        }
        EXPECT_FALSE(Talking()) << c.Level;
    }
};

constexpr SaidBy Talked = SaidBy::Talked;
constexpr int NoTalk = -1;  // the script of one who holds no talk of his own
constexpr SaidBy Other = SaidBy::Other;

// The ferryman (script 801) by the stall's water asks a player across; the fisher beside him (802) puts
// in the second and the last word.
TEST_F(TalkBetweenTwoRunTest, TheFerrymansFirstTalkGivesTheFishersWordsFromTheFisher) {
    LinesHangFromTheirSpeakers({levelname::LevelNameShopItem5Room,
                                StoryBeat::SentToTheHermit,
                                Checkpoint::RespawnPointFor({128.0f, 768.0f}),
                                801,
                                802,
                                {Talked, Other, Talked, Talked, Other},
                                "market_stall_ferryman"});
}

// Little Rook finds a glow-worm in the upper ruins (script 238) and Pip, beside him with no talk of his
// own, claims it: the second line is Pip's.
TEST_F(TalkBetweenTwoRunTest, TheGlowWormsSecondLineComesFromPip) {
    LinesHangFromTheirSpeakers({levelname::LevelNameProgress24Room,
                                StoryBeat::SentToTheForge,
                                Checkpoint::RespawnPointFor({128.0f, 768.0f}),
                                238,
                                NoTalk,
                                {Talked, Other},
                                "upper_ruins_glow_worm"});
}

}  // namespace
}  // namespace game
