// The audio device shared by the sound banks and the media player.
#pragma once

namespace fw {

class AudioSystem {
public:
    // Stops every sound and closes the audio device; safe to call when it never opened.
    static void Shutdown();
};

}  // namespace fw
