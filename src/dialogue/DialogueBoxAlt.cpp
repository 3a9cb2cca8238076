/*
 * Runs a queue of dialogue lines that types, holds and closes them on a timer, reading no input.
 * The Add methods feed Append, which queues a line and lays out the one in front. Update drives
 * that front line through fade, typing and hold, then runs its action, removes it and lays out the
 * next. Draw builds the panel afresh from the same Lines, Revealed, TextOffset and Fade.
 * PerformAction acts on the shared game state, and two of its ambush cases go through
 * ReplaceCharacters.
 */
#include "dialogue/DialogueBoxAlt.h"

#include <utility>

#include "dialogue/CastLooks.h"
#include "dialogue/DialogueBoxSteps.h"
#include "dialogue/DialogueDraw.h"
#include "dialogue/DialogueScripts.h"
#include "dialogue/DialogueTuning.h"
#include "dialogue/Typewriter.h"
#include "fw/ContentManager.h"
#include "fw/Log.h"
#include "level/Level.h"
#include "names/AssetNames.h"
#include "names/CueNames.h"
#include "names/KindNames.h"
#include "names/LogNames.h"
#include "names/StoryBeat.h"
#include "objects/features/TalkingNpc.h"
#include "player/Player.h"
#include "progress/ProgressRecord.h"
#include "progress/StorySteps.h"
#include "progress/StoryTriggers.h"
#include "shared/GameQuery.h"
#include "shared/GameState.h"

namespace game {

namespace tune = dialoguetuning;

DialogueBoxAlt::DialogueBoxAlt() : Fade(tune::FadeClosed), TextOffset(tune::StartOffsetX, tune::StartOffsetY) {
    if (GameState::Content) TailTexture = GameState::Content->LoadTexture(asset::AssetDialogueTail);
}

void DialogueBoxAlt::AddLine(const std::string& speaker, const std::string& text, fw::Vector2 anchor) {
    // The zero listener is a filler: LayOutHead takes the pointer's side from the player instead.
    Append({speaker, text, anchor, fw::Vector2(0.0f, 0.0f), false, DialogueLine::NoAction});
}

void DialogueBoxAlt::AddActionLine(const std::string& speaker, const std::string& text, int action,
                                   fw::Vector2 anchor) {
    Append({speaker, text, anchor, fw::Vector2(0.0f, 0.0f), false, action});
}

void DialogueBoxAlt::Append(DialogueLine line) {
    dialoguebox::Queue(Lines, Revealed, std::move(line));
    LayOutHead();
}

// Runs on an append as well as on a close, so queueing a second line can flip the pointer of the
// one showing if the player has crossed its anchor. Without a player the anchor is compared with x
// = 0.
void DialogueBoxAlt::LayOutHead() {
    if (Lines.empty()) return;
    const DialogueLine& head = Lines.front();
    const Player* player = GameState::PlayerInstance.get();
    SpeakerLeft = head.Anchor.X <= (player ? player->Position.X : 0.0f);
    TextOffset = dialoguedraw::OffsetFor(head.Text);
}

void DialogueBoxAlt::Update(const fw::GameTime& gameTime) {
    // A false return implies a queued line, which is what lets Lines.front() be taken below.
    if (dialoguebox::StepFade(Fade, !Lines.empty())) return;
    const int ms = gameTime.ElapsedGameTime.Milliseconds();
    DialogueLine& head = Lines.front();
    // Heard only where the speaker is in view.
    if (typewriter::Step(head.Text, Revealed, CharTimer, ms, false))
        GameState::PlaySound(cue::CueDialogueTick, head.Anchor);
    if (Revealed < static_cast<int>(head.Text.size())) return;
    // The frame that reveals the last character is also the first one held. With a limit of 120,
    // HoldFrames goes from 0 to 120 over 120 updates and the next update closes the line; a start
    // of -60 adds 60 updates.
    if (HoldFrames < tune::AltHoldFrames) {
        ++HoldFrames;
        return;
    }
    PerformAction(head.Action);
    HoldFrames = 0;
    if (!Lines.empty()) Lines.erase(Lines.begin());
    // The next line types its speaker's label too: only a line that opens the box starts past it.
    Revealed = 1;
    LayOutHead();
}

void DialogueBoxAlt::Draw(fw::SpriteBatch& batch) {
    if (Fade <= 0 || Lines.empty()) return;
    const DialogueLine& head = Lines.front();
    // Lay takes Revealed by reference and clamps it to the text's length, so drawing can change
    // what Update sees next.
    dialoguedraw::Panel p = dialoguedraw::Lay(head, TextOffset, Revealed, false);
    dialoguedraw::KeepInView(p, dialoguedraw::ReachBelow(TailTexture, false));
    dialoguedraw::DrawPanel(batch, p, head, dialoguedraw::AltDepths());
    // The pointer's x follows the anchor, not the shifted panel: an anchor at 500 gives 476 or 564
    // before the picture's edges are applied. Its height does come from the panel, so KeepInView
    // has to run first.
    const float tailX = head.Anchor.X + (SpeakerLeft ? -24.0f : 64.0f);
    const fw::Vector2 tailAt(dialoguedraw::TailXInView(tailX, TailTexture), p.TailY);
    dialoguedraw::DrawTail(batch, TailTexture, tailAt, SpeakerLeft, Fade, dialoguedraw::AltDepths().Tail);
}

// ---- The alternate box's actions -----------------------------------------------------------------

namespace {
namespace dialogueboxalt {

constexpr int StoryAfterTurretTalk = StoryBeat::TurretKeeperWarned;
constexpr int AmbushLook = cast::LookHoodedStranger;
constexpr int AmbushLimit = 5;  // the first replacement turns at most this many
constexpr int LateSpawner = 3;  // the fourth spawner of the first replacement starts late
constexpr float LateStartMs = -100.0f;
constexpr float PauseFrames = 200.0f;  // the character at index 1 holds its pose this long
constexpr int PausePose = 5;
constexpr float PauseFps = 1.0f;

// A null entry fails the cast and counts as no match.
bool IsAmbushCharacter(const std::shared_ptr<LevelObject>& o) {
    const auto* npc = dynamic_cast<const TalkingNpc*>(o.get());
    return npc && npc->Look == AmbushLook;
}

}  // namespace dialogueboxalt
}  // namespace

void DialogueBoxAlt::PerformAction(int action) {
    namespace trigger = story::trigger;
    Player* player = GameState::PlayerInstance.get();
    Level* level = GameState::CurrentLevel.get();
    switch (action) {
        case trigger::KeeperWarningLine:
            story::Take(dialogueboxalt::StoryAfterTurretTalk, story::ByAltLine(action));
            if (player) {
                player->ControlsLocked = false;
                player->Facing = -1;
            }
            break;
        case trigger::AmbushPauseAltLine:
            // Index 1 is fixed, so the pause depends on the level's list order; the check also
            // makes the static_cast below valid.
            if (level && level->Objects.size() > 1 && dialogueboxalt::IsAmbushCharacter(level->Objects[1])) {
                auto& npc = static_cast<TalkingNpc&>(*level->Objects[1]);
                npc.WaitTimer = dialogueboxalt::PauseFrames;
                Show(npc, 0);
                npc.Pose = dialogueboxalt::PausePose;
                npc.AnimFps = dialogueboxalt::PauseFps;
            }
            break;
        case trigger::AmbushFirstFoesAltLine:
            ReplaceCharacters(dialogueboxalt::AmbushLimit, true, false);
            break;
        case trigger::AmbushOtherFoesAltLine:
            // A limit of -1 means none, so this pass turns whatever matching characters are still
            // in the list.
            ReplaceCharacters(-1, false, true);
            break;
        case trigger::FarVoiceSignalAltLine:
            GameState::PlaySound(cue::CueAltBoxSignal, query::CameraPosition());
            break;
        case trigger::FarVoiceToTheTitleAltLine:
            GameState::BackToTitleRequest = true;
            break;
        default:
            break;
    }
}

// Each look-17 character in list order becomes a timed foe spawner where it stood: the spawner joins
// the end of the list and the character leaves its index, so the walk goes on at that index. The
// spawner comes from the catalogue; while the catalogue has no such kind the characters stay.
void DialogueBoxAlt::ReplaceCharacters(int limit, bool startLate, bool skipFirstStep) {
    Level* level = GameState::CurrentLevel.get();
    if (!level) return;
    auto& objects = level->Objects;
    int made = 0;
    for (size_t i = 0; i < objects.size();) {
        if (!dialogueboxalt::IsAmbushCharacter(objects[i])) {
            ++i;
            continue;
        }
        // Here made counts finished swaps: with a limit of 5 the sixth match ends the walk and
        // stays a character.
        if (limit >= 0 && made >= limit) break;
        const KindMaker* maker = GameState::KindMakerInstance;
        std::shared_ptr<LevelObject> spawner = maker ? maker->MakeKind(kind::KindTimedFoeSpawner) : nullptr;
        if (!spawner || spawner->Kind != kind::KindTimedFoeSpawner) {
            fw::Log::Line(log::LogDialogueNoSpawner);
            return;
        }
        spawner->Position = objects[i]->Position;
        if (startLate && made == dialogueboxalt::LateSpawner)
            Restart(*spawner, spawner->Frame, dialogueboxalt::LateStartMs);
        if (skipFirstStep) Show(*spawner, 1);
        // One in, one out keeps the list's length. With [A, N, B] and i = 1 the list becomes [A,
        // N, B, S], then [A, B, S], and B is looked at next. The position has to be copied before
        // the erase drops the character.
        objects.push_back(spawner);
        objects.erase(objects.begin() + static_cast<std::ptrdiff_t>(i));
        ++made;
    }
}

}  // namespace game
