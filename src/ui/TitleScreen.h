// The title screen: the game's name over the title level, and a prompt; confirming starts a new
// game on the start level through the normal level change.
#pragma once

#include <memory>

#include "shell/Screen.h"

namespace game {

class TitleScreen : public Screen {
public:
    static std::shared_ptr<TitleScreen> Instance(MainGame* game);
    static void ResetInstance();

    explicit TitleScreen(MainGame* owner);

    void Update(const fw::GameTime& gameTime) override;
    void Draw(fw::SpriteBatch& batch) override;

    // Resets the progress and the player for a new game and asks for the start level.
    void StartNewGame();

    // Frames shown, for the prompt's blink.
    int Frames = 0;

private:
    static std::shared_ptr<TitleScreen> instance_;
};

}  // namespace game
