// The scripts by id. Each queues its lines in order and makes its story changes when it runs; an
// action line's change waits until the player puts that line away.
#include <array>
#include <string>
#include <utility>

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
#include "shared/GameState.h"
#include "shared/RoomRulesHere.h"

namespace game::scripts {

namespace {

constexpr int GateWalkX = -124;  // where script 2 sends every character
constexpr int GateWalkY = 512;
constexpr int GatePose = 2;

void Script2(const Context& c) {
    SetStory(StoryBeat::SentToTheTerminal);
    Say(c, text::Script2Line1);
    Say(c, text::Script2Line2);
    const std::string built =
        Built(text::Script2Line3Before, DialogueScripts::Words().Word[1], text::Script2Line3After);
    Say(c, built.c_str());
    Say(c, text::Script2Line4);
    Say(c, text::Script2Line5);
    if (!GameState::CurrentLevel) return;
    levelquery::ForEvery<TalkingNpc>(*GameState::CurrentLevel, [](TalkingNpc& n) {
        n.Waypoints.fill(fw::Vector2(GateWalkX, GateWalkY));
        n.WaypointPoses.fill(GatePose);
    });
}

void Script13(const Context& c) { Say(c, text::Script13Line1); }
void Script14(const Context& c) { Say(c, text::Script14Line1); }

void Script77(const Context& c) {
    switch (Story()) {
        case StoryBeat::WardenHallCleared:
            Say(c, text::Script77Story6Line1);
            Say(c, text::Script77Story6Line2);
            Say(c, text::Script77Story6Line3);
            SayAction(c, text::Script77Story6Line4, 28);
            return;
        case StoryBeat::SentToTheWorkshop:
            Say(c, text::Script77Story7Line1);
            return;
        case StoryBeat::SentToTheLaunchPad:
            Say(c, text::Script77Story8Line1);
            Say(c, text::Script77Story8Line2);
            return;
        default:
            if (Story() < StoryBeat::RepairingTheLaunchPad) Say(c, text::Script77EarlyLine1);
            return;
    }
}

// The hermit's lines hang from the hermit (look 21), who stands still while they show.
void Script197(const Context& c) {
    const auto hermit = FindCharacter(21);
    if (hermit) hermit->Talking = true;
    const fw::Vector2 h = PositionOf(hermit);
    SayFrom(h, text::Script197Line1);
    SayFrom(h, text::Script197Line2);
    Say(c, text::Script197Line3);
    SayAction(c, text::Script197Line4, 36);
    Say(c, text::Script197Line5);
    Say(c, text::Script197Line6);
    Say(c, text::Script197Line7);
    SayFrom(h, text::Script197Line8);
    SayFrom(h, text::Script197Line9);
    SayActionFrom(h, text::Script197Line10, 13);
}

void Script219(const Context& c) {
    if (Story() != StoryBeat::InFlight) return;
    SetStory(StoryBeat::LandedAtTheBay);
    if (Player* p = GameState::PlayerInstance.get()) {
        p->RunFrame = 0;  // he stands in his plain pose to speak
        p->ArmAngle = 0;
    }
    Stay();
    SayFromTo(PlayerPosition(), c.At, text::Script219Line1);
}

void Script770(const Context& c) {
    SetStory(StoryBeat::SmokeBlocksTheTunnel);
    Say(c, text::Script770Line1);
    Say(c, text::Script770Line2);
    SayAction(c, text::Script770Line3, 40);
}

// The visitor the shrine stone summons speaks where he stands; the two camp folk answer from their
// own places. The player stands to listen and may move again after.
const fw::Vector2 Script1008BrannAt{1376.0f, 1204.0f};
const fw::Vector2 Script1008TallyAt{1748.0f, 1204.0f};
constexpr int Script1008BuiltLine = 10;
// Line number (from 1) and the action it carries: the machines stop, the visitor leaves, the story moves.
constexpr std::pair<int, int> Script1008Actions[] = {{2, 33}, {5, 10}, {15, 11}};

// Her news of the deep roads and her send-off to the last fight belong to the step after the core's
// guardian falls: called earlier, she only answers.
void Script1008(const Context& c) {
    Stay();
    if (GameState::PlayerInstance) GameState::PlayerInstance->Frozen = false;
    if (Story() != StoryBeat::CoreGuardianDefeated) {
        Say(c, text::Script1008TooSoon);
        return;
    }
    const auto& w = DialogueScripts::Words().Word;
    const auto& p = text::Script1008Line10Parts;
    const std::string built = std::string(p[0]) + w[3] + p[1] + w[2] + p[2] + w[2] + p[3];
    for (int line = 1; line <= 15; ++line) {
        const char* text = line == Script1008BuiltLine ? built.c_str() : text::Script1008Lines[line - 1];
        const std::string speaker = SpeakerOf(text);
        fw::Vector2 anchor = c.At;
        if (speaker == text::Speaker2) anchor = Script1008BrannAt;
        if (speaker == text::Speaker3) anchor = Script1008TallyAt;
        int action = DialogueLine::NoAction;
        for (const auto& [at, id] : Script1008Actions)
            if (at == line) action = id;
        SayActionFrom(anchor, text, action);
    }
}

void Script4101(const Context& c) {
    Say(c, text::Script4101Line1);
    Say(c, text::Script4101Line2);
}

void Script4102(const Context& c) {
    Say(c, text::Script4102Line1);
    Say(c, text::Script4102Line2);
}

// The warp keeper ties the market's station to the old tower's: her last line opens that route.
constexpr int ActionOpenWarpRoute = 7;

void Script4103(const Context& c) {
    Say(c, text::Script4103Line1);
    Say(c, text::Script4103Line2);
    SayAction(c, text::Script4103Line3, ActionOpenWarpRoute);
}

void Script4104(const Context& c) { Say(c, text::Script4104Line1); }

void Script4105(const Context& c) {
    Say(c, text::Script4105Line1);
    Say(c, text::Script4105Line2);
}

void Script4106(const Context& c) {
    Say(c, text::Script4106Line1);
    Say(c, text::Script4106Line2);
}

void Script4107(const Context& c) {
    Say(c, text::Script4107Line1);
    Say(c, text::Script4107Line2);
}

void Script4108(const Context& c) {
    Say(c, text::Script4108Line1);
    Say(c, text::Script4108Line2);
}

void Script1010(const Context& c) {
    const int story = Story();
    if (story == StoryBeat::SmokeBlocksTheTunnel) {
        Say(c, text::Script1010Story4Line1);
        Say(c, text::Script1010Story4Line2);
        SayAction(c, text::Script1010Story4Line3, 3);
        return;
    }
    if (story <= StoryBeat::SentToTheHermit) {
        Say(c, text::Script1010EarlyLine1);
        return;
    }
    ProgressRecord* p = GameState::ProgressRecordInstance.get();
    if (!p) return;
    p->StoryCounter += 1;
    switch (p->StoryCounter) {
        case 1:
            for (const char* t : {text::Script1010Talk1Line1, text::Script1010Talk1Line2, text::Script1010Talk1Line3})
                Say(c, t);
            return;
        case 2:
            for (const char* t : {text::Script1010Talk2Line1, text::Script1010Talk2Line2, text::Script1010Talk2Line3})
                Say(c, t);
            return;
        case 3:
            for (const char* t : {text::Script1010Talk3Line1, text::Script1010Talk3Line2, text::Script1010Talk3Line3,
                                  text::Script1010Talk3Line4})
                Say(c, t);
            return;
        case 4:
            Say(c, text::Script1010Talk4Line1);
            return;
        default:
            return;
    }
}

void Script1015(const Context& c) {
    if (GameState::ProgressRecordInstance) GameState::ProgressRecordInstance->StoryFlag6 = true;
    for (const char* t : {text::Script1015Line1, text::Script1015Line2, text::Script1015Line3, text::Script1015Line4})
        Say(c, t);
}

void Script1017(const Context& c) {
    Say(c, text::Script1017Line1);
    Say(c, text::Script1017Line2);
}

void Script2000(const Context& c) {
    Stay();
    if (GameState::ProgressRecordInstance) GameState::ProgressRecordInstance->StoryFlag1 = true;
    Say(c, text::Script2000Line1);
}

void Script9999(const Context& c) {
    Cue(cue::CueScriptBeacon, Checkpoint());
    const int story = Story();
    switch (story) {
        case StoryBeat::SentToTheHermit:
            Say(c, text::Script9999Story2);
            return;
        case StoryBeat::WardenHallCleared:
            Say(c, Draw(2) == 0 ? text::Script9999Story6A : text::Script9999Story6B);
            return;
        case StoryBeat::SentToTheWorkshop:
            Say(c, Draw(2) == 0 ? text::Script9999Story7A : text::Script9999Story7B);
            return;
        case StoryBeat::SentToTheLaunchPad:
            Say(c, text::Script9999Story8);
            return;
        case StoryBeat::RepairingTheLaunchPad:
            Say(c, Draw(2) == 0 ? text::Script9999Story9A : text::Script9999Story9B);
            return;
        case StoryBeat::CraftBoarded:
        case StoryBeat::InFlight: {
            static constexpr const char* lines[] = {nullptr, text::Script9999Story10A, text::Script9999Story10B,
                                                    text::Script9999Story10C};
            if (const char* t = lines[Draw(4)]) Say(c, t);
            return;
        }
        case StoryBeat::SentToTheForge: {
            if (RoomRulesHere<DialogueScripts::Rules>().SentToTheForgeHere) {
                Say(c, text::Script9999Story25Here);
                return;
            }
            static constexpr const char* lines[] = {text::Script9999Story25A, text::Script9999Story25B,
                                                    text::Script9999Story25C};
            Say(c, lines[Draw(3)]);
            return;
        }
        default:
            break;
    }
    if (story >= StoryBeat::CrusherDefeated) {
        Say(c, text::Script9999High);
        return;
    }
    static constexpr const char* lines[] = {text::Script9999LowA, text::Script9999LowB, text::Script9999LowC,
                                            text::Script9999LowD, text::Script9999LowE, nullptr};
    if (const char* t = lines[Draw(6)]) Say(c, t);
}

using B = StoryBeat;

constexpr Entry kScripts[] = {
    {2, Script2},
    {13, Script13},
    {14, Script14},
    {77, Script77},
    {197, Script197},
    {219, Script219},
    {770, Script770},
    {1008, Script1008},
    {1010, Script1010},
    // The lamps are lit again only once the Ember's light is home; until then they keep failing.
    {1015, Script1015, B::StoryEnded, B::StoryEnded},
    {1017, Script1017, B::NewGame, B::SentBackToTheWorkshop},
    {2000, Script2000},
    {4101, Script4101},
    {4102, Script4102},
    {4103, Script4103},
    {4104, Script4104},
    {4105, Script4105},
    {4106, Script4106},
    {4107, Script4107},
    {4108, Script4108},
    {9999, Script9999},
};

}  // namespace

std::span<const Entry> Table() { return kScripts; }

}  // namespace game::scripts
