// The later scripts by id: the arrivals the level load runs (their lines wait in the boxes, which the
// frame does not touch until the load has handed the level over), the hatch, the lookout, the heart
// of the fire, the ending's scene and the player's idle thoughts.
#include <iterator>
#include <string>

#include "dialogue/CutsceneSprite.h"
#include "dialogue/DialogueBox.h"
#include "dialogue/DialogueScripts.h"
#include "dialogue/ScriptSteps.h"
#include "dialogue/ScriptTexts.h"
#include "dialogue/ScriptTextsLate.h"
#include "enemies/Enemy.h"
#include "level/Level.h"
#include "names/CueNames.h"
#include "names/StoryBeat.h"
#include "objects/features/TalkingNpc.h"
#include "player/Player.h"
#include "shared/GameQuery.h"
#include "shared/GameState.h"

namespace game::scripts {

namespace {

constexpr int HatchBeforeStory = StoryBeat::SentToTheForge;  // the hatch talk happens once, before this story value
constexpr fw::Vector2 HatchWalkTarget{696.0f, 448.0f};
constexpr fw::Vector2 HatchBrann{588.0f, 400.0f};
constexpr int HatchSprite = 7;
constexpr int LookoutTally = 15;
constexpr fw::Vector2 LookoutSera{596.0f, 190.0f};
constexpr fw::Vector2 SceneElder{612.0f, 380.0f};
constexpr fw::Vector2 FarVoice{604.0f, 1380.0f};

void Line(fw::Vector2 anchor, fw::Vector2 listener, const char* text, int action = -1, bool flag = false) {
    DialogueBox* box = GameState::DialogueBoxInstance.get();
    if (!box) return;
    if (action < 0)
        box->AddLine(SpeakerOf(text), text, anchor, listener, flag);
    else
        box->AddActionLine(SpeakerOf(text), text, action, anchor, listener);
}

// The first foe's place, or the origin in a level without foes (its lines still show).
fw::Vector2 FirstFoePosition() {
    const Level* level = GameState::CurrentLevel.get();
    return level && !level->Foes.empty() && level->Foes.front() ? level->Foes.front()->Position : fw::Vector2();
}

void Script442(const Context& c) {
    if (Story() >= HatchBeforeStory) return;
    SetWalkTarget(HatchWalkTarget);
    GameState::CutsceneSprites.push_back(std::make_shared<CutsceneSprite>(HatchSprite));
    for (size_t i = 0; i < std::size(text::Script442Lines); ++i) {
        const bool brann = i % 2 == 0 || i >= 6;
        const int action = i == 5 ? 38 : (i == 10 ? 15 : -1);
        Line(brann ? HatchBrann : c.At, WalkTarget(), text::Script442Lines[i], action);
    }
}

// The frame has sent the player 64 units on and kept his facing.
void Script666(const Context& c) {
    const fw::Vector2 above = c.At + fw::Vector2(64.0f, -128.0f);
    Line(c.At, above, text::Script666Line1);
    Line(c.At + fw::Vector2(342.0f, -106.0f), c.At, text::Script666Line2, -1, true);
    Line(c.At + fw::Vector2(612.0f, -90.0f), c.At, text::Script666Line3, -1, true);
    Line(c.At, above, text::Script666Line4, 20);
}

void Script670(const Context& c) {
    const fw::Vector2 aside = c.At - fw::Vector2(78.0f, 0.0f);
    SayAlt(aside, text::Script670Line1);
    SayAlt(c.At, text::Script670Line2);
    SayAlt(aside, text::Script670Line3, 1);
}

void Script680(const Context& c) {
    const int pick = Draw(13);
    if (pick < static_cast<int>(std::size(text::Script680Lines))) {
        SayAlt(c.At, text::Script680Lines[pick]);
        return;
    }
    const std::string built =
        Built(text::Script680Line13Before, DialogueScripts::Words().Word[3], text::Script680Line13After);
    SayAlt(c.At, built.c_str());
}

void Script691(const Context&) {
    const fw::Vector2 foe = FirstFoePosition();
    Stay();
    Line(foe + fw::Vector2(32.0f, -32.0f), WalkTarget(), text::Script691Line1, 25);
}

void Script692(const Context&) {
    const fw::Vector2 foe = FirstFoePosition();
    Stay();
    if (PlayerPosition().X > foe.X)
        if (Player* p = GameState::PlayerInstance.get()) p->ScriptFacing = -1;
    Cue(cue::CueScriptAlert, query::CameraPosition());
    for (size_t i = 0; i < std::size(text::Script692Lines); ++i)
        Line(foe, WalkTarget(), text::Script692Lines[i], i + 1 == std::size(text::Script692Lines) ? 8 : -1);
}

void Script693(const Context&) {
    const auto& w = DialogueScripts::Words();
    const std::string first = std::string(text::Script693Line1Part1) + w.Word[3] + text::Script693Line1Part2 + w.Name +
                              text::Script693Line1Part3 + w.Word[3] + text::Script693Line1Part4;
    const std::string second = Built(text::Script693Line2Before, w.Name, text::Script693Line2After);
    const std::string third = Built(text::Script693Line3Before, w.Word[4], text::Script693Line3After);
    const fw::Vector2 player = PlayerPosition();
    Line(SceneElder, player, first.c_str());
    Line(SceneElder, player, second.c_str());
    Line(SceneElder, player, third.c_str());
    Line(SceneElder, player, text::Script693Line4, 35);
}

void Script700(const Context& c) {
    SayAlt(c.At, text::Script700Line1);
    SayAlt(c.At, text::Script700Line2, 8);
}

// The Ember speaks, and stages the camp's gathering, once its light is home at the story's end.
void Script701(const Context& c) {
    const fw::Vector2 player = PlayerPosition();
    if (Story() != StoryBeat::StoryEnded) {
        Line(c.At, player, text::Script701Cold);
        return;
    }
    Line(c.At, player, text::Script701Line1);
    Line(c.At, player, text::Script701Line2);
    Line(c.At, player, text::Script701Line3, 34);
}

// Tally (look 15) is held in the talk; the lookout herself calls from the tower. The dawn and the road
// it shows belong to the morning after the mountain shook: before it the valley is dark, after it the
// road is on the map already.
void Script1002(const Context& c) {
    const int story = Story();
    if (story != StoryBeat::MountainShook) {
        Line(c.At, WalkTarget(), story < StoryBeat::MountainShook ? text::Script1002Dark : text::Script1002Marked);
        return;
    }
    const auto tally = FindCharacter(LookoutTally);
    if (tally) tally->Talking = true;
    const fw::Vector2 p = PositionOf(tally);
    static constexpr int kActions[16] = {-1, -1, -1, 16, 31, -1, -1, -1, -1, 17, -1, -1, -1, 7, -1, 32};
    for (size_t i = 0; i < std::size(text::Script1002Lines); ++i) {
        const std::string speaker = SpeakerOf(text::Script1002Lines[i]);
        fw::Vector2 anchor = c.At;
        if (speaker == text::Speaker3) anchor = p;
        if (speaker == text::Speaker4 || speaker == text::Speaker74) anchor = LookoutSera;
        Line(anchor, WalkTarget(), text::Script1002Lines[i], kActions[i]);
    }
}

void Script1014(const Context&) {
    Stay();
    SayAlt(FarVoice, text::Script1014Line1, 9);
    SayAlt(FarVoice, text::Script1014Line2, 10);
}

void Script3000(const Context&) {
    Stay();
    const int pick = Draw(12);
    const fw::Vector2 at = PlayerPosition();
    if (pick == 0) {
        Line(at, WalkTarget(), text::Script3000Pick0);
    } else if (pick == 1) {
        Line(at, WalkTarget(), text::Script3000Pick1Line1);
        Line(at, WalkTarget(), text::Script3000Pick1Line2);
    } else if (pick <= 9) {
        Line(at, WalkTarget(), text::Script3000Picks2To9[pick - 2]);
    }
}

constexpr Entry kLateScripts[] = {
    {442, Script442}, {666, Script666}, {670, Script670}, {680, Script680},   {691, Script691},   {692, Script692},
    {693, Script693}, {700, Script700}, {701, Script701}, {1002, Script1002}, {1014, Script1014}, {3000, Script3000},
};

}  // namespace

std::span<const Entry> LateTable() { return kLateScripts; }

}  // namespace game::scripts
