// The pillar hall's collapse: the scene that leads down to the final fight.
#include <memory>

#include "dialogue/DialogueScripts.h"
#include "enemies/bosses/CollapseSequence.h"
#include "names/LevelNames.h"
#include "objects/structures/InvisibleFloorStrip.h"
#include "player/Player.h"
#include "rooms/Room.h"
#include "rooms/RoomSteps.h"

namespace game::rooms::pillar_fall {

// An unseen floor strip spans the gap (its corner and size, pixels); the collapse's controller.
constexpr fw::Vector2 kGapFloorAt{768.0f, 640.0f};
constexpr fw::Vector2 kGapFloorSize{384.0f, 64.0f};
constexpr fw::Vector2 kCollapseAt{956.0f, 464.0f};
// A player between the gap's edges is put back on the nearer one (by the split line) and held there
// while the talk (at this height) plays; fallen below the last line, he goes on to the final fight.
constexpr float kGapLeftX = 800.0f;
constexpr float kGapRightX = 1060.0f;
constexpr float kGapSidesSplitX = 950.0f;
constexpr float kTalkY = 1408.0f;
constexpr float kFallenBelowY = 784.0f;
constexpr int kStoppedScript = 692;
// The idle waits all the while in the hall (as the activity timer counts), for good once he is held.
constexpr int kIdleHold = 400;
constexpr int kIdleHoldForGood = 100000;

void Setup(Level& level, ProgressRecord&, int) {
    Add(level, std::make_shared<InvisibleFloorStrip>(kGapFloorAt, kGapFloorSize));
    AddFoe(level, std::make_shared<CollapseSequence>(kCollapseAt));
}

// The pillars fall: the player is stopped at either side of the gap, and the fall below leads on.
void Frame(RoomFrame& f) {
    Player& p = f.Hero;
    p.ActivityTimer = kIdleHold;
    if (p.Position.X > kGapLeftX && p.Position.X < kGapRightX) {
        p.Position.X = p.Position.X > kGapSidesSplitX ? kGapRightX : kGapLeftX;
        p.Velocity.X = 0.0f;
        p.ControlsLocked = true;
        p.ActivityTimer = kIdleHoldForGood;
        DialogueScripts::Run(kStoppedScript, fw::Vector2(p.Position.X, kTalkY));
    }
    if (p.Position.Y >= kFallenBelowY) Request(levelname::LevelNameFinalBossRoom, 0);
}

}  // namespace game::rooms::pillar_fall
