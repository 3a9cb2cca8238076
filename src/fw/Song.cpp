/*
 * Finds the music file for an asset name by trying a fixed list of endings, then wraps what was
 * loaded in a Song. A Song with null music counts as silent, so the caller gets an object back
 * even when no file is found.
 */
#include "fw/Song.h"

#include "fw/AudioDevice.h"
#include "fw/Storage.h"

namespace fw {

Song::Song(std::string name, std::shared_ptr<MusicData> music) : name_(std::move(name)), music_(std::move(music)) {}

std::shared_ptr<Song> Song::Load(const std::string& contentRoot, const std::string& assetName) {
    // Streams first, then the tracker modules and MIDI our own music is written as.
    static constexpr const char* Endings[] = {".ogg", ".wav", ".mp3", ".xm", ".mod", ".mid"};
    const std::string base = contentRoot.empty() ? assetName : contentRoot + "/" + assetName;
    std::string found;
    for (const char* ext : Endings) {
        const std::string e(ext);
        // The name must be longer than the ending, which also keeps the subtraction from wrapping.
        // "theme.ogg" is taken as it stands if it exists; otherwise the next loop tries
        // "theme.ogg.ogg" and so on.
        if (base.size() > e.size() && base.compare(base.size() - e.size(), e.size(), e) == 0 && Storage::Exists(base)) {
            found = base;
            break;
        }
    }
    if (found.empty())
        for (const char* ext : Endings)
            if (Storage::Exists(base + ext)) {
                found = base + ext;
                break;
            }
    // Taken after the search on disk and then held over LogOnce, Open and LoadMusic.
    std::lock_guard<std::recursive_mutex> lock(AudioDevice::Mutex());
    if (found.empty()) {
        AudioDevice::LogOnce("song:" + base,
                             "audio: song missing, playing silence: " + base + " (.ogg/.wav/.mp3/.xm/.mod/.mid)");
        return std::make_shared<Song>(assetName, nullptr);
    }
    AudioDevice::Open();
    return std::make_shared<Song>(assetName, AudioDevice::LoadMusic(found));
}

}  // namespace fw
