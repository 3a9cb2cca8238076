// The player's numbers, each with its unit: distances and sizes in world units (a tile is 64),
// speeds in world units per frame, times in milliseconds (...Ms) or in update frames (...Frames),
// sprite-sheet cells in source pixels. The kinds that measure the player read his body's here.
#pragma once

#include <cstddef>

#include "fw/Math.h"
#include "shared/SpriteSheet.h"

namespace game::playertuning {

// ---- Body and boxes (offsets from the position truncated toward zero) -------------------------
inline constexpr int CellSize = 64;  // a collision cell
inline constexpr float CellSizeF = 64.0f;
inline constexpr int BodySize = 64;  // the body box is BodySize x BodySize, its corner the position
inline constexpr float BodySizeF = 64.0f;
// The body's centre from its corner (the position), across and down: where a foe aims, a shot
// knocks from and a door or a shutter measures the player.
inline constexpr float BodyHalf = BodySizeF / 2.0f;
inline constexpr int HitInset = 8;  // Bounds: the body less this on each side
inline constexpr int HitWidth = 48;
inline constexpr int SideBoxWidth = 49;  // the horizontal pass's box: Bounds one unit wider
inline constexpr int LadderProbeInset = 30;
inline constexpr int LadderProbeWidth = 4;
inline constexpr int FeetInset = 16;
inline constexpr int FeetTop = 50;
inline constexpr int FeetWidth = 32;
inline constexpr int FeetHeight = 14;
inline constexpr int SpikeInset = 16;
inline constexpr int SpikeWidth = 32;
inline constexpr int HurtingCellMargin = 16;  // a spike or hazard cell hurts inside this margin
inline constexpr int PickupInset = 6;
inline constexpr int PickupWidth = 52;
inline constexpr int PickupMargin = 4;  // a pickup's box is its sprite box less this on each side
inline constexpr int ZoneInset = 10;
inline constexpr int ZoneWidth = 44;
inline constexpr int BossHitInset = 12;  // the box the bosses' stomps, leaps and columns hurt
inline constexpr int BossHitTop = 8;
inline constexpr int BossHitWidth = 40;
inline constexpr int BossHitHeight = 56;
inline constexpr int PropPixelScale = 4;  // world units per texture pixel of a prop's contact size

// ---- Running, gravity and pushes ----------------------------------------------------------------
inline constexpr float RunAcceleration = 0.5f;  // also the ground friction
inline constexpr float AirFriction = 0.2f;
inline constexpr float Gravity = 0.5f;          // speeds within +-Gravity of zero stop
inline constexpr float FallSpeedFactor = 1.2f;  // the vertical speed is capped at this x MaxRunSpeed
inline constexpr float FallTermCap = 8.5f;      // the fall term grows to this while airborne
inline constexpr float FallTermGrowth = 0.4f;   // per airborne frame
inline constexpr float FallTermLanded = 1.0f;   // after landing and after leaving a ladder
inline constexpr float PushDecay = 1.0f;        // an outside push fades by this per frame
inline constexpr int HurtRunBlockFrames = 90;   // no running while the invulnerability is above this
inline constexpr float SkidDustTop = 60.0f;     // skid dust rises from this far below the top
inline constexpr float SkidDustFrontX = 56.0f;  // ... at the front when running left
inline constexpr int SkidCueCooldownMs = 500;
inline constexpr float StandPointWalkSpeed = 4.0f;  // a dialogue walks the player to his stand point
inline constexpr float StandPointReach = 3.0f;      // ... and within this he stands on it
inline constexpr int ActivityHoldFrames = 250;      // after any action the idle animation waits this long
inline constexpr int WeaponShowHoldFrames = 10;     // ... and also while the weapon shows at least this long
inline constexpr int DashActivityFrames = 300;

// ---- Dash ---------------------------------------------------------------------------------------
inline constexpr float DashSpeed = 20.0f;
inline constexpr int DashFrames = 11;
inline constexpr int DashCooldownMs = 500;             // the dash counter runs on below zero to -this
inline constexpr float DashStartLevelTimeMs = 100.0f;  // no dash in a level's first moments
inline constexpr float DashExitRise = 1.0f;            // the dash ends with this upward speed

// ---- Jumps and hover ----------------------------------------------------------------------------
inline constexpr float JumpSpeed = 21.0f;
inline constexpr float PowerUpJumpSpeed = 22.0f;  // ground and ladder jumps during the power-up
inline constexpr float LadderJumpSpeed = 20.0f;
inline constexpr float LadderDropHop = 5.0f;  // a ladder jump with Down held
inline constexpr float DoubleJumpSpeed = 20.0f;
inline constexpr float WallJumpAway = 10.0f;
inline constexpr float WallJumpRise = 20.0f;
inline constexpr int WallJumpLockFrames = 30;     // no run input, double jump or hover start meanwhile
inline constexpr int JumpCutWallLockFrames = 16;  // releasing jump cuts the rise once the lock is below this
inline constexpr float JumpCutSpeed = 16.0f;      // ... to this upward speed
inline constexpr float HoverRise = 14.0f;
inline constexpr float HoverFuelFull = 5000.0f;
inline constexpr float HoverStartFuel = 10.0f;
inline constexpr float HoverHoldFuel = 140.0f;  // per held frame
inline constexpr int DoubleJumpJetFrames = 10;
inline constexpr int HoverJetFrames = 5;
inline constexpr int HoverCueJetFrames = 2;  // the hover cue plays while boosting or with this many jet frames
inline constexpr float BoostPushCap = 9.0f;  // while boosting an upward push is at most this

// ---- Collision ----------------------------------------------------------------------------------
inline constexpr float HeadBumpRise = 13.0f;   // a head bump leaves at most this upward speed
inline constexpr float OneWayLandRise = 8.0f;  // rising at this or faster passes a one-way platform
inline constexpr int OneWayStripRising = 2;    // the platform's top strip, rising or level
inline constexpr int OneWayStripFalling = 18;  // ... and falling
inline constexpr int DropThroughFrames = 10;
inline constexpr int DropThroughJumpBlockFrames = 3;
inline constexpr float LadderTopClearance = 36.0f;  // a ladder top holds feet at least this far above it
inline constexpr float LadderTopRise = 5.0f;        // ... when not rising this fast
inline constexpr float LadderGrabRise = 10.0f;      // rising this fast grabs no ladder
inline constexpr float ClimbSpeed = 3.0f;
inline constexpr float LadderCentringStep = 1.0f;  // per climbing frame, toward the ladder's column
inline constexpr float WallSnap = 56.0f;           // a wall on the right holds x at its left - this while pushing
inline constexpr float WallSnapClear = 57.0f;      // ... and one unit further when falling without pushing
inline constexpr float WallSlideMaxPush = 5.0f;    // an upward push this strong starts no wall slide
inline constexpr float WallSlideMaxRise = 18.0f;   // ... nor a rise this fast
inline constexpr float WallSlideHold = 4.0f;       // the slide holds the speed at most at -this
inline constexpr float WallDustMaxRise = 14.0f;
inline constexpr float WallDustY = 30.0f;
inline constexpr int WallClingMs = 250;
inline constexpr int WallClingDropMs = 100;   // with Down held a cling below this is let go
inline constexpr int WallClingBlockMs = 100;  // no new cling this long after a ladder
inline constexpr int LadderWeaponShowFrames = 30;
inline constexpr int TurnFrameMs = 30;
inline constexpr int TurnLastFrame = 2;
// The turn's frames from 0; the step past the last is over (-1, none).
inline constexpr SheetAnimation TurnSteps{.FrameMs = TurnFrameMs, .First = -1, .Last = TurnLastFrame};
inline constexpr float CoyoteMs = 100.0f;
inline constexpr int PowerUpFoeDamage = 5;    // per frame a foe touches the player during the power-up
inline constexpr float PickupMaxRise = 1.0f;  // a pickup rising this fast is not taken yet
inline constexpr float HazardMs = 900.0f;

// ---- The frame ----------------------------------------------------------------------------------
inline constexpr int LookHoldMs = 2000;  // Up or Down held this long looks up or down
inline constexpr float LookStep = 12.0f;
inline constexpr float LookMax = 256.0f;
inline constexpr float LookReturn = 0.7f;  // of the offset per frame when it eases back
inline constexpr float LookReturnMax = 8.0f;
inline constexpr float LookAheadEase = 0.08f;     // the camera offset eases toward its target
inline constexpr float LookAheadRunSpeed = 1.0f;  // a run faster than this pushes the look-ahead
inline constexpr float LookAheadStep = 5.0f;
inline constexpr float LookAheadMax = 250.0f;
inline constexpr float LookAheadReturnMax = 2.0f;
inline constexpr float OffsetRest = 1.0f;  // a camera offset nearer zero than this is zero
inline constexpr int PowerUpMs = 10500;
inline constexpr float AfterimageStepMs = 60.0f;
inline constexpr std::size_t AfterimageCount = 5;
inline constexpr int PowerUpLastColour = 5;  // the power-up's colour index runs 0 to this
inline constexpr std::size_t TrailMaxPoints = 10000;
inline constexpr int TrailStepMs = 90;
inline constexpr int AlarmLengthFrames = 100;
inline constexpr int AlarmTintAlpha = 120;
inline constexpr int AlarmCueFrame = 50;
inline constexpr int WheelShowFrames = 250;
inline constexpr float BeaconFrameMs = 41.0f;
inline constexpr int BeaconLastFrame = 6;
inline constexpr SheetAnimation BeaconSteps{.FrameMs = BeaconFrameMs, .Last = BeaconLastFrame};
inline constexpr float GameOverSaveMs = 300.0f;  // the end of a death without lives saves the slot
inline constexpr int StepCueCount = 63;          // a scripted walk's cue sounds at this count
inline constexpr float ScriptedStepSize = 1.0f;
inline constexpr float WarpWalkStep = 1.0f;
inline constexpr float WarpLiftStep = 20.0f;
inline constexpr float RespawnArrivalMs = 1001.0f;
inline constexpr float CaptureCarryStep = 8.0f;  // where the room carries him off, left until this x
inline constexpr float CaptureCarryEndX = -56.0f;
inline constexpr float ItemPoseMs = 3000.0f;
inline constexpr float HazardCrumbleEndsMs = 400.0f;  // the hazard's dust stops with this much left
inline constexpr float PoseFrameMs = 80.0f;
inline constexpr int PoseLastFrame = 4;
inline constexpr int TeleportPhaseTicks = 11;  // each teleport phase lasts one tick more
inline constexpr int TeleportHiddenTicks = 5;  // hits miss while the body is mostly gone
inline constexpr int TeleportCooldownMs = 400;
inline constexpr int HitInvulnerableFrames = 120;
inline constexpr int InvulnerableEndsAt = 50;  // a hit's invulnerability stops here: 70 frames
inline constexpr float RunFrameMs = 71.0f;
inline constexpr float ClimbFrameMs = 45.0f;
inline constexpr int RunLastFrame = 7;
inline constexpr float FlameFrameMs = 28.0f;
inline constexpr int FlameLastFrame = 3;
inline constexpr SheetAnimation RunSteps{.FrameMs = RunFrameMs, .Last = RunLastFrame};
inline constexpr SheetAnimation ClimbSteps = RunSteps.WithFrameMs(ClimbFrameMs);
inline constexpr SheetAnimation FlameSteps{.FrameMs = FlameFrameMs, .Last = FlameLastFrame};
inline constexpr float JetPuffMs = 15.0f;
inline constexpr fw::Color LastLifeColour{255, 0, 0};

// ---- Actions and the tail -----------------------------------------------------------------------
inline constexpr float BombDepth = 75.75f;
inline constexpr float BombDropY = 48.0f;  // a dropped bomb starts this far below the top
inline constexpr float BombUpY = 12.0f;    // a bomb thrown up from a ladder
inline constexpr float BombUpSpeed = 16.0f;
inline constexpr int CoinsPerLife = 100;
inline constexpr int ExtraLifeFlashMs = 1100;
inline constexpr float HealthPulseMs = 800.0f;
inline constexpr fw::Color ExtraLifeColour{255, 255, 0};
inline constexpr int PromptFadeStep = 20;
inline constexpr int PromptOpaque = 255;
inline constexpr float PlayfieldLeftMargin = 80.0f;  // the body leaves the playfield this far past its edges
inline constexpr float PlayfieldRightMargin = 16.0f;
inline constexpr float PlayfieldBottomMargin = 32.0f;
inline constexpr int ArmStepDegrees = 15;
inline constexpr int EnergyBoostFrameMs = 80;
inline constexpr int EnergyBoostLastFrame = 6;
// Frame 0 is the boost's off frame: the loop runs 1 to the last.
inline constexpr SheetAnimation EnergyBoostSteps{
    .FrameMs = EnergyBoostFrameMs, .First = 1, .Last = EnergyBoostLastFrame};
inline constexpr int IdleDelayLowMs = 10000;
inline constexpr int IdleDelayHighMs = 20000;
inline constexpr int IdleAnimationChance = 95;  // of Random.Next(100) at most this: otherwise the thought bubble
inline constexpr int IdleFrameMs = 130;
inline constexpr SheetAnimation IdleSteps{.FrameMs = IdleFrameMs};  // each variant loops by its own rule

// ---- Damage and death ---------------------------------------------------------------------------
inline constexpr float KnockScale = 0.8f;
inline constexpr float KnockMaxX = 12.0f;
inline constexpr fw::Vector2 DefaultKnock{6.0f, -8.0f};   // x away from the facing
inline constexpr fw::Vector2 VehicleKnock{6.0f, -10.0f};  // x away from the facing
inline constexpr int VehicleHitDamage = 20;
inline constexpr float ShockMs = 300.0f;
inline constexpr float HurtFallTerm = 4.0f;
inline constexpr float LowHealthShare = 0.25f;  // a hit that takes the health to this share warns
inline constexpr fw::Color LowHealthColour{255, 50, 50};
inline constexpr float DeathMs = 2000.0f;

// The death burst: five body parts thrown from the centre, then showers of small and medium
// fragments; kinds are debris sprite kinds, the variant sprite set's body parts VariantDebrisKinds on.
struct BodyPart {
    fw::Vector2 Offset;       // from the body's centre
    int SpeedLow, SpeedHigh;  // Random.Next range of the horizontal speed
    int Width;                // the height is BodyPartHeight
    int Kind;
};
inline constexpr BodyPart DeathBodyParts[] = {
    {{-24.0f, 24.0f}, -10, -5, 16, 0}, {{24.0f, 12.0f}, 5, 10, 16, 1}, {{0.0f, 12.0f}, -6, 6, 36, 3},
    {{-4.0f, 24.0f}, 4, 6, 16, 4},     {{12.0f, 24.0f}, 4, 6, 16, 5},
};
inline constexpr int BodyPartHeight = 16;
inline constexpr int VariantDebrisKinds = 560;
struct FragmentShower {
    int Count;
    int Size;  // square
    int Kind;
};
inline constexpr FragmentShower SmallFragments{30, 4, 8};
inline constexpr FragmentShower MediumFragments{10, 8, 7};
inline constexpr int WeaponFragmentSize = 32;
inline constexpr int ChargeGunFragment = 40;

// ---- Pickups ------------------------------------------------------------------------------------
// Pickup kinds come in pairs (an item's two frames): the first of each pair.
inline constexpr int PickupThrowable = 0;
inline constexpr int PickupHealth = 2;
inline constexpr int PickupMoney = 4;
inline constexpr int PickupEnergy = 6;
// What an item gives by its size class (large 0, medium 1, small 2); a large throwable or health
// pickup fills up instead.
struct PickupGain {
    int Large, Medium, Small;
};
inline constexpr PickupGain ThrowableGain{0, 2, 1};
inline constexpr PickupGain HealthGain{0, 2, 1};
inline constexpr PickupGain MoneyGain{100, 5, 1};
inline constexpr PickupGain EnergyGain{10, 5, 2};

// ---- Effect recipes -----------------------------------------------------------------------------
// Random ranges are Random.Next(Low, High): Low included, High excluded. Particle speeds are world
// units per frame, lives on the particle's 0..255 fade scale, depths sort keys with a fraction that
// keeps them off the whole layers.
struct RandomRange {
    int Low, High;
};
// The grey dust of feet, walls and skids.
inline constexpr RandomRange DustGrey{100, 255};
inline constexpr RandomRange DustRise{-1, 0};
inline constexpr RandomRange DustRiseWallSlide{-2, 0};  // a wall slide's dust may rise faster
inline constexpr RandomRange DustSize{1, 5};            // width and height, drawn apart
inline constexpr RandomRange DustLife{100, 200};
inline constexpr RandomRange DustDepth{21, 75};
inline constexpr float ParticleDepthFraction = 0.03f;
inline constexpr int DustRate = 20;
inline constexpr int DustSpread = 3;  // horizontal speeds within +-this, or from zero to one side
inline constexpr int DustPuffs = 5;   // puffs in one burst of landing, dash or skid dust
// Landing dust: down the feet, a little behind the middle.
inline constexpr float LandingDustXRight = 28.0f;
inline constexpr float LandingDustXLeft = 36.0f;
inline constexpr float LandingDustTop = 56.0f;
inline constexpr float LandingDustStep = 4.0f;  // each puff this much lower than the one before
// The jet's smoke puff below the feet, drifting back from the facing.
inline constexpr RandomRange JetPuffDrop{0, 16};
inline constexpr float JetPuffXRight = 12.0f;
inline constexpr float JetPuffXLeft = 56.0f;
inline constexpr float JetPuffTop = 74.0f;
inline constexpr int JetPuffDrift = 5;  // backward speeds from zero to this
inline constexpr RandomRange JetPuffFall{5, 5};
inline constexpr RandomRange JetPuffLife{33, 400};
inline constexpr RandomRange JetPuffScale{4, 7};
inline constexpr RandomRange JetPuffDepth{66, 81};
inline constexpr int JetPuffFrameSize = 16;
inline constexpr int JetPuffRate = 20;
// The hazard's crumbling body: a row of flecks falling with the crumble, drifting from the facing.
inline constexpr RandomRange CrumbleRiseTenths{10, 30};
inline constexpr RandomRange CrumbleDriftTenths{10, 20};
inline constexpr float TenthsPerUnit = 10.0f;
inline constexpr RandomRange CrumbleGrey{100, 200};
inline constexpr int CrumbleFlecks = 4;
inline constexpr float CrumbleFleckSpacing = 16.0f;
inline constexpr float CrumbleFallStartMs = 450.0f;  // the flecks start level with the top here
inline constexpr float CrumbleFallMsPerUnit = 7.0f;
inline constexpr RandomRange CrumbleJitter{0, 12};
inline constexpr RandomRange CrumbleFleckSize{1, 3};
inline constexpr RandomRange FleckLife{222, 255};  // the crumble's flecks and the teleport's sparkles
inline constexpr float CrumbleDepth = 71.0456f;
inline constexpr int CrumbleRate = 1;
// The teleport's sparkle, one a frame somewhere over the body, rising.
inline constexpr RandomRange SparkleSpot{0, 64};
inline constexpr RandomRange SparkleRate{4, 10};
inline constexpr float SparkleRise = 1.0f;
inline constexpr float SparkleDepth = 70.6456f;
// The death burst's pieces.
inline constexpr RandomRange DebrisSpin{-18, 18};
inline constexpr RandomRange DebrisDepth{52, 70};
inline constexpr int DebrisDepthFractions = 1000;  // the depth's fraction is drawn in thousandths
inline constexpr fw::Vector2 FragmentOrigin{-24.0f, 24.0f};
inline constexpr RandomRange FragmentOffset{16, 48};  // from FragmentOrigin, across and down
inline constexpr RandomRange FragmentSpeedXTenths{-120, 120};
inline constexpr RandomRange FragmentSpeedYTenths{-120, -20};
inline constexpr RandomRange BodyPartSpeedY{-4, -3};
inline constexpr int DeathBurstPasses = 2;
inline constexpr RandomRange WeaponFragmentSpeedX{-13, 13};
inline constexpr RandomRange WeaponFragmentSpeedY{-9, -3};
// A bomb thrown forward: a speed toward the facing side, plus a share of the player's own.
inline constexpr RandomRange BombThrowSpeedXRight{10, 13};
inline constexpr RandomRange BombThrowSpeedXLeft{-13, -10};
inline constexpr RandomRange BombThrowSpeedY{-10, -7};
inline constexpr float BombInheritX = 2.0f;  // the player's speed divided by this
inline constexpr float BombInheritY = 3.0f;

// ---- Idle animations ----------------------------------------------------------------------------
// Three variants: the first plays through once; the second goes back from its loop end to its
// loop start twice before running to its end; the third repeats its last frames nine times.
inline constexpr int IdleVariants = 3;
inline constexpr int IdleOnceLastFrame = 14;
inline constexpr int IdleMiddleLoopEnd = 13;
inline constexpr int IdleMiddleLoopStart = 4;
inline constexpr int IdleMiddleLoops = 2;
inline constexpr int IdleMiddleLastFrame = 14;
inline constexpr int IdleEndLoopEnd = 10;
inline constexpr int IdleEndLoopStart = 9;
inline constexpr int IdleEndLoops = 9;

// ---- Developer loadout --------------------------------------------------------------------------
inline constexpr int DeveloperHealth = 30;
inline constexpr int DeveloperEnergy = 30;
inline constexpr int DeveloperThrowables = 3;
inline constexpr int DeveloperLives = 15;

// ---- Drawing ------------------------------------------------------------------------------------
inline constexpr fw::Vector2 EffectFrameOffset{64.0f, 64.0f};  // an effect frame's corner above and left of him
inline constexpr float HazardShownMs = 500.0f;                 // the crumbling body shows until this much is left
inline constexpr int HazardFramesEndMs = 450;
inline constexpr int HazardFrameMs = 50;
inline constexpr int HazardLastFrame = 9;
inline constexpr float CaptureMs = 1000.0f;
inline constexpr int CaptureFrameMs = 83;
inline constexpr float ArrivalFramesMs = 1000.0f;
inline constexpr float ArrivalFrameMs = 40.0f;
inline constexpr fw::Vector2 ArrivalFrameOffset{20.0f, 76.0f};
inline constexpr float ItemPoseStartMs = 500.0f;  // the small pose shows between these
inline constexpr float ItemPoseEndMs = 2500.0f;
inline constexpr float ItemIconFadeMs = 1000.0f;
inline constexpr float ItemIconTurnMs = 1500.0f;  // fading in before, out after
inline constexpr float ItemIconRise = 16.0f;
inline constexpr float ItemIconRiseMs = 120.0f;  // one unit higher per this much time
inline constexpr fw::Vector2 FlameOffsetRight{-4.0f, 49.0f};
inline constexpr fw::Vector2 FlameOffsetLeft{44.0f, 49.0f};
inline constexpr float AfterimageFade = 0.3f;     // each afterimage this much fainter than the one before
inline constexpr float DashStreakLength = 20.0f;  // copies, less DashStreakShrink per dash frame left
inline constexpr float DashStreakShrink = 1.5f;
inline constexpr int DashStreakSpacing = 10;
inline constexpr int DashStreakAlpha = 215;  // of 255, less DashStreakAlphaStep per copy
inline constexpr int DashStreakAlphaStep = 15;
inline constexpr float TrailAlpha = 0.4f;
inline constexpr int ShieldStrengths = 3;
struct FrameWindow {
    int First, Last;
};
inline constexpr FrameWindow HitBlinkWindows[] = {{66, 69}, {76, 79}, {86, 89}, {96, 99}, {106, 109}, {116, 119}};
inline constexpr FrameWindow PowerUpBlinkWindows[] = {{31, 59}, {91, 119}, {151, 179}};

// The body sheet's cells: 24 x 24 poses in colour blocks of 192 x 192.
// The player's sheets. The body's and the idle animations' frames turn about their centres; the
// effect frames (shock, teleport, beacon: EffectFrameOffset above and left of him), the small poses
// (hazard, capture, the item pose), the arrival's frames and the jet's flame are drawn from their
// corners.
namespace sheet {
inline constexpr SpriteSheet Body{.FrameWidth = 24, .FrameHeight = 24, .Origin = {12.0f, 12.0f}};
inline constexpr SpriteSheet Idle = Body;  // a row per variant
inline constexpr SpriteSheet Effect{.FrameWidth = 48, .FrameHeight = 48};
inline constexpr SpriteSheet SmallPose{.FrameWidth = 16, .FrameHeight = 16};
inline constexpr SpriteSheet Arrival{.FrameWidth = 26, .FrameHeight = 36};
inline constexpr SpriteSheet Flame{.FrameWidth = 6, .FrameHeight = 11};
}  // namespace sheet

// The body sheet holds 3 x 4 colour blocks of its cells (plain, the hit blink beside it, six
// power-up colours below, the shield's three strengths in the last row); a pose's column and row are
// counted in cells from its block's corner.
namespace bodycell {
inline constexpr int ColourBlock = 192;     // a block's side, sheet pixels
inline constexpr int ShieldBlockRow = 576;  // the top of the shield's blocks, sheet pixels
inline constexpr int AimColumn = 1;         // standing with the weapon out
inline constexpr int AirColumn = 2;
inline constexpr int WallColumn = 3;
inline constexpr int DashColumn = 4;
inline constexpr int FrontColumn = 6;  // facing the viewer: talking and turning
inline constexpr int BootRow = 1;      // the poses with the jump boots on
inline constexpr int RunRow = 2;
inline constexpr int JetRow = 3;
inline constexpr int ClimbRow = 4;  // its first frame is also the back view
inline constexpr int PoseRow = 6;   // lever and chest pose
}  // namespace bodycell

// Layer depths: sort keys, a larger depth drawn on top.
namespace drawdepth {
inline constexpr float Body = 69.001f;
inline constexpr float Effect = 69.0f;
inline constexpr float Afterimage = 67.0f;
inline constexpr float DashStreak = 68.83f;
inline constexpr float Hazard = 69.758f;
inline constexpr float ItemReceived = 69.48f;
inline constexpr float ItemReceivedPose = 69.47f;
inline constexpr float Arrival = 70.099f;
inline constexpr float WarpLift = 38.76f;  // behind the scenery
inline constexpr float Flame = 70.0111f;
inline constexpr float Trail = 60.0f;
}  // namespace drawdepth

}  // namespace game::playertuning
