// The beam guardian's hall (and its second name): the beam guardian's fight.
#include <memory>

#include "enemies/bosses/ChainedMaw.h"
#include "enemies/contact/FallingCrate.h"
#include "level/Level.h"
#include "level/LevelQuery.h"
#include "names/LevelNames.h"
#include "names/StoryBeat.h"
#include "objects/features/TriggeredAnimProp.h"
#include "objects/structures/ConveyorBlock.h"
#include "player/Player.h"
#include "player/ThrownObject.h"
#include "progress/ProgressRecord.h"
#include "progress/StorySteps.h"
#include "rooms/Room.h"
#include "rooms/RoomSteps.h"
#include "shared/GameState.h"

namespace game::rooms::beam_boss {

// Where the fight stands in the room's map (pixels).
constexpr fw::Vector2 BossAt{1504.0f, 348.0f};
// The gates left of this line shut before the fight, opening to the left, their bars this tall.
constexpr float EntryGatesLeftOfX = 1280.0f;
constexpr int GateBarHeight = 192;
// The hall's three beam props stand along its ceiling at these x.
constexpr float PropXs[] = {772.0f, 964.0f, 1156.0f};
constexpr float CeilingY = 0.0f;
// Down on the hall floor (at or below this line, standing) the player meets the guardian.
constexpr float HallFloorY = 430.0f;
constexpr int TalkScript = 1003;

void Setup(Level& level, ProgressRecord& p, int) {
    // The guardian swallows the launcher's grenades under both names; under the first it swallows
    // bombs too, and the crates dropped here are the hall's own.
    level.GiveRoomRules<ThrownObject::Rules>().BossCatchesGrenades = true;
    if (level.Name == levelname::LevelNameChainedMawRoom) {
        level.GiveRoomRules<ThrownObject::Rules>().BossCatchesBombs = true;
        level.GiveRoomRules<FallingCrate::Rules>().CratesOfItsOwn = true;
    }
    if (FightAhead(p, StoryBeat::BeamGuardianTalkStarted, StoryBeat::BeamFightEnding)) {
        story::Take(p, level, StoryBeat::AtTheBeamGuardian, story::OnArrival);
        levelquery::ForEvery<ProximityGate>(level, [](ProximityGate& g) {
            if (g.Position.X >= EntryGatesLeftOfX) return;
            g.Side = -1;
            g.Closed = true;
            g.BarHeight = GateBarHeight;
        });
        RemoveShops(level);
        auto boss = std::make_shared<ChainedMaw>(BossAt);
        AddFoe(level, boss);
        ShowBoss(boss);
    } else {
        OpenGates(level);
    }
    levelquery::ForEvery<ConveyorBlock>(level, [](ConveyorBlock& c) { c.Parameter = fw::Vector2(); });
    for (float x : PropXs) Add(level, std::make_shared<TriggeredAnimProp>(fw::Vector2(x, CeilingY)));
}

void Frame(RoomFrame& f) {
    Player& p = f.Hero;
    if (f.Record.StoryProgress == StoryBeat::AtTheBeamGuardian && p.Position.Y >= HallFloorY && p.OnGround) {
        BossArrival(f, StoryBeat::BeamGuardianTalkStarted, TalkScript, p.Position);
        levelquery::ForEvery<ProximityGate>(f.Room, [](ProximityGate& g) {
            g.Side = -1;
            g.Closed = true;
        });
    }
}

}  // namespace game::rooms::beam_boss
