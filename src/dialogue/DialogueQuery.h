// Whether a dialogue shows lines: what the player, the objects and the gameplay screen ask before
// they act on a key that the dialogue takes.
#pragma once

namespace game::query {

// The dialogue box shows lines.
bool DialogueOpen();
// The speech bubble shows lines.
bool SpeechBubbleOpen();

}  // namespace game::query
