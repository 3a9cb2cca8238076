// The game itself, headless and in this process: a new game from the title, then the armory, where
// the player takes each gun from where it is kept (the bench, the rack's shelves), takes it in hand
// and fires it with the keys a player uses at the nearest pot still standing in the range: a pot must
// break (that one, or one further down the lane that the shot flies on to); then he picks up the bombs
// at the bench's end and throws one. Four guns leave pots alone by their
// nature (the beam passes through objects; missiles, the returning shots and the cluster's fragments
// strike foes only): for three of those a turret hovers past the pot, and the shots must kill it while
// the pot stands; the cluster gun's shell is followed until it bursts. Screenshots go to the test's
// folder for a look.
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
#include "objects/features/ItemPickup.h"
#include "objects/structures/ShootableBreakable.h"
#include "player/Player.h"
#include "player/ThrownObject.h"
#include "player/Weapon.h"
#include "shared/InputState.h"
#include "shell/MainGame.h"
#include "ui/TitleScreen.h"

namespace game {
namespace {

constexpr float Cell = 64.0f;
constexpr int EntryDoor = 40;
// The guns by item id, in the order he takes them: the charge gun and the scatter gun from the bench,
// then the rack's, shelf by shelf.
constexpr int Guns[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 15};
constexpr int ChargeGunItem = 0;
// Guns whose shots meet foes only: the beam gun, the missile gun and the triple-shot gun. The cluster
// gun's shell flies on down the range and bursts where it lands.
constexpr int FoeOnlyGuns[] = {5, 7, 9};
constexpr int ClusterGunItem = 8;
constexpr float FiringDistance = 2.0f * Cell;            // he fires from two cells short of the pot
constexpr float Bombs[] = {10.0f * Cell, 11.0f * Cell};  // the bag at the bench's end by the ladder
// Presses of the fire key, a second apart, before a pot must have broken: the slow guns need a few.
constexpr int ShotsPerGun = 4;
constexpr int FramesBetweenShots = 40;
constexpr float TurretLift = 8.0f;   // the turret hovers just above the pot's top
constexpr int QuietTurret = 100000;  // updates before the turret's first volley: it never fires here
constexpr int Energy = 9;            // the boosts fill this much
constexpr int ShellFlightFrames = 150;
constexpr int LandingFrames = 300;  // what is still in flight (a bouncing grenade) lands before the next gun

class ArmoryRunTest : public test::InProcessRun {
protected:
    ArmoryRunTest() : InProcessRun("player-armory") {}

    // The gun lying in the armory, found by its item.
    static std::shared_ptr<ItemPickup> GunLying(int item) {
        for (const auto& object : MainGame::CurrentLevel->Objects)
            if (auto gun = std::dynamic_pointer_cast<ItemPickup>(object); gun && gun->ItemId == item) return gun;
        return nullptr;
    }
    static int StandingPots() {
        return static_cast<int>(std::count_if(
            MainGame::CurrentLevel->Objects.begin(), MainGame::CurrentLevel->Objects.end(),
            [](const auto& o) { return dynamic_cast<ShootableBreakable*>(o.get()) != nullptr && o->Alive; }));
    }
    // The pot he shoots at next: along the low lane first, then along the high lane, nearest first.
    static std::shared_ptr<LevelObject> NextPot() {
        std::shared_ptr<LevelObject> next;
        for (const auto& object : MainGame::CurrentLevel->Objects) {
            if (!dynamic_cast<ShootableBreakable*>(object.get()) || !object->Alive) continue;
            if (!next || object->Position.Y > next->Position.Y ||
                (object->Position.Y == next->Position.Y && object->Position.X < next->Position.X))
                next = object;
        }
        return next;
    }
    // The left edge and the top of the cell a thing stands in (its middle's; a pot's foot sinks a little
    // into the floor below): where his body stands there.
    static fw::Vector2 CellOf(const LevelObject& thing) {
        const float x = thing.Position.X + thing.Size.X / 2.0f;
        const float y = thing.Position.Y + thing.Size.Y / 2.0f;
        return {std::floor(x / Cell) * Cell, std::floor(y / Cell) * Cell};
    }

    // Stands the player in a cell (his body's corner there), facing right, and lets the thing lying
    // there reach him; the pose he strikes for a new item is cut short.
    void StandAt(fw::Vector2 at) {
        Player& player = *MainGame::PlayerInstance;
        player.Position = at;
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

TEST_F(ArmoryRunTest, EveryGunBreaksAPotOfTheRangeAndABombIsThrown) {
    ASSERT_TRUE(StartNewGame(5));
    ASSERT_TRUE(EnterLevel("armory.tmx", EntryDoor));
    Player& player = *MainGame::PlayerInstance;
    player.MaxEnergy = Energy;
    Steps(10);

    for (const int item : Guns) {
        SCOPED_TRACE("gun " + std::to_string(item));
        const std::shared_ptr<ItemPickup> gun = GunLying(item);
        ASSERT_NE(gun, nullptr);
        const size_t gunsBefore = player.Weapons.size();
        ASSERT_NO_FATAL_FAILURE(StandAt(CellOf(*gun)));
        // The charge gun has a key of its own and fires on release; every other gun is the one just
        // picked up, taken in hand as the weapon wheel would.
        const bool chargeGun = item == ChargeGunItem;
        if (chargeGun) {
            ASSERT_NE(player.ChargeGun, nullptr);
        } else {
            ASSERT_EQ(player.Weapons.size(), gunsBefore + 1);
            player.CurrentWeapon = player.Weapons.back();
        }
        const std::shared_ptr<LevelObject> pot = NextPot();
        ASSERT_NE(pot, nullptr) << "no pot stands in the range";
        const int potsBefore = StandingPots();
        ASSERT_NO_FATAL_FAILURE(StandAt(CellOf(*pot) - fw::Vector2(FiringDistance, 0.0f)));
        const fw::Keys key = chargeGun ? InputState::SpecialKey : InputState::FireKey;
        std::shared_ptr<Enemy> target;
        if (std::find(std::begin(FoeOnlyGuns), std::end(FoeOnlyGuns), item) != std::end(FoeOnlyGuns)) {
            // Just past the pot: the beam starts its sweep a little in front of the gun.
            auto turret = std::make_shared<BobbingTurret>(pot->Position + fw::Vector2(Cell, -TurretLift));
            turret->Velocity = {0.0f, 0.0f};
            turret->ShotCooldown = QuietTurret;
            turret->Health = 1;  // a practice target: any hit kills it
            MainGame::CurrentLevel->Foes.push_back(turret);
            target = turret;
        }
        if (item == ClusterGunItem) {
            // The shell bursts into its fragments where it comes down; the pot stays.
            player.Energy = player.MaxEnergy;
            Tap(key);
            EXPECT_TRUE(StepUntil([] { return AnyShot<ClusterFragment>(); }, ShellFlightFrames));
            StepUntil([] { return MainGame::Projectiles.empty(); }, LandingFrames);
            EXPECT_EQ(StandingPots(), potsBefore) << "the cluster's fragments broke a pot";
            continue;
        }
        // A shot may fly past the pot he aims at and break one further down the range.
        const auto hit = [&] { return target ? !target->Alive : StandingPots() < potsBefore; };
        for (int shot = 0; shot < ShotsPerGun && !hit(); ++shot) {
            player.Energy = player.MaxEnergy;
            Tap(key);
            StepUntil(hit, FramesBetweenShots);
        }
        if (item == 2 || item == 7) Screenshot("gun" + std::to_string(item));
        const size_t inFlight = MainGame::Projectiles.size();
        StepUntil([] { return MainGame::Projectiles.empty(); }, LandingFrames);
        if (target) {
            EXPECT_FALSE(target->Alive) << typeid(*player.CurrentWeapon).name() << " did not kill the turret";
            EXPECT_EQ(StandingPots(), potsBefore) << typeid(*player.CurrentWeapon).name() << " broke a pot";
            continue;
        }
        EXPECT_LT(StandingPots(), potsBefore)
            << "the gun in hand: " << (chargeGun ? "charge gun" : typeid(*player.CurrentWeapon).name()) << ", energy "
            << player.Energy << ", shots in flight " << inFlight;
    }
    Screenshot("last-gun");

    // The bombs at the bench's end: three to throw, and one thrown flies from his hand.
    ASSERT_NO_FATAL_FAILURE(StandAt({Bombs[0], Bombs[1]}));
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
