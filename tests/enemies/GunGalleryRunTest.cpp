// The game itself, headless and in this process: a new game, then the gun gallery behind the crawler
// den, where the swivel cannon in its low passage, the rifleman under the walkway, the shell lobber in
// its hollow, the rail turret and the mounted cannon by the far wall are drawn from their sheets where
// a player meets them; the cannon's volleys end on the pillar before it; shots bring the swivel cannon
// and the rifleman down. Screenshots go to the test's folder for a look.
#include <algorithm>
#include <memory>

#include <gtest/gtest.h>

#include "InProcessRun.h"
#include "combat/BeamGunBeam.h"
#include "combat/FlickeringOrb.h"
#include "combat/RapidShot.h"
#include "enemies/shooters/PatrolRifleman.h"
#include "enemies/shooters/SwivelCannon.h"
#include "level/Level.h"
#include "names/AssetNames.h"
#include "player/Player.h"
#include "shell/MainGame.h"

namespace game {
namespace {

constexpr int DoorToTheGunRoom = 192;
constexpr float RangeCell = 64.0f;
// Cells of the gallery's map (tools/rooms/gun_gallery.py) where the player stands to meet its foes.
constexpr int PassageColumn = 12;  // the low passage, short of the swivel cannon
constexpr int PassageRow = 12;
constexpr int WalkwayColumn = 26;  // the walkway over the rifleman's floor
constexpr int WalkwayRow = 8;
constexpr int RimColumn = 37;  // the rim over the lobber's hollow
constexpr int RimRow = 8;
constexpr int RangeFarFloorColumn = 46;  // the far floor by the rail turret
constexpr int RangeFarFloorRow = 12;
constexpr int BetweenPillarsColumn = 52;  // behind the pillar nearest the mounted cannon
constexpr int CannonPillarColumn = 53;
constexpr int RangeCameraFrames = 40;  // for the camera to catch up with him
constexpr int VolleyWatchFrames = 600;

class GunGalleryRunTest : public test::InProcessRun {
protected:
    GunGalleryRunTest() : InProcessRun("enemies-gun-gallery") {}

    template <class T>
    static std::shared_ptr<T> FirstOf() {
        for (const auto& foe : MainGame::CurrentLevel->Foes)
            if (auto found = std::dynamic_pointer_cast<T>(foe)) return found;
        return nullptr;
    }
    // Puts him down at the cell, whole, and waits for a draw from the sheet.
    bool StandAndSee(int column, int row, const char* sheet, int frames) {
        Player& player = *MainGame::PlayerInstance;
        player.Position = {static_cast<float>(column) * RangeCell, static_cast<float>(row) * RangeCell};
        player.Velocity = {0.0f, 0.0f};
        return StepUntil(
            [&] {
                player.Health = player.MaxHealth;
                return DrawsOf(sheet) > 0;
            },
            frames);
    }
    void EnterTheGallery() {
        ASSERT_TRUE(StartNewGame(5, true));
        ASSERT_TRUE(EnterLevel("gun_gallery.tmx", DoorToTheGunRoom));
        Steps(20);
    }
};

TEST_F(GunGalleryRunTest, EachGunnerShowsAtItsPostAndShotsBringThemDown) {
    EnterTheGallery();
    Screenshot("landing");
    ASSERT_TRUE(StandAndSee(PassageColumn, PassageRow, asset::AssetSwivelCannonSheet, 120));
    Steps(RangeCameraFrames);
    Screenshot("passage");
    ASSERT_TRUE(StandAndSee(WalkwayColumn, WalkwayRow, asset::AssetPatrolRiflemanSheet, 120));
    Steps(RangeCameraFrames);
    Screenshot("walkway");
    ASSERT_TRUE(StandAndSee(RimColumn, RimRow, asset::AssetShellLobberSheet, 120));
    Steps(RangeCameraFrames);
    Screenshot("rim");
    ASSERT_TRUE(StandAndSee(RangeFarFloorColumn, RangeFarFloorRow, asset::AssetRailTurretSheet, 120));
    ASSERT_TRUE(StepUntil([&] { return DrawsOf(asset::AssetMountedCannonSheet) > 0; }, 60));
    Steps(RangeCameraFrames);
    Screenshot("far_floor");

    // The swivel cannon: one strong shot at its gun.
    std::shared_ptr<SwivelCannon> swivel = FirstOf<SwivelCannon>();
    ASSERT_TRUE(swivel);
    ASSERT_TRUE(StandAndSee(PassageColumn, PassageRow, asset::AssetSwivelCannonSheet, 120));
    swivel->Health = 1;
    MainGame::Projectiles.push_back(
        std::make_shared<RapidShot>(swivel->Position + fw::Vector2(-48.0f, 0.0f), fw::Vector2(16.0f, 0.0f), 0));
    ASSERT_TRUE(StepUntil([&] { return !swivel->Alive; }, 30));

    // The rifleman: the beam gun's beam gets through its armour in every state.
    std::shared_ptr<PatrolRifleman> rifle = FirstOf<PatrolRifleman>();
    ASSERT_TRUE(rifle);
    ASSERT_TRUE(StandAndSee(WalkwayColumn, WalkwayRow, asset::AssetPatrolRiflemanSheet, 120));
    rifle->Health = 1;
    auto beam = std::make_shared<BeamGunBeam>(rifle->Position + fw::Vector2(-64.0f, 0.0f), BeamGunBeam::AngleRight);
    beam->Velocity = {BeamGunBeam::Speed, 0.0f};
    MainGame::Projectiles.push_back(beam);
    ASSERT_TRUE(StepUntil([&] { return !rifle->Alive; }, 30));
    Screenshot("cleared");
}

// A player behind the pillar nearest the mounted cannon stands out of its volleys: it fires while he is
// near, and every orb it sends ends on the pillar.
TEST_F(GunGalleryRunTest, TheCannonsVolleysEndOnThePillarBeforeIt) {
    EnterTheGallery();
    Player& player = *MainGame::PlayerInstance;
    player.Position = {static_cast<float>(BetweenPillarsColumn) * RangeCell,
                       static_cast<float>(RangeFarFloorRow) * RangeCell};
    player.Velocity = {0.0f, 0.0f};
    const float pillarLeft = static_cast<float>(CannonPillarColumn) * RangeCell;
    int orbsSeen = 0;
    float leftmost = 1e9f;
    for (int n = 0; n < VolleyWatchFrames; ++n) {
        player.Health = player.MaxHealth;  // the rail turret behind him fires too: he stays to watch
        game.Step();
        for (const auto& shot : MainGame::Projectiles) {
            if (!std::dynamic_pointer_cast<FlickeringOrb>(shot)) continue;
            ++orbsSeen;
            leftmost = std::min(leftmost, shot->Position.X);
        }
    }
    EXPECT_GT(orbsSeen, 0) << "the cannon fired no volley while he stood near";
    EXPECT_GE(leftmost, pillarLeft) << "an orb passed the pillar";
    Screenshot("behind_the_pillar");
}

}  // namespace
}  // namespace game
