// The forty-one achievements: each check advances its statistic where it has one, tests its
// condition on the progress record or the player, and the first time it holds unlocks the
// achievement and reports it to the game service, once.
#pragma once

#include <array>
#include <string>

#include "names/Achievement.h"

namespace game {

class Player;
class ProgressRecord;

class Achievements {
public:
    static constexpr int Count = Achievement::FinalFortressDefeated;  // the last

    Achievements();

    // Tests achievement n (1..41) against MainGame's progress record and player; other numbers
    // do nothing.
    void Check(int n);
    // The same against a given record and player (either may be absent: its conditions then fail).
    void Check(int n, ProgressRecord* progress, const Player* player, bool menuOptionFlag);
    // Passes a game-service id to MainGame's signed-in gamer.
    void Report(const std::string& id);

    // The maximum (health, energy or throwables) that earns achievement n on reaching it; 0 for an
    // achievement no maximum earns.
    static constexpr int FigureMarkOf(int n) {
        switch (n) {
            case Achievement::Health25:
            case Achievement::Energy25:
                return 25;
            case Achievement::Health50:
            case Achievement::Energy50:
                return 50;
            case Achievement::Throwables10:
                return 10;
            default:
                return 0;
        }
    }

    // The game-service id of achievement n (1..41), empty otherwise.
    static const char* IdOf(int n);
    // What a player reads of achievement n (1..41): its title and what earns it; empty otherwise.
    static const char* TitleOf(int n);
    static const char* DescriptionOf(int n);

    // Element n - 1 is set once achievement n is unlocked.
    std::array<bool, Count> Unlocked{};
    // Whether achievement n (1..41) is unlocked; false for other numbers.
    bool IsUnlocked(int n) const { return n >= 1 && n <= Count && Unlocked[static_cast<size_t>(n - 1)]; }
    // The first achievement the achievements view shows (0-based); the view scrolls it.
    int ViewFirst = 0;

private:
    void Unlock(int n);
};

}  // namespace game
