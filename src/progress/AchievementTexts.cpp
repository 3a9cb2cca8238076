// The achievements' titles and descriptions, by achievement number: the text the achievements view
// shows in place of the game-service ids.
#include <array>

#include "progress/Achievements.h"

namespace game {

namespace {
namespace achievement_texts {

// What the player reads for one achievement. Both pointers refer to string literals, so they stay
// valid for the whole run and must not be freed.
struct Words {
    const char* Title;
    const char* Description;
};

// Position carries the meaning: achievement n is at element n - 1, the same place its id has in
// Achievements.cpp, so a row moved here alone would show the wrong words. One row too many fails
// to compile, but one too few leaves null pointers in the last element, which the lookups below
// would return as they are.
constexpr std::array<Words, Achievements::Count> Texts = {{
    {"Deep pockets", "Collect 5000 coins in one game."},
    {"Jukebox hero", "Find all eighteen songs for the jukebox."},
    {"Keeper of keys", "Hold the red, blue and green keys."},
    {"Kickback", "Ride your gun's recoil 200 times."},
    {"Good listener", "Talk to the people of the valley 100 times."},
    {"Springboard", "Bounce a foe into another."},
    {"Hatch breaker", "Destroy 1000 hatchlings."},
    {"Hatch wrecker", "Destroy 5000 hatchlings."},
    {"Gunner hunter", "Destroy 1000 gunners."},
    {"Gunner bane", "Destroy 5000 gunners."},
    {"Second wind", "Come back from a checkpoint 30 times."},
    {"Well earned", "Claim a reward."},
    {"Pincushion", "Land on spikes."},
    {"Reader", "Collect 40 notes."},
    {"Archivist", "Collect 80 notes."},
    {"Untouchable", "Beat a boss without losing health in its level."},
    {"Roll the credits", "Watch the story to its end."},
    {"No safety net", "Finish the game with limited lives and no life lost."},
    {"Speed runner", "Finish the game within two hours of play."},
    {"Steady hand", "Finish the game with fewer than ten returns to a checkpoint."},
    {"Arsenal", "Own every gun the shops sell."},
    {"Lobber", "Find the grenade launcher."},
    {"Homing in", "Find the missile gun."},
    {"Three at once", "Find the triple shot."},
    {"Fleet of foot", "Find the dash boots."},
    {"Up and up", "Find the double jump."},
    {"Bag of tricks", "Find the bomb bag."},
    {"Tough", "Raise your health to 25."},
    {"Tougher", "Raise your health to 50."},
    {"Charged", "Raise your energy to 25."},
    {"Overcharged", "Raise your energy to 50."},
    {"Demolitionist", "Carry ten bombs."},
    {"Burrower buried", "Defeat the Burrower."},
    {"Jaws shut", "Defeat Ironjaw."},
    {"Warden's fall", "Defeat the Warden."},
    {"Hive cleared", "Defeat the Hive Mother."},
    {"Through the gate", "Defeat the Gatekeeper."},
    {"Out of the Maw", "Defeat the Maw."},
    {"Twin flames", "Defeat the Ember Twins."},
    {"Grounded", "Defeat the Sky Rider."},
    {"Heart of embers", "Defeat the Emberheart."},
}};

}  // namespace achievement_texts
}  // namespace

// Numbers start at 1 and elements at 0, so 7 reads element 6, "Hatch breaker", and 41 reads
// element 40. The range test comes first because operator[] does no checking; 0 or 42 gives an
// empty string, so callers get no null for a bad number.
const char* Achievements::TitleOf(int n) {
    return n >= 1 && n <= Count ? achievement_texts::Texts[static_cast<size_t>(n - 1)].Title : "";
}

// Uses the same range and shift as TitleOf, so a title and description fetched with one number
// come from one row.
const char* Achievements::DescriptionOf(int n) {
    return n >= 1 && n <= Count ? achievement_texts::Texts[static_cast<size_t>(n - 1)].Description : "";
}

}  // namespace game
