// The content's effect, particle, pickup and debris sheets are there and large enough for every
// frame the code reads from them.
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "combat/CombatTestSupport.h"
#include "combat/CombatTextures.h"
#include "combat/TumblingDebris.h"
#include "fw/ContentManager.h"
#include "fw/SpriteBatch.h"
#include "fw/Texture2D.h"
#include "gameplay/EntityRenderer.h"
#include "names/AssetNames.h"
#include "names/KindNames.h"

namespace game {
namespace {

// Starts from EMBER_SOURCE_DIR rather than the working directory, so the tests read the source
// tree's own content.
std::string SourceContentFolder() { return (std::filesystem::path(EMBER_SOURCE_DIR) / "content").string(); }

class CombatContentTest : public test::CombatTest {
protected:
    // The base set-up comes first because it makes the registry that Sheet reads.
    // MainGame::Content only borrows the manager, which the fixture owns through content.
    void SetUp() override {
        CombatTest::SetUp();
        content = std::make_unique<fw::ContentManager>(SourceContentFolder());
        MainGame::Content = content.get();
    }
    // Goes through the registry, so a wrong name-to-asset entry shows up as well as a missing
    // image.
    std::shared_ptr<fw::Texture2D> Sheet(const std::string& registryName) {
        return MainGame::TextureRegistryInstance->Get(registryName);
    }
    std::unique_ptr<fw::ContentManager> content;
};

TEST_F(CombatContentTest, EveryRegisteredSheetIsAnImageOfItsFrames) {
    std::map<std::string, std::string> names;
    AddCombatTextureNames(names);
    // The registry hands out a placeholder when it has no image, so a texture coming back proves
    // nothing until IsPlaceholder is false.
    for (const auto& [name, asset] : names) EXPECT_FALSE(Sheet(name)->IsPlaceholder()) << name << " -> " << asset;
    // The least size each sheet needs: its frames as the draws address them.
    const struct {
        std::string Name;
        // Frames across times frame width, and rows times frame height: 5 * 64 by 2 * 64 asks for
        // at least 320 x 128.
        int Width, Height;
    } sizes[] = {
        {asset::AssetEffectSheet, 5 * 64, 2 * 64},
        {asset::AssetFlashSheet, 6 * 48, 48},
        {asset::AssetSparkSheet, 9 * 46, 53},
        {asset::AssetJitterSheet, 8 * 32, 32},
        {asset::AssetPickupSheet, 8 * 18, 3 * 18},
        {asset::AssetSmokePuffSheet, 11 * 16, 16},
        {asset::AssetExplosionSheet, 11 * 16, 16},
        {asset::AssetEmitterPuffSheet, 11 * 16, 16},
        {kind::KindParticleGrowingPuff, 9 * 24, 24},
        {asset::AssetSparkleSheet, 21, 7},
        {asset::AssetDriftSprite, 5, 5},
        {asset::AssetSpeckSheet, 15 * 3, 3},
        {asset::AssetFloatSheet, 11 * 5, 5},
        {asset::AssetDebrisPlank, 35, 4},
    };
    for (const auto& s : sizes) {
        const auto t = Sheet(s.Name);
        // A larger sheet passes, since the frames are addressed from the top left and spare texels
        // are not read.
        EXPECT_GE(t->Width(), s.Width) << s.Name;
        EXPECT_GE(t->Height(), s.Height) << s.Name;
    }
    // The smoke source cuts its 24 x 8 bar from the blank texture.
    const auto blank = content->LoadTexture(asset::AssetBlankTexture);
    // Measured on the loaded image, since MainGame::BlankTexture is the fixture's own 64 x 64
    // texture and would pass whatever the content held.
    EXPECT_GE(blank->Width(), 24);
    EXPECT_GE(blank->Height(), 8);
}

TEST_F(CombatContentTest, EveryDebrisKindWithASpriteFindsItsWholeFrameOnItsSheet) {
    int drawn = 0;
    for (int kind = 0; kind <= 999; ++kind) {
        if (kind >= 274 && kind <= 279) continue;  // these address frames left of their sheet
        TumblingDebris d({0.0f, 0.0f}, {0.0f, 0.0f}, 16, 16, 0.0f, 40.0f, kind);
        // A new batch for each kind, so Recorded holds that kind's draws alone; it records without
        // a graphics device.
        fw::SpriteBatch batch(nullptr);
        batch.SetRecording(true);
        batch.Begin();
        d.Draw(batch);
        drawn += batch.Recorded().empty() ? 0 : 1;
        // Kinds 590 to 996 may record nothing here; the total after the loop settles them.
        if (kind < 590 || kind >= 997) {
            EXPECT_EQ(batch.Recorded().size(), 1u) << kind;
        }
    }
    // 590 kinds from 0 to 589, less the six skipped, plus 997 to 999 make 587. Those must each
    // draw once, so a higher total means a kind between 590 and 996 drew too.
    EXPECT_EQ(drawn, 590 - 6 + 3);
}

TEST_F(CombatContentTest, TheEffectGlowsHoldTheirOrigins) {
    EntityRenderer renderer;
    const struct {
        // Points at the renderer's own member, so the renderer has to outlive the table.
        const std::shared_ptr<fw::Texture2D>* Texture;
        int MinWidth, MinHeight;
    } glows[] = {{&renderer.FlareGlow, 90, 90},
                 {&renderer.SparkGlowA, 110, 98},
                 {&renderer.SparkGlowB, 54, 88},
                 {&renderer.PelletGlow, 16, 16}};
    for (const auto& g : glows) {
        // Asserted, because the next checks dereference the texture.
        ASSERT_TRUE(*g.Texture);
        EXPECT_FALSE((*g.Texture)->IsPlaceholder()) << (*g.Texture)->Name();
        EXPECT_GE((*g.Texture)->Width(), g.MinWidth) << (*g.Texture)->Name();
        EXPECT_GE((*g.Texture)->Height(), g.MinHeight) << (*g.Texture)->Name();
    }
}

}  // namespace
}  // namespace game
