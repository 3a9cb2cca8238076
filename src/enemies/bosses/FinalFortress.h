// The final boss: a flying fortress with six weapon pods, three on each flank. It sinks into the
// pillar arena, starts the fight's dialogue itself, and fights from a looping action table whose
// actions start pod channels (launcher, beam, gun) at a fixed rhythm; a channel fires when its
// animation reaches its firing frame, by the rule of whatever action runs then. The arena's table
// spawner moves its anchor. Its defeat has no reward: a long dying phase, then the game's ending.
//
// Construction, hits and what its fight makes: FinalFortress.cpp; its rules (the descent, and its
// fight's step over its state, pods and actions): FinalFortressFight.cpp; the foresight queries, the
// step run on a copy: FinalFortressAhead.cpp; defeat and ending: FinalFortressDefeat.cpp; drawing:
// FinalFortressDraw.cpp.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "enemies/bosses/BossFrame.h"
#include "names/Achievement.h"

namespace game {

// The numbers its action table holds. 4 has no code: an entry of 4 (or any unknown number) gets the
// frame's log line and the table moves on.
enum class FinalFortressAction : int {
    Hover = 0,
    Missiles = 1,
    AimedBeams = 2,
    ShiftArena = 3,
    Sweep = 5,
    BeamVolley = 6,
    Fans = 7,
    Bursts = 8,
    FloorShots = 9,
    Minions = 10,
    Splitters = 11,
};

// The fortress's own fields of its fight, besides the frame's (BossFrame::FightState).
struct FinalFortressFields {
    static constexpr int Pods = 6;
    // Per pod: the three channels' clocks (frame -1: idle), the beam's aim and time left.
    std::array<SheetClock, Pods> Launcher{};
    std::array<SheetClock, Pods> BeamChannel{};
    std::array<SheetClock, Pods> Gun{};
    std::array<float, Pods> BeamAngle{};  // radians, 0 up, clockwise
    std::array<int, Pods> BeamCountdown{};

    // Written by the arena's table spawner at each of its steps.
    fw::Vector2 Anchor;             // the point it wanders about
    bool SkipSweepAndFans = false;  // this stretch of the fight leaves out the sweep and the fans

    fw::Vector2 Target;    // the point it steers to
    SheetClock BeamStrip;  // its frame is the beam strip's row, stepping every 100 ms
    SheetClock Body;
    int StepTimer = 0;  // shared by every action's steps, never reset by the sequencer
    bool LoopCueOn = false;
    int DriftFrames = 0;
    float DriftClock = 0.0f;  // never cleared: after the first two seconds drifts follow each other
    fw::Vector2 Drift;
    // The overlay of the hit from above: no frame (TopHitUnseen) until the first such hit, then it loops
    // for good.
    static constexpr int TopHitUnseen = -1;
    SheetClock TopHit{.Frame = TopHitUnseen};
};

// Stored kind name: "Boss91".
class FinalFortress : public BossFrame, public FinalFortressFields {
public:
    static constexpr int TableLength = 22;
    static constexpr int DefaultHealth = 1200;
    static constexpr float ArrivalY = 576.0f;  // where the descent stops and the dialogue starts
    static constexpr int DyingFrames = 400;    // then the ending
    static constexpr int TopHitDamage = 200;   // the one hit from above
    static constexpr int FlashGuardMs = 50;    // a hit counts only while the flash is below this
    static constexpr int IdleChannel = -1;
    // Its tuning. It steers a step of speed a frame toward its target, up to its top speeds, and
    // settles on an axis once this near.
    static constexpr float SteerStep = 0.2f;
    static constexpr float MaxSpeedX = 4.0f;
    static constexpr float MaxSpeedY = 2.0f;
    static constexpr float AnchorSnapDistance = 2.0f;
    // A pod's beam channel: its frames step once their timer passes the period; while its countdown
    // runs the beam holds past a frame; an aimed beam fires in the last stretch of its countdown, the
    // sweep's beams (their clocks at a fraction) turn a step and fire past a frame.
    static constexpr int BeamFrameMs = 80;
    static constexpr int LastBeamChannelFrame = 9;  // one less at low health, outside the sweep
    static constexpr int BeamHoldFrom = 6;          // past this the beam holds on frames 5 and 6
    static constexpr int BeamHoldFrame = 5;
    static constexpr int AimedBeamFiresBelow = 600;  // ms of its countdown
    static constexpr int SweepBeamFiresBelow = 3000;
    static constexpr int SweepFiringFrom = 4;        // the sweep's beams fire past this frame
    static constexpr int SweepClockDivisor = 3;      // the sweep's beams run at a third of the clock
    static constexpr float SweepTurn = 0.06544985f;  // 3.75 degrees a beam step

    explicit FinalFortress(fw::Vector2 position);

    void Draw(fw::SpriteBatch& batch) override;
    void TakeHit(Projectile& shot) override;
    void Update(const fw::GameTime& gameTime) override;
    void Die() override;
    void TouchPlayer() override;

    bool RunsOffView() const override { return true; }  // a boss fights on out of view
    bool HealthBarInHalves() const override { return true; }
    bool SkippedByMissiles() const override { return Dying > 0; }

    // Of the frame's fields, Dying counts the dying frames and then the ending's; RepeatCount the
    // steps the running action has taken.
    float FadeOverlay = 0.0f;  // the defeat's full-screen overlays, 0..1
    float BlackOut = 0.0f;
    int EndingClock = 0;  // ms since the ending began

    // Its pictures: the body (the white copy a row lower), the scar of the hit from above, a pod
    // (its launcher and gun frames, and in the beam's sheet and glow the beam pod's), and a beam, a
    // row of its strip stretched along its angle. The flame is the bosses' shared one.
    static constexpr SpriteSheet BodySheet{.FrameWidth = 128, .FrameHeight = 96, .Origin = {64.0f, 48.0f}};
    static constexpr SpriteSheet TopHitSheet{.FrameWidth = 38, .FrameHeight = 15, .Origin = {19.0f, 15.0f}};
    static constexpr SpriteSheet PodSheet{.FrameWidth = 86, .FrameHeight = 64, .Origin = {43.0f, 32.0f}};
    static constexpr SpriteSheet BeamSheet{
        .FrameWidth = 14, .FrameHeight = 1, .Origin = {7.0f, 0.0f}, .Scale = {PixelScale, 1200.0f}};

    std::shared_ptr<fw::Texture2D> PodTexture;
    std::shared_ptr<fw::Texture2D> PodBeamTexture;
    std::shared_ptr<fw::Texture2D> FlameTexture;
    std::shared_ptr<fw::Texture2D> BeamTexture;
    std::shared_ptr<fw::Texture2D> BeamGlowTexture;
    std::shared_ptr<fw::Texture2D> TopHitTexture;

    // What the pods' table starts with when the fight begins (-1 idle).
    static const std::array<int, Pods> StartingPodFrames;
    static const std::array<int, TableLength> ActionTable;
    // Emitter offsets from the centre: pods 0-2 on the right flank, 3-5 on the left, top to bottom.
    static const std::array<fw::Vector2, Pods> EmitterOffsets;

    bool LowHealth() const;
    bool IsAction(FinalFortressAction a) const { return CurrentAction == static_cast<int>(a); }
    // Pod k's emitter: the truncated centre plus its offset.
    static fw::Vector2 EmitterAt(fw::Vector2 centre, int pod);
    fw::Vector2 Emitter(int pod) const { return EmitterAt(Position, pod); }
    // The angle from a pod's emitter to the floor under the player's column (pod 4, the lower left,
    // aims a little deeper); to the player himself, as every boss aims (AimAtPlayerFrom).
    static float AimAtFloorFrom(fw::Vector2 from, int pod);
    float AimAtPlayer(int pod) const { return AimAtPlayerFrom(Emitter(pod)); }
    float AimAtFloor(int pod) const { return AimAtFloorFrom(Emitter(pod), pod); }

    // Its fight as a plain value, and one frame of it: the table's hand-over, its clocks, the pods'
    // channels, the action, the drift, the exhaust and the steering; what they make goes to a sink.
    // Its frame runs the step on its own state with a sink that spawns; its foresight runs it on a
    // copy with one that records.
    struct Fight : FightState, FinalFortressFields {};
    // What the step reads and never changes.
    struct Setting {
        const std::vector<int>& Actions;
        bool LowHealth = false;
        // False in its foresight: the table and the running action start nothing new (its channels
        // under way, its clocks, its drift and its steering run on).
        bool StartsAnew = true;
    };
    class Sink {
    public:
        virtual ~Sink() = default;
        virtual void Sound(const char* cue, fw::Vector2 at) = 0;
        virtual void LoopCue(bool on) = 0;  // the sweep's loop: played on, or paused
        virtual void RedFlash() = 0;
        virtual void Hatches(bool open) = 0;
        virtual void PokeArenaSpawner() = 0;
        // A new point to steer to, drawn about this one (within the spread each way); given the one
        // it has where the draw is not known.
        virtual fw::Vector2 NewTarget(fw::Vector2 about, int spreadX, int spreadY, fw::Vector2 current) = 0;
        // A new drift's frames and speed; left as they are where the draw is not known.
        virtual void NewDrift(int& frames, fw::Vector2& drift) = 0;
        // A launcher started on the player's side: its pod (-1: none).
        virtual int MissilePod(fw::Vector2 centre) = 0;
        virtual void Missile(int pod, fw::Vector2 from) = 0;
        // A pod's beam takes its aim at the player (its angle; the target marked), and fires a ray.
        virtual float BeamAim(int pod, fw::Vector2 from) = 0;
        virtual void BeamRay(int pod, fw::Vector2 from, float angle) = 0;
        // A pod's gun fires the running action's volley (GunVolleyOf).
        virtual void Gun(int pod, fw::Vector2 from, int action) = 0;
        virtual void Minions() = 0;
        virtual void Exhaust(fw::Vector2 centre, float fallY) = 0;
        virtual void UnknownAction(int action) = 0;
    };
    static void Step(Fight& fight, const Setting& setting, Sink& sink, int ms);
    // The table's hand-over alone, as the step takes it once the running action is done.
    static void TakeNextAction(Fight& fight, const Setting& setting, Sink& sink);
    Fight FightNow() const;

    // Foresight, for whoever must meet it (its fight in the playthrough runs reads these): its own
    // step run on a copy while nothing new comes up (see Setting::StartsAnew). Its timers step frameMs
    // a frame.
    struct BeamFiring {
        int Frame = 0;  // frames ahead it fires (1: the next frame)
        int Pod = 0;
        fw::Vector2 From;    // the emitter it fires from
        float Angle = 0.0f;  // as BeamAngle
    };
    // Its centre each frame ahead (index 0: now) as its steering takes it to the target it has, with
    // the drift under way; a new target (picked when it arrives) and a drift not begun are not seen.
    std::vector<fw::Vector2> TrackAhead(int frames) const;
    // The beams its pods fire over the frames ahead while the running action goes on, in order of
    // frame; an aim not taken yet (it is taken at the player) is not seen.
    std::vector<BeamFiring> BeamFiringsAhead(int frames, int frameMs) const;
    // The gun shots its pods fire over the frames ahead while the running action goes on, in order of
    // frame; each volley is aimed (see GunVolleyOf) when it fires.
    struct GunFiring {
        int Frame = 0;  // frames ahead it fires (1: the next frame)
        int Pod = 0;
        fw::Vector2 From;  // the emitter it fires from
    };
    std::vector<GunFiring> GunFiringsAhead(int frames, int frameMs) const;
    // What a gun fires under an action: shots at this speed, aimed at the player's centre or at the
    // floor under his column, one or a fan about the aim; the splitters' shell is not aimed.
    struct GunVolley {
        bool Aimed = false;
        bool Fan = false;
        bool AtFloor = false;
        float Speed = 0.0f;
        // The shots' angles (radians, as BeamAngle) about an aim.
        std::vector<float> AnglesFrom(float aim) const;
    };
    static GunVolley GunVolleyOf(int action);
    // The table's action after the running one, by the skip rule as it stands (a shift of the arena
    // passed over, as the sequencer passes it).
    int NextAction() const;
    // The angle the sweep starts pod k's beam at.
    static float SweepStartAngle(int pod);

protected:
    int AchievementId() const override { return Achievement::FinalFortressDefeated; }

private:
    void Descend(int ms);
    void StepFlash(int ms);
    // What its foresight sees: its centre each frame (index 0: now) and the beams and guns its pods
    // fire.
    struct Outlook {
        std::vector<fw::Vector2> Track;
        std::vector<BeamFiring> Beams;
        std::vector<GunFiring> Guns;
    };
    Outlook Ahead(int frames, int frameMs) const;

    // FinalFortressDefeat.cpp
    void RunDying(int ms);
    void RunEnding(int ms);
    void Blast();
};

}  // namespace game
