// The weapon wheel: while its input is held with two or more weapons owned, a small wheel above the
// player shows the previous, current and next weapon; left and right step through the list.
#pragma once

#include <memory>

#include "fw/GameTime.h"
#include "fw/Math.h"

namespace fw {
class SpriteBatch;
class Texture2D;
}  // namespace fw

namespace game {

class Weapon;

class WeaponSelector {
public:
    // Loads the wheel and the icon sheet through the content manager (none without one).
    WeaponSelector();

    // One update of the open wheel (the gameplay frame calls it while the wheel owns the frame).
    void Cycle(const fw::GameTime& gameTime);
    // The wheel in world coordinates; the batch carries the camera transform.
    void Draw(fw::SpriteBatch& batch);

    // Icon column of a weapon's class and the energy below which its icon turns red; column 0 for
    // a weapon outside the table.
    static int IconColumn(const Weapon* weapon);
    static int RedBelow(const Weapon* weapon);

    std::shared_ptr<fw::Texture2D> WheelTexture;  // 60 x 32 background
    std::shared_ptr<fw::Texture2D> IconSheet;     // 24 x 24 icons: row 0 normal, row 1 highlighted
    float Scale = 0.0f;                           // pop-in scale, up to 4
    bool IsOpen = false;
    int Index = 0;  // index into the player's weapons of the one in the middle
};

}  // namespace game
