// The gate boss: fights between the two arena gates. It walks from wall to wall, aims a beam of
// invisible shots at the player, launches homing missile volleys, lobs bouncing bombs, and rides one
// gate up and down. While it dies it lowers both gates again.
// The level setup creates it with the gates; a dialogue action starts the fight.
//
// What its fight makes, its defeat and drawing: GateBoss.cpp; its rules (the wait, and its fight's
// step over its state): GateBossFight.cpp; its foresight, the step run on a copy: GateBossForesight.cpp.
#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "enemies/bosses/BossFrame.h"
#include "names/Achievement.h"
#include "names/StoryBeat.h"
#include "objects/structures/ArenaGate.h"

namespace game {

class CollisionGrid;

// The gate boss's own fields of its fight, besides the frame's (BossFrame::FightState).
struct GateBossFields {
    static constexpr float BeamAtRest = -100.0f;  // the beam's timer between its attacks
    std::deque<int> MissileSlots;                 // launch points still to fire in the running volley
    bool OnGround = false;
    float LandingShake = 0.0f;
    int MissileCountdown = 0;
    fw::Vector2 MuzzlePoint;
    float MuzzleFlashTimer = 0.0f;
    int MuzzleFlashFrame = 0;  // -1: no flash
    float BeamTimer = BeamAtRest;
    float BeamAngle = 0.0f;
    int BeamHeat = 0;  // rises while the beam runs; a hot boss fires the smaller volleys
    bool Retracting = false;
    bool SecondPass = false;
    int BeamsLeft = 3;
};

class GateBoss : public BossFrame, public GateBossFields {
public:
    enum Action {
        Beam = 0,
        Taunt = 1,
        FirstThrow = 2,
        SecondThrow = 3,
        Hold = 4,
        Idle = 5,
        Missiles = 6,
        Walk = 7,
        Stomp = 8,
        Rise = 9,
        Descend = 10,
    };

    static constexpr int DefaultHealth = 750;
    static constexpr float GateRestY = 576.0f;  // a gate at rest, sunk into the floor
    static constexpr float RiseTopY = 260.0f;
    static constexpr float FightDepth = 74.749f;
    // Its pictures (the sentinel, its second form, shows the same sheet): the body, a row of frames
    // per action; the beam, stretched along its angle; the muzzle's flash.
    static constexpr SpriteSheet BodySheet{.FrameWidth = 64, .FrameHeight = 48, .Origin = {25.0f, 19.0f}};
    static constexpr SpriteSheet BeamSheet{.WholeTexture = true, .Origin = {0.0f, 5.0f}, .Scale = {100.0f, PixelScale}};
    static constexpr SpriteSheet FlashSheet{.FrameWidth = 36, .FrameHeight = 19, .Origin = {18.0f, 14.0f}};
    static constexpr int FlashRows = 9 * BodySheet.FrameHeight;  // the white copies of the nine rows
    static constexpr int BeamCycleMs = 1200;
    static constexpr int BeamFireMs = 600;  // fires while the cycle timer is below this

    // Its tuning. Frame clocks step when their timer passes the period; an action's frame past its
    // last hands over.
    static constexpr float LoopStepMs = 80.0f;  // idle, taunt, hold and the gate ride
    static constexpr int IdleLastFrame = 3;
    static constexpr int IdleLoops = 2;  // idle loops before the entry ends
    static constexpr int TauntLastFrame = 10;
    static constexpr float BeamStepMs = 70.0f;
    static constexpr float BeamRetractStepMs = 60.0f;
    static constexpr int BeamAimFrame = 14;  // the frame that takes the first aim
    static constexpr int BeamLastFrame = 17;
    static constexpr int BeamLoopFrame = 16;        // past its last frame, while a cycle runs, it plays from here
    static constexpr int BeamRetractFrame = 15;     // ... and once the cycles are done, it retracts from here
    static constexpr int BeamHatchFrame = 12;       // the retract's hatch sounds on this frame
    static constexpr int BeamAims = 3;              // aims an attack takes ...
    static constexpr int BeamAimsLow = 4;           // ... below the beam's low-health share
    static constexpr float BeamLowHealth = 0.375f;  // shares of the maximum health
    static constexpr float WalkLowHealth = 0.3125f;
    static constexpr float MuzzleAhead = 12.0f;  // the beam's muzzle is this far ahead of the centre
    static constexpr float WalkStepMs = 50.0f;
    static constexpr float WalkSpeed = 8.0f;        // world units a frame
    static constexpr float WalkSpeedLow = 10.0f;    // ... below the walk's low-health share
    static constexpr float WallLookAhead = 115.0f;  // world units ahead of its centre
    static constexpr int WallRow = 8;               // the grid row its walk looks along for the wall
    static constexpr float GateStep = 4.0f;         // world units a frame it rides the gate
    // The throws: a pair of passes, each a bomb on its frame, made twice; the second time each pass
    // throws at its second speed (x along the facing).
    struct ThrowPass {
        int BombFrame;
        fw::Vector2 First;
        fw::Vector2 Second;
        bool LastOfPair;
    };
    static constexpr ThrowPass FirstThrowPass{10, {15.0f, -10.0f}, {13.0f, -7.0f}, false};
    static constexpr ThrowPass SecondThrowPass{9, {11.0f, -10.0f}, {9.0f, -8.0f}, true};
    static constexpr float ThrowStepMs = 60.0f;
    static constexpr int ThrowLastFrame = 12;
    static constexpr float BombAhead = 64.0f;   // world units ahead of its centre a bomb leaves
    static constexpr float BombLowY = 300.0f;   // a bomb that leaves below this ...
    static constexpr float BombLowLift = 4.0f;  // ... leaves this much faster upwards

    // Its fight as a plain value, and one frame of it: the step runs the beam's cycle, the table's
    // hand-over, the action and the tile passes, and hands what they make to a sink. Its frame runs
    // the step on its own state with a sink that spawns; Ahead runs it on a copy with one that records.
    struct Fight : FightState, GateBossFields {};
    // What the step reads and never changes.
    struct Setting {
        const std::vector<int>& Actions;
        int Health = 0;
        int MaxHealth = 0;
        fw::Vector2 Size;
        const CollisionGrid* Grid = nullptr;  // none: no tile passes, and every wall test meets a wall
    };
    class Sink {
    public:
        virtual ~Sink() = default;
        virtual void Sound(const char* cue, fw::Vector2 at) = 0;
        virtual void Shake(float strength, float decay) = 0;
        // An aim taken at the player from this point (its angle; the target marked).
        virtual float AimFrom(fw::Vector2 from) = 0;
        virtual void BeamRay(fw::Vector2 from, float angle) = 0;
        virtual void Bomb(fw::Vector2 from, fw::Vector2 velocity) = 0;
        virtual void Missile(fw::Vector2 from, int facing) = 0;
        // A draw of the shared generator, Next(min, max).
        virtual int Random(int min, int max) = 0;
        // The gate behind it (for this facing) rides with it; both gates set off the bombs on them,
        // and go back to rest.
        virtual void RideGate(int facing, float by) = 0;
        virtual void DetonateOnGates() = 0;
        virtual void GatesToRest() = 0;
        // Its stomp lands with this body: a player under it is hurt; the dust flies from its feet.
        virtual void StompOn(fw::Rectangle body) = 0;
        virtual void Dust(fw::Vector2 centre, float foot) = 0;
        virtual void UnknownAction(int action) = 0;
    };
    static void Step(Fight& fight, const Setting& setting, Sink& sink, int ms);
    Fight FightNow() const;
    Setting SettingNow() const;

    // What its fight does in the frames ahead, its own step run on a copy of its state (the
    // playthrough's fight plan keeps out of it): where its body is and what it does, the bombs it
    // throws, the aims its beam takes and the frames the beam fires. Its missile action holds it where
    // it stands from there on: the volley's size is drawn as it starts, and any volley lasts longer
    // than a plan looks ahead.
    struct Moment {
        fw::Vector2 Centre;
        int Action = Idle;
        int Facing = 1;
    };
    struct ComingThrow {
        int Frame = 0;  // frames ahead the bomb leaves
        fw::Vector2 From;
        fw::Vector2 Velocity;
    };
    struct ComingAim {
        int Frame = 0;     // frames ahead the aim is taken at the player's centre ...
        fw::Vector2 From;  // ... from this point
        int FireFrom = 0;  // frames ahead its beam burns along that aim, from its body's centre
        int FireTo = -1;   // (below FireFrom: none in the frames foreseen)
    };
    struct Outlook {
        std::vector<Moment> Frames;  // index t: t frames ahead (0: now)
        std::vector<ComingThrow> Throws;
        std::vector<int> BeamFires;  // frames ahead the cycle under way fires along BeamAngle
        std::vector<ComingAim> Aims;
    };
    Outlook Ahead(int frames) const;
    // The point its beam aims from, for a body centre and facing.
    static fw::Vector2 AimPoint(fw::Vector2 centre, int facing);

    explicit GateBoss(fw::Vector2 position);

    void Update(const fw::GameTime& gameTime) override;
    void Draw(fw::SpriteBatch& batch) override;
    // Late in its beam action the muzzle flares, and the beam shines while it fires.
    void DrawGlow(fw::SpriteBatch& batch, const GlowTextures& renderer) override;

    std::shared_ptr<fw::Texture2D> FlashTexture;
    std::shared_ptr<fw::Texture2D> BeamTexture;
    std::shared_ptr<ArenaGate> LeftGate;
    std::shared_ptr<ArenaGate> RightGate;

protected:
    void WaitForFight(const fw::GameTime& gameTime) override;
    void OnDie() override { BeamTimer = 0.0f; }
    void DyingExtras(const fw::GameTime& gameTime) override;
    int AchievementId() const override { return Achievement::GateBossDefeated; }
    int DefeatStory() const override { return StoryBeat::GateBossDefeated; }
    void LeaveReward() override { ThrowRewardGiver(24, 1280.0f); }
    std::vector<DebrisPiece> Wreck() const override;
};

}  // namespace game
