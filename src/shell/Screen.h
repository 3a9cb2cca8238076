// Base of every screen: the game calls Draw and Update of the current screen once per frame.
// Concrete screens are lazily created singletons reached through their static Instance.
#pragma once

#include <compare>  // fw/GameTime.h uses <=> without including it

#include "fw/GameTime.h"

namespace fw {
class SpriteBatch;
}

namespace game {

class MainGame;

class Screen {
public:
    // Stores the owner, then calls LoadContent.
    explicit Screen(MainGame* owner);
    virtual ~Screen() = default;
    Screen(const Screen&) = delete;
    Screen& operator=(const Screen&) = delete;

    virtual void Draw(fw::SpriteBatch& batch);
    virtual void Update(const fw::GameTime& gameTime);
    virtual void LoadContent();

    MainGame* Owner;

protected:
    // A screen drawn through the shared composite target: its frame starts in the target, cleared
    // to black, and ends with the target put onto the back buffer's letterboxed virtual screen,
    // scaled about its centre. Without a device (or a target) the frame draws where it stands.
    void BeginComposite();
    void PresentComposite(fw::SpriteBatch& batch);
};

}  // namespace game
