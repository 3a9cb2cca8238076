// The one reset of the shared-state list (its statics are defined by their owners: shared/GameState.cpp,
// dialogue/DialogueScripts.cpp).

#include <atomic>
#include <utility>

#include "dialogue/DialogueScripts.h"
#include "fw/ExtendedGamepad.h"
#include "fw/GameController.h"
#include "fw/Input.h"
#include "fw/MediaPlayer.h"
#include "fw/Storage.h"
#include "progress/SlotSummary.h"
#include "shared/InputState.h"
#include "shared/VirtualResolution.h"
#include "shell/MainGame.h"
#include "shell/SavePassphrase.h"
#include "shell/SaveWriter.h"
#include "shell/Services.h"
#include "shell/SettingsFile.h"
#include "shell/SplashScreen.h"

namespace game {

namespace {
namespace shared_state {

// The reset's seed of the shared generator (at start-up it is seeded from the clock).
constexpr int ResetSeed = 1;

template <class T, class... Args>
void ResetTo(T& value, Args&&... start) {
    value = T{std::forward<Args>(start)...};
}

template <class T, class... Args>
void ResetTo(std::atomic<T>& value, Args&&... start) {
    value = T{std::forward<Args>(start)...};
}

void ResetTo(fw::Random& random) { random.Seed(ResetSeed); }

}  // namespace shared_state
}  // namespace

void MainGame::ResetSharedState() {
    // The content thread writes the shared state: it ends before anything is put back; so do the
    // writes still on their way, which read the settings' state.
    if (SplashScreenInstance) SplashScreenInstance->JoinLoadThread();
    SaveWriter::Stop();
    // A test's stop of the file work at a step ends with the test.
    fw::Storage::EndFileStepsForTests();
#define MAIN_GAME_STATE(Type, Name, ...) shared_state::ResetTo(MainGame::Name __VA_OPT__(, ) __VA_ARGS__);
#define INPUT_STATE(Type, Name, ...) shared_state::ResetTo(InputState::Name __VA_OPT__(, ) __VA_ARGS__);
#define RESOLUTION_STATE(Type, Name, ...) shared_state::ResetTo(VirtualResolution::Name __VA_OPT__(, ) __VA_ARGS__);
#define DIALOGUE_SCRIPT_STATE(Type, Name, ...) shared_state::ResetTo(DialogueScripts::Name __VA_OPT__(, ) __VA_ARGS__);
#include "shared/SharedStateList.h"
    // State kept in its own file (the content thread's hand-off, the settings file's and the
    // passphrase's), and the framework's input and music player that the game sets up.
    DropContentHandOff();
    SettingsFile::ResetState();
    SavePassphrase::ResetState();
    fw::input::ResetAll();
    fw::MediaPlayer::Reset();
    // The list put the services' registrations back to none: the application's serve again.
    RegisterShellServices();
}

}  // namespace game
