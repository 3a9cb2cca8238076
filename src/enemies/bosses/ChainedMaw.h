// The boss of the conveyor hall: a great head that hangs at the right of its arena and bobs on the
// spot, a chain of four links trailing to its right. It fires two aimed beams, volleys and aimed
// shots, releases swarms of small flyers, slams down on a player who comes too close and butts the
// ceiling so that crates rain down. The level setup creates it; a dialogue action starts the fight
// with its roar (action 0), after which the table runs from its second entry.
//
// Construction, the waiting bob and what its fight makes: ChainedMaw.cpp; its fight's step over its
// state (the actions): ChainedMawFight.cpp; its foresight, the step run on a copy:
// ChainedMawForesight.cpp; hits, defeat and drawing: ChainedMawDefeat.cpp.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "enemies/bosses/BossFrame.h"
#include "names/Achievement.h"
#include "names/StoryBeat.h"

namespace game {

// One link of the chain; it only follows the link before it.
struct ChainedMawLink {
    fw::Vector2 Position;
};

// The maw's own fields of its fight, besides the frame's (BossFrame::FightState).
struct ChainedMawFields {
    static constexpr int Links = 4;
    static constexpr int NoCrateRun = -20;
    std::array<ChainedMawLink, Links> Chain{};
    float ShakeAmount = 0.0f;
    int CrateCountdown = NoCrateRun;
    float BeamTimer = 0.0f;  // ms left of the beam attack
    float BeamAngle1 = 0.0f;
    float BeamAngle2 = 0.0f;  // 0 until the second aim is taken
};

// Stored kind name: "Boss93".
class ChainedMaw : public BossFrame, public ChainedMawFields {
public:
    // The action numbers. 3 bobs for ever and is never put into the table; 6 and numbers above 11
    // have no code (the frame logs them and moves on).
    enum Action {
        Roar = 0,
        Beams = 1,
        Volleys = 2,
        Bob = 3,
        Slam = 4,
        CeilingButts = 5,
        CueCycles = 7,
        Shiver = 8,
        Shudder = 9,
        Minions = 10,
        AimedShots = 11,
    };

    static constexpr int DefaultHealth = 800;
    static constexpr int TableLength = 13;
    // Its pictures: the body (the white copy a row lower), a chain link, the beam stretched along
    // its angle, the arena's section it breaks out of (placed by its corner); its muzzle's flares
    // in the glow layer are the flare glow's own (fx::FlareGlowSheet), at a random size.
    static constexpr SpriteSheet BodySheet{.FrameWidth = 80, .FrameHeight = 83, .Origin = {37.0f, 42.0f}};
    static constexpr SpriteSheet LinkSheet{.WholeTexture = true, .Origin = {3.0f, 15.0f}};
    static constexpr SpriteSheet BeamSheet{.WholeTexture = true, .Origin = {0.0f, 5.0f}, .Scale = {100.0f, PixelScale}};
    static constexpr SpriteSheet ArenaSectionSheet{.WholeTexture = true};
    static constexpr int FlashRows = BodySheet.FrameHeight;
    static constexpr float SlamReach = 128.0f;  // a player right of spawn x - this is slammed
    static constexpr float BeamStartMs = 3500.0f;
    static constexpr float FirstBeamMs = 2500.0f;  // the first beam fires while the timer is below this
    static constexpr float SecondBeamMs = 750.0f;  // the second one while below this

    // Its tuning. Frame clocks step when their timer passes the period.
    static constexpr float FightBob = 92.0f;                   // the fighting bob's reach about the spawn height
    static constexpr float BobSpeed = 1.0f;                    // world units a frame
    static constexpr float SlamDepth = 148.0f;                 // a slam goes down to this far below the spawn height
    static constexpr fw::Vector2 MuzzleOffset{-32.0f, 64.0f};  // the beams' muzzle, from its centre
    static constexpr float BeamStepMs = 80.0f;
    static constexpr int BeamAimFrame = 5;             // the frame that takes the first aim
    static constexpr float SecondAimFromMs = 1500.0f;  // the second aim is taken while the timer is in here
    static constexpr float SecondAimToMs = 1750.0f;
    // The volleys and the aimed shots: a cycle of frames that fires on one of them; its wait frame
    // waits longer.
    static constexpr int CycleFirstFrame = 4;  // the wait frame, where a cycle starts again
    static constexpr int FireFrame = 5;
    static constexpr int CycleLastFrame = 6;
    static constexpr float VolleyWaitMs = 700.0f;
    static constexpr float VolleyStepMs = 80.0f;
    static constexpr int VolleyCountFrame = 3;  // the frame that sets the volleys left
    static constexpr int VolleysAfterFirst = 3;
    static constexpr float AimedWaitMs = 300.0f;
    static constexpr float AimedStepMs = 100.0f;
    static constexpr float AimedRestartMs = -100.0f;         // the timer a new cycle starts from
    static constexpr int AimedCycles = 10;                   // cycles after the first before the action ends
    static constexpr fw::Vector2 ShotMuzzle{-48.0f, 64.0f};  // the aimed shot's muzzle, from its centre
    static constexpr float AimedShotSpeed = 9.0f;
    struct VolleyShot {
        fw::Vector2 Offset;
        fw::Vector2 Velocity;
    };
    static constexpr VolleyShot ThreeShots[] = {{{-48, 64}, {-8, 0}}, {{-48, 56}, {-8, -4}}, {{-48, 72}, {-8, 4}}};
    static constexpr VolleyShot TwoShots[] = {{{-48, 56}, {-8, -2}}, {{-48, 72}, {-8, 2}}};
    // The zone under its mouth that swallows a bomb, from its centre (a grenade's is narrower).
    static constexpr int MouthLeft = -80;
    static constexpr int MouthTop = 48;
    static constexpr int MouthWidth = 220;
    static constexpr int MouthWidthGrenade = 200;
    static constexpr int MouthHeight = 64;
    static constexpr int DefeatStoryValue = StoryBeat::BeamGuardianDefeated;
    static constexpr int StoryAtCreation = StoryBeat::AtTheBeamGuardian;

    // Its fight as a plain value, and one frame of it: the table's hand-over, the crates, the action,
    // the beams, the shake and the chain; what they make goes to a sink. Its frame runs the step on its
    // own state with a sink that spawns; Ahead runs it on a copy with one that records.
    struct Fight : FightState, ChainedMawFields {};
    // What the step reads and never changes.
    struct Setting {
        const std::vector<int>& Actions;
        fw::Vector2 Spawn;
    };
    class Sink {
    public:
        virtual ~Sink() = default;
        virtual void Sound(const char* cue, fw::Vector2 at) = 0;
        virtual void Shake(float strength, float decay) = 0;
        // Whether the player's corner is right of this line (an action's start slams him then).
        virtual bool PlayerRightOf(float x) = 0;
        // Beam 1 or 2 takes its aim at the player from this point (its angle; the target marked), and
        // fires a ray this frame.
        virtual float BeamAim(int beam, fw::Vector2 from) = 0;
        virtual void BeamRay(int beam, fw::Vector2 from, float angle) = 0;
        // A shot leaves its muzzle (the body recoils): a volley's along its velocity, an aimed one at
        // the player from aimedFrom.
        virtual void VolleyShot(fw::Vector2 from, fw::Vector2 velocity) = 0;
        virtual void AimedShot(fw::Vector2 from, fw::Vector2 aimedFrom) = 0;
        virtual void Recoil() = 0;
        virtual void MuzzleFlash(fw::Vector2 at) = 0;
        virtual void Crate() = 0;
        virtual void Minion(fw::Vector2 mouth) = 0;
        virtual void ShudderSmoke(fw::Vector2 centre) = 0;
        // A draw of the shared generator, Next(min, max), where the body moves by it.
        virtual int Random(int min, int max) = 0;
        virtual void UnknownAction(int action) = 0;
    };
    static void Step(Fight& fight, const Setting& setting, Sink& sink, int ms);
    Fight FightNow() const;
    Setting SettingNow() const;

    // What its fight does in the frames ahead, its own step run on a copy of its state (the
    // playthrough's fight plan keeps out of it): where its body is, the beams' aims and the frames each
    // fires, and the shots the action under way fires, to its end. What it takes after that action
    // waits on where the player stands then: past its end the copy takes the same action again, so
    // its body goes on as if the action did. A jolt of its shiver or its shudder is drawn as it comes
    // and not foreseen (taken as none).
    struct ComingShot {
        int Frame = 0;  // frames ahead it leaves
        fw::Vector2 From;
        fw::Vector2 Velocity;   // a volley's; an aimed shot's is along its aim, at AimedShotSpeed
        bool Aimed = false;     // aimed at the player's centre as it leaves ...
        fw::Vector2 AimedFrom;  // ... from this point
    };
    struct Outlook {
        std::vector<fw::Vector2> Centres;        // index t: t frames ahead (0: now)
        std::vector<int> FirstBeam, SecondBeam;  // frames ahead each beam fires
        int FirstAim = -1, SecondAim = -1;       // frames ahead each beam's aim is taken (-1: none ahead)
        std::vector<ComingShot> Shots;
    };
    Outlook Ahead(int frames) const;
    // The point its beams aim from for a body centre, and their muzzle there.
    static fw::Vector2 MuzzleAt(fw::Vector2 centre);
    // The zone under its mouth for a body centre, and whether an action takes a bomb there.
    static fw::Rectangle MouthAt(fw::Vector2 centre, bool grenade);
    static bool TakesBombIn(int action, bool grenade);
    // A player whose corner is right of this at an action's start is slammed.
    float SlamLineX() const { return SpawnPosition.X - SlamReach; }

    explicit ChainedMaw(fw::Vector2 position);

    void Update(const fw::GameTime& gameTime) override;
    void Draw(fw::SpriteBatch& batch) override;
    void DrawGlow(fw::SpriteBatch& batch, const GlowTextures& renderer) override;
    void TouchPlayer() override;

    bool RunsOffView() const override { return true; }  // a boss fights on out of view

    // A bomb whose box lies wholly inside the zone under it (220 wide for bombs, 200 for grenades)
    // while it is in one of its ready actions is swallowed: it shudders (action 9) and loses 35 (10 for
    // a grenade). A swallowed bomb also ends a beam attack in progress, so the next one aims afresh.
    bool CatchesBomb(const fw::Rectangle& bombBox, bool grenade) override;

    int Recoil = 0;  // units the body is drawn to the right after a shot
    std::shared_ptr<fw::Texture2D> PartTexture;
    std::shared_ptr<fw::Texture2D> BeamTexture;
    std::shared_ptr<fw::Texture2D> ArenaSectionTexture;

    static const fw::Vector2 ArenaSectionAt;
    // Where a crate falls for a player at x: under one of the ceiling's three openings.
    static int CrateDropX(float playerX);
    fw::Vector2 Muzzle() const;

protected:
    void OnDie() override;
    int AchievementId() const override { return Achievement::ChainedMawDefeated; }
    bool ResetsAbilitiesWhileDying() const override { return false; }
    void LeaveReward() override;
    void AfterDefeat() override;
    std::vector<const char*> AfterBurstCues() const override;

private:
    void WaitBobbing(int ms);
    void DrawBeam(fw::SpriteBatch& batch, float angle, fw::Color tint) const;
};

}  // namespace game
