// The title screen: the game's name over the title level, and a prompt; confirming starts a new
// game on the start level through the normal level change.
#pragma once

#include <memory>

#include "shell/Screen.h"

namespace game {

class TitleScreen : public Screen {
public:
    static std::shared_ptr<TitleScreen> Instance(MainGame* game);

    explicit TitleScreen(MainGame* owner);

    void Update(const fw::GameTime& gameTime) override;
    void Draw(fw::SpriteBatch& batch) override;

    // Back to the first page with slot 1 selected (the return from play).
    void Reset();
    // Resets the progress and the player for a new game and asks for the start level.
    void StartNewGame();
    // Continues the first slot from its checkpoint. A slot that fails to load is set aside and
    // shows as empty; the title stays.
    void ContinueSlot();

    // Frames shown, for the prompt's blink.
    int Frames = 0;

    // The slot summaries have been read since the shared content arrived.
    bool SummariesRead = false;

private:
    bool ContinueKeyPressed();
    bool continueKeyWasDown_ = false;
};

}  // namespace game
