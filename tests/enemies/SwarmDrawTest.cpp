// What the swarm foes, the releasing gunners, their carriers and the sentry draw: the sheet cell for
// the state and frame, the white copy while a hit flashes, where the cell lands, and the faint glow
// copies of the hopper and the hornet, recorded without a device.
#include <functional>
#include <memory>

#include <gtest/gtest.h>

#include "EnemyTestSupport.h"
#include "enemies/contact/DartingHornet.h"
#include "enemies/contact/SwarmHopper.h"
#include "enemies/shooters/DropPod.h"
#include "enemies/shooters/HoppingGunner.h"
#include "enemies/shooters/MortarCarrier.h"
#include "enemies/shooters/Sentry.h"
#include "enemies/shooters/ShieldGunner.h"
#include "enemies/spawners/SentryVent.h"
#include "fw/SpriteBatch.h"
#include "fw/Texture2D.h"
#include "gameplay/EntityRenderer.h"

namespace game::test {
namespace {

// Sets a foe's state, frame, facing and flash by hand, without running any update, and checks the
// draw that results. DrawOf records the batch's calls instead of sending them to a device and
// hands back the single record, whose source cell, position and depth are compared with a table.
// The glow test makes its own batch, because it calls DrawGlow and depends on the shared
// MainGame::EffectPassMode.
class SwarmDrawTest : public FoeTest {
protected:
    // The one draw the foe makes.
    static fw::DrawRecord DrawOf(Enemy& foe) {
        fw::SpriteBatch batch(nullptr);
        // Recording is switched on before Begin so that the batch, made with a null device, stores
        // the draw.
        batch.SetRecording(true);
        batch.Begin();
        foe.Draw(batch);
        batch.End();
        EXPECT_EQ(batch.Recorded().size(), 1u);
        // EXPECT does not stop the function, so an empty list can reach this line; a default
        // record is returned then instead of indexing the list.
        return batch.Recorded().empty() ? fw::DrawRecord{} : batch.Recorded()[0];
    }
};

TEST_F(SwarmDrawTest, EachKindDrawsTheCellOfItsStateAndFrameAndItsWhiteCopyWhileFlashing) {
    // The fractions show which foes snap to whole pixels: a row that expects 500 and 300 has them
    // cut off, while the hornet and the vent are drawn at the exact point.
    const fw::Vector2 at(500.7f, 300.6f);
    MainGame::BlankTexture = std::make_shared<fw::Texture2D>("blank", 1, 1);  // the vent's bar
    const struct {
        const char* Name;
        std::function<std::shared_ptr<Enemy>()> Make;
        fw::Rectangle Source;
        fw::Vector2 Position;
    } cases[] = {
        {"hopper",
         [&] {
             // Cells are 9 pixels square: frame 1 gives x 9 and the falling pose y 18. The draw
             // lands 2 below the whole-pixel y, at 302.
             auto f = std::make_shared<SwarmHopper>(at);
             f->Row = SwarmHopper::Falling;
             f->Frame = 1;
             return f;
         },
         {9, 18, 9, 9},
         {500.0f, 302.0f}},
        {"hornet (no white copy)",
         [&] {
             // Frame 3 of 32-pixel cells gives x 96. The flash is set to show that it does not
             // change the cell.
             auto f = std::make_shared<DartingHornet>(at);
             f->Row = DartingHornet::Active;
             f->Frame = 3;
             f->HitFlash = 50.0f;
             return f;
         },
         {96, 32, 32, 32},
         at},
        {"hopping gunner flashing",
         [&] {
             // Frame 2 gives x 64. The pose is on row 9, and the flash moves the cell a further
             // 320 down, to y 608.
             auto f = std::make_shared<HoppingGunner>(at);
             f->State = HoppingGunner::ThrowLeft;
             f->Frame = 2;
             f->HitFlash = 50.0f;
             return f;
         },
         {64, 320 + 9 * 32, 32, 32},
         {500.0f, 300.0f}},
        {"shield gunner flashing",
         [&] {
             // Here the flash shifts the cell by 128, four rows of 32, on top of row 3, giving y
             // 224.
             auto f = std::make_shared<ShieldGunner>(at);
             f->State = ShieldGunner::ShootLeft;
             f->Frame = 5;
             f->HitFlash = 50.0f;
             return f;
         },
         {160, 128 + 3 * 32, 32, 32},
         {500.0f, 300.0f}},
        {"pod facing left, flashing (no white copy)",
         [&] {
             // Facing left uses the top row, and frame 9 of cells 38 wide gives x 342; the flash
             // leaves both alone.
             auto f = std::make_shared<DropPod>(at);
             f->Facing = -1;
             f->Frame = 9;
             f->HitFlash = 50.0f;
             return f;
         },
         {9 * 38, 0, 38, 34},
         {500.0f, 300.0f}},
        {"pod facing neither way",
         [&] {
             // A facing of 0 must still pick a row, and it is the second one, at y 34.
             auto f = std::make_shared<DropPod>(at);
             f->Facing = 0;
             return f;
         },
         {0, 34, 38, 34},
         {500.0f, 300.0f}},
        {"mortar facing left, flashing",
         [&] {
             // Drawn 16 left of and 16 above the whole-pixel position, so 500 and 300 become 484
             // and 284.
             auto f = std::make_shared<MortarCarrier>(at);
             f->Facing = -1;
             f->Frame = 4;
             f->HitFlash = 50.0f;
             return f;
         },
         {256, 42, 64, 42},
         {484.0f, 284.0f}},
        {"sentry falling, flashing",
         [&] {
             // The cell is 48 wide and lands 32 left of the position, at 468, with y only cut to a
             // whole pixel.
             auto f = std::make_shared<Sentry>(at);
             f->State = Sentry::Falling;
             f->Frame = Sentry::FallFrame;
             f->HitFlash = 50.0f;
             return f;
         },
         {12 * 48, 64 + 96, 48, 32},
         {468.0f, 300.0f}},
        {"vent", [&] { return std::make_shared<SentryVent>(at); }, {0, 0, 192, 16}, at},
    };
    for (const auto& k : cases) {
        auto foe = k.Make();
        const fw::DrawRecord d = DrawOf(*foe);
        // An ASSERT, because the next line dereferences Source.
        ASSERT_TRUE(d.Source.has_value()) << k.Name;
        EXPECT_EQ(*d.Source, k.Source) << k.Name;
        EXPECT_EQ(d.Position, k.Position) << k.Name;
        EXPECT_FLOAT_EQ(d.Depth, foe->Depth) << k.Name;
    }
}

// Checks that mode 0 draws no glow and that modes 1 and 3 draw one copy each, in white at half
// strength and at depth 1.
TEST_F(SwarmDrawTest, TheHopperAndTheHornetGlowAtHalfStrengthOnlyWithTheEffectLayerOn) {
    SwarmHopper hopper({500.0f, 300.0f});
    DartingHornet hornet({500.0f, 300.0f});
    for (const int mode : {0, 1, 3}) {
        MainGame::EffectPassMode = mode;
        for (Enemy* foe : {static_cast<Enemy*>(&hopper), static_cast<Enemy*>(&hornet)}) {
            fw::SpriteBatch batch(nullptr);
            batch.SetRecording(true);
            batch.Begin();
            EntityRenderer renderer;
            foe->DrawGlow(batch, renderer);
            batch.End();
            ASSERT_EQ(batch.Recorded().size(), mode > 0 ? 1u : 0u) << mode;
            // Nothing was recorded in mode 0, so reading the first record would be out of range.
            if (mode == 0) continue;
            EXPECT_EQ(batch.Recorded()[0].Color, fw::Color::White() * 0.5f);
            EXPECT_FLOAT_EQ(batch.Recorded()[0].Depth, 1.0f);
        }
    }
    // The mode is shared by the whole process, so it is put back for the tests that follow.
    MainGame::EffectPassMode = 0;
}

}  // namespace
}  // namespace game::test
