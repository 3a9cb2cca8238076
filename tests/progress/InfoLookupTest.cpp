/*
 * Checks which ids InfoLookup knows and what it leaves in its output strings.
 */
#include <gtest/gtest.h>

#include "progress/InfoLookup.h"

namespace {

TEST(InfoLookupTest, KnownIdsHaveNamesOthersLeaveOutputsEmpty) {
    int known = 0;
    for (int id = -1; id < 70; ++id) {
        // Both strings start filled, so an unknown id passes only if Get clears them; leaving them
        // untouched would fail.
        std::string name = "old", description = "old";
        const bool found = game::InfoLookup::Get(id, name, description);
        known += found;
        EXPECT_EQ(found, !name.empty()) << id;
        EXPECT_EQ(found, !description.empty()) << id;
    }
    EXPECT_EQ(known, 45);
    std::string name, description;
    for (int id : {16, 25, 58}) EXPECT_FALSE(game::InfoLookup::Get(id, name, description)) << id;
    std::string a, b, unused;
    game::InfoLookup::Get(36, a, unused);
    game::InfoLookup::Get(37, b, unused);
    EXPECT_EQ(a, b);
}

}  // namespace
