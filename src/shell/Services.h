// The application's implementations of the services the shared layer declares for what lives above
// it, and their registration in the shared state.
#pragma once

namespace game {

// Registers every implementation (start-up and the shared-state reset).
void RegisterShellServices();

}  // namespace game
