// The launch bay: the flight lands here.
#include <memory>

#include "dialogue/DialogueScripts.h"
#include "dialogue/FlightSequence.h"
#include "level/Level.h"
#include "level/LevelQuery.h"
#include "names/SongNames.h"
#include "names/StoryBeat.h"
#include "objects/features/TalkingNpc.h"
#include "objects/structures/TransportCapsule.h"
#include "player/Player.h"
#include "player/PlayerTuning.h"
#include "progress/ProgressRecord.h"
#include "progress/StorySteps.h"
#include "progress/StoryTriggers.h"
#include "rooms/Room.h"
#include "rooms/RoomSteps.h"
#include "shared/GameState.h"

namespace game::rooms::launch_bay {

// The rider stands in the capsule with his feet on its floor (from its corner, pixels).
constexpr fw::Vector2 RiderInCapsule{32.0f, 84.0f};
constexpr float PlayerHeight = 64.0f;
// Standing below this line after the flight, the player has landed; the landing's talk stands this
// far from him.
constexpr float LandedBelowY = 50.0f;
constexpr fw::Vector2 LandingTalkFromPlayer{64.0f, 0.0f};

// At the boarding's story value the flight sequence starts over the victory song and the player
// rides the capsule. Without a capsule the flight still starts but the story waits.
void StartFlight(Level& level, ProgressRecord& p) {
    if (const std::shared_ptr<FlightSequence> flight = GameState::FlightSequenceInstance) {
        flight->Reset();
        flight->IsActive = true;
    }
    PlaySong(song::SongVictory);
    const std::shared_ptr<TransportCapsule> capsule = levelquery::First<TransportCapsule>(level);
    if (!capsule) return;
    capsule->Open = true;
    if (Player* player = ThePlayer()) {
        player->Position =
            fw::Vector2(capsule->Position.X + RiderInCapsule.X, capsule->Position.Y + RiderInCapsule.Y - PlayerHeight);
        player->Scripted = true;
        player->Facing = -1;
        player->Aim = 0;
    }
    story::Take(p, level, StoryBeat::InFlight, story::OnArrival);
}

// A game continued here has landed already: the flight a continue opens with would show the ride again
// in the very bay it ends in, so he starts on the ground, with the bay's music.
void StayLanded(const ProgressRecord& p) {
    const std::shared_ptr<FlightSequence> flight = GameState::FlightSequenceInstance;
    if (flight && flight->IsActive && p.StoryProgress != StoryBeat::CraftBoarded) flight->IsActive = false;
}

void Setup(Level& level, ProgressRecord& p, int) {
    StayLanded(p);
    // The capsule's journey ends here: it only lets the player out, with no prompt.
    level.GiveRoomRules<TransportCapsule::Rules>().ShowsNoPrompt = true;
    // The flight's end starts the first area's song here.
    level.GiveRoomRules<FlightSequence::Rules>().LandingSong = song::SongArea1;
    if (!GameState::DevelopmentFlag) return;  // the story's character steps belong to that configuration
    // The bay's greeter, Foreman Hask, picked out by his greeting, is gone once the landing is past.
    if (p.StoryProgress > StoryBeat::LandedAtTheBay)
        Remove(level, levelquery::FirstWhere<TalkingNpc>(level, [](const TalkingNpc& n) {
                   return n.AutoScriptId == story::trigger::HaskByCapsuleScript;
               }));
    else if (p.StoryProgress == StoryBeat::CraftBoarded)
        StartFlight(level, p);
}

// Set down on the ground after the flight, the player hears the landing's talk.
void Frame(RoomFrame& f) {
    Player& p = f.Hero;
    if (f.Record.StoryProgress == StoryBeat::InFlight && p.Position.Y > LandedBelowY && p.OnGround) {
        p.ResetAbilities();
        DialogueScripts::Run(story::trigger::HermitsWayScript, p.Position + LandingTalkFromPlayer);
        story::Take(f.Record, f.Room, StoryBeat::LandedAtTheBay, story::InFrame);
        p.ActivityTimer = playertuning::ActivityHoldFrames;
    }
}

}  // namespace game::rooms::launch_bay
