/*
 * Keeps the awarded ids in memory and mirrors them to a text file. Calls that need the awards lock
 * mutex_ first and then go through EnsureLoaded, because LoadLocked counts on its caller holding
 * the lock. A set answers whether an id is known and a vector keeps the order, so the two must
 * change together. A new award rewrites the whole file from the vector.
 */
#include "fw/SignedInGamer.h"

#include <filesystem>
#include <sstream>

#include "fw/Log.h"
#include "fw/Storage.h"

namespace fw {
namespace {
namespace signed_in_gamer {

constexpr size_t MaxIdLength = 200;
// Far above any real list of awards; a bigger file is damage and is not read into memory.
constexpr std::uintmax_t MaxGamerFileBytes = 1 << 20;

// Length is counted in bytes. The unsigned char matters: bytes from 0x80 up, as in UTF-8 names,
// would be negative in a signed char and fail the test for control characters. Refusing those
// characters also keeps line breaks out, so one id stays one line.
bool ValidId(const std::string& id) {
    if (id.empty() || id.size() > MaxIdLength) return false;
    for (unsigned char c : id)
        if (c < 0x20 || c == 0x7F) return false;
    return true;
}

}  // namespace signed_in_gamer
}  // namespace

std::string SignedInGamer::DefaultPath() { return Storage::PathInDocuments("awarded-achievements.txt"); }

SignedInGamer::SignedInGamer(std::string filePath) : path_(std::move(filePath)) {}

void SignedInGamer::Load() {
    std::lock_guard<std::mutex> lock(mutex_);
    LoadLocked();
}

void SignedInGamer::LoadLocked() const {
    // Set before reading, so a missing or unreadable file counts as loaded with no awards and
    // EnsureLoaded does not try it again.
    loaded_ = true;
    order_.clear();
    awarded_.clear();
    if (!Storage::Exists(path_)) return;
    std::error_code ec;
    auto size = std::filesystem::file_size(path_, ec);
    if (ec || size > signed_in_gamer::MaxGamerFileBytes) {
        Log::Line("achievements: awards file unreadable or too large, starting without awards: " + path_);
        return;
    }
    std::vector<uint8_t> bytes;
    if (!Storage::ReadAllBytes(path_, bytes, signed_in_gamer::MaxGamerFileBytes)) {
        Log::Line("achievements: cannot read awards file: " + Storage::LastError());
        return;
    }
    std::istringstream in(std::string(bytes.begin(), bytes.end()));
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        // A file with CRLF line ends leaves the '\r' on the line, and ValidId would refuse it as a
        // control character.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty()) continue;
        if (!signed_in_gamer::ValidId(line)) {
            Log::Line("achievements: " + path_ + ":" + std::to_string(number) + ": damaged line skipped");
            continue;
        }
        // An id listed twice keeps its first place in the order.
        if (awarded_.insert(line).second) order_.push_back(line);
    }
}

bool SignedInGamer::AwardAchievement(const std::string& id) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (!signed_in_gamer::ValidId(id)) {
        Log::Line("achievements: refused an award with an unusable id (" + std::to_string(id.size()) + " bytes)");
        return false;
    }
    EnsureLoaded();
    // A known id stops here, so a repeated award is neither logged nor written.
    if (!awarded_.insert(id).second) return false;
    order_.push_back(id);
    Log::Line("achievement awarded: " + id);

    std::string text;
    for (const auto& a : order_) text += a + "\n";
    std::error_code ec;
    auto parent = std::filesystem::path(path_).parent_path();
    if (!parent.empty()) std::filesystem::create_directories(parent, ec);
    if (!Storage::ReplaceAtomic(path_, std::vector<uint8_t>(text.begin(), text.end()), ""))
        Log::Line("achievements: cannot keep the award: " + Storage::LastError());
    return true;
}

bool SignedInGamer::IsAwarded(const std::string& id) const {
    std::lock_guard<std::mutex> lock(mutex_);
    EnsureLoaded();
    return awarded_.count(id) != 0;
}

std::vector<std::string> SignedInGamer::Awarded() const {
    std::lock_guard<std::mutex> lock(mutex_);
    EnsureLoaded();
    // The copy is made under the lock, so the caller can walk it while another thread adds an
    // award.
    return order_;
}

void SignedInGamer::ShowAchievements() {
    std::lock_guard<std::mutex> lock(mutex_);
    viewVisible_ = true;
}

void SignedInGamer::HideAchievements() {
    std::lock_guard<std::mutex> lock(mutex_);
    viewVisible_ = false;
}

bool SignedInGamer::AchievementsViewVisible() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return viewVisible_;
}

}  // namespace fw
