/*
 * Moves a shot in several steps per update, testing named objects after each one and making no
 * tile test.
 */
#include "combat/GeneratedObjectShot.h"

#include "combat/ShotSupport.h"

namespace game {

GeneratedObjectShot::GeneratedObjectShot(fw::Vector2 position, fw::Vector2 velocity) {
    Position = position;
    Velocity = velocity;
    Depth = shot::DepthBelow(69.0);
    Damage = DefaultDamage;
}

void GeneratedObjectShot::Update(const fw::GameTime&) {
    for (int step = 0; step < StepsPerUpdate && Alive; ++step) {
        Position = Position + Velocity;
        HitNamedObjects();
        // This must come before the view test, or a shot that left the view would be revived.
        Alive = true;  // a foe's hit rule ends shots; this one flies on
        if (OutsideView()) Alive = false;
    }
}

void GeneratedObjectShot::OnHitWall(int, int) { Alive = false; }

}  // namespace game
