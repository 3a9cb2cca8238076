// The application's save service: the slot, continue and prepared-start code of shell/SaveProgress.cpp,
// which the application registers in the shared state (shell/Services).
#pragma once

namespace game {

class SaveService;

SaveService& SaveProgressService();

}  // namespace game
