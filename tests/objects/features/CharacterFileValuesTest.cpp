// Values a level file feeds into the characters' indexes: a look outside the sheets and a script
// count beyond the five script ids are held to the nearest end with one log line each, and a pose
// with no animation of its own never walks its frame off the sheet.
#include <memory>
#include <string>

#include "level/LevelKeys.h"
#include "level/LevelTestSupport.h"
#include "names/KindNames.h"
#include "objects/features/ShootableNpc.h"
#include "objects/features/SimpleNpc.h"
#include "objects/features/TalkingNpc.h"
#include "objects/features/WanderingNpc.h"
#include "shell/MainGame.h"

namespace game {
namespace {

std::shared_ptr<Level> ReadOne(const std::string& kind, const std::string& property, const std::string& value) {
    test::LevelFile file;
    file.Objects = test::Object(kind, 10, 10, {{property, value}});
    return test::LoadLevel(file, "values.tmx");
}

TEST(CharacterFileValuesTest, LooksAndScriptCountsAreHeldToTheirRanges) {
    MainGame::ResetSharedState();
    struct Row {
        const char* kind;
        const char* property;
        const char* value;
        int expected;
    } rows[] = {
        {kind::KindTalkingNpc, key::KeyTalkLook, "99", 42},
        {kind::KindTalkingNpc, key::KeyTalkLook, "-3", 0},
        {kind::KindTalkingNpc, key::KeyTalkScriptCount, "9", 5},
        {kind::KindSimpleNpc, key::KeySimpleScriptCount, "-1", 0},
        {kind::KindShootableNpc, key::KeyShootScriptCount, "6", 5},
        {kind::KindWanderingNpc, key::KeyWanderScriptCount, "70", 5},
    };
    for (const Row& row : rows) {
        test::LogCapture log;
        auto level = ReadOne(row.kind, row.property, row.value);
        ASSERT_NE(level, nullptr);
        ASSERT_EQ(level->Objects.size(), 1u);
        EXPECT_EQ(level->LoadWarnings, 1) << row.kind << " " << row.value;
        EXPECT_EQ(log.Lines().size(), 1u) << row.kind << " " << row.value;
        const LevelObject* o = level->Objects[0].get();
        int got = -100;
        if (auto* t = dynamic_cast<const TalkingNpc*>(o))
            got = std::string(row.property) == key::KeyTalkLook ? t->Look : t->ScriptCount;
        if (auto* s = dynamic_cast<const SimpleNpc*>(o)) got = s->ScriptCount;
        if (auto* s = dynamic_cast<const ShootableNpc*>(o)) got = s->ScriptCount;
        if (auto* w = dynamic_cast<const WanderingNpc*>(o)) got = w->ScriptCount;
        EXPECT_EQ(got, row.expected) << row.kind << " " << row.value;
    }
    MainGame::ResetSharedState();
}

TEST(CharacterFileValuesTest, APoseWithoutAWrapOfItsOwnStaysOnItsFirstFrame) {
    MainGame::ResetSharedState();
    struct Row {
        int look, pose, highest;
    } rows[] = {{29, 4, 0}, {30, 2, 0}, {42, 9, 0}, {38, 4, 14}, {13, 6, 7}, {20, 6, 1}};
    for (const Row& row : rows) {
        TalkingNpc npc;
        npc.Look = row.look;
        npc.Pose = row.pose;
        npc.WaitTimer = 100000.0f;  // it stays where it is
        int highest = 0;
        for (int i = 0; i < 400; ++i) {
            fw::GameTime t;
            t.ElapsedGameTime = fw::TimeSpan::FromMilliseconds(200);
            npc.Update(t);
            highest = std::max(highest, npc.Frame);
        }
        EXPECT_EQ(highest, row.highest) << row.look << " " << row.pose;
    }
    MainGame::ResetSharedState();
}

}  // namespace
}  // namespace game
