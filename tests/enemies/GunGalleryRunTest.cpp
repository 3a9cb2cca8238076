// The game itself, headless and in this process: a new game, then the gun gallery behind the crawler
// den, where the swivel cannon, the shell lobber, the rifleman, the rail turret and the mounted cannon
// are drawn from their sheets and fire in the real frame; shots from the player's side bring the
// swivel cannon and the rifleman down. Screenshots go to the test's folder for a look.
#include <memory>

#include <gtest/gtest.h>

#include "InProcessRun.h"
#include "combat/BeamGunBeam.h"
#include "combat/RapidShot.h"
#include "enemies/shooters/PatrolRifleman.h"
#include "enemies/shooters/SwivelCannon.h"
#include "level/Level.h"
#include "names/AssetNames.h"
#include "player/Player.h"
#include "shell/MainGame.h"

namespace game {
namespace {

constexpr int kGunGalleryDoor = 192;

class GunGalleryRunTest : public test::InProcessRun {
protected:
    GunGalleryRunTest() : InProcessRun("enemies-gun-gallery") {}

    template <class T>
    static std::shared_ptr<T> FirstOf() {
        for (const auto& foe : MainGame::CurrentLevel->Foes)
            if (auto found = std::dynamic_pointer_cast<T>(foe)) return found;
        return nullptr;
    }
};

TEST_F(GunGalleryRunTest, TheGunnersShowAndFireAndShotsBringThemDown) {
    ASSERT_TRUE(StartNewGame(5, true));
    ASSERT_TRUE(EnterLevel("gun_gallery.tmx", kGunGalleryDoor));
    Player& player = *MainGame::PlayerInstance;
    Steps(20);
    EXPECT_GT(DrawsOf(asset::AssetSwivelCannonSheet), 0);
    EXPECT_GT(DrawsOf(asset::AssetShellLobberSheet), 0);
    Screenshot("entry");

    // Further in: the rifleman on patrol, the rail turret and the cannon by the far wall.
    player.Position.X = 30 * 64.0f;
    ASSERT_TRUE(StepUntil([&] { return DrawsOf(asset::AssetRailTurretSheet) > 0; }, 60));
    EXPECT_GT(DrawsOf(asset::AssetPatrolRiflemanSheet), 0);
    Steps(20);
    Screenshot("middle");
    player.Position.X = 40 * 64.0f;
    ASSERT_TRUE(StepUntil([&] { return DrawsOf(asset::AssetMountedCannonSheet) > 0; }, 60));
    Steps(20);
    Screenshot("far_end");

    // The swivel cannon: one strong shot at its gun.
    std::shared_ptr<SwivelCannon> swivel = FirstOf<SwivelCannon>();
    ASSERT_TRUE(swivel);
    player.Position.X = 8 * 64.0f;
    Steps(30);  // the camera follows him back
    swivel->Health = 1;
    MainGame::Projectiles.push_back(
        std::make_shared<RapidShot>(swivel->Position + fw::Vector2(-48.0f, 0.0f), fw::Vector2(16.0f, 0.0f), 0));
    ASSERT_TRUE(StepUntil([&] { return !swivel->Alive; }, 30));

    // The rifleman: the beam gun's beam gets through its armour in every state.
    std::shared_ptr<PatrolRifleman> rifle = FirstOf<PatrolRifleman>();
    ASSERT_TRUE(rifle);
    player.Position.X = rifle->Position.X - 300.0f;
    Steps(30);
    rifle->Health = 1;
    auto beam = std::make_shared<BeamGunBeam>(rifle->Position + fw::Vector2(-64.0f, 0.0f), BeamGunBeam::AngleRight);
    beam->Velocity = {BeamGunBeam::Speed, 0.0f};
    MainGame::Projectiles.push_back(beam);
    ASSERT_TRUE(StepUntil([&] { return !rifle->Alive; }, 30));
    Screenshot("cleared");
}

}  // namespace
}  // namespace game
