// A vehicle the player boards with the action input. Ridden, it takes over his controls: it drives,
// jumps, fires a fan of five shots, smashes every foe within reach in front of it, collects pickups
// and takes the hits meant for him until its health runs out, which throws him off. The player sits
// inside it (his position follows the vehicle) and rides it from level to level.
#pragma once

#include "objects/LevelObject.h"

namespace game {

class Player;

class RideableVehicle : public LevelObject {
public:
    // RideableVehicle::State: the sheet row and what the controls do.
    static constexpr int Parked = 0;    // empty; also the first run of the boarding and leaving animation
    static constexpr int Boarding = 1;  // second run of the boarding and leaving animation
    static constexpr int Jumping = 2;   // jump and fall
    static constexpr int Idle = 3;      // ridden, standing
    static constexpr int Driving = 4;   // ridden, moving
    static constexpr int Smashing = 5;  // ridden, ground smash
    static constexpr int StateCount = 6;

    // Its frames from their corners, a row per state (and the same again in the hurt colours); the
    // prompt to get in is a button icon about its centre.
    static constexpr SpriteSheet BodySheet{.FrameWidth = 108, .FrameHeight = 57};
    static constexpr SpriteSheet PromptIcon = ButtonIcons.WithOrigin({8.0f, 8.0f});
    static constexpr int Width = 128;  // the box, world units
    static constexpr int Height = 144;
    static constexpr int FullHealth = 500;
    static constexpr int ActionCooldownFrames = 10;  // mounting and dismounting refused this long after either
    static constexpr int VolleyCooldownMs = 300;
    static constexpr float DriveSpeed = 5.0f;  // world units per frame
    static constexpr float TakeOffSpeed = -19.0f;
    static constexpr int WreckFrame = 10;  // a wreck or a dismount plays the leaving animation from here

    explicit RideableVehicle(fw::Vector2 position);

    void DrawPreview(fw::SpriteBatch& batch, fw::Vector2 at) override;
    void Draw(fw::SpriteBatch& batch) override;
    void Update(const fw::GameTime& gameTime) override;
    // The prompt, and the mount when the action input comes while the player stands on ground.
    void OnTouch(const std::string& axis) override;
    // Only the vehicle the player sits in answers: it takes the knock-back, and once the health is
    // gone the wreck, which throws the player off.
    bool TakeRiderHit(fw::Vector2 knock, int vehicleHealth) override;

    // The player sits in this vehicle: ridden, or its leaving animation has not yet let him out.
    bool HoldsRider() const;

    int State = Parked;
    int Facing = 0;  // 1 faces right, 0 left
    bool Riding = false;
    bool GunToggle = false;  // flips at every volley: the two guns take turns
    int MountCooldown = 0;   // frames
    int FireCooldown = 0;    // ms
    bool JumpCut = false;    // the current jump has been shortened already
    bool OnGround = false;   // stood on something solid this frame

    // It settles on the ground and is driven about in play; the file keeps where the file or the
    // editor put it, which the editor's moves carry and its snaps put on the grid.
    fw::Vector2 PlacedAt;
    void PlacedFromFile() override { PlacedAt = Position; }
    void EditorMoved(fw::Vector2 delta) override { PlacedAt += delta; }
    void EditorSnapped(GridSnap) override { PlacedAt = Position; }
    fw::Vector2 FilePosition() const override { return PlacedAt; }
    bool Touched = false;  // the player touched the parked vehicle this frame
    float PromptAlpha = 0.0f;
    int Health = FullHealth;
    fw::Vector2 Knockback;  // world units per frame

private:
    void StepPrompt();
    void StepAnimation(Player* player, int ms);
    void StepParked(Player* player, bool ended);
    void StepJumping(bool ended);
    void RiddenControl(Player& player);
    void Steer();
    void ChooseState();
    bool TryDismount(Player& player);
    void LookAhead(Player& player) const;
    void Volley();
    void SmashHit();
    void MoveVertically();
    void CollideVertically();
    void Land();
    void MoveHorizontally();
    void CollideHorizontally();
    void CollectPickups(Player& player) const;
    void TouchGivers() const;
    void RaiseDust() const;
    fw::Rectangle Box() const;
    void SetState(int state, int frame = 0, float timer = 0.0f);
};

}  // namespace game
