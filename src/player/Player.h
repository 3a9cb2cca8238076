// The one player character: everything the character is, read and written directly by foes,
// shots, level objects, scripts, the HUD, the save file and the menus.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "fw/GameTime.h"
#include "fw/Math.h"
#include "player/PlayerTuning.h"

namespace fw {
class Cue;
class SpriteBatch;
class Texture2D;
}  // namespace fw

namespace game {

class ChargeGun;
class CollisionGrid;
struct CellWindow;
class Level;
class SceneryProp;
class Weapon;

class Player {
public:
    // What a room asks of the player in it (level/RoomRules.h).
    struct Rules {
        bool CaptureCarriesOff = false;  // captured, he is carried off the screen to the left
    };

    Player();
    virtual ~Player();

    // The hit rectangle: the body box less 8 units on each side, position truncated toward zero.
    fw::Rectangle Bounds() const;
    // The same for a player standing at that position.
    static fw::Rectangle BoundsAt(fw::Vector2 position);
    // The boxes of the collision passes, from the truncated position as Bounds is:
    fw::Rectangle SideBox() const;      // the horizontal pass and its contacts: Bounds one unit wider
    fw::Rectangle LadderProbe() const;  // a thin strip down the middle of the body
    fw::Rectangle FeetBox() const;      // what one-way platforms carry
    fw::Rectangle SpikeBox() const;     // what spike and hazard cells hurt
    fw::Rectangle PickupBox() const;    // what collects pickups
    fw::Rectangle ZoneBox() const;      // the frame tail's second touch of zones
    fw::Rectangle BossHitBox() const;   // what the bosses' stomps, leaps and columns hurt
    // The body's centre in whole units, from the truncated position as the boxes are: where the
    // homing shots and the foes that aim in whole units steer.
    fw::Point Centre() const;
    // Cancels the dash, the hover and the charge gun's charge and silences the looping cues.
    void ResetAbilities();
    // The running power-up ends: its timer and afterimages are cleared.
    void EndPowerUp();
    // Starts the player's death.
    void Die();
    // Brings the player back after a death (from the checkpoint, or the game-over path).
    void Respawn();
    // A level load failed and the level stays: a warp's rise lands back at its station, and he
    // is free to move where he is.
    void StayAfterFailedLoad();
    // The landing puff at the feet.
    void SpawnLandingDust();
    // A solid scenery prop's answer to his box overlapping it after his vertical ("y") or horizontal
    // ("x") move: he lands on it, bumps his head on it or is pushed out sideways.
    void TouchProp(const SceneryProp& prop, const std::string& axis);
    // One fleck of wall-slide dust at the side he faces (the wall's side).
    void SpawnWallSlideDust();
    // Loads the texture set of the current sprite set (GameState::CharacterVariant).
    void LoadSpriteSet();
    // Developer start: every weapon and ability.
    void GiveAllWeapons();

    // One frame of the player: timers, the state of the frame, free control and the shared tail.
    void Update(const fw::GameTime& gameTime);
    // A hit of `damage` of kind 0 (normal) or 1 (shock); knock (0, 0) asks for the default knock-back.
    void TakeDamage(int damage, int kind, fw::Vector2 knock);
    // A collected pickup of kind 0..7 and size class 0..2.
    void CollectPickup(int kind, int size);
    // The body in its current pose, the beacon, the weapon in hand and the afterimages.
    void Draw(fw::SpriteBatch& batch);
    // The developer breadcrumb trail.
    void DrawTrail(fw::SpriteBatch& batch);

    std::vector<std::shared_ptr<Weapon>> Weapons;
    std::shared_ptr<Weapon> CurrentWeapon;
    std::shared_ptr<game::ChargeGun> ChargeGun;
    std::shared_ptr<fw::Texture2D> FlameSheet;
    std::shared_ptr<fw::Texture2D> RespawnSheet;
    std::shared_ptr<fw::Texture2D> ShockSheet;
    std::shared_ptr<fw::Texture2D> TeleportSheet;
    std::shared_ptr<fw::Texture2D> BeaconSheet;
    std::shared_ptr<fw::Texture2D> HazardSheet;
    std::shared_ptr<fw::Texture2D> ExtraTexture;
    std::shared_ptr<fw::Texture2D> RewardSheet;
    std::shared_ptr<fw::Texture2D> BodySheet;
    std::shared_ptr<fw::Texture2D> IdleSheet;
    std::shared_ptr<fw::Cue> HoverCue;
    std::shared_ptr<fw::Cue> WallSlideCue;
    std::shared_ptr<fw::Texture2D> ItemIconSheet;
    std::vector<fw::Vector2> Afterimages;
    std::vector<fw::Vector2> Trail;
    int IdleDelay = 10000;
    int IdleVariant = 0;
    SheetClock Idle{.Frame = -1};  // the idle animation's frame; -1: none
    int IdleLoops = 0;
    SheetClock Turn{.Frame = -1};  // the turn's frame; -1: none
    int WallClingLeft = 0;
    int WallClingRight = 0;
    int StepCount = 0;
    int WallClingBlock = 0;
    bool InMenu = false;  // a jukebox's song menu holds the player (the HUD draws it)
    int ShootPose = 0;
    int ScriptFacing = 0;
    bool Suspended = false;
    int SpriteEffects = 0;
    int JumpCutLock = 0;
    bool ChargeAllowed = true;
    bool HasChargeShot = false;
    fw::Vector2 Position{192.0f, 1280.0f};
    fw::Vector2 Checkpoint{192.0f, 1280.0f};
    fw::Vector2 Velocity{0.0f, 0.0f};
    int Facing = 1;
    bool OnGround = false;
    bool WasOnGround = false;
    bool HeadBump = false;
    bool WallLeft = false;
    bool WallRight = false;
    bool Bounced = false;
    bool CrushFlagA = false;
    bool CrushFlagB = false;
    int Height = 64;
    int JumpAbility = 0;
    bool DoubleJumpUsed = false;
    bool Boosting = false;
    float HoverFuel = playertuning::HoverFuelFull;
    int JetFrames = 0;
    float JetParticleTimer = 0.0f;
    SheetClock Flame;   // the jet's flame
    SheetClock Beacon;  // the teleport beacon's
    int TalkPrompt = 0;
    float PoseTimer = 0.0f;
    int PoseFrame = 0;
    float MaxRunSpeed = 6.0f;
    float FallTerm = playertuning::FallTermCap;
    int WeaponShowFrames = 0;
    int RecoilTimer = 0;
    SheetClock Run;  // the walk and climb rows' clock
    bool Frozen = false;
    bool Climbing = false;
    fw::Vector2 CameraOffset{0.0f, 0.0f};
    fw::Vector2 CameraOffsetTarget{0.0f, 0.0f};
    fw::Vector2 PushVelocity{0.0f, 0.0f};
    int ActivityTimer = 0;
    float DeathTimer = 0.0f;
    float RespawnTimer = 0.0f;
    int Invulnerable = 0;
    float ShockTimer = 0.0f;
    float HazardTimer = 0.0f;
    float RewardTimer = 0.0f;
    int WallJumpLock = 0;
    fw::Vector2 StandPoint{0.0f, 0.0f};
    bool HasTeleport = false;
    float TeleportTimer = 0.0f;
    fw::Vector2 BeaconPosition{0.0f, 0.0f};
    bool BeaconPlaced = false;
    int TeleportTicks = 0;
    int TeleportPhase = 0;
    int TeleportCooldown = 0;
    int DropThrough = 0;
    int Aim = 0;
    int PromptAlpha = 0;
    bool HasDash = false;
    bool Dashing = false;
    int DashCounter = 0;
    int DashDirection = 0;
    fw::Vector2 DashSavedVelocity{0.0f, 0.0f};
    int DropThroughB = 0;
    int ArmTarget = 0;
    int ArmAngle = 0;
    bool HasThrow = false;
    // A fresh player's figures; play from the title starts with StartingFigures' instead.
    int Health = 15;
    int MaxHealth = 21;
    int Energy = 6;
    int MaxEnergy = 6;
    int Throwables = 0;
    int MaxThrowables = 0;
    int Money = 0;
    int Lives = 5;
    // The most lives a player holds, and a slot keeps: past them coins stay coins.
    static constexpr int MaxLives = 9999;
    bool Scripted = false;
    float ShopTimer = 0.0f;
    int ShopItem = 0;
    bool LadderDropLatch = false;
    bool Warping = false;
    fw::Vector2 WarpTarget{0.0f, 0.0f};
    // Where a warp's rise began (the station's column, on its floor).
    fw::Vector2 WarpOrigin{0.0f, 0.0f};
    float CoyoteTimer = 0.0f;
    bool ControlsLocked = false;
    int LookHoldTimer = 0;
    int PowerUpTimer = 0;
    float AfterimageTimer = 0.0f;
    int AfterimageIndex = 0;
    int Shield = 0;
    int TrailOn = 0;
    int TrailTimer = 0;
    bool Riding = false;
    int VehicleHealth = 600;
    int AlarmFrames = 0;
    int EnergyBoostTimer = 0;
    SheetClock EnergyBoost;  // the energy boost's aura
    int SkidCueCooldown = 0;

    // Player::Aim: where the weapon points.
    static constexpr int AimNone = 0;  // only before the first update
    static constexpr int AimUp = 1;
    static constexpr int AimRight = 2;
    static constexpr int AimDown = 3;
    static constexpr int AimLeft = 4;
    // Player::JumpAbility.
    static constexpr int JumpNone = 0;
    static constexpr int JumpDouble = 1;
    static constexpr int JumpHover = 2;
    // TakeDamage's kinds.
    static constexpr int DamageNormal = 0;
    static constexpr int DamageShock = 1;
    // Axis literals handed to the touch operations of objects and props.
    static constexpr const char* AxisVertical = "y";
    static constexpr const char* AxisHorizontal = "x";
    // The dialogue script of the idle thought bubble.
    static constexpr int ScriptThoughtBubble = 3000;
    // Lives a game over leaves in the slot (the checkpoint reload then takes one).
    static constexpr int GameOverLives = 21;

    // A body at this position has left a playfield of these bounds (world units): past its left or
    // right edge, or below it.
    static bool OutsidePlayfield(fw::Vector2 position, const fw::Rectangle& playfield);

private:
    // ---- The frame (PlayerFrame.cpp) ----
    void LookUpAndDown(int ms);
    void StepPowerUp(int ms);
    void StepTrail(int ms);
    void StepTimersAndFlags(int ms);
    void StepWeaponWheel();
    void StepLoopingCues();
    void StepBeaconAnimation(int ms);
    // The state of the frame: the first state that holds runs, free control when none does.
    void RunStateOfFrame(int ms, const fw::GameTime& gameTime);
    void DyingStep(float fms);
    void SaveGameOverSlot();
    void ScriptedStep();
    void WarpStep();
    void ArrivalStep(float fms);
    void CaptureStep(float fms);
    void ItemPoseStep(float fms);
    void HazardStep(float fms);
    void SpawnHazardCrumble();
    void LeverPoseStep(float fms);
    void TeleportStep();
    void FreeControl(int ms, const fw::GameTime& gameTime);
    void StepCameraLookAhead();
    void StepInvulnerability();
    // In the shipped game a lost life marks the level so that the respawn reloads it from its file.
    void MarkLevelForReload();

    // ---- Movement and jumps (PlayerMovement.cpp) ----
    void Movement(int ms);
    void DashStep();
    void StartDashWhenAsked(int ms);
    void StepFrameCounters();
    void StepJetExhaust(int ms);
    void SpawnJetPuff();
    void StepRunAnimation(int ms);
    void RunInput();
    void SkidDust(float dustX, int rangeLow, int rangeHigh);
    void ApplyGravityAndLimits();
    void DialogueWalk(int ms);
    bool Jumps();
    void GroundJump();
    void WallJump();
    void LadderJump();

    // ---- Actions and the closing steps of the frame (PlayerActions.cpp) ----
    void Actions(int ms);
    void ThrowBomb();
    void TeleportOrPlaceBeacon();
    void ClosingChecks(const fw::GameTime& gameTime);
    void TradeCoinsForLife();
    void StepAim();
    void DieOutsidePlayfield();
    void StepArmAngle();
    void SharedTail(int ms);
    void TouchZonesAgain();
    void StepEnergyBoost(int ms);
    void StepIdle(int ms);
    void StepIdleAnimation(int ms);

    // ---- Collision (PlayerCollision.cpp) ----
    void CollisionPhase(int ms);
    void StepTurnAnimation(int ms);
    void MoveVertically(int ms);
    void VerticalPass(const CollisionGrid& grid, const CellWindow& cells);
    void OneWayCell(const CollisionGrid& grid, int r, int c);
    void SolidCell(const CollisionGrid& grid, int r);
    void LadderCell(const CollisionGrid& grid, int r, int c);
    void SpikeCell(int r, int c);
    void HazardCell(int r, int c);
    void TouchVertically(const Level& level);
    void MoveHorizontally();
    void HorizontalPass(const CollisionGrid& grid, const CellWindow& cells);
    void TouchHorizontally(const Level& level);
    void WallClingAndSlide(int ms);
    void LeaveLadderAtItsEnd(const CollisionGrid& grid, const CellWindow& cells);
    void FoeContactPass(const Level& level);
    void CollectTouchedPickups();
    void Land(const CollisionGrid& grid, float floorY, bool dustBeforeSnap);
    void LeaveLadderTurningAway(const CollisionGrid& grid);

    // ---- Damage, death and respawn (PlayerDamage.cpp) ----
    // v with its x pointing away from the facing.
    fw::Vector2 AwayFromFacing(fw::Vector2 v) const;
    void VehicleTakesHit();
    void DeathBurst();
    int WeaponFragmentKind() const;
    void ResetObjectsForRespawn();
    void RespawnWithLife(const std::string& checkpointLevel, bool canReload);
    void GameOver(const std::string& checkpointLevel, const std::string& currentName, bool canReload);
    void RespawnInPlace();

    void SpawnDust(fw::Vector2 point, int rangeLow, int rangeHigh, bool wallSlide);

    // ---- Small helpers the player's files share (Player.cpp) ----
    // The not-held queries answer whenever the direction is not held, not only on its release.
    static bool UpNotHeld();
    static bool DownNotHeld();
    static bool LeftNotHeld();
    static bool RightNotHeld();
    static void PauseIfPlaying(const std::shared_ptr<fw::Cue>& cue);
    static void ResumeIfPaused(const std::shared_ptr<fw::Cue>& cue);
};

}  // namespace game
