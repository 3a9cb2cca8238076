// Base of every screen: the game calls Draw and Update of the current screen once per frame.
// Concrete screens are lazily created singletons reached through their static Instance.
#pragma once

#include <compare>  // fw/GameTime.h uses <=> without including it
#include <memory>

#include "fw/Game.h"
#include "fw/GameTime.h"

namespace fw {
class GraphicsDevice;
class SpriteBatch;
}  // namespace fw

namespace game {

class ScreenHost;

class Screen {
public:
    // Stores the owner, then calls LoadContent.
    explicit Screen(ScreenHost* owner);
    virtual ~Screen() = default;
    Screen(const Screen&) = delete;
    Screen& operator=(const Screen&) = delete;

    virtual void Draw(fw::SpriteBatch& batch);
    virtual void Update(const fw::GameTime& gameTime);
    virtual void LoadContent();

    ScreenHost* Owner;

protected:
    // A screen drawn through the shared composite target: its frame starts in the target, cleared
    // to black, and ends with the target put onto the back buffer's letterboxed virtual screen,
    // scaled about its centre. Without a device (or a target) the frame draws where it stands.
    void BeginComposite();
    void PresentComposite(fw::SpriteBatch& batch);
    // The same through the given device (the one a screen's batch draws with); without one, the
    // target is put onto whatever is selected.
    static void PresentComposite(fw::SpriteBatch& batch, fw::GraphicsDevice* device);
};

// The game object as its screens see it: it shows one screen at a time and switches to the next at
// its transition step. A screen asks it for the switch, and for the gameplay screen, which only the
// game object makes.
class ScreenHost : public fw::Game {
public:
    // Stores the next screen and raises SwitchPending; the switch happens at the transition step.
    void ChangeScreen(std::shared_ptr<Screen> screen);
    // ChangeScreen to the gameplay screen (made on the first call).
    virtual void ChangeToGameplayScreen() = 0;

    std::shared_ptr<Screen> CurrentScreen;
    std::shared_ptr<Screen> NextScreen;
};

}  // namespace game
