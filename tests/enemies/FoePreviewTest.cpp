// The foe editor's previews of the foes that stand in one piece or a few: each kind's cells, origins,
// places, flips and depths around the cursor point, read from a recording batch.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "EnemyTestSupport.h"
#include "ExpectedDraws.h"
#include "enemies/contact/CarrierMinion.h"
#include "enemies/contact/FallingCrate.h"
#include "enemies/contact/Flyer.h"
#include "enemies/contact/ShuttleHazard.h"
#include "enemies/contact/SwayingColumn.h"
#include "enemies/contact/WanderingDrone.h"
#include "enemies/shooters/ArmouredGunner.h"
#include "enemies/shooters/BeamDrone.h"
#include "enemies/shooters/BigCannon.h"
#include "enemies/shooters/BobbingTurret.h"
#include "enemies/shooters/BossGunner.h"
#include "enemies/shooters/FixedTurret.h"
#include "enemies/shooters/LevelGunner.h"
#include "enemies/shooters/ShieldedWalker.h"
#include "enemies/spawners/FlyerNest.h"
#include "enemies/spawners/HatchCarrier.h"
#include "fw/Texture2D.h"

namespace game::test {
namespace {

// Checks the pictures the foe editor shows by recording DrawPreview for one cursor point and
// comparing it with a table. Each entry makes a foe, sets the fields that choose its cell, and
// lists the pieces expected from its sheet. Some kinds draw at the exact cursor point and others
// at the truncated one, so the point has fractions and both forms are kept here.
const fw::Vector2 CursorPoint(300.6f, 200.4f);  // the cursor point
const fw::Vector2 CursorWhole(300.0f, 200.0f);  // ...truncated
constexpr auto Flipped = fw::SpriteEffects::FlipHorizontally;

// The expectation receives the foe that was drawn, so that it can read values the case does not
// fix, such as the depth, the texture name or a random cell.
struct PictureCase {
    const char* name;
    std::function<std::shared_ptr<Enemy>()> make;
    std::function<std::vector<ExpectedDraw>(const Enemy&)> expect;
};

// One cell of the foe's own sheet, white, at its draw depth.
ExpectedDraw SheetCell(const Enemy& foe, fw::Vector2 at, fw::Rectangle source, fw::Vector2 origin,
                       fw::SpriteEffects flip = fw::SpriteEffects::None) {
    // A foe without a texture of its own gets AnyTexture in place of a name, which also avoids
    // reading through a null pointer. Depth comes from the foe, so these cases check that it is
    // passed on and not what its value is.
    return {foe.Texture ? foe.Texture->Name() : AnyTexture,
            at,
            source,
            fw::Color::White(),
            0.0f,
            origin,
            {4.0f, 4.0f},
            flip,
            foe.Depth};
}

// A foe made at the origin with some of its fields set as play would.
template <class T>
std::function<std::shared_ptr<Enemy>()> MadeAtOrigin(std::function<void(T&)> set = nullptr) {
    // The setter is captured by value because the returned maker runs long after this call has
    // ended. An empty setter is skipped and leaves the foe as constructed.
    return [set] {
        // The foe stands at the origin, well away from the cursor, so a preview drawn at the foe's
        // own position would land in the wrong place.
        auto foe = std::make_shared<T>(fw::Vector2(0.0f, 0.0f));
        if (set) set(*foe);
        return std::shared_ptr<Enemy>(foe);
    };
}

std::vector<PictureCase> PictureCases() {
    using V = fw::Vector2;
    using R = fw::Rectangle;
    return {
        {"Flyer", MadeAtOrigin<Flyer>(),
         [](const Enemy& f) { return std::vector{SheetCell(f, CursorPoint, R(0, 0, 9, 9), V(4, 4))}; }},
        {"FlyerNest: two end parts, the right one mirrored",
         MadeAtOrigin<FlyerNest>([](FlyerNest& n) { n.Size.X = 101.0f; }),
         [](const Enemy& f) {
             // Half of 101 is cut to 50. The left part is 9 * 4 = 36 wide and starts at -86 so
             // that it ends at -50, while the right one starts at +50. Both reach from 36 above
             // the cursor to 36 below.
             return std::vector{SheetCell(f, CursorPoint + V(-(50 + 36), -36), R(0, 0, 9, 18), V(0, 0)),
                                SheetCell(f, CursorPoint + V(50, -36), R(0, 0, 9, 18), V(0, 0), Flipped)};
         }},
        {"Foe105", MadeAtOrigin<BobbingTurret>([](BobbingTurret& e) { e.Frame = 2; }),
         [](const Enemy& f) { return std::vector{SheetCell(f, CursorPoint, R(66, 0, 33, 27), V(15, 13))}; }},
        {"BigCannon: its pose row, ahead and above", MadeAtOrigin<BigCannon>([](BigCannon& e) {
             // Frame picks the column and Stage the row: 1 and 1 give the cell at (69, 52) on a
             // sheet of 69 by 52 cells.
             e.Frame = 1;
             e.Stage = 1;
             e.Flip = Flipped;
         }),
         [](const Enemy& f) {
             return std::vector{SheetCell(f, CursorWhole + V(20, -32), R(69, 52, 69, 52), V(35, 26), Flipped)};
         }},
        {"SwayingColumn: five segments, each a tenth deeper",
         MadeAtOrigin<SwayingColumn>([](SwayingColumn& e) { e.Flip = Flipped; }),
         [](const Enemy& f) {
             // The segments sit at -140, -84, -28, 28 and 84 from the cursor. Each is 15 * 4 = 60
             // high but only 56 further down, so neighbours overlap by 4.
             std::vector<ExpectedDraw> out;
             for (int i = 0; i < 5; ++i) {
                 ExpectedDraw d = SheetCell(f, CursorWhole + V(0, 56.0f * static_cast<float>(i) - 140), R(0, 0, 19, 15),
                                            V(10, 1), Flipped);
                 // The first segment keeps the foe's depth and the fifth is 0.4 below it; dividing
                 // by 10.0f keeps the fraction.
                 d.Depth = f.Depth - static_cast<float>(i) / 10.0f;
                 out.push_back(d);
             }
             return out;
         }},
        {"ShieldedWalker facing left: 22 to the left",
         MadeAtOrigin<ShieldedWalker>([](ShieldedWalker& e) { e.Facing = -1; }),
         [](const Enemy& f) {
             // Facing moves the piece from one side to the other but does not mirror it, so no
             // flip is expected in either of the two cases.
             return std::vector{SheetCell(f, CursorWhole + V(-22, -26), R(0, 0, 48, 32), V(24, 16))};
         }},
        {"ShieldedWalker facing right", MadeAtOrigin<ShieldedWalker>([](ShieldedWalker& e) { e.Facing = 1; }),
         [](const Enemy& f) {
             return std::vector{SheetCell(f, CursorWhole + V(22, -26), R(0, 0, 48, 32), V(24, 16))};
         }},
        {"Foe113", MadeAtOrigin<WanderingDrone>([](WanderingDrone& e) {
             e.Frame = 1;
             e.Flip = Flipped;
         }),
         [](const Enemy& f) { return std::vector{SheetCell(f, CursorPoint, R(20, 0, 20, 27), V(10, 13), Flipped)}; }},
        {"HatchCarrier: 32 above", MadeAtOrigin<HatchCarrier>([](HatchCarrier& e) {
             e.Frame = 1;
             e.Flip = Flipped;
         }),
         [](const Enemy& f) {
             // Lifted from the exact cursor point, fractions kept, unlike the walker above it in
             // the table. Frame 1 is the second cell of 47.
             return std::vector{SheetCell(f, CursorPoint + V(0, -32), R(47, 0, 47, 39), V(23, 19), Flipped)};
         }},
        {"Foe115", MadeAtOrigin<CarrierMinion>([](CarrierMinion& e) {
             e.Frame = 1;
             e.Flip = Flipped;
         }),
         [](const Enemy& f) { return std::vector{SheetCell(f, CursorPoint, R(8, 0, 8, 10), V(4, 5), Flipped)}; }},
        {"ArmouredGunner: the row of its state, 3 as made",
         MadeAtOrigin<ArmouredGunner>([](ArmouredGunner& e) { e.Frame = 1; }),
         [](const Enemy& f) { return std::vector{SheetCell(f, CursorWhole, R(50, 3 * 38, 50, 38), V(25, 19))}; }},
        {"FallingCrate: its random cell", MadeAtOrigin<FallingCrate>(),
         [](const Enemy& f) {
             // The cell is chosen at random when the crate is made, so it is read back from the
             // foe and not fixed here: variant 2 would start at x 32.
             const int v = dynamic_cast<const FallingCrate&>(f).Variant;
             return std::vector{SheetCell(f, CursorPoint, R(v * 16, 0, 16, 16), V(8, 8))};
         }},
        {"Foe119", MadeAtOrigin<FixedTurret>(),
         [](const Enemy& f) { return std::vector{SheetCell(f, CursorPoint, R(0, 0, 36, 26), V(26, 20))}; }},
        {"ShuttleHazard", MadeAtOrigin<ShuttleHazard>(),
         [](const Enemy& f) { return std::vector{SheetCell(f, CursorPoint, R(0, 0, 23, 14), V(12, 7))}; }},
        {"BeamDrone: its second cell", MadeAtOrigin<BeamDrone>(),
         [](const Enemy& f) { return std::vector{SheetCell(f, CursorWhole, R(22, 0, 22, 15), V(11, 8))}; }},
        {"LevelGunner: frame and state", MadeAtOrigin<LevelGunner>([](LevelGunner& e) {
             // Frame is the column and Row the row of 40 by 40 cells, so 2 and 1 give (80, 40).
             e.Frame = 2;
             e.Row = 1;
         }),
         [](const Enemy& f) {
             ExpectedDraw d = SheetCell(f, CursorPoint, R(80, 40, 40, 40), V(20, 20));
             d.Texture = AnyTexture;  // fetched from the registry by its sheet name
             return std::vector{d};
         }},
        {"BossGunner: frame and state", MadeAtOrigin<BossGunner>([](BossGunner& e) {
             e.Frame = 3;
             e.Row = 2;
         }),
         [](const Enemy& f) {
             // Frame 3 and Row 2 give (120, 80), with the origin at the centre of the cell.
             ExpectedDraw d = SheetCell(f, CursorPoint, R(120, 80, 40, 40), V(20, 20));
             d.Texture = AnyTexture;
             return std::vector{d};
         }},
    };
}

TEST_F(FoeTest, PreviewsDrawEachKindAroundTheCursor) {
    for (const PictureCase& c : PictureCases()) {
        SCOPED_TRACE(c.name);
        std::shared_ptr<Enemy> foe = c.make();
        // The exact point is passed to every kind; cutting off the fractions is left to the kinds
        // that do so, and the table says which.
        const auto got = RecordDraws([&](fw::SpriteBatch& batch) { foe->DrawPreview(batch, CursorPoint); });
        ExpectDraws(got, c.expect(*foe));
    }
}

}  // namespace
}  // namespace game::test
