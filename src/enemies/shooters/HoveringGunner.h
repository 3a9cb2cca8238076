// The hovering gunners' one build: a body on a small thruster that wanders near its spawn point,
// hunts the player at a set horizontal distance once he comes near, dodges away at random after a
// while, and fires bursts of invisible short shots behind a large muzzle flash. The kinds differ only
// in their numbers (Traits), their sheets and their deaths.
#pragma once

#include <memory>

#include "enemies/Enemy.h"
#include "enemies/FoeGrid.h"

namespace game {

class HoveringGunner : public Enemy {
public:
    // What sets one gunner kind apart from the others.
    struct Traits {
        int ContactDamage;
        int ShotDamage;      // 0: the shot's own default
        float MoveFactor;    // how far the velocity moves it per update
        bool FoeWallsSolid;  // the two foe walls stop it as solid cells do
    };

    // Its three sheets as one draw uses them.
    struct Sheets {
        std::shared_ptr<fw::Texture2D> Body;
        std::shared_ptr<fw::Texture2D> Muzzle;
        std::shared_ptr<fw::Texture2D> Thruster;
    };

    // The pictures of its sheets: the body (a row of frames per row below), the thruster's strip
    // and the muzzle flash, the last two placed by their corners.
    static constexpr SpriteSheet BodySheet{.FrameWidth = 40, .FrameHeight = 40, .Origin = {20.0f, 20.0f}};
    static constexpr SpriteSheet ThrusterSheet{.FrameWidth = 14, .FrameHeight = 6};
    static constexpr SpriteSheet MuzzleSheet{.FrameWidth = 57, .FrameHeight = 37};
    static constexpr int FlashRows = 200;        // the white copy lies this many pixels lower
    static constexpr int StartHealthSmall = 10;  // the level's gunner
    static constexpr int StartHealthLarge = 20;  // the boss's minion
    static constexpr float FlashMs = 60.0f;
    static constexpr float AlertAfterHit = 120.0f;  // updates it keeps hunting after a hit
    static constexpr int ActivationHalfSize = 400;  // the box around the player that wakes it
    static constexpr float ShotSpeed = 20.0f;

    // Its animation rows (also the body sheet's rows).
    static constexpr int RowFiring = 0;
    static constexpr int RowFiringNear = 1;  // the muzzle flash 12 units nearer the body
    static constexpr int RowHovering = 2;
    static constexpr int RowIdle = 3;

    HoveringGunner(fw::Vector2 position, const char* kindName, Traits traits);

    void DrawPreview(fw::SpriteBatch& batch, fw::Vector2 at) override;
    void Draw(fw::SpriteBatch& batch) override;
    // The editor marks its spawn point.
    void DrawEditorMarks(fw::SpriteBatch& batch) override;
    void TakeHit(Projectile& shot) override;
    void Update(const fw::GameTime& gameTime) override;

    // The kind's sheets for this draw.
    virtual Sheets CurrentSheets() = 0;
    // Where the muzzle flash's cell stands for the current row and facing; false outside the firing
    // rows.
    bool MuzzleOffset(fw::Vector2& offset) const;

    // The running burst's muzzle flash, frames 0 to 5 (-1: no burst); its time runs only while a burst
    // is under way.
    SheetClock Muzzle{.Frame = -1};
    SheetClock Thruster;
    fw::Vector2 Bob{0.1f, 0.1f};  // its y is added to the height each update outside the emerging
    bool Alerted = false;
    float BumpTimer = 0.0f;  // ms after it ran into a wall it faced: no firing rows meanwhile
    fw::Vector2 Target;
    int WanderCounter = 0;
    int DriftFrames = 0;       // updates of the current drift or dash left
    float DashClock = 0.0f;    // ms hunted while not drifting; never reset
    fw::Vector2 Drift;         // extra displacement per update while DriftFrames runs
    float AlertTimer = 0.0f;   // updates it hunts whatever the distance
    int EmergeFrames = 0;      // updates still emerging from its nest (only released gunners)
    int WanderPeriod = 50;     // updates between wander targets
    int RetargetCooldown = 0;  // updates before a new horizontal target may be chosen

protected:
    // Every kind's death starts alike: loot, the white screen flash, the burst and the death cue.
    // False when it was already dead.
    bool BeginGunnerDeath();

private:
    void Emerge();
    void Sense(float ms);
    void ChooseTarget(float ms);
    void RunBurst(float ms);
    void Animate(float ms);
    void Move();
    void PushOutHorizontally(const CellWindow& cells);
    void PushOutVertically(const CellWindow& cells);
    bool Blocks(int cell) const;

    Traits traits_;
};

}  // namespace game
