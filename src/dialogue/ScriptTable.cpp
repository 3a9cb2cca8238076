// The scripts by id. Each queues its lines in order and makes its story changes when it runs; an
// action line's change waits until the player puts that line away.
#include <array>
#include <string>
#include <utility>

#include "dialogue/CastLooks.h"
#include "dialogue/DialogueLine.h"
#include "dialogue/DialogueScripts.h"
#include "dialogue/ScriptSteps.h"
#include "dialogue/ScriptTexts.h"
#include "level/Level.h"
#include "level/LevelQuery.h"
#include "names/CueNames.h"
#include "names/StoryBeat.h"
#include "objects/features/TalkingNpc.h"
#include "player/Player.h"
#include "progress/ProgressRecord.h"
#include "progress/StoryTriggers.h"
#include "shared/GameState.h"
#include "shared/RoomRulesHere.h"

namespace game::scripts {

namespace {
namespace scripttable {

namespace trigger = story::trigger;

constexpr int GateWalkX = -124;  // where script 2 sends every character
constexpr int GateWalkY = 512;
constexpr int GatePose = 2;

// The story step is asked for as the script runs, before the player has read a line.
void BrannToTheGate(const Context& c) {
    SetStory(c, StoryBeat::SentToTheTerminal);
    Say(c, text::BrannToTheGateLine1);
    Say(c, text::BrannToTheGateLine2);
    // The middle word is looked up at run time, so this line has to be joined here instead of
    // being a fixed text.
    const std::string built =
        Built(text::BrannToTheGateLine3Before, DialogueScripts::Words().Word[1], text::BrannToTheGateLine3After);
    Say(c, built.c_str());
    Say(c, text::BrannToTheGateLine4);
    Say(c, text::BrannToTheGateLine5);
    // The lines are already queued, so without a level only the walk is left out.
    if (!GameState::CurrentLevel) return;
    levelquery::ForEvery<TalkingNpc>(*GameState::CurrentLevel, [](TalkingNpc& n) {
        // Filling each slot, poses included, means a character heads for the gate whichever
        // waypoint it was on.
        n.Waypoints.fill(fw::Vector2(GateWalkX, GateWalkY));
        n.WaypointPoses.fill(GatePose);
    });
}

void SentryHalt(const Context& c) { Say(c, text::SentryHaltLine1); }
void BrokenPick(const Context& c) { Say(c, text::BrokenPickLine1); }

// Three story values have words of their own. Any other value below RepairingTheLaunchPad gets the
// early line, and from that beat on nothing is said.
void TallyAtLift(const Context& c) {
    switch (Story()) {
        case StoryBeat::WardenHallCleared:
            Say(c, text::TallyAtLiftStory6Line1);
            Say(c, text::TallyAtLiftStory6Line2);
            Say(c, text::TallyAtLiftStory6Line3);
            // The action rides on the last of the four lines, so the first three come before it in
            // the queue.
            SayAction(c, text::TallyAtLiftStory6Line4, trigger::TallyMarksTheWorkshopLine);
            return;
        case StoryBeat::SentToTheWorkshop:
            Say(c, text::TallyAtLiftStory7Line1);
            return;
        case StoryBeat::SentToTheLaunchPad:
            Say(c, text::TallyAtLiftStory8Line1);
            Say(c, text::TallyAtLiftStory8Line2);
            return;
        default:
            if (Story() < StoryBeat::RepairingTheLaunchPad) Say(c, text::TallyAtLiftEarlyLine1);
            return;
    }
}

// The hermit's lines hang from the hermit, who stands still while they show; the player's from him.
void HermitGrotto(const Context& c) {
    // Without the hermit in the level her lines hang from the origin, and the talk still runs in
    // full.
    const auto hermit = FindCharacter(cast::LookHermitOda);
    if (hermit) hermit->Talking = true;
    const fw::Vector2 h = PositionOf(hermit);
    SayFrom(h, text::HermitGrottoLine1);
    SayFrom(h, text::HermitGrottoLine2);
    SayAsPlayer(c, text::HermitGrottoLine3);
    // This action comes in mid-talk, when the fourth of the ten lines is put away, while the one
    // on the last line closes the scene.
    SayAsPlayer(c, text::HermitGrottoLine4, trigger::ScriptStingLine);
    SayAsPlayer(c, text::HermitGrottoLine5);
    SayAsPlayer(c, text::HermitGrottoLine6);
    SayAsPlayer(c, text::HermitGrottoLine7);
    SayFrom(h, text::HermitGrottoLine8);
    SayFrom(h, text::HermitGrottoLine9);
    SayActionFrom(h, text::HermitGrottoLine10, trigger::HermitMarksHerRoomLine);
}

void HermitsWay(const Context& c) {
    // The script acts at this one beat only. Once the story has taken the step asked for below,
    // running it again ends here.
    if (Story() != StoryBeat::InFlight) return;
    SetStory(c, StoryBeat::LandedAtTheBay);
    if (Player* p = GameState::PlayerInstance.get()) {
        Show(p->Run, 0);  // he stands in his plain pose to speak
        p->ArmAngle = 0;
    }
    // Makes the walk target the spot he stands on, so he does not walk off while his line, hung
    // from that same spot, is showing.
    Stay();
    SayFromTo(PlayerPosition(), c.At, text::HermitsWayLine1);
}

void SmokeDetour(const Context& c) {
    // The story step is asked for at once, while the hint waits for the third line to be put away.
    SetStory(c, StoryBeat::SmokeBlocksTheTunnel);
    Say(c, text::SmokeDetourLine1);
    Say(c, text::SmokeDetourLine2);
    SayAction(c, text::SmokeDetourLine3, trigger::SmokeHintLine);
}

// Marrow, whom the shrine stone calls up, speaks where she appears; Old Brann and Tally, who wait in
// the market for her, answer from where they stand. The player stands to listen and may move again after.
constexpr int ShrineVisitorBuiltLine = 10;
// Line number (from 1) and the action it carries: the machines stop, the visitor leaves, the story moves.
constexpr std::pair<int, int> ShrineVisitorActions[] = {
    {2, trigger::MachinesStopLine}, {5, trigger::VisitorLeavesLine}, {15, trigger::VisitorMarksTheLastFightLine}};

// Her news of the deep roads and her send-off to the last fight belong to the step after the core's
// guardian falls: called earlier, she only answers.
void ShrineVisitor(const Context& c) {
    Stay();
    // Done before the story test, so that the early return leaves him free to move as well.
    if (GameState::PlayerInstance) GameState::PlayerInstance->Frozen = false;
    if (Story() != StoryBeat::CoreGuardianDefeated) {
        Say(c, text::ShrineVisitorTooSoon);
        return;
    }
    const auto& w = DialogueScripts::Words().Word;
    const auto& p = text::ShrineVisitorLine10Parts;
    // Four parts leave three gaps: word 3 goes into the first, and word 2 into both others.
    const std::string built = std::string(p[0]) + w[3] + p[1] + w[2] + p[2] + w[2] + p[3];
    // If either of them is not in the level, the position is the origin and that speaker's lines
    // hang from there.
    const fw::Vector2 brann = PositionOf(FindCharacter(cast::LookOldBrann));
    const fw::Vector2 tally = PositionOf(FindCharacter(cast::LookTally));
    for (int line = 1; line <= 15; ++line) {
        const char* text = line == ShrineVisitorBuiltLine ? built.c_str() : text::ShrineVisitorLines[line - 1];
        const std::string speaker = SpeakerOf(text);
        fw::Vector2 anchor = c.At;
        // The comparison is exact, so the speaker constants must include the ": " that SpeakerOf
        // keeps. A text with another label, or none, stays at the script point.
        if (speaker == text::SpeakerOldBrann) anchor = brann;
        if (speaker == text::SpeakerTally) anchor = tally;
        int action = DialogueLine::NoAction;
        for (const auto& [at, id] : ShrineVisitorActions)
            if (at == line) action = id;
        SayActionFrom(anchor, text, action);
    }
}

void PellWelcome(const Context& c) {
    Say(c, text::PellWelcomeLine1);
    Say(c, text::PellWelcomeLine2);
}

void PellWares(const Context& c) {
    Say(c, text::PellWaresLine1);
    Say(c, text::PellWaresLine2);
}

// The warp keeper ties the market's station to the old tower's: her last line opens that route.
void SabineStation(const Context& c) {
    Say(c, text::SabineStationLine1);
    Say(c, text::SabineStationLine2);
    SayAction(c, text::SabineStationLine3, trigger::WarpRouteOpensLine);
}

void SabineTowerOpen(const Context& c) { Say(c, text::SabineTowerOpenLine1); }

void NoticeBoard(const Context& c) {
    Say(c, text::NoticeBoardLine1);
    Say(c, text::NoticeBoardLine2);
}

void WhirrSurvey(const Context& c) {
    Say(c, text::WhirrSurveyLine1);
    Say(c, text::WhirrSurveyLine2);
}

void FlickerSpirit(const Context& c) {
    Say(c, text::FlickerSpiritLine1);
    Say(c, text::FlickerSpiritLine2);
}

void PoolStranger(const Context& c) {
    Say(c, text::PoolStrangerLine1);
    Say(c, text::PoolStrangerLine2);
}

// The tests run from the narrowest to the widest: the smoke beat by exact value, then the early
// stretch, then a series of talks that advances by one on each run.
void WickWorkshop(const Context& c) {
    const int story = Story();
    if (story == StoryBeat::SmokeBlocksTheTunnel) {
        Say(c, text::WickWorkshopStory4Line1);
        Say(c, text::WickWorkshopStory4Line2);
        SayAction(c, text::WickWorkshopStory4Line3, trigger::WickGivesHisGunLine);
        return;
    }
    if (story <= StoryBeat::SentToTheHermit) {
        Say(c, text::WickWorkshopEarlyLine1);
        return;
    }
    ProgressRecord* p = GameState::ProgressRecordInstance.get();
    // The talks are chosen by a count in the progress record, so without a record nothing is said.
    if (!p) return;
    // Raised before the switch, so a count of 0 becomes 1 and gives the first talk. After the
    // fourth talk the count goes on rising and he has no more words.
    p->StoryCounter += 1;
    switch (p->StoryCounter) {
        case 1:
            for (const char* t :
                 {text::WickWorkshopTalk1Line1, text::WickWorkshopTalk1Line2, text::WickWorkshopTalk1Line3})
                Say(c, t);
            return;
        case 2:
            for (const char* t :
                 {text::WickWorkshopTalk2Line1, text::WickWorkshopTalk2Line2, text::WickWorkshopTalk2Line3})
                Say(c, t);
            return;
        case 3:
            for (const char* t : {text::WickWorkshopTalk3Line1, text::WickWorkshopTalk3Line2,
                                  text::WickWorkshopTalk3Line3, text::WickWorkshopTalk3Line4})
                Say(c, t);
            return;
        case 4:
            Say(c, text::WickWorkshopTalk4Line1);
            return;
        default:
            return;
    }
}

void LamplighterLampsLit(const Context& c) {
    // Set as the script runs, without waiting for the player to put any of the four lines away.
    if (GameState::ProgressRecordInstance) GameState::ProgressRecordInstance->StoryFlag6 = true;
    for (const char* t : {text::LamplighterLampsLitLine1, text::LamplighterLampsLitLine2,
                          text::LamplighterLampsLitLine3, text::LamplighterLampsLitLine4})
        Say(c, t);
}

void LamplighterAtWork(const Context& c) {
    Say(c, text::LamplighterAtWorkLine1);
    Say(c, text::LamplighterAtWorkLine2);
}

void LongWait(const Context& c) {
    // Comes before Say, which reads the walk target: the line is addressed to where the player
    // stands, and he stays there.
    Stay();
    if (GameState::ProgressRecordInstance) GameState::ProgressRecordInstance->StoryFlag1 = true;
    Say(c, text::LongWaitLine1);
}

void PlainBeacon(const Context& c) {
    // Sounds at the player's checkpoint, not at the script point, and on each run, even when the
    // draw below leaves the beacon without words.
    Cue(cue::CueScriptBeacon, Checkpoint());
    const int story = Story();
    // The beats named here return from within the switch. The rest go on to the threshold test
    // and, below that, to the early lines.
    switch (story) {
        case StoryBeat::SentToTheHermit:
            Say(c, text::PlainBeaconStory2);
            return;
        case StoryBeat::WardenHallCleared:
            Say(c, Draw(2) == 0 ? text::PlainBeaconStory6A : text::PlainBeaconStory6B);
            return;
        case StoryBeat::SentToTheWorkshop:
            Say(c, Draw(2) == 0 ? text::PlainBeaconStory7A : text::PlainBeaconStory7B);
            return;
        case StoryBeat::SentToTheLaunchPad:
            Say(c, text::PlainBeaconStory8);
            return;
        case StoryBeat::RepairingTheLaunchPad:
            Say(c, Draw(2) == 0 ? text::PlainBeaconStory9A : text::PlainBeaconStory9B);
            return;
        case StoryBeat::CraftBoarded:
        case StoryBeat::InFlight: {
            // The null entry is a silent turn: one draw in four says nothing. The number given to
            // Draw must match the length of the array.
            static constexpr const char* Lines[] = {nullptr, text::PlainBeaconStory10A, text::PlainBeaconStory10B,
                                                    text::PlainBeaconStory10C};
            if (const char* t = Lines[Draw(4)]) Say(c, t);
            return;
        }
        case StoryBeat::SentToTheForge: {
            // The room's own rule goes first: where it is set, one fixed line takes the place of
            // the random choice.
            if (RoomRulesHere<DialogueScripts::Rules>().SentToTheForgeHere) {
                Say(c, text::PlainBeaconStory25Here);
                return;
            }
            static constexpr const char* ForgeLines[] = {text::PlainBeaconStory25A, text::PlainBeaconStory25B,
                                                         text::PlainBeaconStory25C};
            // No entry is null here, so the beacon speaks on each run at this beat.
            Say(c, ForgeLines[Draw(3)]);
            return;
        }
        default:
            break;
    }
    if (story >= StoryBeat::CrusherDefeated) {
        Say(c, text::PlainBeaconHigh);
        return;
    }
    // The last of the six entries is null, so one run in six stays silent. Keep Draw's number
    // equal to the count of entries.
    static constexpr const char* EarlyLines[] = {text::PlainBeaconLowA, text::PlainBeaconLowB, text::PlainBeaconLowC,
                                                 text::PlainBeaconLowD, text::PlainBeaconLowE, nullptr};
    if (const char* t = EarlyLines[Draw(6)]) Say(c, t);
}

using B = StoryBeat;

// Rows must stay in ascending order of id, because FindScript searches by halves and could miss
// one that is out of place. A new row goes in by its number, not beside related talk. Rows that
// name no stretch take Entry's defaults and hold from NewGame to StoryEnded.
constexpr Entry FirstScripts[] = {
    {trigger::BrannToTheGateScript, BrannToTheGate},
    {13, SentryHalt},
    {14, BrokenPick},
    // Tally's talk of the lift: it has words only until the launch pad's repair.
    {trigger::TallyAtLiftScript, TallyAtLift, B::NewGame, B::SentToTheLaunchPad},
    {trigger::HermitGrottoScript, HermitGrotto},
    {trigger::HermitsWayScript, HermitsWay},
    {trigger::SmokeDetourScript, SmokeDetour},
    // The visitor the shrine stone calls has her news once the core's guardian has fallen.
    {trigger::ShrineVisitorScript, ShrineVisitor, B::CoreGuardianDefeated, B::CoreGuardianDefeated},
    {trigger::WickWorkshopScript, WickWorkshop},
    // The lamps are lit again only once the Ember's light is home; until then they keep failing.
    {1015, LamplighterLampsLit, B::StoryEnded, B::StoryEnded},
    {1017, LamplighterAtWork, B::NewGame, B::SentBackToTheWorkshop},
    {2000, LongWait},
    {4101, PellWelcome},
    {4102, PellWares},
    {4103, SabineStation},
    {4104, SabineTowerOpen},
    {4105, NoticeBoard},
    {4106, WhirrSurvey},
    {4107, FlickerSpirit},
    {4108, PoolStranger},
    {9999, PlainBeacon},
};

}  // namespace scripttable
}  // namespace

// The array has static storage, so the span, and the entry pointers FindScript takes from it, stay
// good for the whole run.
std::span<const Entry> Table() { return scripttable::FirstScripts; }

}  // namespace game::scripts
