/*
 * Runs a column that releases platforms on a tick rhythm and scrolls its strip at the same speed.
 * Parameter.Y is that speed, positive for down, and it decides the entry end, the strip's
 * direction and the spacing. When a level is read, FinishReading first limits the speed and then
 * fills the column through MakePlatform, which Update also uses for later drops.
 */
#include "objects/features/Dropper.h"

#include <algorithm>
#include <memory>
#include <string>

#include "fw/SpriteBatch.h"
#include "level/Level.h"
#include "level/LevelFileContext.h"
#include "level/LevelKeys.h"
#include "names/AssetNames.h"
#include "names/KindNames.h"
#include "objects/features/DroppedObject.h"
#include "shared/GameState.h"

namespace game {

namespace {
namespace dropper {
const fw::Vector2 PlatformInset{40.0f, 0.0f};  // a platform is wider than the column
constexpr long long SpacingUnit = 64;

// The slower the column runs, the closer its platforms sit when the level starts.
float SpacingFactor(float speed) {
    // Halves are exact in a float, so == is reliable here. Other speeds, 3.0 and the negative ones
    // of a rising column among them, fall through to 1.0.
    if (speed == 2.5f) return 0.9f;
    if (speed == 2.0f) return 0.8f;
    if (speed == 1.5f) return 0.7f;
    if (speed == 1.0f) return 0.6f;
    if (speed == 3.5f) return 1.1f;
    return 1.0f;
}
}  // namespace dropper
}  // namespace

Dropper::Dropper(fw::Vector2 position) {
    Kind = kind::KindDropper;
    Texture = LoadSheet(asset::AssetDropper);
    Position = position;
    Size = fw::Vector2(32.0f, 256.0f);
    Parameter = fw::Vector2(0.0f, 1.0f);
    Depth = static_cast<float>(40.0 - static_cast<double>(GameState::SharedRandom.Next(1000)) / 100.0);
}

std::shared_ptr<LevelObject> Dropper::MakePlatform() const {
    const float speed = Parameter.Y;
    // A falling platform enters at the column's top; a rising one, or one with speed 0, at its
    // bottom.
    const fw::Vector2 at = speed > 0.0f ? Position - dropper::PlatformInset : Position + fw::Vector2(-40.0f, Size.Y);
    return std::make_shared<DroppedObject>(at, static_cast<int>(Size.Y), speed, Depth);
}

void Dropper::Update(const fw::GameTime& gameTime) {
    const float speed = Parameter.Y;
    Scroll += speed;
    // Taking off one wrap keeps the remainder, so the motion stays even: at speed 2.5 the scroll
    // goes 2.5, then 5.0, which becomes 1.0 and steps the frame.
    if (Scroll >= ScrollWrap || Scroll <= -ScrollWrap) {
        Scroll += Scroll > 0.0f ? -ScrollWrap : ScrollWrap;
        StepFrame(Clock(), StripSheet.Animation.Reversed(!(speed < 0.0f)));  // on the scroll's wrap
    }
    TickTimer += FrameMs(gameTime);
    // At most one tick passes per update, and the excess is carried over: 512 ms gives a tick and
    // leaves 12.
    if (TickTimer <= TickMs) return;
    TickTimer -= TickMs;
    ++DropCount;
    // The count is raised before this test, so with Period 10 it sees 1 to 10 and a DropAt of 0 or
    // 11 releases nothing. With DropAt 1 a platform leaves every ten ticks, about five seconds.
    if (DropCount == DropAt) {
        if (Level* level = GameState::CurrentLevel.get()) level->Objects.push_back(MakePlatform());
    }
    if (DropCount == Period) DropCount = 0;
}

long long Dropper::PrefillSpacing() const {
    // The cast drops the fraction before the multiplication: Period 5 at speed 1.5 gives 3.5, then
    // 3, then 192 units. Period 1 at speed 1.0 gives 0.6 and so a spacing of 0.
    return static_cast<long long>(static_cast<float>(Period) * dropper::SpacingFactor(Parameter.Y)) *
           dropper::SpacingUnit;
}

// A spacing of 0 or less would never get past the column's end: no platform is placed.
void Dropper::FinishReading(Level& level, LevelFileContext& context) {
    // This must come before the spacing and the platforms, since both take their speed from
    // Parameter.Y.
    const float speed = std::clamp(Parameter.Y, -SpeedLimit, SpeedLimit);
    if (speed != Parameter.Y) {
        context.Warn("the platforms' speed is out of range; kept within a cell a frame");
        Parameter.Y = speed;
    }
    const long long spacing = PrefillSpacing();
    const float height = Size.Y;
    if (spacing <= 0) {
        // A column without height would hold no platforms anyway, so it gets no warning.
        if (height > 0.0f) {
            context.BeginProperty(key::KeyDropperInterval, std::to_string(Period));
            context.Warn("the drop spacing rounds to 0; no column of falling objects is placed");
            context.EndProperty();
        }
        return;
    }
    int placed = 0;
    // The first platform sits one spacing in, leaving the entry end to Update. With spacing 192, a
    // height of 256 takes one platform and a height of 500 takes two, at 192 and 384.
    for (long long offset = spacing; height > static_cast<float>(offset); offset += spacing) {
        // Tested before a platform is made, so a column that holds exactly 256 fills without a
        // warning.
        if (placed == MaxDroppedObjects) {
            context.Warn("the column would hold more than " + std::to_string(placed) +
                         " falling objects; the rest are left out");
            return;
        }
        std::shared_ptr<LevelObject> platform = MakePlatform();
        // Only the position moves along the column. EndY was fixed in the constructor from the
        // entry end, so these platforms vanish at the same place as those dropped later.
        platform->Position.Y += Parameter.Y > 0.0f ? static_cast<float>(offset) : -static_cast<float>(offset);
        level.Objects.push_back(platform);
        ++placed;
    }
}

void Dropper::DrawColumn(fw::SpriteBatch& batch, fw::Vector2 at) const {
    // A height of 256 takes five tiles, at 0, 56, 112, 168 and 224; the last may reach past the
    // column's end.
    for (float b = 0.0f; b < Size.Y; b += StripStep)
        DrawFrame(batch, Texture, StripSheet, fw::Vector2(at.X, at.Y + b + Scroll), Frame, {.Depth = Depth});
}

void Dropper::Draw(fw::SpriteBatch& batch) { DrawColumn(batch, Position); }

void Dropper::DrawPreview(fw::SpriteBatch& batch, fw::Vector2 at) { DrawColumn(batch, at); }

namespace {
namespace dropper {
constexpr float LengthStep = 32.0f;
// The editor's step lands on the speeds that SpacingFactor tests for.
constexpr float SpeedStep = 0.5f;
// Far enough below the largest int that one more step of 1 cannot overflow before the limit
// applies.
constexpr int LongestCycle = 1 << 30;
}  // namespace dropper
}  // namespace

const ObjectPropertyList& Dropper::FileProperties() {
    // Built once, on the first call, so the returned reference stays valid for later callers.
    static const ObjectPropertyList Properties = [] {
        ObjectPropertyList list{{
            objectfile::KeptVector(objectfile::VectorKept::Y)
                .Held(fw::Keys::Q, edit::UpDown(dropper::SpeedStep))
                .Shows(panel::Line5, "Drop speed: "),
            ObjectProperty::Of(&Dropper::DropAt)
                .File(key::KeyDropperEventStep, Stored::Int)
                .Held(fw::Keys::E, edit::UpDown(1))
                .Shows(panel::Line2, "Drop at: "),
            ObjectProperty::Of(&Dropper::Period)
                .File(key::KeyDropperInterval, Stored::Int)
                .Held(fw::Keys::T, edit::UpDown(1).Within(1, dropper::LongestCycle))
                .Shows(panel::Line3, "Cycle: "),
            objectfile::Box(objectfile::BoxPart::Height)
                .Held(fw::Keys::W, edit::UpDown(dropper::LengthStep))
                .Shows(panel::Line4, "Length: "),
        }};
        using K = fw::Keys;
        // The letters are tried in an order of their own, E, T, W, Q, not in the order of the list
        // above.
        TryLettersInOrder(list.Values, {K::E, K::T, K::W, K::Q});
        return list;
    }();
    return Properties;
}

}  // namespace game
