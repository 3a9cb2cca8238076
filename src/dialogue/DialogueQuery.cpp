#include "dialogue/DialogueQuery.h"

#include "dialogue/DialogueBox.h"
#include "dialogue/SpeechBubble.h"
#include "shell/MainGame.h"

namespace game::query {

bool DialogueOpen() { return MainGame::DialogueBoxInstance && !MainGame::DialogueBoxInstance->Lines.empty(); }

bool SpeechBubbleOpen() { return MainGame::SpeechBubbleInstance && !MainGame::SpeechBubbleInstance->Lines.empty(); }

}  // namespace game::query
