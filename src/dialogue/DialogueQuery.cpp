/*
 * Reports whether the box or the bubble has lines queued; a missing instance counts as closed,
 * tested before its Lines are read.
 */
#include "dialogue/DialogueQuery.h"

#include "dialogue/DialogueBox.h"
#include "dialogue/SpeechBubble.h"
#include "shared/GameState.h"

namespace game::query {

bool DialogueOpen() { return GameState::DialogueBoxInstance && !GameState::DialogueBoxInstance->Lines.empty(); }

bool SpeechBubbleOpen() { return GameState::SpeechBubbleInstance && !GameState::SpeechBubbleInstance->Lines.empty(); }

}  // namespace game::query
