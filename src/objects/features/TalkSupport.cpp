/*
 * Answers what a talking character asks before and during a conversation: whether dialogue text is
 * showing, whether the prompt may appear, and whether the player is near enough. It keeps no state
 * and reads the player, boxes and bubble from GameState on each call. A missing box or bubble
 * counts as empty; a missing player fails the gate and both proximity tests.
 */
#include "objects/features/TalkSupport.h"

#include "dialogue/DialogueBox.h"
#include "dialogue/DialogueBoxAlt.h"
#include "dialogue/SpeechBubble.h"
#include "player/Player.h"
#include "shared/GameState.h"

namespace game::talk {

bool BoxesEmpty(bool withAlt) {
    const bool box = !GameState::DialogueBoxInstance || GameState::DialogueBoxInstance->Lines.empty();
    const bool alt = !withAlt || !GameState::DialogueBoxAltInstance || GameState::DialogueBoxAltInstance->Lines.empty();
    return box && alt;
}

bool NothingShowing() {
    const bool bubble = !GameState::SpeechBubbleInstance || GameState::SpeechBubbleInstance->Lines.empty();
    return bubble && BoxesEmpty(true);
}

bool TalkGate(const std::string& axis, float cooldown) {
    const Player* p = GameState::PlayerInstance.get();
    const bool bubble = !GameState::SpeechBubbleInstance || GameState::SpeechBubbleInstance->Lines.empty();
    // Lines in the alternate box do not hold the prompt back, because only the main box is asked
    // about.
    return p && cooldown < 1.0f && axis == Player::AxisHorizontal && p->OnGround && bubble && BoxesEmpty(false);
}

fw::Rectangle ProximitySquare(fw::Vector2 centre, int radius) {
    return fw::Rectangle(static_cast<int>(centre.X) - radius, static_cast<int>(centre.Y) - radius, 2 * radius,
                         2 * radius);
}

namespace {
// Both callers test for the player first, since the empty box returned without one could still lie
// inside a square covering the origin.
fw::Rectangle PlayerProbeBox() {
    const Player* p = GameState::PlayerInstance.get();
    if (!p) return fw::Rectangle(0, 0, 0, 0);
    return fw::Rectangle(static_cast<int>(p->Position.X), static_cast<int>(p->Position.Y), PlayerProbe, PlayerProbe);
}
}  // namespace

bool PlayerBoxTouches(const fw::Rectangle& square) {
    return GameState::PlayerInstance && square.Intersects(PlayerProbeBox());
}

bool PlayerBoxInside(const fw::Rectangle& square) {
    if (!GameState::PlayerInstance) return false;
    const fw::Rectangle b = PlayerProbeBox();
    // Edges may coincide: a square from 50 to 150 holds the box for X from 50 to 140.
    return square.X <= b.X && b.X + b.Width <= square.X + square.Width && square.Y <= b.Y &&
           b.Y + b.Height <= square.Y + square.Height;
}

int FacingToPlayer(float x) {
    const Player* p = GameState::PlayerInstance.get();
    return p && p->Position.X > x ? 1 : -1;
}

int UsableCount(int count, int max) { return count < 0 ? 0 : (count > max ? max : count); }

}  // namespace game::talk
