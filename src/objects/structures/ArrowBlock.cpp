/*
 * Slides a solid block one tile along its arrow when a shot strikes it, and carries, pushes or
 * kills the player on the way. ReactToShot sets MoveCounter to 0; from then on each Update moves
 * the block, advances its pictures, puts it back out of solid cells and lastly ends the slide at
 * another arrow block. MoveCounter is the state these steps share. Direction() reads Parameter.X
 * afresh each time, so a turn in mid-slide bends the rest of the slide. OnTouch handles the
 * player's own contact and sets OnGround and HeadBump, the flags Slide reads to tell whether he is
 * pinned.
 */
#include "objects/structures/ArrowBlock.h"

#include "combat/EffectSupport.h"
#include "combat/Projectile.h"
#include "fw/SpriteBatch.h"
#include "level/CellWindow.h"
#include "level/CollisionValues.h"
#include "level/Level.h"
#include "level/LevelKeys.h"
#include "names/AssetNames.h"
#include "names/KindNames.h"
#include "objects/SolidBlockContact.h"
#include "player/Player.h"
#include "shared/GameState.h"

namespace game {

namespace {
namespace arrow_block {
const fw::Vector2 Size{64.0f, 64.0f};
constexpr int LastRestFrame = 3;
constexpr int LastSlideFrame = 5;
constexpr int LastArrowFrame = 7;
// Its pictures: the border's tiles (a frame per state) laid round its edge from their corners, the
// arrow turned about its centre, and for the editor the corner of the border's sheet.
// The border loops its resting frames, or its sliding ones while it slides.
constexpr SpriteSheet BorderSheet{
    .FrameWidth = 4, .FrameHeight = 4, .Animation = {.FrameMs = ArrowBlock::AnimationMs, .Last = LastRestFrame}};
// Frames 4 and 5 alternate while it slides, a round of 160 ms against 320 ms for the four resting
// frames.
constexpr SheetAnimation SlidePlay = BorderSheet.Animation.Between(ArrowBlock::StruckFrame, LastSlideFrame);
constexpr int BorderStep = 16;  // world units: a tile at the pixel scale
constexpr SpriteSheet Sheet{.FrameWidth = 16,
                            .FrameHeight = 16,
                            .Origin = {8.0f, 8.0f},
                            .Animation = {.FrameMs = ArrowBlock::AnimationMs, .Last = LastArrowFrame}};
constexpr SpriteSheet PreviewSheet{.FrameWidth = 16, .FrameHeight = 16};
constexpr float PlayerSize = 64.0f;
constexpr float BumpSpeedLimit = -12.0f;
constexpr float LandingSpeed = 2.0f;  // not 0: he rides down on a block sliding down
constexpr int Cell = CollisionGrid::CellSize;

}  // namespace arrow_block
}  // namespace

ArrowBlock::ArrowBlock(fw::Vector2 position) {
    Kind = kind::KindLargeInteractiveObject;
    Position = position;
    Home = position;
    Size = arrow_block::Size;
    Depth = RandomDepth(75.0, 1000, 1000.0);
    Texture = LoadSheet(asset::AssetArrowBlockBorder);
    ArrowTexture = LoadSheet(asset::AssetArrowBlockArrow);
}

// The match is exact: 4 or 1.5 gives -1. A struck block then counts through its slide without
// moving, and Draw leaves the arrow out.
int ArrowBlock::Direction() const {
    for (int d = Up; d <= Left; ++d)
        if (Parameter.X == static_cast<float>(d)) return d;
    return -1;
}

ShotScan ArrowBlock::ReactToShot(Projectile& shot, const fw::Rectangle& shotBox) {
    if (Blocked || !shotBox.Intersects(ContactBox())) return ShotScan::Continue;
    if (shot.StrikesHeavy()) {
        // The heavy shot turns the arrow a quarter turn clockwise, sliding or not.
        Show(Clock(), StruckFrame);
        // Runs 0, 1, 2, 3 and round again: from Left (3) the sum is 4, which is over 3 and wraps
        // to Up.
        Parameter.X += 1.0f;
        if (Parameter.X > 3.0f) Parameter.X = 0.0f;
    } else if (MoveCounter == Resting) {
        // Only a resting block starts. Restarting the count in mid-slide would stretch the trip:
        // struck again after 30 units, it would travel 94 instead of 64.
        MoveCounter = 0;
        Show(Clock(), StruckFrame);
    }
    // A sliding block ignores an ordinary shot but still ends it. The shot struck no grid cell,
    // hence NoCell twice.
    shot.OnHitWall(Projectile::NoCell, Projectile::NoCell);
    return ShotScan::Continue;
}

void ArrowBlock::Update(const fw::GameTime& gameTime) {
    // Read before Slide, which may set the counter back to Resting, so that the last moving frame
    // still plays the sliding pictures.
    const bool wasSliding = MoveCounter >= 0;
    if (wasSliding) Slide();
    Animate(static_cast<float>(FrameMs(gameTime)), wasSliding);
    // Follows Slide so that a step into a wall is undone within the same frame.
    HeldByCells();
    // Only a moving block gives way; without the test a resting one would be shifted and snapped
    // when another slid into it.
    if (MoveCounter != Resting) StoppedByBlocks();
}

// Both steps test the player, whichever axis the block moves on.
void ArrowBlock::Slide() {
    MoveCounter += SlideStep;
    const int d = Direction();
    if (d == Left) Position.X -= SlideStep;
    if (d == Right) Position.X += SlideStep;
    if (Player* p = GameState::PlayerInstance.get(); p && ContactBox().Intersects(p->Bounds())) {
        // He goes to the side his X is on, an equal X counting as the right. The 56 and 8 leave
        // his 64-unit square 8 units inside the block: with the block at 128 he is put at 72 or
        // 184.
        p->Position.X = Position.X > p->Position.X ? Position.X - 56.0f : Position.X + Size.X - 8.0f;
        if (p->WallRight || p->WallLeft) p->Die();  // pinned against a wall
    }
    if (d == Up) Position.Y -= SlideStep;
    if (d == Down) Position.Y += SlideStep;
    // Tested again after the vertical step and the sideways push, so one frame can move him on
    // both axes.
    if (Player* p = GameState::PlayerInstance.get(); p && ContactBox().Intersects(p->Bounds())) {
        if (Position.Y > p->Position.Y) {
            p->Position.Y = Position.Y - arrow_block::PlayerSize;
            if (p->HeadBump) p->Die();  // lifted into a ceiling
        } else {
            p->Position.Y = Position.Y + Size.Y;
            if (p->OnGround) p->Die();  // pressed into the floor
        }
    }
    // The count equals the units travelled: 2 on the first frame, 64 on the 32nd, which is past 62
    // and ends the slide after one tile.
    if (MoveCounter > LastSlideCount) MoveCounter = Resting;
}

void ArrowBlock::Animate(float ms, bool wasSliding) {
    Advance(Clock(), wasSliding ? arrow_block::SlidePlay : arrow_block::BorderSheet.Animation, ms);
    Advance(Arrow, arrow_block::Sheet, ms);
}

// A solid cell the block overlaps puts it back against the cell's face, on every frame: a slide
// that meets a wall early stays pressed there until its count runs out.
void ArrowBlock::HeldByCells() {
    const Level* level = GameState::CurrentLevel.get();
    if (!level) return;
    const CollisionGrid& grid = level->Collision;
    const int d = Direction();
    // From one cell before its top-left's to as many past it as its size spans.
    const int rowsPast = fw::Trunc(Size.Y) / arrow_block::Cell + 1;
    // A 64-unit block gives 64 / 64 + 1 = 2 and one sized to 128 gives 3, so the window grows with
    // the box.
    const int columnsPast = fw::Trunc(Size.X) / arrow_block::Cell + 1;
    const CellWindow cells = CellWindow::Around(Position, 1, rowsPast, 1, columnsPast, grid);
    for (int r = cells.FirstRow; r < cells.EndRow; ++r) {
        for (int c = cells.FirstColumn; c < cells.EndColumn; ++c) {
            if (grid(r, c) != collision::Solid) continue;
            if (!ContactBox().Intersects(
                    fw::Rectangle(c * arrow_block::Cell, r * arrow_block::Cell, arrow_block::Cell, arrow_block::Cell)))
                continue;
            // The block is set back against its arrow: sliding right into column 5, whose left
            // face is at 320, a 64-unit block goes to 256. Later cells are tested with the box as
            // already moved.
            if (d == Up) Position.Y = static_cast<float>(r * arrow_block::Cell + arrow_block::Cell);
            if (d == Right) Position.X = static_cast<float>(c * arrow_block::Cell) - Size.X;
            if (d == Down) Position.Y = static_cast<float>(r * arrow_block::Cell) - Size.Y;
            if (d == Left) Position.X = static_cast<float>(c * arrow_block::Cell + arrow_block::Cell);
        }
    }
}

// Meeting another arrow block ends the slide at its face, aligned to the 64-unit grid.
void ArrowBlock::StoppedByBlocks() {
    const Level* level = GameState::CurrentLevel.get();
    if (!level) return;
    const int d = Direction();
    for (size_t i = 0; i < level->Objects.size(); ++i) {
        const auto* other = dynamic_cast<const ArrowBlock*>(level->Objects[i].get());
        if (!other || other == this || !other->ContactBox().Intersects(ContactBox())) continue;
        if (d == Up) Position.Y = other->Position.Y + other->Size.Y;
        if (d == Right) Position.X = other->Position.X - Size.X;
        if (d == Down) Position.Y = other->Position.Y - Size.Y;
        if (d == Left) Position.X = other->Position.X + other->Size.X;
        MoveCounter = Resting;
        // The whole-number division drops the remainder: 200 / 64 is 3, so 192. Both axes are
        // snapped, since a turn in mid-slide can leave the block off the grid on the axis it no
        // longer moves along.
        Position.X = static_cast<float>(fw::Trunc(Position.X) / arrow_block::Cell * arrow_block::Cell);
        Position.Y = static_cast<float>(fw::Trunc(Position.Y) / arrow_block::Cell * arrow_block::Cell);
    }
}

void ArrowBlock::OnTouch(const std::string& axis) {
    Player* p = GameState::PlayerInstance.get();
    if (!p) return;
    if (axis != Player::AxisVertical) {
        SolidBlockContact::Variant v;
        v.Extent = Size;
        SolidBlockContact::Apply(axis, Position, v);
        return;
    }
    // A player lower than the block has hit it from beneath. His rise is held to -12: a speed of
    // -20 becomes -12, while -5 stays.
    if (p->Position.Y > Position.Y) {
        p->Position.Y = Position.Y + Size.Y;
        if (p->Velocity.Y < arrow_block::BumpSpeedLimit) p->Velocity.Y = arrow_block::BumpSpeedLimit;
        p->HeadBump = true;
        return;
    }
    if (!p->WasOnGround) p->SpawnLandingDust();
    p->OnGround = true;
    p->DoubleJumpUsed = false;
    p->Boosting = false;
    p->FallTerm = 1.0f;
    p->Position.Y = Position.Y - arrow_block::PlayerSize;
    p->Velocity.Y = arrow_block::LandingSpeed;
    // Without this the block would slide out from under him. An upward slide needs no step here,
    // as he has just been set on the top.
    if (MoveCounter > Resting) {
        if (Direction() == Right) p->Position.X += SlideStep;
        if (Direction() == Left) p->Position.X -= SlideStep;
    }
}

void ArrowBlock::Draw(fw::SpriteBatch& batch) {
    const int x = fw::Trunc(Position.X);
    const int y = fw::Trunc(Position.Y);
    const int w = fw::Trunc(Size.X);
    const int h = fw::Trunc(Size.Y);
    const auto at = [](int px, int py) { return fw::Vector2(static_cast<float>(px), static_cast<float>(py)); };
    DrawFrame(batch, Texture, SizeBox(), at(x, y), 0, {.Colour = fw::Color::Black(), .Depth = Depth - 0.3f});
    const auto border = [&](int px, int py) {
        DrawFrame(batch, Texture, arrow_block::BorderSheet, at(px, py), Frame, {.Depth = Depth - 0.2f});
    };
    // A 64-unit edge takes tiles at 0, 16, 32 and 48; the corners are drawn by both loops.
    for (int off = 0; off < w; off += arrow_block::BorderStep) {
        border(x + off, y);
        border(x + off, y + h - arrow_block::BorderStep);
    }
    for (int off = 0; off < h; off += arrow_block::BorderStep) {
        border(x, y + off);
        border(x + w - arrow_block::BorderStep, y + off);
    }
    static constexpr float Turn[] = {0.0f, fw::Pi / 2.0f, fw::Pi, -fw::Pi / 2.0f};
    const int d = Direction();
    // Has to come before Turn is indexed, as -1 lies outside the table.
    if (d < 0) return;
    DrawFrame(batch, ArrowTexture, arrow_block::Sheet, at(x + w / 2, y + h / 2), Arrow.Frame,
              {.Rotation = Turn[d], .Depth = Depth});
}

void ArrowBlock::DrawPreview(fw::SpriteBatch& batch, fw::Vector2 at) {
    DrawFrame(batch, Texture, arrow_block::PreviewSheet, at, 0, {.Depth = Depth});
}

namespace {
namespace arrow_block {
// Sizing by whole tiles keeps the edges on the grid and the border's 16-unit tiles fitting
// exactly.
constexpr float Step = 64.0f;
constexpr float LastDirection = 3.0f;
}  // namespace arrow_block
}  // namespace

const ObjectPropertyList& ArrowBlock::FileProperties() {
    static const ObjectPropertyList Properties{{
        objectfile::KeptVector(objectfile::VectorKept::X)
            .Pressed(fw::Keys::R, edit::Cycle(1.0f, 0.0f, arrow_block::LastDirection))
            .Shows(panel::Line1, "Direction: "),
        objectfile::Box(objectfile::BoxPart::Both)
            .Held(fw::Keys::W, edit::Point(arrow_block::Step, arrow_block::Step))
            .ShowsText(panel::Line2, "R turns, W sizes"),
    }};
    return Properties;
}

std::shared_ptr<LevelObject> ArrowBlock::PlacedFromPreview(LevelObject&, fw::Vector2 at, Level&, const EditArrows&) {
    constexpr int Cell = Level::CellSize;
    // Dropping the remainder puts 200 on 192, and -10 on 0 rather than -64. The new block takes
    // nothing from the preview.
    return std::make_shared<ArrowBlock>(fw::Vector2(static_cast<float>(fw::Trunc(at.X) / Cell * Cell),
                                                    static_cast<float>(fw::Trunc(at.Y) / Cell * Cell)));
}

}  // namespace game
