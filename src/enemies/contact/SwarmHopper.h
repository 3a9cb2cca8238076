// The swarm hopper: a small, weak creature that rests, turns toward the player and hops at him at
// short random intervals, landing on solid and one-way cells and on the pillar platforms and
// breakable blocks. Many foes release a handful of them when they die.
#pragma once

#include "enemies/Enemy.h"
#include "enemies/FoeGrid.h"

namespace game {

// Stored kind name: "Foe159".
class SwarmHopper : public Enemy {
public:
    // What a room asks of its hoppers (level/RoomRules.h).
    struct Rules {
        bool WaitsForTheClimb = false;  // on the ground it counts down only while the player is above it
        bool HopsDriftLeft = false;     // every hop goes left, whichever way it faces
        bool AlwaysMirrored = false;    // drawn mirrored whichever way it faces
    };

    // Its sheet (a row of frames per pose); the editor's preview stands on the pixel left of and
    // above the centre.
    static constexpr SpriteSheet BodySheet{.FrameWidth = 9, .FrameHeight = 9, .Origin = {4.5f, 4.5f}};
    static constexpr SpriteSheet PreviewSheet = BodySheet.WithOrigin({4.0f, 4.0f});
    static constexpr int Resting = 0;  // states, also the sheet rows
    static constexpr int Rising = 1;
    static constexpr int Falling = 2;
    static constexpr int StartHealth = 3;
    static constexpr int ContactDamage = 1;
    static constexpr float FlashMs = 100.0f;
    static constexpr float Gravity = 0.5f;
    static constexpr float MaxFallSpeed = 12.0f;
    static constexpr int BoxSide = 36;           // its collision box, a little smaller than Size
    static constexpr float StandOffset = 20.0f;  // its centre above the surface it stands on
    static constexpr float ReleaseFlashMs = 200.0f;

    explicit SwarmHopper(fw::Vector2 position);

    void DrawPreview(fw::SpriteBatch& batch, fw::Vector2 at) override;
    void Draw(fw::SpriteBatch& batch) override;
    // Refused while the last hit still flashes; the heavy gun's slug hurts and flies on.
    void TakeHit(Projectile& shot) override;
    void Update(const fw::GameTime& gameTime) override;
    void Die() override;
    void DrawGlow(fw::SpriteBatch& batch, const GlowTextures& renderer) override;

    bool RunsOffView() const override { return !OnGround; }

    // The swarm's hit: the common cue, a flash, the damage and the shot's impact debris; every shot but
    // the heavy gun's slug ends there. False when refused (no health left).
    static bool SwarmHit(Enemy& foe, Projectile& shot);
    // A dying foe lets `count` hoppers out around its centre, thrown up and flashing so that they start
    // in the air; `state` is the state they start in.
    static void Release(fw::Vector2 at, int count, int state);
    // One small piece of a swarm foe's death, thrown up and away from the way it faces.
    static void SwarmFragment(fw::Vector2 at, int facing, int side, int kind);

    bool OnGround = false;  // set by the vertical passes of the current update
    float HopTimer = 0.0f;  // milliseconds to its next hop, counted while it stands

private:
    void Animate(int ms);
    void CountDownAndHop(int ms);
    void VerticalTiles(const CellWindow& window, bool wasStanding);
    void VerticalObjects(bool wasStanding);
    void HorizontalTiles(const CellWindow& window);
    void HorizontalObjects();
    void Land(float surfaceY, bool wasStanding);
    void FacePlayer();
};

}  // namespace game
