// The story's middle by id: the scripts that characters, triggers and the level script run between
// the camp and the depths, with their searches, flags, cues and story steps.
#include <iterator>
#include <memory>
#include <span>
#include <string>

#include "dialogue/CastLooks.h"
#include "dialogue/DialogueBox.h"
#include "dialogue/DialogueScripts.h"
#include "dialogue/ScriptSteps.h"
#include "dialogue/ScriptTexts.h"
#include "dialogue/ScriptTextsLate.h"
#include "enemies/Enemy.h"
#include "fw/Keys.h"
#include "level/Level.h"
#include "level/LevelQuery.h"
#include "names/CueNames.h"
#include "names/KindNames.h"
#include "names/StoryBeat.h"
#include "names/TextNames.h"
#include "objects/features/TalkingNpc.h"
#include "objects/structures/TransportCapsule.h"
#include "player/Player.h"
#include "progress/ProgressRecord.h"
#include "progress/StoryTriggers.h"
#include "shared/GameQuery.h"
#include "shared/GameState.h"
#include "shared/InputHints.h"
#include "shared/InputState.h"

namespace game::scripts {

namespace {
namespace scripttablestory {

namespace trigger = story::trigger;

// Plays the talks of the story's middle. Handlers queue lines in spoken order and change what the
// scene needs around them: the walk target, characters' poses, progress flags or the story beat.
// The table at the end ties script ids to handlers, which take the script point from the Context.
// A line hangs from an anchor, usually its speaker's place, and may carry an action number into
// the box. Box, level, player and record are fetched from GameState when needed and tested for
// null, so a missing one skips that step.
constexpr int NoLineAction = -1;

// A main-box line; the listener is the walk target unless one is given.
void Put(fw::Vector2 anchor, const std::string& text, int action = NoLineAction, bool flag = false) {
    DialogueBox* box = GameState::DialogueBoxInstance.get();
    if (!box) return;
    const fw::Vector2 listener = WalkTarget();
    // Any negative action means a plain line. The flag travels only with plain lines:
    // AddActionLine takes none, so a caller that passes both an action and a flag gets the action
    // alone.
    if (action < 0)
        box->AddLine(SpeakerOf(text.c_str()), text, anchor, listener, flag);
    else
        box->AddActionLine(SpeakerOf(text.c_str()), text, action, anchor, listener);
}

// For lines addressed to somebody other than the walk target, such as the player speaking back to
// the script point in MotherRue. Action and flag are treated as in Put.
void PutTo(fw::Vector2 anchor, fw::Vector2 listener, const std::string& text, int action = NoLineAction,
           bool flag = false) {
    DialogueBox* box = GameState::DialogueBoxInstance.get();
    if (!box) return;
    if (action < 0)
        box->AddLine(SpeakerOf(text.c_str()), text, anchor, listener, flag);
    else
        box->AddActionLine(SpeakerOf(text.c_str()), text, action, anchor, listener);
}

// Every text at one anchor; `actionOnLast` rides on the last line.
void PutAll(fw::Vector2 anchor, std::span<const char* const> texts, int actionOnLast = NoLineAction) {
    // With three texts only i = 2 carries the action. An empty span queues nothing, so its action
    // is dropped as well.
    for (size_t i = 0; i < texts.size(); ++i) Put(anchor, texts[i], i + 1 == texts.size() ? actionOnLast : -1);
}

ProgressRecord* Record() { return GameState::ProgressRecordInstance.get(); }
Player* ThePlayer() { return GameState::PlayerInstance.get(); }

void FaceOnArrival(int facing) {
    // Changes ScriptFacing and leaves Facing as it is; FaceNow does the reverse. GateKeeperParley
    // and RiderTaunt call both so that the two values agree.
    if (Player* p = ThePlayer()) p->ScriptFacing = facing;
}
void FaceNow(int facing) {
    if (Player* p = ThePlayer()) p->Facing = facing;
}

// A one-shot flag: false the first time (and set now), true after.
bool AlreadySeen(bool ProgressRecord::*flag) {
    ProgressRecord* r = Record();
    // Without a record nothing could be remembered, so the talk counts as seen: a one-time talk
    // then stays silent instead of repeating at every run.
    if (!r) return true;
    if (r->*flag) return true;
    // The question itself uses up the first time. A caller must ask once per run and act on the
    // answer at once, since a second call already returns true.
    r->*flag = true;
    return false;
}

// A pick from 0 to n-1 chooses one line.
void PickOne(fw::Vector2 anchor, std::span<const char* const> texts) {
    // The list must not be empty, as there would be no index to draw.
    Put(anchor, texts[Draw(static_cast<int>(texts.size()))]);
}

// The variant words by the frame's names: N1..N5 the five words, N7 the name.
const char* Word(int n) { return n == 7 ? DialogueScripts::Words().Name : DialogueScripts::Words().Word[n - 1]; }
// n counts from 1, so 4 reads Word[3], while 7 stands apart and gives the name. 0 is not a valid
// n.
std::string WordBetween(const char* before, int n, const char* after) { return Built(before, Word(n), after); }

// Character searches over the level's plain characters (exactly the TalkingNpc class).
template <class F>
void EachCharacter(F&& f) {
    const Level* level = GameState::CurrentLevel.get();
    if (!level) return;
    for (size_t i = 0; i < level->Objects.size(); ++i) {
        const auto& o = level->Objects[i];
        // The null test has to come first, because typeid on a null object throws. The exact
        // comparison leaves out classes derived from TalkingNpc and is what makes the static_cast
        // below valid.
        if (!o || typeid(*o) != typeid(TalkingNpc)) continue;
        // A callback stops the walk by returning false. The callbacks in this table all return
        // true, so they see every plain character.
        if (!f(static_cast<TalkingNpc&>(*o))) return;
    }
}

void BrannAtLift(const Context& c) {
    const int story = Story();
    // The door and its cue go together and depend on a lift being in the level. Without one both
    // are skipped, yet the callers still move the story and queue their lines.
    const auto liftStep = [&c] {
        const Level* level = GameState::CurrentLevel.get();
        if (!level) return;
        if (auto lift = levelquery::First<TransportCapsule>(*level)) {
            lift->Open = true;
            Cue(cue::CueLiftStarts, c.At);
        }
    };
    if (story == StoryBeat::SentToTheLaunchPad) {
        liftStep();
        // The beat was read into a local before this change, so this run stays in its branch. The
        // next run finds RepairingTheLaunchPad and gives the single line below instead of the
        // whole talk.
        SetStory(c, StoryBeat::RepairingTheLaunchPad);
        PutAll(c.At, text::BrannAtLiftStory8);
    } else if (story == StoryBeat::RepairingTheLaunchPad) {
        liftStep();
        Put(c.At, text::BrannAtLiftStory9);
    } else if (story == StoryBeat::WardenHallCleared) {
        Put(c.At, text::BrannAtLiftStory6);
    } else if (story == StoryBeat::SentToTheWorkshop) {
        PutAll(c.At, text::BrannAtLiftStory7);
    }
}

void GroaningRock(const Context& c) {
    Stay();
    PutTo(c.At + fw::Vector2(-32.0f, -16.0f), c.At + fw::Vector2(32.0f, 0.0f), text::GroaningRockLine);
}

void PassingStranger(const Context& c) {
    Stay();
    PutAll(c.At, text::PassingStrangerLines);
}

// Dorran's line hangs from him, the player's from the player.
void DorranAtBridge(const Context& c) {
    Stay();
    const fw::Vector2 dorran = PositionOf(FindCharacter(cast::LookDorran));
    for (size_t i = 0; i < std::size(text::DorranAtBridgeLines); ++i) {
        // Only index 2 is Dorran's. The action sits on index 4, which is the player's line, so it
        // goes through SayAsPlayer and not Put.
        const int action = i == 4 ? trigger::DorranMarksTheCrossingLine : -1;
        if (i == 2)
            Put(dorran, text::DorranAtBridgeLines[i], action);
        else
            SayAsPlayer(c, text::DorranAtBridgeLines[i], action);
    }
}

void HaskAtDig(const Context& c) {
    if (Story() != StoryBeat::SentToTheHermit) {
        Put(PositionOf(FindCharacter(cast::LookLamplighter)), text::HaskAtDigOther);
        return;
    }
    // Set before any line is queued, because Put reads WalkTarget() anew for each line and uses it
    // as the listener.
    SetWalkTarget({392.0f, 256.0f});
    const fw::Vector2 lamplighter = PositionOf(FindCharacter(cast::LookLamplighter));
    for (size_t i = 0; i < std::size(text::HaskAtDigStory2); ++i)
        Put(i >= 3 ? lamplighter : c.At, text::HaskAtDigStory2[i], i == 5 ? trigger::HaskMarksTheDetourLine : -1);
    // Marrow, who went ahead, waits in the detour the foreman marks (its set-up places her).
}

void PipByStory(const Context& c) {
    const int story = Story();
    // Pip's lines hang from Pip, the speaker's (Wick's, in the first talk) from the script point.
    if (story == StoryBeat::SentToTheTerminal) {
        const fw::Vector2 pip = FirstAwayFrom(cast::LookPip, c.At);
        Put(c.At, text::PipByStoryStory1Line1);
        Put(c.At, WordBetween(text::PipByStoryStory1Line2Before, 4, text::PipByStoryStory1Line2After));
        Put(c.At, text::PipByStoryStory1Line3);
        Put(pip, WordBetween(text::PipByStoryStory1Line4Before, 5, text::PipByStoryStory1Line4After));
        Put(c.At, text::PipByStoryStory1Line5);
        Put(pip, text::PipByStoryStory1Line6);
        Put(c.At, text::PipByStoryStory1Line7);
    } else if (story == StoryBeat::SentToTheHermit) {
        // Pip alone speaks once the errand is done.
        const fw::Vector2 pip = FirstAwayFrom(cast::LookPip, c.At);
        Put(pip, text::PipByStoryStory2Line1);
        Put(pip, text::PipByStoryStory2Line2);
        Put(pip, WordBetween(text::PipByStoryStory2Line3Before, 1, text::PipByStoryStory2Line3After));
    } else if (story >= StoryBeat::WardenHallCleared && story <= StoryBeat::SentToTheLaunchPad) {
        const fw::Vector2 pip = FirstAwayFrom(cast::LookPip, c.At);
        // The last choice has no test of its own and takes whatever beat is left in the range, so
        // widening the range above needs a new arm here. Each pair holds the script point's line
        // first and Pip's second.
        const char* const* two =
            story == StoryBeat::WardenHallCleared
                ? text::PipByStoryStory6
                : (story == StoryBeat::SentToTheWorkshop ? text::PipByStoryStory7 : text::PipByStoryStory8);
        Put(c.At, two[0]);
        Put(pip, two[1]);
    } else {
        Put(c.At, text::PipByStoryOther);
    }
}

// A child hiding on her own: both lines are hers (the detour has no ledge for a second child).
void PipHiding(const Context& c) { PutAll(c.At, text::PipHidingLines); }

void MotherRue(const Context& c) {
    SetWalkTarget({292.0f, 512.0f});
    // Set at every run and never asked about here, so the talk can repeat. Without a record the
    // lines still play.
    if (ProgressRecord* r = Record()) r->StoryFlag0 = true;
    for (size_t i = 0; i < std::size(text::MotherRueLines); ++i) {
        const bool rue = i != 1 && i < 7;
        if (rue)
            Put(c.At + fw::Vector2(0.0f, -16.0f), text::MotherRueLines[i]);
        else
            PutTo(WalkTarget(), c.At, text::MotherRueLines[i]);
    }
}

void HaskByCapsule(const Context& c) {
    Cue(cue::CueLiftWhistle, PlayerPosition());
    // The lines with the name in them are built one by one, and the array supplies the ones in
    // between. The order of these calls is the order of the talk.
    Put(c.At, WordBetween(text::HaskByCapsuleLine1Before, 7, text::HaskByCapsuleLine1After));
    PutAll(c.At, text::HaskByCapsuleLines);
    Put(c.At, WordBetween(text::HaskByCapsuleLine8Before, 7, text::HaskByCapsuleLine8After));
    Put(c.At, text::HaskByCapsuleLine9, trigger::HaskMarksTheWatchtowerLine);
}

void TwinsQuarrel(const Context& c) {
    const fw::Vector2 lark = FirstAwayFrom(cast::LookTwinLark, c.At);
    // The twins take turns: even indices hang from Lark and are addressed to the script point, odd
    // ones hang from the script point. All carry the flag, which works because none has an action.
    for (size_t i = 0; i < std::size(text::TwinsQuarrelLines); ++i) {
        if (i % 2 == 0)
            PutTo(lark, c.At, text::TwinsQuarrelLines[i], -1, true);
        else
            Put(c.At, text::TwinsQuarrelLines[i], -1, true);
    }
}

void WhistlerCall(const Context& c) {
    Cue(cue::CueLiftWhistle, PlayerPosition());
    Put(c.At, text::WhistlerCallLine);
}

void WhistlerRhythm(const Context& c) {
    Cue(cue::CueLiftWhistle, PlayerPosition());
    PutAll(c.At, text::WhistlerRhythmLines);
}

void OnTheRoad(const Context& c) {
    const int story = Story();
    // The three tests share one reading of the story, so at most one line is queued.
    // SentToTheWorkshop matches none of them, and the script then passes in silence.
    if (story == StoryBeat::WardenHallCleared) Put(c.At, text::OnTheRoadStory6);
    if (story == StoryBeat::SentToTheLaunchPad) Put(c.At, text::OnTheRoadStory8);
    if (story == StoryBeat::RepairingTheLaunchPad) Put(c.At, text::OnTheRoadStory9);
}

// In story 6 everyone shifts a step left toward the lift, again at every run.
void WickWorkbench(const Context& c) {
    // Done in every beat, ahead of the early return: the stand point takes the player's present X
    // and keeps its Y.
    if (Player* p = ThePlayer()) p->StandPoint.X = p->Position.X;
    if (Story() != StoryBeat::WardenHallCleared) {
        Cue(cue::CueScriptSting, PlayerPosition());
        Put(c.At, text::WickWorkbenchOther);
        return;
    }
    Cue(cue::CueDialogueClose, PlayerPosition());
    Put(c.At, text::WickWorkbenchStory6);
    EachCharacter([](TalkingNpc& n) {
        // The waypoint itself is changed, so runs add up: an X of 500 becomes 436 after the first
        // run and 372 after the second.
        n.Waypoints[0].X -= 64.0f;
        n.WaypointPoses[0] = 4;
        // Only the first waypoint was moved and given a pose, so the index has to point at it for
        // the shift to count.
        n.WaypointIndex = 0;
        n.Facing = -1;
        return true;
    });
}

// ---- the second stretch ----

// The beacons chime at the player's checkpoint; most keep him where he stands.
void Beacon(const Context& c, std::span<const char* const> lines, bool stay) {
    if (stay) Stay();
    // The cue sounds at the checkpoint while the lines hang from the script point; the two places
    // need not be the same.
    Cue(cue::CueScriptBeacon, Checkpoint());
    PutAll(c.At, lines);
}
void CheckpointBeacon(const Context& c) { Beacon(c, text::CheckpointBeaconLines, true); }
void BeaconPathBelow(const Context& c) {
    // A lone text is wrapped as a span of one pointer, so that it takes the same path as the
    // lists. The span owns nothing and is used only during the call.
    Beacon(c, std::span<const char* const>(&text::BeaconPathBelowLine, 1), false);
}
void BeaconWarmAir(const Context& c) { Beacon(c, std::span<const char* const>(&text::BeaconWarmAirLine, 1), true); }
void BeaconFarCamp(const Context& c) { Beacon(c, std::span<const char* const>(&text::BeaconFarCampLine, 1), true); }
void BeaconEmberStirs(const Context& c) {
    Beacon(c, std::span<const char* const>(&text::BeaconEmberStirsLine, 1), true);
}

void BeaconLightBelow(const Context& c) { Beacon(c, text::BeaconLightBelowLines, false); }

void HermitByStory(const Context& c) {
    // These are the story values as plain numbers, so they have to follow any renumbering of
    // StoryBeat. Value 3 has no case and gets the default line, as does everything below 2 or
    // above 9.
    switch (Story()) {
        case 2:
            Put(c.At, text::HermitByStoryStory2);
            return;
        case 4:
            PutAll(c.At, text::HermitByStoryStory4);
            return;
        case 5:
            Put(c.At, text::HermitByStoryStory5);
            return;
        case 6:
            Put(c.At, text::HermitByStoryStory6);
            return;
        case 7:
            Put(c.At, text::HermitByStoryStory7);
            return;
        case 8:
        case 9:
            Put(c.At, text::HermitByStoryStory8Or9);
            return;
        default:
            Put(c.At, text::HermitByStoryOther);
            return;
    }
}

void RiderOnMount(const Context& c) { SayAlt(c.At, text::RiderOnMountLine); }

void TunnelRumble(const Context& c) {
    SetWalkTarget({3416.0f, 320.0f});
    // The miner's warning hangs from him; the player's lines as he runs from the player.
    for (size_t i = 0; i < std::size(text::TunnelRumbleLines); ++i) {
        // The action rides on the second of the miner's two lines, so it is queued ahead of all
        // the player's lines.
        if (i < 2)
            Put(c.At, text::TunnelRumbleLines[i], i == 1 ? trigger::ChaseFromTheRightLine : -1);
        else
            SayAsPlayer(c, text::TunnelRumbleLines[i]);
    }
}

void Gunsmith(const Context& c) {
    // A missing player is treated like one without the charge shot and gets the full talk.
    const Player* p = ThePlayer();
    if (p && p->HasChargeShot)
        Put(c.At, text::GunsmithWithGun);
    else
        PutAll(c.At, text::GunsmithNoGun);
}

// The player's lines hang from him, the warden's from his place.
void VaultWarden(const Context&) {
    Stay();
    for (size_t i = 0; i < std::size(text::VaultWardenLines); ++i) {
        // The first action is on one of the player's lines (0 to 3), the second on one of the
        // warden's (4 and up). Both are tied to the position in the list, not to the text.
        const int action = i == 2 ? trigger::CrusherDropsInLine : (i == 6 ? trigger::CrusherFightLine : -1);
        Put(i < 4 ? WalkTarget() : fw::Vector2(1364.0f, 484.0f), text::VaultWardenLines[i], action);
    }
}

void HollowThrone(const Context&) {
    Stay();
    for (size_t i = 0; i < std::size(text::HollowThroneLines); ++i) {
        const bool king = i == 2 || i == 4;
        Put(king ? fw::Vector2(1548.0f, 320.0f) : WalkTarget(), text::HollowThroneLines[i],
            i == 4 ? trigger::ForgeFightLine : -1);
    }
}

void GlowWorm(const Context& c) {
    Put(c.At, text::GlowWormLines[0]);
    Put(FirstAwayFrom(cast::LookPip, c.At), text::GlowWormLines[1]);
}

void TallyWaitForUs(const Context& c) {
    Stay();
    Put(c.At, text::TallyWaitForUsLine);
}

void BrannStayClose(const Context& c) {
    Stay();
    Put(c.At, text::BrannStayCloseLine);
}

void LampNames(const Context& c) {
    // Script 900 plays the same lines through LampNamesAgain, which neither reads nor sets this
    // flag.
    if (!AlreadySeen(&ProgressRecord::StoryFlag13)) PutAll(c.At, text::LampNamesLines);
}

void ShaftWind(const Context& c) {
    if (!AlreadySeen(&ProgressRecord::StoryFlag5)) PutAll(c.At, text::ShaftWindLines);
}

void SootOnNose(const Context& c) {
    // Only the step it belongs to moves on: earlier the way to the hall is not open yet, later it is done.
    if (Story() != StoryBeat::SentUpTheWatchtower) return;
    // Moving the story on also makes this a one-time talk: a later run finds another beat and
    // returns before the line.
    SetStory(c, StoryBeat::WickSentYouOn);
    // Wick's, who brushes the soot off and names the way down; it hangs from him.
    SayAlt(PositionOf(FindCharacter(cast::LookWick)), text::SootOnNoseLine);
}

void DeepMineRules(const Context& c) {
    // The flag guards this script alone; script 901 repeats the lines whether it is set or not.
    if (!AlreadySeen(&ProgressRecord::StoryFlag15)) PutAll(c.At, text::DeepMineRulesLines);
}

// The guide's lesson follows the input in use: on the keyboard it names the jump key as bound now.
void GuideStoneLesson(const Context& c) {
    // Marks the lesson as given but does not guard it, so every run plays it in full.
    if (ProgressRecord* r = Record()) r->StoryFlag7 = true;
    Put(c.At, WordBetween(text::GuideStoneLessonLine1Before, 7, text::GuideStoneLessonLine1After));
    // This case is settled first and ends the lesson, so the controller and keyboard wordings
    // below are reached only while PadActive is off.
    if (InputState::PadActive) {
        PutAll(c.At, text::GuideStoneLessonPad);
        Put(c.At, WordBetween(text::GuideStoneLessonPadLastBefore, 7, text::GuideStoneLessonPadLastAfter));
        return;
    }
    // Off touch the lines name the bound keys as the controls page does, or the controller's stick
    // and button.
    const bool controller = hints::Current() == hints::Wording::Controller;
    // The controller borrows the first pad line for walking. The keyboard line is put together
    // from the left and right keys as they are bound at this moment.
    Put(c.At, controller ? std::string(text::GuideStoneLessonPad[0])
                         : text::GuideStoneLessonKeyWalkBefore + hints::KeyText(InputState::LeftKey) +
                               text::GuideStoneLessonKeyWalkAnd + hints::KeyText(InputState::RightKey) +
                               text::GuideStoneLessonKeyWalkAfter);
    // Chosen once and set into each jump line of the loop below, so the lines cannot disagree
    // about the button.
    const std::string key = controller ? std::string(text::TextPadButtonJump) : hints::KeyText(InputState::JumpKey);
    // The loop is bounded by the Before list alone, so the After list needs at least as many
    // entries.
    for (size_t i = 0; i < std::size(text::GuideStoneLessonKeyBefore); ++i)
        Put(c.At, std::string(text::GuideStoneLessonKeyBefore[i]) + key + text::GuideStoneLessonKeyAfter[i]);
    Put(c.At, text::GuideStoneLessonKeyLast);
}

void PathDivides(const Context& c) {
    if (ProgressRecord* r = Record()) r->StoryFlag8 = true;
    PutAll(c.At, text::PathDividesLines);
}

// By the gate, where Old Brann and Tally have come down after the player: each line hangs from its speaker.
void RopeDrop(const Context& c) {
    // One listener for all five lines, 64 units left of the script point: with the point at X 500
    // they are addressed to X 436.
    const fw::Vector2 p = c.At - fw::Vector2(64.0f, 0.0f);
    const fw::Vector2 brann = PositionOf(FindCharacter(cast::LookOldBrann));
    const fw::Vector2 tally = PositionOf(FindCharacter(cast::LookTally));
    PutTo(brann, p, text::RopeDropLines[0], -1, true);
    PutTo(tally, p, text::RopeDropLines[1], -1, true);
    PutTo(brann, p, text::RopeDropLines[2], -1, true);
    PutTo(tally, p, text::RopeDropLines[3], -1, true);
    // Goes without the flag the four lines before it carry, since a line with an action cannot
    // pass one on.
    PutTo(tally, p, text::RopeDropLines[4], trigger::DownTheShaftLine);
}

void GateKeeperParley(const Context&) {
    Stay();
    FaceNow(-1);
    FaceOnArrival(-1);
    for (size_t i = 0; i < std::size(text::GateKeeperParleyLines); ++i) {
        const bool vell = i == 3 || i >= 5;
        Put(vell ? fw::Vector2(884.0f, 476.0f) : WalkTarget(), text::GateKeeperParleyLines[i],
            i == 6 ? trigger::GateBossFightLine : -1);
    }
}

// The hive's queen speaks from beside herself; without her the lines hang from the origin.
void HiveQueen(const Context&) {
    Stay();
    FaceOnArrival(-1);
    fw::Vector2 at;
    if (const Level* level = GameState::CurrentLevel.get())
        for (size_t i = 0; i < level->Foes.size(); ++i)
            if (level->Foes[i] && level->Foes[i]->KindName == kind::KindHiveMother) {
                // The first match in the list is taken. A queen at (500, 400) puts the anchor at
                // (468, 304), up and to the left of her.
                at = level->Foes[i]->Position + fw::Vector2(-32.0f, -96.0f);
                break;
            }
    PutAll(at, text::HiveQueenLines, trigger::HiveQueenFightLine);
}

void JammedGate(const Context&) {
    // Only the height is fixed: the target keeps the player's own X, so a player at X 2950 gets
    // (2950, 512).
    SetWalkTarget({PlayerPosition().X, 512.0f});
    FaceNow(-1);
    for (size_t i = 0; i < std::size(text::JammedGateLines); ++i) {
        const bool wick = i == 0 || i == 3 || i == 4;
        Put(wick ? fw::Vector2(3000.0f, 512.0f) : fw::Vector2(2922.0f, 512.0f), text::JammedGateLines[i],
            i == 5 ? trigger::KeeperLetsThePlayerOnLine : -1);
    }
}

void MapHint(const Context& c) { Put(c.At, InputState::PadActive ? text::MapHintPad : text::MapHintKeys); }

// Up to four hooded strangers slow down; the fourth takes its pose. Missing ones leave the origin.
void NotPeople(const Context&) {
    FaceNow(-1);
    fw::Vector2 at[4]{};
    int n = 0;
    if (const Level* level = GameState::CurrentLevel.get())
        for (size_t i = 0; i < level->Objects.size() && n < 4; ++i) {
            // Unlike EachCharacter, this cast also accepts classes derived from TalkingNpc. It
            // gives null for an empty slot, so the one test below covers that too.
            auto* npc = dynamic_cast<TalkingNpc*>(level->Objects[i].get());
            if (!npc || npc->Look != cast::LookHoodedStranger) continue;
            at[n] = npc->Position;
            npc->AnimFps = 1.0f;
            // n still counts the strangers before this one, so 3 means the fourth. With three or
            // fewer in the level nobody takes the pose, though each one found is slowed.
            if (n == 3) {
                npc->WaitTimer = 200.0f;
                Show(*npc, 0);
                // Written after Show, so this value stands whatever Show does to the pose.
                npc->Pose = 5;
            }
            ++n;
        }
    // The player wonders aloud; the figures say nothing.
    const fw::Vector2 player = PlayerPosition();
    SayAlt(player, text::NotPeopleLines[0], trigger::AmbushPauseAltLine);
    SayAlt(player, text::NotPeopleLines[1]);
    SayAlt(player, text::NotPeopleLines[2], trigger::AmbushFirstFoesAltLine);
    SayAlt(player, text::NotPeopleLines[3], trigger::AmbushOtherFoesAltLine);
}

// The stone calls Old Brann's greeting: he waits beside it.
void BrannWelcomeBack(const Context& c) {
    // No beat is tested here, unlike in SootOnNose, so the script has to be run at the right point
    // of the story.
    SetStory(c, StoryBeat::SentBackThroughTheTunnels);
    Cue(cue::CueHomecoming, Checkpoint());
    PutAll(PositionOf(FindCharacter(cast::LookOldBrann)), text::BrannWelcomeBackLines);
}

void SecondGate(const Context& c) { PutAll(c.At, text::SecondGateLines, trigger::LookoutOpensTheGateLine); }

void ShaftNoise(const Context&) {
    Stay();
    if (Player* p = ThePlayer()) p->ActivityTimer = 1000;
    PutAll(PositionOf(FindCharacter(cast::LookMiner)), text::ShaftNoiseLines,
           trigger::WyrmRisesLine);  // the hall's digger
}

void FindTheSwitch(const Context&) {
    Stay();
    SayAlt(PositionOf(FindCharacter(cast::LookMiner)), text::FindTheSwitchLine);  // the hall's digger
}

void ClosingWalls(const Context& c) {
    Stay();
    // All the lines are the player's. The second and the fourth carry an action each, counted by
    // position.
    for (size_t i = 0; i < std::size(text::ClosingWallsLines); ++i)
        SayAsPlayer(c, text::ClosingWallsLines[i],
                    i == 1 ? trigger::ChaseFromTheLeftLine : (i == 3 ? trigger::HazardsTurnLine : -1));
}

// ---- the third stretch ----

void Archivist(const Context& c) {
    ProgressRecord* r = Record();
    // The same one-time rule as AlreadySeen, written out: no record or a set flag means silence.
    // The flag is set only after the lines have been queued.
    if (!r || r->StoryFlag3) return;
    PutAll(c.At, text::ArchivistLines);
    r->StoryFlag3 = true;
}

void GuideStoneSayings(const Context& c) { PickOne(c.At, text::GuideStoneSayingsLines); }
void OldSailor(const Context& c) { PickOne(c.At, text::OldSailorLines); }

void Doorkeeper(const Context& c) {
    GameState::PlayCueSequence({cue::CueDoorKnock, cue::CueDoorKnock, cue::CueDoorKnock}, {300, 300});
    Put(c.At, text::DoorkeeperLine);
}

void MindThePuddle(const Context&) {
    if (!AlreadySeen(&ProgressRecord::StoryFlag14)) SayAlt(PlayerPosition(), text::MindThePuddleLine);
}

void NearlyThere(const Context& c) {
    SetStory(c, StoryBeat::ReactorPowered);
    // Anchor and listener are both the script point, so these lines are not addressed to the walk
    // target as Put would have it.
    for (const char* t : text::NearlyThereLines) PutTo(c.At, c.At, t);
}

void RiderTaunt(const Context&) {
    Stay();
    FaceNow(-1);
    FaceOnArrival(-1);
    if (Player* p = ThePlayer()) p->ActivityTimer = 1000;
    // The listener is given as the origin, which is why PutTo is used. The action waits for the
    // second line.
    PutTo({208.0f, 280.0f}, {0.0f, 0.0f}, text::RiderTauntLines[0]);
    PutTo({208.0f, 280.0f}, {0.0f, 0.0f}, text::RiderTauntLines[1], trigger::RiderFightLine);
}

void GuideStoneRest(const Context& c) {
    if (ProgressRecord* r = Record()) r->StoryFlag9 = true;
    // The save comes after the flag is set, so that the saved progress can include it.
    GameState::SaveProgress();
    PutAll(c.At, text::GuideStoneRestLines);
}

void Baker(const Context& c) { PickOne(c.At, text::BakerLines); }

void Ferryman(const Context& c) {
    // The two-voice talk below plays once. Later runs draw one line, and so does every run without
    // a record, because AlreadySeen then answers true.
    if (AlreadySeen(&ProgressRecord::StoryFlag12)) {
        PickOne(c.At, text::FerrymanLater);
        return;
    }
    const fw::Vector2 fisher = FirstAwayFrom(cast::LookFisher, c.At);
    for (size_t i = 0; i < std::size(text::FerrymanFirst); ++i)
        Put(i == 1 || i == 4 ? fisher : c.At, text::FerrymanFirst[i]);
}

void Fisher(const Context& c) { PickOne(c.At, text::FisherLines); }
void Echo(const Context& c) { PickOne(c.At, text::EchoLines); }

// The workshop's visits, counted with script 1010's: past the fourth, one line of its own.
void WorkshopVisits(const Context& c) {
    ProgressRecord* r = Record();
    if (!r) return;
    // Counted before the switch, so the first visit reads 1. As the count is shared, two earlier
    // visits through script 1010 make the first run here read 3 and play Visit3.
    r->StoryCounter += 1;
    static constexpr const char* Visit1[] = {text::WickWorkshopTalk1Line1, text::WickWorkshopTalk1Line2,
                                             text::WickWorkshopTalk1Line3};
    static constexpr const char* Visit2[] = {text::WickWorkshopTalk2Line1, text::WickWorkshopTalk2Line2,
                                             text::WickWorkshopTalk2Line3};
    static constexpr const char* Visit3[] = {text::WickWorkshopTalk3Line1, text::WickWorkshopTalk3Line2,
                                             text::WickWorkshopTalk3Line3, text::WickWorkshopTalk3Line4};
    switch (r->StoryCounter) {
        case 1:
            PutAll(c.At, Visit1);
            return;
        case 2:
            PutAll(c.At, Visit2);
            return;
        case 3:
            PutAll(c.At, Visit3);
            return;
        case 4:
            Put(c.At, text::WickWorkshopTalk4Line1);
            return;
        default:
            Put(c.At, text::WorkshopVisitsOther);
            return;
    }
}

void LampNamesAgain(const Context& c) { PutAll(c.At, text::LampNamesLines); }
void DeepMineRulesAgain(const Context& c) { PutAll(c.At, text::DeepMineRulesLines); }

void MawHungry(const Context&) {
    Stay();
    // The only script in this table that sets the facing to 1; the others that set it use -1.
    FaceOnArrival(1);
    PutAll({1524.0f, 276.0f}, text::MawHungryLines, trigger::MawFightLine);
}

// The stone calls Tally's cry: she waits beside it.
void TallyFeelsTheQuake(const Context& c) {
    SetStory(c, StoryBeat::MountainShook);
    Cue(cue::CueMountainShakes, query::CameraPosition());
    // A single line that carries the action itself, hung from Tally and not from the script point.
    Put(PositionOf(FindCharacter(cast::LookTally)), text::TallyFeelsTheQuakeLine, trigger::QuakeHintLine);
}

void RoadClear(const Context& c) {
    SetStory(c, StoryBeat::RoadCleared);
    PutAll(c.At, text::RoadClearLines);
}

void TwinsFight(const Context& c) {
    Stay();
    // The talk hangs 48 units left of and 64 below the script point; the action comes with its
    // last line.
    PutAll(c.At + fw::Vector2(-48.0f, 64.0f), text::TwinsFightLines, trigger::TwinsFightLine);
}

// Old Brann is held in the talk and Tally turns left; the last of each in the list.
void SmokeSignal(const Context& c) {
    // Only a player beyond X 1860 is moved on: from 1900 the stand point's X becomes 2096, while
    // at exactly 1860 it stays as it was.
    if (Player* p = ThePlayer(); p && p->Position.X > 1860.0f) p->StandPoint.X = 2096.0f;
    fw::Vector2 brann;
    fw::Vector2 tally;
    // With several of one look, each is held or turned, but the position is overwritten and the
    // last one counts. If a look is missing, its anchor stays at the origin.
    EachCharacter([&](TalkingNpc& n) {
        if (n.Look == cast::LookOldBrann) {
            brann = n.Position;
            n.Talking = true;
        } else if (n.Look == cast::LookTally) {
            tally = n.Position;
            n.Facing = -1;
        }
        return true;
    });
    for (size_t i = 0; i < std::size(text::SmokeSignalLines); ++i) {
        // The anchor follows the speaker named in the text, so reordering the lines keeps them
        // with the right character. The action below is tied to index 11 and would have to be
        // moved by hand.
        const std::string speaker = SpeakerOf(text::SmokeSignalLines[i]);
        const fw::Vector2 at =
            speaker == text::SpeakerTally ? tally : (speaker == text::SpeakerOldBrann ? brann : c.At);
        Put(at, text::SmokeSignalLines[i], i == 11 ? trigger::ArchivistMarksTheCoreLine : -1);
    }
}

void SmithKellBlade(const Context& c) {
    EachCharacter([](TalkingNpc& n) {
        // Each Old Brann found gets the same pose at all three waypoints, so it holds whichever
        // waypoint he is at.
        if (n.Look == cast::LookOldBrann) n.WaypointPoses = {6, 6, 6};
        return true;
    });
    // Old Brann stands beside the smith; Tally's question hangs from her.
    const fw::Vector2 brann = c.At + fw::Vector2(96.0f, 0.0f);
    const fw::Vector2 tally = PositionOf(FindCharacter(cast::LookTally));
    for (size_t i = 0; i < std::size(text::SmithKellBladeLines); ++i) {
        std::string text;
        if (i == 1)
            text = WordBetween(text::SmithKellBladeLine2Before, 5, text::SmithKellBladeLine2After);
        else if (i == 8)
            text = std::string(text::SmithKellBladeLine9Before) + fw::KeyName(InputState::SpecialKey) +
                   text::SmithKellBladeLine9After;
        else
            text = text::SmithKellBladeLines[i];
        // Taken from the finished text, so the two built lines find their speaker in the same way
        // as the rest.
        const std::string speaker = SpeakerOf(text.c_str());
        const fw::Vector2 at =
            speaker == text::SpeakerOldBrann ? brann : (speaker == text::SpeakerTally ? tally : c.At);
        Put(at, text, i == 7 ? trigger::BrannHandsOverTheBladeLine : -1);
    }
}

using B = StoryBeat;

// Two rows also name a first and a last beat; the others leave those fields at their defaults. A
// handler may still test the story itself, as SootOnNose does.
constexpr Entry Scripts[] = {
    // Old Brann at the lift has words from the day it is found dead to the launch pad's repair.
    {trigger::BrannAtLiftScript, BrannAtLift, B::WardenHallCleared, B::RepairingTheLaunchPad},
    {53, GroaningRock},
    {57, PassingStranger},
    {trigger::DorranAtBridgeScript, DorranAtBridge},
    {trigger::HaskAtDigScript, HaskAtDig},
    {138, PipByStory},
    {171, PipHiding},
    {208, MotherRue},
    {209, CheckpointBeacon},
    {210, BeaconPathBelow},
    {211, BeaconWarmAir},
    {212, BeaconFarCamp},
    {213, BeaconEmberStirs},
    {217, TunnelRumble},
    {218, Gunsmith},
    // Foreman Hask's greeting by the capsule belongs to the landing.
    {trigger::HaskByCapsuleScript, HaskByCapsule, B::InFlight, B::LandedAtTheBay},
    {222, TwinsQuarrel},
    {trigger::VaultWardenScript, VaultWarden},
    {225, HermitByStory},
    {trigger::HollowThroneScript, HollowThrone},
    {238, GlowWorm},
    {242, TallyWaitForUs},
    {243, BrannStayClose},
    {246, LampNames},
    {248, ShaftWind},
    {402, BeaconLightBelow},
    {trigger::SootOnNoseScript, SootOnNose},
    {500, DeepMineRules},
    {526, Archivist},
    {528, GuideStoneSayings},
    {531, OldSailor},
    {532, Doorkeeper},
    {610, MindThePuddle},
    {620, WhistlerCall},
    {621, WhistlerRhythm},
    {655, GuideStoneLesson},
    {660, PathDivides},
    {trigger::RopeDropScript, RopeDrop},
    {trigger::GateKeeperParleyScript, GateKeeperParley},
    {trigger::HiveQueenScript, HiveQueen},
    {trigger::JammedGateScript, JammedGate},
    {674, MapHint},
    {trigger::NearlyThereScript, NearlyThere},
    {679, NotPeople},
    {trigger::RiderTauntScript, RiderTaunt},
    {771, GuideStoneRest},
    {800, Baker},
    {801, Ferryman},
    {802, Fisher},
    {830, OnTheRoad},
    {866, Echo},
    {890, WorkshopVisits},
    {900, LampNamesAgain},
    {901, DeepMineRulesAgain},
    {trigger::BrannWelcomeBackScript, BrannWelcomeBack},
    {trigger::SecondGateScript, SecondGate},
    {1003, MawHungry},
    {trigger::TallyFeelsTheQuakeScript, TallyFeelsTheQuake},
    {trigger::RoadClearScript, RoadClear},
    {1006, TwinsFight},
    {trigger::SmokeSignalScript, SmokeSignal},
    {1009, WickWorkbench},
    {trigger::SmithKellBladeScript, SmithKellBlade},
    {1012, ShaftNoise},
    {1013, FindTheSwitch},
    {trigger::RiderOnMountScript, RiderOnMount},
    {1020, ClosingWalls},
};

}  // namespace scripttablestory
}  // namespace

// Gives a view of the constant table, not a copy; it stays valid for the whole run and the caller
// has nothing to free.
std::span<const Entry> StoryTable() { return scripttablestory::Scripts; }

}  // namespace game::scripts
