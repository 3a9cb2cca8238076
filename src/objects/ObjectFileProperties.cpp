/*
 * Turns the editor's key state into changes of object values and answers lookups in the slot's
 * progress. The key functions edit the caller's value in place and keep no state between calls.
 * Keys are tested one after another, so several can act in one call and their order matters.
 */
#include "objects/ObjectFileProperties.h"

#include <algorithm>

#include "level/Level.h"
#include "progress/ProgressRecord.h"
#include "shared/GameState.h"

namespace game::objectfile {

// Each bound is tested before its step: at 0 Down is ignored, and at LastChannel Up is.
void ChannelKeys(int& channel, const EditArrows& k) {
    if (k.Down && channel > 0) --channel;
    if (k.Up && channel < LastChannel) ++channel;
    if (k.Period) channel = 0;
}

void EntryIdKeys(int& id, const EditArrows& k) {
    const int step = k.LeftShift ? 5 : 1;
    if (k.Up) id += step;
    if (k.Down) id -= step;
    // Clamping comes last, so stepping 3 down by 5 ends at 0.
    id = std::max(id, 0);
}

void ScriptNumberKeys(int& number, const EditArrows& k) {
    const int step = k.Shift ? 10 : 1;
    if (k.Up) number += step;
    if (k.Down) number -= step;
    // Zeroing follows the steps, so the period overrides an arrow held with it.
    if (k.Period) number = 0;
    number = std::max(number, 0);
}

namespace {
namespace object_file_properties {
// Ids are not clamped here and can go below 0. Shift changes only the Up and Down step.
void StepScriptId(int& id, const EditArrows& k, int shiftStep) {
    constexpr int Jump = 50;
    const int step = k.Shift ? shiftStep : 1;
    if (k.Up) id += step;
    if (k.Down) id -= step;
    if (k.Right) id += Jump;
    if (k.Left) id -= Jump;
}

bool ListHas(const std::vector<int>& values, int value) {
    return std::find(values.begin(), values.end(), value) != values.end();
}
}  // namespace object_file_properties
}  // namespace

void ScriptIdKeys(int& id, const EditArrows& k) { object_file_properties::StepScriptId(id, k, 10); }

void ScriptIdKeysByFive(int& id, const EditArrows& k) { object_file_properties::StepScriptId(id, k, 5); }

// Without a progress record, nothing counts as collected.
bool NoteCollected(int textId) {
    const ProgressRecord* progress = GameState::ProgressRecordInstance.get();
    return progress && object_file_properties::ListHas(progress->CollectedNotes, textId);
}

bool ItemAcquired(int itemId) {
    const ProgressRecord* progress = GameState::ProgressRecordInstance.get();
    return progress && object_file_properties::ListHas(progress->AcquiredItems, itemId);
}

void TakeCurrentLevel(std::string& level, const EditArrows&) {
    level = GameState::CurrentLevel ? GameState::CurrentLevel->Name : std::string();
}

}  // namespace game::objectfile
