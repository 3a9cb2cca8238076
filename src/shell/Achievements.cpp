/*
 * Decides when an achievement unlocks and passes its id to the game service. The short Check
 * supplies the shared record, player and menu flag to the long one, which tests the condition for
 * the number and calls Unlock; that marks the number and hands its id to Report. Some conditions
 * only read totals, while others advance a counter in the progress record, so for those each call
 * counts as one event.
 */
#include "shell/Achievements.h"

#include <algorithm>
#include <initializer_list>

#include "fw/Log.h"
#include "fw/SignedInGamer.h"
#include "player/Player.h"
#include "shell/MainGame.h"
#include "shell/ProgressRecord.h"

namespace game {

namespace AchievementsFile {
namespace {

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

// True when the record holds every id in the list. A missing record fails whatever the list is,
// even an empty one.
bool Holds(const ProgressRecord* p, std::initializer_list<int> ids) {
    if (p == nullptr) return false;
    return std::all_of(ids.begin(), ids.end(), [p](int id) { return p->HasAcquired(id); });
}

}  // namespace
}  // namespace AchievementsFile

Achievements::Achievements() = default;

const char* Achievements::IdOf(int n) {
    // Numbers start at 1 and the table at 0, so number 1 reads entry 0; a number out of range
    // gives an empty string.
    return n >= 1 && n <= Count ? AchievementsFile::Ids[static_cast<size_t>(n - 1)] : "";
}

void Achievements::Check(int n) {
    Check(n, MainGame::ProgressRecordInstance.get(), MainGame::PlayerInstance.get(), MainGame::MenuOptionFlag);
}

// Has no range check of its own, so n must lie in 1..Count. The mark is set whether or not a gamer
// is signed in, and Check then passes over the number.
void Achievements::Unlock(int n) {
    Unlocked[static_cast<size_t>(n - 1)] = true;
    Report(IdOf(n));
}

void Achievements::Check(int n, ProgressRecord* p, const Player* player, bool menuOptionFlag) {
    using namespace AchievementsFile;
    // Must come before the first use of locked, which indexes Unlocked with k - 1.
    if (n < 1 || n > Count) return;
    auto locked = [this](int k) { return !Unlocked[static_cast<size_t>(k - 1)]; };
    // A counted achievement advances its statistic only while locked; without a record nothing counts.
    auto count = [&](int& counter, int goal) {
        // Counts first and compares after, so with a goal of 200 a counter at 199 reaches it on
        // this call.
        ++counter;
        return counter >= goal;
    };

    // 7 and 8 share one counter, as do 9 and 10, and callers advance it with the lower number.
    // From zero with both locked, the 1000th call unlocks 7, the next ones go on counting from
    // 1000, and the 5000th unlocks 8. After that the counter stands still.
    if (n == 7 || n == 9) {
        const int second = n + 1;
        if (p != nullptr) {
            int& counter = n == 7 ? p->CountAchievements7And8 : p->CountAchievements9And10;
            if (locked(n)) {
                if (count(counter, 1000)) Unlock(n);
            } else if (locked(second)) {
                if (count(counter, 5000)) Unlock(second);
            }
        }
    } else if (locked(n)) {
        bool holds = false;
        switch (n) {
            case 1:
                holds = p && p->MoneyCollected >= 5000;
                break;
            case 2:
                // Starting from the null test keeps the loop from reading a missing record. All 18
                // ids from 40 to 57 are needed, and the first one missing ends the loop.
                holds = p != nullptr;
                for (int id = 40; id <= 57 && holds; ++id) holds = p->HasAcquired(id);
                break;
            case 3:
                holds = Holds(p, {30, 31, 32});
                break;
            case 4:
                holds = p && count(p->CountAchievement4, 200);
                break;
            case 5:
                holds = p && count(p->CountAchievement5, 100);
                break;
            case 11:
                holds = p && count(p->CountAchievement11, 30);
                break;
            case 14:
                holds = p && p->CollectedNotes.size() >= 40;
                break;
            case 15:
                holds = p && p->CollectedNotes.size() >= 80;
                break;
            case 8:
            case 10:
            case 16:
                // These are not unlocked by their own number: 8 and 10 come from calls with 7 and
                // 9, and 16 from the boss test at the end.
                holds = false;
                break;
            case 18:
                holds = !menuOptionFlag && p && p->CountAchievement18 == 0;
                break;
            case 19:
                holds = p && p->PlayHours <= 2;
                break;
            case 20:
                // Reads the counter that 11 advances: 9 still passes, 10 does not. Counting stops
                // when 11 unlocks at 30, which is already too many, so it cannot pass again later.
                holds = p && p->CountAchievement11 <= 9;
                break;
            case 21:
                holds = Holds(p, {0, 1, 2, 3, 4, 5, 6, 7, 9});
                break;
            case 22:
                holds = Holds(p, {6});
                break;
            case 23:
                holds = Holds(p, {7});
                break;
            case 24:
                holds = Holds(p, {9});
                break;
            case 25:
                holds = Holds(p, {10});
                break;
            case 26:
                holds = Holds(p, {13});
                break;
            case 27:
                holds = Holds(p, {19});
                break;
            case 28:
                holds = player && player->MaxHealth >= 25;
                break;
            case 29:
                holds = player && player->MaxHealth >= 50;
                break;
            case 30:
                holds = player && player->MaxEnergy >= 25;
                break;
            case 31:
                holds = player && player->MaxEnergy >= 50;
                break;
            case 32:
                holds = player && player->MaxThrowables >= 10;
                break;
            default:
                holds = true;
                break;  // 6, 12, 13, 17 and the bosses 33..41: no condition
        }
        if (holds) Unlock(n);
    }

    // Stands outside the chain above so that a boss number unlocked earlier can still earn 16.
    // Health equal to that at the level's start is enough: 10 against 10 passes, 9 against 10 does
    // not.
    if (n >= 33 && n <= 41 && locked(16) && player != nullptr && p != nullptr &&
        player->Health >= p->HealthAtLevelStart) {
        Unlock(16);
    }
}

void Achievements::Report(const std::string& id) {
    if (const std::shared_ptr<fw::SignedInGamer> gamer = MainGame::Gamer)
        gamer->AwardAchievement(id);
    else
        fw::Log::Line("achievement " + id + " unlocked before the game service is signed in");
}

}  // namespace game
