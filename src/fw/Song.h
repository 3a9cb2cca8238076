// A piece of music the media player streams, known by the asset name it was loaded under.
#pragma once

#include <memory>
#include <string>

namespace fw {

struct MusicData;

class Song {
public:
    // Looks for <contentRoot>/<assetName> with .ogg, .wav, .mp3, .xm, .mod or .mid added (in that
    // order), or as given when the name already has one of these endings. A missing file gives a silent song
    // that keeps the name (logged once per name); so does a missing audio device (not logged).
    static std::shared_ptr<Song> Load(const std::string& contentRoot, const std::string& assetName);

    Song(std::string name, std::shared_ptr<MusicData> music);
    Song(const Song&) = delete;
    Song& operator=(const Song&) = delete;

    const std::string& Name() const { return name_; }
    bool IsSilent() const { return !music_; }
    // For the media player.
    const std::shared_ptr<MusicData>& Music() const { return music_; }

private:
    std::string name_;
    std::shared_ptr<MusicData> music_;
};

}  // namespace fw
