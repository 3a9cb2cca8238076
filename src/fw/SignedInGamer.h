// Stands in for the platform's game service and its signed-in player: it takes achievement
// awards, remembers them in the documents folder and offers a view of them for the game to draw.
#pragma once

#include <mutex>
#include <set>
#include <string>
#include <vector>

namespace fw {

// Safe from any thread. The file holds one achievement id per line, in the order awarded.
class SignedInGamer {
public:
    // The file in the documents folder the awards are kept in.
    static std::string DefaultPath();

    explicit SignedInGamer(std::string filePath = DefaultPath());
    SignedInGamer(const SignedInGamer&) = delete;
    SignedInGamer& operator=(const SignedInGamer&) = delete;

    const std::string& Gamertag() const { return gamertag_; }

    // Reads the awards kept so far (a missing file means none). Damaged lines are logged and
    // skipped. Any other call before Load loads first, so earlier awards are never forgotten.
    void Load();
    // Awards once: the first time an id is given it is logged and written to the file (a failed
    // write is logged; the award still counts for this run). True only for a new award. Empty
    // ids, ids with line breaks or control characters, and ids longer than 200 bytes are refused
    // with a log line.
    bool AwardAchievement(const std::string& id);
    bool IsAwarded(const std::string& id) const;
    // In the order awarded.
    std::vector<std::string> Awarded() const;

    // The achievements view: the game draws it while it is visible.
    void ShowAchievements();
    void HideAchievements();
    bool AchievementsViewVisible() const;

private:
    void LoadLocked() const;
    void EnsureLoaded() const {
        if (!loaded_) LoadLocked();
    }

    mutable std::mutex mutex_;
    std::string path_;
    std::string gamertag_ = "Player";
    bool viewVisible_ = false;
    // Filled from the file on first use.
    mutable bool loaded_ = false;
    mutable std::vector<std::string> order_;
    mutable std::set<std::string> awarded_;
};

}  // namespace fw
