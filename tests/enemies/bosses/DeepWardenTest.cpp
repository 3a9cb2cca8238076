// The warden of the rotating platforms in a small arena (floor at row 11, the room's six platforms on
// one centre): the wait and the fight start, each action's length and what it fires, the target
// choice, the slam's shock, the hit and contact rules, the arming cue, the ride on a turning
// platform, the defeat and the double listing in the foe list.
#include <algorithm>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "combat/BlastEffect.h"
#include "combat/DroppedShot.h"
#include "combat/FanOrb.h"
#include "combat/FoeBullet.h"
#include "combat/TripleShotSide.h"
#include "dialogue/DialogueBox.h"
#include "enemies/EnemyTestSupport.h"
#include "enemies/bosses/DeepWarden.h"
#include "fw/AudioEngine.h"
#include "fw/Cue.h"
#include "fw/SoundBank.h"
#include "fw/SpriteBatch.h"
#include "fw/Texture2D.h"
#include "gameplay/EntityRenderer.h"
#include "level/CollisionValues.h"
#include "level/DecorSprite.h"
#include "level/SceneryProp.h"
#include "names/AssetNames.h"
#include "names/CueNames.h"
#include "names/StoryBeat.h"
#include "objects/features/ItemPickup.h"
#include "objects/structures/RotatingPlatform.h"
#include "progress/ProgressRecord.h"
#include "progress/StoryTriggers.h"
#include "ui/Hud.h"

namespace game::test {
namespace {

// Steps a DeepWarden through its actions in a hand-built arena and checks timings, shots,
// movement, damage, drawing and defeat. Most tests call Put to enter an action at a chosen frame,
// then RunAction, which updates the boss until it hands over to another action or asks for the
// next one. Results are read from the boss, the six platforms and the global lists in MainGame, so
// loops over several cases clear those lists or replace the player between cases. Where an action
// draws at random, a test seeds the shared generator, retries, or accepts either outcome.
constexpr int HallFloorRow = 11;  // floor top at y 704

// Counts derived classes too, since it asks with dynamic_cast; an empty pointer casts to null and
// is not counted.
template <class T, class List>
int CountOfKind(const List& list) {
    int n = 0;
    for (const auto& item : list)
        if (dynamic_cast<const T*>(item.get())) ++n;
    return n;
}

// Updates of 16 ms until a timer of this period ticks.
int UpdatesPerTick(int periodMs) { return periodMs / 16 + 1; }

class DeepWardenTest : public FoeTest {
protected:
    void SetUp() override {
        FoeTest::SetUp();
        for (int c = 0; c < Columns; ++c) Cell(HallFloorRow, c, collision::Solid);
        MainGame::HudInstance = std::make_shared<Hud>();
        MainGame::ProgressRecordInstance = std::make_shared<ProgressRecord>();
        AtTheStepTo(StoryBeat::DeepGuardianDefeated);
        // The names of played cues are kept globally, so they are cleared here to let CuePlayed
        // answer for this test alone.
        MainGame::RecentCueNames.clear();
        for (int k = 0; k < 6; ++k) {
            auto p = std::make_shared<RotatingPlatform>(fw::Vector2(872.0f, 450.0f));
            // Spreads the six platforms evenly, at 0, 60, 120, 180, 240 and 300 degrees, so
            // platforms[3] sits opposite platforms[0].
            p->StartAngle = p->Angle = 60.0f * static_cast<float>(k);
            // Zero keeps the circle still; the boss's actions set 0.5 here to turn it, and tests
            // read this value to see whether it turns.
            p->Parameter.X = 0.0f;
            p->Update(Time());  // takes its place on the circle
            platforms.push_back(p);
            level->Objects.push_back(p);
        }
        boss = std::make_shared<DeepWarden>(fw::Vector2(748.0f, 530.0f));
        // Both entries share one object. A loop over the foes therefore updates it twice a frame,
        // while the tests call Update themselves, so one call is one update.
        level->Foes = {boss, boss};
        player->Position = {200.0f, 640.0f};
    }
    void TearDown() override {
        // These globals outlive the fixture. Left in place, the next test would begin with a sound
        // bank made over an audio engine that was local to the test before and is already gone.
        MainGame::LoopingCue.reset();
        MainGame::SoundBank.reset();
    }
    // The fight runs the given action from the given frame, standing on the floor.
    void Put(DeepWardenAction action, int frame = 0) {
        // An index of 0 marks the fight as running, and ActionDone must be down or the next update
        // would pick another action over this one. Facing, ArmToggle, AppearCounter and HitFlash
        // are not touched: a test that depends on them sets them itself or carries them over from
        // the action before.
        boss->ActionIndex = 0;
        boss->ActionDone = false;
        boss->CurrentAction = static_cast<int>(action);
        boss->Frame = frame;
        boss->FrameTimer = 0.0f;
        // Position is the centre, so the boss stands with its lower edge on the floor top at 704.
        boss->Position = {448.0f, static_cast<float>(HallFloorRow * 64 - DeepWarden::Half)};
        boss->Velocity = {0.0f, 0.0f};
    }
    // Updates until the action hands over or raises ActionDone; the count of updates.
    int RunAction(int cap = 2000) {
        const int start = boss->CurrentAction;
        int n = 0;
        // Stops right after the update that hands over, before the next action has run at all, so
        // callers see the state exactly as it was passed on. It returns 0 if ActionDone is already
        // up, and the cap itself if the action never ends.
        while (n < cap && boss->CurrentAction == start && !boss->ActionDone) {
            boss->Update(Time());
            ++n;
        }
        return n;
    }
    std::vector<std::shared_ptr<RotatingPlatform>> platforms;
    std::shared_ptr<DeepWarden> boss;
};

TEST_F(DeepWardenTest, BeforeTheFightItIdlesCannotBeHurtOrDieButStillHurtsOnContact) {
    boss->HitFlash = 40.0f;
    auto shot = AddShot(boss->Position, 7);
    boss->TakeHit(*shot);
    EXPECT_EQ(boss->Health, 300);
    EXPECT_TRUE(shot->Alive);
    std::vector<int> frames;
    // A 220 ms timer ticks on every 14th update (220 / 16 = 13, plus 1), so 42 updates hold three
    // ticks. With the frame it starts on, that gives the four entries 5, 6, 5, 6; the last change
    // falls on the very last update.
    for (int i = 0; i < 3 * UpdatesPerTick(220); ++i) {
        boss->Update(Time());
        if (frames.empty() || frames.back() != boss->Frame) frames.push_back(boss->Frame);
    }
    EXPECT_EQ(frames, (std::vector<int>{5, 6, 5, 6}));
    EXPECT_EQ(boss->Row, 1);
    EXPECT_EQ(boss->HitFlash, 40.0f);  // the flash stands still
    // Even at zero health the waiting boss must not begin to die, because the defeat belongs to a
    // fight that has not started.
    boss->Health = 0;
    boss->Update(Time());
    EXPECT_EQ(boss->Dying, 0);
    boss->Health = 300;
    const int before = player->Health;
    boss->TouchPlayer();
    EXPECT_EQ(player->Health, before - 2);
}

TEST_F(DeepWardenTest, TheDialogueStartsEveryListedBossWithAHopFromFrameZero) {
    // Leaves the idle frame showing and its timer part-way, so that the zero frame and the 16 ms
    // below prove a reset and not a lucky start.
    for (int i = 0; i < 10; ++i) boss->Update(Time());
    DialogueBox box;
    box.PerformAction(story::trigger::TwinsFightLine);
    EXPECT_TRUE(boss->ActionDone);
    EXPECT_EQ(boss->ActionIndex, 0);
    EXPECT_TRUE(MainGame::HudInstance->BossBarVisible);
    // The dialogue only raises ActionDone; the action itself is picked by this next update.
    boss->Update(Time());
    EXPECT_TRUE(boss->IsAction(DeepWardenAction::Hop));
    EXPECT_EQ(boss->Frame, 0);
    EXPECT_EQ(boss->FrameTimer, 16.0f);  // reset, then this update's time
}

// Each action from its start: how long it runs, what comes next and what it fires.
TEST_F(DeepWardenTest, ActionTimingsAndWhatEachFires) {
    // A case lasts ticks times the updates one tick needs. With periodMs 0 there is no frame
    // timer, and ticks is the number of updates itself.
    struct Case {
        DeepWardenAction action;
        int frame;
        int ticks;
        int periodMs;
        int next;  // -1: it raises ActionDone instead
        int orbs27;
        int orbs24;
    };
    const int ring = static_cast<int>(DeepWardenAction::Ring);
    // Traced: a 160 ms tick takes 11 updates, so Hop runs 6 x 11 = 66 and Ring 48 x 11 = 528. A 70
    // ms tick takes 5, so Vanish runs 12 x 5 = 60. Vanish starts at frame 11 because that is the
    // frame Hop leaves behind, which is checked further down.
    const Case cases[] = {
        {DeepWardenAction::Hop, 0, 6, 160, static_cast<int>(DeepWardenAction::Vanish), 0, 0},
        {DeepWardenAction::Vanish, 11, 12, 70, static_cast<int>(DeepWardenAction::Appear), 0, 0},
        {DeepWardenAction::WindUp, 0, 7, 160, static_cast<int>(DeepWardenAction::FanForward), 0, 0},
        {DeepWardenAction::FanForward, 0, 7, 160, static_cast<int>(DeepWardenAction::FanUp), 3, 0},
        {DeepWardenAction::FanUp, 0, 7, 160, -1, 3, 0},
        {DeepWardenAction::Arm, 0, 7, 160, static_cast<int>(DeepWardenAction::Rest), 0, 0},
        {DeepWardenAction::Rest, 0, 61, 0, -1, 0, 0},
        {DeepWardenAction::Ring, 0, 48, 160, static_cast<int>(DeepWardenAction::Vanish), 0, 24},
    };
    for (const Case& c : cases) {
        MainGame::Projectiles.clear();
        MainGame::Particles.clear();
        player->Position = {200.0f, 100.0f};  // above the boss: the forward fan turns upward
        Put(c.action, c.frame);
        boss->Facing = 1;
        // With the toggle up, a finished volley ends the cycle, which is why FanUp expects
        // ActionDone here; with it down, the volley would go on to Arm.
        boss->ArmToggle = true;
        const int updates = RunAction();
        const int name = static_cast<int>(c.action);
        EXPECT_EQ(updates, c.periodMs ? c.ticks * UpdatesPerTick(c.periodMs) : c.ticks) << name;
        if (c.next < 0)
            EXPECT_TRUE(boss->ActionDone) << name;
        else
            EXPECT_EQ(boss->CurrentAction, c.next) << name;
        EXPECT_EQ(CountOfKind<FanOrb>(MainGame::Projectiles), c.orbs27) << name;
        EXPECT_EQ(CountOfKind<FoeBullet>(MainGame::Projectiles), c.orbs24) << name;
        if (c.action == DeepWardenAction::Vanish) {
            EXPECT_EQ(MainGame::Particles.size(), 12u);
        }
        if (c.action == DeepWardenAction::Hop || c.action == DeepWardenAction::Ring) {
            // Vanish carries on from the frame it is handed, so the value left by the action
            // before it matters: 11 after a hop, 12 after the ring.
            EXPECT_EQ(boss->Frame, c.action == DeepWardenAction::Hop ? 11 : 12);
        }
    }
    // The ring turns the platforms at its start, stops them in its last cycle and never moves.
    Put(DeepWardenAction::Appear, 12);
    // High enough that the first thirteen appearances stay out of the slam-only stretch at the end
    // of the count, where the ring cannot come up.
    boss->AppearCounter = 20;
    MainGame::SharedRandom.Seed(3);
    // An appearance leads to either the ring or the slam by a draw, so it is repeated until the
    // ring turns up; the assertion after the loop catches fifty misses in a row.
    for (int tries = 0; tries < 50 && !boss->IsAction(DeepWardenAction::Ring); ++tries) {
        Put(DeepWardenAction::Appear, 12);
        RunAction();
    }
    ASSERT_EQ(boss->CurrentAction, ring);
    EXPECT_EQ(platforms[0]->Parameter.X, 0.5f);
    const fw::Vector2 at = boss->Position;
    RunAction();
    EXPECT_EQ(boss->Position, at);
    EXPECT_EQ(platforms[0]->Parameter.X, 0.0f);
}

TEST_F(DeepWardenTest, FansAimByThePlayerAndEverySecondVolleyArmsAPlatformWithANewLoopCue) {
    fw::AudioEngine engine("none");
    // Gives the boss a real bank to take its arming cue from, so the swap of the loop cue can be
    // observed.
    MainGame::SoundBank = std::make_shared<fw::SoundBank>(engine, "none");
    const auto oldLoop = MainGame::SoundBank->GetCue("old");
    oldLoop->Play();
    MainGame::LoopingCue = oldLoop;

    player->Position = {900.0f, 680.0f};  // below and right of the boss
    Put(DeepWardenAction::FanForward);
    boss->Facing = 1;
    RunAction();
    ASSERT_EQ(MainGame::Projectiles.size(), 3u);
    // The order is part of the check: straight first, then 3 downwards, then 3 upwards, since Y
    // grows downwards.
    const float spread[] = {0.0f, 3.0f, -3.0f};
    for (size_t k = 0; k < 3; ++k) {
        EXPECT_EQ(MainGame::Projectiles[k]->Velocity, fw::Vector2(7.0f, spread[k]));
        // All three orbs leave from one point, 16 ahead of the centre and 16 above it.
        EXPECT_EQ(MainGame::Projectiles[k]->Position, boss->Position + fw::Vector2(16.0f, -16.0f));
    }
    // The forward fan chooses its follow-up by the player's height: he stands at 680, below the
    // boss, so it turns down, where the earlier cases with him at 100 turned up.
    EXPECT_TRUE(boss->IsAction(DeepWardenAction::FanDown));

    // The first volley ends the cycle, the second arms.
    RunAction();
    EXPECT_TRUE(boss->ActionDone);
    EXPECT_FALSE(boss->ArmToggle);
    EXPECT_EQ(MainGame::LoopingCue, oldLoop);
    // Put leaves the lowered toggle alone, so this counts as the second volley although it enters
    // directly at FanUp.
    Put(DeepWardenAction::FanUp);
    RunAction();
    EXPECT_TRUE(boss->IsAction(DeepWardenAction::Arm));
    EXPECT_TRUE(oldLoop->IsStopped());
    ASSERT_NE(MainGame::LoopingCue, nullptr);
    // The old loop is stopped and replaced, not reused: whoever still holds it keeps a separate
    // cue that can be played again.
    EXPECT_NE(MainGame::LoopingCue, oldLoop);
    EXPECT_EQ(MainGame::LoopingCue->Name(), cue::CueDeepWardenArming);
    EXPECT_TRUE(MainGame::LoopingCue->IsPlaying());
    // A stopped loop cue plays again when asked.
    oldLoop->Play();
    EXPECT_TRUE(oldLoop->IsPlaying());
}

TEST_F(DeepWardenTest, ArmingFusesTheFirstPlatformUnderItsLowerRightBox) {
    Put(DeepWardenAction::Arm);
    boss->Position = platforms[2]->Position + fw::Vector2(-20.0f, -40.0f);  // the strip is 40 below its centre
    RunAction();
    EXPECT_EQ(platforms[2]->ChargeTimer, DeepWarden::FuseMs);
    // Only one platform may be fused, so the other five must be untouched.
    for (size_t k = 0; k < platforms.size(); ++k) {
        if (k != 2) {
            EXPECT_EQ(platforms[k]->ChargeTimer, 0) << k;
        }
    }
    // Nowhere near a platform nothing is armed.
    platforms[2]->ChargeTimer = 0;
    // Put also moves the boss back to the floor at x 448, away from the circle of platforms.
    Put(DeepWardenAction::Arm);
    RunAction();
    for (const auto& p : platforms) EXPECT_EQ(p->ChargeTimer, 0);
}

TEST_F(DeepWardenTest, TheVanishPicksThePlatformNearThePlayerElseADrawnOneElseStaysPut) {
    // On the fourth platform (the lowest).
    player->Position = platforms[3]->Position + fw::Vector2(96.0f, -63.0f);
    Put(DeepWardenAction::Vanish, 11);
    RunAction();
    // The boss arrives 128 above the platform's position and 96 to the right, the same sideways
    // offset at which the player was placed.
    EXPECT_EQ(boss->Position, platforms[3]->Position + fw::Vector2(96.0f, -128.0f));

    // Far from every platform the draw picks one of the first five.
    player->Position = {64.0f, 640.0f};
    // Several seeds exercise the draw with different values; each must land on a platform,
    // whichever one it is.
    for (int seed = 0; seed < 8; ++seed) {
        MainGame::SharedRandom.Seed(seed);
        Put(DeepWardenAction::Vanish, 11);
        RunAction();
        bool over = false;
        // The sixth platform is left out on purpose: a draw that reached it would fail the check.
        for (size_t k = 0; k < 5; ++k)
            over = over || boss->Position == platforms[k]->Position + fw::Vector2(96.0f, -128.0f);
        EXPECT_TRUE(over) << seed;
    }
    // With too few platforms for the draw it comes back where it vanished, not in the corner wall at
    // the origin.
    level->Objects.clear();
    Put(DeepWardenAction::Vanish, 11);
    // Taken after Put, which has just moved the boss, so it is the spot where the vanish begins.
    const fw::Vector2 vanished = boss->Position;
    RunAction();
    EXPECT_EQ(boss->Position, vanished);
}

TEST_F(DeepWardenTest, TheSlamHangsFallsLandsAndShocksOnlyNearItsFeetOnItsImpactTick) {
    struct Case {
        fw::Vector2 playerAt;
        bool hurt;
    };
    // The boss comes down at x 448, so the first player stands 52 away and is caught by the shock,
    // while the second stands 252 away and is not.
    for (const Case c : {Case{{500.0f, 640.0f}, true}, Case{{700.0f, 640.0f}, false}}) {
        // A fresh player for each case keeps the health lost, and any protection gained from a
        // hit, out of the next one.
        player = std::make_shared<Player>();
        MainGame::PlayerInstance = player;
        player->Position = c.playerAt;
        Put(DeepWardenAction::Slam);
        // Starts 192 above the standing height. The speed is already set to 8, so if the hang did
        // not hold the boss back it would move on the first update.
        boss->Position.Y -= 192.0f;
        boss->Velocity.Y = 8.0f;
        // Three is below seven, which makes the finished slam lead to a hop.
        boss->AppearCounter = 3;
        const float hung = boss->Position.Y;
        // It hangs until the update of its second tick, when gravity takes over.
        for (int i = 0; i < 2 * UpdatesPerTick(160) - 1; ++i) boss->Update(Time());
        EXPECT_EQ(boss->Position.Y, hung);
        boss->Update(Time());
        EXPECT_EQ(boss->Position.Y, hung + 8.0f);
        const int health = player->Health;
        int impact = -1;
        for (int i = 0; i < 400 && boss->IsAction(DeepWardenAction::Slam); ++i) {
            boss->Update(Time());
            // Records the first update that shows frame 5, the impact frame; -1 would mean that
            // the slam ended without ever showing it.
            if (impact < 0 && boss->Frame == 5) impact = i;
            // Frame 3 belongs to the fall: the boss may not still show it once it has touched the
            // floor.
            if (boss->Frame == 3) {
                EXPECT_FALSE(boss->OnGround);
            }
        }
        EXPECT_GE(impact, 0);
        // The landing must put the centre exactly 32 above the floor top, at 672, with no
        // overshoot left from the fall speed.
        EXPECT_EQ(boss->Position.Y, HallFloorRow * 64 - 32.0f);
        EXPECT_EQ(player->Health, c.hurt ? health - DeepWarden::SlamDamage : health) << c.playerAt.X;
        // Below seven appearances left it hops on; otherwise it winds up facing the player.
        EXPECT_TRUE(boss->IsAction(DeepWardenAction::Hop));
    }
    // Enters near the end of the slam, past the fall, because only the choice of the next action
    // matters here. A counter of 9 is not below seven, so the wind-up follows, facing left towards
    // the player at x 100.
    Put(DeepWardenAction::Slam, 7);
    boss->AppearCounter = 9;
    player->Position = {100.0f, 640.0f};
    RunAction();
    EXPECT_TRUE(boss->IsAction(DeepWardenAction::WindUp));
    EXPECT_EQ(boss->Facing, -1);
    EXPECT_EQ(platforms[1]->Parameter.X, 0.5f);
}

TEST_F(DeepWardenTest, TheAppearanceCounterGivesAnAttackPhaseThenSevenSlamOnlyAppearances) {
    // A counter of 15: eight attack appearances, then seven that only slam; the last slam is followed
    // by the volleys because the counter has just been drawn again.
    boss->AppearCounter = 15;
    std::vector<bool> attacks;
    for (int k = 0; k < 15; ++k) {
        Put(DeepWardenAction::Appear, 12);
        RunAction();
        // The ring counts as an attack at once. A slam looks the same in both phases, so it is cut
        // short to frame 7 and judged by what follows: a wind-up is an attack, a hop is not.
        if (boss->IsAction(DeepWardenAction::Ring)) {
            attacks.push_back(true);
            continue;
        }
        ASSERT_TRUE(boss->IsAction(DeepWardenAction::Slam));
        boss->Frame = 7;
        RunAction();
        attacks.push_back(boss->IsAction(DeepWardenAction::WindUp));
    }
    // This fits a counter that drops by one per appearance. The first eight bring 15 down to 7 and
    // attack; the next six run from 6 to 1 and only slam. The fifteenth reaches 0 and is drawn
    // anew between 12 and 15, so its slam is already followed by volleys.
    const std::vector<bool> expected = {true,  true,  true,  true,  true,  true,  true, true,
                                        false, false, false, false, false, false, true};
    EXPECT_EQ(attacks, expected);
    EXPECT_GE(boss->AppearCounter, 12);
    EXPECT_LE(boss->AppearCounter, 15);
}

TEST_F(DeepWardenTest, HitsCountOnlyOnceTheFlashFallsBelowFiftyAndADroppedShotTakesFour) {
    Put(DeepWardenAction::Rest);
    auto first = AddShot(boss->Position, 7);
    auto second = AddShot(boss->Position, 7);
    boss->TakeHit(*first);
    // Forgets the first hit's cue, so the check below can only be met by the second hit.
    MainGame::RecentCueNames.clear();
    boss->TakeHit(*second);
    // Only the first shot took its 7 from 300. It raised the flash to 60, and at 50 or more an
    // ordinary shot is used up without doing damage.
    EXPECT_EQ(boss->Health, 293);
    EXPECT_EQ(boss->HitFlash, 60.0f);
    EXPECT_FALSE(second->Alive);
    EXPECT_TRUE(CuePlayed(cue::CueBossHit));  // the undamaging hit still rings
    // The flash still stands at 60, as no update has run, yet this shot takes 24: it is not held
    // back by the flash.
    auto heavy = std::make_shared<TripleShotSide>(boss->Position, fw::Vector2(8.0f, 0.0f));
    boss->TakeHit(*heavy);
    EXPECT_EQ(boss->Health, 293 - 24);
    // Just under the limit, so that the next hit counts again.
    boss->HitFlash = 49.0f;
    auto dropped = std::make_shared<DroppedShot>(boss->Position, fw::Vector2(0.0f, 4.0f));
    // A large value, to show that the boss takes its fixed 4 from a dropped shot and ignores the
    // damage it carries.
    dropped->Damage = 30;
    boss->TakeHit(*dropped);
    EXPECT_EQ(boss->Health, 293 - 24 - 4);
}

TEST_F(DeepWardenTest, ContactHurtsExceptWhileItShimmersOrHangsEarlyInASlam) {
    struct Case {
        DeepWardenAction action;
        int frame;
        bool hurts;
    };
    // The two slam rows mark the border: harmless at frame 2, while it hangs, and hurtful from
    // frame 3 on.
    const Case cases[] = {{DeepWardenAction::Vanish, 5, false}, {DeepWardenAction::Appear, 5, false},
                          {DeepWardenAction::Slam, 2, false},   {DeepWardenAction::Slam, 3, true},
                          {DeepWardenAction::Ring, 0, true},    {DeepWardenAction::Rest, 0, true}};
    for (const Case& c : cases) {
        // A new player each time, so that an earlier contact cannot affect the next one.
        player = std::make_shared<Player>();
        MainGame::PlayerInstance = player;
        boss->CurrentAction = static_cast<int>(c.action);
        boss->Frame = c.frame;
        const int before = player->Health;
        boss->TouchPlayer();
        EXPECT_EQ(player->Health, c.hurts ? before - 2 : before) << static_cast<int>(c.action) << " " << c.frame;
    }
}

TEST_F(DeepWardenTest, ItRidesATurningPlatformAtTheOffsetItLandedWith) {
    auto& p = *platforms[1];
    Put(DeepWardenAction::Rest);
    // Set down 60 right of the platform's position and slightly above its resting height, so that
    // the next update lands it there.
    boss->Position = p.Position + fw::Vector2(60.0f, -30.0f);
    boss->Update(Time());
    ASSERT_TRUE(boss->OnGround);
    const int offset = boss->RideOffset;
    p.Parameter.X = 0.5f;
    for (int i = 0; i < 30; ++i) {
        // The platform moves first and the boss follows it within the same step; the other way
        // round, the boss would trail one step behind and the positions below would not match.
        p.Update(Time());
        boss->Update(Time());
    }
    EXPECT_EQ(boss->RideOffset, offset);
    // The offset is the platform's X minus the boss's, so it is about -60 here, and taking it away
    // again gives the boss's place to the right.
    EXPECT_FLOAT_EQ(boss->Position.X, p.Position.X - static_cast<float>(offset));
    // The height follows the platform's Y cut to a whole number, less 32 to the centre.
    EXPECT_EQ(boss->Position.Y, static_cast<float>(static_cast<int>(p.Position.Y) - 32));
}

TEST_F(DeepWardenTest, AnActionNumberWithoutCodeRestartsTheCycle) {
    Put(DeepWardenAction::Rest);
    // No action has the number 1. The first update only raises ActionDone, and the second picks
    // Hop, so a stray number cannot leave the boss stuck.
    boss->CurrentAction = 1;
    boss->Update(Time());
    EXPECT_TRUE(boss->ActionDone);
    boss->Update(Time());
    EXPECT_TRUE(boss->IsAction(DeepWardenAction::Hop));
}

TEST_F(DeepWardenTest, DefeatClearsTheArenaThenRewardsAfterThreeHundredDyingUpdates) {
    auto other = std::make_shared<CountingFoe>();
    level->Foes.push_back(other);
    // One platform is armed and another turning, so the checks after the defeat show that both
    // values were really cleared.
    platforms[0]->ChargeTimer = 3000;
    platforms[1]->Parameter.X = 0.5f;
    // Two kinds must go and one must stay. Two removable props stand side by side and one comes
    // last, so a removal loop that skips an element after erasing would leave something behind.
    for (const char* kind : {"prop069", "prop076", "prop001", "prop069"}) {
        auto prop = std::make_shared<SceneryProp>();
        prop->Kind = kind;
        level->Scenery.push_back(prop);
    }
    for (const char* kind : {"decor23", "decor01"}) {
        auto d = std::make_shared<DecorSprite>();
        d->Kind = kind;
        level->Decorations.push_back(d);
    }
    Cell(HallFloorRow - 1, 3, collision::Hazard);
    // A cell in the top row, far from the pit, shows that the whole grid is cleared of hazards and
    // not just the floor around it.
    Cell(0, 29, collision::Hazard);
    auto shot = AddShot({100.0f, 100.0f}, 1);

    Put(DeepWardenAction::Rest);
    boss->Health = 0;
    boss->Update(Time());
    EXPECT_EQ(boss->Dying, 1);
    EXPECT_EQ(MainGame::ProgressRecordInstance->StoryProgress, StoryBeat::DeepGuardianDefeated);
    EXPECT_TRUE(player->ControlsLocked);
    // Counted, not just tested for: the other foe must be ended exactly once.
    EXPECT_EQ(other->Deaths, 1);
    EXPECT_FALSE(shot->Alive);
    for (const auto& p : platforms) {
        EXPECT_EQ(p->Parameter.X, 0.0f);
        EXPECT_EQ(p->ChargeTimer, 0);
    }
    ASSERT_EQ(level->Scenery.size(), 1u);
    EXPECT_EQ(level->Scenery[0]->Kind, "prop001");
    ASSERT_EQ(level->Decorations.size(), 1u);
    EXPECT_EQ(level->Decorations[0]->Kind, "decor01");
    EXPECT_EQ(level->Collision(HallFloorRow - 1, 3), collision::Empty);
    EXPECT_EQ(level->Collision(0, 29), collision::Empty);
    // Solid cells have to survive the clearing, or the floor would go with the hazards.
    EXPECT_EQ(level->Collision(HallFloorRow, 3), collision::Solid);

    // Dying runs 1 -> 299 over 298 updates; the next one, reaching 300, ends it.
    MainGame::TimedEffects.clear();
    for (int i = 0; i < 298; ++i) boss->Update(Time());
    EXPECT_TRUE(boss->Alive);
    EXPECT_EQ(CountOfKind<BlastEffect>(MainGame::TimedEffects), 5);
    EXPECT_EQ(CountOfKind<ItemPickup>(level->Objects), 0);
    boss->Update(Time());
    // Read after the last update, since the reward is left where the boss is when it ends.
    const fw::Vector2 at = boss->Position;
    EXPECT_FALSE(boss->Alive);
    EXPECT_FALSE(player->ControlsLocked);
    EXPECT_FALSE(MainGame::HudInstance->BossBarVisible);
    EXPECT_EQ(MainGame::Debris.size(), 11u);
    std::shared_ptr<ItemPickup> shop;
    for (const auto& o : level->Objects)
        if (auto s = std::dynamic_pointer_cast<ItemPickup>(o)) shop = s;
    ASSERT_TRUE(shop);
    EXPECT_EQ(shop->ItemId, DeepWarden::RewardOffer);
    EXPECT_EQ(shop->Position, at);
    EXPECT_TRUE(CuePlayed(cue::CueDeepWardenWreck));
    // The second entry's update runs nothing more.
    boss->Update(Time());
    EXPECT_EQ(CountOfKind<ItemPickup>(level->Objects), 1);
}

// Each action draws its own sheet (the white copy while it flashes); the fans add a muzzle flash from
// their third frame, mirrored when it faces right.
TEST_F(DeepWardenTest, EachActionDrawsItsSheetAndTheFansTheirMuzzleFlash) {
    struct Case {
        DeepWardenAction action;
        int frame;
        bool flashing;
        int facing;
        const char* sheet;
        fw::Rectangle source;
        bool mirrored;
        int muzzles;
    };
    // The source rectangles follow from the frame: Hop at frame 3 starts at x 3 x 32 = 96. On the
    // body sheet the white copy lies 192 lower, so the forward fan's row 96 becomes 288. The slam
    // and ring sheets have it one row down, at 33 and 80. The warp sheet has none, so a flashing
    // Vanish still reads row 0.
    const Case cases[] = {
        {DeepWardenAction::Rest, 0, true, 1, asset::AssetDeepWardenBody, {0, 192, 32, 32}, false, 0},
        {DeepWardenAction::Hop, 3, false, 1, asset::AssetDeepWardenBody, {96, 0, 32, 32}, false, 0},
        {DeepWardenAction::FanForward, 4, false, 1, asset::AssetDeepWardenBody, {128, 96, 32, 32}, true, 1},
        {DeepWardenAction::FanForward, 2, true, -1, asset::AssetDeepWardenBody, {64, 288, 32, 32}, false, 0},
        {DeepWardenAction::FanUp, 3, false, 1, asset::AssetDeepWardenBody, {96, 128, 32, 32}, false, 1},
        {DeepWardenAction::Vanish, 7, true, 1, asset::AssetDeepWardenWarp, {336, 0, 48, 48}, false, 0},
        {DeepWardenAction::Slam, 5, true, 1, asset::AssetDeepWardenSlam, {270, 33, 54, 33}, false, 0},
        {DeepWardenAction::Ring, 2, true, 1, asset::AssetDeepWardenRing, {160, 80, 80, 80}, false, 0},
        {DeepWardenAction::Arm, 4, false, 1, asset::AssetDeepWardenArm, {128, 0, 32, 32}, false, 0},
    };
    for (const Case& c : cases) {
        Put(c.action, c.frame);
        boss->Facing = c.facing;
        // Flip is set by hand because no update runs before the drawing. Of these cases, only the
        // forward fan facing right expects its body mirrored.
        boss->Flip = c.facing == 1 ? fw::SpriteEffects::FlipHorizontally : fw::SpriteEffects::None;
        boss->HitFlash = c.flashing ? 30.0f : 0.0f;
        fw::SpriteBatch batch(nullptr);
        // Recording keeps each draw in a list, so the test can read texture, source and effects
        // without a graphics device.
        batch.SetRecording(true);
        batch.Begin();
        boss->Draw(batch);
        batch.End();
        const auto& draws = batch.Recorded();
        const int name = static_cast<int>(c.action);
        // Stops the test here if the count is wrong, because the lines below index into the list.
        ASSERT_EQ(draws.size(), 1u + static_cast<size_t>(c.muzzles)) << name;
        EXPECT_EQ(draws[0].Texture, c.sheet) << name;
        EXPECT_EQ(draws[0].Source, c.source) << name;
        EXPECT_EQ(draws[0].Effects == fw::SpriteEffects::FlipHorizontally, c.mirrored) << name;
        if (c.muzzles == 0) continue;
        EXPECT_EQ(draws[1].Texture, asset::AssetDeepWardenFlash) << name;
        // The flash sheet starts with the fan's frame 3, in steps of 21: frame 3 reads x 0 and
        // frame 4 reads x 21.
        EXPECT_EQ(draws[1].Source->X, (c.frame - 3) * 21) << name;
    }
    // In the glow layer: the shimmer twice while it warps, the thruster on a fan's third frame.
    EntityRenderer renderer;
    renderer.DeepWardenGlowA = std::make_shared<fw::Texture2D>("glow a", 624, 48);
    renderer.DeepWardenGlowB = std::make_shared<fw::Texture2D>("glow b", 624, 48);
    renderer.DeepWardenGlowC = std::make_shared<fw::Texture2D>("glow c", 300, 50);
    renderer.DeepWardenThrusterGlow = std::make_shared<fw::Texture2D>("thruster", 21, 20);
    // Frames 3 and 4 of the same fan stand next to each other to show that the thruster glows for
    // a single frame, and the resting boss at frame 3 shows that the action counts as well as the
    // frame.
    for (const auto& [action, frame, glows] :
         {std::tuple{DeepWardenAction::Appear, 4, 2u}, std::tuple{DeepWardenAction::FanDown, 3, 1u},
          std::tuple{DeepWardenAction::FanDown, 4, 0u}, std::tuple{DeepWardenAction::Rest, 3, 0u}}) {
        Put(action, frame);
        fw::SpriteBatch batch(nullptr);
        batch.SetRecording(true);
        batch.Begin();
        boss->DrawGlow(batch, renderer);
        batch.End();
        EXPECT_EQ(batch.Recorded().size(), glows) << static_cast<int>(action) << " " << frame;
    }
}

TEST_F(DeepWardenTest, ListedTwiceTheBossOutlivesTheRemovalOfOneEntry) {
    std::weak_ptr<DeepWarden> watch = boss;
    // Gives up the fixture's own pointer, so that after one entry is erased the other is all that
    // keeps the boss alive.
    boss.reset();
    level->Foes.erase(level->Foes.begin());
    ASSERT_FALSE(watch.expired());
    auto still = watch.lock();
    still->Update(Time());
    EXPECT_TRUE(still->Alive);
}

}  // namespace
}  // namespace game::test
