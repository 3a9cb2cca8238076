/*
 * Carries the player between two stations, at both of which the resting platform can be boarded.
 * ArriveAtStation finds the station under his feet, moves the platform there and sets it off
 * unless Countdown is still running; both Update and OnTouch call it, but only OnTouch lands him.
 * While Travelling is set, Update eases the platform to the far station and OnTouch carries him
 * along. Direction is -1 for the trip from A to B and 1 for the way back.
 */
#include "objects/structures/FerryPlatform.h"

#include "combat/Particle.h"
#include "level/LevelKeys.h"
#include "names/AssetNames.h"
#include "names/KindNames.h"
#include "objects/OneWayLanding.h"
#include "objects/structures/ShuttleSupport.h"
#include "player/Player.h"
#include "shared/GameState.h"

namespace game {

namespace {
namespace ferry_platform {
constexpr OneWayRule TravellingRule{-10.0f, 50, 14, 7};
constexpr OneWayRule StationRule{-10.0f, 54, 14, 7};
constexpr float LandingSpeed = 4.0f;
constexpr float LandingFallTerm = 1.0f;
constexpr int LockFrames = 10;  // the one-way lock of a drop through it
constexpr int DropFrames = 3;   // ...and the drop-through timer
constexpr float StreamBelow = 38.0f;
constexpr int StreamInset = 16;
const fw::Vector2 StreamFall{0.0f, 2.0f};
const fw::Color StreamColour(50, 200, 200);
}  // namespace ferry_platform
}  // namespace

FerryPlatform::FerryPlatform(fw::Vector2 pointA, fw::Vector2 pointB, int segments) : PointA(pointA), PointB(pointB) {
    Kind = kind::KindFerryPlatformStored;
    Texture = LoadSheet(asset::AssetShuttlePlatform);
    Position = pointA;
    // The width is a whole number of segments, and both stations share it.
    Size = fw::Vector2(static_cast<float>(segments) * shuttle::Segment, 32.0f);
    Depth = 40.0f;
}

// A positive value in either drop timer lets him pass, so a drop begun in DropKeys is not undone
// by the next touch.
bool FerryPlatform::MayLand(const Player& p) const { return p.DropThrough < 1 && p.DropThroughB < 1; }

// A station under his feet becomes the platform's place and sets it off unless it waits; B is
// looked at only while it has not set off from A.
bool FerryPlatform::ArriveAtStation(const Player& p) {
    bool arrived = false;
    const struct {
        fw::Vector2 At;
        int Heading;
    } stations[] = {{PointA, -1}, {PointB, 1}};
    for (const auto& s : stations) {
        // Once station A has set the platform off, Travelling makes the loop skip B, which would
        // otherwise be able to move it again.
        if (Travelling || !oneway::FeetOnStrip(p, s.At, Size.X, ferry_platform::StationRule)) continue;
        Position = s.At;
        Direction = s.Heading;
        // During the wait the platform still takes its place and the call still returns true, so
        // he can stand on it without leaving.
        if (Countdown < 1) Travelling = true;
        arrived = true;
    }
    return arrived;
}

void FerryPlatform::Update(const fw::GameTime&) {
    // Counted down before the station check, so a count of 1 reaches 0 and allows a start in the
    // same update.
    if (Countdown > 0) --Countdown;
    if (Travelling) {
        Stream(Position, ferry_platform::StreamFall + Parameter);
        // On arrival the direction is turned round and the platform rests; the early return leaves
        // the station check to the next update.
        if (shuttle::EaseToward(*this, Direction == -1 ? PointB : PointA, Speed)) {
            Direction = -Direction;
            Travelling = false;
        }
        return;
    }
    const Player* p = GameState::PlayerInstance.get();
    if (p && MayLand(*p) && oneway::MayLand(*p, ferry_platform::StationRule)) ArriveAtStation(*p);
    Stream(PointA, ferry_platform::StreamFall);
    Stream(PointB, ferry_platform::StreamFall);
}

void FerryPlatform::OnTouch(const std::string&) {
    Player* p = GameState::PlayerInstance.get();
    if (!p || !MayLand(*p)) return;
    if (Travelling) {
        if (!oneway::Meets(*p, Position, Size.X, ferry_platform::TravellingRule)) return;
        // He is moved by Parameter before landing, so he goes along with the platform instead of
        // being left behind.
        p->Position = p->Position + Parameter;
        oneway::Land(*p, Position.Y, ferry_platform::LandingSpeed, ferry_platform::LandingFallTerm);
        DropKeys(*p);
        // Riding keeps the wait topped up, so the platform does not head straight back with him on
        // arrival.
        if (Countdown < StayFrames) Countdown = StayFrames;
        return;
    }
    // At rest the platform stands wherever he lands: either station.
    if (!oneway::MayLand(*p, ferry_platform::StationRule) || !ArriveAtStation(*p)) return;
    oneway::Land(*p, Position.Y, ferry_platform::LandingSpeed, ferry_platform::LandingFallTerm);
    DropKeys(*p);
    // Set only after ArriveAtStation has tested it; set earlier, it would block every start. Each
    // landing at rest renews it, so the wait runs out only once he has stepped off.
    Countdown = StayFrames;
}

void FerryPlatform::DropKeys(Player& p) {
    if (!oneway::DropKeysPressed()) return;
    p.DropThrough = ferry_platform::LockFrames;
    p.DropThroughB = ferry_platform::DropFrames;
}

// A fleck of the stream under the platform at `from`, somewhere along its width.
void FerryPlatform::Stream(fw::Vector2 from, fw::Vector2 velocity) {
    fw::Random& r = GameState::SharedRandom;
    // Keeps flecks 16 away from both ends: a width of 128 gives offsets from 16 to 112. The width
    // must exceed 32 for the range to make sense.
    const int x = r.Next(ferry_platform::StreamInset, static_cast<int>(Size.X) - ferry_platform::StreamInset);
    const float fade = static_cast<float>(r.Next(100, 255));
    const int depth = static_cast<int>(Depth);
    // With the constructor's depth of 40 the layer starts at 30.452 and stays below 40, apart from
    // the platform's own tiles.
    const float layer = static_cast<float>(r.Next(depth - 10, depth - 1)) + 0.452f;
    GameState::Particles.push_back(
        std::make_shared<Particle>(from + fw::Vector2(static_cast<float>(x), ferry_platform::StreamBelow), velocity, 1,
                                   1, fade, ferry_platform::StreamColour, 1, kind::KindParticleFleck, layer, 2));
}

void FerryPlatform::Draw(fw::SpriteBatch& batch) {
    if (Travelling) {
        shuttle::DrawTiles(batch, Texture, Position, Size.X, 0, Depth);
        return;
    }
    // At rest both stations show a platform, whichever of them Position is at, because either can
    // be boarded.
    shuttle::DrawTiles(batch, Texture, PointA, Size.X, 0, Depth);
    shuttle::DrawTiles(batch, Texture, PointB, Size.X, 0, Depth);
}

void FerryPlatform::DrawPreview(fw::SpriteBatch& batch, fw::Vector2 at) {
    shuttle::DrawTiles(batch, Texture, at, Size.X, 0, Depth);
}

const ObjectPropertyList& FerryPlatform::FileProperties() {
    using namespace key;
    static const ObjectPropertyList Properties = [] {
        // The keys go by position: A's X and Y, B's X and Y, then the speed. Swapping two would
        // load values into the wrong fields.
        ObjectPropertyList list{objectfile::ShuttleValues<FerryPlatform>(
            {KeyCrumblePointAX, KeyCrumblePointAY, KeyCrumblePointBX, KeyCrumblePointBY, KeyCrumbleMaxSpeed})};
        return list;
    }();
    return Properties;
}

}  // namespace game
