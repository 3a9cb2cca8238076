// What every table boss shares: an action table run in a loop from the moment a fight-start action
// sets ActionIndex, the hit and contact rules, a Die that freezes the fight, a trembling dying phase
// with blasts, and the defeat sequence (victory song, bar hidden, story value, reward, debris).
//
// A boss differs from the common pattern only through the virtual queries and hooks below; the
// pattern itself never asks which boss it runs. A boss's Update is usually FightUpdate with its own
// steps plugged in; a boss whose frame order differs calls the pieces (StepSequencer, RunAction,
// DyingUpdate, DefeatSequence) in its own order.
#pragma once

#include <string>
#include <vector>

#include "enemies/Enemy.h"

namespace game {

class BossFrame : public Enemy {
public:
    // One piece of the wreck the defeat throws out.
    struct DebrisPiece {
        int Kind = 0;
        int Width = 0;
        int Height = 0;
        bool Hard = false;  // thrown hard with a smoke trail, or dropped gently
        int Scatter = 0;    // starts up to this far from the centre on each axis; 0 at the centre
    };

    // What a boss's constructor hands the frame.
    struct Setup {
        const char* KindName = "";
        fw::Vector2 Size;
        int DefaultHealth = 0;
        std::vector<int> Table;  // the action table, run in a loop
        int FirstAction = 0;     // CurrentAction before the fight starts
        double DepthBase = 70.0;
        int DepthSpread = 100;  // depth = base + Random(spread) / divisor
        double DepthDivisor = 100.0;
    };

    static constexpr int Waiting = -1;  // ActionIndex before the fight
    static constexpr float FrameHitFlashMs = 60.0f;
    static constexpr int FrameContactDamage = 2;
    static constexpr int DroppedShotDamage = 3;
    static constexpr int HeavyShotBonus = 24;  // the charge and heavy shots' extra damage
    static constexpr int FrameDefeatFrame = 150;
    static constexpr int ShotClearFrame = 30;  // every shot cleared again at this dying frame
    static constexpr float BlastFlashMs = 70.0f;

    BossFrame(fw::Vector2 position, const Setup& setup);

    // The fight, the dying phase and the waiting state in the common order.
    void Update(const fw::GameTime& gameTime) override;
    void TakeHit(Projectile& shot) override;
    void TouchPlayer() override;
    void Die() override;

    std::vector<int> Actions;
    int ActionIndex = Waiting;
    int CurrentAction = 0;
    bool ActionDone = false;
    int RepeatCount = 0;
    int MaxHealth = 0;
    int Dying = 0;
    fw::Vector2 DeathPoint;

    // ---- The pieces of a frame, for bosses that order them differently -------------------------
    // When ActionDone is up: the next table entry (wrapping), RepeatCount 0, the action's start.
    void StepSequencer();
    // Runs CurrentAction; a number the boss has no code for counts as finished (one log line), so
    // the table moves on instead of freezing the fight.
    void RunAction(const fw::GameTime& gameTime);
    // One dying frame: tremble about DeathPoint, smoke, blasts, and the defeat at the end.
    void DyingUpdate(const fw::GameTime& gameTime);
    // The end of the fight: cues, victory song, bar hidden, story value, reward, wreck. Clears Alive.
    void DefeatSequence();
    static int ElapsedMs(const fw::GameTime& gameTime);
    // An animation step of an action: once FrameTimer (which the fighting frame has already
    // advanced) is above the period, the timer goes back to 0 (the excess dropped) and Frame
    // advances. True on that step.
    bool FrameStep(float periodMs);
    // The same step without the Frame: for actions that count their own steps.
    bool Tick(float periodMs);
    // The running action is over: its frames start again and the sequencer takes the next.
    void EndAction();
    // The log line of an action number the boss has no code for.
    void LogUnknownAction(int action) const;

    // ---- A fight as a plain value ---------------------------------------------------------------
    // A boss that foresees its own fight keeps its rules in one step function over a plain value of
    // its state: its frame takes its state (FightStateNow), runs the step with what it makes spawned
    // and keeps the result (KeepFightState); its foresight runs the same step on a copy, with what it
    // makes recorded. This is the frame's part of that state; the boss adds its own fields.
    struct FightState {
        fw::Vector2 Position;
        fw::Vector2 Velocity;
        int Frame = 0;
        float FrameTimer = 0.0f;
        int Facing = 0;
        int ActionIndex = Waiting;
        int CurrentAction = 0;
        bool ActionDone = false;
        int RepeatCount = 0;

        // As the boss's own StepSequencer (without the action's start, which the step makes): true
        // when it took the next entry.
        bool TakeNextEntry(const std::vector<int>& actions);
        bool FrameStep(float periodMs);
        bool Tick(float periodMs);
    };
    FightState FightStateNow() const;
    void KeepFightState(const FightState& state);
    // The angle from a point to the player's centre (0 up, growing clockwise); 0 with no player.
    static float AimAtPlayerFrom(fw::Vector2 from);

protected:
    // ---- What a boss fills in -------------------------------------------------------------------
    // The code of one action; false when the boss has no code for that number. A boss whose fight is
    // one step function runs its actions there and keeps this default.
    virtual bool Act(int, const fw::GameTime&) { return false; }
    // The state before the fight; the default runs only the base update.
    virtual void WaitForFight(const fw::GameTime& gameTime);
    // Per-frame timers and effects before the sequencer (beam timers, flashes).
    virtual void BeforeSequencer(const fw::GameTime&) {}
    // The start effects of an action the sequencer has just taken (cues, frame resets).
    virtual void OnActionStart(int) {}
    // Movement, tile collision and the boss's end-of-frame steps.
    virtual void AfterAction(const fw::GameTime&) {}
    // Die's own extra work after the common part (timers stopped, other foes ended).
    virtual void OnDie() {}
    // A dying frame's extra steps before the tremble (gates lowered).
    virtual void DyingExtras(const fw::GameTime&) {}

    // ---- The differences the bosses may declare ------------------------------------------------
    virtual int AchievementId() const = 0;
    // The story value the defeat writes; negative writes none.
    virtual int DefeatStory() const { return -1; }
    virtual bool HitsCountBeforeFight() const { return false; }
    virtual bool DroppedShotRule() const { return true; }  // a dropped shot takes a fixed 3
    virtual bool HeavyShotBonusRule() const { return true; }
    virtual float HitFlashMs() const { return FrameHitFlashMs; }
    virtual int ContactDamage() const { return FrameContactDamage; }
    virtual bool LocksControlsAtDie() const { return true; }
    virtual bool ClearsShotsAtDie() const { return true; }
    virtual bool IsBlastFrame(int dying) const;
    virtual int DefeatFrame() const { return FrameDefeatFrame; }
    // The 5 and 4 camera shakes and the white flash of each blast, and the ability reset at frame 30.
    virtual bool StrongBlasts() const { return true; }
    virtual bool ResetsAbilitiesWhileDying() const { return true; }
    // The big shake and white flash that end the defeat.
    virtual bool DefeatShake() const { return true; }
    // The defeat gives the player his controls back.
    virtual bool UnlocksAtDefeat() const { return true; }
    // The boss's own last steps of the defeat, after the common ones.
    virtual void AfterDefeat() {}
    // The reward the defeat leaves; the default throws nothing.
    virtual void LeaveReward() {}
    virtual std::vector<DebrisPiece> Wreck() const { return {}; }
    // Cues of the defeat: its first cue, and those after the burst.
    virtual const char* HitCue() const;
    virtual std::vector<const char*> BlastCues() const;
    virtual const char* DefeatCue() const;
    virtual std::vector<const char*> AfterBurstCues() const;
    virtual const char* VictorySong() const;

    // The common reward: a reward giver with the offer, thrown right when the boss is left of
    // splitX, else left.
    void ThrowRewardGiver(int offer, float splitX) const;
    // The common throws of the wreck, in list order; piece i starts at starts[i] where given, else at
    // the boss.
    void ThrowWreck(const std::vector<DebrisPiece>& pieces, const std::vector<fw::Vector2>& starts = {}) const;
    // Every live shot ends in place with its impact.
    static void ClearShots();
    // A dying frame's smoke: three frames in ten, a puff somewhere over the upper half of the body.
    void DyingSmoke() const;

private:
    void DyingBlast();
};

}  // namespace game
