/*
 * Moves a press head out from its home and back, and kills a player it squeezes. Update runs a
 * cycle of extending, waiting, retracting and waiting; Position travels while Origin marks home,
 * and their distance becomes the rod length in Travel. Contact comes in a vertical and a sideways
 * pass, each with its own flag on the player, so that a second crusher in the same pass is
 * noticed. Drawing picks its layout from the sign of the velocity, with the head at Position and
 * the plate at Origin. The editor keys at the end change the same fields and must move Position
 * and Origin together.
 */
#include "objects/structures/Crusher.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "combat/EffectSupport.h"
#include "fw/SpriteBatch.h"
#include "level/LevelKeys.h"
#include "names/AssetNames.h"
#include "names/KindNames.h"
#include "objects/SolidBlockContact.h"
#include "player/Player.h"
#include "shared/GameState.h"
#include "shared/InputState.h"

namespace game {

namespace {
namespace crusher {
// Two segments of 64 each way, the smallest breadth for which DrawRods has a row of rods.
const fw::Vector2 Size{128.0f, 128.0f};
// The sign and axis give the direction of travel. The stepping code expects one part to be zero.
const fw::Vector2 Velocity{2.0f, 0.0f};
constexpr float Segment = 64.0f;  // world units of one head or plate segment along the breadth
// Its pictures from their corners: the head's and the plate's segments (the left end, the middle,
// the right end), and the rods about their middles, cut to the length they have travelled.
constexpr SpriteSheet HeadSheet{.FrameWidth = 16, .FrameHeight = 30};
constexpr SpriteSheet PlateSheet{.FrameWidth = 16, .FrameHeight = 14};
// The frame height is left out because DrawRods sets it from Travel. The origin is half the width,
// 11 of 22, so a rod is centred on its offset.
constexpr SpriteSheet ThickRod{.FrameWidth = 22, .Origin = {11.0f, 0.0f}};
constexpr SpriteSheet ThinRod{.FrameWidth = 16, .Origin = {8.0f, 0.0f}};
constexpr float HeadDepth = 120.0f;  // world units of the head across the breadth
// A 16-pixel frame covers 64 units, so a pixel is 4 units and the 14-pixel plate is 56 deep;
// starting at 72 it ends at 128.
constexpr float PlateBack = 72.0f;
// The rods' shift lies between the head's, which is none, and the plate's 0.1, so they sort
// between the two.
constexpr float RodShift = 0.05f;
constexpr float PlateShift = 0.1f;
constexpr float PlayerSize = 64.0f;
// Serves twice: as the cap on his rise after a bump from below, and as the rise at which a side no
// longer counts as a wall to cling to.
constexpr float RiseLimit = -12.0f;
constexpr float LandingSpeed = 2.0f;
constexpr float StickPush = 0.4f;
// Draw sections, in drawing order.
constexpr int Up = 0;
constexpr int Down = 1;
constexpr int Left = 2;
constexpr int Right = 3;

struct Rod {
    bool Thick;
    float Offset;  // along the breadth; negative: from the far end (B + offset); 0.5: the middle
};

}  // namespace crusher
}  // namespace

Crusher::Crusher(fw::Vector2 position) {
    Kind = kind::KindCrusher;
    Position = position;
    // Home. It stays while Position travels, and Retract snaps back to it.
    Origin = position;
    Parameter = crusher::Velocity;
    Size = crusher::Size;
    fw::Random& random = GameState::SharedRandom;
    // Draws of 0 to 9 and 0 to 99 give depths from 65.00 to 74.99; 3 and 27 make 68.27. The
    // separate statement fixes which draw comes first.
    const int whole = random.Next(10);
    Depth = static_cast<float>(65.0 + whole + static_cast<double>(random.Next(100)) / 100.0);
    Texture = LoadSheet(asset::AssetCrusherPlate);
    ThickRodTexture = LoadSheet(asset::AssetCrusherThickRod);
    ThinRodTexture = LoadSheet(asset::AssetCrusherThinRod);
    HeadTexture = LoadSheet(asset::AssetCrusherHead);
}

// Elapsed time counts only for the waits. The head moves by a whole Parameter each call, so its
// speed follows the frame rate.
void Crusher::Update(const fw::GameTime& gameTime) {
    const int ms = FrameMs(gameTime);
    switch (State) {
        case StateExtending:
            Extend();
            break;
        case StateWaitingExtended:
            Timer += ms;
            // The test is strict: with a wait of 500 and frames of 16 ms, 31 frames make 496 and
            // the 32nd, at 512, ends it.
            if (Timer > ExtendedWait) State = StateRetracting;
            break;
        case StateRetracting:
            Retract();
            break;
        case StateWaitingHome:
            Timer += ms;
            if (Timer > HomeWait) State = StateExtending;
            break;
        default:
            break;
    }
    // Runs after the state step, so the rods fit the position the head has just taken.
    StepTravel();
}

// The first move past the reach ends the extension, clamped back to the reach.
void Crusher::Extend() {
    const fw::Vector2 v = Parameter;
    // The reach is the area less the head's own depth. With a reach of 0 the first step already
    // ends the extension.
    const float reachX = Size.X - HeadDepth;
    const float reachY = Size.Y - HeadDepth;
    Position = Position + v;
    // One branch at most is taken, so only one axis is clamped. Landing exactly on the reach does
    // not count: at reach 64 and speed 2, step 32 arrives at 64 and step 33 goes to 66, is pulled
    // back and starts the wait.
    if (v.Y < 0.0f && Position.Y < Origin.Y - reachY)
        Position.Y = Origin.Y - reachY;
    else if (v.X > 0.0f && Position.X > Origin.X + reachX)
        Position.X = Origin.X + reachX;
    else if (v.Y > 0.0f && Position.Y > Origin.Y + reachY)
        Position.Y = Origin.Y + reachY;
    else if (v.X < 0.0f && Position.X < Origin.X - reachX)
        Position.X = Origin.X - reachX;
    else
        return;
    // Reached only after a clamp. Timer is shared by both waits, so it must start from 0 here.
    Timer = 0;
    State = StateWaitingExtended;
}

void Crusher::Retract() {
    const fw::Vector2 v = Parameter;
    Position = Position - v;
    // The mirror of Extend's tests, with home as the limit. From X 101 at speed 3 with home at
    // 100, the head steps to 98 and is set back to 100, so no error builds up over the cycles.
    if ((v.Y < 0.0f && Position.Y > Origin.Y) || (v.X > 0.0f && Position.X < Origin.X) ||
        (v.Y > 0.0f && Position.Y < Origin.Y) || (v.X < 0.0f && Position.X > Origin.X)) {
        Timer = 0;
        State = StateWaitingHome;
        Position = Origin;
    }
}

// A later axis overrides an earlier one; with no velocity the last value is worked again (to 1).
void Crusher::StepTravel() {
    const fw::Vector2 v = Parameter;
    int distance = Travel;
    // Each coordinate is truncated before subtracting, so 10.5 to 12.25 counts as 2, not 1.75.
    if (v.Y < 0.0f) distance = fw::Trunc(Origin.Y) - fw::Trunc(Position.Y);
    if (v.Y > 0.0f) distance = fw::Trunc(Position.Y) - fw::Trunc(Origin.Y);
    if (v.X < 0.0f) distance = fw::Trunc(Origin.X) - fw::Trunc(Position.X);
    if (v.X > 0.0f) distance = fw::Trunc(Position.X) - fw::Trunc(Origin.X);
    // Four units make one picture pixel, and the added 1 keeps a rod at least one pixel long: a
    // distance of 50 gives 13, and 0 gives 1.
    Travel = distance / 4 + 1;
}

void Crusher::OnTouch(const std::string& axis) {
    if (axis == Player::AxisVertical)
        TouchVertically();
    else
        TouchSideways();
}

// A second crusher in the same pass, or being pressed into the floor or a ceiling, kills.
void Crusher::TouchVertically() {
    Player* p = GameState::PlayerInstance.get();
    if (!p) return;
    // Set on each way out below, so finding it set means something has already pressed him in this
    // pass. It has to be cleared between passes, or one crusher would kill on its second touch.
    if (p->CrushFlagA) {
        p->Die();
        return;
    }
    // With the crusher at Y 300 and 128 high, a player at 290 has his middle at 322, inside, and
    // is left alone; at 250 the middle is 282, so he is put on top at 236.
    const float middle = p->Position.Y + crusher::PlayerSize / 2.0f;
    if (Position.Y <= middle && middle <= Position.Y + Size.Y) {
        // Mostly inside it: the side pass sorts him out.
        p->CrushFlagA = true;
        return;
    }
    if (p->Position.Y > Position.Y) {
        p->Position.Y = Position.Y + Size.Y;
        if (p->Velocity.Y < crusher::RiseLimit) p->Velocity.Y = crusher::RiseLimit;
        // He has just been moved to the underside, so still being on the ground means the floor
        // holds him there.
        if (p->OnGround && p->DeathTimer < 1.0f) p->Die();
    } else {
        // A bumped head means there is a ceiling above the crusher he stands on.
        if (p->HeadBump) p->Die();
        // OnGround is set again at each touch, so the dust depends on WasOnGround and does not
        // repeat while he stands here.
        if (!p->WasOnGround) p->SpawnLandingDust();
        p->OnGround = true;
        p->DoubleJumpUsed = false;
        p->Boosting = false;
        // He keeps a small downward speed instead of the zero that the conveyor block gives.
        p->Velocity.Y = crusher::LandingSpeed;
        p->FallTerm = crusher::LandingSpeed;
        p->Position.Y = Position.Y - crusher::PlayerSize;
    }
    p->CrushFlagA = true;
}

// Pushed out sideways; pushed into a wall on the other side, or by a second crusher, he dies.
void Crusher::TouchSideways() {
    Player* p = GameState::PlayerInstance.get();
    if (!p) return;
    // A flag of its own, so that one crusher touching him in both passes is not taken for two.
    if (p->CrushFlagB) {
        p->Die();
        return;
    }
    const float middle = p->Position.X + crusher::PlayerSize / 2.0f;
    // The same test across. When his middle is inside on both axes, neither pass moves him.
    if (Position.X <= middle && middle <= Position.X + Size.X) {
        p->CrushFlagB = true;
        return;
    }
    SolidBlockContact::WallSlide(Position.Y);
    // Only an airborne, unboosted player may cling: a vertical speed of -3 allows it, -15 does
    // not.
    const bool wallFlag = !p->OnGround && !p->Boosting && p->Velocity.Y > crusher::RiseLimit;
    if (p->Position.X > Position.X) {
        p->Position.X = Position.X + Size.X - 8.0f;
        // Pushed right with a wall already on his right, he is crushed. The opposite flag is read
        // here, and the crusher sets only the flag for its own side.
        if (p->WallRight)
            p->Die();
        else if (wallFlag)
            p->WallLeft = true;
    } else {
        if (p->WallLeft)
            p->Die();
        else if (wallFlag)
            p->WallRight = true;
        const bool holds = p->OnGround || InputState::KeyDown(InputState::RightKey) ||
                           InputState::CurrentPadState.ThumbSticks.Left.X > crusher::StickPush;
        // 56 is the 8 inset plus the 48 box, which puts him flush. In the air and not pressing
        // right, he gets one unit of gap.
        p->Position.X = holds ? Position.X - 56.0f : Position.X - 57.0f;
    }
    p->CrushFlagB = true;
}

// With no velocity nothing is drawn, and a velocity on both axes would draw two sections.
void Crusher::Draw(fw::SpriteBatch& batch) {
    if (Parameter.Y < 0.0f) DrawSection(batch, crusher::Up);
    if (Parameter.Y > 0.0f) DrawSection(batch, crusher::Down);
    if (Parameter.X < 0.0f) DrawSection(batch, crusher::Left);
    if (Parameter.X > 0.0f) DrawSection(batch, crusher::Right);
}

void Crusher::DrawSection(fw::SpriteBatch& batch, int section) const {
    const bool vertical = section == crusher::Up || section == crusher::Down;
    const float w = Size.X;
    const float h = Size.Y;
    // The breadth is the side across the travel: the width for an up or down mover, the height for
    // a sideways one.
    const float breadth = vertical ? w : h;
    const float segments = breadth / crusher::Segment;
    for (int i = 0; static_cast<float>(i) < segments; ++i) {
        const bool leftEnd = i == 0;
        // This needs a breadth of whole segments: 192 gives pieces 0, 1 and 2 with 2 as the right
        // end, but 160 gives 2.5 segments and no index equals 1.5.
        const bool rightEnd = !leftEnd && static_cast<float>(i) == segments - 1.0f;
        const int segment = leftEnd ? 0 : rightEnd ? 2 : 1;
        const float along = 64.0f * static_cast<float>(i);
        fw::Vector2 headAt;
        fw::Vector2 plateAt;
        float rotation = 0.0f;
        fw::SpriteEffects effects = fw::SpriteEffects::None;
        switch (section) {
            case crusher::Up:
                headAt = Position + fw::Vector2(rightEnd ? w - 64.0f : along, 0.0f);
                // Measured from Origin, so the plate stays at home while the head, measured from
                // Position, moves away.
                plateAt = Origin + fw::Vector2(rightEnd ? w - 64.0f : along, crusher::PlateBack);
                break;
            case crusher::Down:
                headAt = Position + fw::Vector2(rightEnd ? w - 64.0f : along, h - crusher::HeadDepth);
                plateAt = Origin + fw::Vector2(rightEnd ? w - 64.0f : along, h - HeadDepth);
                effects = fw::SpriteEffects::FlipVertically;
                break;
            default: {
                const float headX = section == crusher::Left ? 0.0f : w - crusher::HeadDepth;
                const float plateX = section == crusher::Left ? crusher::PlateBack : w - HeadDepth;
                // Turned by -90 degrees, a piece runs upward from its anchor, so the anchor is the
                // lower edge of its slot. At height 256 the left end sits at 256 and the right end
                // at 64.
                const float headY = leftEnd ? h : rightEnd ? 64.0f : h - along;
                // The middle plates fill the same slots in the opposite order: at height 256 they
                // go to 128 and then 192, the heads to 192 and then 128.
                const float plateY = leftEnd ? h : rightEnd ? 64.0f : 64.0f + along;
                headAt = Position + fw::Vector2(headX, headY);
                plateAt = Origin + fw::Vector2(plateX, plateY);
                rotation = -fw::PiOver2;
                if (section == crusher::Right) effects = fw::SpriteEffects::FlipVertically;
                break;
            }
        }
        DrawFrame(batch, HeadTexture, crusher::HeadSheet, headAt, segment,
                  {.Rotation = rotation, .Effects = effects, .Depth = Depth});
        DrawFrame(batch, Texture, crusher::PlateSheet, plateAt, segment,
                  {.Rotation = rotation, .Effects = effects, .Depth = Depth + crusher::PlateShift});
    }
    DrawRods(batch, section, breadth);
}

// The rods of a row for its segment count, centred on their offsets.
void Crusher::DrawRods(fw::SpriteBatch& batch, int section, float breadth) const {
    // A marker, not a distance. It is compared exactly, which works because the rows store this
    // same constant.
    constexpr float Mid = 0.5f;
    // Indexed by the number of segments. Rows 0 and 1 are empty to keep the index equal to the
    // count.
    static const std::vector<crusher::Rod> Rows[] = {
        {},
        {},
        {{true, 64.0f}},
        {{false, 64.0f}, {false, -64.0f}},
        {{true, 64.0f}, {true, -64.0f}},
        {{false, 64.0f}, {false, -64.0f}, {true, Mid}},
        {{true, 64.0f}, {false, Mid}, {true, -64.0f}},
        {{true, 64.0f}, {false, 176.0f}, {false, -176.0f}, {true, -64.0f}},
        {{false, 64.0f}, {false, -64.0f}, {true, 160.0f}, {true, -160.0f}, {false, Mid}},
        {{true, 64.0f}, {false, 176.0f}, {true, Mid}, {false, -176.0f}, {true, -64.0f}},
        {{false, 64.0f}, {false, -64.0f}, {true, 160.0f}, {true, -160.0f}, {false, 272.0f}, {false, -272.0f}},
    };
    const int n = fw::Trunc(breadth) / 64;
    // Also keeps the index within the table's eleven rows. A breadth of 704 gives 11, so head and
    // plate are drawn without rods.
    if (n < 2 || n > 10) return;
    const float depth = Depth + crusher::RodShift;
    for (const crusher::Rod& rod : Rows[n]) {
        // For a breadth of 320, row 5 puts thin rods at 64 and 256 (320 - 64) and a thick one at
        // 160.
        const float offset = rod.Offset == Mid ? breadth / 2.0f : rod.Offset < 0.0f ? breadth + rod.Offset : rod.Offset;
        const SpriteSheet& sheet = rod.Thick ? crusher::ThickRod : crusher::ThinRod;
        const std::shared_ptr<fw::Texture2D>& texture = rod.Thick ? ThickRodTexture : ThinRodTexture;
        fw::Vector2 at;
        float rotation = 0.0f;
        fw::SpriteEffects effects = fw::SpriteEffects::None;
        switch (section) {
            case crusher::Up:
                // An up-mover's rods begin at the back edge of the head and run down toward the
                // plate.
                at = Position + fw::Vector2(offset, crusher::HeadDepth);
                break;
            case crusher::Down:
                // The rod is drawn downward from its anchor, so the anchor is moved back by its
                // length to make it end at the head. With height 256 and Travel 10 it starts at
                // 256 - 120 - 40 = 96 and ends at 136.
                at = Position + fw::Vector2(offset, static_cast<float>(fw::Trunc(Size.Y)) - crusher::HeadDepth -
                                                        PixelScale * static_cast<float>(Travel));
                effects = fw::SpriteEffects::FlipVertically;
                break;
            case crusher::Left:
                at = Position + fw::Vector2(crusher::HeadDepth, offset);
                // This turn points the rod's length to the right, back toward home; the
                // right-mover's opposite turn points it left.
                rotation = -fw::PiOver2;
                break;
            default:
                at = Position + fw::Vector2(static_cast<float>(fw::Trunc(Size.X)) - crusher::HeadDepth, offset);
                rotation = fw::PiOver2;
                break;
        }
        DrawFrame(batch, texture, sheet.WithFrameSize(sheet.FrameWidth, Travel), at, 0,
                  {.Rotation = rotation, .Effects = effects, .Depth = depth});
    }
}

void Crusher::DrawPreview(fw::SpriteBatch& batch, fw::Vector2 at) {
    DrawFrame(batch, GameState::BlankTexture, SizeBox(), at, 0, {.Depth = Depth});
}

namespace {
namespace crusher {
constexpr float AreaTile = 64.0f;
constexpr float EditStep = 0.5f;    // velocity and fine place, world units
constexpr float HeadSize = 128.0f;  // the box it travels with
constexpr int WaitStep = 500;       // ms
constexpr int LastPhase = 3;

// W: the swept area grows or shrinks by a tile; for a down- or right-mover the home side moves with
// it, so the far end stays put.
void AreaKeys(Crusher& c, const EditArrows& k) {
    const fw::Vector2 v = c.Parameter;
    fw::Vector2& size = c.Size;
    // Body and home shift by the same amount, so the distance already travelled is kept.
    const auto moveHome = [&](fw::Vector2 d) {
        c.Position += d;
        c.Origin += d;
    };
    const auto sideways = [&] {
        if (k.Left) size.X -= AreaTile;
        if (k.Right) size.X += AreaTile;
    };
    const auto upright = [&] {
        if (k.Up) size.Y -= AreaTile;
        if (k.Down) size.Y += AreaTile;
    };
    if (v.Y > 0.0f) {
        // Up grows the area here, while it shrinks it in upright. From top 300 and height 128, Up
        // gives top 236 and height 192, and the bottom stays at 428.
        if (k.Up) size.Y += AreaTile, moveHome({0.0f, -AreaTile});
        if (k.Down) size.Y -= AreaTile, moveHome({0.0f, AreaTile});
        sideways();
    } else if (v.Y < 0.0f || v.X < 0.0f) {
        upright();
        sideways();
    } else if (v.X > 0.0f) {
        upright();
        if (k.Left) size.X += AreaTile, moveHome({-AreaTile, 0.0f});
        if (k.Right) size.X -= AreaTile, moveHome({AreaTile, 0.0f});
    }
}

// E: each arrow steps the velocity along its axis and stops the other.
void VelocityKeys(Crusher& c, const EditArrows& k) {
    // When two axes are pressed together the later line wins: Up with Right from rest ends at
    // (0.5, 0). This keeps the single axis that Extend relies on.
    fw::Vector2& v = c.Parameter;
    if (k.Up) v.Y -= EditStep, v.X = 0.0f;
    if (k.Down) v.Y += EditStep, v.X = 0.0f;
    if (k.Left) v.X -= EditStep, v.Y = 0.0f;
    if (k.Right) v.X += EditStep, v.Y = 0.0f;
}

// R: Up and Down the wait at the far end, Left and Right the wait at home.
void WaitKeys(Crusher& c, const EditArrows& k) {
    // Held on the far wait's property, but it changes the home wait too, which has no key of its
    // own in the list.
    if (k.Up) c.ExtendedWait += WaitStep;
    if (k.Down) c.ExtendedWait -= WaitStep;
    if (k.Left) c.HomeWait -= WaitStep;
    if (k.Right) c.HomeWait += WaitStep;
}

// P: the body and its home move by half a unit.
void PlaceKeys(Crusher& c, const EditArrows& k) {
    const fw::Vector2 before = c.Position;
    if (k.Up) c.Position.Y -= EditStep;
    if (k.Down) c.Position.Y += EditStep;
    if (k.Left) c.Position.X -= EditStep;
    if (k.Right) c.Position.X += EditStep;
    // Adding the change, not copying the position, keeps the travelled distance. If home stayed
    // behind, Retract would take the head back to the old place.
    c.Origin += c.Position - before;
}

// Whole tiles of travel beyond the head, toward zero.
std::string TravelTiles(float size) { return std::to_string(fw::Trunc((size - HeadSize) / AreaTile)); }

// Completes the panel's "Travel X: " label: an area of 256 by 128 reads "Travel X: 2 Y: 0".
std::string TravelText(Crusher& c) { return TravelTiles(c.Size.X) + " Y: " + TravelTiles(c.Size.Y); }

// A phase of 1 or 2 starts it at the far end of its travel along its velocity.
void StartsInPhase(Crusher& c, LevelFileContext&) {
    // The stored phase is used directly as the state, so the phase numbers have to match the State
    // constants.
    c.State = c.StartState;
    if (c.StartState != 1 && c.StartState != 2) return;
    // The branches come in the same order as in Extend. A right-mover with home X 100 and width
    // 256 starts at 100 + 128 = 228.
    const fw::Vector2 velocity = c.Parameter;
    if (velocity.Y < 0.0f)
        c.Position.Y = c.Origin.Y - (c.Size.Y - HeadSize);
    else if (velocity.X > 0.0f)
        c.Position.X = c.Origin.X + (c.Size.X - HeadSize);
    else if (velocity.Y > 0.0f)
        c.Position.Y = c.Origin.Y + (c.Size.Y - HeadSize);
    else if (velocity.X < 0.0f)
        c.Position.X = c.Origin.X - (c.Size.X - HeadSize);
}
}  // namespace crusher
}  // namespace

const ObjectPropertyList& Crusher::FileProperties() {
    using namespace key;
    // Built once, on the first call. The start phase is read after the other properties because
    // StartsInPhase works from the velocity and the size.
    static const ObjectPropertyList Properties = [] {
        ObjectPropertyList list{{
            objectfile::KeptVector(objectfile::VectorKept::Both)
                .Held(fw::Keys::E, crusher::VelocityKeys)
                .Shows(panel::Line2, "Velocity: "),
            objectfile::Box(objectfile::BoxPart::Both)
                .Held(fw::Keys::W, crusher::AreaKeys)
                .ShowsMade(panel::Line1, "Travel X: ", crusher::TravelText),
            ObjectProperty::Of(&Crusher::ExtendedWait)
                .File(KeyCrusherWaitFar, Stored::Int)
                .Held(fw::Keys::R, crusher::WaitKeys)
                .Shows(panel::Line3, "Far wait: "),
            ObjectProperty::Of(&Crusher::HomeWait)
                .File(KeyCrusherWaitHome, Stored::Int)
                .Shows(panel::Line4, "Home wait: "),
            ObjectProperty::Of(&Crusher::StartState)
                .File(KeyCrusherStartState, Stored::Int, 0, crusher::LastPhase)
                .ReadAfterOthers()
                .ThenOnRead(crusher::StartsInPhase)
                .Pressed(fw::Keys::T, edit::Cycle(1, 0, crusher::LastPhase))
                .Shows(panel::Line5, "Start phase: "),
            ObjectProperty::Of(&LevelObject::Position).Held(fw::Keys::P, crusher::PlaceKeys),
        }};
        using K = fw::Keys;
        // The list puts the velocity's E before the box's W, so the order in which the letters are
        // tried is given separately, with W first.
        TryLettersInOrder(list.Values, {K::W, K::E, K::R, K::T, K::P});
        return list;
    }();
    return Properties;
}

}  // namespace game
