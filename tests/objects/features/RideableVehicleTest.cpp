// The rideable vehicle on a small fixture room: a floor of solid cells at row 10 (its top at y 640),
// a wall at column 12. Boarding, driving, jumping, firing, smashing, the rider's hits and the wreck.
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "combat/DroppedShot.h"
#include "combat/Pickup.h"
#include "dialogue/SpeechBubble.h"
#include "enemies/Enemy.h"
#include "level/CollisionValues.h"
#include "names/CueNames.h"
#include "objects/ObjectTestSupport.h"
#include "objects/features/RideableVehicle.h"
#include "objects/structures/ExtendingBarrier.h"
#include "objects/structures/ShatterBlock.h"

namespace game {
namespace {

// Drives the vehicle through a whole ride and checks what it does to the player, the foes, the
// pickups and the room. The tests update only the vehicle, 16 ms at a time, so the player moves or
// changes state only through the vehicle or a direct call. Ride brings a test to the common start:
// mounted, idle, on the ground and past the cool-down. Mounting and leaving run through the same
// Parked and Boarding states in opposite order, and health passes to the player on mounting and
// back on leaving. Key state is global and must be set before the update that is to read it.
constexpr float FloorTop = 640.0f;
// Y grows downward and Position is the top left corner. With a height of 144 this gives 640 - 144
// = 496.
constexpr float StandY = FloorTop - RideableVehicle::Height;  // the vehicle's Y standing on the floor
// The wall's left face is at 12 * 64 = 768, so a vehicle 128 wide stops with its X at 640.
constexpr int WallColumn = 12;

// Keeps the vehicle both as a member and in level->Objects, so a test can step it directly while
// code that searches the level, such as the player's hits, finds the same object.
class RideableVehicleTest : public test::ObjectTest {
protected:
    // The base SetUp must run first, since level and player are used right after it. The wall
    // fills rows 0 to 9 above the floor, so it blocks the vehicle at jump height too.
    void SetUp() override {
        ObjectTest::SetUp();
        for (int c = 0; c < 20; ++c) level->Collision.Set(10, c, collision::Solid);
        for (int r = 0; r < 10; ++r) level->Collision.Set(r, WallColumn, collision::Solid);
        vehicle = std::make_shared<RideableVehicle>(fw::Vector2(256.0f, StandY));
        level->Objects.push_back(vehicle);
        player->Position = {288.0f, 576.0f};
        player->OnGround = true;
        Keys({});
    }
    // Steps the vehicle alone. The player's own update does not run, so a change in his position
    // or flags during these frames comes from the vehicle.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) vehicle->Update(Time(16));
    }
    // Pressed this frame, then let go the next.
    void Tap(fw::Keys key) {
        Keys({key});
        vehicle->Update(Time(16));
        Keys({});
    }
    // Held since before this frame: no press this frame.
    static void Hold(std::initializer_list<fw::Keys> keys) {
        InputState::PreviousKeyboardState = fw::KeyboardState(keys);
        InputState::CurrentKeyboardState = fw::KeyboardState(keys);
    }
    // Mounted and through the boarding animation, standing on the floor.
    void Ride() {
        Keys({fw::Keys::Space});
        vehicle->OnTouch(Player::AxisHorizontal);
        Keys({});
        // The limit of 300 updates, 4.8 seconds, turns a boarding that never ends into a failure
        // on the next line.
        for (int i = 0; i < 300 && vehicle->State != RideableVehicle::Idle; ++i) vehicle->Update(Time(16));
        ASSERT_EQ(vehicle->State, RideableVehicle::Idle);
        Frames(12);  // the mount's cool-down has run out
    }
    // Counts by type, so other kinds of projectile do not disturb the number. Shots from earlier
    // volleys count as well, which is why a second volley is expected to bring the total to ten.
    int DroppedShots() const {
        int n = 0;
        for (const auto& p : MainGame::Projectiles)
            if (std::dynamic_pointer_cast<DroppedShot>(p)) ++n;
        return n;
    }
    std::shared_ptr<RideableVehicle> vehicle;
};

TEST_F(RideableVehicleTest, MountsOnlyWhenEveryConditionHolds) {
    // Each row starts from a vehicle and player that could mount and spoils one condition. The
    // first four rows suppress even the prompt, while the last three leave the prompt and refuse
    // only the mount.
    struct Case {
        const char* why;
        void (*arrange)(RideableVehicle&, Player&, bool& press);
        bool prompt;  // the touch shows the prompt
    };
    const Case cases[] = {
        {"riding already", [](RideableVehicle& v, Player&, bool&) { v.Riding = true; }, false},
        {"animating", [](RideableVehicle& v, Player&, bool&) { v.Frame = 3; }, false},
        {"not parked", [](RideableVehicle& v, Player&, bool&) { v.State = RideableVehicle::Boarding; }, false},
        {"wrecked", [](RideableVehicle& v, Player&, bool&) { v.Health = 0; }, false},
        {"cooling down", [](RideableVehicle& v, Player&, bool&) { v.MountCooldown = 1; }, true},
        {"no press", [](RideableVehicle&, Player&, bool& press) { press = false; }, true},
        {"in the air", [](RideableVehicle&, Player& p, bool&) { p.OnGround = false; }, true},
    };
    for (const Case& c : cases) {
        RideableVehicle v(fw::Vector2(256.0f, StandY));
        Player p;
        p.OnGround = true;
        // The player lives on the stack, so the pointer gets a deleter that does nothing. Without
        // it the shared_ptr would try to delete an object that was not allocated with new.
        MainGame::PlayerInstance = std::shared_ptr<Player>(&p, [](Player*) {});
        bool press = true;
        c.arrange(v, p, press);
        Keys(press ? std::initializer_list<fw::Keys>{fw::Keys::Space} : std::initializer_list<fw::Keys>{});
        v.OnTouch(Player::AxisHorizontal);
        EXPECT_EQ(v.Touched, c.prompt) << c.why;
        EXPECT_FALSE(p.Riding) << c.why;
        EXPECT_FALSE(p.ControlsLocked) << c.why;
        // One update after the touch is enough to tell the cases apart: the prompt's alpha goes
        // from 0 to 0.2 if the touch was noted and stays at 0 otherwise.
        v.Update(Time(16));
        EXPECT_FLOAT_EQ(v.PromptAlpha, c.prompt ? 0.2f : 0.0f) << c.why << ": the prompt fades in even when refused";
    }
    // The last stack player is gone when the loop ends, so the global must point to the fixture's
    // player again before the successful mount uses it.
    MainGame::PlayerInstance = player;
    // An arbitrary value, set just before mounting, shows that the rider's VehicleHealth is taken
    // from this vehicle's current health and not from a constant.
    vehicle->Health = 340;
    Keys({fw::Keys::Space});
    vehicle->OnTouch(Player::AxisHorizontal);
    EXPECT_TRUE(vehicle->Riding);
    EXPECT_TRUE(player->Riding);
    EXPECT_TRUE(player->ControlsLocked);
    EXPECT_EQ(player->VehicleHealth, 340);
    EXPECT_EQ(vehicle->MountCooldown, RideableVehicle::ActionCooldownFrames);
}

TEST_F(RideableVehicleTest, BoardsThroughBothAnimationRunsWithThePlayerPinnedInside) {
    Keys({fw::Keys::Space});
    vehicle->OnTouch(Player::AxisHorizontal);
    Keys({});
    std::vector<int> states;
    for (int i = 0; i < 200 && vehicle->State != RideableVehicle::Idle; ++i) {
        vehicle->Update(Time(16));
        // Records a state only when it differs from the last one, so the list gives the order of
        // states whatever the number of frames in each. Parked comes first because the first part
        // of the boarding animation plays in that state.
        if (states.empty() || states.back() != vehicle->State) states.push_back(vehicle->State);
        // Checked after every update, since the vehicle has to set the player's position again
        // each frame and not just once on mounting.
        EXPECT_EQ(player->Position, vehicle->Position + fw::Vector2(32.0f, 32.0f));
    }
    EXPECT_EQ(states, (std::vector<int>{RideableVehicle::Parked, RideableVehicle::Boarding, RideableVehicle::Idle}));
    EXPECT_TRUE(vehicle->OnGround);
    EXPECT_EQ(vehicle->Position.Y, StandY);
}

TEST_F(RideableVehicleTest, DismountIsRefusedInTheAirDuringAMessageOrABubbleAndRightAfterMounting) {
    Ride();
    // The bubble must exist before the table runs, because the second case adds a line to it. An
    // instance without lines does not block leaving, as the successful dismount at the end shows.
    MainGame::SpeechBubbleInstance = std::make_shared<SpeechBubble>();
    struct Case {
        const char* why;
        void (*arrange)(RideableVehicle&);
        void (*undo)(RideableVehicle&);
    };
    const Case cases[] = {
        {"message", [](RideableVehicle&) { MainGame::NoteTimer = 1; },
         [](RideableVehicle&) { MainGame::NoteTimer = 0; }},
        {"bubble",
         [](RideableVehicle&) {
             MainGame::SpeechBubbleInstance->AddLine("t", "x", {0.0f, 0.0f});
         },
         [](RideableVehicle&) { MainGame::SpeechBubbleInstance->Lines.clear(); }},
        {"cool-down", [](RideableVehicle& v) { v.MountCooldown = 2; }, [](RideableVehicle& v) { v.MountCooldown = 0; }},
    };
    // Each block is undone before the next is set, so a refusal can be put down to the one named
    // in the row.
    for (const Case& c : cases) {
        c.arrange(*vehicle);
        Tap(fw::Keys::Space);
        EXPECT_TRUE(vehicle->Riding) << c.why;
        c.undo(*vehicle);
        Frames(1);
    }
    vehicle->Position.Y -= 200.0f;  // in the air
    // Lets the vehicle find out that nothing is under it any more. OnGround still holds the value
    // from the floor until an update works it out again.
    Frames(1);
    Tap(fw::Keys::Space);
    EXPECT_TRUE(vehicle->Riding) << "in the air";
    // Time to fall the 200 units back to the floor. Gravity adds 0.5 a frame, so about 30 frames
    // would do if the speed were not limited.
    Frames(80);
    ASSERT_TRUE(vehicle->OnGround);
    // Changed on the player's side only. Finding 260 in the vehicle afterwards proves that the
    // dismount copies the health back.
    player->VehicleHealth = 260;
    Tap(fw::Keys::Space);
    EXPECT_FALSE(vehicle->Riding);
    EXPECT_EQ(vehicle->State, RideableVehicle::Boarding);
    EXPECT_EQ(vehicle->Health, 260);
    EXPECT_TRUE(player->Riding) << "still inside until the leaving animation lets him out";
}

TEST_F(RideableVehicleTest, LeavingReleasesThePlayerAtParkedFrameOneAndTheVehicleRestsOnFrameZero) {
    Ride();
    Tap(fw::Keys::Space);
    ASSERT_FALSE(vehicle->Riding);
    // Minus one means not yet released. The loop stops at the first update that lets the player go
    // and keeps the vehicle's frame at that moment.
    int releasedAt = -1;
    for (int i = 0; i < 300 && releasedAt < 0; ++i) {
        vehicle->Update(Time(16));
        if (!player->Riding) releasedAt = vehicle->Frame;
    }
    EXPECT_EQ(releasedAt, 1);
    EXPECT_EQ(vehicle->State, RideableVehicle::Parked);
    EXPECT_FALSE(player->ControlsLocked);
    // Runs on after the release to show that the animation goes down to frame 0 and stays there
    // instead of starting over.
    Frames(40);
    EXPECT_EQ(vehicle->Frame, 0);
    EXPECT_EQ(vehicle->State, RideableVehicle::Parked);
}

// Climbing out and smashing in one frame must not leave the leaving animation: the rider would stay
// shut inside for good.
TEST_F(RideableVehicleTest, ASmashPressedWithTheDismountDoesNotKeepTheRiderInside) {
    Ride();
    Keys({fw::Keys::Space, fw::Keys::C});
    vehicle->Update(Time(16));
    Keys({});
    // Two keys are pressed in the same update and the dismount has to win: the state must be the
    // leaving animation, not Smashing.
    EXPECT_EQ(vehicle->State, RideableVehicle::Boarding);
    for (int i = 0; i < 300 && player->Riding; ++i) vehicle->Update(Time(16));
    EXPECT_FALSE(player->Riding);
    EXPECT_FALSE(player->ControlsLocked);
}

TEST_F(RideableVehicleTest, DrivesFiveUnitsAFrameAndStopsAtAWall) {
    Ride();
    Keys({fw::Keys::Right});
    vehicle->Update(Time(16));
    EXPECT_EQ(vehicle->State, RideableVehicle::Driving);
    EXPECT_EQ(vehicle->Facing, 1);
    EXPECT_FLOAT_EQ(vehicle->Position.X, 261.0f);
    // At 5 units a frame this would cover 1000 units, far more than the 379 left to the wall, so
    // the final X is set by the collision alone.
    for (int i = 0; i < 200; ++i) vehicle->Update(Time(16));
    EXPECT_FLOAT_EQ(vehicle->Position.X, WallColumn * 64.0f - RideableVehicle::Width);
    Keys({fw::Keys::Left});
    vehicle->Update(Time(16));
    EXPECT_EQ(vehicle->Facing, 0);
    Keys({});
    vehicle->Update(Time(16));
    EXPECT_EQ(vehicle->State, RideableVehicle::Idle);
    EXPECT_FLOAT_EQ(vehicle->Parameter.X, 0.0f);
    // The key is pressed as before and the wall is behind, which leaves the pending switch as the
    // one reason for the vehicle to stand still.
    MainGame::SwitchPending = true;
    Keys({fw::Keys::Left});
    const float x = vehicle->Position.X;
    vehicle->Update(Time(16));
    EXPECT_FLOAT_EQ(vehicle->Position.X, x) << "no driving while a level change waits";
}

TEST_F(RideableVehicleTest, JumpsFromTheGroundTakesOffAtFrameThreeAndLandsBackToIdle) {
    Ride();
    Keys({fw::Keys::Z});
    vehicle->Update(Time(16));
    EXPECT_EQ(vehicle->State, RideableVehicle::Jumping);
    EXPECT_EQ(vehicle->Frame, 0);
    float highest = vehicle->Position.Y;
    // The vehicle is already in the Jumping state before it leaves the ground, so the loop must
    // see a real upward speed before a return to Idle counts as a landing.
    bool tookOff = false;
    Hold({fw::Keys::Z});  // held: no jump cut, and no new jump on landing
    for (int i = 0; i < 300 && !(tookOff && vehicle->State == RideableVehicle::Idle); ++i) {
        vehicle->Update(Time(16));
        tookOff = tookOff || vehicle->Parameter.Y < -10.0f;
        // The highest point is the smallest Y, hence min. The check below wants it under 496 - 300
        // = 196.
        highest = std::min(highest, vehicle->Position.Y);
    }
    EXPECT_TRUE(tookOff);
    EXPECT_EQ(vehicle->State, RideableVehicle::Idle);
    EXPECT_EQ(vehicle->Position.Y, StandY);
    EXPECT_LT(highest, StandY - 300.0f) << "a held jump rises above four cells";
}

TEST_F(RideableVehicleTest, ReleasingTheJumpCutsItOncePerJump) {
    struct Case {
        float speed;
        float after;  // speed after the frame's gravity and the cut
    };
    // Gravity adds 0.5 first: -12 becomes -11.5 and the cut takes 5 off, giving -6.5. From -6 it
    // becomes -5.5 and ends at -2.5, the speed that -3 reaches by gravity alone, so the cut does
    // not slow a rise below that.
    for (const Case c : {Case{-12.0f, -6.5f}, Case{-6.0f, -2.5f}, Case{-3.0f, -2.5f}}) {
        vehicle->Parameter.Y = c.speed;
        vehicle->JumpCut = false;
        // High above the floor, so that no landing replaces the speed under test. Nobody is
        // mounted here either: the cut works on a vehicle without a rider.
        vehicle->Position.Y = 100.0f;
        vehicle->Update(Time(16));  // no key held: released
        EXPECT_FLOAT_EQ(vehicle->Parameter.Y, c.after) << c.speed;
    }
    vehicle->Parameter.Y = -12.0f;
    vehicle->JumpCut = true;
    vehicle->Update(Time(16));
    EXPECT_FLOAT_EQ(vehicle->Parameter.Y, -11.5f) << "only once per jump";
}

TEST_F(RideableVehicleTest, AHardLandingShakesAndRaisesTwentyDustPuffsASoftOneNothing) {
    for (const float speed : {6.0f, 12.0f}) {
        MainGame::Particles.clear();
        ClearCues();
        camera->ShakeStrength = 0.0f;
        // Four units above standing height, so that both speeds cross the floor within a single
        // update. The landing then leaves a downward speed of 4, whatever the speed of the fall
        // was.
        vehicle->Position.Y = StandY - 4.0f;
        vehicle->Parameter.Y = speed;
        vehicle->Update(Time(16));
        const bool hard = speed > 8.0f;
        EXPECT_TRUE(vehicle->OnGround);
        EXPECT_EQ(MainGame::Particles.size(), hard ? 20u : 0u) << speed;
        EXPECT_EQ(Heard(cue::CueVehicleLand), hard) << speed;
        EXPECT_EQ(camera->ShakeStrength > 0.0f, hard) << speed;
        EXPECT_FLOAT_EQ(vehicle->Parameter.Y, 4.0f);
    }
}

// Shatter blocks and barriers hold the vehicle up like the ground: it can jump and be left there.
TEST_F(RideableVehicleTest, StandingOnAShatterBlockOrABarrierCountsAsGround) {
    // Takes the solid floor away, which leaves the block as the only thing that can hold the
    // vehicle up. Its top is at the same 640, so StandY still applies.
    for (int c = 0; c < 20; ++c) level->Collision.Set(10, c, collision::Empty);
    auto block = std::make_shared<ShatterBlock>(fw::Vector2(256.0f, 640.0f));
    level->Objects.push_back(block);
    Ride();
    EXPECT_TRUE(vehicle->OnGround);
    EXPECT_EQ(vehicle->Position.Y, StandY);
    Keys({fw::Keys::Z});
    vehicle->Update(Time(16));
    EXPECT_EQ(vehicle->State, RideableVehicle::Jumping) << "jumps from the block";
    Keys({});
    for (int i = 0; i < 300 && vehicle->State != RideableVehicle::Idle; ++i) vehicle->Update(Time(16));
    ASSERT_EQ(vehicle->Position.Y, StandY) << "back on the block";
    Frames(2);
    Tap(fw::Keys::Space);
    EXPECT_FALSE(vehicle->Riding) << "and can be left there";

    // Drops the block from the level, so the barrier added next is the sole support.
    level->Objects = {vehicle};
    auto barrier = std::make_shared<ExtendingBarrier>(fw::Vector2(200.0f, 640.0f), 0, ExtendingBarrier::Right);
    level->Objects.push_back(barrier);
    vehicle->Position.Y = StandY;
    // The downward speed that a landing leaves behind. It presses the vehicle into its support,
    // and so the update can detect the contact.
    vehicle->Parameter.Y = 4.0f;
    vehicle->Update(Time(16));
    EXPECT_TRUE(vehicle->OnGround);
    EXPECT_EQ(vehicle->Position.Y, StandY);
    barrier->Size.X = 0.0f;  // retracted: no wall at all
    vehicle->Update(Time(16));
    EXPECT_FALSE(vehicle->OnGround);
}

TEST_F(RideableVehicleTest, AVolleyFiresFiveShotsFannedFromAlternateGunsOncePer300Ms) {
    Ride();
    vehicle->Facing = 1;
    Tap(fw::Keys::X);
    ASSERT_EQ(DroppedShots(), 5);
    EXPECT_TRUE(vehicle->GunToggle);
    EXPECT_EQ(MainGame::TimedEffects.size(), 1u) << "one muzzle spark";
    const auto& first = MainGame::Projectiles[0];
    // The first shot leaves 70 degrees from straight up at speed 15, about 14.10 across and 5.13
    // up. The third is level at 90 degrees, so the fan opens from the top downward.
    EXPECT_NEAR(first->Velocity.X, 15.0f * std::sin(70.0f * 3.14159265f / 180.0f), 1e-3);
    EXPECT_NEAR(first->Velocity.Y, -15.0f * std::cos(70.0f * 3.14159265f / 180.0f), 1e-3);
    EXPECT_NEAR(MainGame::Projectiles[2]->Velocity.Y, 0.0f, 1e-3) << "the middle shot flies level";
    EXPECT_FLOAT_EQ(first->Position.X, vehicle->Position.X + 28.0f) << "the first gun, facing right";
    Tap(fw::Keys::X);
    EXPECT_EQ(DroppedShots(), 5) << "a press within 300 ms is ignored";
    // Twenty frames are 320 ms, just past the 300 ms wait.
    Frames(20);
    vehicle->Facing = 0;
    Tap(fw::Keys::X);
    ASSERT_EQ(DroppedShots(), 10);
    EXPECT_FALSE(vehicle->GunToggle);
    // Index 5 is the first shot of the second volley, because nothing in this test removes the
    // earlier five.
    EXPECT_LT(MainGame::Projectiles[5]->Velocity.X, 0.0f) << "facing left, the shots fly left";
    EXPECT_FLOAT_EQ(MainGame::Projectiles[5]->Position.X, vehicle->Position.X - 52.0f) << "the second gun, facing left";
}

// A foe that only dies.
class StandInFoe : public Enemy {
public:
    void Die() override { Alive = false; }
};

TEST_F(RideableVehicleTest, TheSmashKillsEveryFoeInFrontWithinReachWhateverItsHealth) {
    Ride();
    auto foeAt = [&](float x, float y) {
        auto foe = std::make_shared<StandInFoe>();
        foe->Position = {x, y};
        foe->Size = {32.0f, 32.0f};
        // Far more health than an ordinary hit would be expected to take, so a death shows that
        // the smash kills outright.
        foe->Health = 1000;
        level->Foes.push_back(foe);
        return foe;
    };
    // The vehicle's box is (256, 496, 128, 144); the smash reaches (256, 432, 256, 208) facing right.
    auto inFront = foeAt(480.0f, 560.0f);
    auto above = foeAt(300.0f, 440.0f);
    auto behind = foeAt(200.0f, 560.0f);
    auto beyond = foeAt(560.0f, 560.0f);
    vehicle->Facing = 1;
    Tap(fw::Keys::C);
    EXPECT_EQ(vehicle->State, RideableVehicle::Smashing);
    // The foes are checked only after the smash has run its course, because the blow need not fall
    // on the update that starts it.
    for (int i = 0; i < 60 && vehicle->State == RideableVehicle::Smashing; ++i) vehicle->Update(Time(16));
    EXPECT_FALSE(inFront->Alive);
    EXPECT_FALSE(above->Alive);
    EXPECT_TRUE(behind->Alive);
    EXPECT_TRUE(beyond->Alive);
    EXPECT_EQ(vehicle->State, RideableVehicle::Idle);
}

// The hit goes to the vehicle the player sits in, wherever it stands in the list.
TEST_F(RideableVehicleTest, TheRidersHitsActOnTheRiddenVehicleNotTheFirstOfTheList) {
    auto parked = std::make_shared<RideableVehicle>(fw::Vector2(1000.0f, StandY));
    // Put at the front on purpose, so that code taking the first vehicle in the list would pick
    // the wrong one.
    level->Objects.insert(level->Objects.begin(), parked);
    Ride();
    player->Facing = 1;
    for (int hit = 0; hit < 24; ++hit) {
        // A hit leaves the player invulnerable for a while, so this must be cleared before each
        // one or the following hits would be ignored.
        player->Invulnerable = 0;
        player->TakeDamage(5, Player::DamageNormal, {});
    }
    EXPECT_EQ(player->VehicleHealth, 20);
    EXPECT_EQ(vehicle->Knockback, fw::Vector2(-6.0f, -10.0f));
    EXPECT_EQ(parked->Knockback, fw::Vector2(0.0f, 0.0f));
    EXPECT_TRUE(vehicle->Riding);
    player->Invulnerable = 0;
    // With 20 left after 24 hits, this one ends the ride, so what a hit costs the vehicle is not
    // the 5 passed in.
    player->TakeDamage(5, Player::DamageNormal, {});
    EXPECT_FALSE(vehicle->Riding) << "the 25th hit wrecks it";
    EXPECT_EQ(vehicle->State, RideableVehicle::Boarding);
    EXPECT_EQ(vehicle->Frame, RideableVehicle::WreckFrame);
    EXPECT_EQ(vehicle->Health, 0);
    EXPECT_EQ(parked->State, RideableVehicle::Parked);
    EXPECT_TRUE(parked->Alive);
    EXPECT_EQ(player->Health, 15) << "the player's own health is untouched";
    // Thrown off once the animation lets him out; a wrecked vehicle offers no prompt again.
    for (int i = 0; i < 300 && player->Riding; ++i) vehicle->Update(Time(16));
    EXPECT_FALSE(player->Riding);
    // Gives the vehicle time to finish its animation, so that the missing prompt below is due to
    // its zero health and not to a vehicle still in motion.
    Frames(30);
    Keys({fw::Keys::Space});
    vehicle->OnTouch(Player::AxisHorizontal);
    EXPECT_FALSE(vehicle->Touched);
    EXPECT_FALSE(vehicle->Riding);
}

TEST_F(RideableVehicleTest, HitsWhileTheRiderIsClimbingOutDoNotReachTheVehicle) {
    Ride();
    Tap(fw::Keys::Space);
    ASSERT_FALSE(vehicle->Riding);
    // Between the dismount and the release the two Riding flags differ. The hit goes by the
    // vehicle's flag, so it costs the player his invulnerability time and leaves the vehicle
    // alone.
    ASSERT_TRUE(player->Riding);
    const int health = vehicle->Health;
    player->Invulnerable = 0;
    player->TakeDamage(5, Player::DamageNormal, {});
    EXPECT_EQ(player->Invulnerable, 120);
    EXPECT_EQ(vehicle->Knockback, fw::Vector2(0.0f, 0.0f));
    EXPECT_EQ(vehicle->Health, health);
    EXPECT_EQ(vehicle->State, RideableVehicle::Boarding);
}

TEST_F(RideableVehicleTest, CollectsPickupsThatAreNotStillRising) {
    // This one and the next both lie inside the vehicle's box of x 256 to 384 and y 496 to 640, so
    // the sign of the vertical speed decides between them. No rider is needed for collecting.
    auto falling = std::make_shared<Pickup>(fw::Vector2(300.0f, 560.0f), fw::Vector2(0.0f, 2.0f), 1, 0);
    auto rising = std::make_shared<Pickup>(fw::Vector2(340.0f, 560.0f), fw::Vector2(0.0f, -3.0f), 1, 0);
    auto away = std::make_shared<Pickup>(fw::Vector2(900.0f, 560.0f), fw::Vector2(0.0f, 0.0f), 1, 0);
    MainGame::Pickups = {falling, rising, away};
    vehicle->Update(Time(16));
    EXPECT_FALSE(falling->Alive);
    EXPECT_TRUE(rising->Alive);
    EXPECT_TRUE(away->Alive);
}

}  // namespace
}  // namespace game
