// Property keys and read-outs of the moving platform.

#include "editor/ObjectBlocks.h"
#include "level/KindNames.h"
#include "objects/structures/ConveyorBlock.h"

namespace game::editor::blocks {

namespace ObjectKeysPlatformsFile {
namespace {

// TurnMover gives the platform this speed on either axis, so a turn discards whatever speed
// Parameter held before.
constexpr int MoverSpeed = 3;

}  // namespace
}  // namespace ObjectKeysPlatformsFile

// Sideways travel reverses through the sign of Parameter, (3, 0) becoming (-3, 0); otherwise
// Parameter stays as it is and only Flipped changes.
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
        // Sideways direction lives in the sign of Parameter, so a flip left from upright travel is
        // dropped here.
        p.Flipped = false;
    }
    // The sides swap on every turn, so two turns restore the size.
    p.Size = fw::Vector2(p.Size.Y, p.Size.X);
}

bool MovingPlatformKeys(LevelObject& o) {
    auto* p = ByKind<ConveyorBlock>(o, kind::KindMovingPlatform);
    if (!p) return false;
    // F is tested first: with both keys down the platform flips and does not turn.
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
