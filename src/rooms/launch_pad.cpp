// The launch pad: the capsule the player boards for the flight.
#include "level/Level.h"
#include "level/LevelQuery.h"
#include "names/LevelNames.h"
#include "names/StoryBeat.h"
#include "objects/features/TalkingNpc.h"
#include "objects/structures/TransportCapsule.h"
#include "player/Player.h"
#include "progress/ProgressRecord.h"
#include "progress/StorySteps.h"
#include "rooms/Room.h"
#include "rooms/RoomSteps.h"
#include "shared/GameState.h"

namespace game::rooms::launch_pad {

// The pad's step of the story: boarding the capsule. Any later story is put back to it; the world
// keeps a player past the flight out of the pad (its doors shut from the boarding on).
constexpr int PadBoardingStory = StoryBeat::RepairingTheLaunchPad;
// The capsule's cover (0 closed, -128 open, pixels) past this offset has begun to open.
constexpr float CoverOpeningPast = -1.0f;
void Setup(Level& level, ProgressRecord& p, int) {
    // The capsule's journey starts here: standing inside, the action button closes it over him.
    level.GiveRoomRules<TransportCapsule::Rules>().ClosesOnAction = true;
    if (!GameState::DevelopmentFlag) return;  // the story's character steps belong to that configuration
    if (p.StoryProgress > PadBoardingStory) story::Take(p, level, PadBoardingStory, story::OnArrival);
}

// The capsule's cover opening under a scripted player at the boarding's step: off to the flight.
void Frame(RoomFrame& f) {
    const auto capsule = levelquery::First<TransportCapsule>(f.Room);
    if (f.Record.StoryProgress == PadBoardingStory && capsule && capsule->CoverOffset > CoverOpeningPast &&
        f.Hero.Scripted) {
        Request(levelname::LevelNameFlightRoom, 0);
        story::Take(f.Record, f.Room, StoryBeat::CraftBoarded, story::InFrame);
    }
}

}  // namespace game::rooms::launch_pad
