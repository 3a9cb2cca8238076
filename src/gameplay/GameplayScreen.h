// The in-game screen that runs one frame of play and draws the world.
#pragma once

#include <memory>

#include "shell/Screen.h"

namespace game {

class GameplayScreen : public Screen {
public:
    // The screen, made for the game on the first call.
    static std::shared_ptr<GameplayScreen> Instance(MainGame* game);

    explicit GameplayScreen(MainGame* owner);

    void Update(const fw::GameTime& gameTime) override;
    void Draw(fw::SpriteBatch& batch) override;

private:
    static std::shared_ptr<GameplayScreen> instance_;
};

}  // namespace game
