// Drawing tests: what one call draws into a recording batch, and the draws it should make,
// compared field by field.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "fw/SpriteBatch.h"

namespace game::test {

// One draw as it should be made (scale 4 and depth 1 unless a case says otherwise).
struct ExpectedDraw {
    std::string Texture;
    fw::Vector2 Position;
    std::optional<fw::Rectangle> Source;
    fw::Color Color;
    float Rotation = 0.0f;
    fw::Vector2 Origin{};
    fw::Vector2 Scale{4.0f, 4.0f};
    fw::SpriteEffects Effects = fw::SpriteEffects::None;
    float Depth = 1.0f;
};

// A texture name that matches any texture (for sheets fetched by a name the test does not know).
inline const std::string AnyTexture = "*";

// The draws one call makes (the call gets a begun recording batch).
template <class DrawCall>
std::vector<fw::DrawRecord> RecordDraws(DrawCall draw) {
    fw::SpriteBatch batch(nullptr);
    batch.SetRecording(true);
    batch.Begin();
    draw(batch);
    batch.End();
    return batch.Recorded();
}

inline void ExpectDraws(const std::vector<fw::DrawRecord>& got, const std::vector<ExpectedDraw>& want) {
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i) {
        SCOPED_TRACE("draw " + std::to_string(i) + " of " + want[i].Texture);
        const fw::DrawRecord& g = got[i];
        const ExpectedDraw& w = want[i];
        if (w.Texture != AnyTexture) {
            EXPECT_EQ(g.Texture, w.Texture);
        }
        EXPECT_NEAR(g.Position.X, w.Position.X, 1e-3f);
        EXPECT_NEAR(g.Position.Y, w.Position.Y, 1e-3f);
        EXPECT_EQ(g.Source, w.Source);
        EXPECT_EQ(g.Color, w.Color);
        EXPECT_NEAR(g.Rotation, w.Rotation, 1e-5f);
        EXPECT_EQ(g.Origin, w.Origin);
        EXPECT_NEAR(g.Scale.X, w.Scale.X, 1e-5f);
        EXPECT_NEAR(g.Scale.Y, w.Scale.Y, 1e-5f);
        EXPECT_EQ(g.Effects, w.Effects);
        EXPECT_EQ(g.Depth, w.Depth);
    }
}

}  // namespace game::test
