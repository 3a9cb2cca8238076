/*
 * Helpers with which the dialogue scripts look up an entry, queue lines and read or change the
 * game. The line helpers pass their text to one of the two shared dialogue boxes, along with the
 * speaker label cut from that text. Where a helper tests a shared instance and finds it null, it
 * skips the work or returns zero, the origin or null, so scripts can call it without a test of
 * their own.
 */
#include "dialogue/ScriptSteps.h"

#include <algorithm>
#include <string>
#include <typeinfo>

#include "dialogue/DialogueBox.h"
#include "dialogue/DialogueBoxAlt.h"
#include "fw/Log.h"
#include "level/Level.h"
#include "names/LogNames.h"
#include "objects/features/TalkingNpc.h"
#include "player/Player.h"
#include "progress/ProgressRecord.h"
#include "progress/StorySteps.h"
#include "shared/GameState.h"

namespace game::scripts {

const Entry* FindScript(int id) {
    for (const auto& table : {Table(), StoryTable(), PlainTable(), LateTable()}) {
        // The binary search needs each table sorted by Id. It stops at the first Id not below the
        // wanted one, which may belong to another script, hence the equality test that follows.
        const auto found =
            std::lower_bound(table.begin(), table.end(), id, [](const Entry& e, int wanted) { return e.Id < wanted; });
        if (found != table.end() && found->Id == id) return &*found;
    }
    return nullptr;
}

bool WordsHoldAt(int id, int story) {
    const Entry* e = FindScript(id);
    // Both ends count as inside, so a row whose First and Last are equal holds at exactly one
    // story value.
    return !e || (story >= e->First && story <= e->Last);
}

std::string SpeakerOf(const char* text) {
    const std::string t(text);
    // "Sign: This way" has its colon at 4, so the label is the first six characters, space
    // included. Only the first ": " counts.
    const size_t colon = t.find(": ");
    return colon == std::string::npos ? std::string() : t.substr(0, colon + 2);
}

std::string Built(const char* prefix, const char* word, const char* suffix) {
    return std::string(prefix) + word + suffix;
}

void SayFromTo(fw::Vector2 anchor, fw::Vector2 listener, const char* text) {
    if (GameState::DialogueBoxInstance)
        GameState::DialogueBoxInstance->AddLine(SpeakerOf(text), text, anchor, listener);
}

void SayFrom(fw::Vector2 anchor, const char* text) { SayFromTo(anchor, WalkTarget(), text); }

void Say(const Context& c, const char* text) { SayFrom(c.At, text); }

void SayActionFrom(fw::Vector2 anchor, const char* text, int action) {
    if (GameState::DialogueBoxInstance)
        GameState::DialogueBoxInstance->AddActionLine(SpeakerOf(text), text, action, anchor, WalkTarget());
}

void SayAction(const Context& c, const char* text, int action) { SayActionFrom(c.At, text, action); }

// Anchor and listener trade places compared with Say. A negative action queues a plain line.
void SayAsPlayer(const Context& c, const char* text, int action) {
    DialogueBox* box = GameState::DialogueBoxInstance.get();
    if (!box) return;
    if (action < 0)
        box->AddLine(SpeakerOf(text), text, WalkTarget(), c.At);
    else
        box->AddActionLine(SpeakerOf(text), text, action, WalkTarget(), c.At);
}

void SayAlt(fw::Vector2 anchor, const char* text, int action) {
    if (GameState::DialogueBoxAltInstance)
        GameState::DialogueBoxAltInstance->AddActionLine(SpeakerOf(text), text, action, anchor);
}

int Story() { return GameState::ProgressRecordInstance ? GameState::ProgressRecordInstance->StoryProgress : 0; }

void SetStory(const Context& c, int value) { story::Take(value, story::ByScript(c.Id)); }

int Draw(int n) { return GameState::SharedRandom.Next(n); }

fw::Vector2 WalkTarget() {
    return GameState::PlayerInstance ? GameState::PlayerInstance->StandPoint : fw::Vector2(0.0f, 0.0f);
}

void SetWalkTarget(fw::Vector2 at) {
    if (Player* p = GameState::PlayerInstance.get()) p->StandPoint = at;
}

// Lines read the walk target when they are queued, so a script calls this before its lines.
void Stay() {
    if (Player* p = GameState::PlayerInstance.get()) p->StandPoint = p->Position;
}

fw::Vector2 PlayerPosition() {
    return GameState::PlayerInstance ? GameState::PlayerInstance->Position : fw::Vector2(0.0f, 0.0f);
}

fw::Vector2 Checkpoint() {
    return GameState::PlayerInstance ? GameState::PlayerInstance->Checkpoint : fw::Vector2(0.0f, 0.0f);
}

void Cue(const char* cue, fw::Vector2 at) { GameState::PlaySound(cue, at); }

std::shared_ptr<TalkingNpc> FindCharacter(int look) {
    const Level* level = GameState::CurrentLevel.get();
    if (!level) return nullptr;
    for (size_t i = 0; i < level->Objects.size(); ++i) {
        const auto& o = level->Objects[i];
        // Only the plain character class: its sibling kinds never answer.
        if (!o || typeid(*o) != typeid(TalkingNpc)) continue;
        auto npc = std::static_pointer_cast<TalkingNpc>(o);
        // The first match in list order wins, and the caller shares ownership of it.
        if (npc->Look == look) return npc;
    }
    return nullptr;
}

fw::Vector2 PositionOf(const std::shared_ptr<TalkingNpc>& npc) { return npc ? npc->Position : fw::Vector2(0.0f, 0.0f); }

fw::Vector2 FirstAwayFrom(int look, fw::Vector2 at) {
    // When the first character stands on the point, no second one of that look is sought.
    const fw::Vector2 first = PositionOf(FindCharacter(look));
    return first == at ? fw::Vector2(0.0f, 0.0f) : first;
}

}  // namespace game::scripts
