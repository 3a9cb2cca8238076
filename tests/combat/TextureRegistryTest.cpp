/*
 * Checks that two names with the same path get one shared texture from the registry, and that an
 * unknown name or a null content manager yields a placeholder instead of null.
 */
#include <filesystem>

#include <gtest/gtest.h>

#include "combat/TextureRegistry.h"
#include "fw/ContentManager.h"
#include "fw/Texture2D.h"

namespace {

TEST(TextureRegistryTest, NamesSharingAPathShareTheTexture) {
    game::TextureRegistry registry;
    // Both names must have equal entries here, or the pointer comparison below would test nothing.
    ASSERT_EQ(registry.Keys.at("blank"), registry.Keys.at("pixel"));
    fw::ContentManager content(std::string(EMBER_SOURCE_DIR) + "/content");
    auto a = registry.Get("blank", &content);
    auto b = registry.Get("pixel", &content);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a.get(), b.get());
    EXPECT_FALSE(a->IsPlaceholder());
}

TEST(TextureRegistryTest, UnregisteredNameFallsBackToAVisiblePlaceholder) {
    game::TextureRegistry registry;
    fw::ContentManager content((std::filesystem::temp_directory_path() / "no-such-content-folder").string());
    auto t = registry.Get("never registered", &content);
    ASSERT_NE(t, nullptr);
    EXPECT_TRUE(t->IsPlaceholder());
    EXPECT_TRUE(registry.Get("blank", nullptr)->IsPlaceholder());
}

}  // namespace
