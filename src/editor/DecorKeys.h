// The decoration mode's value keys: one chain of rows, each a held or pressed letter that tunes one
// value of a decoration with the arrow keys (the period key resets or snaps it); only the first row
// whose letter matches acts in a frame, and with no letter the arrows move the decoration.
#pragma once

namespace game {

class DecorSprite;

namespace editor {

inline constexpr int DecorMaxDrawCount = 8;    // the I key's top
inline constexpr int DecorMaxChance = 200;     // the K key's top, percent
inline constexpr float DecorResetRate = 6.0f;  // the F row's period key

// Runs the chain on one decoration for this frame.
void RunDecorValueKeys(DecorSprite& decor);

}  // namespace editor
}  // namespace game
