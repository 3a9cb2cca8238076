// Item pickups, boosts and notes on a small room: what each item id gives from a placed and from a
// thrown pickup (gun, ability, gates, pose), one gift per touch however many passes touch it, the
// thrown reward's flight and landing, and the boosts' timers and music.
#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

#include "combat/Particle.h"
#include "fw/AudioEngine.h"
#include "fw/Cue.h"
#include "fw/SoundBank.h"
#include "level/CollisionValues.h"
#include "names/AcquiredItem.h"
#include "names/TextNames.h"
#include "objects/ObjectTestSupport.h"
#include "objects/features/BossEncounter.h"
#include "objects/features/EnergyBoost.h"
#include "objects/features/FlyingItemPickup.h"
#include "objects/features/ItemGifts.h"
#include "objects/features/ItemPickup.h"
#include "objects/features/PowerUpItem.h"
#include "objects/features/SimpleSign.h"
#include "objects/structures/ProximityGate.h"
#include "player/AutoGun.h"
#include "player/BeamGun.h"
#include "player/BombGun.h"
#include "player/ChargeGun.h"
#include "player/ClusterGun.h"
#include "player/GrenadeLauncher.h"
#include "player/HeavyGun.h"
#include "player/MissileGun.h"
#include "player/ScatterGun.h"
#include "player/SpreadGun.h"
#include "player/TripleShotGun.h"
#include "shared/InputState.h"
#include "ui/Hud.h"

namespace game {
namespace {

using Source = bool;  // true: the placed pickup, false: the thrown reward
constexpr Source Placed = true;
constexpr Source Thrown = false;

class ItemPickupTest : public test::ObjectTest {
protected:
    void SetUp() override {
        ObjectTest::SetUp();
        hud = std::make_shared<Hud>();
        MainGame::HudInstance = hud;
        InputState::PadActive = false;    // a keyboard player: the key hints
        progress->AcquiredItems.clear();  // a new record counts the charge gun as had
        player->MaxEnergy = 9;
        player->Energy = 9;
        // Gates the items may open: one left and high, one right of the line, one low down.
        gates = {Gate(400, 100), Gate(1200, 100), Gate(400, 300)};
    }
    std::shared_ptr<ProximityGate> Gate(float x, float y) {
        auto g = std::make_shared<ProximityGate>(fw::Vector2(x, y));
        g->Side = ProximityGate::OpenLeft;
        level->Objects.push_back(g);
        return g;
    }
    // Which of the three gates stand open, as "LRB" letters.
    std::string OpenGates() const {
        std::string s;
        const char names[] = {'L', 'R', 'B'};
        for (size_t i = 0; i < gates.size(); ++i)
            if (!gates[i]->Closed) s += names[i];
        return s;
    }
    void Touch(Source placed, int id) {
        if (placed) {
            ItemPickup p({0.0f, 0.0f});
            p.ItemId = id;
            p.OnTouch("x");
        } else {
            FlyingItemPickup p({0.0f, 0.0f});
            p.ItemId = id;
            p.OnTouch("x");
        }
    }
    bool Notified(const std::string& text) const {
        return std::any_of(hud->Notifications.begin(), hud->Notifications.end(),
                           [&](const FloatingText& t) { return t.Text.find(text) != std::string::npos; });
    }

    std::shared_ptr<Hud> hud;
    std::vector<std::shared_ptr<ProximityGate>> gates;
};

// Every id that gives something, from each pickup: the gun appended, the gates opened, the pose.
// The item icons lie ten to a row: an item's icon is the placed pickup's, the thrown one's and the
// jukebox's picture of it; an id below the first shows the first icon.
TEST(ItemIconSheetTest, AnItemsIconIsItsCellTenToARow) {
    const struct {
        int Item;
        fw::Rectangle Icon;
    } cases[] = {{0, {0, 0, 22, 22}},
                 {9, {198, 0, 22, 22}},
                 {10, {0, 22, 22, 22}},
                 {25, {110, 44, 22, 22}},
                 {-3, {0, 0, 22, 22}}};
    for (const auto& c : cases)
        EXPECT_EQ(itemgifts::IconSheet.Frame(itemgifts::IconOf(c.Item)), c.Icon) << "item " << c.Item;
}

TEST_F(ItemPickupTest, EachItemGivesItsGunAbilityAndGates) {
    struct Case {
        int Id;
        Source From;
        const std::type_info* Gun;  // null: no gun
        const char* Gates;
        bool Pose;
    };
    const Case cases[] = {
        {AcquiredItem::ScatterGun, Placed, &typeid(ScatterGun), "B", true},
        {AcquiredItem::ScatterGun, Thrown, &typeid(ScatterGun), "B", true},
        {AcquiredItem::BombGun, Placed, &typeid(BombGun), "", true},
        {AcquiredItem::BombGun, Thrown, nullptr, "", true},
        {AcquiredItem::AutoGun, Placed, &typeid(AutoGun), "R", true},
        {AcquiredItem::AutoGun, Thrown, &typeid(AutoGun), "R", true},
        {AcquiredItem::SpreadGun, Placed, &typeid(SpreadGun), "", true},
        {AcquiredItem::BeamGun, Placed, &typeid(BeamGun), "R", true},
        {AcquiredItem::BeamGun, Thrown, &typeid(BeamGun), "R", true},
        {AcquiredItem::GrenadeLauncher, Placed, &typeid(GrenadeLauncher), "", true},
        {AcquiredItem::GrenadeLauncher, Thrown, &typeid(GrenadeLauncher), "LRB", true},
        {AcquiredItem::MissileGun, Placed, &typeid(MissileGun), "", true},
        {AcquiredItem::ClusterGun, Thrown, &typeid(ClusterGun), "", true},
        {AcquiredItem::TripleShotGun, Placed, &typeid(TripleShotGun), "", true},
        {AcquiredItem::TripleShotGun, Thrown, nullptr, "", true},
        {AcquiredItem::HeavyGun, Placed, &typeid(HeavyGun), "", true},
        {AcquiredItem::HeavyGun, Thrown, nullptr, "", true},
        {AcquiredItem::Teleporter, Placed, nullptr, "R", true},
        {AcquiredItem::Teleporter, Thrown, nullptr, "", true},
        {AcquiredItem::ChargeShot, Placed, nullptr, "", true},
        {AcquiredItem::ChargeShot, Thrown, nullptr, "R", true},
        {AcquiredItem::DoubleJump, Placed, nullptr, "R", true},
        {AcquiredItem::LiftKey, Thrown, nullptr, "R", true},
        {AcquiredItem::LiftKey, Placed, nullptr, "", true},
        {45, Placed, nullptr, "", false},
    };
    for (const Case& c : cases) {
        SetUp();
        Touch(c.From, c.Id);
        const std::string label = std::to_string(c.Id) + (c.From ? " placed" : " thrown");
        if (c.Gun) {
            ASSERT_EQ(player->Weapons.size(), 1u) << label;
            EXPECT_EQ(typeid(*player->Weapons.back()), *c.Gun) << label;
            EXPECT_EQ(player->CurrentWeapon, player->Weapons.back()) << label << ": the only gun is in hand";
        } else {
            EXPECT_TRUE(player->Weapons.empty()) << label;
        }
        EXPECT_EQ(OpenGates(), c.Gates) << label;
        EXPECT_EQ(player->ShopTimer > 0.0f, c.Pose) << label;
        if (c.Pose) {
            EXPECT_EQ(player->ShopItem, c.Id) << label;
        }
        EXPECT_EQ(progress->AcquiredItems, std::vector<int>{c.Id}) << label;
    }
}

// The pickups' hints name the bound key as the controls page does, the controller's button once a
// controller is in use, and speak of touch only on the touch pad.
TEST_F(ItemPickupTest, TheHintsNameTheControlsInUse) {
    const struct {
        const char* What;
        std::function<void()> Set;
        int Id;
        std::string Hint;
    } cases[] = {
        {"dash on its key", [] {}, AcquiredItem::DashBoots,
         std::string(text::TextItemKeyHintPrefix) + "A" + text::TextItemDashSuffix},
        {"dash rebound to the space bar", [] { InputState::DashKey = fw::Keys::Space; }, AcquiredItem::DashBoots,
         std::string(text::TextItemKeyHintPrefix) + "SPACE" + text::TextItemDashSuffix},
        {"dash on a controller", [] { InputState::ControllerInUse = true; }, AcquiredItem::DashBoots,
         std::string(text::TextItemKeyHintPrefix) + "LB" + text::TextItemDashSuffix},
        {"dash on the touch pad", [] { InputState::PadActive = true; }, AcquiredItem::DashBoots,
         text::TextItemDashTouch},
        {"bombs rebound to the left arrow key", [] { InputState::ThrowKey = fw::Keys::Left; }, AcquiredItem::BombBag,
         std::string(text::TextItemKeyHintPrefix) + "LEFT" + text::TextItemThrowSuffixA},
        {"the first gun on a controller", [] { InputState::ControllerInUse = true; }, AcquiredItem::ScatterGun,
         std::string(text::TextItemKeyHintPrefix) + "Y" + text::TextItemFireSuffix},
    };
    for (const auto& c : cases) {
        hud->Notifications.clear();
        InputState::RestoreDefaultKeys();
        InputState::PadActive = false;
        InputState::ControllerInUse = false;
        c.Set();
        Touch(c.Id == AcquiredItem::BombBag ? Thrown : Placed, c.Id);
        EXPECT_TRUE(Notified(c.Hint)) << c.What;
    }
}

TEST_F(ItemPickupTest, AbilitiesAndBombsFromTheirPickups) {
    Touch(Placed, 0);
    EXPECT_NE(player->ChargeGun, nullptr);
    Touch(Placed, 10);
    EXPECT_TRUE(player->HasDash);
    EXPECT_TRUE(Notified(text::TextItemDashSuffix));  // the key hint names the dash key
    Touch(Placed, 11);
    EXPECT_TRUE(player->HasTeleport);
    Touch(Thrown, 12);
    EXPECT_TRUE(player->HasChargeShot);
    Touch(Placed, 13);
    EXPECT_EQ(player->JumpAbility, Player::JumpDouble);
    player->ControlsLocked = true;
    Touch(Thrown, 19);
    EXPECT_TRUE(player->HasThrow);
    EXPECT_FALSE(player->ControlsLocked);
    EXPECT_EQ(player->Throwables, 3);
    EXPECT_EQ(player->MaxThrowables, 3);
    // The thrown reward gives no charge gun and no dash.
    SetUp();
    Touch(Thrown, 0);
    Touch(Thrown, 10);
    EXPECT_EQ(player->ChargeGun, nullptr);
    EXPECT_FALSE(player->HasDash);
}

// Both contact passes of one frame touch the item: one gift. A second object with an id already
// owned gives its gun again, but the id is kept once.
TEST_F(ItemPickupTest, OneGiftPerObjectAndIdsKeptOnce) {
    ItemPickup p({0.0f, 0.0f});
    p.ItemId = AcquiredItem::MissileGun;
    p.OnTouch("x");
    p.OnTouch("y");
    EXPECT_FALSE(p.Alive);
    EXPECT_EQ(player->Weapons.size(), 1u);
    FlyingItemPickup reward({0.0f, 0.0f});
    reward.ItemId = AcquiredItem::MissileGun;
    reward.OnTouch("x");
    reward.OnTouch("y");
    EXPECT_EQ(player->Weapons.size(), 2u);
    EXPECT_EQ(progress->AcquiredItems, std::vector<int>{AcquiredItem::MissileGun});
}

// Items 1, 3 and 4 put the first gun in hand with 4 energy only for a player with less than 4.
TEST_F(ItemPickupTest, EnergyStartOnlyBelowFourUnits) {
    player->Weapons.push_back(std::make_shared<MissileGun>());
    player->Weapons.push_back(std::make_shared<BeamGun>());
    player->CurrentWeapon = player->Weapons.back();
    Touch(Placed, 3);
    EXPECT_EQ(player->CurrentWeapon, player->Weapons[1]);
    EXPECT_EQ(player->Energy, 9);
    player->MaxEnergy = 2;
    player->Energy = 1;
    Touch(Placed, 4);
    EXPECT_EQ(player->CurrentWeapon, player->Weapons.front());
    EXPECT_EQ(player->Energy, 4);
    EXPECT_EQ(player->MaxEnergy, 4);
}

TEST_F(ItemPickupTest, LowEnergyWarningOnlyFromThePlacedLauncherBelowEight) {
    player->MaxEnergy = 7;
    Touch(Thrown, 6);
    EXPECT_FALSE(Notified(text::TextItemLowEnergy));
    Touch(Placed, 6);
    EXPECT_TRUE(Notified(text::TextItemLowEnergy));
    SetUp();
    player->MaxEnergy = 8;
    Touch(Placed, 2);
    EXPECT_FALSE(Notified(text::TextItemLowEnergy));
}

TEST_F(ItemPickupTest, SpreadGunSendsTheEncounterOnItsWay) {
    auto encounter = std::make_shared<BossEncounter>(fw::Vector2(0.0f, 0.0f));
    level->Objects.push_back(encounter);
    Touch(Thrown, 4);
    EXPECT_EQ(encounter->ExitTimer, 1);
}

TEST_F(ItemPickupTest, PlacedPickupSparklesAndItsLevelCopyComesBackSpent) {
    ItemPickup p({100.0f, 100.0f});
    for (int i = 0; i < 13; ++i) p.Update(Time(16));  // 208 ms: one step
    EXPECT_EQ(p.Frame, 1);
    ASSERT_EQ(MainGame::Particles.size(), 1u);
    const float x = MainGame::Particles[0]->Position.X;
    EXPECT_GE(x, 100.0f - 12.0f);
    EXPECT_LE(x, 100.0f + 43.0f);
    for (int i = 0; i < 13 * 6; ++i) p.Update(Time(16));
    EXPECT_EQ(p.Frame, 0);  // seven frames, then round again
}

// The reward thrown left slows down, thrown right keeps its pace; it lands with its centre 32 above
// the floor, and a rise into a ceiling sends it back under it, still falling.
TEST_F(ItemPickupTest, ThrownRewardFliesFallsAndLands) {
    for (int c = 0; c < level->Collision.Columns(); ++c)
        level->Collision.Set(10, c, collision::Solid);  // floor top at 640
    FlyingItemPickup left({400.0f, 500.0f});
    left.Parameter = {-3.0f, -2.0f};
    left.Update(Time());
    EXPECT_FLOAT_EQ(left.Parameter.X, -2.99f);
    FlyingItemPickup right({400.0f, 500.0f});
    right.Parameter = {3.0f, -2.0f};
    for (int i = 0; i < 200 && !right.Landed; ++i) right.Update(Time());
    ASSERT_TRUE(right.Landed);
    EXPECT_FLOAT_EQ(right.Position.Y, 640.0f - 32.0f);
    EXPECT_EQ(right.Parameter, fw::Vector2(0.0f, 0.0f));
    const float restX = right.Position.X;
    right.Update(Time());
    EXPECT_EQ(right.Position.X, restX);

    level->Collision.Set(5, 10, collision::Solid);  // a ceiling cell, bottom at 384
    FlyingItemPickup rising({10 * 64 + 32.0f, 420.0f});
    rising.Parameter = {0.0f, -6.0f};
    rising.Update(Time());
    EXPECT_FLOAT_EQ(rising.Position.Y, 384.0f + 32.0f);
    EXPECT_EQ(rising.Parameter.Y, 0.0f);
    EXPECT_FALSE(rising.Landed);
}

// The two boosts: one effect per object, the timer set again by a second one, the boost music
// restarted as a new cue in place of the shared loop; the note shows its message once.
TEST_F(ItemPickupTest, BoostsStartTheirTimersAndTheMusicOncePerObject) {
    fw::AudioEngine engine("none");
    MainGame::SoundBank = std::make_shared<fw::SoundBank>(engine, "none");
    const auto oldLoop = MainGame::SoundBank->GetCue("old");
    oldLoop->Play();
    MainGame::LoopingCue = oldLoop;
    EnergyBoost boost({0.0f, 0.0f});
    boost.OnTouch("x");
    boost.OnTouch("y");
    EXPECT_EQ(player->EnergyBoostTimer, EnergyBoost::BoostMs);
    EXPECT_TRUE(oldLoop->IsStopped());
    const auto boostMusic = MainGame::LoopingCue;
    ASSERT_NE(boostMusic, oldLoop);
    EXPECT_EQ(std::count_if(hud->Notifications.begin(), hud->Notifications.end(),
                            [](const FloatingText& t) { return t.Text == text::TextEnergyBoost; }),
              1);
    player->EnergyBoostTimer = 500;
    PowerUpItem power({0.0f, 0.0f});
    power.OnTouch("x");
    EXPECT_EQ(player->PowerUpTimer, 1);
    EXPECT_EQ(player->EnergyBoostTimer, 500);
    EXPECT_NE(MainGame::LoopingCue, boostMusic);  // the music starts over
    EXPECT_TRUE(boostMusic->IsStopped());
    SimpleSign note({0.0f, 0.0f});
    note.OnTouch("x");
    note.OnTouch("y");
    EXPECT_FALSE(note.Alive);
    EXPECT_EQ(std::count_if(hud->Notifications.begin(), hud->Notifications.end(),
                            [](const FloatingText& t) { return t.Text == text::TextNote; }),
              1);
    MainGame::LoopingCue.reset();
    MainGame::SoundBank.reset();
}

}  // namespace
}  // namespace game
