/*
 * Checks what the decoration catalogue hands out: the size, rate, frames and texture of a kind,
 * the fallback for a name it does not know, and the editor's list. Create takes a kind name and
 * returns a fresh decoration, while the texture behind it comes from a static cache in MainGame.
 * Comparing texture pointers and texture names therefore shows which requests share a cache entry.
 */
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "fw/Texture2D.h"
#include "level/LevelTestSupport.h"
#include "names/KindNames.h"
#include "world/DecorCatalog.h"

namespace game {
namespace {

class DecorCatalogTest : public ::testing::Test {
protected:
    test::LogCapture log;
};

TEST_F(DecorCatalogTest, ConfiguredKindsTakeTheirTableRow) {
    auto a = DecorCatalog::Create(kind::KindDecor09);
    auto b = DecorCatalog::Create(kind::KindDecor09);
    EXPECT_EQ(a->Kind, kind::KindDecor09);
    EXPECT_EQ(a->FrameWidth, 68);
    EXPECT_EQ(a->FrameHeight, 43);
    EXPECT_EQ(a->FramesPerSecond, 4.0f);
    EXPECT_EQ(a->FrameCount, 0);
    EXPECT_EQ(a->Texture, b->Texture);
    EXPECT_EQ(a->Texture->Name(), std::string("decor/") + kind::KindDecor09);
    auto strip = DecorCatalog::Create(kind::KindSceneryMistBand);
    EXPECT_EQ(strip->FrameCount, 26);
    EXPECT_EQ(strip->Frames.size(), 26u);
    for (const DecorKindRow& row : DecorKindRows) {
        auto d = DecorCatalog::Create(row.Name);
        EXPECT_EQ(d->Kind, row.Name);
        EXPECT_EQ(d->FrameWidth, row.FrameWidth) << row.Name;
        // A FrameCount of 0, as the first kind has, counts as one frame here, so each row needs at
        // least one cell.
        EXPECT_LE(std::max(d->FrameCount, 1), row.Cells) << row.Name;
    }
}

TEST_F(DecorCatalogTest, UnknownNamesGiveADefaultDecorationOfNoSize) {
    // The order matters: the texture name checked last is that of the first name here, so swapping
    // the two would break it.
    for (const char* name : {kind::KindDecor16, "NoSuchDecor"}) {
        auto d = DecorCatalog::Create(name);
        EXPECT_EQ(d->Kind, kind::KindDecorDefault) << name;
        EXPECT_EQ(d->FrameWidth, 0);
        EXPECT_EQ(d->FrameHeight, 0);
    }
    // Both share the texture cached under the default kind, loaded by the first requested name.
    EXPECT_EQ(DecorCatalog::Create("Other")->Texture->Name(), std::string("decor/") + kind::KindDecor16);
}

TEST_F(DecorCatalogTest, TheSceneryNamedKindDrawsFromThePropFolderUncached) {
    auto d = DecorCatalog::Create(kind::KindSceneryPropAsDecor);
    EXPECT_EQ(d->Texture->Name(), std::string("props/") + kind::KindSceneryPropAsDecor);
    // Looked up after Create, so a count of 0 shows that making the decoration added no entry
    // under its name.
    EXPECT_EQ(MainGame::DecorTextureCache.count(kind::KindSceneryPropAsDecor), 0u);
}

TEST_F(DecorCatalogTest, TheEditorListRepeatsOneKind) {
    const auto& names = DecorCatalog::Names();
    // A set drops repeats, so a size one below the list's means a single extra entry; the next
    // check places the pair at 6 and 7.
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), names.size() - 1) << "one kind twice";
    EXPECT_EQ(std::string(DecorCatalog::Names()[6]), DecorCatalog::Names()[7]);
    EXPECT_EQ(std::string(DecorCatalog::Names()[26]), kind::KindSceneryPropAsDecor);
    auto preview = DecorCatalog::Preview();
    EXPECT_EQ(preview->Kind, kind::KindDecor23);
    EXPECT_EQ(preview->AlphaHigh, 1);
}

}  // namespace
}  // namespace game
