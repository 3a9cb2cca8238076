// The sound cues every layer asks for: a cue played where the camera sees its source, the recent
// cues that keep one from repeating within a few frames, and the spaced cue sequence.

#include <mutex>

#include "fw/Cue.h"
#include "fw/Log.h"
#include "fw/SoundBank.h"
#include "shared/Camera.h"
#include "shared/GameQuery.h"
#include "shared/GameState.h"

namespace game {

namespace {
namespace cue_sequence {

// One lock around the recent-cue lists: PlaySound runs on the frame loop and, during per-level
// setup, on the level-loading thread.
std::mutex& Mutex() {
    static std::mutex m;
    return m;
}

constexpr int BlockFrames = 5;

}  // namespace cue_sequence
}  // namespace

std::shared_ptr<fw::Cue> GameState::PlaySound(const std::string& cueName, float x, float y) {
    const std::shared_ptr<Camera> camera = CameraInstance;
    if (!camera) return nullptr;
    const fw::Rectangle v = camera->View;
    if (!(static_cast<float>(v.X) < x && x < static_cast<float>(v.X + v.Width) && static_cast<float>(v.Y) < y &&
          y < static_cast<float>(v.Y + v.Height)))
        return nullptr;
    std::lock_guard<std::mutex> lock(cue_sequence::Mutex());
    for (const std::string& recent : RecentCueNames) {
        if (recent == cueName) return nullptr;
    }
    std::shared_ptr<fw::Cue> played;
    if (const std::shared_ptr<fw::SoundBank> bank = SoundBank) played = bank->PlayCue(cueName, SoundVolume / 100.0f);
    RecentCueNames.push_back(cueName);
    RecentCueFrames.push_back(cue_sequence::BlockFrames);
    return played;
}

void GameState::AgeRecentCues() {
    std::lock_guard<std::mutex> lock(cue_sequence::Mutex());
    for (size_t i = 0; i < RecentCueNames.size() && i < RecentCueFrames.size(); ++i) {
        if (RecentCueFrames[i] > 0) {
            --RecentCueFrames[i];
        } else {
            RecentCueNames.erase(RecentCueNames.begin() + static_cast<std::ptrdiff_t>(i));
            RecentCueFrames.erase(RecentCueFrames.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
}

void GameState::PlayCueSequence(const std::vector<std::string>& names, const std::vector<int>& delays) {
    if (names.empty()) {
        fw::Log::Line("cue sequence without cues ignored");
        return;
    }
    const fw::Vector2 at = query::CameraPosition();
    PlaySound(names[0], at);
    CueSequenceIndex = 0;
    CueSequenceNames = names;
    CueSequenceDelays = delays;
}

void GameState::StepCueSequence(int milliseconds) {
    if (CueSequenceIndex < 0 || static_cast<size_t>(CueSequenceIndex) >= CueSequenceDelays.size()) return;
    int& d = CueSequenceDelays[static_cast<size_t>(CueSequenceIndex)];
    if (d <= 0) return;
    d -= milliseconds;
    if (d >= 1) return;
    ++CueSequenceIndex;
    // A sequence given too few names plays nothing for the missing ones.
    if (static_cast<size_t>(CueSequenceIndex) < CueSequenceNames.size()) {
        const fw::Vector2 at = query::CameraPosition();
        PlaySound(CueSequenceNames[static_cast<size_t>(CueSequenceIndex)], at);
    }
    if (static_cast<size_t>(CueSequenceIndex) == CueSequenceDelays.size()) {
        CueSequenceDelays.clear();
        CueSequenceDelays.push_back(0);
        CueSequenceIndex = 0;
    }
}

}  // namespace game
