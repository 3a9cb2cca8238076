#include "level/SceneryProp.h"

#include <algorithm>
#include <cmath>

#include "fw/SpriteBatch.h"
#include "level/Level.h"
#include "level/LevelFileContext.h"
#include "level/LevelKeys.h"
#include "level/LevelValues.h"
#include "level/LoopFrame.h"
#include "level/SpriteKeys.h"
#include "names/KindNames.h"
#include "shared/Camera.h"
#include "shared/GameState.h"

namespace game {

namespace {
namespace scenery_prop {

// A texture holds two rows of 15 cells: cell c of 15 or more is column c - 15 of the second row.
fw::Rectangle CellSource(int cell, int width, int height) {
    if (cell < 15) return {cell * width, 0, width, height};
    return {(cell - 15) * width, height, width, height};
}

}  // namespace scenery_prop
}  // namespace

SceneryProp::SceneryProp() : Kind(kind::KindSceneryDefault) {}

int SceneryProp::LastFrame() const { return Frames.size() >= 3 ? static_cast<int>(Frames.size()) - 1 : SheetCells - 1; }

void SceneryProp::Update(const fw::GameTime& gameTime) {
    if (PauseCounter > 0) {
        --PauseCounter;
    } else {
        const bool due =
            StepDue(Clock(), LoopTiming(FramesPerSecond), static_cast<float>(gameTime.ElapsedGameTime.Milliseconds()));
        if (Rotating) Rotation += RotationSpeed;
        if (Rotation > 360.0f) Rotation = 0.0f;
        // A rate of 0 (or less) never steps: the frame threshold is endless.
        if (due) {
            const bool passedEnd = StepLoopFrame(Frame, PlayingBackwards, FrameCount, PingPong, RandomFrameChance,
                                                 GameState::SharedRandom);
            // A pausing prop rests a while each time it completes its loop.
            if (passedEnd && Kind == kind::KindSceneryPausing) PauseCounter = GameState::SharedRandom.Next(5, 100);
        }
    }
    Effects = fw::SpriteEffects::None;
    if (FlipHorizontal) Effects = Effects | fw::SpriteEffects::FlipHorizontally;
    if (FlipVertical) Effects = Effects | fw::SpriteEffects::FlipVertically;
}

fw::Vector2 SceneryProp::ParallaxShift(fw::Vector2 parallax, fw::Vector2 cameraPosition, int playfieldWidth,
                                       int playfieldHeight) {
    fw::Vector2 shift;
    if (playfieldWidth > 21)
        shift.X = static_cast<float>(std::trunc((static_cast<double>(cameraPosition.X) - 640.0) * parallax.X));
    if (playfieldHeight > 11)
        shift.Y = static_cast<float>(std::trunc((static_cast<double>(cameraPosition.Y) - 360.0) * parallax.Y));
    return shift;
}

void SceneryProp::Draw(fw::SpriteBatch& batch) {
    if (PauseCounter >= 1) return;
    DrawPosition = DrawAt(batch, Position);
}

void SceneryProp::DrawInEditor(fw::SpriteBatch& batch, fw::Vector2 at) { DrawAt(batch, at); }

fw::Vector2 SceneryProp::DrawAt(fw::SpriteBatch& batch, fw::Vector2 at) {
    ParallaxOffset = {};
    std::shared_ptr<Level> level = GameState::CurrentLevel;
    std::shared_ptr<Camera> camera = GameState::CameraInstance;
    if (level && camera)
        ParallaxOffset = ParallaxShift(Parallax, camera->Position, level->PlayfieldWidth, level->PlayfieldHeight);

    int hw = FrameWidth / 2;
    int hh = FrameHeight / 2;
    fw::Vector2 turn;
    if (Rotation == 90.0f || Rotation == 270.0f)
        turn = {static_cast<float>(4 * hh - 4 * hw), static_cast<float>(4 * hw - 4 * hh)};
    fw::Vector2 position = fw::Vector2(std::trunc(at.X), std::trunc(at.Y)) - ParallaxOffset + turn + DrawOffset +
                           fw::Vector2(static_cast<float>(4 * hw), static_cast<float>(4 * hh));

    // A frame past the last shows the last (a frame list shorter than the frame count, a start
    // frame or list entry from a hand-edited file); the cell never leaves the texture.
    int cell = std::clamp(Frame, 0, LastFrame());
    if (Frames.size() >= 3) cell = Frames[static_cast<size_t>(cell)];
    cell = std::clamp(cell, 0, SheetCells - 1);
    int shade = 255 - std::clamp(Shade, 0, 255);
    fw::Color colour = fw::Color::FromInts(shade, shade, shade, 255) * (static_cast<float>(Alpha) / 255.0f);
    batch.Draw(Texture.get(), position, scenery_prop::CellSource(cell, FrameWidth, FrameHeight), colour,
               static_cast<float>(static_cast<double>(Rotation) * fw::PiDouble / 180.0),
               fw::Vector2(static_cast<float>(hw), static_cast<float>(hh)), 4.0f, Effects, Depth);
    return position;
}

namespace {
using spritekeys::FlagKeys;

namespace scenery_prop {

constexpr int MaxDrawOffset = 1000000;
constexpr int ChanceStep = 5;
constexpr int ChanceTop = 99;
constexpr float SpinStep = 0.01f;

// The read-out's rows, a line apart from the panel's first.
constexpr int RowApart = panel::Line2 - panel::Line1;
constexpr int Row(int n) { return panel::Line1 + n * RowApart; }

// Held to the frames once the whole prop is read (the frame count may come later).
void StartsAtItsFrame(SceneryProp& p, LevelFileContext& c) {
    const int given = p.StartFrame;
    p.Frame = p.StartFrame = std::clamp(given, 0, LevelFileContext::MaxFrames);
    if (p.StartFrame != given)
        c.Warn("start frame " + std::to_string(given) + " taken as " + std::to_string(p.StartFrame));
}

void DrawsItsStart(SceneryProp& p, LevelFileContext&) {
    if (p.RandomStartFrame) p.Frame = GameState::SharedRandom.Next(0, p.FrameCount);
}

// On placed props only, and the coarse step only on a whole selection: a single prop keeps the
// fine step whatever Shift does.
void SelectionParallaxKeys(fw::Vector2& parallax, const EditArrows& k) {
    if (!k.OnPlacedThing()) return;
    const bool coarse = k.Target == EditTarget::Selection && k.LeftShift;
    edit::StepParallax(parallax, k, coarse ? edit::ParallaxShiftStep : edit::ParallaxStep);
}

// A quarter turn; the box turns with the prop (its sides are exchanged on every press), and the
// period key turns it back to the frame's box, unturned.
void TurnKeys(SceneryProp& p, const EditArrows& k) {
    float& rotation = p.PlacedRotation.Of(p.Rotation);  // handed on to the spinning one after the key
    if (spritekeys::TurnAQuarter(rotation, k)) {
        rotation = 0.0f;
        p.CollisionWidth = p.FrameWidth;
        p.CollisionHeight = p.FrameHeight;
    }
    std::swap(p.CollisionWidth, p.CollisionHeight);
}

// A byte-sized value stepped by 1 (5 with Shift) with wrap-around at both ends.
template <int Reset>
void WrappedByteKeys(int& v, const EditArrows& k) {
    const int step = k.Shift ? 5 : 1;
    if (k.Up) v += step;
    if (k.Down) v -= step;
    if (v < 0) v = 255;
    if (v > 255) v = 0;
    if (k.Period) v = Reset;
}

void ChanceKeys(int& chance, const EditArrows& k) {
    chance = chance > ChanceTop ? 0 : chance + ChanceStep;
    if (k.Period) chance = 0;
}

void SpinSpeedKeys(float& speed, const EditArrows& k) {
    if (k.Up) speed += SpinStep;
    if (k.Down && speed > 0.0f) speed -= SpinStep;
    if (speed > spritekeys::LastDegree) speed = 0.0f;
    if (k.Period) speed = 0.0f;
}

// Moves the drawing, not the prop, by a unit.
void DrawOffsetKeys(fw::Vector2& offset, const EditArrows& k) {
    if (k.Right) offset.X += 1.0f;
    if (k.Left) offset.X -= 1.0f;
    if (k.Up) offset.Y -= 1.0f;
    if (k.Down) offset.Y += 1.0f;
    if (k.Period) offset = {0.0f, 0.0f};
}

void StartFrameKeys(SceneryProp& p, const EditArrows& k) {
    if (k.Up && p.StartFrame < p.FrameCount) ++p.StartFrame;
    if (k.Down && p.StartFrame > 0) --p.StartFrame;
    if (k.Period) p.StartFrame = 0;
}

// The flags, the turning and the animation, in the order the file keeps them.
std::vector<SceneryProperty> Animation() {
    using namespace key;
    using K = fw::Keys;
    return {
        SceneryProperty::Of(&SceneryProp::Solid)
            .File(KeySolid, Stored::Bool)
            .Pressed(K::B, FlagKeys)
            .Shows(Row(0), "Touch: "),
        SceneryProperty::Of(&SceneryProp::Rotating)
            .File(KeyRotating, Stored::Bool)
            .Pressed(K::E, spritekeys::SpinKeys<SceneryProp>)
            .Shows(Row(1), "Turns: "),
        SceneryProperty::Of(&SceneryProp::RandomFrameChance)
            .File(KeyRandomFrameChance, Stored::Whole)
            .Pressed(K::K, ChanceKeys)
            .Shows(Row(2), "Random frame: "),
        SceneryProperty::Of(&SceneryProp::FlipHorizontal)
            .File(KeyFlipHorizontal, Stored::Bool)
            .Pressed(K::H, FlagKeys)
            .Shows(Row(3), "Flip H: "),
        SceneryProperty::Of(&SceneryProp::FlipVertical)
            .File(KeyFlipVertical, Stored::Bool)
            .Pressed(K::V, FlagKeys)
            .Shows(Row(4), "Flip V: "),
        // A rate of 0 or below stands still (the editor can tune it there).
        SceneryProperty::Of(&SceneryProp::FramesPerSecond)
            .File(KeyFps, Stored::Whole, -levelvalue::MaxFramesPerSecond, levelvalue::MaxFramesPerSecond)
            .Held(K::F, spritekeys::RateKeys)
            .Shows(Row(5), "Fps: "),
        SceneryProperty::Of(&SceneryProp::StartFrame)
            .File(KeyStartFrame, Stored::Whole)
            .ThenOnRead(StartsAtItsFrame)
            .Held(K::T, StartFrameKeys)
            .Shows(Row(6), "Start frame: "),
        SceneryProperty::Of(&SceneryProp::RandomStartFrame)
            .File(KeyRandomStartFrame, Stored::Bool)
            .ThenOnRead(DrawsItsStart)
            .Pressed(K::Z, edit::Toggle())
            .Shows(Row(8), "Random start: "),
        SceneryProperty::Of(&SceneryProp::Kind)
            .WriteOnlyFile(KeyName, Stored::Text)
            .Shows(Row(15) + panel::HalfLine, "Kind: "),
        SceneryProperty::Of(&SceneryProp::DrawOffset)
            .File(KeyDrawOffsetX, KeyDrawOffsetY, Stored::Whole, -MaxDrawOffset, MaxDrawOffset)
            .AddedOnRead()
            .Held(K::O, DrawOffsetKeys)
            .ShowsPair(Row(7), "Offset X: ", " Y: "),
        SceneryProperty::Of(&SceneryProp::PingPong)
            .File(KeyPingPong, Stored::Bool)
            .Pressed(K::G, FlagKeys)
            .Shows(Row(9), "Ping-pong: "),
        SceneryProperty::OfPlaced(&SceneryProp::PlacedRotation, &SceneryProp::Rotation)
            .File(KeyRotation, Stored::Decimal)
            .Pressed(K::R, TurnKeys)
            .UnlessControl()
            .Shows(Row(10), "Rotation: "),
        SceneryProperty::Of(&SceneryProp::RotationSpeed)
            .File(KeyRotationSpeed, Stored::Speed)
            .Held(K::N, SpinSpeedKeys)
            .Shows(Row(11), "Spin: "),
    };
}

// The frames, the depth, the box and the drawing, in the order the file keeps them after those.
std::vector<SceneryProperty> Drawing() {
    using namespace key;
    using K = fw::Keys;
    constexpr int Pixels = LevelFileContext::MaxCellPixels;
    constexpr int Frames = LevelFileContext::MaxFrames;
    constexpr float Factor = LevelFileContext::MaxFactor;
    return {
        SceneryProperty::Of(&SceneryProp::FrameCount).File(KeyFrameCount, Stored::Int, 0, Frames),
        SceneryProperty::Of(&SceneryProp::Frames)
            .File(KeyFrameList, Stored::List)
            .ThenOnRead(CountsItsFrames<SceneryProp>),
        SceneryProperty::Of(&SceneryProp::Depth)
            .File(KeyDepth, Stored::Decimal)
            .Held(K::OemQuestion, edit::Depth())
            .Shows(Row(12), "Depth: "),
        SceneryProperty::Of(&SceneryProp::CollisionWidth).File(KeyCollisionWidth, Stored::Int, 0, Pixels),
        SceneryProperty::Of(&SceneryProp::CollisionHeight).File(KeyCollisionHeight, Stored::Int, 0, Pixels),
        SceneryProperty::Of(&SceneryProp::Shade)
            .File(KeyShade, Stored::Int, 0, 255)
            .Held(K::I, WrappedByteKeys<0>)
            .Shows(Row(13), "Dark: "),
        SceneryProperty::Of(&SceneryProp::Alpha)
            .File(KeyAlpha, Stored::Int, 0, 255)
            .Held(K::M, WrappedByteKeys<255>)
            .Shows(Row(14), "Alpha: "),
        SceneryProperty::Of(&SceneryProp::Parallax)
            .FileDecimal(KeyParallaxX, KeyParallaxY, -Factor, Factor)
            .Held(K::A, SelectionParallaxKeys)
            .Shows(Row(14) + panel::HalfLine, "Parallax: "),
        // The frame size is the file's too: a file that gave one keeps it.
        SceneryProperty::Of(&SceneryProp::FrameWidth).File(KeyWidth, Stored::Int, 0, Pixels),
        SceneryProperty::Of(&SceneryProp::FrameHeight).File(KeyHeight, Stored::Int, 0, Pixels),
        // The place is the object's attributes, not a property.
        SceneryProperty::Of(&SceneryProp::Position).ShowsPair(Row(16) + panel::HalfLine, "Pos X: ", " Y: "),
    };
}

SceneryProperties Declared() {
    using K = fw::Keys;
    SceneryProperties d{Animation()};
    for (const SceneryProperty& p : Drawing()) d.Values.push_back(p);
    // The letters are tried in this order, whatever order the file keeps the values in.
    TryLettersInOrder(d.Values, {K::A, K::R, K::I, K::M, K::V, K::H, K::K, K::B, K::E, K::F, K::G, K::N, K::OemQuestion,
                                 K::Z, K::O, K::T});
    KeysReachThePreview(d.Values);
    return d;
}

}  // namespace scenery_prop
}  // namespace

const SceneryProperties& SceneryProp::FileProperties() {
    static const SceneryProperties Properties = scenery_prop::Declared();
    return Properties;
}

}  // namespace game
