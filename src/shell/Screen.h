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
};

}  // namespace game
