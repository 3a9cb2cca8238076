/*
 * Runs a machine that travels along a line or round a rectangle and shines up to four beams that
 * hurt the player. Each Update moves it first, then takes every lit beam through three steps in a
 * fixed order: its length from the collision grid, a cut at the nearest arrow block, and the test
 * against the player. The lengths are kept in the object, so Draw shows what the last Update
 * worked out. They are measured from the middle of the machine's square, 32 units in from
 * Position, and Start is the fixed middle of the path.
 */
#include "objects/structures/BeamEmitter.h"

#include <algorithm>

#include "combat/EffectSupport.h"
#include "fw/SpriteBatch.h"
#include "level/CollisionValues.h"
#include "level/Level.h"
#include "level/LevelKeys.h"
#include "names/AssetNames.h"
#include "names/KindNames.h"
#include "objects/HazardHold.h"
#include "objects/structures/ArrowBlock.h"
#include "player/Player.h"
#include "shared/Camera.h"
#include "shared/GameState.h"

namespace game {

namespace {
namespace beam_emitter {
const fw::Vector2 Size{64.0f, 72.0f};
// The speed is horizontal to begin with, so a machine in the vertical mode stands still until its
// vector is given a Y.
const fw::Vector2 Velocity{2.0f, 0.0f};
constexpr int Cell = 64;
constexpr int Centre = 32;      // from its position to the middle of its square
constexpr int StripInset = 24;  // the harmful strip starts here across the beam...
// 24 + 16 + 24 makes 64, so the strip lies in the middle of the machine's square.
constexpr int StripWidth = 16;  // ...and is this wide
// Its pictures: the body's frames from their corners, its light about the square's middle, and the
// beam, a column of one-pixel-high frames stretched along each way it shines.
constexpr SpriteSheet BodySheet{.FrameWidth = 16,
                                .FrameHeight = 16,
                                .Animation = {.FrameMs = BeamEmitter::AnimationMs, .Last = BeamEmitter::LastBodyFrame}};
constexpr SpriteSheet GlowSheet{.FrameWidth = 32, .FrameHeight = 32, .Origin = {9.0f, 9.0f}};
// The beam's rows run on at the body's pace.
constexpr SpriteSheet Sheet{.FrameWidth = 14,
                            .FrameHeight = 1,
                            .Origin = {7.0f, 0.0f},
                            .Animation = {.FrameMs = BeamEmitter::AnimationMs, .Last = BeamEmitter::LastBeamFrame}};
// Where the cuts start looking: farther than any face can be.
constexpr int NearestDown = 4000;
constexpr int NearestRight = 9000;
constexpr float PathAlpha = 0.3f;

}  // namespace beam_emitter
}  // namespace

BeamEmitter::BeamEmitter(fw::Vector2 position) {
    Kind = kind::KindLargeInteractiveObjectB;
    Position = position;
    Start = position;
    Parameter = beam_emitter::Velocity;
    Size = beam_emitter::Size;
    Depth = RandomDepth(60.0, 1000, 100.0);
    Texture = LoadSheet(asset::AssetBeamEmitterBody);
    BeamTexture = LoadSheet(asset::AssetBeamEmitterBeam);
    GlowTexture = LoadSheet(asset::AssetBeamEmitterGlow);
}

// Puts the machine on the top left corner of its rectangle, so that it runs along the edge from
// the first frame instead of crossing the inside. This needs Start and both ranges already read.
// With Start at (640, 320), RangeX 128 and Range 64 it begins at (512, 256). In the other modes
// the position stays as it was read.
void BeamEmitter::FinishReading(Level&, LevelFileContext&) {
    if (Mode == ModeClockwise || Mode == ModeAnticlockwise)
        Position = fw::Vector2(Start.X - static_cast<float>(RangeX), Start.Y - static_cast<float>(Range));
}

// Gives a reference, so that what Update works out stays in the object for Draw. Any value but the
// three named means the left beam, as in On; the two switches have to agree.
int& BeamEmitter::LengthOf(int direction) {
    switch (direction) {
        case BeamUpward:
            return UpLength;
        case BeamDownward:
            return DownLength;
        case BeamRightward:
            return RightLength;
        default:
            return LeftLength;
    }
}

bool BeamEmitter::On(int direction) const {
    switch (direction) {
        case BeamUpward:
            return BeamUp;
        case BeamDownward:
            return BeamDown;
        case BeamRightward:
            return BeamRight;
        default:
            return BeamLeft;
    }
}

void BeamEmitter::Update(const fw::GameTime& gameTime) {
    const int ms = FrameMs(gameTime);
    Advance(Beam, beam_emitter::Sheet, ms);
    Advance(Clock(), beam_emitter::BodySheet, ms);
    // Comes before the beams, since their lengths, strips and the harm test are all taken from
    // Position.
    Travel();
    const Level* level = GameState::CurrentLevel.get();
    // The centre, not the corner, picks the cell to scan from. Its sign is tested before the
    // division because -10 / 64 gives 0 and would pass for the first cell.
    const int centreX = fw::Trunc(Position.X) + beam_emitter::Centre;
    const int centreY = fw::Trunc(Position.Y) + beam_emitter::Centre;
    // Outside the grid there is nothing to scan: the beams keep their lengths.
    const bool inGrid = level && centreX >= 0 && centreY >= 0 &&
                        level->Collision.Contains(centreY / beam_emitter::Cell, centreX / beam_emitter::Cell);
    for (int direction : {BeamUpward, BeamDownward, BeamRightward, BeamLeftward}) {
        // An unlit beam is skipped altogether: it harms nobody, and its length is not refreshed
        // until it is lit again.
        if (!On(direction)) continue;
        int& length = LengthOf(direction);
        // When the scan meets nothing that stops the beam, it leaves the length as it was. The
        // result is not needed here.
        if (inGrid) LengthFromGrid(direction, centreY / beam_emitter::Cell, centreX / beam_emitter::Cell, length);
        // Needs the length from the grid, since the strip searched for blocks is built from it;
        // the harm test then uses the cut length, so a block shelters a player behind it.
        CutByArrowBlocks(direction, length);
        Harm(direction, length);
    }
}

void BeamEmitter::Travel() {
    const float sx = Start.X;
    const float sy = Start.Y;
    const float r = static_cast<float>(Range);
    switch (Mode) {
        case ModeHorizontal:
            Position.X += Parameter.X;
            // With Start at 300, a range of 64 and a speed of 2, the machine may stand on 364; the
            // step to 366 turns it round and puts it back on 364. Without the clamp, a machine
            // farther out than one step would turn again on every frame and never get back. A
            // range of 0 holds it at Start while its speed changes sign each frame.
            if (Position.X > sx + r || Position.X < sx - r) {
                Parameter = Parameter * -1.0f;
                Position.X = std::clamp(Position.X, sx - r, sx + r);
            }
            break;
        case ModeVertical:
            Position.Y += Parameter.Y;
            if (Position.Y > sy + r || Position.Y < sy - r) {
                Parameter = Parameter * -1.0f;
                Position.Y = std::clamp(Position.Y, sy - r, sy + r);
            }
            break;
        case ModeClockwise:
            TravelRectangle(1);
            break;
        case ModeAnticlockwise:
            TravelRectangle(-1);
            break;
        default:
            // Any other mode leaves the machine standing, while its beams are still measured and
            // still harm.
            break;
    }
}

// At each edge the velocity turns a quarter: clockwise (turn 1) or the other way (turn -1).
void BeamEmitter::TravelRectangle(int turn) {
    const float sx = Start.X;
    const float sy = Start.Y;
    const float r = static_cast<float>(Range);
    const float rx = static_cast<float>(RangeX);
    const float t = static_cast<float>(turn);
    // Only one edge is handled a frame, the lower and upper ones first. Setting the machine
    // exactly on the edge matters, because the tests are strict: it can then run along that edge
    // without setting off the same turn again.
    Position = Position + Parameter;
    // Clockwise at speed 2: (2, 0) along the top becomes (0, 2) at the right edge, (-2, 0) at the
    // bottom, (0, -2) at the left and (2, 0) again at the top. With turn -1 the signs are
    // reversed, so (2, 0) at the right edge becomes (0, -2).
    if (Position.Y > sy + r) {
        Parameter = fw::Vector2(-t * Parameter.Y, 0.0f);
        Position.Y = sy + r;
    } else if (Position.Y < sy - r) {
        Parameter = fw::Vector2(-t * Parameter.Y, 0.0f);
        Position.Y = sy - r;
    } else if (Position.X > sx + rx) {
        Parameter = fw::Vector2(0.0f, t * Parameter.X);
        Position.X = sx + rx;
    } else if (Position.X < sx - rx) {
        Parameter = fw::Vector2(0.0f, t * Parameter.X);
        Position.X = sx - rx;
    }
}

// Scans outward from the machine's own cell; vertical beams stop at solid cells, horizontal ones
// also at the foes' walls.
bool BeamEmitter::LengthFromGrid(int direction, int row, int col, int& length) const {
    // The level is not checked here: the caller has to make sure that there is one and that the
    // row and column lie inside its grid.
    const CollisionGrid& grid = GameState::CurrentLevel->Collision;
    const int x = fw::Trunc(Position.X);
    const int y = fw::Trunc(Position.Y);
    const auto stopsAcross = [&](int r, int c) {
        const int v = grid(r, c);
        return v == collision::Solid || v == collision::FoeWall;
    };
    // Each return sets the length through the comma operator and then yields true. The length runs
    // from the machine's centre to the near face of the stopping cell. Upward from y 320, the
    // centre is at 352; a solid cell in row 2 has its lower face at 192, and 320 - 2 * 64 - 32
    // gives the same 160.
    switch (direction) {
        case BeamUpward:
            for (int r = row; r >= 0; --r)
                if (grid(r, col) == collision::Solid)
                    return length = y - r * beam_emitter::Cell - beam_emitter::Centre, true;
            return false;
        case BeamDownward:
            for (int r = row; r < grid.Rows(); ++r)
                if (grid(r, col) == collision::Solid)
                    return length = r * beam_emitter::Cell - y - beam_emitter::Centre, true;
            return false;
        case BeamRightward:
            for (int c = col; c < grid.Columns(); ++c)
                if (stopsAcross(row, c)) return length = c * beam_emitter::Cell - x - beam_emitter::Centre, true;
            return false;
        default:
            for (int c = col; c >= 0; --c)
                if (stopsAcross(row, c))
                    return length = x + beam_emitter::Centre - (c * beam_emitter::Cell + beam_emitter::Cell), true;
            return false;
    }
}

// The upward and leftward boxes start at the beam's far end, so that width and height stay
// positive. At (320, 320) with length 100, the rightward box is (352, 344, 100, 16) and the
// leftward one (252, 344, 100, 16). The cut and the harm test share this box, so what stops a beam
// and what it hurts are judged on the same strip.
fw::Rectangle BeamEmitter::BeamBox(int direction, int length) const {
    const int x = fw::Trunc(Position.X);
    const int y = fw::Trunc(Position.Y);
    switch (direction) {
        case BeamUpward:
            return {x + beam_emitter::StripInset, y + beam_emitter::Centre - length, beam_emitter::StripWidth, length};
        case BeamDownward:
            return {x + beam_emitter::StripInset, y + beam_emitter::Centre, beam_emitter::StripWidth, length};
        case BeamRightward:
            return {x + beam_emitter::Centre, y + beam_emitter::StripInset, length, beam_emitter::StripWidth};
        default:
            return {x + beam_emitter::Centre - length, y + beam_emitter::StripInset, length, beam_emitter::StripWidth};
    }
}

// The nearest arrow block in the beam's strip (as the strip was before any cut) ends it at its face.
void BeamEmitter::CutByArrowBlocks(int direction, int& length) const {
    const Level* level = GameState::CurrentLevel.get();
    if (!level) return;
    const fw::Rectangle strip = BeamBox(direction, length);
    const int x = fw::Trunc(Position.X);
    const int y = fw::Trunc(Position.Y);
    // Down and right, the nearest face has the smallest coordinate, so the search starts high and
    // keeps the lower value; up and left, it has the largest, so the search starts at 0 and keeps
    // the higher.
    const bool nearIsLow = direction == BeamDownward || direction == BeamRightward;
    int best = direction == BeamDownward    ? beam_emitter::NearestDown
               : direction == BeamRightward ? beam_emitter::NearestRight
                                            : 0;
    for (size_t i = 0; i < level->Objects.size(); ++i) {
        const auto* block = dynamic_cast<const ArrowBlock*>(level->Objects[i].get());
        if (!block) continue;
        const fw::Rectangle box = block->ContactBox();
        if (!box.Intersects(strip)) continue;
        int face = 0;
        switch (direction) {
            case BeamUpward:
                face = box.Y + box.Height;
                break;
            case BeamDownward:
                face = box.Y;
                break;
            case BeamRightward:
                face = box.X;
                break;
            default:
                face = box.X + box.Width;
                break;
        }
        // Keeping only a nearer face makes the order of the level's objects irrelevant. For a
        // rightward beam from x 320, a block at 512 gives 512 - 320 - 32 = 160, then one at 448
        // shortens it to 96; met the other way round, the one at 512 is passed over.
        if (nearIsLow ? !(face < best) : !(face > best)) continue;
        best = face;
        switch (direction) {
            case BeamUpward:
                length = y + beam_emitter::Centre - face;
                break;
            case BeamDownward:
                length = face - y - beam_emitter::Centre;
                break;
            case BeamRightward:
                length = face - x - beam_emitter::Centre;
                break;
            default:
                length = x + beam_emitter::Centre - face;
                break;
        }
        // A block lying over the machine's centre has its face behind the beam's start, which
        // would give a negative length.
        if (length < 0) length = 0;
    }
}

void BeamEmitter::Harm(int direction, int length) const {
    Player* p = GameState::PlayerInstance.get();
    // He is passed over while TeleportPhase is not 0 or one of the three timers has reached 1, so
    // a beam lying across him does not start the hold again during any of these.
    if (!p || p->TeleportPhase != 0 || p->PowerUpTimer >= 1 || p->HazardTimer >= 1.0f || p->RespawnTimer >= 1.0f)
        return;
    if (!BeamBox(direction, length).Intersects(p->Bounds())) return;
    // The upward beam sounds at the view's centre, so it is always heard.
    const fw::Vector2 soundAt =
        direction == BeamUpward && GameState::CameraInstance ? GameState::CameraInstance->Position : Position;
    // The other beams sound from the machine itself, and so does the upward one when there is no
    // camera.
    hazardhold::Start(*p, soundAt);
}

void BeamEmitter::Draw(fw::SpriteBatch& batch) {
    const float x = static_cast<float>(fw::Trunc(Position.X));
    const float y = static_cast<float>(fw::Trunc(Position.Y));
    DrawFrame(batch, Texture, beam_emitter::BodySheet, fw::Vector2(x, y), Frame, {.Depth = Depth});
    DrawFrame(batch, GlowTexture, beam_emitter::GlowSheet, fw::Vector2(x, y), 0, {.Depth = Depth - 0.1f});
    const fw::Vector2 centre(x + beam_emitter::Centre, y + beam_emitter::Centre);
    // The picture is one pixel high with its origin at the middle of the top, so scaling its
    // height by the length makes it hang that many units down from the given point. Beam.Frame
    // picks the row.
    const auto beam = [&](fw::Vector2 at, float rotation, int length, float depthShift) {
        DrawFrame(batch, BeamTexture, beam_emitter::Sheet.WithScale({PixelScale, static_cast<float>(length)}), at,
                  {0, Beam.Frame}, {.Rotation = rotation, .Depth = Depth - depthShift});
    };
    // The upward beam is not turned: it hangs from its far end down to the centre. The others
    // start at the centre, and a quarter turn swings the hanging column to the right or to the
    // left. Each has its own depth shift, so no two beams share a depth where they overlap.
    if (BeamUp) beam(centre - fw::Vector2(0.0f, static_cast<float>(UpLength)), 0.0f, UpLength, 0.11f);
    if (BeamDown) beam(centre, 0.0f, DownLength, 0.4f);
    if (BeamRight) beam(centre, -fw::PiOver2, RightLength, 0.2f);
    if (BeamLeft) beam(centre, fw::PiOver2, LeftLength, 0.3f);
}

// The sweep of its path, for the editor.
void BeamEmitter::DrawEditorMarks(fw::SpriteBatch& batch) {
    if (!GameState::BlankTexture) return;
    // The marks are centred on Start and cover the range of Position, so they show the path of the
    // machine's top left corner, not of its middle.
    const fw::Vector2 start(static_cast<float>(fw::Trunc(Start.X)), static_cast<float>(fw::Trunc(Start.Y)));
    const FrameLook path{.Colour = fw::Color::White() * beam_emitter::PathAlpha, .Depth = Depth - 0.4f};
    // For a rectangle the quarter turn swaps the box's sides: Range 64 and RangeX 128 make a box
    // 128 by 256, which shows 256 across and 128 down, as TravelRectangle moves.
    const float r = static_cast<float>(Range);
    // The path it travels, as a plain box about its start: the circle's square turned a quarter, or
    // a band along its line.
    if (Mode == ModeClockwise || Mode == ModeAnticlockwise)
        DrawFrame(batch, GameState::BlankTexture, PlainBox(2 * Range, 2 * RangeX, {r, static_cast<float>(RangeX)}),
                  start, 0, {.Colour = path.Colour, .Rotation = fw::PiOver2, .Depth = path.Depth});
    else if (Mode == ModeHorizontal)
        DrawFrame(batch, GameState::BlankTexture, PlainBox(2 * Range, 16, {r, 8.0f}), start, 0, path);
    else if (Mode == ModeVertical)
        DrawFrame(batch, GameState::BlankTexture, PlainBox(16, 2 * Range, {8.0f, r}), start, 0, path);
}

void BeamEmitter::DrawPreview(fw::SpriteBatch& batch, fw::Vector2 at) {
    DrawFrame(batch, Texture, beam_emitter::BodySheet, at, 0, {.Depth = Depth});
}

namespace {
namespace beam_emitter {

constexpr float VelocityStep = 0.5f;
constexpr int RangeStep = 32;

// Y: Up and Down tune the path's range, Right and Left its sideways range.
void RangeKeys(BeamEmitter& b, const EditArrows& k) {
    // A step of 32 makes the path 64 longer, as the range counts to both sides of Start. The
    // machine itself is not moved here; Travel brings it back if a smaller range leaves it
    // outside. RangeX matters only for the rectangular paths.
    if (k.Up) b.Range += RangeStep;
    if (k.Down) b.Range -= RangeStep;
    if (k.Right) b.RangeX += RangeStep;
    if (k.Left) b.RangeX -= RangeStep;
}

}  // namespace beam_emitter
}  // namespace

const ObjectPropertyList& BeamEmitter::FileProperties() {
    // The list is built by a function run once, so that the order of its letters can be settled
    // before it becomes constant. T's cycle ends at ModeAnticlockwise, so a mode with a higher
    // number would need that bound raised.
    static const ObjectPropertyList Properties = [] {
        ObjectPropertyList list{{
            objectfile::KeptVector(objectfile::VectorKept::Both)
                .Held(fw::Keys::A, edit::Point(beam_emitter::VelocityStep, beam_emitter::VelocityStep))
                .Shows(panel::Line4, "Velocity: "),
            ObjectProperty::Of(&BeamEmitter::Start).File(key::KeyLiftHomeX, key::KeyLiftHomeY, Stored::Whole),
            ObjectProperty::Of(&BeamEmitter::BeamUp)
                .File(key::KeyLiftBeamUp, Stored::Bool)
                .Pressed(fw::Keys::Q, edit::Toggle())
                .ShowsText(panel::Line1, "Beams: Q W E R"),
            ObjectProperty::Of(&BeamEmitter::BeamDown)
                .File(key::KeyLiftBeamDown, Stored::Bool)
                .Pressed(fw::Keys::E, edit::Toggle()),
            ObjectProperty::Of(&BeamEmitter::BeamLeft)
                .File(key::KeyLiftBeamLeft, Stored::Bool)
                .Pressed(fw::Keys::R, edit::Toggle()),
            ObjectProperty::Of(&BeamEmitter::BeamRight)
                .File(key::KeyLiftBeamRight, Stored::Bool)
                .Pressed(fw::Keys::W, edit::Toggle()),
            ObjectProperty::Of(&BeamEmitter::Range).File(key::KeyLiftRange, Stored::Int).Shows(panel::Line5, "Range: "),
            ObjectProperty::Of(&BeamEmitter::RangeX)
                .File(key::KeyLiftRangeX, Stored::Int)
                .Held(fw::Keys::Y, beam_emitter::RangeKeys)
                .Shows(panel::RangeXLine, "Range X: "),
            ObjectProperty::Of(&BeamEmitter::Mode)
                .File(key::KeyLiftMode, Stored::Int)
                .Pressed(fw::Keys::T, edit::Cycle(1.0f, 0.0f, static_cast<float>(ModeAnticlockwise)))
                .Shows(panel::Line3, "Path: "),
        }};
        using K = fw::Keys;
        // The list binds its keys in the order A, Q, E, R, W, Y, T, following the properties, so
        // the wanted order of the letters is given separately. It names all seven.
        TryLettersInOrder(list.Values, {K::Q, K::W, K::E, K::R, K::T, K::A, K::Y});
        return list;
    }();
    return Properties;
}

}  // namespace game
