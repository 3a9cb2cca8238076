// The fixed turret: every few seconds it fires one pellet the way it faces, flat or lobbed by its
// variant, and turns toward the player just before its next volley.
#pragma once

#include "enemies/Enemy.h"
#include "enemies/FoeProperties.h"

namespace game {

// Stored kind name: "Foe119".
class FixedTurret : public Enemy {
public:
    // The values its level file keeps and the editor tunes.
    static const FoeProperties& FileProperties();
    // Its sheet: the row is the variant, the white copies two rows lower.
    static constexpr int ShotFrame = 1;
    static constexpr int LastFrame = 3;  // reaching it ends the volley
    // A volley plays the frames before LastFrame once.
    static constexpr SpriteSheet BodySheet{.FrameWidth = 36,
                                           .FrameHeight = 26,
                                           .Origin = {26.0f, 20.0f},
                                           .Animation = {.FrameMs = 100.0f, .Last = LastFrame - 1}};
    static constexpr int FlashRows = 2 * BodySheet.FrameHeight;
    static constexpr int PauseMin = 100;  // frames between volleys, [min, max)
    static constexpr int PauseMax = 160;
    static constexpr int TurnFrom = 101;  // it turns while its countdown is within these
    static constexpr int TurnTo = 104;
    static constexpr float ShotSpeed = 9.0f;
    static constexpr float FlatRise = -2.0f;     // vertical speed of the flat shot
    static constexpr float LobRise = -9.0f;      // and of the lobbed one
    static constexpr float MirrorShift = 68.0f;  // a turret facing right is drawn this far right, mirrored
    static constexpr float FlashMs = 60.0f;
    static constexpr int ContactDamage = 2;

    explicit FixedTurret(fw::Vector2 position);

    void DrawPreview(fw::SpriteBatch& batch, fw::Vector2 at) override;
    void Draw(fw::SpriteBatch& batch) override;
    void Update(const fw::GameTime& gameTime) override;
    void Die() override;
    // The ten fragments of its wreck at the point (the mounted cannon breaks into the same set).
    static void ThrowWreck(fw::Vector2 at);

    // The variant is the whole part of velocity x (a level file may set it): 0 lobs its shots and
    // shows the sheet's first row; any other value fires flat and shows the second, the only rows
    // the sheet has.
    bool Lobs() const { return static_cast<int>(Velocity.X) == 0; }

    bool VolleyActive = false;
    int VolleyCountdown = 0;  // frames to the next volley

private:
    void Fire();
};

}  // namespace game
