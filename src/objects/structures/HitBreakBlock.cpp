/*
 * Counts shots on a solid block and turns it into flying pieces when enough have landed. Frame is
 * both the hit count and the source of the drawn column, so each hit changes the picture by
 * itself. CountHit only raises the count; the next Update sees it reach four and calls Break,
 * which clears Alive. From then on the block neither draws, blocks the player nor breaks again.
 * Parameter.Y chooses the look, for the sprite row and for the debris kinds alike.
 */
#include "objects/structures/HitBreakBlock.h"

#include <algorithm>
#include <array>
#include <memory>

#include "combat/TumblingDebris.h"
#include "fw/SpriteBatch.h"
#include "level/Level.h"
#include "level/LevelKeys.h"
#include "names/AssetNames.h"
#include "names/CueNames.h"
#include "names/KindNames.h"
#include "objects/SolidBlockContact.h"
#include "shared/GameState.h"

namespace game {

namespace {
namespace hit_break_block {

// The pieces: size and debris kind of each, in the order they are thrown. The second kind is the
// set of a block whose sprite row (Parameter Y) is not 0.
struct Piece {
    int Width, Height, Kind, KindB;
};
// PieceCount must match this list: one row too many does not compile, but one too few leaves a
// piece with zero size and zero kinds.
constexpr std::array<Piece, HitBreakBlock::PieceCount> Pieces{{{24, 32, 70, 230},
                                                               {24, 24, 71, 231},
                                                               {28, 20, 72, 232},
                                                               {28, 28, 73, 233},
                                                               {20, 20, 74, 234},
                                                               {20, 24, 75, 235},
                                                               {28, 28, 76, 236},
                                                               {24, 24, 77, 237},
                                                               {24, 16, 78, 238},
                                                               {16, 16, 79, 239}}};

const fw::Vector2 SpriteOffset{-4.0f, 0.0f};  // the 76-wide sprite overhangs the box

}  // namespace hit_break_block
}  // namespace

HitBreakBlock::HitBreakBlock(fw::Vector2 position) {
    Kind = kind::KindHitBreakBlock;
    Position = position;
    Size = fw::Vector2(SolidBlockContact::BlockSize, SolidBlockContact::BlockSize);
    Depth = RandomDepth(75.0, 1000, 1000.0);
    Texture = LoadSheet(asset::AssetHitBreakBlock);
}

// The column is the hit count; a count past the sheet's last column (several shots in one frame)
// keeps to it.
int HitBreakBlock::Column() const { return std::clamp(Frame, 0, HitsToBreak); }

// After three plain hits the count is 3 and the block still stands; a fourth, or one finishing hit
// at any count, brings the break. Hits beyond that in the same frame do no harm, since Update
// tests for four or more.
void HitBreakBlock::CountHit(bool finishing) { Frame = finishing ? HitsToBreak : Frame + 1; }  // a counter: the hits

void HitBreakBlock::Update(const fw::GameTime&) {
    if (!Alive || Frame < HitsToBreak) return;
    Break();
}

void HitBreakBlock::Break() {
    RecordUsed();
    GameState::PlaySound(cue::CueBlockBreak, Position);
    Alive = false;
    fw::Random& r = GameState::SharedRandom;
    for (const hit_break_block::Piece& piece : hit_break_block::Pieces) {
        // The random values are drawn into locals one by one because C++ does not fix the order in
        // which call arguments are evaluated; drawn inside the call, the same seed could give
        // different pieces.
        const float ox = static_cast<float>(r.Next(12, 52));
        const float oy = static_cast<float>(r.Next(12, 52));
        const float vx = static_cast<float>(r.Next(-100, 100)) / 10.0f;
        // Dividing by ten gives speeds in tenths: a draw of -35 becomes -3.5, which is upward, so
        // each piece starts by rising.
        const float vy = static_cast<float>(r.Next(-40, -30)) / 10.0f;
        const float spin = static_cast<float>(r.Next(-18, 18));
        const int whole = r.Next(62, 70);
        // Whole part plus hundredths: 65 and 37 make a depth of 65.37, which spreads the pieces
        // over many layers.
        const float depth = static_cast<float>(whole) + static_cast<float>(r.Next(100)) / 100.0f;
        GameState::Debris.push_back(std::make_shared<TumblingDebris>(
            Position + fw::Vector2(ox, oy), fw::Vector2(vx, vy), piece.Width, piece.Height, spin, depth,
            Parameter.Y == 0.0f ? piece.Kind : piece.KindB));
    }
}

void HitBreakBlock::OnTouch(const std::string& axis) {
    if (!Alive) return;
    SolidBlockContact::Apply(axis, Position);
}

void HitBreakBlock::Draw(fw::SpriteBatch& batch) {
    if (!Alive || !Texture) return;
    // Parameter.Y is the top of the row in sheet pixels, not a row number: 0 is the first row and
    // 17, one frame height, the second.
    DrawFrame(batch, Texture, BodySheet.WithFirst({0, static_cast<int>(Parameter.Y)}),
              Position + hit_break_block::SpriteOffset, Column(), {.Depth = Depth});
}

void HitBreakBlock::DrawPreview(fw::SpriteBatch& batch, fw::Vector2 at) {
    if (!Texture) return;
    DrawFrame(batch, Texture, BodySheet, at + hit_break_block::SpriteOffset, Column(), {.Depth = Depth});
}

const ObjectPropertyList& HitBreakBlock::FileProperties() {
    // Break treats any value other than 0 as the second look, but the sprite needs the exact top
    // of its row.
    constexpr float PlainLook = 0.0f, OtherLook = 17.0f;
    static const ObjectPropertyList Properties{{
        objectfile::KeptVector(objectfile::VectorKept::Y)
            .Pressed(fw::Keys::W, edit::Switch(PlainLook, OtherLook))
            .ShowsText(panel::Line1, "Look: W"),
    }};
    return Properties;
}

}  // namespace game
