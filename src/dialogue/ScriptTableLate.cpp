// The later scripts by id: the arrivals the level load runs (their lines wait in the boxes, which the
// frame does not touch until the load has handed the level over), the hatch, the lookout, the heart
// of the fire, the ending's scene and the player's idle thoughts.
#include <iterator>
#include <string>

#include "dialogue/CastLooks.h"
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
#include "progress/StoryTriggers.h"
#include "shared/GameQuery.h"
#include "shared/GameState.h"

namespace game::scripts {

namespace {
namespace scripttablelate {

namespace trigger = story::trigger;

constexpr int HatchBeforeStory = StoryBeat::SentToTheForge;  // the hatch talk happens once, before this story value
constexpr fw::Vector2 HatchWalkTarget{696.0f, 448.0f};
constexpr int HatchSprite = 7;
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

void BrannAtHatch(const Context& c) {
    if (Story() >= HatchBeforeStory) return;
    SetWalkTarget(HatchWalkTarget);
    GameState::CutsceneSprites.push_back(std::make_shared<CutsceneSprite>(HatchSprite));
    // Old Brann's lines hang from him where he waits by the hatch, Marrow's at the script point.
    const fw::Vector2 brann = PositionOf(FindCharacter(cast::LookOldBrann));
    for (size_t i = 0; i < std::size(text::BrannAtHatchLines); ++i) {
        const bool hers = i % 2 == 1 && i < 6;
        const int action = i == 5 ? trigger::VisitorSentAwayLine : (i == 10 ? trigger::VisitorMarksTheForgeLine : -1);
        Line(hers ? c.At : brann, WalkTarget(), text::BrannAtHatchLines[i], action);
    }
}

// The frame has sent the player 64 units on and kept his facing.
void GateRoomDrop(const Context& c) {
    const fw::Vector2 above = c.At + fw::Vector2(64.0f, -128.0f);
    Line(c.At, above, text::GateRoomDropLine1);
    // The player's own lines hang from him.
    Line(WalkTarget(), c.At, text::GateRoomDropLine2, -1, true);
    Line(WalkTarget(), c.At, text::GateRoomDropLine3, -1, true);
    Line(c.At, above, text::GateRoomDropLine4, trigger::SentinelWalksOffLine);
}

void WorkshopGateLamps(const Context& c) {
    const fw::Vector2 aside = c.At - fw::Vector2(78.0f, 0.0f);
    SayAlt(aside, text::WorkshopGateLampsLine1);
    SayAlt(c.At, text::WorkshopGateLampsLine2);
    SayAlt(aside, text::WorkshopGateLampsLine3, trigger::KeeperWarningLine);
}

void WaitingRemarks(const Context& c) {
    const int pick = Draw(13);
    if (pick < static_cast<int>(std::size(text::WaitingRemarksLines))) {
        SayAlt(c.At, text::WaitingRemarksLines[pick]);
        return;
    }
    const std::string built =
        Built(text::WaitingRemarksLine13Before, DialogueScripts::Words().Word[3], text::WaitingRemarksLine13After);
    SayAlt(c.At, built.c_str());
}

// The player's words at the heart of the fire hang from him; the heart is where he looks.
void FireHeartWaking(const Context&) {
    const fw::Vector2 foe = FirstFoePosition();
    Stay();
    Line(WalkTarget(), foe, text::FireHeartWakingLine1, trigger::HeartFightLine);
}

void FireHeart(const Context&) {
    const fw::Vector2 foe = FirstFoePosition();
    Stay();
    if (PlayerPosition().X > foe.X)
        if (Player* p = GameState::PlayerInstance.get()) p->ScriptFacing = -1;
    Cue(cue::CueScriptAlert, query::CameraPosition());
    for (size_t i = 0; i < std::size(text::FireHeartLines); ++i)
        Line(WalkTarget(), foe, text::FireHeartLines[i],
             i + 1 == std::size(text::FireHeartLines) ? trigger::CollapseStartsLine : -1);
}

void ElderAshGathering(const Context&) {
    const auto& w = DialogueScripts::Words();
    const std::string first = std::string(text::ElderAshGatheringLine1Part1) + w.Word[3] +
                              text::ElderAshGatheringLine1Part2 + w.Name + text::ElderAshGatheringLine1Part3 +
                              w.Word[3] + text::ElderAshGatheringLine1Part4;
    const std::string second = Built(text::ElderAshGatheringLine2Before, w.Name, text::ElderAshGatheringLine2After);
    const std::string third = Built(text::ElderAshGatheringLine3Before, w.Word[4], text::ElderAshGatheringLine3After);
    const fw::Vector2 player = PlayerPosition();
    Line(SceneElder, player, first.c_str());
    Line(SceneElder, player, second.c_str());
    Line(SceneElder, player, third.c_str());
    Line(SceneElder, player, text::ElderAshGatheringLine4, trigger::CreditsRollLine);
}

void EmberStirs(const Context& c) {
    SayAlt(c.At, text::EmberStirsLine1);
    SayAlt(c.At, text::EmberStirsLine2, trigger::EmberStirsAltLine);
}

// The Ember speaks, and stages the camp's gathering, once its light is home at the story's end.
void EmberGift(const Context& c) {
    const fw::Vector2 player = PlayerPosition();
    if (Story() != StoryBeat::StoryEnded) {
        Line(c.At, player, text::EmberGiftCold);
        return;
    }
    Line(c.At, player, text::EmberGiftLine1);
    Line(c.At, player, text::EmberGiftLine2);
    Line(c.At, player, text::EmberGiftLine3, trigger::EmberSceneLine);
}

// Tally is held in the talk; Sera, the lookout, calls what she sees from where she stands. The dawn and
// the road it shows belong to the morning after the mountain shook: before it the valley is dark, after
// it the road is on the map already.
void Lookout(const Context& c) {
    const int story = Story();
    if (story != StoryBeat::MountainShook) {
        Line(c.At, WalkTarget(), story < StoryBeat::MountainShook ? text::LookoutDark : text::LookoutMarked);
        return;
    }
    const auto tally = FindCharacter(cast::LookTally);
    if (tally) tally->Talking = true;
    const fw::Vector2 p = PositionOf(tally);
    const fw::Vector2 sera = PositionOf(FindCharacter(cast::LookLookoutSera));
    // The action each line carries (-1: none).
    static constexpr int Actions[16] = {-1,
                                        -1,
                                        -1,
                                        trigger::LookoutVistaLine,
                                        trigger::StoryChimeLine,
                                        -1,
                                        -1,
                                        -1,
                                        -1,
                                        trigger::LookoutVistaEndLine,
                                        -1,
                                        -1,
                                        -1,
                                        trigger::WarpRouteOpensLine,
                                        -1,
                                        trigger::LookoutMarksTheRoadLine};
    for (size_t i = 0; i < std::size(text::LookoutLines); ++i) {
        const std::string speaker = SpeakerOf(text::LookoutLines[i]);
        fw::Vector2 anchor = c.At;
        if (speaker == text::SpeakerTally) anchor = p;
        if (speaker == text::SpeakerLookoutSera) anchor = sera;
        Line(anchor, WalkTarget(), text::LookoutLines[i], Actions[i]);
    }
}

// Tally's own talk on the dawn's morning: the dawn's talk is Brann's to start, and once it is over the road
// is marked.
void TallyAtDawn(const Context& c) {
    Line(c.At, WalkTarget(),
         Story() == StoryBeat::MountainShook ? text::TallyAtDawnWaiting : text::TallyAtDawnRoadMarked);
}

void FarVoiceCollapse(const Context&) {
    Stay();
    SayAlt(FarVoice, text::FarVoiceCollapseLine1, trigger::FarVoiceSignalAltLine);
    SayAlt(FarVoice, text::FarVoiceCollapseLine2, trigger::FarVoiceToTheTitleAltLine);
}

void IdleThoughts(const Context&) {
    Stay();
    const int pick = Draw(12);
    const fw::Vector2 at = PlayerPosition();
    if (pick == 0) {
        Line(at, WalkTarget(), text::IdleThoughtsPick0);
    } else if (pick == 1) {
        Line(at, WalkTarget(), text::IdleThoughtsPick1Line1);
        Line(at, WalkTarget(), text::IdleThoughtsPick1Line2);
    } else if (pick <= 9) {
        Line(at, WalkTarget(), text::IdleThoughtsPicks2To9[pick - 2]);
    }
}

constexpr Entry Scripts[] = {
    {trigger::BrannAtHatchScript, BrannAtHatch},
    {666, GateRoomDrop},
    {trigger::WorkshopGateLampsScript, WorkshopGateLamps},
    {trigger::WaitingRemarksScript, WaitingRemarks},
    {691, FireHeartWaking},
    {692, FireHeart},
    {693, ElderAshGathering},
    {700, EmberStirs},
    {701, EmberGift},
    {trigger::LookoutScript, Lookout},
    {1014, FarVoiceCollapse},
    // Her words hold on the morning after the mountain shook, and after its talk as long as she stands there.
    {1018, TallyAtDawn, StoryBeat::MountainShook, StoryBeat::SentToTheFirstWarp},
    {3000, IdleThoughts},
};

}  // namespace scripttablelate
}  // namespace

std::span<const Entry> LateTable() { return scripttablelate::Scripts; }

}  // namespace game::scripts
