// The application's implementations of the services the shared layer declares for what lives above
// it, their registration in the shared state, and the editors' modes given to the gameplay screen.
#pragma once

namespace game {

// Registers every implementation (start-up and the shared-state reset).
void RegisterShellServices();

}  // namespace game
