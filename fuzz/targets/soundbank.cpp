// The sound bank: its cue lines read against the content's audio engine, then the cues the game
// asks for looked up.
#include "fw/SoundBank.h"

#include "FuzzSupport.h"
#include "FuzzTarget.h"
#include "fw/AudioEngine.h"
#include "fw/Cue.h"

EMBER_FUZZ_TARGET(soundbank) {
    fuzz::SetUpProcess();
    static fw::AudioEngine engine(fuzz::ContentRoot() + "/audio/game.xgs");
    const std::string path = fuzz::WriteScratchFile("bank.xsb", data, size);
    fw::SoundBank bank(engine, path);
    for (const char* name : {"hint", "notify", "", "loop"}) (void)bank.GetCue(name);
    (void)bank.CueCount();
    return 0;
}
