#include "objects/structures/Elevator.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "fw/Log.h"
#include "fw/SpriteBatch.h"
#include "level/LevelFileContext.h"
#include "level/LevelKeys.h"
#include "names/AssetNames.h"
#include "names/CueNames.h"
#include "names/KindNames.h"
#include "names/LogNames.h"
#include "player/Player.h"
#include "shared/GameState.h"
#include "shared/InputState.h"

namespace game {

namespace {
namespace elevator {
const fw::Vector2 Size{128.0f, 64.0f};
const fw::Vector2 Rail{256.0f, 256.0f};  // rail drawn below the last stop, above the first
constexpr float Depth = 63.76f;
constexpr float DoorDepth = 70.738f;
// Its pictures from their corners: the car's frames, the rail's (animated while it travels), and the
// door, drawn whole while it travels and cut to how far it has closed or opened otherwise.
constexpr SpriteSheet CarSheet{.FrameWidth = 32, .FrameHeight = 41, .Animation = {.FrameMs = 500.0f, .Last = 4}};
constexpr SpriteSheet RailSheet{.FrameWidth = 16, .FrameHeight = 16, .Animation = {.FrameMs = 100.0f, .Last = 7}};
constexpr SpriteSheet DoorSheet{.FrameWidth = 26};
constexpr float CarRise = 120.0f;  // the car's sprite starts this far above its box
constexpr float RailShift = 32.0f;
constexpr float RailSegment = 64.0f;
constexpr float DoorGrowth = 0.017f;  // door pixels per ms of the door timer
const fw::Vector2 DoorShift{12.0f, -64.0f};
constexpr float RiderRight = 34.0f;  // a held player is walked between these past the car's X
constexpr float RiderLeft = 30.0f;
constexpr float RiderWalk = 2.0f;
constexpr float RiderSpan = 68.0f;  // he stands over the car from its X to its width less this
constexpr float ArrivalShift = 32.0f;
constexpr int PromptAction = 1;
}  // namespace elevator
}  // namespace

Elevator::Elevator(fw::Vector2 position) {
    Kind = kind::KindElevator;
    Position = position;
    Parameter = elevator::Rail;
    Size = elevator::Size;
    Depth = elevator::Depth;
    Stops = {position, position, position};
    Texture = LoadSheet(asset::AssetElevatorCar);
    DoorTexture = LoadSheet(asset::AssetElevatorDoor);
    RailTexture = LoadSheet(asset::AssetElevatorRail);
}

int Elevator::ClampStop(int stop) const {
    const int last = LastStop < 0 ? 0 : (LastStop > 2 ? 2 : LastStop);
    return stop < 0 ? 0 : (stop > last ? last : stop);
}

void Elevator::StandAt(int stop) {
    StartStop = TargetStop = ClampStop(stop);
    Position = Stops[static_cast<size_t>(TargetStop)];
}

void Elevator::ArriveWith(Player& player, int atStop, int toStop) {
    State = StateTravelling;
    StateTimer = DoorMs;
    player.Scripted = true;
    player.ActivityTimer = 0;
    Position = Stops[static_cast<size_t>(ClampStop(atStop))];
    TargetStop = ClampStop(toStop);
    Target = Stops[static_cast<size_t>(TargetStop)];
    player.Position = fw::Vector2(Position.X + elevator::ArrivalShift, Position.Y - RideAbove);
}

void Elevator::OnTouch(const std::string&) {
    Player* p = GameState::PlayerInstance.get();
    if (!p) return;
    p->OnGround = true;
    p->DoubleJumpUsed = true;  // no double jump from the car
    p->Velocity.Y = 1.0f;
    p->FallTerm = 1.0f;
    p->Position.Y = Position.Y - StandAbove;
    if (!(p->Position.X > Position.X && p->Position.X < Position.X + Size.X - elevator::RiderSpan)) return;
    p->TalkPrompt = elevator::PromptAction;
    if (!InputState::ActionSpacePressed()) return;
    if (!Enabled) {
        GameState::PlaySound(cue::CueElevatorRefuse, Position);
        return;
    }
    // From the last stop up, from the first down; at the middle stop the car stays.
    int next = TargetStop;
    if (Position == Stops[2]) {
        next = TargetStop - 1;
    } else if (Position == Stops[0]) {
        next = TargetStop + 1;
        fw::Log::Line(log::LogElevatorRideDown);
    } else {
        return;
    }
    // A press that would take the car past its stops is ignored.
    if (next != ClampStop(next)) return;
    TargetStop = next;
    StartRide(*p);
}

void Elevator::StartRide(Player& p) {
    p.PromptAlpha = 0;
    State = StateClosing;
    p.Scripted = true;
    p.ActivityTimer = 0;
    Target = Stops[static_cast<size_t>(TargetStop)];
    RideByPlayer = true;
    GameState::PlaySound(cue::CueElevatorStart, Position);
}

void Elevator::Update(const fw::GameTime& gameTime) {
    const float ms = static_cast<float>(FrameMs(gameTime));
    Player* p = GameState::PlayerInstance.get();
    if (State >= StateClosing && p) {
        p->PromptAlpha = 0;
        p->Position.Y = Position.Y - StandAbove;
        if (p->Position.X > Position.X + elevator::RiderRight)
            p->Position.X -= elevator::RiderWalk;
        else if (p->Position.X < Position.X + elevator::RiderLeft)
            p->Position.X += elevator::RiderWalk;
    }
    Advance(RailClock, elevator::RailSheet, ms);
    Advance(Clock(), elevator::CarSheet, ms);
    if (State == StateClosing) {
        StateTimer += ms;
        if (StateTimer > DoorMs) {
            StateTimer = DoorMs;
            State = StateTravelling;
        }
    } else if (State == StateTravelling && p) {
        Travel(*p);
    } else if (State == StateOpening) {
        StateTimer -= ms;
        if (StateTimer < 0.0f) {
            StateTimer = 0.0f;
            State = StateIdle;
            if (p) p->Scripted = false;
        }
    }
}

// Within one step of the target the car settles on it, so a stop off the 4-unit step is reached too.
void Elevator::Travel(Player& p) {
    const float gap = Target.Y - Position.Y;
    if (std::fabs(gap) <= TravelStep)
        Position = Target;
    else
        Position.Y += gap > 0.0f ? TravelStep : -TravelStep;
    p.Position.Y = Position.Y - RideAbove;
    if (Position != Target) return;
    State = StateOpening;
    if (!RideByPlayer) GameState::PlaySound(cue::CueElevatorArrive, Position);
}

void Elevator::Draw(fw::SpriteBatch& batch) {
    const int railFrame = State == StateTravelling ? RailClock.Frame : 0;
    const float bottom = Stops[static_cast<size_t>(ClampStop(LastStop))].Y + Parameter.X;
    // Bounded: a rail drawn past this many segments is a broken level, not a longer shaft.
    constexpr int MostSegments = 400;
    float y = static_cast<float>(static_cast<int>(Stops[0].Y) - static_cast<int>(Parameter.Y));
    for (int n = 0; bottom > y && n < MostSegments; ++n, y += elevator::RailSegment)
        DrawFrame(batch, RailTexture, elevator::RailSheet, fw::Vector2(Position.X + elevator::RailShift, y), railFrame,
                  {.Depth = Depth - 5.0f});
    DrawPreview(batch, Position);
    if (State == StateIdle) return;
    const fw::Vector2 door = Position + elevator::DoorShift;
    if (State == StateTravelling)
        DrawFrame(batch, DoorTexture, WholePicture, door, 0, {.Depth = elevator::DoorDepth});
    else
        DrawFrame(batch, DoorTexture,
                  elevator::DoorSheet.WithFrameSize(elevator::DoorSheet.FrameWidth,
                                                    static_cast<int>(elevator::DoorGrowth * StateTimer)),
                  door, 0, {.Depth = elevator::DoorDepth});
}

void Elevator::DrawPreview(fw::SpriteBatch& batch, fw::Vector2 at) {
    DrawFrame(batch, Texture, elevator::CarSheet, at + fw::Vector2(0.0f, -elevator::CarRise), Frame, {.Depth = Depth});
}

namespace {
namespace elevator {

constexpr float StopStep = 64.0f;
constexpr float StopStepFine = 4.0f;  // Shift gives the fine step here
constexpr float ShaftStep = 64.0f;

// H: Up and Down tune the shaft's first number, Left and Right its second.
void ShaftKeys(fw::Vector2& shaft, const EditArrows& k) {
    if (k.Up) shaft.X += ShaftStep;
    if (k.Down) shaft.X -= ShaftStep;
    if (k.Left) shaft.Y -= ShaftStep;
    if (k.Right) shaft.Y += ShaftStep;
}

// The level builder stands the car at its start stop: it stays one of the three.
void KeepsAStop(Elevator& e) { e.StartStop = std::clamp(e.StartStop, 0, e.LastStop); }

// Read after the stops: the car stands at the start stop, held to the stops.
void StandAtStart(Elevator& e, LevelFileContext& c) {
    if (e.StartStop < 0 || e.StartStop > e.LastStop)
        c.Warn("start stop " + std::to_string(e.StartStop) + " held to its stops");
    e.StandAt(e.StartStop);
}

// A stop's place, X then Y; its height is tuned under `key` and named on the panel's `line`.
void AddStop(std::vector<ObjectProperty>& values, size_t stop, const std::array<const char*, 2>& names, fw::Keys key,
             int line, const char* shown) {
    values.push_back(ObjectProperty::Of(&Elevator::Stops, stop, Axis::X).File(names[0], Stored::Whole));
    values.push_back(ObjectProperty::Of(&Elevator::Stops, stop, Axis::Y)
                         .File(names[1], Stored::Whole)
                         .Held(key, edit::UpDown(-StopStep, -StopStepFine))
                         .ShowsText(line, shown));
}

}  // namespace elevator
}  // namespace

const ObjectPropertyList& Elevator::FileProperties() {
    using namespace key;
    using K = fw::Keys;
    static const ObjectPropertyList Properties = [] {
        ObjectPropertyList list{{
            objectfile::KeptVector(objectfile::VectorKept::Both)
                .Held(K::H, elevator::ShaftKeys)
                .ShowsText(panel::ShaftLine, "Shaft: H"),
        }};
        elevator::AddStop(list.Values, 0, {KeyElevatorStop1X, KeyElevatorStop1Y}, K::Q, panel::Line2, "Stop 1: Q");
        elevator::AddStop(list.Values, 1, {KeyElevatorStop2X, KeyElevatorStop2Y}, K::W, panel::Line3, "Stop 2: W");
        elevator::AddStop(list.Values, 2, {KeyElevatorStop3X, KeyElevatorStop3Y}, K::E, panel::Line4, "Stop 3: E");
        list.Values.push_back(ObjectProperty::Of(&Elevator::StartStop)
                                  .File(KeyElevatorStart, Stored::Int)
                                  .ReadAfterOthers()
                                  .ThenOnRead(elevator::StandAtStart)
                                  .Held(K::T, edit::UpDown(-1))
                                  .ThenOnKey(elevator::KeepsAStop)
                                  .Shows(panel::Line5, "Start stop: "));
        TryLettersInOrder(list.Values, {K::Q, K::W, K::E, K::T, K::H});
        return list;
    }();
    return Properties;
}

}  // namespace game
