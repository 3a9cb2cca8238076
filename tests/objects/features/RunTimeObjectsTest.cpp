// Objects that make objects while the level runs: droppers and their platforms, splitting platforms,
// touch spawners and their bands, generators and their drones.
#include <memory>

#include "combat/GeneratedObjectShot.h"
#include "combat/TumblingDebris.h"
#include "dialogue/DialogueBox.h"
#include "enemies/Enemy.h"
#include "enemies/spawners/CrawlerHive.h"
#include "level/LevelKeys.h"
#include "level/LevelTestSupport.h"
#include "names/CueNames.h"
#include "names/KindNames.h"
#include "names/LevelNames.h"
#include "objects/ObjectTestSupport.h"
#include "objects/features/DroppedObject.h"
#include "objects/features/Dropper.h"
#include "objects/features/GeneratedObject.h"
#include "objects/features/ObjectGenerator.h"
#include "objects/features/SplittingObject.h"
#include "objects/features/TouchSpawnedObject.h"
#include "objects/features/TouchSpawner.h"
#include "progress/StoryTriggers.h"
#include "ui/Hud.h"

namespace game {
namespace {

// Runs objects that create other objects and checks when the new ones appear, how they move and
// how they end. Makers put their products into level->Objects, where All finds them in the order
// they were added, so index 1 or back() picks out the newcomer. Nothing updates the level as a
// whole: a test steps each object itself, and a dead one stays in the list unless something
// removes it. Effects land in the global MainGame lists and the cue record, which are emptied
// before each test so that counts start from zero.
class RunTimeObjectTest : public test::ObjectTest {
protected:
    void SetUp() override {
        ObjectTest::SetUp();
        MainGame::FadeAlpha = 0;
        MainGame::Debris.clear();
        MainGame::Particles.clear();
        MainGame::Projectiles.clear();
        MainGame::TimedEffects.clear();
        MainGame::HudInstance = std::make_shared<Hud>();
        ClearCues();
    }
    void TearDown() override {
        MainGame::Debris.clear();
        MainGame::Particles.clear();
        MainGame::Projectiles.clear();
        MainGame::TimedEffects.clear();
        MainGame::HudInstance.reset();
        // A dialogue left showing would pause the spawners' cooldowns in a later test.
        MainGame::DialogueBoxInstance.reset();
    }
    template <class T>
    std::vector<std::shared_ptr<T>> All() const {
        // Keeps the order of the level's list, on which the tests rely when they tell an old
        // object from a new one by its index.
        std::vector<std::shared_ptr<T>> found;
        for (const auto& o : level->Objects)
            if (auto t = std::dynamic_pointer_cast<T>(o)) found.push_back(t);
        return found;
    }
    // Adds a plain foe to the level and hands it back, so a test can follow its health. Foes go at
    // the end of the list, and that order matters where two are equally near.
    std::shared_ptr<Enemy> AddFoe(fw::Vector2 at, fw::Vector2 size, int health) {
        auto foe = std::make_shared<Enemy>();
        foe->Position = at;
        foe->Size = size;
        foe->Health = health;
        level->Foes.push_back(foe);
        return foe;
    }
};

// ---- Droppers ---------------------------------------------------------------------------------

TEST_F(RunTimeObjectTest, DropperLetsAPlatformOutOnItsTickOfEachCycle) {
    // The cycle counts ticks of about half a second from 1 to Period. With 1 of 10 the drops come
    // on ticks 1, 11 and 21; with 3 of 4 on 3, 7, 11, 15, 19 and 23. A DropAt of 0 or one above
    // Period matches no tick, so nothing comes out.
    const struct {
        int DropAt, Period;
        int Releases;  // in 12 seconds (24 ticks)
    } cases[] = {{1, 10, 3}, {10, 10, 2}, {0, 10, 0}, {11, 10, 0}, {3, 4, 6}};
    for (const auto& c : cases) {
        // Empties the level between rows, since the platforms of the row before would otherwise be
        // counted again.
        level->Objects.clear();
        Dropper dropper(fw::Vector2(320.0f, 64.0f));
        dropper.DropAt = c.DropAt;
        dropper.Period = c.Period;
        for (int ms = 0; ms < 12000; ms += 16) dropper.Update(Time(16));
        EXPECT_EQ(static_cast<int>(All<DroppedObject>().size()), c.Releases) << c.DropAt << "/" << c.Period;
    }
    // The first platform of a downward column starts at the top, one of an upward column at the bottom.
    level->Objects.clear();
    Dropper down(fw::Vector2(320.0f, 64.0f));
    down.Size.Y = 512.0f;
    // The sign of the speed picks the starting end. Downward starts at the dropper's 64 and ends
    // at 576; upward swaps the two. The platform's X is 40 left of the dropper's.
    down.Parameter.Y = 2.0f;
    for (int i = 0; i < 32; ++i) down.Update(Time(16));  // 512 ms: one tick
    ASSERT_EQ(All<DroppedObject>().size(), 1u);
    EXPECT_EQ(All<DroppedObject>()[0]->Position, fw::Vector2(280.0f, 64.0f));
    EXPECT_EQ(All<DroppedObject>()[0]->EndY, 64 + 512);
    Dropper up(fw::Vector2(320.0f, 64.0f));
    up.Size.Y = 512.0f;
    up.Parameter.Y = -2.0f;
    for (int i = 0; i < 32; ++i) up.Update(Time(16));
    ASSERT_EQ(All<DroppedObject>().size(), 2u);
    EXPECT_EQ(All<DroppedObject>()[1]->Position, fw::Vector2(280.0f, 576.0f));
    EXPECT_EQ(All<DroppedObject>()[1]->EndY, 576 - 512);
}

TEST_F(RunTimeObjectTest, DroppedPlatformTravelsItsColumnAndEndsThere) {
    // The second argument is the length of the travel, not the Y where it ends: 64 + 256 = 320.
    // After 128 steps of 2 the platform is exactly on 320 and still alive, and the next step takes
    // it past.
    DroppedObject platform(fw::Vector2(100.0f, 64.0f), 256, 2.0f, 40.0f);
    int updates = 0;
    while (platform.Alive && updates < 1000) {
        platform.Update(Time());
        ++updates;
    }
    EXPECT_EQ(updates, 129) << "past 64 + 256 after 129 steps of 2";
    // Standing still: gone at once outside the playfield, else it stays for good.
    DroppedObject above(fw::Vector2(100.0f, -10.0f), 256, 0.0f, 40.0f);
    above.Update(Time());
    EXPECT_FALSE(above.Alive);
    DroppedObject still(fw::Vector2(100.0f, 64.0f), 256, 0.0f, 40.0f);
    for (int i = 0; i < 500; ++i) still.Update(Time());
    EXPECT_TRUE(still.Alive);
    EXPECT_EQ(still.Position.Y, 64.0f);
}

TEST_F(RunTimeObjectTest, PlatformsCarryALandingPlayerButNotARisingOrJettingOne) {
    const struct {
        fw::Vector2 Player;
        float Vy;
        bool Jet;
        bool Lands;
    } cases[] = {
        {{110.0f, 340.0f}, 5.0f, false, true},     // feet in its top strip
        {{110.0f, 340.0f}, -9.0f, false, true},    // rising slowly still lands
        {{110.0f, 340.0f}, -10.0f, false, false},  // rising fast passes through
        {{110.0f, 340.0f}, 5.0f, true, false},     // under the jet
        {{110.0f, 300.0f}, 5.0f, false, false},    // feet above the strip
        {{220.0f, 340.0f}, 5.0f, false, false},    // feet box only touches its right edge
    };
    for (const auto& c : cases) {
        // A fresh platform for each row, because landing depends on where its top lies. With the
        // top at 400 and a player 64 high, a Y of 340 puts his feet at 404 and a Y of 300 puts
        // them at 364.
        DroppedObject platform(fw::Vector2(100.0f, 400.0f), 512, 2.0f, 40.0f);
        player->Position = c.Player;
        player->Velocity = {0.0f, c.Vy};
        player->Boosting = c.Jet;
        player->OnGround = false;
        // Set beforehand so that the landing has something to clear: touching down gives the
        // double jump back.
        player->DoubleJumpUsed = true;
        platform.OnTouch(Player::AxisHorizontal);
        EXPECT_EQ(player->OnGround, c.Lands) << c.Player.X << "," << c.Player.Y << " vy " << c.Vy;
        // A row that does not land is finished here, as the checks below describe a player who
        // stands on the platform.
        if (!c.Lands) continue;
        EXPECT_FALSE(player->DoubleJumpUsed);
        EXPECT_EQ(player->Velocity.Y, 4.0f);
        EXPECT_EQ(player->FallTerm, 2.0f);
        // Standing on top is 400 - 64 = 336, and the platform's own speed of 2 is added in the
        // same touch, giving 338.
        EXPECT_EQ(player->Position, fw::Vector2(c.Player.X, 338.0f)) << "on top, then carried 2 down";
    }
    player->Boosting = false;
}

// ---- Splitting platforms ----------------------------------------------------------------------

TEST_F(RunTimeObjectTest, ArmedSplitBlinksThenSwapsThePlatformAfter62Frames) {
    auto platform = std::make_shared<SplittingObject>(fw::Vector2(640.0f, 560.0f));
    level->Objects.push_back(platform);
    platform->SplitTimer = SplittingObject::ArmedCountdown;
    std::vector<int> warnings;
    int frames = 0;
    // Ends at the update that adds the second platform, so the count covers the whole time from
    // arming to the swap.
    while (All<SplittingObject>().size() == 1 && frames < 100) {
        platform->Update(Time());
        ++frames;
        if (platform->Warning()) warnings.push_back(platform->SplitTimer);
    }
    EXPECT_EQ(frames, 62);
    // Windows 360..300, 240..180, 120..60 and -1..-59 of the countdown (seven frames each).
    EXPECT_EQ(warnings.size(), 7u + 7u + 7u + 7u);
    EXPECT_EQ(platform->SplitTimer, SplittingObject::Disarmed);
    // The newcomer was appended, so it is at index 1. It starts 1280 to the right of the old one
    // and aims for the old one's place, which it takes over.
    auto fresh = All<SplittingObject>()[1];
    EXPECT_EQ(fresh->Position, fw::Vector2(640.0f + 1280.0f, 560.0f));
    EXPECT_EQ(fresh->Target.X, 640.0f);
    EXPECT_TRUE(fresh->Exhaust);
    EXPECT_FALSE(platform->Exhaust);
    // The old one leaves at full speed at once; the new one comes in at full speed too.
    platform->Update(Time());
    EXPECT_EQ(platform->Parameter.X, -8.0f);
    int gone = 0;
    // From 640 to beyond -128 at 8 units a step takes about 97 updates, so 200 leaves ample room.
    while (platform->Alive && gone < 200) {
        platform->Update(Time());
        ++gone;
    }
    EXPECT_LT(platform->Position.X, -128.0f);
}

TEST_F(RunTimeObjectTest, SplittingPlatformAcceleratesTowardATargetOnItsRight) {
    SplittingObject platform(fw::Vector2(0.0f, 300.0f));
    platform.Target.X = 500.0f;
    std::vector<float> speeds;
    for (int i = 0; i < 20; ++i) {
        platform.Update(Time());
        speeds.push_back(platform.Parameter.X);
    }
    EXPECT_EQ(speeds[0], 0.5f);
    EXPECT_EQ(speeds[1], 1.0f);
    // Half a unit is gained each frame, so full speed is reached on the 16th update and the 20th
    // shows that it stays there.
    EXPECT_EQ(speeds[19], 8.0f) << "up to 8";
    // Long enough to cover the remaining distance. The exact 500 shows that the platform is set on
    // its target and does not swing past it.
    for (int i = 0; i < 200; ++i) platform.Update(Time());
    EXPECT_EQ(platform.Position.X, 500.0f) << "parked on its target";
    EXPECT_TRUE(platform.Alive) << "outside the ride levels it does not burst";
}

TEST_F(RunTimeObjectTest, TheRideLocksThePlayerAndEndsInABurstThatThrowsHimOff) {
    // Boarding behaviour comes from the room's rules and not from the platform, so the rule has to
    // be in place before the touch.
    level->GiveRoomRules<SplittingObject::Rules>().RidesOffWhenBoarded = true;  // as the citadel's split gives it
    SplittingObject platform(fw::Vector2(576.0f, 448.0f));
    player->Position = {600.0f, 390.0f};  // fully on it
    player->Velocity = {3.0f, 2.0f};
    platform.OnTouch(Player::AxisVertical);
    EXPECT_TRUE(player->ControlsLocked);
    EXPECT_EQ(player->Velocity.X, 0.0f);
    EXPECT_EQ(platform.Target.X, 576.0f + 900.0f);
    EXPECT_TRUE(Heard(cue::CueSplitterRide));
    EXPECT_EQ(player->ActivityTimer, SplittingObject::QuietFramesOnIt);
    // Half off it: no ride.
    player->ControlsLocked = false;
    SplittingObject other(fw::Vector2(576.0f, 448.0f));
    player->Position = {660.0f, 390.0f};
    other.OnTouch(Player::AxisVertical);
    EXPECT_FALSE(player->ControlsLocked);

    // In the ride's end room the platform bursts on its target and the player is thrown off.
    level->GiveRoomRules<SplittingObject::Rules>().RideEndsHere = true;
    SplittingObject ride(fw::Vector2(64.0f, 448.0f));
    ride.Target.X = 768.0f;
    // Stands for a player who boarded earlier. The burst must release this lock, or he would be
    // left without control after the ride.
    player->ControlsLocked = true;
    int frames = 0;
    while (ride.Alive && frames++ < 500) ride.Update(Time());
    EXPECT_FALSE(ride.Alive);
    EXPECT_FALSE(player->ControlsLocked);
    EXPECT_EQ(player->Velocity, fw::Vector2(10.0f, -12.0f));
    ASSERT_EQ(MainGame::Debris.size(), 7u);
    // The seven pieces carry the kinds 400 to 406, one each and in that order.
    for (int k = 0; k < 7; ++k) EXPECT_EQ(MainGame::Debris[static_cast<size_t>(k)]->Kind, 400 + k);
}

TEST_F(RunTimeObjectTest, InTheRideEndRoomThePlatformWaitsOutALevelChange) {
    level->GiveRoomRules<SplittingObject::Rules>().RideEndsHere = true;  // as the ride's end gives it
    SplittingObject ride(fw::Vector2(64.0f, 448.0f));
    ride.Target.X = 768.0f;
    // Holds the platform still for as long as a level change waits. Ten updates move it nowhere,
    // and the first one after the flag is cleared does.
    MainGame::SwitchPending = true;
    for (int i = 0; i < 10; ++i) ride.Update(Time());
    EXPECT_EQ(ride.Position.X, 64.0f);
    MainGame::SwitchPending = false;
    ride.Update(Time());
    EXPECT_GT(ride.Position.X, 64.0f);
}

// ---- Touch spawners and bands -----------------------------------------------------------------

class TouchSpawnerTest : public RunTimeObjectTest {
protected:
    // Sets up a spawner whose trigger and reset squares each test places freely, close to the
    // player to use one or far off to rule it out. The velocity is handed on to the bands, and its
    // direction decides their shape.
    std::shared_ptr<TouchSpawner> AddSpawner(fw::Vector2 trigger, fw::Vector2 reset, fw::Vector2 velocity) {
        auto spawner = std::make_shared<TouchSpawner>(fw::Vector2(100.0f, 100.0f));
        spawner->TriggerPoint = trigger;
        spawner->ResetPoint = reset;
        spawner->SpawnPoint = {300.0f, 500.0f};
        spawner->Parameter = velocity;
        level->Objects.push_back(spawner);
        return spawner;
    }
};

TEST_F(TouchSpawnerTest, TriggerLaunchesABandAcrossThePlayfieldOncePerCooldown) {
    auto spawner = AddSpawner({0.0f, 0.0f}, {2000.0f, 0.0f}, {4.0f, 0.0f});
    // Inside the trigger square at the origin and far from the reset square at 2000.
    player->Position = {50.0f, 50.0f};
    spawner->Update(Time());
    ASSERT_EQ(All<TouchSpawnedObject>().size(), 1u);
    auto band = All<TouchSpawnedObject>()[0];
    EXPECT_TRUE(band->Active);
    // A band that moves sideways takes only its X from the spawn point. It starts at Y 0 and is 20
    // * 64 = 1280 high, so there is no way round it.
    EXPECT_EQ(band->Position, fw::Vector2(300.0f, 0.0f));
    EXPECT_EQ(band->Size, fw::Vector2(32.0f, 20.0f * 64.0f));
    EXPECT_EQ(band->Parameter, fw::Vector2(4.0f, 0.0f));
    EXPECT_TRUE(Heard(cue::CueBandLaunch));
    // The cooldown pauses while a dialogue shows.
    MainGame::DialogueBoxInstance = std::make_shared<DialogueBox>();
    MainGame::DialogueBoxInstance->AddLine("A", "A line", {0.0f, 0.0f}, {0.0f, 0.0f});
    // More updates than the whole cooldown has, yet it stays at 300 because the dialogue is
    // showing.
    for (int i = 0; i < 400; ++i) spawner->Update(Time());
    EXPECT_EQ(spawner->Cooldown, 300);
    MainGame::DialogueBoxInstance.reset();
    // Leaves the cooldown at 1. The 300th update brings it to zero and launches in that same
    // update.
    for (int i = 0; i < 299; ++i) spawner->Update(Time());
    EXPECT_EQ(All<TouchSpawnedObject>().size(), 1u);
    spawner->Update(Time());
    EXPECT_EQ(All<TouchSpawnedObject>().size(), 2u) << "every 300 frames while he stays";
    // A vertically moving spawner makes a horizontal band at its spawn line.
    auto riser = AddSpawner({0.0f, 0.0f}, {2000.0f, 0.0f}, {0.0f, -2.0f});
    riser->Update(Time());
    // The newest band is the last in the list. It moves up, so the rule turns round: its Y is the
    // spawn point's 500, and it spans 40 * 64 = 2560 from X 0.
    auto horizontal = All<TouchSpawnedObject>().back();
    EXPECT_EQ(horizontal->Position, fw::Vector2(0.0f, 500.0f));
    EXPECT_EQ(horizontal->Size, fw::Vector2(40.0f * 64.0f, 32.0f));
}

TEST_F(TouchSpawnerTest, TwoDialogueLinesLaunchTheChaseBands) {
    MainGame::DialogueBoxInstance = std::make_shared<DialogueBox>();
    // The dialogue actions launch bands directly, without a spawner in the level. The first starts
    // far to the right and moves left, the second starts near the left edge and moves right.
    MainGame::DialogueBoxInstance->PerformAction(story::trigger::ChaseFromTheRightLine);
    MainGame::DialogueBoxInstance->PerformAction(story::trigger::ChaseFromTheLeftLine);
    auto bands = All<TouchSpawnedObject>();
    ASSERT_EQ(bands.size(), 2u);
    EXPECT_EQ(bands[0]->Position, fw::Vector2(3660.0f, 0.0f));
    EXPECT_EQ(bands[0]->Parameter, fw::Vector2(-3.0f, 0.0f));
    EXPECT_EQ(bands[1]->Position, fw::Vector2(76.0f, 0.0f));
    EXPECT_EQ(bands[1]->Parameter, fw::Vector2(5.0f, 0.0f));
    EXPECT_EQ(bands[1]->Size, fw::Vector2(32.0f, 20.0f * 64.0f)) << "the playfield's whole height";
    EXPECT_TRUE(bands[1]->Active);
}

TEST_F(TouchSpawnerTest, ResetSquareClearsEveryBandBeforeTheTriggerLaunchesAgain) {
    // Both squares lie at the same place, so the player stands in the two at once and a single
    // update has to deal with both.
    auto spawner = AddSpawner({0.0f, 0.0f}, {0.0f, 0.0f}, {4.0f, 0.0f});
    auto stray = TouchSpawnedObject::Launch(*level, {900.0f, 0.0f}, {32.0f, 640.0f}, {-1.0f, 0.0f}, {0.0f, 0.0f});
    player->Position = {50.0f, 50.0f};
    spawner->Update(Time());
    EXPECT_FALSE(stray->Alive);
    auto bands = All<TouchSpawnedObject>();
    // The cleared band is dead but still listed, hence two. Were the order reversed, the new band
    // would be wiped out in the update that launched it.
    ASSERT_EQ(bands.size(), 2u);
    EXPECT_TRUE(bands[1]->Alive) << "the new band comes after the clearing";
}

TEST_F(TouchSpawnerTest, BandStopsAtAResetSquareAfterOneStep) {
    // The trigger is out of reach and the spawner is never updated. It is there because the band
    // looks for reset squares among the level's spawners.
    AddSpawner({5000.0f, 0.0f}, {300.0f, 0.0f}, {4.0f, 0.0f});
    auto band = TouchSpawnedObject::Launch(*level, {300.0f, 0.0f}, {32.0f, 1280.0f}, {4.0f, 0.0f}, {0.0f, 0.0f});
    player->Position = {1000.0f, 300.0f};
    band->Update(Time());
    EXPECT_FALSE(band->Active);
    // The square is tested after the move, so the band takes one step of 4 before it stops,
    // although it started on the square.
    EXPECT_EQ(band->Position.X, 304.0f) << "it moved once";
    EXPECT_TRUE(band->Alive) << "it stays, harmless";
    band->Update(Time());
    EXPECT_EQ(band->Position.X, 304.0f);
}

TEST_F(TouchSpawnerTest, BandWearsDownFoesAndKeepsThePlayerInView) {
    auto band = TouchSpawnedObject::Launch(*level, {500.0f, 0.0f}, {32.0f, 1280.0f}, {1.0f, 0.0f}, {0.0f, 0.0f});
    // Still, the band covers x 500 to 532 and the foe starts at 520, so they overlap on every
    // update. At one point a frame, 20 updates use up its 20 health.
    band->Parameter = {0.0f, 0.0f};  // held still over the foe
    auto foe = AddFoe({520.0f, 300.0f}, {40.0f, 40.0f}, 20);
    auto clear = AddFoe({700.0f, 300.0f}, {40.0f, 40.0f}, 20);
    for (int i = 0; i < 20; ++i) band->Update(Time());
    EXPECT_EQ(foe->Health, 0) << "20 frames of overlap";
    EXPECT_EQ(clear->Health, 20);
    // A sideways band holds the player at the view's far edge; an up-and-down one never does.
    camera->Position = {1000.0f, 360.0f};
    band->Parameter = {2.0f, 0.0f};
    player->Position = {1700.0f, 300.0f};
    band->Update(Time());
    // The view reaches 640 to each side of the camera, so its right edge is at 1640. Less the
    // player's width of 64 he is held at 1576.
    EXPECT_EQ(player->Position.X, 1000.0f + 640.0f - 64.0f);
    band->Parameter = {0.0f, 2.0f};
    player->Position = {1700.0f, 300.0f};
    band->Update(Time());
    EXPECT_EQ(player->Position.X, 1700.0f);
}

TEST_F(TouchSpawnerTest, BandContactHoldsThePlayerUnlessPoweredUpOrTeleporting) {
    const struct {
        float PlayerX;
        int PowerUp;
        int Teleport;
        bool Hurt;
    } cases[] = {
        {280.0f, 0, 0, true},
        {280.0f, 1, 0, false},
        {280.0f, 0, 1, false},
        {326.0f, 0, 0, false},  // only the band's shifted sweep box would reach him
    };
    for (const auto& c : cases) {
        auto band = TouchSpawnedObject::Launch(*level, {300.0f, 0.0f}, {32.0f, 1280.0f}, {1.0f, 0.0f}, {0.0f, 0.0f});
        player->Position = {c.PlayerX, 300.0f};
        player->PowerUpTimer = c.PowerUp;
        player->TeleportPhase = c.Teleport;
        // Zeroed for each row, so a value above zero can only come from the touch that follows.
        player->HazardTimer = 0.0f;
        band->OnTouch(Player::AxisHorizontal);
        EXPECT_EQ(player->HazardTimer > 0.0f, c.Hurt) << c.PlayerX;
    }
    player->PowerUpTimer = 0;
    player->TeleportPhase = 0;
}

TEST_F(TouchSpawnerTest, OutOfRangeValuesFromTheFileAreKeptInRangeWithALogLine) {
    using namespace key;
    // Must be created before the level is loaded, since the lines it counts are written during
    // loading.
    test::LogCapture log;
    test::LevelFile file;
    // The huge values still fit into a float, so they are read as ordinary numbers and reach the
    // range check. Each is brought to the nearest limit with its sign kept: -3e38 becomes
    // -WorldLimit.
    file.Objects =
        test::Object(
            kind::KindTouchSpawner, 10, 10,
            {{KeySpawnStartX, "3e38"}, {KeySpawnStopY, "-3e38"}, {KeySpawnLineX, "1e20"}, {KeyVectorX, "1e30"}}) +
        test::Object(kind::KindDropper, 20, 10, {{KeyBoxHeight, "640"}, {KeyVectorY, "-2e30"}});
    auto loaded = test::LoadLevel(file);
    ASSERT_NE(loaded, nullptr);
    auto spawner = test::First<TouchSpawner>(loaded->Objects);
    ASSERT_NE(spawner, nullptr);
    EXPECT_EQ(spawner->TriggerPoint.X, TouchSpawner::WorldLimit);
    EXPECT_EQ(spawner->ResetPoint.Y, -TouchSpawner::WorldLimit);
    EXPECT_EQ(spawner->SpawnPoint.X, TouchSpawner::WorldLimit);
    EXPECT_EQ(spawner->Parameter.X, TouchSpawner::SpeedLimit);
    auto dropper = test::First<Dropper>(loaded->Objects);
    ASSERT_NE(dropper, nullptr);
    EXPECT_EQ(dropper->Parameter.Y, -Dropper::SpeedLimit);
    // Five values are out of range but there are only two lines: one for each object, not one for
    // each value.
    EXPECT_EQ(log.Count("out of range"), 2);
}

// ---- Generators and drones --------------------------------------------------------------------

TEST_F(RunTimeObjectTest, GeneratorReleasesOneDroneUntilThePlayerRespawns) {
    auto first = std::make_shared<ObjectGenerator>(fw::Vector2(200.0f, 400.0f));
    auto second = std::make_shared<ObjectGenerator>(fw::Vector2(600.0f, 400.0f));
    level->Objects.push_back(first);
    level->Objects.push_back(second);
    for (int i = 0; i < 5; ++i) first->OnTouch(Player::AxisHorizontal);
    // Shows that the limit belongs to the single generator: the first being used up does not stop
    // the second.
    second->OnTouch(Player::AxisVertical);
    auto drones = All<GeneratedObject>();
    ASSERT_EQ(drones.size(), 2u) << "one each, however often touched";
    EXPECT_EQ(drones[0]->Position, fw::Vector2(244.0f, 404.0f));
    EXPECT_TRUE(first->Used());
    EXPECT_TRUE(Heard(cue::CueDroneRelease));
    // The respawn both removes the drones from the level and re-arms the generators. One without
    // the other would leave either two drones or none for the new attempt.
    player->Respawn();
    EXPECT_TRUE(All<GeneratedObject>().empty());
    EXPECT_FALSE(first->Used());
    first->OnTouch(Player::AxisHorizontal);
    EXPECT_EQ(All<GeneratedObject>().size(), 1u);
}

TEST_F(RunTimeObjectTest, DroneAimsAtTheNearestEligibleFoeInsideTheView) {
    camera->View = fw::Rectangle(0, 0, 1280, 720);
    // Distances are measured from the player, not from a drone: the foes at 400 and 800 are both
    // 200 away from his 600.
    player->Position = {600.0f, 400.0f};
    auto edge = AddFoe({0.0f, 300.0f}, {32.0f, 32.0f}, 5);  // on the view's edge: not a target
    auto spawnerFoe = std::make_shared<CrawlerHive>(fw::Vector2(610.0f, 400.0f));
    level->Foes.push_back(spawnerFoe);  // nearest, but a spawner foe
    auto far = AddFoe({1000.0f, 400.0f}, {32.0f, 32.0f}, 5);
    auto near = AddFoe({400.0f, 400.0f}, {32.0f, 32.0f}, 5);
    auto tie = AddFoe({800.0f, 400.0f}, {32.0f, 32.0f}, 5);  // as near as the one before: the earlier wins
    EXPECT_EQ(GeneratedObject::ChooseTarget(), near);
    (void)edge;
    (void)far;
    (void)tie;

    GeneratedObject drone(fw::Vector2(600.0f, 200.0f));
    // Skips the wait before the first burst, so the next update chooses a target and opens fire.
    drone.ShotCooldown = 0;
    drone.Update(Time());
    EXPECT_EQ(drone.FireTimer, GeneratedObject::BurstMs);
    EXPECT_EQ(drone.Frame, GeneratedObject::FiringFrame);
    EXPECT_TRUE(Heard(cue::CueDroneFire));
    const fw::Vector2 at = drone.Position;
    for (int i = 0; i < 40 && drone.FireTimer > 0; ++i) {
        player->Position.X += 50.0f;  // he runs off: the drone hangs still while the burst lasts
        drone.Update(Time());
        // The update that ends the burst also frees the drone to follow the player again, so its
        // position is compared only while the timer runs.
        if (drone.FireTimer > 0) {
            EXPECT_EQ(drone.Position, at);
        }
    }
    ASSERT_EQ(MainGame::Projectiles.size(), 3u) << "three shots a burst at 16 ms";
    EXPECT_NE(dynamic_cast<GeneratedObjectShot*>(MainGame::Projectiles[0].get()), nullptr);
    const fw::Vector2 v = MainGame::Projectiles[0]->Velocity;
    // The target lies about 200 to the left and 200 below, so the speed of 25 splits into roughly
    // 17.7 each way. The limits of 10 leave room for small offsets in the aim.
    EXPECT_LT(v.X, -10.0f) << "toward the foe on the left and below";
    EXPECT_GT(v.Y, 10.0f);
    EXPECT_NEAR(v.Length(), 25.0f, 0.01f);
}

TEST_F(RunTimeObjectTest, DroneWithNoEligibleFoeKeepsRedrawingItsCooldown) {
    camera->View = fw::Rectangle(0, 0, 1280, 720);
    GeneratedObject drone(fw::Vector2(600.0f, 200.0f));
    drone.ShotCooldown = 0;
    drone.Update(Time());
    EXPECT_EQ(drone.ShotCooldown, 0) << "no foes at all: the test is made again next frame";
    // Far outside the view, so the list is no longer empty but still holds no target. In that case
    // a new cooldown is drawn, and as it is random a range of 30 to 59 is checked.
    AddFoe({5000.0f, 400.0f}, {32.0f, 32.0f}, 5);
    drone.Update(Time());
    EXPECT_GE(drone.ShotCooldown, 30);
    EXPECT_LT(drone.ShotCooldown, 60);
    EXPECT_EQ(drone.FireTimer, 0);
}

TEST_F(RunTimeObjectTest, DroneCountsDownBlinksAndVanishes) {
    GeneratedObject drone(fw::Vector2(600.0f, 200.0f));
    drone.Life = 3060;
    drone.Update(Time(16));  // 3044: inside the window
    EXPECT_TRUE(Heard(cue::CueDroneCountdown));
    EXPECT_TRUE(drone.Blinking());
    // Removes the first drone's countdown cue, which would otherwise be taken for the second
    // drone's.
    ClearCues();
    GeneratedObject skipped(fw::Vector2(600.0f, 200.0f));
    skipped.Life = 3060;
    // The cue depends on the remaining life falling inside a short window above 3000, not on
    // crossing a mark, so one long frame can step over it in silence.
    skipped.Update(Time(60));  // 3000: the window jumped over
    EXPECT_FALSE(Heard(cue::CueDroneCountdown));
    // Less than one frame of 16 ms, so the next update takes the life below zero and ends the
    // drone with one effect and its cue.
    drone.Life = 10;
    drone.Update(Time(16));
    EXPECT_FALSE(drone.Alive);
    EXPECT_EQ(MainGame::TimedEffects.size(), 1u);
    EXPECT_TRUE(Heard(cue::CueDroneVanish));
}

}  // namespace
}  // namespace game
