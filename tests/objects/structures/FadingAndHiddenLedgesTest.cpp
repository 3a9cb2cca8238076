// The collapsing and the hidden ledge, frame by frame on a small room: the fading ledge's cycle from the
// first landing and its flashes, the hidden ledge's drop-through and where it shows.
#include <memory>

#include "OneWayPlatformTestSupport.h"
#include "editor/LevelObjectEditor.h"
#include "fw/SpriteBatch.h"
#include "fw/Texture2D.h"
#include "level/CollisionValues.h"
#include "names/CueNames.h"
#include "names/KindNames.h"
#include "objects/structures/FadingPlatform.h"
#include "objects/structures/HiddenLedge.h"
#include "world/LevelObjectCatalog.h"

namespace game::platformtest {
namespace {

// Checks two ledges that stop holding the player for a time. The fading one runs on a single
// counter, CollapseTimer, which a landing starts and each update advances; the state, the fall,
// the flashes and the return home all follow from it. The hidden one holds until the player
// presses down and jump on it, then ignores landings until its own timer has run out. Landings are
// made by hand, by standing the player on the ledge and then calling OnTouch.
TEST_F(OneWayPlatformTest, FadingLedgeCycleFromTheFirstLanding) {
    auto ledge = Place<FadingPlatform>(PlatformAt);
    ledge->Home = PlatformAt;
    StandOn(*ledge, -8.0f);
    ledge->OnTouch(Player::AxisVertical);
    EXPECT_EQ(ledge->CollapseTimer, 1);
    // The ledge still holds at 29 and gives way at 30, then falls 10 a frame from 768: 778 at
    // count 31, 868 at 40 and 2268 at 180.
    const struct {
        int Count;
        int State;
        float Y;
        bool Holds;  // a player standing on it is still landed
    } checkpoints[] = {
        {2, 1, 768.0f, true},     {19, 1, 768.0f, true},  {29, 1, 768.0f, true},
        {30, 2, 768.0f, false},   {31, 2, 778.0f, false}, {40, 2, 868.0f, false},
        {180, 2, 2268.0f, false}, {0, 1, 768.0f, true},  // count 181 resets it at home
    };
    int count = 1;
    for (const auto& c : checkpoints) {
        // The checkpoint of 0 is reached by way of 181, because the local count keeps rising where
        // the ledge's own timer goes back to 0.
        const int target = c.Count == 0 ? 181 : c.Count;
        while (count < target) {
            // Cleared one update before the cue is due, so the one heard at 20 cannot come from an
            // earlier frame.
            if (count == 19) ClearCues();
            UpdatePass();
            ++count;
            if (count == 20) {
                EXPECT_TRUE(Heard(cue::CueLedgeCollapse));
            }
        }
        EXPECT_EQ(ledge->CollapseTimer, c.Count);
        EXPECT_EQ(ledge->State, c.State) << c.Count;
        EXPECT_FLOAT_EQ(ledge->Position.Y, c.Y) << c.Count;
        const int before = ledge->CollapseTimer;
        StandOn(*ledge, -8.0f);
        ledge->OnTouch(Player::AxisVertical);
        EXPECT_EQ(player->OnGround, c.Holds) << c.Count;
        EXPECT_EQ(ledge->CollapseTimer, before == 0 ? 1 : before) << "landings do not restart the count";
        if (c.Holds) {
            EXPECT_FLOAT_EQ(player->Velocity.Y, 0.0f);
        }
        // The landing just made at 0 has started a new cycle, so the local count no longer matches
        // the timer.
        if (c.Count == 0) break;
    }
}

TEST_F(OneWayPlatformTest, FadingLedgeFlashesInRunsOfFiveThenFadesWithItsCopies) {
    FadingPlatform ledge(PlatformAt);
    ledge.Texture = Sheet("ledge", 16, 5);
    // Before the collapse the ledge is shown and hidden in turns, hidden from 5 to 9 for example.
    // From 30 on the first draw loses 10 alpha a count, so 43 gives 255 - 130 = 125, and it stays
    // at 0 once it has run out. The rows without draws hold zeros that are not compared.
    const struct {
        int Count;
        size_t Draws;
        int Frame;  // sheet x of the first draw
        int Alpha;  // of the first draw
    } cases[] = {
        {0, 1, 0, 255},  {1, 1, 0, 255}, {2, 1, 8, 255},  {4, 1, 8, 255}, {5, 0, 0, 0},    {9, 0, 0, 0},
        {10, 1, 8, 255}, {15, 0, 0, 0},  {24, 1, 8, 255}, {29, 0, 0, 0},  {31, 2, 0, 245}, {35, 3, 0, 205},
        {43, 5, 0, 125}, {60, 5, 0, 0},  {145, 6, 0, 0},  {155, 5, 0, 0}, {165, 6, 0, 0},
    };
    for (const auto& c : cases) {
        ledge.CollapseTimer = c.Count;
        // No update runs here to keep state and timer in step, so the state is set to the one that
        // belongs to the count.
        ledge.State = c.Count >= 30 ? FadingPlatform::Collapsed : FadingPlatform::Solid;
        const auto draws = Draws(ledge);
        ASSERT_EQ(draws.size(), c.Draws) << c.Count;
        if (draws.empty()) continue;
        EXPECT_EQ(draws[0].Source->X, c.Frame) << c.Count;
        EXPECT_EQ(draws[0].Color.A, c.Alpha) << c.Count;
    }
}

TEST_F(OneWayPlatformTest, AFadingLedgeWithoutHomePropertiesReturnsToTheOrigin) {
    auto ledge = std::dynamic_pointer_cast<FadingPlatform>(LevelObjectCatalog::Create(kind::KindFadingPlatform));
    ASSERT_TRUE(ledge);
    ledge->Position = PlatformAt;  // the file's position
    // One update short of the reset, so the single Update below sends it home. Setting Position
    // does not set Home, which is still the origin.
    ledge->CollapseTimer = 180;
    ledge->State = FadingPlatform::Collapsed;
    ledge->Update(Time());
    EXPECT_EQ(ledge->Position, fw::Vector2(0.0f, 0.0f));
    EXPECT_EQ(ledge->State, FadingPlatform::Solid);
}

TEST_F(OneWayPlatformTest, DownAndJumpDropsThroughTheHiddenLedgeForThirtyFrames) {
    auto ledge = Place<HiddenLedge>(PlatformAt);
    StandOn(*ledge, -8.0f);
    Keys({fw::Keys::Down, fw::Keys::Z});
    ledge->OnTouch(Player::AxisVertical);
    // He stands 64 above the ledge's Y; the 10 more puts his feet under its top.
    EXPECT_FLOAT_EQ(player->Position.Y, PlatformAt.Y - 64.0f + 10.0f);
    EXPECT_EQ(player->DropThroughB, 3);
    EXPECT_EQ(ledge->IgnoreTimer, 30);
    // Released, or the landings below would ask for another drop.
    Keys({});
    for (int frame = 1; frame <= 30; ++frame) {
        UpdatePass();
        StandOn(*ledge, -8.0f);
        // With the player's own drop-through count cleared, only the ledge's timer is left to
        // refuse the landing, and the thirtieth update brings it to 0.
        player->DropThroughB = 0;
        ledge->OnTouch(Player::AxisVertical);
        EXPECT_EQ(player->OnGround, frame == 30) << frame;
    }
}

TEST_F(OneWayPlatformTest, TheHiddenLedgeShowsOnlyInTheObjectEditor) {
    auto ledge = Place<HiddenLedge>(PlatformAt);
    ledge->Texture = Sheet("zone", 64, 64);
    auto editor = std::make_shared<LevelObjectEditor>();
    MainGame::LevelObjectEditorMode = editor;
    // What the level pass draws of the room: the ledge itself, then the editor's marks of its objects.
    const auto levelPass = [&] {
        fw::SpriteBatch batch(nullptr);
        batch.SetRecording(true);
        batch.Begin();
        ledge->Draw(batch);
        editor->DrawKindMarks(batch);
        batch.End();
        return batch.Recorded();
    };
    EXPECT_TRUE(levelPass().empty()) << "in play";
    editor->Enabled = true;
    const auto draws = levelPass();
    // Exactly one, so the ledge and the editor's marks do not both draw it.
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_EQ(draws[0].Color, fw::Color::Blue());
    EXPECT_EQ(*draws[0].Source, fw::Rectangle(0, 0, 128, 16));
    // MainGame outlives the test body, so the editor is taken out again before another test runs.
    MainGame::LevelObjectEditorMode.reset();
}

}  // namespace
}  // namespace game::platformtest
