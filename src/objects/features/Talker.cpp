#include "objects/features/Talker.h"

#include <utility>

#include "level/KindNames.h"
#include "shell/ProgressRecord.h"

namespace game {

Talker::Talker(std::string title, std::string text, fw::Vector2 position)
    : Title(std::move(title)), Text(std::move(text)) {
    Kind = kind::KindTalker;
    Position = position;
}

// Once nearly every message is collected, the messages go.
bool Talker::RestoreSavedState(const ProgressRecord& progress, const std::string&) {
    if (progress.CollectedNotes.size() > 89) Alive = false;
    return true;
}

}  // namespace game
