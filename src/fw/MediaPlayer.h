// Plays one song at a time in the background, as the platform's media player does.
#pragma once

#include <memory>

namespace fw {

class Song;

enum class MediaState { Stopped, Playing, Paused };

// Safe from any thread. With an open audio device the state follows the music: a song that is
// not repeating becomes stopped when it ends. A silent song (missing file, no device) keeps the
// state the calls give it.
class MediaPlayer {
public:
    // Stops whatever plays and starts the song from its beginning; an empty pointer only stops.
    static void Play(std::shared_ptr<Song> song);
    static void Stop();
    // Only a playing song pauses, only a paused one resumes.
    static void Pause();
    static void Resume();
    static MediaState State();

    // 0..1, clamped; applies at once.
    static float Volume();
    static void SetVolume(float volume);
    // Takes effect with the next Play.
    static bool IsRepeating();
    static void SetIsRepeating(bool repeating);

    // The song last given to Play (still set after it stopped).
    static std::shared_ptr<Song> ActiveSong();

    // Back to the state at start-up: stopped, no song, full volume, not repeating (tests).
    static void Reset();
};

}  // namespace fw
