// The small services the shared layer and the kinds ask of the application, which lives above them:
// each an interface the shell implements (shell/Services.cpp) and registers in the shared state's
// ...Instance of its name at start-up and in the shared-state reset; an asker finds it null before.
#pragma once

#include <memory>
#include <string>

#include "shared/PlayerFigures.h"

namespace game {

class LevelObject;
class Notices;
class Player;

// The notices of the HUD the game shows (Notices::Current asks it); null while there is none.
class NoticesSource {
public:
    virtual ~NoticesSource() = default;
    virtual Notices* HudNotices() const = 0;
};

// An object of a kind made by its name, as the catalogue of every kind makes it (null for a name it
// does not know).
class KindMaker {
public:
    virtual ~KindMaker() = default;
    virtual std::shared_ptr<LevelObject> MakeKind(const std::string& kindName) const = 0;
};

// A player's health and maxima, for the achievements.
class PlayerFiguresReader {
public:
    virtual ~PlayerFiguresReader() = default;
    virtual PlayerFigures FiguresOf(const Player& player) const = 0;
};

// Whether the player's controls are locked while no pause menu is open over them.
class ControlsLock {
public:
    virtual ~ControlsLock() = default;
    virtual bool ControlsLocked() const = 0;
};

}  // namespace game
