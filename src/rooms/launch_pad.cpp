// The launch pad: the capsule the player boards for the flight.
#include "level/Level.h"
#include "level/LevelQuery.h"
#include "objects/structures/TransportCapsule.h"
#include "player/Player.h"
#include "rooms/RoomList.h"
#include "rooms/RoomSteps.h"
#include "shell/LevelNames.h"
#include "shell/MainGame.h"
#include "shell/ProgressRecord.h"
#include "shell/StoryBeat.h"

namespace game::rooms::launch_pad {

// The pad's stretch of the story: boarding the capsule, the flight, and the look around the
// landing site; past the last of them the story has moved on from the pad.
constexpr int kPadBoardingStory = StoryBeat::RepairingTheLaunchPad;
constexpr int kPadLastFlightStory = StoryBeat::LandedAtTheBay;

void Setup(Level&, ProgressRecord& p, int) {
    if (!MainGame::DevelopmentFlag) return;  // the story's character steps belong to that configuration
    // Back on the pad during the flight's own beats, the boarding comes again; a story past the
    // flight keeps its value (setting it back would throw away everything the player did since).
    if (p.StoryProgress > kPadBoardingStory && p.StoryProgress <= kPadLastFlightStory)
        p.StoryProgress = kPadBoardingStory;
}

// The capsule's cover opening under a scripted player is the boarding: off to the flight.
void Frame(RoomFrame& f) {
    const auto capsule = levelquery::First<TransportCapsule>(f.Room);
    if (capsule && capsule->CoverOffset > -1.0f && f.Hero.Scripted) {
        Request(levelname::LevelNameFlightRoom, 0);
        f.Record.StoryProgress = StoryBeat::CraftBoarded;
    }
}

}  // namespace game::rooms::launch_pad
