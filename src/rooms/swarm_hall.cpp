// The swarm hall (and its second name): the swarm's fight, its gates shut until it is won.
#include "enemies/shooters/Sentry.h"
#include "level/Level.h"
#include "level/LevelQuery.h"
#include "names/LevelNames.h"
#include "names/StoryBeat.h"
#include "objects/features/FoeWaveSpawner.h"
#include "objects/features/TalkingNpc.h"
#include "player/Player.h"
#include "progress/ProgressRecord.h"
#include "progress/StorySteps.h"
#include "rooms/Room.h"
#include "rooms/RoomSteps.h"
#include "shared/GameState.h"

namespace game::rooms::swarm_hall {

// The gates above this line (pixels) shut with taller bars than those below it.
constexpr float UpperGatesAboveY = 300.0f;
constexpr int UpperGateBarHeight = 192;
constexpr int LowerGateBarHeight = 128;
// Come this far into the hall, the player meets the swarm.
constexpr float SwarmMeetX = 900.0f;
constexpr int TalkScript = 1012;

void Setup(Level& level, ProgressRecord& p, int) {
    // The hall's hatches are the swarm's: they open when it wakes them, not as the player comes near.
    level.GiveRoomRules<FoeWaveSpawner::Rules>().WaitForTheBoss = true;
    // Under the first name the sentries they drop leave no loot.
    if (level.Name == levelname::LevelNameWaveRoom) level.GiveRoomRules<Sentry::Rules>().DropNoLoot = true;
    if (FightAhead(p, StoryBeat::SwarmFightStarted, StoryBeat::SwarmFightEnding)) {
        story::Take(p, level, StoryBeat::AtTheSwarmHall, story::OnArrival);
        CloseGates(
            level, [](const ProximityGate&) { return -1; },
            [](const ProximityGate& g) {
                return g.Position.Y < UpperGatesAboveY ? UpperGateBarHeight : LowerGateBarHeight;
            });
        RemoveShops(level);
    } else {
        OpenGates(level);
        levelquery::ForEvery<FoeWaveSpawner>(level, [](FoeWaveSpawner& s) { s.ShowOpen(); });
        levelquery::RemoveEvery<TalkingNpc>(level, [](const TalkingNpc&) { return true; });
    }
}

void Frame(RoomFrame& f) {
    Player& p = f.Hero;
    if (f.Record.StoryProgress == StoryBeat::AtTheSwarmHall && p.Position.X >= SwarmMeetX)
        BossArrival(f, StoryBeat::SwarmFightStarted, TalkScript, p.Position);
}

}  // namespace game::rooms::swarm_hall
