#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "level/Level.h"

namespace game {
namespace {

// The rows of the table of written names and the level files they name, which the world check's
// tests read too.
std::vector<std::pair<std::string, std::string>> SpelledRows() {
    std::ifstream in(std::string(EMBER_SOURCE_DIR) + "/tools/tests/fixtures/level_names.txt");
    std::vector<std::pair<std::string, std::string>> rows;
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') continue;
        const size_t tab = line.find('\t');
        if (tab != std::string::npos) rows.emplace_back(line.substr(0, tab), line.substr(tab + 1));
    }
    return rows;
}

TEST(LevelNameTest, EveryWrittenNameNamesTheLevelFileTheWorldCheckReadsItAs) {
    const auto rows = SpelledRows();
    ASSERT_GE(rows.size(), 5u);
    for (const auto& [written, file] : rows) {
        EXPECT_EQ(Level::WithSuffix(written), file) << written;
        // Both spellings of one level have one stem.
        EXPECT_EQ(Level::Stem(written), Level::Stem(file)) << written;
    }
}

}  // namespace
}  // namespace game
