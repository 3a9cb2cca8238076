// The triple-shot gun's returning shot: out at double speed, slowing for half a second of play, then
// back to the player until he catches it. It passes through walls and hurts every foe it touches on
// every frame of contact (1); the bosses that single it out end it. The gun fires one along each axis
// (TripleShotSide, TripleShotUp): they differ only in their catch box and in how many fading copies
// draw them.
#pragma once

#include "combat/PlayerWeaponShot.h"

namespace game {

class TripleShot : public PlayerWeaponShot {
public:
    bool BossesStopItForBonus() const override { return true; }
    static constexpr int DefaultDamage = 1;
    static constexpr int MostCopies = 3;

    void Update(const fw::GameTime& gameTime) override;
    void Draw(fw::SpriteBatch& batch) override;
    // Foes' hit rules end shots through this; it flies on.
    void OnHitWall(int column, int row) override;
    // A tile test of its own that nothing calls: walls and closed gates break the shot.
    virtual void BreakOnTiles();
    // Ends it with one tumbling piece (the cell is not read).
    void Break(int column, int row);

    float ReturnTimer = 0.0f;  // counts twice the play time; it turns back at 1000

protected:
    // `horizontal`: its own axis is x; `catchHalf`: the half size of its catch box against the player;
    // `copies`: how many of the fading copies along its flight draw it (1 to MostCopies).
    TripleShot(fw::Vector2 position, fw::Vector2 velocity, bool horizontal, int catchHalf, int copies);

private:
    bool horizontal_;
    int catchHalf_;
    int copies_;
};

}  // namespace game
