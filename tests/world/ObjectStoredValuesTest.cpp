// Stored names against fields: each name a level file keeps reads into its own field and is written
// from it, and a value the file leaves out is the one the kind is made with.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "level/LevelKeys.h"
#include "level/LevelTestSupport.h"
#include "names/KindNames.h"
#include "objects/features/FoeWaveSpawner.h"
#include "objects/structures/PhasingBlock.h"
#include "world/LevelObjectWriter.h"

namespace game {
namespace {

std::shared_ptr<LevelObject> ReadOne(const std::string& kind,
                                     const std::vector<std::pair<std::string, std::string>>& properties) {
    test::LevelFile file;
    file.Objects = test::Object(kind, 32, 32, properties);
    auto level = test::LoadLevel(file);
    if (!level) return nullptr;
    for (const auto& o : level->Objects)
        if (o->Kind == kind) return o;
    return nullptr;
}

std::string WrittenUnder(const LevelObject& object, const std::string& name) {
    for (const auto& [n, value] : LevelObjectWriter::Properties(object))
        if (n == name) return value;
    return "(not written)";
}

int AppearAt(const LevelObject& o) { return dynamic_cast<const PhasingBlock&>(o).AppearAt; }
int VanishAt(const LevelObject& o) { return dynamic_cast<const PhasingBlock&>(o).VanishAt; }
int CycleLength(const LevelObject& o) { return dynamic_cast<const PhasingBlock&>(o).CycleLength; }
int RangeX(const LevelObject& o) { return dynamic_cast<const FoeWaveSpawner&>(o).TriggerHalfWidth; }
int RangeY(const LevelObject& o) { return dynamic_cast<const FoeWaveSpawner&>(o).TriggerDepth; }

struct NameCase {
    const char* Kind;
    const char* Name;
    int (*Field)(const LevelObject&);
    int Made;  // the value the kind is made with
};

// Each with a value of its own in one file, so that two names read or written the wrong way round show.
const std::vector<NameCase>& Cases() {
    static const std::vector<NameCase> Table{
        {kind::KindBreakableObject, key::KeyBreakFirstStep, AppearAt, 2},
        {kind::KindBreakableObject, key::KeyBreakSecondStep, VanishAt, 4},
        {kind::KindBreakableObject, key::KeyBreakStepCount, CycleLength, 4},
        {kind::KindFoeWaveSpawner, key::KeyWaveRangeX, RangeX, 300},
        {kind::KindFoeWaveSpawner, key::KeyWaveRangeY, RangeY, 300},
    };
    return Table;
}

TEST(ObjectStoredValuesTest, EachStoredNameReadsIntoItsFieldAndIsWrittenFromIt) {
    std::vector<std::pair<std::string, std::string>> phasing, wave;
    for (size_t i = 0; i < Cases().size(); ++i) {
        const NameCase& c = Cases()[i];
        auto& file = std::string(c.Kind) == kind::KindBreakableObject ? phasing : wave;
        file.emplace_back(c.Name, std::to_string(10 + i));
    }
    for (size_t i = 0; i < Cases().size(); ++i) {
        const NameCase& c = Cases()[i];
        SCOPED_TRACE(std::string(c.Kind) + " " + c.Name);
        auto object = ReadOne(c.Kind, std::string(c.Kind) == kind::KindBreakableObject ? phasing : wave);
        ASSERT_NE(object, nullptr);
        EXPECT_EQ(c.Field(*object), static_cast<int>(10 + i));
        EXPECT_EQ(WrittenUnder(*object, c.Name), std::to_string(10 + i));
    }
}

TEST(ObjectStoredValuesTest, AValueTheFileLeavesOutIsTheOneTheKindIsMadeWith) {
    for (const NameCase& c : Cases()) {
        SCOPED_TRACE(std::string(c.Kind) + " " + c.Name);
        auto object = ReadOne(c.Kind, {});
        ASSERT_NE(object, nullptr);
        EXPECT_EQ(c.Field(*object), c.Made);
        EXPECT_EQ(WrittenUnder(*object, c.Name), std::to_string(c.Made));
    }
}

}  // namespace
}  // namespace game
