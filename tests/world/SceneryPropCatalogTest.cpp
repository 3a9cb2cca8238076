/*
 * Checks that scenery props built by name agree with the catalogue's row table, and covers sizes
 * read out of names, alias rows, shared textures and the fallback for names that make no prop of
 * their own. The tests go through SceneryPropCatalog::Create and compare the prop with its row or
 * with a second prop. Texture comparisons are by pointer, because props of one kind are meant to
 * share one entry of MainGame::SceneryTextureCache.
 */
#include <string>

#include <gtest/gtest.h>

#include "fw/ContentManager.h"
#include "fw/Texture2D.h"
#include "level/LevelTestSupport.h"
#include "names/KindNames.h"
#include "world/SceneryPropCatalog.h"

namespace game {
namespace {

class SceneryPropCatalogTest : public ::testing::Test {
protected:
    test::LogCapture log;
};

TEST_F(SceneryPropCatalogTest, EveryRowIsMadeAsItsTableSays) {
    // Rows marked Unknown must end up with this very texture object, not merely an equal one.
    auto fallback = SceneryPropCatalog::Create(kind::KindSceneryDefault);
    for (int i = 0; i < SceneryRowCount; ++i) {
        const SceneryPropRow& row = SceneryPropRows[static_cast<size_t>(i)];
        auto prop = SceneryPropCatalog::Create(row.Name);
        ASSERT_NE(prop, nullptr) << i;
        // Names() runs parallel to the table, index for index, so a reordered or skipped row shows
        // up here.
        EXPECT_EQ(SceneryPropCatalog::Names()[static_cast<size_t>(i)], std::string(row.Name));
        EXPECT_FALSE(prop->Solid) << i;
        EXPECT_EQ(prop->CollisionWidth, prop->FrameWidth) << i;
        EXPECT_EQ(prop->CollisionHeight, prop->FrameHeight) << i;
        ASSERT_NE(prop->Texture, nullptr) << i;
        // An Unknown row yields the default prop, so its own sizes, counts and depth are not
        // compared.
        if (row.Handling == SceneryRowHandling::Unknown) {
            EXPECT_EQ(prop->Kind, kind::KindSceneryDefault) << i;
            EXPECT_EQ(prop->FrameWidth, 0) << i;
            EXPECT_EQ(prop->Texture, fallback->Texture) << i;
            continue;
        }
        EXPECT_EQ(prop->FrameWidth, row.FrameWidth) << i;
        EXPECT_EQ(prop->FrameHeight, row.FrameHeight) << i;
        EXPECT_EQ(prop->FrameCount, row.FrameCount) << i;
        EXPECT_EQ(prop->FramesPerSecond, row.FramesPerSecond) << i;
        EXPECT_EQ(prop->Depth, row.Depth) << i;
        // Every frame shows a cell the texture holds, and a list is never shorter than the count.
        if (prop->Frames.size() >= 3) {
            EXPECT_LE(prop->FrameCount, static_cast<int>(prop->Frames.size())) << i;
        }
        // A still prop has a frame count of 0, and the lower bound of 1 makes its cell 0 get
        // checked too.
        for (int f = 0; f < std::max(prop->FrameCount, 1); ++f) {
            // Lists of fewer than three entries are not used as cell numbers here; frame f then
            // stands for cell f. With a count of 4 and no list, the last cell tested is 3, so the
            // row needs at least 4 cells.
            int cell = prop->Frames.size() >= 3 ? prop->Frames[static_cast<size_t>(f)] : f;
            EXPECT_LT(cell, row.Cells) << i;
        }
    }
    // A name is not a unique key: two rows carry the same one, and the loop above compares
    // Create's result with both.
    EXPECT_EQ(std::string(SceneryPropRows[15].Name), SceneryPropRows[126].Name);
}

TEST_F(SceneryPropCatalogTest, SizesFromTheName) {
    auto prop = SceneryPropCatalog::Create("still-32x16");
    EXPECT_EQ(prop->FrameWidth, 32);
    EXPECT_EQ(prop->FrameHeight, 16);
    EXPECT_EQ(prop->FrameCount, 0);
    EXPECT_EQ(prop->FramesPerSecond, 0.0f);
    int w = 0;
    int h = 0;
    SceneryPropCatalog::SizeFromName("metalpanel-18x30-still-7x9", w, h);  // a later size wins
    EXPECT_EQ(w, 7);
    EXPECT_EQ(h, 9);
    auto extra = SceneryPropCatalog::Create(SceneryExtraFromName.Name);
    EXPECT_EQ(extra->FrameWidth, 40);
    EXPECT_EQ(extra->FrameHeight, 24);
}

TEST_F(SceneryPropCatalogTest, AliasRowsKeepAnotherKindAndShareItsTexture) {
    auto first = SceneryPropCatalog::Create(SceneryPropRows[138].Name);
    auto second = SceneryPropCatalog::Create(SceneryPropRows[138].Name);
    EXPECT_EQ(first->Kind, std::string("prop138b"));
    EXPECT_EQ(first->Texture, second->Texture);
    // The cache entry is filed under the alias, not under the row name that was asked for.
    EXPECT_EQ(MainGame::SceneryTextureCache.count("prop138b"), 1u);
    EXPECT_EQ(SceneryPropCatalog::Create(SceneryPropRows[139].Name)->Kind, std::string("prop139b"));
}

// A prop of an alias row is written under its alias, so the alias must read back as that row.
TEST_F(SceneryPropCatalogTest, AnAliasReadsBackAsItsRow) {
    for (size_t row : {138u, 139u}) {
        auto made = SceneryPropCatalog::Create(SceneryPropRows[row].Name);
        ASSERT_TRUE(SceneryPropCatalog::Knows(made->Kind)) << made->Kind;
        auto again = SceneryPropCatalog::Create(made->Kind);
        EXPECT_EQ(again->Kind, made->Kind);
        EXPECT_EQ(again->FrameWidth, made->FrameWidth);
        EXPECT_EQ(again->FrameHeight, made->FrameHeight);
        EXPECT_EQ(again->Texture, made->Texture);
    }
}

TEST_F(SceneryPropCatalogTest, PropsOfOneKindShareOneTextureAndAMissingOneIsAPlaceholderLoggedOnce) {
    test::TempDir empty;
    // An empty directory as content root means the texture file for prop099 cannot be found.
    fw::ContentManager content(empty.Path().string());
    MainGame::Content = &content;
    auto a = SceneryPropCatalog::Create("prop099");
    auto b = SceneryPropCatalog::Create("prop099");
    EXPECT_EQ(a->Texture, b->Texture);
    EXPECT_TRUE(a->Texture->IsPlaceholder());
    EXPECT_EQ(log.Count("props/prop099"), 1);
}

TEST_F(SceneryPropCatalogTest, UnknownNamesGiveTheInvisibleDefaultProp) {
    // Three cases must end alike: an empty name, a name in no row, and a row that is listed yet
    // gives the default prop.
    for (const char* name : {"", "NoSuchProp", SceneryPropRows[12].Name}) {
        auto prop = SceneryPropCatalog::Create(name);
        EXPECT_EQ(prop->Kind, kind::KindSceneryDefault) << name;
        EXPECT_EQ(prop->FrameWidth, 0);
        EXPECT_EQ(prop->FrameCount, 0);
        EXPECT_EQ(prop->Depth, 11.0f);
    }
}

}  // namespace
}  // namespace game
