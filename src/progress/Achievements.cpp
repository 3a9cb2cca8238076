/*
 * Decides when achievements unlock and passes their ids to the signed-in gamer. Game events call
 * Check with a number; it skips what is already unlocked, asks ConditionHolds about the record or
 * the player, and goes through Unlock, which sets the flag and reports. Testing a counted
 * condition also changes the progress record, so the locked test has to come before the condition.
 * Kills and boss defeats can unlock a second achievement in Check itself.
 */
#include "progress/Achievements.h"

#include <algorithm>
#include <initializer_list>

#include "fw/Log.h"
#include "fw/SignedInGamer.h"
#include "names/AcquiredItem.h"
#include "progress/ProgressRecord.h"
#include "shared/ApplicationServices.h"
#include "shared/GameState.h"

namespace game {

namespace {
namespace achievements {

// Game-service ids, by achievement number.
constexpr std::array<const char*, Achievements::Count> Ids = {
    "ach.money5000",  "ach.allsongs",    "ach.threeitems",  "ach.recoil200",      "ach.talk100",   "ach.bounce",
    "ach.hatch1000",  "ach.hatch5000",   "ach.gunner1000",  "ach.gunner5000",     "ach.respawn30", "ach.reward",
    "ach.spikes",     "ach.notes40",     "ach.notes80",     "ach.bossfullhealth", "ach.credits",   "ach.nolivesoption",
    "ach.fastfinish", "ach.fewrespawns", "ach.shopweapons", "ach.item6",          "ach.item7",     "ach.item9",
    "ach.item10",     "ach.item13",      "ach.item19",      "ach.health25",       "ach.health50",  "ach.energy25",
    "ach.energy50",   "ach.bombs10",     "ach.boss96",      "ach.boss89",         "ach.boss87",    "ach.boss99",
    "ach.gateboss",   "ach.boss93",      "ach.boss101",     "ach.boss85",         "ach.boss91",
};

// True only if the record has acquired every listed id; a missing record fails before the list is
// looked at.
bool Holds(const ProgressRecord* p, std::initializer_list<int> ids) {
    if (p == nullptr) return false;
    return std::all_of(ids.begin(), ids.end(), [p](int id) { return p->HasAcquired(id); });
}

// A statistic's next step; true when it reaches its goal.
bool CountsTo(int& counter, int goal) {
    // Counts first and compares after, so the event that reaches the goal already succeeds: with a
    // goal of 200, a counter at 199 becomes 200 and returns true.
    ++counter;
    return counter >= goal;
}

// Whether one of the player's figures reaches the goal (never without a player, or without the
// application's reading of him).
bool FigureReaches(const Player* player, int PlayerFigures::*figure, int goal) {
    // The member pointer selects which figure to compare, so health, energy and throwables share
    // this code. The null tests must stay ahead of the FiguresOf call, which dereferences both
    // pointers.
    const PlayerFiguresReader* reader = GameState::PlayerFiguresReaderInstance;
    return player && reader && reader->FiguresOf(*player).*figure >= goal;
}

// Whether achievement n's condition holds (its statistic advanced, for a counted one). The five
// thousand kills and the boss beaten at full health are checked with another achievement, never on
// their own.
bool ConditionHolds(int n, ProgressRecord* p, const Player* player, bool menuOptionFlag) {
    using A = Achievement;
    // In the counted cases the test of p stands before CountsTo, so without a record nothing is
    // advanced or dereferenced. A number with no case of its own reaches the default and unlocks
    // at its first check, so a new achievement with a condition needs a case here.
    switch (n) {
        case A::Collected5000Coins:
            return p && p->MoneyCollected >= 5000;
        case A::FoundEverySong:
            if (!p) return false;
            // Both ends of the song range are included, and the first song not acquired ends the
            // search.
            for (int id = AcquiredItem::FirstSong; id <= AcquiredItem::LastSong; ++id)
                if (!p->HasAcquired(id)) return false;
            return true;
        case A::HeldTheThreeKeys:
            return Holds(p, {AcquiredItem::RedKey, AcquiredItem::BlueKey, AcquiredItem::GreenKey});
        case A::RodeTheRecoil200Times:
            return p && CountsTo(p->CountAchievement4, 200);
        case A::Talked100Times:
            return p && CountsTo(p->CountAchievement5, 100);
        case A::Respawned30Times:
            return p && CountsTo(p->CountAchievement11, 30);
        case A::Collected40Notes:
            return p && p->CollectedNotes.size() >= 40;
        case A::Collected80Notes:
            return p && p->CollectedNotes.size() >= 80;
        // These need explicit cases: the default would return true and unlock them at once if
        // Check were called with their numbers.
        case A::Destroyed5000BigCrawlers:
        case A::Destroyed5000Gunners:
        case A::BossBeatenAtFullHealth:
            return false;
        case A::FinishedWithoutLosingALife:
            return !menuOptionFlag && p && p->CountAchievement18 == 0;
        case A::FinishedWithinTwoHours:
            return p && p->PlayHours <= 2;
        case A::FinishedWithFewRespawns:
            // Reads the same statistic that Respawned30Times advances; 9 still passes and 10 does
            // not.
            return p && p->CountAchievement11 <= 9;
        case A::OwnedEveryShopGun:
            return Holds(p, {AcquiredItem::ChargeGun, AcquiredItem::ScatterGun, AcquiredItem::BombGun,
                             AcquiredItem::AutoGun, AcquiredItem::SpreadGun, AcquiredItem::BeamGun,
                             AcquiredItem::GrenadeLauncher, AcquiredItem::MissileGun, AcquiredItem::TripleShotGun});
        case A::FoundTheGrenadeLauncher:
            return Holds(p, {AcquiredItem::GrenadeLauncher});
        case A::FoundTheMissileGun:
            return Holds(p, {AcquiredItem::MissileGun});
        case A::FoundTheTripleShot:
            return Holds(p, {AcquiredItem::TripleShotGun});
        case A::FoundTheDash:
            return Holds(p, {AcquiredItem::DashBoots});
        case A::FoundTheDoubleJump:
            return Holds(p, {AcquiredItem::DoubleJump});
        case A::FoundTheBombBag:
            return Holds(p, {AcquiredItem::BombBag});
        // The goal comes from FigureMarkOf, so both health marks share one line: a maximum of 30
        // earns the 25 mark but not the 50.
        case A::Health25:
        case A::Health50:
            return FigureReaches(player, &PlayerFigures::MaxHealth, Achievements::FigureMarkOf(n));
        case A::Energy25:
        case A::Energy50:
            return FigureReaches(player, &PlayerFigures::MaxEnergy, Achievements::FigureMarkOf(n));
        case A::Throwables10:
            return FigureReaches(player, &PlayerFigures::MaxThrowables, Achievements::FigureMarkOf(n));
        default:
            return true;  // crushed, the deadly pool, spikes, the credits and the bosses: no condition
    }
}

}  // namespace achievements
}  // namespace

Achievements::Achievements() = default;

// Returns an empty string, not null, for a bad number, so the result can always be turned into a
// std::string, as Unlock does when it calls Report.
const char* Achievements::IdOf(int n) {
    return n >= 1 && n <= Count ? achievements::Ids[static_cast<size_t>(n - 1)] : "";
}

void Achievements::Check(int n) {
    Check(n, GameState::ProgressRecordInstance.get(), GameState::PlayerInstance.get(), GameState::MenuOptionFlag);
}

// Does no range check of its own, so n must be 1 to Count. Unlock(7) sets element 6 and reports
// "ach.hatch1000".
void Achievements::Unlock(int n) {
    Unlocked[static_cast<size_t>(n - 1)] = true;
    Report(IdOf(n));
}

void Achievements::Check(int n, ProgressRecord* p, const Player* player, bool menuOptionFlag) {
    using A = Achievement;
    // Must come first: IsUnlocked is false for a number out of range and the default condition is
    // true, so 0 would reach Unlock and write outside the array.
    if (n < 1 || n > Count) return;
    const auto locked = [this](int k) { return !IsUnlocked(k); };

    // A kill counts toward its thousand, then (once that is unlocked) its five thousand, on one
    // statistic; a counted achievement advances its statistic only while locked, and without a
    // record nothing counts.
    if (n == A::Destroyed1000BigCrawlers || n == A::Destroyed1000Gunners) {
        const bool crawler = n == A::Destroyed1000BigCrawlers;
        const int second = crawler ? A::Destroyed5000BigCrawlers : A::Destroyed5000Gunners;
        if (p != nullptr) {
            int& counter = crawler ? p->CountAchievements7And8 : p->CountAchievements9And10;
            // One kill advances the counter at most once, because only one branch runs. Kill 1000
            // unlocks the first achievement; kill 1001 carries on from 1000 toward 5000 in the
            // second branch. With both unlocked the counter stands still.
            if (locked(n)) {
                if (achievements::CountsTo(counter, 1000)) Unlock(n);
            } else if (locked(second)) {
                if (achievements::CountsTo(counter, 5000)) Unlock(second);
            }
        }
    } else if (locked(n) && achievements::ConditionHolds(n, p, player, menuOptionFlag)) {
        Unlock(n);
    }

    // The range test relies on the boss numbers being consecutive up to the last achievement. It
    // stands outside the branches above, so beating a boss whose own achievement is already
    // unlocked can still earn the full-health one.
    const bool bossDefeated = n >= A::BurrowingWyrmDefeated && n <= A::FinalFortressDefeated;
    // The record is tested before HealthAtLevelStart is read from it. With 20 health at the
    // level's start, 20 now qualifies and 19 does not.
    if (bossDefeated && locked(A::BossBeatenAtFullHealth) && p != nullptr &&
        achievements::FigureReaches(player, &PlayerFigures::Health, p->HealthAtLevelStart)) {
        Unlock(A::BossBeatenAtFullHealth);
    }
}

// The local shared_ptr keeps the gamer alive during the call; with nobody signed in, the id goes
// to the log instead.
void Achievements::Report(const std::string& id) {
    if (const std::shared_ptr<fw::SignedInGamer> gamer = GameState::Gamer)
        gamer->AwardAchievement(id);
    else
        fw::Log::Line("achievement " + id + " unlocked before the game service is signed in");
}

}  // namespace game
