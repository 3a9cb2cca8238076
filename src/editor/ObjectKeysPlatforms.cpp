// Property keys and read-outs of the shuttles and the moving platform.
#include <cmath>

#include "editor/ObjectBlocks.h"
#include "level/KindNames.h"
#include "objects/structures/ConveyorBlock.h"
#include "objects/structures/FerryPlatform.h"
#include "objects/structures/OscillatingPlatform.h"

namespace game::editor::blocks {

namespace ObjectKeysPlatformsFile {
namespace {

constexpr float Tile = 64.0f;
constexpr float NarrowestShuttle = 128.0f;  // B with Left narrows a shuttle only above this
constexpr int MoverSpeed = 3;

// The shuttle blocks the oscillating and the crumbling platforms share.
template <class T>
bool ShuttleKeys(T& p) {
    if (Held(Keys::E)) {
        RightLeft(p.PointB.X, Tile, -Tile);
        UpDown(p.PointB.Y, -Tile, Tile);
        return true;
    }
    if (Held(Keys::T)) {
        RightLeft(p.PointA.X, Tile, -Tile);
        UpDown(p.PointA.Y, -Tile, Tile);
        return true;
    }
    if (Held(Keys::M)) {
        UpDown(p.Speed, 1, -1);
        p.Speed = AtLeast(p.Speed, 1);
        return true;
    }
    if (!Held(Keys::B)) return false;
    if (RightKey()) p.Size.X += Tile;
    if (LeftKey() && p.Size.X > NarrowestShuttle) p.Size.X -= Tile;
    if (PeriodKey()) p.Size.X = NarrowestShuttle;
    return true;
}

template <class T>
std::optional<ReadoutLines> ShuttleLines(LevelObject& o) {
    auto* p = ByClass<T>(o);
    if (!p) return std::nullopt;
    return ReadoutLines{Line(-345, "Tiles: ", p->Size.X / Tile), Line(-305, "End: E, start: T"), Line(-265, "Width: B"),
                        Line(-225, "Speed: ", p->Speed)};
}

}  // namespace
}  // namespace ObjectKeysPlatformsFile

void FlipMover(ConveyorBlock& p) {
    if (p.Parameter.Y == 0.0f)
        p.Parameter = p.Parameter * -1.0f;
    else
        p.Flipped = !p.Flipped;
}

void TurnMover(ConveyorBlock& p) {
    const float speed = static_cast<float>(ObjectKeysPlatformsFile::MoverSpeed);
    if (p.Parameter.Y == 0.0f) {
        p.Parameter = fw::Vector2(0.0f, -speed);
    } else {
        p.Parameter = fw::Vector2(speed, 0.0f);
        p.Flipped = false;
    }
    p.Size = fw::Vector2(p.Size.Y, p.Size.X);
}

bool OscillatingKeys(LevelObject& o) {
    using namespace ObjectKeysPlatformsFile;
    auto* p = ByKind<OscillatingPlatform>(o, kind::KindOscillatingPlatform);
    return p && ShuttleKeys(*p);
}
bool CrumblingKeys(LevelObject& o) {
    using namespace ObjectKeysPlatformsFile;
    auto* p = ByClass<FerryPlatform>(o);
    return p && ShuttleKeys(*p);
}
std::optional<ReadoutLines> OscillatingLines(LevelObject& o) {
    return ObjectKeysPlatformsFile::ShuttleLines<OscillatingPlatform>(o);
}
std::optional<ReadoutLines> CrumblingLines(LevelObject& o) {
    return ObjectKeysPlatformsFile::ShuttleLines<FerryPlatform>(o);
}

bool MovingPlatformKeys(LevelObject& o) {
    auto* p = ByKind<ConveyorBlock>(o, kind::KindMovingPlatform);
    if (!p) return false;
    if (Pressed(Keys::F)) return FlipMover(*p), true;
    if (Pressed(Keys::R)) return TurnMover(*p), true;
    return false;
}

std::optional<ReadoutLines> MovingPlatformLines(LevelObject& o) {
    auto* p = ByClass<ConveyorBlock>(o);
    if (!p) return std::nullopt;
    return ReadoutLines{Line(-345, "F flips, R turns"), Line(-305, "Flipped: ", p->Flipped)};
}

}  // namespace game::editor::blocks
