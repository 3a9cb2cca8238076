// The drawing the two dialogue boxes share: the panel's layout from the line on screen, its outline
// with the cut corners, the revealed text with the speaker's label in grey, the pointer and the main
// box's continue icon.
#pragma once

#include <memory>
#include <string>

#include "fw/Math.h"

namespace fw {
class SpriteBatch;
class Texture2D;
}  // namespace fw

namespace game {

struct DialogueLine;

namespace dialoguedraw {

// Layer depths of one box's pieces (the alternate box lies under the main one).
struct Depths {
    float Sides;
    float Rules;  // top and bottom rules and the black backing
    float Fill;   // the white bands and panel
    float Tail;
    float Text;
    float Name;
};
Depths MainDepths();
Depths AltDepths();

struct Panel {
    fw::Vector2 P;  // the laid-out top-left corner
    fw::Vector2 Q;  // the panel's top-left: P shifted so its lower edge stays where the finished one's will be
    int W = 0;      // width, fixed for the whole line
    int H = 0;      // height of the revealed text
    float Dy = 0.0f;
    float TailY = 0.0f;
    std::string Shown;
};

// The text offset of a line that becomes the one on screen: the panel centred 32 units right of the
// anchor and ending 30 above it.
fw::Vector2 OffsetFor(const std::string& text);
// Lays the panel out; clamps `revealed` to the text. The main box adds the anchor and the offset as
// whole numbers (truncate), the alternate box as they are.
Panel Lay(const DialogueLine& line, fw::Vector2 textOffset, int& revealed, bool truncate);
// The whole-unit shift that brings the box (left, top)-(right, bottom), in world units, inside the
// picture the camera shows, a margin in from its edges: as little as it takes, and none while no view
// is laid out. A box too large for the picture keeps its left and top edges in it.
fw::Vector2 ShiftIntoPicture(float left, float top, float right, float bottom);
// How far below the panel's text area the box's lowest piece reaches: the outline, the pointer and,
// for the main box, the continue icon (counted whether it shows yet or not, so the box holds still).
float ReachBelow(const std::shared_ptr<fw::Texture2D>& tail, bool continueIcon);
// Moves a laid-out panel (and its pointer's height) as little as it takes to lie wholly inside the
// picture, `reachBelow` (ReachBelow) included, so a speaker near the picture's edge still gets a box
// the player can read.
void KeepInView(Panel& panel, float reachBelow);
// The pointer's left edge: at `x` by its speaker, however narrow the panel or far it was moved in
// from an edge, and moved only as far as keeps the pointer inside the picture.
float TailXInView(float x, const std::shared_ptr<fw::Texture2D>& tail);
// The eight rectangles, the text and the grey label.
void DrawPanel(fw::SpriteBatch& batch, const Panel& panel, const DialogueLine& line, const Depths& depths);
// The pointer at scale 4 with the box's fade as alpha, mirrored on request.
void DrawTail(fw::SpriteBatch& batch, const std::shared_ptr<fw::Texture2D>& tail, fw::Vector2 at, bool mirrored,
              int alpha, float depth);
// The main box's continue icon near the lower right corner, by the input style in use.
void DrawContinueIcon(fw::SpriteBatch& batch, const Panel& panel, int alpha);

}  // namespace dialoguedraw
}  // namespace game
