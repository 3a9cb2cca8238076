// A level file with damaged values (tools/tests/fixtures): the reader logs each one it refuses,
// holds or cuts, naming the kind and the property, and the level check lists the same ones.
#include <fstream>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "level/Level.h"
#include "level/LevelTestSupport.h"
#include "world/LevelReader.h"

namespace game {
namespace {

const std::string Fixtures = std::string(EMBER_SOURCE_DIR) + "/tools/tests/fixtures/";

// "Kind Property" for each line the reader logged about a value.
std::set<std::string> Logged(const std::vector<std::string>& lines) {
    std::set<std::string> out;
    for (const std::string& line : lines) {
        const size_t property = line.find(", property '");
        if (property == std::string::npos) continue;
        const size_t kindEnd = line.rfind('\'', property - 1);
        const size_t kindStart = line.rfind('\'', kindEnd - 1);
        const size_t nameStart = property + std::string(", property '").size();
        const std::string kind = line.substr(kindStart + 1, kindEnd - kindStart - 1);
        out.insert(kind + " " + line.substr(nameStart, line.find('\'', nameStart) - nameStart));
    }
    return out;
}

TEST(DamagedLevelFileTest, TheReaderLogsEachDamagedValueTheLevelCheckLists) {
    std::set<std::string> expected;
    std::ifstream list(Fixtures + "damaged_properties.expected");
    for (std::string line; std::getline(list, line);)
        if (!line.empty()) expected.insert(line);
    ASSERT_EQ(expected.size(), 10u);
    test::LogCapture log;
    auto level = LevelReader::LoadFile("damaged_properties", Fixtures + "maps/damaged_properties.tmx");
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(Logged(log.Lines()), expected);
}

}  // namespace
}  // namespace game
