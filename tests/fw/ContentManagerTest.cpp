/*
 * Exercises ContentManager against real files in temporary folders: how a name becomes a path,
 * what a failed load returns, and how loaded assets are shared. A name goes through the path check
 * first, then to a file under the root, and the loaded object is handed out again for later
 * requests. Failures still give a usable object and report themselves in the log, which is why
 * LogCapture is set up before the loads whose lines are counted.
 */
#include <fstream>
#include <thread>

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include "GlTestEnvironment.h"
#include "fw/ContentManager.h"
#include "fw/Effect.h"
#include "fw/SpriteFont.h"
#include "fw/Texture2D.h"

namespace {

using fw::ContentManager;

TEST(ContentManager, AssetNamesMayNotLeaveTheRoot) {
    struct Case {
        const char* Name;
        bool Safe;
    } cases[] = {
        {"Textures/Player", true},
        {"blank", true},
        {"a.b/c", true},
        {"", false},
        {"../secret", false},
        {"Textures/../../x", false},
        {"/etc/passwd", false},
        {"a//b", false},
        {"a/./b", false},
        {"a\\b", false},
        {"a/", false},
        {"C:/x", false},
    };
    ContentManager content("root");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(ContentManager::IsSafeAssetName(c.Name), c.Safe);
        // An empty path is how ResolvePath reports a refused name, so it has to agree with
        // IsSafeAssetName in both directions.
        EXPECT_EQ(content.ResolvePath(c.Name, ".png").empty(), !c.Safe);
    }
    EXPECT_EQ(content.ResolvePath("Textures/Player", ".png"), "root/Textures/Player.png");
}

TEST(ContentManager, MissingTextureGivesThePlaceholderAndOneLogLine) {
    fwtest::TempDir dir;
    ContentManager content(dir.Path().string());
    fwtest::LogCapture log;
    auto first = content.LoadTexture("Textures/NotThere");
    auto again = content.Load<fw::Texture2D>("Textures/NotThere");
    // The log count at the end covers the load after this call too, so the memory of an already
    // reported name has to outlive Unload.
    content.Unload();
    auto afterUnload = content.LoadTexture("Textures/NotThere");
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->IsPlaceholder());
    EXPECT_EQ(first, again);
    EXPECT_TRUE(afterUnload->IsPlaceholder());
    EXPECT_EQ(log.Count("Textures/NotThere"), 1);
}

TEST(ContentManager, EscapingNamesAreRefusedWithAPlaceholder) {
    fwtest::TempDir dir;
    // The root is a subfolder, so "../outside" would name the PNG written below if the check let
    // it through.
    std::filesystem::create_directories(dir.Path() / "content");
    // A real image just outside the root must stay out of reach.
    auto px = std::vector<fw::Color>(4, fw::Color::Red());
    // The pitch is 2 pixels * 4 bytes = 8. The surface borrows px's memory instead of copying it,
    // so px must live until the surface is freed.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(px.data(), 2, 2, 32, 8, SDL_PIXELFORMAT_RGBA32);
    ASSERT_EQ(IMG_SavePNG(s, (dir.Path() / "outside.png").string().c_str()), 0);
    SDL_FreeSurface(s);
    ContentManager content((dir.Path() / "content").string());
    fwtest::LogCapture log;
    auto tex = content.LoadTexture("../outside");
    EXPECT_TRUE(tex->IsPlaceholder());
    // Counted before the effect is requested, because refusing that name may log a line of its
    // own.
    EXPECT_EQ(log.Count("leaves the content folder"), 1);
    auto effect = content.LoadEffect("/abs/Composite");
    ASSERT_TRUE(effect);
    // A refused effect name still yields an object with at least three passes, so callers that
    // pick a pass by index keep working.
    EXPECT_GE(effect->PassCount(), 3);
}

TEST(ContentManager, LoadsOncePerNameFromAnyThread) {
    fwtest::TempDir dir;
    std::filesystem::create_directories(dir.Path() / "Textures");
    auto px = std::vector<fw::Color>(6, fw::Color::Blue());
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(px.data(), 3, 2, 32, 12, SDL_PIXELFORMAT_RGBA32);
    ASSERT_EQ(IMG_SavePNG(s, (dir.Path() / "Textures" / "Tile.png").string().c_str()), 0);
    SDL_FreeSurface(s);
    ContentManager content(dir.Path().string());
    std::shared_ptr<fw::Texture2D> results[4];
    std::vector<std::thread> threads;
    // Each thread writes only its own array slot, so the slots need no lock; the joins below must
    // finish before any slot is read.
    for (auto& r : results) threads.emplace_back([&content, &r] { r = content.LoadTexture("Textures/Tile"); });
    for (auto& t : threads) t.join();
    ASSERT_TRUE(results[0]);
    EXPECT_FALSE(results[0]->IsPlaceholder());
    EXPECT_EQ(results[0]->Width(), 3);
    EXPECT_EQ(results[0]->Height(), 2);
    // Comparing shared_ptrs compares addresses: four racing requests must end with one texture,
    // not four equal copies.
    for (auto& r : results) EXPECT_EQ(r, results[0]);
}

TEST(ContentManager, FontsAndEffectsComeFromTheirFiles) {
    fwtest::TempDir dir;
    std::filesystem::create_directories(dir.Path() / "Fonts");
    std::filesystem::create_directories(dir.Path() / "Effects");
    // The temporary stream closes at the end of the statement, so the file is complete on disk
    // before anything loads it.
    std::ofstream(dir.Path() / "Fonts" / "Main.font") << "face=DejaVuSansMono.ttf size=18\n";
    std::ofstream(dir.Path() / "Effects" / "Two.fx")
        << "out vec4 FragColor;\n// pass 0\nvoid main() { FragColor = vec4(1.0); }\n"
           "// pass 1\nvoid main() { FragColor = vec4(0.0); }\n";
    ContentManager content(dir.Path().string());
    auto font = content.Load<fw::SpriteFont>("Fonts/Main");
    ASSERT_TRUE(font);
    // A monospaced face: every character advances the same.
    EXPECT_FLOAT_EQ(font->MeasureString("iiii").X, font->MeasureString("WWWW").X);
    EXPECT_EQ(content.LoadFont("Fonts/Main"), font);
    auto effect = content.Load<fw::Effect>("Effects/Two");
    ASSERT_TRUE(effect);
    EXPECT_EQ(effect->PassCount(), 2);
    EXPECT_EQ(content.LoadEffect("Effects/Two"), effect);
}

// Three composite passes and the bloom passes of the two lit ones.
TEST(ContentManager, TheGameCompositeEffectHasFivePassesThatCompile) {
    // Compiling GLSL needs a live GL context, so the device is requested before the effect is
    // loaded.
    fwtest::Gl::Device();
    ContentManager content(std::string(EMBER_SOURCE_DIR) + "/content");
    fwtest::LogCapture log;
    auto effect = content.LoadEffect("Effects/Composite");
    ASSERT_TRUE(effect);
    ASSERT_EQ(effect->PassCount(), 5);
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(effect->PassCompiles(i)) << "pass " << i;
    EXPECT_EQ(log.Lines().size(), 0u);
}

}  // namespace
