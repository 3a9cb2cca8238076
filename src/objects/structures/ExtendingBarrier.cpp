/*
 * Grows and shrinks one side of the object's box between zero and its length, and that same box is
 * what the player meets, so picture and obstacle share one value. Update steps the side as
 * Extended says, which RestoreSavedState may have set beforehand, and OnTouch sorts orientation
 * and axis into a sideways push or a landing. Draw and DrawGlow read the current side to stretch
 * the beams. The rest serves the editor: key handlers that resize and turn the bar, the property
 * list that binds them, and placement from the preview.
 */
#include "objects/structures/ExtendingBarrier.h"

#include <algorithm>

#include "combat/EffectSupport.h"
#include "fw/SpriteBatch.h"
#include "level/GlowTextures.h"
#include "level/LevelKeys.h"
#include "names/AssetNames.h"
#include "names/KindNames.h"
#include "player/Player.h"
#include "progress/ItemRecord.h"
#include "progress/ProgressRecord.h"
#include "shared/GameState.h"
#include "shared/InputState.h"

namespace game {

namespace {
namespace extending_barrier {
// Negative Y speeds are upward: at -20 the player gets no wall flag, at -10 he may.
constexpr float RiseLimit = -18.0f;  // faster rises set no wall flag
constexpr float PushLimit = -5.0f;   // nor a strong upward push
constexpr float BeamDepthStep = 0.23f;
}  // namespace extending_barrier
}  // namespace

ExtendingBarrier::ExtendingBarrier(fw::Vector2 position, int channel, int orientation)
    : Channel(channel), Orientation(orientation) {
    Kind = kind::KindExtendingBarrier;
    Texture = LoadSheet(asset::AssetBarrierHead);
    BeamTexture = LoadSheet(asset::AssetBarrierBeam);
    CapTexture = LoadSheet(asset::AssetBarrierCap);
    Position = position;
    // The bar starts fully out, in step with Extended being true at first. Any orientation but
    // Down gets the wide box, 192 by 32.
    Size = orientation == Down ? fw::Vector2(Thickness, FullLength) : fw::Vector2(FullLength, Thickness);
    Depth = 58.0562f;
}

bool ExtendingBarrier::RestoreSavedState(const ProgressRecord& progress, const std::string& levelName) {
    // The last matching record wins, and without one the present value stays. Only the flag
    // changes here, not the box: a bar of 192 saved as retracted still needs six updates to shrink
    // away.
    if (const ItemRecord* r = ItemRecord::LastMatch(progress.SwitchStates, levelName, Position))
        Extended = ItemRecord::ParseState(r->Tag);
    return true;
}

void ExtendingBarrier::FinishReading(Level&, LevelFileContext&) {
    // Only the cross side is forced to 32; the side along the bar stays as read. LengthKeys relies
    // on this exact value to tell the two sides apart.
    if (Orientation == Down) Size.X = Thickness;
    if (Orientation == Right) Size.Y = Thickness;
}

// A reference, so that Update changes the box itself. Everything but Down yields the X side, so a
// caller must first rule out the orientations that do not move.
float& ExtendingBarrier::Extent() { return Orientation == Down ? Size.Y : Size.X; }

// A channel beyond the sheets' rows borrows the nearest colour: 9 draws with row 7 and -2 with row
// 0, while Channel itself is unchanged.
int ExtendingBarrier::ColourRow() const { return std::clamp(Channel, 0, ChannelRows - 1); }

void ExtendingBarrier::Update(const fw::GameTime& gameTime) {
    Advance(Head, HeadSheet, FrameMs(gameTime));
    if (Orientation != Down && Orientation != Right) return;
    // Writing through this reference moves the solid edge in the same step. With a Length of 100
    // the side passes 96, reaches 128 and stops there.
    float& extent = Extent();
    // A length that is no multiple of the step is overshot up to the next multiple.
    if (Extended && extent < static_cast<float>(Length)) extent += Step;
    // Without the clamp a side of 20 would end at -12 instead of zero.
    if (!Extended && extent > 0.0f) extent = std::max(0.0f, extent - Step);
}

void ExtendingBarrier::OnTouch(const std::string& axis) {
    // Each orientation answers a single axis, so a vertical bar never lifts him and a horizontal
    // one never shoves him aside.
    if (axis == Player::AxisHorizontal && (Orientation == StillSideways || Orientation == Down)) PushSideways();
    if (axis == Player::AxisVertical && (Orientation == Right || Orientation == StillLanding)) HoldUp();
}

void ExtendingBarrier::PushSideways() const {
    Player* p = GameState::PlayerInstance.get();
    if (!p) return;
    // The flag needs him airborne, not boosting and not rising fast by either speed. When it is
    // false the bar still blocks him, but does not mark him as being at a wall.
    const bool wallFlag = !p->OnGround && !p->Boosting && p->PushVelocity.Y > extending_barrier::PushLimit &&
                          p->Velocity.Y > extending_barrier::RiseLimit;
    // The side is picked by comparing the two positions, not the centres; equal X counts as left
    // of the bar.
    if (p->Position.X > Position.X) {
        p->Position.X = Position.X + 24.0f;  // his box's left edge meets the bar's right edge
        p->Velocity.X = 0.0f;
        if (wallFlag) p->WallLeft = true;
        return;
    }
    if (wallFlag) p->WallRight = true;
    // On the ground or with right held he is put 56 left of the bar, otherwise one unit further
    // out: for a bar at 500, 444 or 443.
    p->Position.X = (p->OnGround || InputState::RightHeld()) ? Position.X - 56.0f : Position.X - 57.0f;
    p->Velocity.X = 0.0f;
}

void ExtendingBarrier::HoldUp() const {
    Player* p = GameState::PlayerInstance.get();
    if (!p) return;
    // Y grows downwards, so this is the player below the bar. An equal Y counts as above and lands
    // him on top.
    if (p->Position.Y > Position.Y) {
        p->Position.Y = Position.Y + Size.Y;  // under the bar, speed kept
        return;
    }
    // Taking off his height puts his feet on the bar's top edge. The lines after it end the fall
    // and any boost and make the double jump available again.
    p->Position.Y = Position.Y - static_cast<float>(p->Height);
    p->OnGround = true;
    p->DoubleJumpUsed = false;
    p->Boosting = false;
    p->Velocity.Y = 0.0f;
    p->FallTerm = 1.0f;
}

void ExtendingBarrier::Draw(fw::SpriteBatch& batch) {
    if (!Texture || !BeamTexture || !CapTexture) return;
    const SheetCell head{Head.Frame, ColourRow()};
    const float length = static_cast<float>(Length);
    if (Orientation == Down) {
        DrawFrame(batch, Texture, HeadSheet, Position + fw::Vector2(-32.0f, 0.0f), head, {.Depth = Depth});
        // The one-pixel strip is scaled by the current side, so it follows the bar as it moves.
        // Its slightly smaller depth keeps it apart from head and cap when sorted.
        DrawFrame(batch, BeamTexture, BeamSheet.WithScale({PixelScale, Size.Y}), Position, ColourRow(),
                  {.Depth = Depth - extending_barrier::BeamDepthStep});
        // The cap is placed by Length, not by the moving side: with 192 it stays 180 below the top
        // even while the beam is short.
        DrawFrame(batch, CapTexture, CapSheet, Position + fw::Vector2(-8.0f, length - 12.0f), 0, {.Depth = Depth});
    } else if (Orientation == Right) {
        // A quarter turn swings a picture upwards from its corner, so the origins in this branch
        // are moved down to bring the pictures back over the bar.
        DrawFrame(batch, Texture, HeadSheet, Position + fw::Vector2(0.0f, 64.0f), head,
                  {.Rotation = -fw::PiOver2, .Depth = Depth});
        DrawFrame(batch, BeamTexture, BeamSheet.WithScale({PixelScale, Size.X}), Position + fw::Vector2(0.0f, 32.0f),
                  ColourRow(), {.Rotation = -fw::PiOver2, .Depth = Depth - extending_barrier::BeamDepthStep});
        DrawFrame(batch, CapTexture, CapSheet, Position + fw::Vector2(length - 12.0f, 40.0f), 0,
                  {.Rotation = -fw::PiOver2, .Depth = Depth});
    }
}

void ExtendingBarrier::DrawPreview(fw::SpriteBatch& batch, fw::Vector2 at) {
    if (!Texture) return;
    if (Orientation == Down)
        DrawFrame(batch, Texture, HeadSheet, at + fw::Vector2(-32.0f, 0.0f), 0, {.Depth = Depth});
    else if (Orientation == Right)
        DrawFrame(batch, Texture, HeadSheet, at + fw::Vector2(0.0f, 64.0f), 0,
                  {.Rotation = -fw::PiOver2, .Depth = Depth});
}

// The two beams along a drawn bar, as long as the bar stands out.
void ExtendingBarrier::DrawGlow(fw::SpriteBatch& batch, const GlowTextures& renderer) {
    const fw::Color faint = fx::GlowWhite(100);
    if (Orientation == Down) {
        // The glow starts 36 along the bar, so the scale leaves that much out: a side of 192 gives
        // 156.
        const SpriteSheet beam = WholePicture.WithScale({PixelScale, Size.Y - 36.0f});
        DrawFrame(batch, renderer.BarrierBeamA, beam, Position + fw::Vector2(-88.0f, 36.0f), 0,
                  {.Colour = faint, .Depth = 1.0f});
        DrawFrame(batch, renderer.BarrierBeamB, beam, Position + fw::Vector2(-28.0f, 36.0f), 0,
                  {.Colour = faint, .Depth = 1.0f});
    } else if (Orientation == Right) {
        const SpriteSheet beam = WholePicture.WithScale({PixelScale, Size.X - 36.0f});
        const FrameLook across{.Colour = faint, .Rotation = -fw::PiOver2, .Depth = 0.0f};
        DrawFrame(batch, renderer.BarrierBeamA, beam, Position + fw::Vector2(36.0f, 120.0f), 0, across);
        DrawFrame(batch, renderer.BarrierBeamB, beam, Position + fw::Vector2(36.0f, 60.0f), 0, across);
    }
}

namespace {
namespace extending_barrier {

// Compared before the step is taken, so a side of 100 goes to 96 with the fine step but to 68 with
// Shift.
constexpr float Shortest = 96.0f;  // Up shortens a bar only above this
constexpr float StepShift = 32.0f;
constexpr float StepFine = 4.0f;

// H: the bar's extent side and its length grow with Down, shrink with Up while above the shortest,
// and the period sets the side to the full length.
void Side(float& side, int& length, float step, const EditArrows& k) {
    // Side and length change by the same amount, so a bar standing fully out stays so and Update
    // has nothing to correct.
    if (k.Down) {
        side += step;
        length += static_cast<int>(step);
    }
    if (k.Up && side > Shortest) {
        side -= step;
        length -= static_cast<int>(step);
    }
    if (k.Period) side = static_cast<float>(ExtendingBarrier::FullLength);
}

void LengthKeys(ExtendingBarrier& b, const EditArrows& k) {
    const float step = k.Shift ? StepShift : StepFine;
    const float stub = static_cast<float>(ExtendingBarrier::Thickness);
    // The side that measures exactly 32 is taken as the cross side and the other one is resized,
    // without asking the orientation.
    if (b.Size.X == stub) Side(b.Size.Y, b.Length, step, k);
    if (b.Size.Y == stub) Side(b.Size.X, b.Length, step, k);
}

// R turns a bar that grows down to grow right and back; its box turns with it.
void Turn(ExtendingBarrier& b, const EditArrows&) {
    if (b.Orientation != ExtendingBarrier::Down && b.Orientation != ExtendingBarrier::Right) return;
    b.Orientation = b.Orientation == ExtendingBarrier::Down ? ExtendingBarrier::Right : ExtendingBarrier::Down;
    // Swapping the sides keeps the current extent: 32 by 160 becomes 160 by 32. Without it the box
    // would lie across the drawn bar.
    b.Size = fw::Vector2(b.Size.Y, b.Size.X);
}

// R on the preview turns the bar a placed one gets, not the preview's box.
void PreviewTurn(ExtendingBarrier& b, const EditArrows&) {
    if (b.Orientation != ExtendingBarrier::Down && b.Orientation != ExtendingBarrier::Right) return;
    // Only the orientation is needed, because PlacedFromPreview hands it to the constructor, which
    // works out the new bar's box.
    b.Orientation = b.Orientation == ExtendingBarrier::Down ? ExtendingBarrier::Right : ExtendingBarrier::Down;
}

}  // namespace extending_barrier
}  // namespace

const ObjectPropertyList& ExtendingBarrier::FileProperties() {
    // Built on the first call and shared by all bars afterwards.
    static const ObjectPropertyList Properties{{
        ObjectProperty::Of(&ExtendingBarrier::Length)
            .File(key::KeyBarrierMaxLength, Stored::Held, 0, objectfile::MaxExtent)
            .Held(fw::Keys::H, extending_barrier::LengthKeys)
            .TriedFirst(),
        ObjectProperty::Of(&ExtendingBarrier::Channel)
            .File(key::KeyBarrierChannel, Stored::Int)
            .Held(fw::Keys::N, objectfile::ChannelKeys)
            .TriedFirst()
            .Shows(panel::Line1, "Channel: "),
        objectfile::ShownHeight(panel::Line2),
        ObjectProperty::Of(&ExtendingBarrier::Orientation)
            .File(key::KeyBarrierOrientation, Stored::Int, 1, 4)
            .Pressed(fw::Keys::R, extending_barrier::Turn)
            .Shows(panel::Line3, "Orientation: "),
        ObjectProperty::Of(&ExtendingBarrier::Extended)
            .File(key::KeyBarrierExtended, Stored::Bool)
            .Pressed(fw::Keys::F, edit::Toggle())
            .TriedFirst()
            .Shows(panel::Line4, "On: "),
        ObjectProperty{}.Pressed(fw::Keys::R, extending_barrier::PreviewTurn).OnlyOnThePreview(),
    }};
    return Properties;
}

std::shared_ptr<LevelObject> ExtendingBarrier::PlacedFromPreview(LevelObject& preview, fw::Vector2 at, Level&,
                                                                 const EditArrows&) {
    // A preview of another type fails the cast and gives a bar growing down. Length and Extended
    // are not copied; the new bar has their defaults.
    const auto* bar = dynamic_cast<const ExtendingBarrier*>(&preview);
    return std::make_shared<ExtendingBarrier>(at, 0, bar ? bar->Orientation : Down);
}

}  // namespace game
