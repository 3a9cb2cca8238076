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
constexpr OneWayRule FerryTravellingRule{-10.0f, 50, 14, 7};
constexpr OneWayRule FerryStationRule{-10.0f, 54, 14, 7};
constexpr float FerryLandingSpeed = 4.0f;
constexpr float FerryLandingFallTerm = 1.0f;
constexpr int FerryLockFrames = 10;  // the one-way lock of a drop through it
constexpr int FerryDropFrames = 3;   // ...and the drop-through timer
constexpr float FerryStreamBelow = 38.0f;
constexpr int FerryStreamInset = 16;
const fw::Vector2 FerryStreamFall{0.0f, 2.0f};
const fw::Color FerryStreamColour(50, 200, 200);
}  // namespace

FerryPlatform::FerryPlatform(fw::Vector2 pointA, fw::Vector2 pointB, int segments) : PointA(pointA), PointB(pointB) {
    Kind = kind::KindFerryPlatformStored;
    Texture = LoadSheet(asset::AssetShuttlePlatform);
    Position = pointA;
    Size = fw::Vector2(static_cast<float>(segments) * shuttle::Segment, 32.0f);
    Depth = 40.0f;
}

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
        if (Travelling || !oneway::FeetOnStrip(p, s.At, Size.X, FerryStationRule)) continue;
        Position = s.At;
        Direction = s.Heading;
        if (Countdown < 1) Travelling = true;
        arrived = true;
    }
    return arrived;
}

void FerryPlatform::Update(const fw::GameTime&) {
    if (Countdown > 0) --Countdown;
    if (Travelling) {
        Stream(Position, FerryStreamFall + Parameter);
        if (shuttle::EaseToward(*this, Direction == -1 ? PointB : PointA, Speed)) {
            Direction = -Direction;
            Travelling = false;
        }
        return;
    }
    const Player* p = GameState::PlayerInstance.get();
    if (p && MayLand(*p) && oneway::MayLand(*p, FerryStationRule)) ArriveAtStation(*p);
    Stream(PointA, FerryStreamFall);
    Stream(PointB, FerryStreamFall);
}

void FerryPlatform::OnTouch(const std::string&) {
    Player* p = GameState::PlayerInstance.get();
    if (!p || !MayLand(*p)) return;
    if (Travelling) {
        if (!oneway::Meets(*p, Position, Size.X, FerryTravellingRule)) return;
        p->Position = p->Position + Parameter;
        oneway::Land(*p, Position.Y, FerryLandingSpeed, FerryLandingFallTerm);
        DropKeys(*p);
        if (Countdown < StayFrames) Countdown = StayFrames;
        return;
    }
    // At rest the platform stands wherever he lands: either station.
    if (!oneway::MayLand(*p, FerryStationRule) || !ArriveAtStation(*p)) return;
    oneway::Land(*p, Position.Y, FerryLandingSpeed, FerryLandingFallTerm);
    DropKeys(*p);
    Countdown = StayFrames;
}

void FerryPlatform::DropKeys(Player& p) {
    if (!oneway::DropKeysPressed()) return;
    p.DropThrough = FerryLockFrames;
    p.DropThroughB = FerryDropFrames;
}

// A fleck of the stream under the platform at `from`, somewhere along its width.
void FerryPlatform::Stream(fw::Vector2 from, fw::Vector2 velocity) {
    fw::Random& r = GameState::SharedRandom;
    const int x = r.Next(FerryStreamInset, static_cast<int>(Size.X) - FerryStreamInset);
    const float fade = static_cast<float>(r.Next(100, 255));
    const int depth = static_cast<int>(Depth);
    const float layer = static_cast<float>(r.Next(depth - 10, depth - 1)) + 0.452f;
    GameState::Particles.push_back(
        std::make_shared<Particle>(from + fw::Vector2(static_cast<float>(x), FerryStreamBelow), velocity, 1, 1, fade,
                                   FerryStreamColour, 1, kind::KindParticleFleck, layer, 2));
}

void FerryPlatform::Draw(fw::SpriteBatch& batch) {
    if (Travelling) {
        shuttle::DrawTiles(batch, Texture, Position, Size.X, 0, Depth);
        return;
    }
    shuttle::DrawTiles(batch, Texture, PointA, Size.X, 0, Depth);
    shuttle::DrawTiles(batch, Texture, PointB, Size.X, 0, Depth);
}

void FerryPlatform::DrawPreview(fw::SpriteBatch& batch, fw::Vector2 at) {
    shuttle::DrawTiles(batch, Texture, at, Size.X, 0, Depth);
}

const ObjectPropertyList& FerryPlatform::FileProperties() {
    using namespace key;
    static const ObjectPropertyList properties = [] {
        ObjectPropertyList list{objectfile::ShuttleValues<FerryPlatform>(
            {KeyCrumblePointAX, KeyCrumblePointAY, KeyCrumblePointBX, KeyCrumblePointBY, KeyCrumbleMaxSpeed})};
        return list;
    }();
    return properties;
}

}  // namespace game
