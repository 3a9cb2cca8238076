/*
 * Ages a decoration, draws it, and declares the table that ties its fields to level file keys and
 * editor letters. Update leaves its results in Frame, Alpha, Rotation, FlickerTimer and Effects,
 * and DrawCopies turns these into sprite batch calls for both Draw and DrawPreview. The two alpha
 * bounds choose the mode: equal bounds step frames, unequal ones run the fade cycle. Random
 * numbers come from GameState::SharedRandom, so one draw more or less here shifts the sequence for
 * its other users. The table's key functions and read hooks write the same public fields that
 * Update reads.
 */
#include "level/DecorSprite.h"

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

// The other fields keep their in-class defaults; both alpha bounds start at 255, so a new sprite
// is in animated mode until one of them changes.
DecorSprite::DecorSprite() : Kind(kind::KindDecorDefault) {}

void DecorSprite::Update(const fw::GameTime& gameTime) {
    const int ms = gameTime.ElapsedGameTime.Milliseconds();
    fw::Random& random = GameState::SharedRandom;
    // The speed is added once per update and is not scaled by elapsed time. Passing 360 starts
    // again at exactly 0 and drops the excess: 359.5 plus 1 gives 0, not 0.5.
    if (Rotating) Rotation += RotationSpeed;
    if (Rotation > 360.0f) Rotation = 0.0f;
    if (!Fading()) {
        // A rate of 0 (or less) freezes the animation.
        if (StepDue(Clock(), LoopTiming(FramesPerSecond), static_cast<float>(ms))) {
            StepLoopFrame(Frame, PlayingBackwards, FrameCount, PingPong, RandomFrameChance, random);
        }
    } else {
        // Runs during fades as well as holds; each change of FadeState sets it back to 0, so a
        // hold is timed from the end of the fade before it.
        HoldTimer += static_cast<float>(ms);
        // The random draw stands first in the condition, so it is taken on each update in fading
        // mode, even while a flicker is still running. A chance of 30 starts a flicker in about
        // one update in ten.
        if (random.Next(300) < RandomFrameChance && FlickerTimer < 1.0f)
            FlickerTimer = static_cast<float>(random.Next(250));
        // A new flicker loses this update's time at once. One of 100 ms with 16 ms updates goes to
        // 84, 68 and so on down to 4, and DrawCopies skips the sprite while at least 1 is left.
        if (FlickerTimer > 0.0f) FlickerTimer -= static_cast<float>(ms);
        if (FadeState == -1) {
            // The step may overshoot, so the next test pins alpha to the bound before the hold
            // starts. From 55 to 255 at the default step of 0.5 takes 400 updates.
            if (Alpha < static_cast<float>(AlphaHigh)) Alpha += FadeInStep;
            if (Alpha >= static_cast<float>(AlphaHigh)) {
                Alpha = static_cast<float>(AlphaHigh);
                FadeState = 0;
                FadedOut = false;
                HoldTimer = 0.0f;
            }
        } else if (FadeState == 1) {
            if (Alpha > static_cast<float>(AlphaLow)) Alpha -= FadeOutStep;
            if (Alpha <= static_cast<float>(AlphaLow)) {
                Alpha = static_cast<float>(AlphaLow);
                FadeState = 0;
                FadedOut = true;
                HoldTimer = 0.0f;
            }
        } else if (FadedOut) {
            // The comparison is strict: with 16 ms updates a hold of 1000 ms ends on the 63rd
            // update, at 1008.
            if (HoldTimer > static_cast<float>(HiddenTime)) {
                FadeState = -1;
                HoldTimer = 0.0f;
            }
        } else if (HoldTimer > static_cast<float>(ShownTime)) {
            FadeState = 1;
            HoldTimer = 0.0f;
            FadedOut = true;
        }
    }
    // Rebuilt from nothing on each update, so a cleared flip flag also clears its effect. A flag
    // changed between updates shows in drawing only after the next Update.
    Effects = fw::SpriteEffects::None;
    if (FlipHorizontal) Effects = Effects | fw::SpriteEffects::FlipHorizontally;
    if (FlipVertical) Effects = Effects | fw::SpriteEffects::FlipVertically;
}

void DecorSprite::Draw(fw::SpriteBatch& batch) {
    // Cleared first, so an axis that gets no parallax below, or a missing level or camera, leaves
    // no shift from an earlier draw.
    ParallaxOffset = {};
    std::shared_ptr<Level> level = GameState::CurrentLevel;
    std::shared_ptr<Camera> camera = GameState::CameraInstance;
    if (level && camera) {
        // Each axis scrolls only when the playfield exceeds its limit on that axis. With the
        // camera at X 1000 and a factor of 0.5 the offset is 180, which Draw subtracts, moving the
        // sprite 180 to the left.
        if (level->PlayfieldWidth > 21) ParallaxOffset.X = (camera->Position.X - 640.0f) * Parallax.X;
        if (level->PlayfieldHeight > 11) ParallaxOffset.Y = (camera->Position.Y - 360.0f) * Parallax.Y;
    }
    DrawCopies(batch, Position - ParallaxOffset);
}

// Leaves ParallaxOffset and Position untouched, so a preview does not disturb the placed sprite's
// state.
void DecorSprite::DrawPreview(fw::SpriteBatch& batch, float x, float y) { DrawCopies(batch, {x, y}); }

void DecorSprite::DrawCopies(fw::SpriteBatch& batch, fw::Vector2 at) {
    int hw = FrameWidth / 2;
    int hh = FrameHeight / 2;
    fw::Vector2 turn;
    // Rotation is about the centre, so a quarter turn swaps the drawn width and height. This shift
    // keeps the turned box's top-left at the given point: a 16 by 32 frame has its centre moved
    // from (32, 64) to (64, 32). The test is exact, so other angles get no shift.
    if (Rotation == 90.0f || Rotation == 270.0f)
        turn = {static_cast<float>(4 * hh - 4 * hw), static_cast<float>(4 * hw - 4 * hh)};
    if (FlickerTimer >= 1.0f) return;
    int cell = Frame;
    // With fewer than three entries Frame itself is the cell number. Otherwise it is an index,
    // clamped because Frame is set apart from the list and may lie beyond its end.
    if (Frames.size() >= 3)
        cell = Frames[static_cast<size_t>(std::clamp(Frame, 0, static_cast<int>(Frames.size()) - 1))];
    // Cells 0 to 14 lie in the top row and later ones in the second: cell 17 is the third cell of
    // the second row.
    fw::Rectangle source = cell < 15 ? fw::Rectangle(cell * FrameWidth, 0, FrameWidth, FrameHeight)
                                     : fw::Rectangle((cell - 15) * FrameWidth, FrameHeight, FrameWidth, FrameHeight);
    fw::Vector2 position = at + turn + fw::Vector2(static_cast<float>(4 * hw), static_cast<float>(4 * hh));
    // Clamped before narrowing to a byte, since a cast alone would turn 300 into 44.
    fw::Color colour(Colour.R, Colour.G, Colour.B, static_cast<uint8_t>(std::clamp(static_cast<int>(Alpha), 0, 255)));
    float radians = static_cast<float>(static_cast<double>(Rotation) * fw::PiDouble / 180.0);
    // Limits the loop whatever was stored in the public field; a count of 0 or less draws nothing.
    int copies = std::clamp(DrawCount, 0, MaxDrawCount);
    for (int i = 0; i < copies; ++i)
        batch.Draw(Texture.get(), position, source, colour, radians,
                   fw::Vector2(static_cast<float>(hw), static_cast<float>(hh)), 4.0f, Effects, 1.0f);
}

namespace {
using spritekeys::FlagKeys;

namespace decor_sprite {

constexpr int AlphaStep = 5;
constexpr int ByteStep = 5;
constexpr float FadeStep = 0.1f;

// The holds bound a random draw (the random start): below 0 they are taken as 0.
template <int DecorSprite::*Hold>
void HoldFromNothing(DecorSprite& d, LevelFileContext& c) {
    // The member pointer is a template argument, so each hold gets a plain function that its table
    // row can name. A hold of -250 is reported and stored as 0.
    if (d.*Hold >= 0) return;
    c.Warn("a hold of " + std::to_string(d.*Hold) + " ms is taken as 0");
    d.*Hold = 0;
}

void StartsAtItsFrame(DecorSprite& d, LevelFileContext&) { d.Frame = d.StartFrame; }

void DrawsItsStart(DecorSprite& d, LevelFileContext&) {
    if (!d.RandomStartFrame) return;
    // Uses FrameCount and HiddenTime as they stand at the call. The random HoldTimer starts the
    // first hidden hold part-way, so sprites with equal times need not fade in step.
    d.Frame = GameState::SharedRandom.Next(0, d.FrameCount);
    d.HoldTimer = static_cast<float>(GameState::SharedRandom.Next(0, d.HiddenTime));
}

void TurnKeys(float& rotation, const EditArrows& k) {
    // A true result from the helper overrides the angle with 0. DrawCopies depends on quarter
    // turns being exactly 90 or 270.
    if (spritekeys::TurnAQuarter(rotation, k)) rotation = 0.0f;
}

// Up and Down by 5; past either end it starts again at the other; the period key sets 1.
void AlphaKeys(float& alpha, const EditArrows& k) {
    if (k.Up) alpha += static_cast<float>(AlphaStep);
    if (k.Down) alpha -= static_cast<float>(AlphaStep);
    // Going down from 1 gives -4 and lands on 255; going up from 255 gives 260 and lands on 1. The
    // period key is tested last, so it wins over the arrows.
    if (alpha < 1.0f) alpha = 255.0f;
    if (alpha > 255.0f) alpha = 1.0f;
    if (k.Period) alpha = 1.0f;
}

// A colour byte: steps of 5 that wrap at 256; 4 (where a wrap from 255 lands) is taken as 5; the
// period key switches between 0 and 255.
void ByteKeys(std::uint8_t& byte, const EditArrows& k) {
    int v = byte;
    if (k.Up) v = (v + ByteStep) % 256;
    // The 256 is added first because the remainder of a negative number is negative in C++; 0
    // steps down to 251.
    if (k.Down) v = (v - ByteStep + 256) % 256;
    if (v == 4) v = 5;
    if (k.Period) v = v == 255 ? 0 : 255;
    byte = static_cast<std::uint8_t>(v);
}

void ChanceKeys(int& chance, const EditArrows& k) {
    const int step = k.Shift ? 5 : 1;
    if (k.Up) chance += step;
    if (k.Down) chance -= step;
    if (k.Period) chance = 0;
    // The top of 200 is two updates in three when the sprite fades, since Update tests the chance
    // against 300.
    chance = std::clamp(chance, 0, DecorSprite::MaxEditedChance);
}

void SpinSpeedKeys(float& speed, const EditArrows& k) {
    const float step = k.Shift ? 0.01f : 0.1f;  // Shift makes it finer
    if (k.Up) speed += step;
    if (k.Down) speed -= step;
    if (k.Period) speed = 0.0f;
}

void CopiesKeys(int& copies, const EditArrows& k) {
    // The limits are tested before the step instead of clamping after it, so a file's count of 12
    // is kept when Up is pressed and goes down one at a time.
    if (k.Up && copies < DecorSprite::MaxEditedDrawCount) ++copies;
    if (k.Down && copies > 1) --copies;
}

// Up and Down the fade-out step, Right and Left the fade-in step; never below 0.
void FadeKeys(DecorSprite& d, const EditArrows& k) {
    if (k.Up) d.FadeOutStep += FadeStep;
    if (k.Down) d.FadeOutStep -= FadeStep;
    if (k.Right) d.FadeInStep += FadeStep;
    if (k.Left) d.FadeInStep -= FadeStep;
    if (k.Period) d.FadeOutStep = d.FadeInStep = 1.0f;
    d.FadeOutStep = std::max(d.FadeOutStep, 0.0f);
    d.FadeInStep = std::max(d.FadeInStep, 0.0f);
}

// Up and Down the high alpha, Right and Left the low one, by 5 (1 with Shift), wrapping within 1..255.
void AlphaBoundKeys(DecorSprite& d, const EditArrows& k) {
    const int step = k.Shift ? 1 : 5;  // Shift makes it finer
    if (k.Up) d.AlphaHigh += step;
    if (k.Down) d.AlphaHigh -= step;
    if (k.Right) d.AlphaLow += step;
    if (k.Left) d.AlphaLow -= step;
    // Equal bounds make Fading() false, so this key also puts the sprite back in animated mode.
    if (k.Period) d.AlphaHigh = d.AlphaLow = 255;
    for (int* bound : {&d.AlphaHigh, &d.AlphaLow}) {
        if (*bound > 255) *bound = 1;
        if (*bound < 1) *bound = 255;
    }
}

// Up and Down the hidden hold, Right and Left the shown one, by 10 ms (50 with Shift); never below 0.
void HoldKeys(DecorSprite& d, const EditArrows& k) {
    const int step = k.Shift ? 50 : 10;
    if (k.Up) d.HiddenTime += step;
    if (k.Down) d.HiddenTime -= step;
    if (k.Right) d.ShownTime += step;
    if (k.Left) d.ShownTime -= step;
    if (k.Period) d.HiddenTime = d.ShownTime = 0;
    // Keeps the upper bound of the random start's draw from going negative: 30 less a step of 50
    // becomes 0.
    d.HiddenTime = std::max(d.HiddenTime, 0);
    d.ShownTime = std::max(d.ShownTime, 0);
}

// Builds one row per stored value: its field, file key, stored form, and where needed a range, a
// read hook or an editor key. HoldKeys, FadeKeys and AlphaBoundKeys each edit two fields but hang
// on one row, so the partner row names no key. Each letter bound in a row also appears in the
// order list at the end; keep the two in step.
DecorProperties Declared() {
    using namespace key;
    using K = fw::Keys;
    constexpr int Pixels = LevelFileContext::MaxCellPixels;
    constexpr int Frames = LevelFileContext::MaxFrames;
    constexpr float Factor = LevelFileContext::MaxFactor;
    // In the order the file keeps them.
    DecorProperties d{{
        DecorProperty::Of(&DecorSprite::Colour, &fw::Color::R).File(KeyRed, Stored::Byte).Held(K::Q, ByteKeys),
        DecorProperty::Of(&DecorSprite::Colour, &fw::Color::G).File(KeyGreen, Stored::Byte).Held(K::W, ByteKeys),
        DecorProperty::Of(&DecorSprite::Colour, &fw::Color::B).File(KeyBlue, Stored::Byte).Held(K::Y, ByteKeys),
        DecorProperty::Of(&DecorSprite::HiddenTime)
            .File(KeyHiddenTime, Stored::Whole)
            .ThenOnRead(HoldFromNothing<&DecorSprite::HiddenTime>)
            .WrittenFrom(0)
            .Held(K::P, HoldKeys),
        DecorProperty::Of(&DecorSprite::ShownTime)
            .File(KeyShownTime, Stored::Whole)
            .ThenOnRead(HoldFromNothing<&DecorSprite::ShownTime>)
            .WrittenFrom(0),
        DecorProperty::Of(&DecorSprite::FadeOutStep).File(KeyFadeOutStep, Stored::Decimal).Held(K::B, FadeKeys),
        DecorProperty::Of(&DecorSprite::FadeInStep).File(KeyFadeInStep, Stored::Decimal),
        DecorProperty::Of(&DecorSprite::AlphaHigh).File(KeyAlphaHigh, Stored::Whole).Held(K::O, AlphaBoundKeys),
        DecorProperty::Of(&DecorSprite::AlphaLow).File(KeyAlphaLow, Stored::Whole),
        DecorProperty::Of(&DecorSprite::Rotating)
            .File(KeyRotating, Stored::Bool)
            .Pressed(K::E, spritekeys::SpinKeys<DecorSprite>),
        DecorProperty::Of(&DecorSprite::RandomFrameChance)
            .File(KeyRandomFrameChance, Stored::Whole)
            .Held(K::K, ChanceKeys),
        DecorProperty::Of(&DecorSprite::FlipHorizontal).File(KeyFlipHorizontal, Stored::Bool).Pressed(K::H, FlagKeys),
        DecorProperty::Of(&DecorSprite::FlipVertical).File(KeyFlipVertical, Stored::Bool).Pressed(K::V, FlagKeys),
        // A rate of 0 or below stands still (the editor can tune it there).
        DecorProperty::Of(&DecorSprite::FramesPerSecond)
            .File(KeyFps, Stored::Whole, -levelvalue::MaxFramesPerSecond, levelvalue::MaxFramesPerSecond)
            .Held(K::F, spritekeys::RateKeys),
        DecorProperty::Of(&DecorSprite::StartFrame)
            .File(KeyStartFrame, Stored::Int, 0, Frames)
            .ThenOnRead(StartsAtItsFrame),
        DecorProperty::Of(&DecorSprite::RandomStartFrame)
            .File(KeyRandomStartFrame, Stored::Bool)
            .ThenOnRead(DrawsItsStart)
            .Pressed(K::T, FlagKeys),
        DecorProperty::Of(&DecorSprite::Kind).WriteOnlyFile(KeyName, Stored::Text),
        DecorProperty::Of(&DecorSprite::PingPong).File(KeyPingPong, Stored::Bool).Pressed(K::G, FlagKeys),
        DecorProperty::OfPlaced(&DecorSprite::PlacedRotation, &DecorSprite::Rotation)
            .File(KeyRotation, Stored::Decimal)
            .Pressed(K::R, TurnKeys)
            .UnlessControl(),
        DecorProperty::Of(&DecorSprite::RotationSpeed).File(KeyRotationSpeed, Stored::Speed).Held(K::N, SpinSpeedKeys),
        DecorProperty::Of(&DecorSprite::FrameCount).File(KeyFrameCount, Stored::Int, 0, Frames),
        DecorProperty::Of(&DecorSprite::Frames)
            .File(KeyFrameList, Stored::List)
            .ThenOnRead(CountsItsFrames<DecorSprite>),
        DecorProperty::OfPlaced(&DecorSprite::PlacedAlpha, &DecorSprite::Alpha)
            .File(KeyAlpha, Stored::Decimal)
            .Held(K::M, AlphaKeys),
        DecorProperty::Of(&DecorSprite::DrawCount)
            .File(KeyCount, Stored::Int, 0, DecorSprite::MaxDrawCount)
            .Held(K::I, CopiesKeys),
        DecorProperty::Of(&DecorSprite::Parallax)
            .FileDecimal(KeyParallaxX, KeyParallaxY, -Factor, Factor)
            .Held(K::A, edit::ParallaxKeys),
        // The frame size is the file's too: a file that gave one keeps it.
        DecorProperty::Of(&DecorSprite::FrameWidth).File(KeyWidth, Stored::Int, 0, Pixels),
        DecorProperty::Of(&DecorSprite::FrameHeight).File(KeyHeight, Stored::Int, 0, Pixels),
        // Placed by world units here, unlike the attributes.
        DecorProperty::Of(&DecorSprite::Position, Axis::X).ReadOnlyFile(KeyX, Stored::Whole),
        DecorProperty::Of(&DecorSprite::Position, Axis::Y).ReadOnlyFile(KeyY, Stored::Whole),
    }};
    // The letters are tried in this order, whatever order the file keeps the values in.
    TryLettersInOrder(d.Values, {K::A, K::R, K::M, K::Q, K::W, K::Y, K::V, K::H, K::K, K::E, K::F, K::G, K::N, K::I,
                                 K::T, K::B, K::O, K::P});
    return d;
}

}  // namespace decor_sprite
}  // namespace

const DecorProperties& DecorSprite::FileProperties() {
    // Built on the first call and kept for the rest of the run, so callers may hold the reference.
    static const DecorProperties Properties = decor_sprite::Declared();
    return Properties;
}

}  // namespace game
