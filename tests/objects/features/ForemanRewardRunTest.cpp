// The game itself, headless and in this process: in the hermit's room Foreman Hask's talk sends the
// player through the detour and leaves him a health tank up on the gallery. The tank lies in the open,
// clear of every door's drawn frame (the watchtower's stays barred at this point of the story, and a
// tank drawn over it hid the bar), and the player takes it by walking and jumping to it.
#include <cmath>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "fw/Input.h"
#include "fw/SpriteBatch.h"
#include "level/LevelQuery.h"
#include "names/AcquiredItem.h"
#include "names/AssetNames.h"
#include "names/LevelNames.h"
#include "names/StoryBeat.h"
#include "objects/features/ItemPickup.h"
#include "objects/structures/LevelDoor.h"
#include "shell/PlaythroughRun.h"

namespace game {
namespace {

constexpr int TalkScript = 132;
constexpr int SettleFrames = 30;
constexpr int JumpFrames = 18;
constexpr int JumpTries = 4;
constexpr int TalkWaitFrames = 240;

class ForemanRewardRunTest : public test::PlaythroughRun {
protected:
    ForemanRewardRunTest() : PlaythroughRun("objects-foreman-reward") {}

    // Where a draw of the frame just drawn lands (a frame of a sheet, unrotated).
    static fw::Rectangle Landed(const fw::DrawRecord& r) {
        const fw::Rectangle source = r.Source.value_or(fw::Rectangle());
        const fw::Vector2 corner = r.Position - fw::Vector2(r.Origin.X * r.Scale.X, r.Origin.Y * r.Scale.Y);
        return {static_cast<int>(corner.X), static_cast<int>(corner.Y),
                static_cast<int>(static_cast<float>(source.Width) * r.Scale.X),
                static_cast<int>(static_cast<float>(source.Height) * r.Scale.Y)};
    }
    static std::vector<fw::Rectangle> DrawnOf(const char* texture) {
        std::vector<fw::Rectangle> drawn;
        for (const fw::DrawRecord& r : MainGame::Batch->Recorded())
            if (r.Texture == texture) drawn.push_back(Landed(r));
        return drawn;
    }
};

TEST_F(ForemanRewardRunTest, TheForemansTankLiesClearOfTheBarredDoorAndIsTakenByPlay) {
    ASSERT_TRUE(ContinueAtCheckpoint(5, levelname::LevelNameHermitRoom, StoryBeat::SentToTheHermit, true));
    // Hask calls the arriving player over; his lines are read with the action key.
    ASSERT_TRUE(StepUntil([] { return Talking(); }, TalkWaitFrames)) << "Hask does not speak up";
    ASSERT_TRUE(ReadAllLines());
    Steps(SettleFrames);
    ASSERT_EQ(Record().StoryProgress, StoryBeat::SentThroughTheDetour);
    const auto tank = levelquery::FirstWhere<ItemPickup>(
        *MainGame::CurrentLevel, [](const ItemPickup& p) { return p.ItemId == AcquiredItem::HealthTank; });
    ASSERT_NE(tank, nullptr) << "Hask's talk leaves no health tank";

    const auto watchtower = levelquery::FirstWhere<LevelDoor>(
        *MainGame::CurrentLevel, [](const LevelDoor& d) { return d.TargetLevel == levelname::LevelNameWatchtower; });
    ASSERT_NE(watchtower, nullptr);
    EXPECT_TRUE(watchtower->Shut()) << "the watchtower opens only once the smoke sends him there";
    // Up the ladder to the gallery, under the tank, and a jump takes it.
    const float under = tank->Position.X + tank->Size.X / 2.0f - PlayerHalfWidth;
    const int row = CellOf(watchtower->Position.Y + watchtower->Size.Y - 1.0f);
    ASSERT_TRUE(
        CrossTo(under, row, [&] { return FeetRow() == row && std::abs(ThePlayer().Position.X - under) < 8.0f; }));
    Step();
    Screenshot("tank-on-the-gallery");
    // In the frame just drawn, the tank's icon and the doors' pictures.
    const std::vector<fw::Rectangle> icons = DrawnOf(asset::AssetPlayerItemIcons);
    const std::vector<fw::Rectangle> doors = DrawnOf(asset::AssetDoorSheet);
    ASSERT_EQ(icons.size(), 1u) << "the tank is drawn once";
    ASSERT_FALSE(doors.empty()) << "the gallery's door is in sight";
    for (const fw::Rectangle& door : doors)
        EXPECT_FALSE(door.Intersects(icons[0])) << "the tank's icon at " << icons[0].X << "," << icons[0].Y
                                                << " covers the door drawn at " << door.X << "," << door.Y;
    for (int i = 0; i < JumpTries && !Record().HasAcquired(AcquiredItem::HealthTank); ++i) {
        NudgeTo(under, levelname::LevelNameHermitRoom);
        fw::input::KeyDown(fw::Keys::Z);
        Steps(JumpFrames);
        fw::input::KeyUp(fw::Keys::Z);
        Steps(SettleFrames);
    }
    EXPECT_TRUE(Record().HasAcquired(AcquiredItem::HealthTank)) << "a jump under the tank does not take it";
}

}  // namespace
}  // namespace game
