// The audio device shared by the sound banks and the media player.
#pragma once

namespace fw {

class AudioSystem {
public:
    // Opens the device if it is not open yet (the audio engine and song loading do this too);
    // best called once on the main thread at start-up. False, with one log line, when no device
    // can be opened: every cue and song is then silent but keeps its states.
    static bool Open();
    static bool IsOpen();
    // Stops every sound and the music and closes the device; safe when it never opened. A later
    // Open opens it again.
    static void Shutdown();
};

}  // namespace fw
