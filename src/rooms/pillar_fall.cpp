// The pillar hall's collapse: the scene that leads down to the final fight.
#include <memory>

#include "dialogue/DialogueScripts.h"
#include "enemies/bosses/CollapseSequence.h"
#include "objects/structures/InvisibleFloorStrip.h"
#include "player/Player.h"
#include "rooms/Room.h"
#include "rooms/RoomSteps.h"
#include "shell/LevelNames.h"

namespace game::rooms::pillar_fall {

void Setup(Level& level, ProgressRecord&, int) {
    Add(level, std::make_shared<InvisibleFloorStrip>(fw::Vector2(768.0f, 640.0f), fw::Vector2(384.0f, 64.0f)));
    AddFoe(level, std::make_shared<CollapseSequence>(fw::Vector2(956.0f, 464.0f)));
}

// The pillars fall: the player is stopped at either side of the gap, and the fall below leads on.
void Frame(RoomFrame& f) {
    Player& p = f.Hero;
    p.ActivityTimer = 400;
    if (p.Position.X > 800.0f && p.Position.X < 1060.0f) {
        p.Position.X = p.Position.X > 950.0f ? 1060.0f : 800.0f;
        p.Velocity.X = 0.0f;
        p.ControlsLocked = true;
        p.ActivityTimer = 100000;
        DialogueScripts::Run(692, fw::Vector2(p.Position.X, 1408.0f));
    }
    if (p.Position.Y >= 784.0f) Request(levelname::LevelNameFinalBossRoom, 0);
}

}  // namespace game::rooms::pillar_fall
