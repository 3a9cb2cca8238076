// The developer start screen: a second after it shows it clears the development flag and starts
// play on the developer start level with every weapon. Only a run with --developer reaches it.
#pragma once

#include <memory>

#include "ui/Screen.h"

namespace game {

class DevStartScreen : public Screen {
public:
    static constexpr int WaitFrames = 60;

    static std::shared_ptr<DevStartScreen> Instance(ScreenHost* game);

    explicit DevStartScreen(ScreenHost* owner) : Screen(owner) {}
    void Update(const fw::GameTime& gameTime) override;

    int UpdateCount = 0;
    bool Started = false;
};

}  // namespace game
