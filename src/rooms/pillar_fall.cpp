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
constexpr fw::Vector2 GapFloorAt{768.0f, 640.0f};
constexpr fw::Vector2 GapFloorSize{384.0f, 64.0f};
constexpr fw::Vector2 CollapseAt{956.0f, 464.0f};
// A player between the gap's edges is put back on the nearer one (by the split line) and held there
// while the talk (at this height) plays; fallen below the last line, he goes on to the final fight.
constexpr float GapLeftX = 800.0f;
constexpr float GapRightX = 1060.0f;
constexpr float GapSidesSplitX = 950.0f;
constexpr float TalkY = 1408.0f;
constexpr float FallenBelowY = 784.0f;
constexpr int StoppedScript = 692;
// The idle waits all the while in the hall (as the activity timer counts), for good once he is held.
constexpr int IdleHold = 400;
constexpr int IdleHoldForGood = 100000;

void Setup(Level& level, ProgressRecord&, int) {
    Add(level, std::make_shared<InvisibleFloorStrip>(GapFloorAt, GapFloorSize));
    AddFoe(level, std::make_shared<CollapseSequence>(CollapseAt));
}

// The pillars fall: the player is stopped at either side of the gap, and the fall below leads on.
void Frame(RoomFrame& f) {
    Player& p = f.Hero;
    p.ActivityTimer = IdleHold;
    if (p.Position.X > GapLeftX && p.Position.X < GapRightX) {
        p.Position.X = p.Position.X > GapSidesSplitX ? GapRightX : GapLeftX;
        p.Velocity.X = 0.0f;
        p.ControlsLocked = true;
        p.ActivityTimer = IdleHoldForGood;
        DialogueScripts::Run(StoppedScript, fw::Vector2(p.Position.X, TalkY));
    }
    if (p.Position.Y >= FallenBelowY) Request(levelname::LevelNameFinalBossRoom, 0);
}

}  // namespace game::rooms::pillar_fall
