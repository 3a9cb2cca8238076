// The game itself, headless and in this process: a new game from the title, then the armory, where
// the player walks onto each booth's gun, takes it in hand and fires it with the keys a player uses
// at the pot two cells on, which must break; then he picks up the bombs by the door and throws one.
// Four guns leave pots alone by their nature (the beam passes through objects; missiles, the
// returning shots and the cluster's fragments strike foes only): at three of those booths a turret
// hovers by the pot, and the shots must kill it while the pot stands; the cluster gun's shell is
// followed until it bursts. Screenshots go to the test's folder for a look.
#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <typeinfo>

#include <gtest/gtest.h>

#include "InProcessRun.h"
#include "combat/ClusterFragment.h"
#include "combat/Projectile.h"
#include "enemies/shooters/BobbingTurret.h"
#include "fw/GraphicsDevice.h"
#include "fw/Input.h"
#include "fw/RunOptions.h"
#include "gameplay/GameplayScreen.h"
#include "level/Level.h"
#include "objects/structures/ShootableBreakable.h"
#include "player/Player.h"
#include "player/ThrownObject.h"
#include "player/Weapon.h"
#include "shared/InputState.h"
#include "shell/MainGame.h"
#include "ui/TitleScreen.h"

namespace game {
namespace {

// The armory's layout, as its room script draws it (cells of 64 units).
constexpr float kCell = 64.0f;
constexpr int kArmoryDoor = 40;
constexpr int kFirstPillar = 6;
constexpr int kBoothWidth = 6;
constexpr int kGunStep = 2;
constexpr int kBoothCount = 11;  // the charge gun's booth first, then ten guns
constexpr int kBombCell = 1;     // the bombs lie by the door
// Presses of the fire key, a second apart, before a pot must have broken: the slow guns need a few.
constexpr int kShotsPerBooth = 4;
constexpr int kFramesBetweenShots = 40;
constexpr float kTurretLift = 8.0f;   // the turret hovers just above the pot's top
constexpr int kQuietTurret = 100000;  // updates before the turret's first volley: it never fires here
constexpr int kEnergy = 9;            // the boosts by the door fill this much
// Booths whose gun's shots meet foes only: 5 beam gun, 7 missile gun, 9 triple-shot gun. The cluster
// gun's shell (booth 8) flies over the next pillars and bursts where it lands, far down the range.
constexpr bool kFoeOnly[kBoothCount] = {false, false, false, false, false, true, false, true, false, true, false};
constexpr int kClusterBooth = 8;
constexpr int kShellFlightFrames = 150;

class ArmoryRunTest : public test::InProcessRun {
protected:
    ArmoryRunTest() : InProcessRun("player-armory") {}

    // The pot standing in booth i, found by where it stands.
    static std::shared_ptr<LevelObject> PotOfBooth(int i) {
        const float left = static_cast<float>(kFirstPillar + kBoothWidth * i) * kCell;
        for (const auto& object : MainGame::CurrentLevel->Objects) {
            if (dynamic_cast<ShootableBreakable*>(object.get()) && object->Position.X > left &&
                object->Position.X < left + kBoothWidth * kCell)
                return object;
        }
        return nullptr;
    }

    // Stands the player on a cell of the floor row, facing right, and lets the thing lying there
    // reach him; the pose he strikes for a new item is cut short.
    void StandAt(int column) {
        Player& player = *MainGame::PlayerInstance;
        player.Position.X = static_cast<float>(column) * kCell;
        player.Velocity = {0.0f, 0.0f};
        player.Facing = 1;
        ASSERT_TRUE(StepUntil([&] { return player.OnGround && !player.ControlsLocked; }, 120));
        Steps(2);
        player.ShopTimer = 0.0f;
    }

    template <class T>
    static bool AnyShot() {
        return std::any_of(MainGame::Projectiles.begin(), MainGame::Projectiles.end(),
                           [](const std::shared_ptr<Projectile>& p) { return dynamic_cast<T*>(p.get()) != nullptr; });
    }
};

TEST_F(ArmoryRunTest, EveryGunBreaksItsBoothsPotAndABombIsThrown) {
    ASSERT_TRUE(StartNewGame(5));
    ASSERT_TRUE(EnterLevel("armory.tmx", kArmoryDoor));
    Player& player = *MainGame::PlayerInstance;
    player.MaxEnergy = kEnergy;
    Steps(10);

    for (int booth = 0; booth < kBoothCount; ++booth) {
        SCOPED_TRACE("booth " + std::to_string(booth));
        const std::shared_ptr<LevelObject> pot = PotOfBooth(booth);
        ASSERT_NE(pot, nullptr);
        ASSERT_TRUE(pot->Alive);
        const size_t gunsBefore = player.Weapons.size();
        ASSERT_NO_FATAL_FAILURE(StandAt(kFirstPillar + kBoothWidth * booth + kGunStep));
        // The charge gun has a key of its own and fires on release; every other gun is the one just
        // picked up, taken in hand as the weapon wheel would.
        const bool chargeGun = booth == 0;
        if (chargeGun) {
            ASSERT_NE(player.ChargeGun, nullptr);
        } else {
            ASSERT_EQ(player.Weapons.size(), gunsBefore + 1);
            player.CurrentWeapon = player.Weapons.back();
        }
        const fw::Keys key = chargeGun ? InputState::SpecialKey : InputState::FireKey;
        std::shared_ptr<Enemy> target;
        if (kFoeOnly[booth]) {
            // Just past the pot: the beam starts its sweep a little in front of the gun.
            auto turret = std::make_shared<BobbingTurret>(pot->Position + fw::Vector2(kCell, -kTurretLift));
            turret->Velocity = {0.0f, 0.0f};
            turret->ShotCooldown = kQuietTurret;
            turret->Health = 1;  // a practice target: any hit kills it
            MainGame::CurrentLevel->Foes.push_back(turret);
            target = turret;
        }
        if (booth == kClusterBooth) {
            // The shell bursts into its fragments where it comes down; the pot stays.
            player.Energy = player.MaxEnergy;
            Tap(key);
            EXPECT_TRUE(StepUntil([] { return AnyShot<ClusterFragment>(); }, kShellFlightFrames));
            EXPECT_TRUE(pot->Alive);
            Steps(5);
            continue;
        }
        const auto hit = [&] { return target ? !target->Alive : !pot->Alive; };
        for (int shot = 0; shot < kShotsPerBooth && !hit(); ++shot) {
            player.Energy = player.MaxEnergy;
            Tap(key);
            StepUntil(hit, kFramesBetweenShots);
        }
        if (booth == 2 || booth == 7) Screenshot("booth" + std::to_string(booth));
        if (target) {
            EXPECT_FALSE(target->Alive) << typeid(*player.CurrentWeapon).name() << " did not kill the turret";
            EXPECT_TRUE(pot->Alive) << typeid(*player.CurrentWeapon).name() << " broke a pot";
            Steps(5);
            continue;
        }
        EXPECT_FALSE(pot->Alive) << "the gun in hand: "
                                 << (chargeGun ? "charge gun" : typeid(*player.CurrentWeapon).name()) << ", energy "
                                 << player.Energy << ", shots in flight " << MainGame::Projectiles.size();
        Steps(5);
    }
    Screenshot("last-booth");

    // The bombs by the door: three to throw, and one thrown flies from his hand.
    ASSERT_NO_FATAL_FAILURE(StandAt(kBombCell));
    ASSERT_TRUE(player.HasThrow);
    const int bombs = player.Throwables;
    ASSERT_GT(bombs, 0);
    Tap(InputState::ThrowKey);
    EXPECT_EQ(player.Throwables, bombs - 1);
    EXPECT_FALSE(MainGame::ThrownObjects.empty());
    Steps(40);  // the camera catches up with him by the door
    Screenshot("bomb");
}

}  // namespace
}  // namespace game
