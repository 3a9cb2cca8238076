// The foe editor's previews of the foes that stand in one piece or a few: each kind's cells, origins,
// places, flips and depths around the cursor point, read from a recording batch.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "EnemyTestSupport.h"
#include "ExpectedDraws.h"
#include "enemies/foes1/FallingCrate.h"
#include "enemies/foes1/Flyer.h"
#include "enemies/foes1/FlyerNest.h"
#include "enemies/foes1/Foe105.h"
#include "enemies/foes1/Foe107.h"
#include "enemies/foes1/Foe108.h"
#include "enemies/foes1/Foe110.h"
#include "enemies/foes1/Foe113.h"
#include "enemies/foes1/Foe114.h"
#include "enemies/foes1/Foe115.h"
#include "enemies/foes1/Foe116.h"
#include "enemies/foes1/Foe119.h"
#include "enemies/foes1/Foe122.h"
#include "enemies/foes1/Foe123.h"
#include "enemies/foes1/Foe124.h"
#include "enemies/foes1/ShuttleHazard.h"
#include "fw/Texture2D.h"

namespace game::test {
namespace FoePreviewTestFile {
namespace {

const fw::Vector2 kFpAt(300.6f, 200.4f);     // the cursor point
const fw::Vector2 kFpWhole(300.0f, 200.0f);  // ...truncated
constexpr auto kFpFlip = fw::SpriteEffects::FlipHorizontally;

struct FoePreviewCase {
    const char* name;
    std::function<std::shared_ptr<Enemy>()> make;
    std::function<std::vector<ExpectedDraw>(const Enemy&)> expect;
};

// One cell of the foe's own sheet, white, at its draw depth.
ExpectedDraw FpCell(const Enemy& foe, fw::Vector2 at, fw::Rectangle source, fw::Vector2 origin,
                    fw::SpriteEffects flip = fw::SpriteEffects::None) {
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
std::function<std::shared_ptr<Enemy>()> FpMade(std::function<void(T&)> set = nullptr) {
    return [set] {
        auto foe = std::make_shared<T>(fw::Vector2(0.0f, 0.0f));
        if (set) set(*foe);
        return std::shared_ptr<Enemy>(foe);
    };
}

std::vector<FoePreviewCase> FoePreviewCases() {
    using V = fw::Vector2;
    using R = fw::Rectangle;
    return {
        {"Flyer", FpMade<Flyer>(),
         [](const Enemy& f) { return std::vector{FpCell(f, kFpAt, R(0, 0, 9, 9), V(4, 4))}; }},
        {"FlyerNest: two end parts, the right one mirrored", FpMade<FlyerNest>([](FlyerNest& n) { n.Size.X = 101.0f; }),
         [](const Enemy& f) {
             return std::vector{FpCell(f, kFpAt + V(-(50 + 36), -36), R(0, 0, 9, 18), V(0, 0)),
                                FpCell(f, kFpAt + V(50, -36), R(0, 0, 9, 18), V(0, 0), kFpFlip)};
         }},
        {"Foe105", FpMade<Foe105>([](Foe105& e) { e.Frame = 2; }),
         [](const Enemy& f) { return std::vector{FpCell(f, kFpAt, R(66, 0, 33, 27), V(15, 13))}; }},
        {"Foe107: its pose row, ahead and above", FpMade<Foe107>([](Foe107& e) {
             e.Frame = 1;
             e.Stage = 1;
             e.Flip = kFpFlip;
         }),
         [](const Enemy& f) {
             return std::vector{FpCell(f, kFpWhole + V(20, -32), R(69, 52, 69, 52), V(35, 26), kFpFlip)};
         }},
        {"Foe108: five segments, each a tenth deeper", FpMade<Foe108>([](Foe108& e) { e.Flip = kFpFlip; }),
         [](const Enemy& f) {
             std::vector<ExpectedDraw> out;
             for (int i = 0; i < 5; ++i) {
                 ExpectedDraw d = FpCell(f, kFpWhole + V(0, 56.0f * static_cast<float>(i) - 140), R(0, 0, 19, 15),
                                         V(10, 1), kFpFlip);
                 d.Depth = f.Depth - static_cast<float>(i) / 10.0f;
                 out.push_back(d);
             }
             return out;
         }},
        {"Foe110 facing left: 22 to the left", FpMade<Foe110>([](Foe110& e) { e.Facing = -1; }),
         [](const Enemy& f) { return std::vector{FpCell(f, kFpWhole + V(-22, -26), R(0, 0, 48, 32), V(24, 16))}; }},
        {"Foe110 facing right", FpMade<Foe110>([](Foe110& e) { e.Facing = 1; }),
         [](const Enemy& f) { return std::vector{FpCell(f, kFpWhole + V(22, -26), R(0, 0, 48, 32), V(24, 16))}; }},
        {"Foe113", FpMade<Foe113>([](Foe113& e) {
             e.Frame = 1;
             e.Flip = kFpFlip;
         }),
         [](const Enemy& f) { return std::vector{FpCell(f, kFpAt, R(20, 0, 20, 27), V(10, 13), kFpFlip)}; }},
        {"Foe114: 32 above", FpMade<Foe114>([](Foe114& e) {
             e.Frame = 1;
             e.Flip = kFpFlip;
         }),
         [](const Enemy& f) {
             return std::vector{FpCell(f, kFpAt + V(0, -32), R(47, 0, 47, 39), V(23, 19), kFpFlip)};
         }},
        {"Foe115", FpMade<Foe115>([](Foe115& e) {
             e.Frame = 1;
             e.Flip = kFpFlip;
         }),
         [](const Enemy& f) { return std::vector{FpCell(f, kFpAt, R(8, 0, 8, 10), V(4, 5), kFpFlip)}; }},
        {"Foe116: the row of its state, 3 as made", FpMade<Foe116>([](Foe116& e) { e.Frame = 1; }),
         [](const Enemy& f) { return std::vector{FpCell(f, kFpWhole, R(50, 3 * 38, 50, 38), V(25, 19))}; }},
        {"FallingCrate: its random cell", FpMade<FallingCrate>(),
         [](const Enemy& f) {
             const int v = dynamic_cast<const FallingCrate&>(f).Variant;
             return std::vector{FpCell(f, kFpAt, R(v * 16, 0, 16, 16), V(8, 8))};
         }},
        {"Foe119", FpMade<Foe119>(),
         [](const Enemy& f) { return std::vector{FpCell(f, kFpAt, R(0, 0, 36, 26), V(26, 20))}; }},
        {"ShuttleHazard", FpMade<ShuttleHazard>(),
         [](const Enemy& f) { return std::vector{FpCell(f, kFpAt, R(0, 0, 23, 14), V(12, 7))}; }},
        {"Foe122: its second cell", FpMade<Foe122>(),
         [](const Enemy& f) { return std::vector{FpCell(f, kFpWhole, R(22, 0, 22, 15), V(11, 8))}; }},
        {"Foe123: frame and state", FpMade<Foe123>([](Foe123& e) {
             e.Frame = 2;
             e.Row = 1;
         }),
         [](const Enemy& f) {
             ExpectedDraw d = FpCell(f, kFpAt, R(80, 40, 40, 40), V(20, 20));
             d.Texture = AnyTexture;  // fetched from the registry by its sheet name
             return std::vector{d};
         }},
        {"Foe124: frame and state", FpMade<Foe124>([](Foe124& e) {
             e.Frame = 3;
             e.Row = 2;
         }),
         [](const Enemy& f) {
             ExpectedDraw d = FpCell(f, kFpAt, R(120, 80, 40, 40), V(20, 20));
             d.Texture = AnyTexture;
             return std::vector{d};
         }},
    };
}

TEST_F(FoeTest, PreviewsDrawEachKindAroundTheCursor) {
    for (const FoePreviewCase& c : FoePreviewCases()) {
        SCOPED_TRACE(c.name);
        std::shared_ptr<Enemy> foe = c.make();
        const auto got = RecordDraws([&](fw::SpriteBatch& batch) { foe->DrawPreview(batch, kFpAt); });
        ExpectDraws(got, c.expect(*foe));
    }
}

}  // namespace
}  // namespace FoePreviewTestFile
}  // namespace game::test
