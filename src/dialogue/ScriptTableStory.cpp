// The story's middle by id: the scripts that characters, triggers and the level script run between
// the camp and the depths, with their searches, flags, cues and story steps.
#include <iterator>
#include <memory>
#include <span>
#include <string>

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
#include "objects/features/ScriptedNpc.h"
#include "objects/features/TalkingNpc.h"
#include "objects/structures/TransportCapsule.h"
#include "player/Player.h"
#include "progress/ProgressRecord.h"
#include "shared/GameQuery.h"
#include "shared/GameState.h"
#include "shared/InputState.h"
#include "ui/InputHints.h"

namespace game::scripts {

namespace {

constexpr int NoLineAction = -1;

// A main-box line; the listener is the walk target unless one is given.
void Put(fw::Vector2 anchor, const std::string& text, int action = NoLineAction, bool flag = false) {
    DialogueBox* box = GameState::DialogueBoxInstance.get();
    if (!box) return;
    const fw::Vector2 listener = WalkTarget();
    if (action < 0)
        box->AddLine(SpeakerOf(text.c_str()), text, anchor, listener, flag);
    else
        box->AddActionLine(SpeakerOf(text.c_str()), text, action, anchor, listener);
}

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
    for (size_t i = 0; i < texts.size(); ++i) Put(anchor, texts[i], i + 1 == texts.size() ? actionOnLast : -1);
}

ProgressRecord* Record() { return GameState::ProgressRecordInstance.get(); }
Player* ThePlayer() { return GameState::PlayerInstance.get(); }

void FaceOnArrival(int facing) {
    if (Player* p = ThePlayer()) p->ScriptFacing = facing;
}
void FaceNow(int facing) {
    if (Player* p = ThePlayer()) p->Facing = facing;
}

// A one-shot flag: false the first time (and set now), true after.
bool AlreadySeen(bool ProgressRecord::*flag) {
    ProgressRecord* r = Record();
    if (!r) return true;
    if (r->*flag) return true;
    r->*flag = true;
    return false;
}

// A pick from 0 to n-1 chooses one line.
void PickOne(fw::Vector2 anchor, std::span<const char* const> texts) {
    Put(anchor, texts[Draw(static_cast<int>(texts.size()))]);
}

// The variant words by the frame's names: N1..N5 the five words, N7 the name.
const char* Word(int n) { return n == 7 ? DialogueScripts::Words().Name : DialogueScripts::Words().Word[n - 1]; }
std::string WordBetween(const char* before, int n, const char* after) { return Built(before, Word(n), after); }

// Character searches over the level's plain characters (exactly the TalkingNpc class).
template <class F>
void EachCharacter(F&& f) {
    const Level* level = GameState::CurrentLevel.get();
    if (!level) return;
    for (size_t i = 0; i < level->Objects.size(); ++i) {
        const auto& o = level->Objects[i];
        if (!o || typeid(*o) != typeid(TalkingNpc)) continue;
        if (!f(static_cast<TalkingNpc&>(*o))) return;
    }
}

// The first character of the look: its place, but only when it is not the script point itself.
fw::Vector2 FirstElsewhere(int look, fw::Vector2 at) {
    fw::Vector2 found;
    EachCharacter([&](TalkingNpc& n) {
        if (n.Look != look) return true;
        if (!(n.Position == at)) found = n.Position;
        return false;
    });
    return found;
}

// The first scripted character's place, up and left of its box; the origin without one.
fw::Vector2 ScriptedCharacterPlace() {
    const Level* level = GameState::CurrentLevel.get();
    if (!level) return {};
    const auto npc = levelquery::First<ScriptedNpc>(*level);
    return npc ? npc->Position + fw::Vector2(-32.0f, -32.0f) : fw::Vector2();
}

void Script22(const Context& c) {
    const int story = Story();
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
        SetStory(StoryBeat::RepairingTheLaunchPad);
        PutAll(c.At, text::Script22Story8);
    } else if (story == StoryBeat::RepairingTheLaunchPad) {
        liftStep();
        Put(c.At, text::Script22Story9);
    } else if (story == StoryBeat::WardenHallCleared) {
        Put(c.At, text::Script22Story6);
    } else if (story == StoryBeat::SentToTheWorkshop) {
        PutAll(c.At, text::Script22Story7);
    }
}

void Script53(const Context& c) {
    Stay();
    PutTo(c.At + fw::Vector2(-32.0f, -16.0f), c.At + fw::Vector2(32.0f, 0.0f), text::Script53Line);
}

void Script57(const Context& c) {
    Stay();
    PutAll(c.At, text::Script57Lines);
}

void Script60(const Context& c) {
    Stay();
    const fw::Vector2 dorran = PositionOf(FindCharacter(3));
    for (size_t i = 0; i < std::size(text::Script60Lines); ++i)
        Put(i == 2 ? dorran : c.At, text::Script60Lines[i], i == 4 ? 29 : -1);
}

// Where the foreman's talk leaves Marrow waiting: on the hermit's room's lower floor, on the way a
// player walks on, so that he comes near her (higher up she would wait out of a walking player's reach).
constexpr fw::Vector2 kMarrowAt{728.0f, 860.0f};

void Script132(const Context& c) {
    if (Story() != StoryBeat::SentToTheHermit) {
        Put(PositionOf(FindCharacter(4)), text::Script132Other);
        return;
    }
    SetWalkTarget({392.0f, 256.0f});
    const fw::Vector2 lamplighter = PositionOf(FindCharacter(4));
    for (size_t i = 0; i < std::size(text::Script132Story2); ++i)
        Put(i >= 3 ? lamplighter : c.At, text::Script132Story2[i], i == 5 ? 18 : -1);
    if (Level* level = GameState::CurrentLevel.get()) {
        auto marrow = std::make_shared<ScriptedNpc>(kMarrowAt);
        marrow->ScriptId = 770;
        marrow->TriggerRadius = 100;
        level->Objects.push_back(marrow);
    }
}

void Script138(const Context& c) {
    const int story = Story();
    if (story == StoryBeat::SentToTheTerminal) {
        const fw::Vector2 pip = FirstElsewhere(17, c.At);
        Put(c.At, text::Script138Story1Line1);
        Put(pip, WordBetween(text::Script138Story1Line2Before, 4, text::Script138Story1Line2After));
        Put(c.At, text::Script138Story1Line3);
        Put(pip, WordBetween(text::Script138Story1Line4Before, 5, text::Script138Story1Line4After));
        Put(c.At, text::Script138Story1Line5);
        Put(pip, text::Script138Story1Line6);
        Put(c.At, text::Script138Story1Line7);
    } else if (story == StoryBeat::SentToTheHermit) {
        const fw::Vector2 pip = FirstElsewhere(17, c.At);
        Put(c.At, text::Script138Story2Line1);
        Put(pip, text::Script138Story2Line2);
        Put(c.At, WordBetween(text::Script138Story2Line3Before, 1, text::Script138Story2Line3After));
    } else if (story >= StoryBeat::WardenHallCleared && story <= StoryBeat::SentToTheLaunchPad) {
        const fw::Vector2 pip = FirstElsewhere(17, c.At);
        const char* const* two =
            story == StoryBeat::WardenHallCleared
                ? text::Script138Story6
                : (story == StoryBeat::SentToTheWorkshop ? text::Script138Story7 : text::Script138Story8);
        Put(c.At, two[0]);
        Put(pip, two[1]);
    } else {
        Put(c.At, text::Script138Other);
    }
}

// Pip on the ledge: only a look-17 character standing on row 1028, away from the script point.
void Script171(const Context& c) {
    fw::Vector2 found;
    EachCharacter([&](TalkingNpc& n) {
        if (n.Look != 17 || n.Position == c.At || n.Position.Y != 1028.0f) return true;
        found = n.Position;
        return false;
    });
    Put(c.At, text::Script171Lines[0]);
    Put(found, text::Script171Lines[1]);
}

void Script208(const Context& c) {
    SetWalkTarget({292.0f, 512.0f});
    if (ProgressRecord* r = Record()) r->StoryFlag0 = true;
    for (size_t i = 0; i < std::size(text::Script208Lines); ++i) {
        const bool rue = i != 1 && i < 7;
        if (rue)
            Put(c.At + fw::Vector2(0.0f, -16.0f), text::Script208Lines[i]);
        else
            PutTo(WalkTarget(), c.At, text::Script208Lines[i]);
    }
}

void Script220(const Context& c) {
    Cue(cue::CueLiftWhistle, PlayerPosition());
    Put(c.At, WordBetween(text::Script220Line1Before, 7, text::Script220Line1After));
    PutAll(c.At, text::Script220Lines);
    Put(c.At, WordBetween(text::Script220Line8Before, 7, text::Script220Line8After));
    Put(c.At, text::Script220Line9, 30);
}

void Script222(const Context& c) {
    const fw::Vector2 lark = FirstElsewhere(27, c.At);
    for (size_t i = 0; i < std::size(text::Script222Lines); ++i) {
        if (i % 2 == 0)
            PutTo(lark, c.At, text::Script222Lines[i], -1, true);
        else
            Put(c.At, text::Script222Lines[i], -1, true);
    }
}

void Script620(const Context& c) {
    Cue(cue::CueLiftWhistle, PlayerPosition());
    Put(c.At, text::Script620Line);
}

void Script621(const Context& c) {
    Cue(cue::CueLiftWhistle, PlayerPosition());
    PutAll(c.At, text::Script621Lines);
}

void Script830(const Context& c) {
    const int story = Story();
    if (story == StoryBeat::WardenHallCleared) Put(c.At, text::Script830Story6);
    if (story == StoryBeat::SentToTheLaunchPad) Put(c.At, text::Script830Story8);
    if (story == StoryBeat::RepairingTheLaunchPad) Put(c.At, text::Script830Story9);
}

// In story 6 everyone shifts a step left toward the lift, again at every run.
void Script1009(const Context& c) {
    if (Player* p = ThePlayer()) p->StandPoint.X = p->Position.X;
    if (Story() != StoryBeat::WardenHallCleared) {
        Cue(cue::CueScriptSting, PlayerPosition());
        Put(c.At, text::Script1009Other);
        return;
    }
    Cue(cue::CueDialogueClose, PlayerPosition());
    Put(c.At, text::Script1009Story6);
    EachCharacter([](TalkingNpc& n) {
        n.Waypoints[0].X -= 64.0f;
        n.WaypointPoses[0] = 4;
        n.WaypointIndex = 0;
        n.Facing = -1;
        return true;
    });
}

// ---- the second stretch ----

// The beacons chime at the player's checkpoint; most keep him where he stands.
void Beacon(const Context& c, std::span<const char* const> lines, bool stay) {
    if (stay) Stay();
    Cue(cue::CueScriptBeacon, Checkpoint());
    PutAll(c.At, lines);
}
void Script209(const Context& c) { Beacon(c, text::Script209Lines, true); }
void Script210(const Context& c) { Beacon(c, std::span<const char* const>(&text::Script210Line, 1), false); }
void Script211(const Context& c) { Beacon(c, std::span<const char* const>(&text::Script211Line, 1), true); }
void Script212(const Context& c) { Beacon(c, std::span<const char* const>(&text::Script212Line, 1), true); }
void Script213(const Context& c) { Beacon(c, std::span<const char* const>(&text::Script213Line, 1), true); }

void Script402(const Context& c) { Beacon(c, text::Script402Lines, false); }

void Script225(const Context& c) {
    switch (Story()) {
        case 2:
            Put(c.At, text::Script225Story2);
            return;
        case 4:
            PutAll(c.At, text::Script225Story4);
            return;
        case 5:
            Put(c.At, text::Script225Story5);
            return;
        case 6:
            Put(c.At, text::Script225Story6);
            return;
        case 7:
            Put(c.At, text::Script225Story7);
            return;
        case 8:
        case 9:
            Put(c.At, text::Script225Story8Or9);
            return;
        default:
            Put(c.At, text::Script225Other);
            return;
    }
}

void Script1016(const Context& c) { SayAlt(c.At, text::Script1016Line); }

void Script217(const Context& c) {
    SetWalkTarget({3416.0f, 320.0f});
    for (size_t i = 0; i < std::size(text::Script217Lines); ++i) Put(c.At, text::Script217Lines[i], i == 1 ? 6 : -1);
}

void Script218(const Context& c) {
    const Player* p = ThePlayer();
    if (p && p->HasChargeShot)
        Put(c.At, text::Script218WithGun);
    else
        PutAll(c.At, text::Script218NoGun);
}

void Script224(const Context&) {
    Stay();
    const fw::Vector2 marrow = ScriptedCharacterPlace();
    for (size_t i = 0; i < std::size(text::Script224Lines); ++i) {
        const int action = i == 2 ? 1 : (i == 6 ? 2 : -1);
        Put(i < 4 ? marrow : fw::Vector2(1364.0f, 484.0f), text::Script224Lines[i], action);
    }
}

void Script232(const Context&) {
    Stay();
    const fw::Vector2 marrow = ScriptedCharacterPlace();
    for (size_t i = 0; i < std::size(text::Script232Lines); ++i) {
        const bool king = i == 2 || i == 4;
        Put(king ? fw::Vector2(1548.0f, 320.0f) : marrow, text::Script232Lines[i], i == 4 ? 19 : -1);
    }
}

void Script238(const Context& c) {
    Put(c.At, text::Script238Lines[0]);
    Put(FirstElsewhere(17, c.At), text::Script238Lines[1]);
}

void Script242(const Context& c) {
    Stay();
    Put(c.At, text::Script242Line);
}

void Script243(const Context& c) {
    Stay();
    Put(c.At, text::Script243Line);
}

void Script246(const Context& c) {
    if (!AlreadySeen(&ProgressRecord::StoryFlag13)) PutAll(c.At, text::Script246Lines);
}

void Script248(const Context& c) {
    if (!AlreadySeen(&ProgressRecord::StoryFlag5)) PutAll(c.At, text::Script248Lines);
}

void Script412(const Context& c) {
    // Only the steps it belongs to move on: earlier, the way to the hall is not open yet.
    if (Story() < StoryBeat::SentUpTheWatchtower || Story() >= StoryBeat::WickSentYouOn) return;
    SetStory(StoryBeat::WickSentYouOn);
    SayAlt(c.At, text::Script412Line);
}

void Script500(const Context& c) {
    if (!AlreadySeen(&ProgressRecord::StoryFlag15)) PutAll(c.At, text::Script500Lines);
}

// The guide's lesson follows the input in use: on the keyboard it names the jump key as bound now.
void Script655(const Context& c) {
    if (ProgressRecord* r = Record()) r->StoryFlag7 = true;
    Put(c.At, WordBetween(text::Script655Line1Before, 7, text::Script655Line1After));
    if (InputState::PadActive) {
        PutAll(c.At, text::Script655Pad);
        Put(c.At, WordBetween(text::Script655PadLastBefore, 7, text::Script655PadLastAfter));
        return;
    }
    // Off touch the lines name the bound keys as the controls page does, or the controller's stick
    // and button.
    const bool controller = hints::Current() == hints::Wording::Controller;
    Put(c.At, controller
                  ? std::string(text::Script655Pad[0])
                  : text::Script655KeyWalkBefore + hints::KeyText(InputState::LeftKey) + text::Script655KeyWalkAnd +
                        hints::KeyText(InputState::RightKey) + text::Script655KeyWalkAfter);
    const std::string key = controller ? std::string(text::TextPadButtonJump) : hints::KeyText(InputState::JumpKey);
    for (size_t i = 0; i < std::size(text::Script655KeyBefore); ++i)
        Put(c.At, std::string(text::Script655KeyBefore[i]) + key + text::Script655KeyAfter[i]);
    Put(c.At, text::Script655KeyLast);
}

void Script660(const Context& c) {
    if (ProgressRecord* r = Record()) r->StoryFlag8 = true;
    PutAll(c.At, text::Script660Lines);
}

// At the border of the Maw's grotto, 78 units apart.
void Script667(const Context& c) {
    const fw::Vector2 p = c.At - fw::Vector2(64.0f, 0.0f);
    const fw::Vector2 brann = p + fw::Vector2(468.0f, -140.0f);
    PutTo(brann, p, text::Script667Lines[0], -1, true);
    PutTo(p + fw::Vector2(214.0f, -146.0f), p, text::Script667Lines[1], -1, true);
    PutTo(brann, p, text::Script667Lines[2], -1, true);
    PutTo(p + fw::Vector2(214.0f, -156.0f), p, text::Script667Lines[3], -1, true);
    PutTo(p + fw::Vector2(214.0f, -156.0f), p, text::Script667Lines[4], 14);
}

void Script668(const Context&) {
    Stay();
    FaceNow(-1);
    FaceOnArrival(-1);
    const fw::Vector2 marrow = ScriptedCharacterPlace();
    for (size_t i = 0; i < std::size(text::Script668Lines); ++i) {
        const bool vell = i == 3 || i >= 5;
        Put(vell ? fw::Vector2(884.0f, 476.0f) : marrow, text::Script668Lines[i], i == 6 ? 21 : -1);
    }
}

// The hive's queen speaks from beside herself; without her the lines hang from the origin.
void Script669(const Context&) {
    Stay();
    FaceOnArrival(-1);
    fw::Vector2 at;
    if (const Level* level = GameState::CurrentLevel.get())
        for (size_t i = 0; i < level->Foes.size(); ++i)
            if (level->Foes[i] && level->Foes[i]->KindName == kind::KindHiveMother) {
                at = level->Foes[i]->Position + fw::Vector2(-32.0f, -96.0f);
                break;
            }
    PutAll(at, text::Script669Lines, 22);
}

void Script671(const Context&) {
    SetWalkTarget({PlayerPosition().X, 512.0f});
    FaceNow(-1);
    for (size_t i = 0; i < std::size(text::Script671Lines); ++i) {
        const bool wick = i == 0 || i == 3 || i == 4;
        Put(wick ? fw::Vector2(3000.0f, 512.0f) : fw::Vector2(2922.0f, 512.0f), text::Script671Lines[i],
            i == 5 ? 23 : -1);
    }
}

void Script674(const Context& c) { Put(c.At, InputState::PadActive ? text::Script674Pad : text::Script674Keys); }

// Up to four look-17 characters slow down; the fourth takes its pose. Missing ones leave the origin.
void Script679(const Context&) {
    FaceNow(-1);
    fw::Vector2 at[4]{};
    int n = 0;
    if (const Level* level = GameState::CurrentLevel.get())
        for (size_t i = 0; i < level->Objects.size() && n < 4; ++i) {
            auto* npc = dynamic_cast<TalkingNpc*>(level->Objects[i].get());
            if (!npc || npc->Look != 17) continue;
            at[n] = npc->Position;
            npc->AnimFps = 1.0f;
            if (n == 3) {
                npc->WaitTimer = 200.0f;
                npc->Frame = 0;
                npc->Pose = 5;
            }
            ++n;
        }
    SayAlt(at[3], text::Script679Lines[0], 2);
    SayAlt(at[1], text::Script679Lines[1]);
    SayAlt(at[0], text::Script679Lines[2], 3);
    SayAlt(at[3], text::Script679Lines[3], 4);
}

void Script1000(const Context& c) {
    SetStory(StoryBeat::SentBackThroughTheTunnels);
    Cue(cue::CueHomecoming, Checkpoint());
    PutAll(c.At, text::Script1000Lines);
}

void Script1001(const Context& c) { PutAll(c.At, text::Script1001Lines, 5); }

void Script1012(const Context&) {
    Stay();
    if (Player* p = ThePlayer()) p->ActivityTimer = 1000;
    PutAll({1200.0f, 456.0f}, text::Script1012Lines, 9);
}

void Script1013(const Context&) {
    Stay();
    SayAlt({1200.0f, 456.0f}, text::Script1013Line);
}

void Script1020(const Context& c) {
    Stay();
    for (size_t i = 0; i < std::size(text::Script1020Lines); ++i)
        Put(c.At, text::Script1020Lines[i], i == 1 ? 37 : (i == 3 ? 39 : -1));
}

// ---- the third stretch ----

void Script526(const Context& c) {
    ProgressRecord* r = Record();
    if (!r || r->StoryFlag3) return;
    PutAll(c.At, text::Script526Lines);
    r->StoryFlag3 = true;
}

void Script528(const Context& c) { PickOne(c.At, text::Script528Lines); }
void Script531(const Context& c) { PickOne(c.At, text::Script531Lines); }

void Script532(const Context& c) {
    GameState::PlayCueSequence({cue::CueDoorKnock, cue::CueDoorKnock, cue::CueDoorKnock}, {300, 300});
    Put(c.At, text::Script532Line);
}

void Script610(const Context& c) {
    if (!AlreadySeen(&ProgressRecord::StoryFlag14)) SayAlt(c.At, text::Script610Line);
}

void Script678(const Context& c) {
    SetStory(StoryBeat::ReactorPowered);
    for (const char* t : text::Script678Lines) PutTo(c.At, c.At, t);
}

void Script690(const Context&) {
    Stay();
    FaceNow(-1);
    FaceOnArrival(-1);
    if (Player* p = ThePlayer()) p->ActivityTimer = 1000;
    PutTo({208.0f, 280.0f}, {0.0f, 0.0f}, text::Script690Lines[0]);
    PutTo({208.0f, 280.0f}, {0.0f, 0.0f}, text::Script690Lines[1], 24);
}

void Script771(const Context& c) {
    if (ProgressRecord* r = Record()) r->StoryFlag9 = true;
    GameState::SaveProgress();
    PutAll(c.At, text::Script771Lines);
}

void Script800(const Context& c) { PickOne(c.At, text::Script800Lines); }

void Script801(const Context& c) {
    if (AlreadySeen(&ProgressRecord::StoryFlag12)) {
        PickOne(c.At, text::Script801Later);
        return;
    }
    const fw::Vector2 fisher = FirstElsewhere(41, c.At);
    for (size_t i = 0; i < std::size(text::Script801First); ++i)
        Put(i == 1 || i == 4 ? fisher : c.At, text::Script801First[i]);
}

void Script802(const Context& c) { PickOne(c.At, text::Script802Lines); }
void Script866(const Context& c) { PickOne(c.At, text::Script866Lines); }

// The workshop's visits, counted with script 1010's: past the fourth, one line of its own.
void Script890(const Context& c) {
    ProgressRecord* r = Record();
    if (!r) return;
    r->StoryCounter += 1;
    static constexpr const char* kVisit1[] = {text::Script1010Talk1Line1, text::Script1010Talk1Line2,
                                              text::Script1010Talk1Line3};
    static constexpr const char* kVisit2[] = {text::Script1010Talk2Line1, text::Script1010Talk2Line2,
                                              text::Script1010Talk2Line3};
    static constexpr const char* kVisit3[] = {text::Script1010Talk3Line1, text::Script1010Talk3Line2,
                                              text::Script1010Talk3Line3, text::Script1010Talk3Line4};
    switch (r->StoryCounter) {
        case 1:
            PutAll(c.At, kVisit1);
            return;
        case 2:
            PutAll(c.At, kVisit2);
            return;
        case 3:
            PutAll(c.At, kVisit3);
            return;
        case 4:
            Put(c.At, text::Script1010Talk4Line1);
            return;
        default:
            Put(c.At, text::Script890Other);
            return;
    }
}

void Script900(const Context& c) { PutAll(c.At, text::Script246Lines); }
void Script901(const Context& c) { PutAll(c.At, text::Script500Lines); }

void Script1003(const Context&) {
    Stay();
    FaceOnArrival(1);
    PutAll({1524.0f, 276.0f}, text::Script1003Lines, 26);
}

void Script1004(const Context& c) {
    SetStory(StoryBeat::MountainShook);
    Cue(cue::CueMountainShakes, query::CameraPosition());
    Put(c.At, text::Script1004Line, 41);
}

void Script1005(const Context& c) {
    SetStory(StoryBeat::RoadCleared);
    PutAll(c.At, text::Script1005Lines);
}

void Script1006(const Context& c) {
    Stay();
    PutAll(c.At + fw::Vector2(-48.0f, 64.0f), text::Script1006Lines, 27);
}

// Brann (look 13) is held in the talk and Tally (look 15) turns left; the last of each in the list.
void Script1007(const Context& c) {
    if (Player* p = ThePlayer(); p && p->Position.X > 1860.0f) p->StandPoint.X = 2096.0f;
    fw::Vector2 brann;
    fw::Vector2 tally;
    EachCharacter([&](TalkingNpc& n) {
        if (n.Look == 13) {
            brann = n.Position;
            n.Talking = true;
        } else if (n.Look == 15) {
            tally = n.Position;
            n.Facing = -1;
        }
        return true;
    });
    for (size_t i = 0; i < std::size(text::Script1007Lines); ++i) {
        const std::string speaker = SpeakerOf(text::Script1007Lines[i]);
        const fw::Vector2 at = speaker == text::Speaker3 ? tally : (speaker == text::Speaker2 ? brann : c.At);
        Put(at, text::Script1007Lines[i], i == 11 ? 12 : -1);
    }
}

void Script1011(const Context& c) {
    EachCharacter([](TalkingNpc& n) {
        if (n.Look == 13) n.WaypointPoses = {6, 6, 6};
        return true;
    });
    const fw::Vector2 brann = c.At + fw::Vector2(96.0f, 0.0f);
    for (size_t i = 0; i < std::size(text::Script1011Lines); ++i) {
        std::string text;
        if (i == 1)
            text = WordBetween(text::Script1011Line2Before, 5, text::Script1011Line2After);
        else if (i == 8)
            text = std::string(text::Script1011Line9Before) + fw::KeyName(InputState::SpecialKey) +
                   text::Script1011Line9After;
        else
            text = text::Script1011Lines[i];
        Put(SpeakerOf(text.c_str()) == text::Speaker2 ? brann : c.At, text, i == 7 ? 4 : -1);
    }
}

constexpr Entry kStoryScripts[] = {
    {22, Script22},     {53, Script53},     {57, Script57},     {60, Script60},     {132, Script132},
    {138, Script138},   {171, Script171},   {208, Script208},   {209, Script209},   {210, Script210},
    {211, Script211},   {212, Script212},   {213, Script213},   {217, Script217},   {218, Script218},
    {220, Script220},   {222, Script222},   {224, Script224},   {225, Script225},   {232, Script232},
    {238, Script238},   {242, Script242},   {243, Script243},   {246, Script246},   {248, Script248},
    {402, Script402},   {412, Script412},   {500, Script500},   {526, Script526},   {528, Script528},
    {531, Script531},   {532, Script532},   {610, Script610},   {620, Script620},   {621, Script621},
    {655, Script655},   {660, Script660},   {667, Script667},   {668, Script668},   {669, Script669},
    {671, Script671},   {674, Script674},   {678, Script678},   {679, Script679},   {690, Script690},
    {771, Script771},   {800, Script800},   {801, Script801},   {802, Script802},   {830, Script830},
    {866, Script866},   {890, Script890},   {900, Script900},   {901, Script901},   {1000, Script1000},
    {1001, Script1001}, {1003, Script1003}, {1004, Script1004}, {1005, Script1005}, {1006, Script1006},
    {1007, Script1007}, {1009, Script1009}, {1011, Script1011}, {1012, Script1012}, {1013, Script1013},
    {1016, Script1016}, {1020, Script1020},
};

}  // namespace

std::span<const Entry> StoryTable() { return kStoryScripts; }

}  // namespace game::scripts
