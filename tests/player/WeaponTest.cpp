// The player's weapons in the shot room: each gun's fire rule and the shots it leaves, the refusals,
// the charge gun's tap, charge and release, and the body placement the draw records.
#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

#include <gtest/gtest.h>

#include "combat/BeamGunBeam.h"
#include "combat/BombGunShot.h"
#include "combat/ChargeShot.h"
#include "combat/ClusterShell.h"
#include "combat/HeavyShot.h"
#include "combat/HomingMissile.h"
#include "combat/Particle.h"
#include "combat/RapidShot.h"
#include "combat/ShotTestSupport.h"
#include "combat/SmokeSource.h"
#include "combat/SpreadShot.h"
#include "combat/StraightMissile.h"
#include "combat/TripleShotSide.h"
#include "combat/TripleShotUp.h"
#include "combat/TumblingDebris.h"
#include "dialogue/DialogueBox.h"
#include "fw/KeyboardState.h"
#include "fw/SpriteBatch.h"
#include "fw/Texture2D.h"
#include "gameplay/EntityRenderer.h"
#include "level/DecorSprite.h"
#include "names/CueNames.h"
#include "names/KindNames.h"
#include "player/AutoGun.h"
#include "player/BeamGun.h"
#include "player/BombGun.h"
#include "player/ChargeGun.h"
#include "player/ClusterGun.h"
#include "player/GrenadeLauncher.h"
#include "player/HeavyGun.h"
#include "player/LauncherGrenade.h"
#include "player/MissileGun.h"
#include "player/ScatterGun.h"
#include "player/SpreadGun.h"
#include "player/TripleShotGun.h"
#include "shared/InputState.h"

namespace game {
namespace {

using fw::Keys;
using test::StandInFoe;

// Puts the player in the middle of the room, on the ground, facing right with full energy, so a
// test changes only what it is about. Aim is 1 for up, 2 for right, 3 for down and 4 for left. The
// player himself is not updated here, so ShootPose and RecoilTimer stay as the last shot or the
// test left them.
class WeaponTest : public test::ShotTest {
protected:
    void SetUp() override {
        ShotTest::SetUp();
        player->Position = {400.0f, 300.0f};
        player->Energy = 30;
        player->MaxEnergy = 30;
        player->Aim = 2;
        player->Facing = 1;
        player->OnGround = true;
        player->HasChargeShot = true;
        // Two calls are needed: the first only moves whatever was current into the previous
        // snapshot, the second pushes it out.
        HoldKeys({});
        HoldKeys({});
    }
    void TearDown() override {
        // The snapshots are static and outlive the fixture, so keys left in them would still be
        // down when the next test starts.
        InputState::CurrentKeyboardState = fw::KeyboardState();
        InputState::PreviousKeyboardState = fw::KeyboardState();
        ShotTest::TearDown();
    }
    // One frame of keyboard state: the keys held now.
    static void HoldKeys(std::initializer_list<Keys> keys) {
        // Copying has to come first; otherwise both snapshots would hold the new keys and no press
        // could be told from a hold.
        InputState::PreviousKeyboardState = InputState::CurrentKeyboardState;
        InputState::CurrentKeyboardState = fw::KeyboardState(keys);
    }
    // A fresh press of the key and one update of the weapon.
    void Press(Weapon& weapon, Keys key = Keys::C, int ms = 16) {
        // The empty frame takes the key out of the previous snapshot, so calling Press twice gives
        // two fresh presses and not one long hold.
        HoldKeys({});
        HoldKeys({key});
        weapon.Update(Time(ms));
    }
    // Updates with no key held (the shoot pose is the player's, so it is run down by hand).
    void Idle(Weapon& weapon, int ms) {
        HoldKeys({});
        weapon.Update(Time(ms));
    }
    // Counts by exact dynamic type: typeid looks through the base pointer at the object itself,
    // and a shot of a class derived from T is not counted.
    template <class T>
    static int CountShots() {
        int n = 0;
        for (const auto& s : MainGame::Projectiles) n += typeid(*s) == typeid(T) ? 1 : 0;
        return n;
    }
};

// Each weapon fired once to the right with 30 energy: how many shots of which kind, the first one's
// velocity, the energy left and the cooldown the shot started.
TEST_F(WeaponTest, EachWeaponsPressLeavesItsShotsCostAndCooldown) {
    // One row per gun. Make builds a new gun for the row, so no cooldown carries over from another
    // one.
    struct Case {
        const char* Name;
        std::function<std::shared_ptr<Weapon>()> Make;
        Keys Key;
        std::function<int()> Shots;
        int Expected;
        fw::Vector2 FirstVelocity;  // x only for the automatic gun (its y drifts)
        int EnergyLeft;
        // Reads the cooldown through the concrete class. The beam gun's value is converted to
        // float, and the heavy gun's row supplies a constant 0 instead of reading a field.
        std::function<float(Weapon&)> Cooldown;
        float ExpectedCooldown;
    };
    // Generic over the gun type, so one lambda serves each class with a Cooldown member. The rows
    // hold it by reference, which works because they live in the same function.
    const auto pressCooldown = [](auto* w) { return w->Cooldown; };
    // The costs follow from the 30 starting energy: triple and bomb take 8, beam and missile 6,
    // cluster and heavy 4, scatter and spread 2. One automatic shot is a quarter of a unit, so 30
    // stays, and the charge gun's tap is free. The cooldowns are expected whole although the press
    // itself passes 16 ms, so a gun counts down before it fires, not after.
    const Case cases[] = {
        {"auto",
         [] { return std::make_shared<AutoGun>(); },
         Keys::C,
         CountShots<RapidShot>,
         1,
         {20, 0},
         30,
         [&](Weapon& w) { return pressCooldown(static_cast<AutoGun*>(&w)); },
         100},
        {"scatter",
         [] { return std::make_shared<ScatterGun>(); },
         Keys::C,
         CountShots<RapidShot>,
         4,
         {20, -3},
         28,
         [&](Weapon& w) { return pressCooldown(static_cast<ScatterGun*>(&w)); },
         300},
        {"spread",
         [] { return std::make_shared<SpreadGun>(); },
         Keys::C,
         CountShots<SpreadShot>,
         9,
         {0, -20},
         28,
         [&](Weapon& w) { return pressCooldown(static_cast<SpreadGun*>(&w)); },
         300},
        {"triple",
         [] { return std::make_shared<TripleShotGun>(); },
         Keys::C,
         CountShots<TripleShotSide>,
         1,
         {10, 0},
         22,
         [&](Weapon& w) { return pressCooldown(static_cast<TripleShotGun*>(&w)); },
         300},
        {"cluster",
         [] { return std::make_shared<ClusterGun>(); },
         Keys::C,
         CountShots<ClusterShell>,
         1,
         {10, -8},
         26,
         [&](Weapon& w) { return pressCooldown(static_cast<ClusterGun*>(&w)); },
         300},
        {"heavy",
         [] { return std::make_shared<HeavyGun>(); },
         Keys::C,
         CountShots<HeavyShot>,
         1,
         {20, 0},
         26,
         [](Weapon&) { return 0.0f; },
         0},
        {"bomb",
         [] { return std::make_shared<BombGun>(); },
         Keys::C,
         CountShots<BombGunShot>,
         1,
         {10, 0},
         22,
         [&](Weapon& w) { return pressCooldown(static_cast<BombGun*>(&w)); },
         300},
        {"beam",
         [] { return std::make_shared<BeamGun>(); },
         Keys::C,
         CountShots<BeamGunBeam>,
         1,
         {0, 0},
         24,
         [](Weapon& w) { return static_cast<float>(static_cast<BeamGun&>(w).Cooldown); },
         60},
        {"missile",
         [] { return std::make_shared<MissileGun>(); },
         Keys::C,
         CountShots<StraightMissile>,
         1,
         {20, 0},
         24,
         [&](Weapon& w) { return pressCooldown(static_cast<MissileGun*>(&w)); },
         300},
        {"charge",
         [] { return std::make_shared<ChargeGun>(); },
         Keys::X,
         CountShots<ChargeShot>,
         1,
         {20, 0},
         30,
         [&](Weapon& w) { return pressCooldown(static_cast<ChargeGun*>(&w)); },
         30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Shots are kept in a static list and would be added to the next row's count.
        MainGame::Projectiles.clear();
        player->Energy = 30;
        // The previous row's shot left its pose behind, and a gun does not fire during a pose.
        player->ShootPose = 0;
        // Starting from 0 makes the RecoilFrames check below prove that this row's shot set the
        // timer.
        player->RecoilTimer = 0;
        auto weapon = c.Make();
        Press(*weapon, c.Key);
        EXPECT_EQ(c.Shots(), c.Expected);
        EXPECT_EQ(static_cast<int>(MainGame::Projectiles.size()), c.Expected);
        // Stops the test before the first shot is read from an empty list.
        ASSERT_FALSE(MainGame::Projectiles.empty());
        // The beam's velocity is not compared at all, and for the automatic gun only x is, since
        // its y differs from shot to shot.
        const bool beam = typeid(*weapon) == typeid(BeamGun);
        const bool drifts = typeid(*weapon) == typeid(AutoGun);
        if (!beam) {
            EXPECT_EQ(MainGame::Projectiles[0]->Velocity.X, c.FirstVelocity.X);
        }
        if (!beam && !drifts) {
            EXPECT_NEAR(MainGame::Projectiles[0]->Velocity.Y, c.FirstVelocity.Y, 1e-4);
        }
        EXPECT_EQ(player->Energy, c.EnergyLeft);
        EXPECT_FLOAT_EQ(c.Cooldown(*weapon), c.ExpectedCooldown);
        EXPECT_EQ(player->ShootPose, Weapon::ShootPoseMs);
        EXPECT_GE(player->WeaponShowFrames, Weapon::ShowFrames);  // the charge gun's hold shows it longer
        EXPECT_EQ(player->RecoilTimer, Weapon::RecoilFrames);
    }
}

TEST_F(WeaponTest, TheLauncherThrowsOneGrenadeForwardAndSlightlyUp) {
    GrenadeLauncher launcher;
    Press(launcher);
    // The grenade lands in ThrownObjects and not in Projectiles, which is why this gun has a test
    // of its own instead of a row in the table above.
    ASSERT_EQ(MainGame::ThrownObjects.size(), 1u);
    // The list holds base pointers; the cast gives null for another kind of thrown object, and the
    // next line stops the test then.
    auto* grenade = dynamic_cast<LauncherGrenade*>(MainGame::ThrownObjects[0].get());
    ASSERT_NE(grenade, nullptr);
    EXPECT_EQ(grenade->Velocity, fw::Vector2(20.0f, -5.0f));
    EXPECT_EQ(grenade->Position, player->Position + fw::Vector2(96.0f, 36.0f));
    // The launcher costs 8: 30 - 8 = 22.
    EXPECT_EQ(player->Energy, 22);
    EXPECT_TRUE(Played(cue::CueGrenadeLaunch));
}

// The press-fire rule: energy exactly the cost fires; one short refuses with the cue and the raised
// arm and spends nothing; a press in the shoot pose or the cooldown is silent; 0.6 ms left is ready.
TEST_F(WeaponTest, ThePressFireRuleRefusesShortEnergyLoudlyAndBusyPressesSilently) {
    ClusterGun gun;  // cost 4
    player->Energy = 4;
    Press(gun);
    EXPECT_EQ(MainGame::Projectiles.size(), 1u);
    EXPECT_EQ(player->Energy, 0);

    // Forgets the cues of the first shot, so the check below hears only the refused press.
    MainGame::RecentCueNames.clear();
    // The first shot left a pose and a cooldown. With both cleared, the missing energy is the only
    // reason left to refuse.
    player->ShootPose = 0;
    gun.Cooldown = 0.0f;
    // Set to 0 so that ShowFrames below can only come from the refusal raising the arm.
    player->WeaponShowFrames = 0;
    Press(gun);
    EXPECT_EQ(MainGame::Projectiles.size(), 1u);
    EXPECT_TRUE(Played(cue::CueEmptyGun));
    EXPECT_EQ(player->WeaponShowFrames, Weapon::ShowFrames);
    EXPECT_FLOAT_EQ(gun.Cooldown, 0.0f);  // a refusal starts no cooldown

    player->Energy = 30;
    MainGame::RecentCueNames.clear();
    player->ShootPose = 50;  // another shot's pose
    // Set beforehand to show that a press ignored during a pose leaves the flag alone, as well as
    // staying silent.
    player->ChargeAllowed = true;
    Press(gun);
    EXPECT_EQ(MainGame::Projectiles.size(), 1u);
    EXPECT_FALSE(Played(cue::CueEmptyGun));
    EXPECT_TRUE(player->ChargeAllowed);

    // Only the pose is cleared here, because the next line sets the cooldown itself.
    player->ShootPose = 0;
    gun.Cooldown = 16.6f;  // 0.6 after this frame's 16 ms: ready
    Press(gun);
    EXPECT_EQ(MainGame::Projectiles.size(), 2u);
}

// Held fire with one energy unit: four shots a cooldown apart, the unit taken with the fourth, the
// empty cue once; holding on fires nothing and stays silent; a fresh press answers with the cue.
TEST_F(WeaponTest, TheAutomaticGunFiresFourShotsPerUnitWhileHeld) {
    // Sixty frames of 16 ms make 960 ms, room for well over four shots at a cooldown of 100 ms.
    // The count therefore stops at 4 because the energy is gone, not because time ran out.
    AutoGun gun;
    player->Energy = 1;
    HoldKeys({});
    int empties = 0;
    for (int frame = 0; frame < 60; ++frame) {
        // C is new in the first frame only; from the second on it is in both snapshots, which is
        // the held fire under test.
        HoldKeys({Keys::C});
        // Nothing runs the pose down here, so without this line the first shot would block the
        // following ones.
        player->ShootPose = 0;
        // Cleared each frame so that the count adds up the frames in which the cue sounded, not
        // one cue seen again and again.
        MainGame::RecentCueNames.clear();
        gun.Update(Time(16));
        empties += Played(cue::CueEmptyGun) ? 1 : 0;
    }
    EXPECT_EQ(CountShots<RapidShot>(), 4);
    EXPECT_EQ(player->Energy, 0);
    EXPECT_EQ(gun.ShotsPerEnergy, 4);
    EXPECT_EQ(empties, 1);
    MainGame::RecentCueNames.clear();
    // Press lets go of C first, so the gun sees a new press after the long hold and gives the cue
    // again without a shot.
    Press(gun);
    EXPECT_TRUE(Played(cue::CueEmptyGun));
    EXPECT_EQ(CountShots<RapidShot>(), 4);
}

TEST_F(WeaponTest, MuzzleSparksAreFiveFlecksOfBlueBlackGrayOrWhite) {
    AutoGun gun;
    MainGame::Particles.clear();
    const fw::Vector2 muzzle(300.0f, 200.0f);
    // Forty bursts of five flecks make the 200 checked next. A single burst would be too small to
    // judge random colours and speeds.
    for (int burst = 0; burst < 40; ++burst) gun.SpawnSpark(muzzle);
    ASSERT_EQ(MainGame::Particles.size(), 200u);
    int blue = 0;
    for (const auto& p : MainGame::Particles) {
        const fw::Color c = p->Tint;
        const bool allowed =
            c == fw::Color::Blue() || c == fw::Color::Black() || c == fw::Color::Gray() || c == fw::Color::White();
        // The casts print the channels as numbers when a colour is refused.
        EXPECT_TRUE(allowed) << int(c.R) << "," << int(c.G) << "," << int(c.B);
        blue += c == fw::Color::Blue() ? 1 : 0;
        EXPECT_EQ(p->Position, muzzle);
        EXPECT_GE(p->Velocity.X, -3.0f);
        EXPECT_LE(p->Velocity.X, 2.0f);
        // Fade may be exactly 100 but stays under 200.
        EXPECT_GE(p->Fade, 100.0f);
        EXPECT_LT(p->Fade, 200.0f);
    }
    // Two of the five picks are blue: about 80 of 200.
    EXPECT_GT(blue, 50);
    // The mean is 200 x 2/5 = 80 and the standard deviation about 7, the root of 200 x 0.4 x 0.6.
    // Both bounds lie 30 away, more than four deviations, so an unlucky run almost never fails
    // here.
    EXPECT_LT(blue, 110);
}

// Only the two ends of the fan are checked. For aim 2 they are straight up (0, -20) and straight
// down (0, 20). The four pairs share one sense of turn, clockwise on a screen whose y grows
// downward, so swapping first and last breaks the test although the same directions are covered.
TEST_F(WeaponTest, TheSpreadGunsNineShotsStartAndEndAtRightAnglesToTheAim) {
    const struct {
        int Aim;
        fw::Vector2 First, Last;
    } cases[] = {{1, {-20, 0}, {20, 0}}, {2, {0, -20}, {0, 20}}, {3, {20, 0}, {-20, 0}}, {4, {0, 20}, {0, -20}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Aim);
        MainGame::Projectiles.clear();
        player->Aim = c.Aim;
        player->ShootPose = 0;
        // A new gun per aim starts without a cooldown; the pose belongs to the player and is
        // cleared separately.
        SpreadGun gun;
        Press(gun);
        ASSERT_EQ(MainGame::Projectiles.size(), 9u);
        // Front and back mean first and last fired, so this relies on shots being appended in the
        // order they leave the gun.
        const fw::Vector2 first = MainGame::Projectiles.front()->Velocity;
        const fw::Vector2 last = MainGame::Projectiles.back()->Velocity;
        EXPECT_NEAR(first.X, c.First.X, 1e-3);
        EXPECT_NEAR(first.Y, c.First.Y, 1e-3);
        EXPECT_NEAR(last.X, c.Last.X, 1e-3);
        EXPECT_NEAR(last.Y, c.Last.Y, 1e-3);
    }
}

TEST_F(WeaponTest, TheScatterGunsPelletsLeaveAsAStaggeredGroup) {
    // With the player at the origin the positions below are the offsets themselves.
    player->Position = {0.0f, 0.0f};
    ScatterGun gun;
    Press(gun);
    ASSERT_EQ(MainGame::Projectiles.size(), 4u);
    // The third pellet starts 20 behind the others, at 56 instead of 76; the order of the list
    // matters.
    const fw::Vector2 starts[] = {{76, 36}, {76, 36}, {56, 36}, {76, 36}};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(MainGame::Projectiles[static_cast<size_t>(i)]->Position, starts[i]) << i;
}

TEST_F(WeaponTest, StartPointsAndKicksByAim) {
    // The heavy shot starts one step behind its muzzle point.
    HeavyGun heavy;
    Press(heavy);
    ASSERT_EQ(MainGame::Projectiles.size(), 1u);
    // The table above has the heavy shot flying at 20 per step, so 76 is one step back from a
    // muzzle at 96.
    EXPECT_EQ(MainGame::Projectiles[0]->Position, player->Position + fw::Vector2(76.0f, 36.0f));

    // The bomb gun fired down throws the player up whatever his fall; by a right wall it fires from
    // his box's column 48.
    MainGame::Projectiles.clear();
    player->ShootPose = 0;
    player->Aim = 3;
    // A fall of 12 goes in, yet exactly DownThrow is expected, so the throw replaces the vertical
    // speed and does not add to it.
    player->Velocity = {0.0f, 12.0f};
    player->WallRight = true;
    BombGun bomb;
    Press(bomb);
    ASSERT_EQ(MainGame::Projectiles.size(), 1u);
    EXPECT_EQ(player->Velocity.Y, BombGun::DownThrow);
    EXPECT_EQ(MainGame::Projectiles[0]->Position.X, player->Position.X + 48.0f);

    // Fired sideways it pushes him back and leaves his rise alone.
    MainGame::Projectiles.clear();
    player->ShootPose = 0;
    player->WallRight = false;
    player->Aim = 2;
    // The same bomb gun fired just before, so its own cooldown needs clearing along with the
    // player's pose.
    bomb.Cooldown = 0.0f;
    // The 3 is there to be lost: -PushBack replaces the sideways speed, where adding would give 3
    // - PushBack. The -5 must come through unchanged.
    player->Velocity = {3.0f, -5.0f};
    Press(bomb);
    EXPECT_EQ(player->Velocity, fw::Vector2(-BombGun::PushBack, -5.0f));

    // Up and down shots by a wall start 8 toward the facing side; a fast rise gets no down recoil.
    MainGame::Projectiles.clear();
    player->ShootPose = 0;
    player->Aim = 3;
    player->WallLeft = true;
    // Off the ground and rising at 14, the player is in the state where the missile's down recoil
    // is left out.
    player->OnGround = false;
    player->Velocity = {0.0f, -14.0f};
    MissileGun missile;
    Press(missile);
    ASSERT_EQ(MainGame::Projectiles.size(), 1u);
    // He faces right, so the shift by a wall is +8: 36 + 8 = 44.
    EXPECT_EQ(MainGame::Projectiles[0]->Position, player->Position + fw::Vector2(44.0f, 130.0f));
    EXPECT_EQ(player->Velocity.Y, -14.0f);
}

TEST_F(WeaponTest, TheMissileGunLocksOnTheNearestFoeWellInsideTheView) {
    // The player stands at x = 400, so this foe is 500 away, the two near ones are 200 away on
    // opposite sides and the one at the edge is 336 away.
    auto far = std::make_shared<StandInFoe>(fw::Vector2(900, 300), fw::Vector2(64, 64));
    auto nearA = std::make_shared<StandInFoe>(fw::Vector2(600, 300), fw::Vector2(64, 64));
    auto nearB = std::make_shared<StandInFoe>(fw::Vector2(200, 300), fw::Vector2(64, 64));
    auto atEdge = std::make_shared<StandInFoe>(fw::Vector2(64, 300), fw::Vector2(64, 64));
    // The order of adding decides the tie: nearA goes in before nearB.
    for (const auto& f : {atEdge, far, nearA, nearB}) AddFoe(f);
    EXPECT_EQ(MissileGun::PickTarget(), nearA);  // 200 away either side: the earlier one wins

    // Alone in the room, the foe at the edge would be the nearest by default, so the straight
    // missile shows that he is not a candidate at all.
    level->Foes = {atEdge};
    MissileGun gun;
    Press(gun);
    EXPECT_EQ(CountShots<StraightMissile>(), 1);  // only a foe at the edge: no lock
    // This foe is farther off than the one at the edge and still gets a homing missile, so it is
    // the place in the view and not the distance that ruled the other out.
    level->Foes = {far};
    player->ShootPose = 0;
    gun.Cooldown = 0.0f;
    Press(gun);
    EXPECT_EQ(CountShots<HomingMissile>(), 1);
}

// The beam gun counts its cooldown in updates and stops counting at -1.
TEST_F(WeaponTest, TheBeamGunsCooldownIsSixtyUpdatesAndStopsAtMinusOne) {
    BeamGun gun;
    for (int n = 0; n < 5; ++n) Idle(gun, 16);
    // Five idle updates would take a freely running counter past -1, so equality here shows the
    // floor.
    EXPECT_EQ(gun.Cooldown, BeamGun::CooldownFloor);
    Press(gun);
    EXPECT_EQ(CountShots<BeamGunBeam>(), 1);
    // The beam set the count to 60. These 58 updates bring it to 2, the next press to 1, which is
    // still busy, and the press after that to 0, which fires.
    for (int n = 0; n < 58; ++n) Idle(gun, 16);
    // The first beam's pose is still on; left there, it would refuse the press and hide what the
    // cooldown does.
    player->ShootPose = 0;
    Press(gun);  // 59 updates after the beam
    EXPECT_EQ(CountShots<BeamGunBeam>(), 1);
    Press(gun);  // 60
    EXPECT_EQ(CountShots<BeamGunBeam>(), 2);
    // One short of the beam's cost of 6.
    player->Energy = 5;
    player->ShootPose = 0;
    // Sixty updates use up the second beam's cooldown, so the press fails on energy alone and is
    // answered with the cue.
    for (int n = 0; n < 60; ++n) Idle(gun, 16);
    MainGame::RecentCueNames.clear();
    Press(gun);
    EXPECT_EQ(player->Energy, 5);
    EXPECT_TRUE(Played(cue::CueEmptyGun));
}

// The charge gun: a tap fires while fewer than fifty taps fly; holding past 900 ms and releasing fires
// the heavy shot with the release flash; exactly 900 fires nothing.
TEST_F(WeaponTest, TheChargeGunsTapChargeAndRelease) {
    ChargeGun gun;
    // Fills the list to the limit by hand with shots that stand still. Nothing updates or removes
    // them, so the count changes only through the gun and the pop_back below.
    for (int i = 0; i < ChargeGun::TapShotLimit; ++i)
        MainGame::Projectiles.push_back(std::make_shared<ChargeShot>(fw::Vector2(10, 10), fw::Vector2(0, 0)));
    // At the limit the tap adds nothing. It starts no pose either, so the next press needs no
    // reset.
    Press(gun, Keys::X);
    EXPECT_EQ(CountShots<ChargeShot>(), ChargeGun::TapShotLimit);
    EXPECT_TRUE(player->ChargeAllowed);
    // One shot fewer leaves 49 of 50, room for exactly one more tap.
    MainGame::Projectiles.pop_back();
    Press(gun, Keys::X);
    EXPECT_EQ(CountShots<ChargeShot>(), ChargeGun::TapShotLimit);
    EXPECT_EQ(gun.Frame, 1);

    // GlowAfter is the glow's frame after the release: -1 when nothing was fired, the first
    // release frame when the heavy shot left.
    const struct {
        int HeldMs;
        int HeavyShots;
        int GlowAfter;
    } holds[] = {{900, 0, -1}, {916, 1, ChargeGun::ReleaseFirstFrame}};
    for (const auto& h : holds) {
        SCOPED_TRACE(h.HeldMs);
        MainGame::Projectiles.clear();
        player->ShootPose = 100;  // no tap shot gets in the way
        // Together with the same call in the loop this puts X in both snapshots from the first
        // update, so the gun sees a hold and no fresh tap.
        HoldKeys({Keys::X});
        // The tests above have already let some time pass with X down, so the charge starts again
        // from 0 for each row.
        gun.ChargeTime = 0.0f;
        // Steps of 4 ms reach both 900 (225 steps) and 916 (229 steps) exactly, and a float holds
        // such small whole numbers without rounding. That is why the charge can be compared with
        // plain equality.
        for (int t = 0; t < h.HeldMs; t += 4) {
            HoldKeys({Keys::X});
            gun.Update(Time(4));
        }
        EXPECT_EQ(gun.ChargeTime, static_cast<float>(h.HeldMs));
        HoldKeys({});
        // The release passes no time, so a charge of exactly 900 is judged as 900 and cannot slip
        // over the limit in this update.
        gun.Update(Time(0));
        EXPECT_EQ(CountShots<HeavyShot>(), h.HeavyShots);
        EXPECT_EQ(gun.Glow.Frame, h.GlowAfter);
        EXPECT_EQ(gun.ChargeTime, 0.0f);
    }
}

TEST_F(WeaponTest, TheChargeSparksGrowWithTheChargeUpToNine) {
    ChargeGun gun;
    // The rows fit one spark for each whole 100 ms past 200, up to nine: 250 gives 0, 300 gives 1,
    // 1000 gives 8, and 5000 would give 48 but is held at 9.
    const struct {
        float Ms;
        int Sparks;
    } cases[] = {{250.0f, 0}, {300.0f, 1}, {1000.0f, 8}, {5000.0f, 9}};
    for (const auto& c : cases) {
        MainGame::Particles.clear();
        // Set directly, as the spawn call reads only the charge reached and no key has to be held
        // for it.
        gun.ChargeTime = c.Ms;
        gun.SpawnChargeParticles({0.0f, 0.0f});
        EXPECT_EQ(static_cast<int>(MainGame::Particles.size()), c.Sparks) << c.Ms;
    }
}

// The body placement: rotation and flip by facing and aim, the energy-boost row, red when short.
TEST_F(WeaponTest, TheBodyIsTurnedFlippedAndTintedByFacingAimAndEnergy) {
    fw::SpriteBatch batch(nullptr);
    batch.SetRecording(true);
    batch.Begin();
    MissileGun gun;
    // The sheet is 70 high, seven rows of 10; the rows are what the boost frame picks from.
    gun.BodyTexture = std::make_shared<fw::Texture2D>("missilegun", 19, 70);
    // Offsets are from the player's position. Facing left and aiming up or down, the gun is turned
    // a quarter and so mirrored vertically; aiming left it is not turned and is mirrored
    // horizontally.
    const struct {
        int Facing, Aim;
        float Rotation;
        fw::SpriteEffects Effects;
        fw::Vector2 Offset;
    } cases[] = {
        {1, 1, -fw::PiOver2, fw::SpriteEffects::None, {16, 20}},
        {-1, 1, -fw::PiOver2, fw::SpriteEffects::FlipVertically, {20, 20}},
        {-1, 3, fw::PiOver2, fw::SpriteEffects::FlipVertically, {44, 44}},
        {-1, 4, 0.0f, fw::SpriteEffects::FlipHorizontally, {-40 + 4, 24}},
    };
    MainGame::CharacterVariant = false;  // the side shift follows the aim
    for (const auto& c : cases) {
        batch.ClearRecorded();
        player->Facing = c.Facing;
        player->Aim = c.Aim;
        // Frame 3 of the boost must show up as row 3 of the sheet, y = 30.
        player->EnergyBoost.Frame = 3;
        // One short of the missile's cost of 6, which turns the body red.
        player->Energy = 5;
        gun.Draw(batch);
        ASSERT_EQ(batch.Recorded().size(), 1u);
        const fw::DrawRecord& r = batch.Recorded()[0];
        EXPECT_FLOAT_EQ(r.Rotation, c.Rotation);
        EXPECT_EQ(r.Effects, c.Effects);
        EXPECT_EQ(r.Position, player->Position + c.Offset);
        EXPECT_EQ(r.Source->Y, 3 * 10);  // row 3 of the sheet during the boost
        EXPECT_EQ(r.Color, fw::Color(255, 0, 0));
        EXPECT_FLOAT_EQ(r.Depth, Weapon::BodyDepth);
    }
    batch.End();
    // The flag is static, so the value the other tests run with is put back.
    MainGame::CharacterVariant = true;
}

// The glow layer's weapon sections and its full-screen washes, as the recorded draws show them.
class WeaponGlowTest : public WeaponTest {
protected:
    void SetUp() override {
        WeaponTest::SetUp();
        renderer.MuzzleFlashGlow = std::make_shared<fw::Texture2D>("muzzle", 8, 8);
        renderer.ChargeMuzzleGlow = std::make_shared<fw::Texture2D>("charge", 8, 8);
        renderer.FlareGlow = std::make_shared<fw::Texture2D>("flare", 8, 8);
        renderer.ArmLightA = std::make_shared<fw::Texture2D>("arm-a", 8, 8);
        renderer.ArmLightD = std::make_shared<fw::Texture2D>("arm-d", 8, 8);
        renderer.SmokeGlow = std::make_shared<fw::Texture2D>("smoke", 8, 8);
    }
    // Draws a complete frame into a new batch on each call, so a test can change one value and ask
    // again without old records in the way. Matching draws keep the order they were made in.
    // Unlike the weapon tests, no Begin comes before the renderer's Draw.
    std::vector<fw::DrawRecord> DrawsOf(const std::string& texture) {
        fw::SpriteBatch batch(nullptr);
        batch.SetRecording(true);
        renderer.Draw(batch);
        std::vector<fw::DrawRecord> found;
        for (const auto& r : batch.Recorded())
            if (r.Texture == texture) found.push_back(r);
        return found;
    }
    EntityRenderer renderer;
};

// The player's own glows: each state, the textures it lights and where, with the random alphas
// held to their ranges.
struct PlayerGlowCase {
    const char* name;
    // Applied after the test has put the player back to his plain state, so it needs to set only
    // what its row is about.
    std::function<void(Player&)> set;
    struct Expected {
        std::string texture;
        fw::Vector2 offset;  // from the player's position (from the beacon for the beacon)
        // Empty when the draw names no source rectangle.
        std::optional<fw::Rectangle> source;
        int alphaMin, alphaMax;  // the alpha drawn lies in [min, max]
        fw::Color colour;        // checked when alphaMin is -1
    };
    // In drawing order, with a glow that is drawn twice listed twice.
    std::vector<Expected> draws;
};

// Walks through the states in which the player himself gives off light and compares the glow draws
// one by one, in order. Draws of other textures are left out, but an additional draw of one of the
// six glow textures fails the size check.
TEST_F(WeaponGlowTest, PlayerGlowsForShopJetShockBeaconAndTeleport) {
    for (const char* name : {"shop", "jet", "shock_a", "shock_b", "beacon", "teleport"}) {
        // Every texture is 48 x 48, and a source rectangle may lie beyond that: the batch only
        // records the numbers.
        auto texture = std::make_shared<fw::Texture2D>(name, 48, 48);
        if (std::string(name) == "shop") renderer.ShopGlow = texture;
        if (std::string(name) == "jet") renderer.JetGlow = texture;
        if (std::string(name) == "shock_a") renderer.ShockGlowA = texture;
        if (std::string(name) == "shock_b") renderer.ShockGlowB = texture;
        if (std::string(name) == "beacon") renderer.BeaconGlow = texture;
        if (std::string(name) == "teleport") renderer.TeleportGlow = texture;
    }
    // Far from the player at (400, 300), so a glow placed from the wrong one of the two misses by
    // hundreds.
    const fw::Vector2 beacon(900.0f, 500.0f);
    using E = PlayerGlowCase::Expected;
    // Fills the colour field of rows that check an alpha range, where it is not read.
    const fw::Color none{};
    // The shop values fit a rise to 0.9 over the first 1000 ms, a steady stretch, and a fall over
    // the last 1000 of 3000: 500 gives 0.45, and so does 2500 with 500 left. The jet is drawn
    // twice, 4 apart in height, and the shock uses its first texture once and its second twice.
    const PlayerGlowCase cases[] = {
        {"shop at 500 ms: 0.45",
         [](Player& p) { p.ShopTimer = 500.0f; },
         {E{"shop", {32.0f, 32.0f}, std::nullopt, -1, -1, fw::Color::White() * 0.45f}}},
        {"shop at 1200 ms: 0.9",
         [](Player& p) { p.ShopTimer = 1200.0f; },
         {E{"shop", {32.0f, 32.0f}, std::nullopt, -1, -1, fw::Color::White() * 0.9f}}},
        {"shop at 2500 ms: 0.45",
         [](Player& p) { p.ShopTimer = 2500.0f; },
         {E{"shop", {32.0f, 32.0f}, std::nullopt, -1, -1, fw::Color::White() * 0.45f}}},
        {"jet facing right",
         [](Player& p) { p.Boosting = true; },
         {E{"jet", {-24.0f, 40.0f}, std::nullopt, 10, 199, none},
          E{"jet", {-24.0f, 44.0f}, std::nullopt, 10, 199, none}}},
        {"jet facing left",
         [](Player& p) {
             p.Boosting = true;
             // Facing left moves the flame from 24 left of the player's position to 32 right of
             // it, behind him again.
             p.Facing = -1;
         },
         {E{"jet", {32.0f, 40.0f}, std::nullopt, 10, 199, none},
          E{"jet", {32.0f, 44.0f}, std::nullopt, 10, 199, none}}},
        {"shock",
         [](Player& p) { p.ShockTimer = 100.0f; },
         {E{"shock_a", {-64.0f, -64.0f}, std::nullopt, 1, 244, none},
          E{"shock_b", {-64.0f, -64.0f}, std::nullopt, 1, 244, none},
          E{"shock_b", {-64.0f, -64.0f}, std::nullopt, 1, 244, none}}},
        {"beacon placed, vanishing",
         [beacon](Player& p) {
             p.BeaconPlaced = true;
             p.BeaconPosition = beacon;
             // Beacon frame 3 starts at 3 x 48 = 144 in its strip, and teleport tick 5 at 5 x 48 =
             // 240.
             p.Beacon.Frame = 3;
             p.TeleportPhase = 1;
             p.TeleportTicks = 5;
         },
         {E{"beacon", {-64.0f, -64.0f}, fw::Rectangle(144, 0, 48, 48), 255, 255, none},
          E{"beacon", {-64.0f, -64.0f}, fw::Rectangle(144, 0, 48, 48), 255, 255, none},
          E{"teleport", {-64.0f, -64.0f}, fw::Rectangle(240, 0, 48, 48), 255, 255, none},
          E{"teleport", {-64.0f, -64.0f}, fw::Rectangle(240, 0, 48, 48), 255, 255, none}}},
        {"beacon while appearing: only the teleport",
         [beacon](Player& p) {
             p.BeaconPlaced = true;
             p.BeaconPosition = beacon;
             // In phase 2 the beacon is not drawn although it is still marked as placed. Tick 1
             // selects the teleport frame at x = 48.
             p.TeleportPhase = 2;
             p.TeleportTicks = 1;
         },
         {E{"teleport", {-64.0f, -64.0f}, fw::Rectangle(48, 0, 48, 48), 255, 255, none},
          E{"teleport", {-64.0f, -64.0f}, fw::Rectangle(48, 0, 48, 48), 255, 255, none}}},
    };
    for (const PlayerGlowCase& c : cases) {
        SCOPED_TRACE(c.name);
        // One player serves all the rows, so each light is switched off before the row turns on
        // its own.
        player->ShopTimer = 0.0f;
        player->Boosting = false;
        player->ShockTimer = 0.0f;
        player->BeaconPlaced = false;
        player->TeleportPhase = 0;
        player->Facing = 1;
        player->Position = {400.0f, 300.0f};
        // Has to follow the reset, or the row's facing and timers would be wiped again.
        c.set(*player);
        fw::SpriteBatch batch(nullptr);
        batch.SetRecording(true);
        renderer.Draw(batch);
        std::vector<fw::DrawRecord> got;
        for (const auto& r : batch.Recorded())
            for (const char* name : {"shop", "jet", "shock_a", "shock_b", "beacon", "teleport"})
                if (r.Texture == name) got.push_back(r);
        // Stops here on a wrong count, since the loop below indexes both lists with the same
        // number.
        ASSERT_EQ(got.size(), c.draws.size());
        for (size_t i = 0; i < got.size(); ++i) {
            const E& e = c.draws[i];
            EXPECT_EQ(got[i].Texture, e.texture) << i;
            // Only the beacon is placed from its own position; the teleport glow follows the
            // player even while a beacon stands.
            const fw::Vector2 from = e.texture == "beacon" ? beacon : player->Position;
            EXPECT_EQ(got[i].Position, from + e.offset) << i;
            EXPECT_EQ(got[i].Source, e.source) << i;
            EXPECT_EQ(got[i].Scale, fw::Vector2(4.0f, 4.0f));
            EXPECT_EQ(got[i].Origin, e.texture == "shop" ? fw::Vector2(25.0f, 130.0f) : fw::Vector2(0.0f, 0.0f));
            // A negative minimum marks a row with a fixed colour, so the whole colour is compared
            // and the range checks are skipped.
            if (e.alphaMin < 0) {
                EXPECT_EQ(got[i].Color, e.colour) << i;
                continue;
            }
            // For the random glows the tint stays white and only the alpha varies.
            EXPECT_EQ(got[i].Color.R, 255);
            EXPECT_GE(got[i].Color.A, e.alphaMin) << i;
            EXPECT_LE(got[i].Color.A, e.alphaMax) << i;
        }
    }
}

TEST_F(WeaponGlowTest, SparklesTwinkleWhileBright) {
    renderer.SparkleGlow = std::make_shared<fw::Texture2D>("sparkle", 14, 7);
    MainGame::Particles.clear();
    // The limits are strict: above 170 the alpha is 200, above 100 up to 170 it is 150, and at 100
    // the glow is gone. A fleck gets none however bright it is.
    const struct {
        const char* Kind;
        float Fade;
        int Alpha;  // 0: no glow
    } cases[] = {{kind::KindParticleSparkle, 171.0f, 200},
                 {kind::KindParticleSparkle, 170.0f, 150},
                 {kind::KindParticleSparkle, 101.0f, 150},
                 {kind::KindParticleSparkle, 100.0f, 0},
                 {kind::KindParticleFleck, 250.0f, 0}};
    for (const auto& c : cases) {
        MainGame::Particles.clear();
        MainGame::Particles.push_back(std::make_shared<Particle>(fw::Vector2(300.0f, 200.0f), fw::Vector2(0.0f, 0.0f),
                                                                 7, 7, c.Fade, fw::Color::White(), 4, c.Kind, 50.0f,
                                                                 2));
        const auto draws = DrawsOf("sparkle");
        if (c.Alpha == 0) {
            EXPECT_TRUE(draws.empty()) << c.Kind << " " << c.Fade;
            continue;
        }
        ASSERT_EQ(draws.size(), 1u) << c.Fade;
        // The glow starts 10 left of and above the particle's (300, 200).
        EXPECT_EQ(draws[0].Position, fw::Vector2(290.0f, 190.0f));
        // One 7 x 7 frame out of the 14 wide sheet, not the whole of it.
        EXPECT_EQ(draws[0].Source, fw::Rectangle(0, 0, 7, 7));
        EXPECT_EQ(draws[0].Color, fw::Color::FromInts(255, 255, 255, c.Alpha)) << c.Fade;
        EXPECT_EQ(draws[0].Scale, fw::Vector2(4.0f, 4.0f));
    }
}

TEST_F(WeaponGlowTest, MuzzleGlowsFollowFacingAndAimAndHideDuringTalk) {
    player->CurrentWeapon = std::make_shared<AutoGun>();
    player->ChargeAllowed = false;
    // The fractions show that the position is cut to whole units first: 400.7 counts as 400 and
    // 300.2 as 300.
    player->Position = {400.7f, 300.2f};
    // The glow belongs to the first updates of the recoil: it is there at 200 and gone at 195, as
    // checked further down.
    player->RecoilTimer = 200;
    player->Facing = -1;
    player->Aim = 4;
    auto draws = DrawsOf("muzzle");
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_EQ(draws[0].Position, fw::Vector2(400.0f - 308.0f, 300.0f - 76.0f));
    EXPECT_EQ(draws[0].Effects, fw::SpriteEffects::FlipHorizontally);
    player->Aim = 1;
    draws = DrawsOf("muzzle");
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_EQ(draws[0].Effects, fw::SpriteEffects::None);
    // The turn is the literal 1.57 and not half of pi; the float comparison is tight enough to
    // tell the two apart.
    EXPECT_FLOAT_EQ(draws[0].Rotation, -1.57f);
    player->RecoilTimer = 195;
    EXPECT_TRUE(DrawsOf("muzzle").empty());

    // A dialogue line hides the muzzle glow but not the beam gun's flare.
    player->RecoilTimer = 200;
    // The dialogue box is a static pointer, so it is taken away again at the end; otherwise the
    // next glow test would still be in a conversation.
    MainGame::DialogueBoxInstance = std::make_shared<DialogueBox>();
    MainGame::DialogueBoxInstance->AddLine("", "...", fw::Vector2(0.0f, 0.0f), fw::Vector2(0.0f, 0.0f));
    EXPECT_TRUE(DrawsOf("muzzle").empty());
    player->CurrentWeapon = std::make_shared<BeamGun>();
    EXPECT_EQ(DrawsOf("flare").size(), 1u);
    MainGame::DialogueBoxInstance.reset();
}

TEST_F(WeaponGlowTest, TheChargeGunGlowsWhenAFlashStartsAndFlaresAtFullCharge) {
    player->ChargeGun = std::make_shared<ChargeGun>();
    player->ChargeAllowed = true;
    EXPECT_TRUE(DrawsOf("charge").empty());  // all three flashes idle
    // One running flash of the three is enough to light the muzzle, and frame 0 already counts as
    // running.
    player->ChargeGun->Flashes[1].Steps.Frame = 0;
    EXPECT_EQ(DrawsOf("charge").size(), 1u);
    // Just past the 900 ms at which a release fires the heavy shot. The flare is then drawn twice,
    // and the second draw has an alpha of 100.
    player->ChargeGun->ChargeTime = 901.0f;
    const auto flares = DrawsOf("flare");
    ASSERT_EQ(flares.size(), 2u);
    EXPECT_EQ(flares[1].Color.A, 100);
    // The charge is still full and the flash still running, so the empty result comes from this
    // flag alone.
    player->ChargeAllowed = false;
    EXPECT_TRUE(DrawsOf("charge").empty());
}

TEST_F(WeaponGlowTest, TintCountersWashTheWholeViewInTheirColours) {
    // The three values cover three outcomes: 3 is used as the alpha itself, 0 draws no wash, and
    // 400 is cut to 255, the most an alpha can hold.
    MainGame::TintCounter1 = 3;
    MainGame::TintCounter2 = 0;
    MainGame::TintCounter3 = 400;
    fw::SpriteBatch batch(nullptr);
    batch.SetRecording(true);
    renderer.Draw(batch);
    std::vector<fw::DrawRecord> washes;
    // The washes are picked by their 1280 wide source. Source is optional, so it is tested before
    // its width is read.
    for (const auto& r : batch.Recorded())
        if (r.Source && r.Source->Width == 1280) washes.push_back(r);
    ASSERT_EQ(washes.size(), 2u);
    EXPECT_EQ(washes[0].Color, fw::Color::FromInts(255, 0, 0, 3));
    EXPECT_EQ(washes[1].Color, fw::Color::FromInts(0, 255, 0, 255));
    EXPECT_EQ(washes[0].Position, camera->Position);
    // Half of 1280 x 720, so the wash is centred on the camera's position.
    EXPECT_EQ(washes[0].Origin, fw::Vector2(640.0f, 360.0f));
    EXPECT_EQ(washes[0].Scale, fw::Vector2(4.0f, 4.0f));
    // Static counters; left standing, they would colour the frames of later tests.
    MainGame::TintCounter1 = MainGame::TintCounter3 = 0;
}

TEST_F(WeaponGlowTest, TheArmLightTurnsWithTheArmInLitRoomsOnly) {
    // Mode 1 is a setting in which the arm light is drawn; in mode 0 it is not, as the first of
    // the hiders shows.
    MainGame::EffectPassMode = 1;
    // Degrees here, radians in the draw: 90 becomes 1.5707964.
    player->ArmAngle = 90;
    player->Position = {100.0f, 200.0f};
    auto a = DrawsOf("arm-a");
    ASSERT_EQ(a.size(), 1u);
    // The light turns about a point 32 right of and below the player's position.
    EXPECT_EQ(a[0].Position, fw::Vector2(132.0f, 232.0f));
    EXPECT_FLOAT_EQ(a[0].Rotation, 1.5707964f);
    EXPECT_EQ(a[0].Origin, fw::Vector2(208.0f, 66.0f));
    EXPECT_EQ(a[0].Color.A, 255);
    ASSERT_EQ(DrawsOf("arm-d").size(), 1u);
    // The second arm texture goes with the first but much fainter, at 50 against 255.
    EXPECT_EQ(DrawsOf("arm-d")[0].Color.A, 50);
    // Each of these hides it.
    const std::vector<std::function<void(bool)>> hiders = {
        [](bool on) { MainGame::EffectPassMode = on ? 0 : 1; },
        [](bool on) { MainGame::RendererToggle = !on; },
        [this](bool on) { player->Scripted = on; },
        [this](bool on) { player->Warping = on; },
        [this](bool on) { player->Suspended = on; },
        [this](bool on) { player->RespawnTimer = on ? 1.0f : 0.0f; },
    };
    // Each condition is switched on, checked and switched off again, so it is shown to hide the
    // light by itself.
    for (size_t i = 0; i < hiders.size(); ++i) {
        hiders[i](true);
        EXPECT_TRUE(DrawsOf("arm-a").empty()) << "case " << i;
        hiders[i](false);
    }
    // The light comes back once the last condition is lifted, so the empty results above were not
    // caused by a switch that stayed on.
    EXPECT_EQ(DrawsOf("arm-a").size(), 1u);
    MainGame::EffectPassMode = 0;
}

TEST_F(WeaponGlowTest, SmokeGlowsGrowAsTheirSourcesAge) {
    MainGame::EffectPassMode = 2;
    // Life counts down, and the rows fit an alpha of 255 - Life that never drops under 1: 253
    // gives 2, 100 gives 155, 1 gives 254, and 500 is held at 1.
    const struct {
        int Life;
        int Alpha;
    } cases[] = {{500, 1}, {254, 1}, {253, 2}, {100, 155}, {1, 254}};
    for (const auto& c : cases) {
        // The test keeps one source at a time, since the size check expects a single glow.
        MainGame::SmokeSources.clear();
        auto smoke = std::make_shared<SmokeSource>(fw::Vector2(50.0f, 60.0f), 0.5f);
        smoke->Life = c.Life;
        MainGame::SmokeSources.push_back(smoke);
        const auto draws = DrawsOf("smoke");
        ASSERT_EQ(draws.size(), 1u) << c.Life;
        EXPECT_EQ(draws[0].Color.A, c.Alpha) << c.Life;
        EXPECT_EQ(draws[0].Position, fw::Vector2(50.0f, 60.0f));
        // Compared with the source's own angle, so the glow must turn with its smoke.
        EXPECT_FLOAT_EQ(draws[0].Rotation, smoke->Angle);
        EXPECT_EQ(draws[0].Scale, fw::Vector2(1.0f, 1.0f));
        EXPECT_EQ(*draws[0].Source, fw::Rectangle(0, 0, 20, 44));
    }
    MainGame::EffectPassMode = 0;
    // The last source is still in the list; only the mode has changed, so the mode is what hides
    // it.
    EXPECT_TRUE(DrawsOf("smoke").empty());
    MainGame::SmokeSources.clear();
}

// The decoration test against a 1280x720 view at (1000, 500): a 128-unit margin on every side, the
// parallax factor shifting the view's near edge for the near tests and its far edge for the far ones.
TEST(DecorationViewTest, DecorationsNearTheViewAreDrawn) {
    const fw::Rectangle view(1000, 500, 1280, 720);
    // Without parallax the far limits are 1000 + 1280 + 128 = 2408 and 500 + 720 + 128 = 1348, the
    // near ones 872 and 372. Touching a limit counts as outside. At factor 0.5 the far test takes
    // off 0.5 x 2280 = 1140 across or 0.5 x 1220 = 610 down: 3000 becomes 1860 and is drawn, 5000
    // becomes 3860 and is not.
    const struct {
        float X, Y, FactorX, FactorY;
        bool Drawn;
    } cases[] = {
        {1500.0f, 800.0f, 0.0f, 0.0f, true},  // inside
        {808.0f, 800.0f, 0.0f, 0.0f, false},  // its right edge 872 on the margin
        {809.0f, 800.0f, 0.0f, 0.0f, true},
        {2407.0f, 800.0f, 0.0f, 0.0f, true},  // its left edge inside the far margin
        {2408.0f, 800.0f, 0.0f, 0.0f, false},
        {1500.0f, 1347.0f, 0.0f, 0.0f, true},
        {1500.0f, 1348.0f, 0.0f, 0.0f, false},
        {1500.0f, 308.0f, 0.0f, 0.0f, false},  // its bottom edge 372 on the margin
        {1500.0f, 309.0f, 0.0f, 0.0f, true},
        {3000.0f, 800.0f, 0.5f, 0.0f, true},  // half parallax: the far test takes 1140 off
        {5000.0f, 800.0f, 0.5f, 0.0f, false},
        {1500.0f, 1900.0f, 0.0f, 0.5f, true},  // 1900 - 610 < 1348
        {1500.0f, 2000.0f, 0.0f, 0.5f, false},
    };
    for (const auto& c : cases) {
        DecorSprite d;
        d.Position = {c.X, c.Y};
        // A 16 unit frame is drawn four times as large, so it covers 64: at x = 808 its right edge
        // is 872.
        d.FrameWidth = 16;
        d.FrameHeight = 16;
        d.Parallax = {c.FactorX, c.FactorY};
        EXPECT_EQ(EntityRenderer::DecorationNearView(d, view), c.Drawn) << c.X << "," << c.Y;
    }
}

// ---- The weapons' own drawing, on recorded draws ----

// The weapon's draws of one texture, in the order it made them.
std::vector<fw::DrawRecord> RecordedDrawsOf(Weapon& weapon, const std::string& texture) {
    // A new batch per call holds only this draw. Begin and End are made here because a weapon
    // draws into a batch that is already open.
    fw::SpriteBatch batch(nullptr);
    batch.SetRecording(true);
    batch.Begin();
    weapon.Draw(batch);
    batch.End();
    std::vector<fw::DrawRecord> found;
    for (const auto& r : batch.Recorded())
        if (r.Texture == texture) found.push_back(r);
    return found;
}

// One expected placement for a facing and aim. Whether Offset counts from the player's exact
// position or from the one cut to whole units is up to the test that reads it.
struct SpritePlacement {
    int Facing, Aim;
    fw::Vector2 Offset;
    float Rotation;
    fw::SpriteEffects Effects;
};

// Short names keep a placement row on one line.
constexpr auto FlipH = fw::SpriteEffects::FlipHorizontally;
constexpr auto NoFlip = fw::SpriteEffects::None;

// Where the heavy gun's blast and the charge gun's tap flashes sit, by facing and aim: both guns
// place their 27 x 24 flash sheet the same way.
const SpritePlacement BlastPlacements[] = {
    {1, 1, {-20, -12}, -1.57f, NoFlip},  {1, 3, {84, 76}, 1.57f, NoFlip},  {1, 2, {80, -12}, 0.0f, NoFlip},
    {-1, 1, {-12, -12}, -1.57f, NoFlip}, {-1, 3, {76, 76}, 1.57f, NoFlip}, {-1, 4, {-124, -12}, 0.0f, FlipH},
};

// The heavy gun's blast stays where it was fired: its place, turn and mirror follow the aim and facing
// of the shot even after the player turned, with the shot's own scale and six frames of 27 x 24.
TEST_F(WeaponTest, TheHeavyGunsBlastKeepsTheShotsAimAndFacing) {
    HeavyGun gun;
    gun.MuzzleTexture = std::make_shared<fw::Texture2D>("heavy-blast", 162, 24);
    gun.BodyTexture = std::make_shared<fw::Texture2D>("heavy-body", 15, 49);
    const auto& cases = BlastPlacements;
    // Both fractions are large, so rounding would give 401 and 301; the expected 400 and 300 show
    // that the position is cut.
    player->Position = {400.7f, 300.9f};
    for (const auto& c : cases) {
        gun.Blast.Frame = 4;
        gun.BlastScale = 3.7f;
        // The blast has an aim and a facing of its own, stored with the shot. They are filled in
        // by hand here, as no shot is fired.
        gun.BlastAim = c.Aim;
        gun.BlastFacing = c.Facing;
        player->Facing = -c.Facing;  // turned round since the shot
        // Picks an aim other than the shot's in each row: 3 for a shot fired up, otherwise 1. A
        // blast that followed the player would come out in the wrong place.
        player->Aim = c.Aim == 1 ? 3 : 1;
        const auto blasts = RecordedDrawsOf(gun, "heavy-blast");
        ASSERT_EQ(blasts.size(), 1u) << c.Facing << "/" << c.Aim;
        const fw::DrawRecord& r = blasts[0];
        EXPECT_EQ(r.Position, fw::Vector2(400, 300) + c.Offset) << c.Facing << "/" << c.Aim;
        EXPECT_FLOAT_EQ(r.Rotation, c.Rotation) << c.Facing << "/" << c.Aim;
        EXPECT_EQ(r.Effects, c.Effects) << c.Facing << "/" << c.Aim;
        // Frame 4 begins at 4 x 27 = 108 in the strip.
        EXPECT_EQ(*r.Source, fw::Rectangle(4 * 27, 0, 27, 24));
        EXPECT_FLOAT_EQ(r.Scale.X, 3.7f);
        EXPECT_EQ(r.Origin, fw::Vector2(0, 0));
        EXPECT_FLOAT_EQ(r.Depth, Weapon::MuzzleDepth);
    }
    // -1 stands for a blast that is not running, and nothing is drawn for it.
    gun.Blast.Frame = -1;
    EXPECT_TRUE(RecordedDrawsOf(gun, "heavy-blast").empty());
}

// A shot starts the blast at frame 0 with a scale of 3.5..4.4 in tenths; each frame lasts 31 ms and
// the sixth ends it.
TEST_F(WeaponTest, TheHeavyGunsBlastRunsSixFramesOf31Ms) {
    // The scale is random, so it is checked over twenty shots; the timing is the same for each and
    // is followed once.
    for (int shot = 0; shot < 20; ++shot) {
        HeavyGun gun;
        player->ShootPose = 0;
        player->Energy = 30;
        // A press of 0 ms leaves the new blast with no time on it, so the frame times below count
        // from exactly 0.
        Press(gun, Keys::C, 0);
        ASSERT_EQ(gun.Blast.Frame, 0);
        const float tenths = gun.BlastScale * 10.0f;
        EXPECT_GE(gun.BlastScale, 3.5f - 1e-4f);
        EXPECT_LE(gun.BlastScale, 4.4f + 1e-4f);
        // Ten times the scale has to be a whole number, give or take float rounding, so 3.55 would
        // fail.
        EXPECT_NEAR(tenths, std::round(tenths), 1e-3f);
        if (shot > 0) continue;
        Idle(gun, 30);
        EXPECT_EQ(gun.Blast.Frame, 0) << "30 ms is not yet a frame";
        // 30 + 1 = 31 ms in total: the time of earlier updates is carried along until a frame is
        // full.
        Idle(gun, 1);
        EXPECT_EQ(gun.Blast.Frame, 1);
        for (int frame = 2; frame <= 5; ++frame) {
            Idle(gun, 31);
            EXPECT_EQ(gun.Blast.Frame, frame);
        }
        // The sixth step ends the blast: 6 x 31 = 186 ms after the shot it is back at -1.
        Idle(gun, 31);
        EXPECT_EQ(gun.Blast.Frame, -1);
    }
}

// The charge gun's tap flashes: three records drawn in turn at their own aim and facing, 27 x 24
// frames at their own scale.
TEST_F(WeaponTest, TheChargeGunsTapFlashesFollowTheirRecords) {
    ChargeGun gun;
    gun.FlashTexture = std::make_shared<fw::Texture2D>("charge-flash", 162, 24);
    gun.BodyTexture = std::make_shared<fw::Texture2D>("charge-body", 24, 42);
    const auto& cases = BlastPlacements;
    player->Position = {400.7f, 300.9f};
    for (const auto& c : cases) {
        // Only the middle record runs, so the single draw must come from it. The values in a
        // record are the frame, the scale, the aim and the facing.
        gun.Flashes[0] = {{.Frame = -1}, 4.0f, 0, 0};
        gun.Flashes[1] = {{.Frame = 2}, 3.6f, c.Aim, c.Facing};
        gun.Flashes[2] = {{.Frame = -1}, 4.0f, 0, 0};
        // The player faces away from the shot, so a flash placed by his own facing would miss.
        player->Facing = -c.Facing;
        const auto flashes = RecordedDrawsOf(gun, "charge-flash");
        ASSERT_EQ(flashes.size(), 1u) << c.Facing << "/" << c.Aim;
        const fw::DrawRecord& r = flashes[0];
        EXPECT_EQ(r.Position, fw::Vector2(400, 300) + c.Offset) << c.Facing << "/" << c.Aim;
        EXPECT_FLOAT_EQ(r.Rotation, c.Rotation) << c.Facing << "/" << c.Aim;
        EXPECT_EQ(r.Effects, c.Effects) << c.Facing << "/" << c.Aim;
        EXPECT_EQ(*r.Source, fw::Rectangle(2 * 27, 0, 27, 24));
        EXPECT_FLOAT_EQ(r.Scale.X, 3.6f);
        EXPECT_FLOAT_EQ(r.Depth, Weapon::MuzzleDepth);
    }
    // Three running records give three draws; a new flash does not replace one that is still
    // showing.
    gun.Flashes[0] = {{.Frame = 0}, 4.0f, 2, 1};
    gun.Flashes[1] = {{.Frame = 5}, 4.0f, 2, 1};
    gun.Flashes[2] = {{.Frame = 3}, 4.0f, 2, 1};
    EXPECT_EQ(RecordedDrawsOf(gun, "charge-flash").size(), 3u);
}

// The charge glow sits centred on the muzzle point; from frame 6 the release flash joins it at the
// released shot's muzzle, turned (never mirrored) toward the shot, at the first flash record's scale.
TEST_F(WeaponTest, TheChargeGunsGlowAndReleaseFlash) {
    ChargeGun gun;
    // 364 is thirteen frames of 28, and 259 below is seven of 37. The release strip thus lasts for
    // the glow's frames 6 to 12.
    gun.GlowTexture = std::make_shared<fw::Texture2D>("charge-glow", 364, 28);
    gun.ReleaseTexture = std::make_shared<fw::Texture2D>("charge-release", 259, 26);
    gun.BodyTexture = std::make_shared<fw::Texture2D>("charge-body", 24, 42);
    player->Position = {400.7f, 300.9f};
    // Set by hand, as no update runs to place it. The fractions must appear unchanged in the draw,
    // unlike those of the player's position.
    gun.MuzzlePoint = {492.5f, 336.25f};
    // Different from the glow's 4.0, so the release flash shows where its scale comes from.
    gun.Flashes[0].Scale = 3.9f;

    gun.Glow.Frame = 4;
    auto glow = RecordedDrawsOf(gun, "charge-glow");
    ASSERT_EQ(glow.size(), 1u);
    EXPECT_EQ(glow[0].Position, gun.MuzzlePoint);
    EXPECT_EQ(*glow[0].Source, fw::Rectangle(4 * 28, 0, 28, 28));
    EXPECT_EQ(glow[0].Origin, fw::Vector2(14, 14));
    EXPECT_FLOAT_EQ(glow[0].Scale.X, 4.0f);
    EXPECT_FLOAT_EQ(glow[0].Depth, Weapon::MuzzleDepth);
    EXPECT_TRUE(RecordedDrawsOf(gun, "charge-release").empty()) << "no release flash while charging";

    const struct {
        int Facing, Aim;
        fw::Vector2 Offset;
        float Rotation;
    } cases[] = {
        {1, 1, {28, -32}, -fw::PiOver2},  {1, 3, {36, 90}, fw::PiOver2},  {1, 2, {92, 36}, 0.0f},
        {-1, 1, {36, -32}, -fw::PiOver2}, {-1, 3, {28, 90}, fw::PiOver2}, {-1, 4, {-34, 36}, fw::Pi},
    };
    for (const auto& c : cases) {
        // Frame 9 is the fourth of the release, 9 - 6 = 3, so its source starts at 3 x 37 = 111.
        gun.Glow.Frame = 9;
        gun.ReleaseAim = c.Aim;
        gun.ReleaseFacing = c.Facing;
        // The release has its own aim and facing, stored when the shot left, and turning the
        // player must not move it.
        player->Facing = -c.Facing;
        glow = RecordedDrawsOf(gun, "charge-glow");
        ASSERT_EQ(glow.size(), 1u);
        EXPECT_EQ(*glow[0].Source, fw::Rectangle(9 * 28, 0, 28, 28));
        const auto release = RecordedDrawsOf(gun, "charge-release");
        ASSERT_EQ(release.size(), 1u) << c.Facing << "/" << c.Aim;
        const fw::DrawRecord& r = release[0];
        EXPECT_EQ(r.Position, fw::Vector2(400, 300) + c.Offset) << c.Facing << "/" << c.Aim;
        EXPECT_FLOAT_EQ(r.Rotation, c.Rotation) << c.Facing << "/" << c.Aim;
        EXPECT_EQ(r.Effects, NoFlip);
        EXPECT_EQ(*r.Source, fw::Rectangle(3 * 37, 0, 37, 26));
        // 13 is half of the 26 high frame, so the flash turns about the middle of its height,
        // close to its rear end.
        EXPECT_EQ(r.Origin, fw::Vector2(5, 13));
        EXPECT_FLOAT_EQ(r.Scale.X, 3.9f);
        EXPECT_FLOAT_EQ(r.Depth, Weapon::MuzzleDepth);
    }
    gun.Glow.Frame = -1;
    EXPECT_TRUE(RecordedDrawsOf(gun, "charge-glow").empty());
    EXPECT_TRUE(RecordedDrawsOf(gun, "charge-release").empty());
}

// The launcher's flash: frame 0 for recoil 196..200, frame 1 for 191..195, none from 190; placed from
// the untruncated position.
TEST_F(WeaponTest, TheLaunchersFlashShowsTwoFramesOverTenUpdates) {
    GrenadeLauncher gun;
    // Two frames of 15 x 15 side by side.
    gun.MuzzleTexture = std::make_shared<fw::Texture2D>("launcher-flash", 30, 15);
    gun.BodyTexture = std::make_shared<fw::Texture2D>("launcher-body", 20, 77);
    // Chosen with fractions that must survive: the other guns' flashes are placed from whole
    // units, this one is not.
    player->Position = {400.5f, 300.25f};
    const struct {
        int Recoil, Frame;  // -1: no flash
    } frames[] = {{200, 0}, {196, 0}, {195, 1}, {191, 1}, {190, -1}, {0, -1}};
    for (const auto& f : frames) {
        // The frame is read straight from the player's recoil timer, so no shot and no update is
        // needed to step through it.
        player->RecoilTimer = f.Recoil;
        const auto flash = RecordedDrawsOf(gun, "launcher-flash");
        if (f.Frame < 0) {
            EXPECT_TRUE(flash.empty()) << f.Recoil;
            continue;
        }
        ASSERT_EQ(flash.size(), 1u) << f.Recoil;
        EXPECT_EQ(*flash[0].Source, fw::Rectangle(f.Frame * 15, 0, 15, 15)) << f.Recoil;
    }
    const SpritePlacement cases[] = {
        {1, 1, {-4, -48}, -1.57f, NoFlip},  {1, 3, {68, 112}, 1.57f, NoFlip},  {1, 2, {112, 4}, 0.0f, NoFlip},
        {-1, 1, {24, -48}, -1.57f, NoFlip}, {-1, 3, {40, 112}, 1.57f, NoFlip}, {-1, 4, {-88, 4}, 0.0f, FlipH},
    };
    // Inside the range of frame 1, so a flash is showing in each of the placements.
    player->RecoilTimer = 193;
    for (const auto& c : cases) {
        player->Facing = c.Facing;
        player->Aim = c.Aim;
        const auto flash = RecordedDrawsOf(gun, "launcher-flash");
        ASSERT_EQ(flash.size(), 1u);
        EXPECT_EQ(flash[0].Position, player->Position + c.Offset) << c.Facing << "/" << c.Aim;
        EXPECT_FLOAT_EQ(flash[0].Rotation, c.Rotation) << c.Facing << "/" << c.Aim;
        EXPECT_EQ(flash[0].Effects, c.Effects) << c.Facing << "/" << c.Aim;
        EXPECT_FLOAT_EQ(flash[0].Scale.X, 4.0f);
        EXPECT_FLOAT_EQ(flash[0].Depth, Weapon::MuzzleDepth);
    }
}

// The scatter gun shows its reloading frame (3) in the second half of its cooldown only.
TEST_F(WeaponTest, TheScatterGunShowsItsReloadFrameInTheCooldownsSecondHalf) {
    ScatterGun gun;
    gun.BodyTexture = std::make_shared<fw::Texture2D>("scatter-body", 60, 49);
    // Half of the 300 ms cooldown is 150, and exactly 150 still shows frame 0. Frame 3 lasts while
    // the cooldown is under 150 and above 0; at 0 and below the gun is back to rest.
    const struct {
        float Cooldown;
        int Frame;
    } cases[] = {{300.0f, 0}, {150.0f, 0}, {149.0f, 3}, {0.5f, 3}, {0.0f, 0}, {-3.0f, 0}};
    for (const auto& c : cases) {
        gun.Cooldown = c.Cooldown;
        const auto body = RecordedDrawsOf(gun, "scatter-body");
        ASSERT_EQ(body.size(), 1u);
        EXPECT_EQ(body[0].Source->X, c.Frame * 15) << c.Cooldown;
        // No update has run, so it is the drawing itself that stores the frame in the gun.
        EXPECT_EQ(gun.Frame, c.Frame) << c.Cooldown;
    }
}

// The triple-shot and cluster guns point sideways whatever the aim and sink by 4 when they fire.
TEST_F(WeaponTest, TheTripleAndClusterGunsDipInsteadOfKicking) {
    TripleShotGun triple;
    ClusterGun cluster;
    triple.BodyTexture = std::make_shared<fw::Texture2D>("triple-body", 48, 112);
    cluster.BodyTexture = std::make_shared<fw::Texture2D>("cluster-body", 42, 112);
    // Right and Left are the offsets for the two facings. They are not mirror images: the cluster
    // gun has 36 on one side and -28 on the other.
    const struct {
        Weapon* Gun;
        const char* Texture;
        fw::Vector2 Right, Left;
    } guns[] = {{&triple, "triple-body", {32, 0}, {-32, 0}}, {&cluster, "cluster-body", {36, 0}, {-28, 0}}};
    player->Position = {400.7f, 300.9f};
    for (const auto& g : guns) {
        for (int facing : {1, -1}) {
            // The aim is varied only to show that it changes nothing: the expected values below do
            // not mention it.
            for (int aim : {1, 2, 3, 4}) {
                for (int recoil : {200, 196, 195}) {
                    player->Facing = facing;
                    player->Aim = aim;
                    player->RecoilTimer = recoil;
                    const auto body = RecordedDrawsOf(*g.Gun, g.Texture);
                    ASSERT_EQ(body.size(), 1u);
                    // The gun sinks for recoil 196 to 200, the first five updates after a shot,
                    // and is level again from 195.
                    const fw::Vector2 dip(0.0f, recoil > 195 ? 4.0f : 0.0f);
                    EXPECT_EQ(body[0].Position, fw::Vector2(400, 300) + (facing == 1 ? g.Right : g.Left) + dip)
                        << g.Texture << " facing " << facing << " aim " << aim << " recoil " << recoil;
                    EXPECT_FLOAT_EQ(body[0].Rotation, 0.0f);
                    EXPECT_EQ(body[0].Effects, facing == 1 ? NoFlip : FlipH);
                }
            }
        }
    }
}

// One cartridge case per automatic shot, thrown by the held direction key and the facing; none by a wall.
TEST_F(WeaponTest, TheAutomaticGunEjectsOneCaseByKeyAndFacing) {
    // A held Up or Down decides the throw before the wall is looked at, so a case still flies with
    // Down at a wall; without either key the wall stops it. Facing left mirrors the sideways
    // speed: right gives -7 to -4, left 4 to 7.
    const struct {
        const char* Name;
        std::initializer_list<Keys> Held;
        int Facing;
        bool Wall;
        int ALow, AHigh, BLow, BHigh;  // velocity x in [ALow, AHigh), y in [BLow, BHigh)
    } cases[] = {
        {"down, right", {Keys::Down}, 1, false, 4, 7, -6, -4},
        {"down, left", {Keys::Down}, -1, false, -7, -4, -6, -4},
        {"down at a wall", {Keys::Down}, 1, true, 4, 7, -6, -4},
        {"up, right", {Keys::Up}, 1, false, -7, -4, -1, 2},
        {"up, left", {Keys::Up}, -1, true, 4, 7, -1, 2},
        {"at a wall", {}, 1, true, 0, 0, 0, 0},
        {"right", {}, 1, false, -7, -4, -6, -4},
        {"left", {}, -1, false, 4, 7, -6, -4},
    };
    for (const auto& c : cases) {
        AutoGun gun;
        InputState::PreviousKeyboardState = fw::KeyboardState();
        InputState::CurrentKeyboardState = fw::KeyboardState(c.Held);
        player->Facing = c.Facing;
        player->Aim = 2;
        player->WallRight = c.Wall;
        // Speed, spin and depth are random, so forty shots are held against the ranges.
        for (int shot = 0; shot < 40; ++shot) {
            MainGame::Debris.clear();
            // Called directly, past the press rule in Update, so the shots can follow each other
            // without clearing a pose or a cooldown.
            gun.Fire();
            // The row without a case has zeros for its ranges, and an upper limit of 0 for x marks
            // it, since no other row has one.
            if (c.AHigh == 0) {
                EXPECT_TRUE(MainGame::Debris.empty()) << c.Name;
                continue;
            }
            ASSERT_EQ(MainGame::Debris.size(), 1u) << c.Name;
            const TumblingDebris& d = *MainGame::Debris[0];
            EXPECT_GE(d.Velocity.X, c.ALow) << c.Name;
            EXPECT_LT(d.Velocity.X, c.AHigh) << c.Name;
            EXPECT_GE(d.Velocity.Y, c.BLow) << c.Name;
            EXPECT_LT(d.Velocity.Y, c.BHigh) << c.Name;
            EXPECT_EQ(d.Kind, AutoGun::CasingKind);
            EXPECT_EQ(d.Width, 12);
            EXPECT_EQ(d.Height, 16);
            EXPECT_GE(d.Spin, -18.0f);
            EXPECT_LE(d.Spin, 17.0f);
            EXPECT_GE(d.Depth, 52.0f);
            EXPECT_LT(d.Depth, 70.0f);
            // The case starts at the gun, 96 right of the player's position when he faces right
            // and 42 left of it when he faces left.
            const fw::Vector2 start = player->Position + (c.Facing == 1 ? fw::Vector2(96, 36) : fw::Vector2(-42, 36));
            EXPECT_EQ(d.Position, start) << c.Name;
        }
    }
    player->WallRight = false;
}
}  // namespace
}  // namespace game
