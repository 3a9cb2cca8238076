// The hive mother, boss of the shaft: the boss encounter drops her in once the descent has slowed
// down. She charges along the floor, leaps at the player, takes off and crosses the arena dropping
// bombs, fires volleys of weaving shots and lands hard enough to hurt whoever stands at her feet.
//
// She is made in mid-air in her landing action with the table already running; her first landing
// (while the story waits for her) speaks and then holds her until the closing line starts the fight.
// Shots hurt her from the moment she exists. She falls and collides with the grid herself, and the
// arena's two bounds end most of her actions.
#pragma once

#include "enemies/bosses/BossFrame.h"
#include "names/Achievement.h"
#include "names/StoryBeat.h"
#include "progress/StoryTriggers.h"

namespace game {

// Stored kind name: "Boss99".
class HiveMother : public BossFrame {
public:
    enum Action {
        Charge = 0,
        TakeOff = 1,
        BombRun = 2,
        Volley = 5,
        Pause = 6,
        WindUp = 7,
        Land = 8,
        Leap = 9,
        CannonVolley = 10,
        WaveVolley = 11,
        ShortWaveVolley = 12,
    };

    static constexpr int DefaultHealth = 600;
    static constexpr int TableLength = 11;
    static constexpr int ArrivalStory = StoryBeat::HiveQueenArrived;  // the encounter's value: the first landing speaks
    static constexpr int FightStory = StoryBeat::HiveQueenFightStarted;
    static constexpr int DefeatStoryValue = StoryBeat::HiveQueenDefeated;
    static constexpr int ArrivalScript = story::trigger::HiveQueenScript;
    static constexpr float LeftBound = 252.0f;  // her centre's range in the arena
    static constexpr float RightBound = 1008.0f;
    static constexpr float ArenaMiddle = 640.0f;
    static constexpr float HalfWidth = 50.0f;
    static constexpr float HalfHeight = 64.0f;
    static constexpr float LowHealthShare = 0.278f;  // of MaxHealth
    // Her fall and her leap (her fight in the playthrough runs reads a landing from these): the common
    // pull adds below the top fall speed, a leap's own pull too, and a leap steers along her facing
    // up to its top speed; a landing's shock reaches a box about her centre.
    static constexpr float Gravity = 0.5f;
    static constexpr float LeapGravity = 0.4f;
    static constexpr float MaxFall = 10.0f;
    static constexpr float LeapSteerDivisor = 3.0f;  // a leap steers by its facing over this a frame
    static constexpr float LeapSteerTop = 6.5f;
    static constexpr int ShockHalfWidth = 96;
    static constexpr int ShockHalfHeight = 48;
    // Her sheet: a row of frames per action.
    static constexpr SpriteSheet BodySheet{.FrameWidth = 108, .FrameHeight = 57, .Origin = {54.0f, 41.0f}};
    static constexpr int FlashRowsOffset = 8 * BodySheet.FrameHeight;  // the flash copy of every row

    explicit HiveMother(fw::Vector2 position);

    void Update(const fw::GameTime& gameTime) override;
    void Draw(fw::SpriteBatch& batch) override;
    // Knocks the player back, also while she waits or dies.
    void TouchPlayer() override;
    // Updated only in view, except while she falls in from the top edge: that drop has to end in
    // her landing (and its dialogue) wherever the camera is.
    bool RunsOffView() const override { return !landed_; }

    bool OnGround = false;
    int BombTimer = 10;  // frames since the last bomb of a bomb run

    // Below this share of her health she runs and flies faster and bombs more often.
    bool LowHealth() const;
    // The action values that turn her towards the player when they start.
    static bool TurnsToPlayer(int action);

protected:
    bool Act(int action, const fw::GameTime& gameTime) override;
    void OnActionStart(int action) override;
    int AchievementId() const override { return Achievement::HiveMotherDefeated; }
    bool HitsCountBeforeFight() const override { return true; }
    bool ResetsAbilitiesWhileDying() const override { return false; }
    void OnDie() override;
    void DyingExtras(const fw::GameTime& gameTime) override;
    void LeaveReward() override;
    std::vector<DebrisPiece> Wreck() const override;
    const char* HitCue() const override;
    std::vector<const char*> BlastCues() const override;
    const char* DefeatCue() const override;
    std::vector<const char*> AfterBurstCues() const override;

private:
    void Wait(const fw::GameTime& gameTime);
    void ActCharge();
    void ActTakeOff();
    void ActBombRun();
    void ActVolley(int action);
    void ActPause();
    void ActWindUp();
    void ActLand();
    void ActLeap();
    void Touchdown();
    void KeepInArena();
    void Move();
    void VerticalPass();
    void HorizontalPass();
    void Exhaust();
    void Dust();
    // The player's box meets the 192 x 96 box about her centre (the landing shock, the wall slam).
    bool PlayerInShockBox() const;
    void EndFoes(bool swarmOnly) const;
    bool landed_ = false;  // her first landing is behind her
};

}  // namespace game
