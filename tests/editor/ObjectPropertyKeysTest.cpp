// The level-object mode's property keys across the kinds: a block acts on every selected object by its
// own class, the class read-outs of fixture objects, and two letters held together acting as the first in
// the kind's order. Each family's own keys are in its file beside this one (characters, doors and
// switches, platforms, elevators and spawners, camera zones and hazards).
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

// The input tables name only the fields a case sets.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

#include "ObjectPropertyKeysTestSupport.h"
#include "editor/ObjectProperties.h"
#include "editor/ReadoutText.h"
#include "names/KindNames.h"
#include "objects/LevelObjectList.h"
#include "objects/features/FoeWaveSpawner.h"
#include "objects/features/ScriptedNpc.h"
#include "objects/features/TalkingNpc.h"
#include "world/LevelObjectCatalog.h"
#include "world/LevelObjectWriter.h"

namespace game::test {
namespace {

using K = fw::Keys;

TEST_F(PropertyKeysTest, BlocksActOnEverySelectedObjectByItsOwnClass) {
    auto npc = LevelObjectCatalog::Create(kind::KindTalkingNpc);
    auto scripted = LevelObjectCatalog::Create(kind::KindScriptedNpc);
    objectlist::Add(*level, npc);
    objectlist::Add(*level, scripted);
    Select({1, 0});
    Frame({.held = {K::X}, .pressed = {K::Up}});
    EXPECT_EQ(As<TalkingNpc>(*npc).AutoScriptId, 1);
    EXPECT_EQ(As<ScriptedNpc>(*scripted).ScriptId, 1);
    Frame({.held = {K::R}, .pressed = {K::Up}});
    EXPECT_EQ(As<ScriptedNpc>(*scripted).TriggerRadius, 310);
    EXPECT_EQ(npc->Position.Y, -4.0f) << "the talking character has no R block: the arrow moves it";
}

struct ReadoutCase {
    const char* kind;
    std::vector<editor::ReadoutLine> lines;  // the class lines expected, in drawing order
};

TEST_F(PropertyKeysTest, ReadoutsOfFixtureObjects) {
    const ReadoutCase cases[] = {
        {kind::KindScriptedNpc, {{55, "Near script: 0"}, {75, "Near radius: 300"}}},
        {kind::KindLevelExitZone,
         {{-345, "Entry: 0"}, {-305, "To: "}, {-265, "Arrive side: 0"}, {-225, "Height: 192"}}},
        {kind::KindLeverPanel, {{-345, "Channel: 0"}, {-225, "On: True"}}},
        {kind::KindTintedPlatform, {{-345, "Width: 128"}}},
        {kind::KindEffectPlatform, {{-345, "Velocity: {X:-1 Y:0}"}}},
        {kind::KindFoeSpawner, {{-345, "Foe: Carrier"}}},
        {kind::KindTouchSpawner,
         {{-345, "Trigger: {X:0 Y:0}"}, {-305, "Clear: {X:0 Y:0}"}, {-265, "Band velocity: {X:1 Y:0}"}}},
        {kind::KindBreakableObject, {{-345, "On at: 2"}, {-305, "Off at: 4"}, {-265, "Cycle: 4"}}},
        {kind::KindTimedInteractiveObject,
         {{-345, "On at: 3"}, {-305, "Off at: 6"}, {-265, "Cycle ticks: 6"}, {-225, "Facing: 1"}}},
        {kind::KindTouchHazard, {}},
        {kind::KindProjectileDeflector, {}},
        {kind::KindFadingCover, {}},
    };
    for (const ReadoutCase& c : cases) {
        auto o = LevelObjectCatalog::Create(c.kind);
        EXPECT_EQ(editor::ClassLines(*o), c.lines) << c.kind;
    }
    auto generator = LevelObjectCatalog::Create(kind::KindPlatformGenerator);
    EXPECT_EQ(editor::ClassLines(*generator),
              (editor::ReadoutLines{{-305, "Rise speed: " + editor::FloatText(generator->Parameter.Y)}}))
        << "one line, at -305";
    auto emitter = LevelObjectCatalog::Create(kind::KindParticleEmitter);
    const editor::ReadoutLines lines = editor::ClassLines(*emitter);
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[4], (editor::ReadoutLine{-185, "Mode: Debris"}));
    auto hatch = LevelObjectCatalog::Create(kind::KindFoeWaveSpawner);
    As<FoeWaveSpawner>(*hatch).ParallaxFactor = {0.25f, -0.5f};
    EXPECT_EQ(editor::ClassLines(*hatch).back(), (editor::ReadoutLine{-265, "Parallax: {X:0.25 Y:-0.5}"}))
        << "both factors shown";
    auto npc = LevelObjectCatalog::Create(kind::KindTalkingNpc);
    const editor::ReadoutLines talk = editor::ClassLines(*npc);
    ASSERT_EQ(talk.size(), 13u);
    EXPECT_EQ(talk.back(), (editor::ReadoutLine{135, "Frame rate: 6"})) << "placed lowest";
}

// Two of a kind's letters down together: the one its table tries first acts, alone. Each letter is
// first run alone to learn what it does to a fresh object; the pair must then do exactly that. The
// orders are the editor's tables, one row for every kind that has two letters or more.
TEST_F(PropertyKeysTest, TwoLettersHeldTogetherActAsTheFirstInTheKindsOrder) {
    constexpr int FreshObjectSeed = 5;
    struct Order {
        const char* kind;
        std::vector<K> letters;  // the order the kind's table tries them in
    };
    const std::vector<Order> orders{
        {kind::KindTalkingNpc, {K::N, K::Q, K::W, K::E, K::F, K::T, K::Y, K::H, K::I, K::O, K::P, K::X, K::B}},
        {kind::KindShootableNpc, {K::Q, K::W, K::E, K::A, K::F, K::G, K::T, K::Y, K::H, K::I, K::O, K::P, K::X, K::B}},
        {kind::KindWanderingNpc,
         {K::K, K::Q, K::W, K::E, K::A, K::F, K::G, K::T, K::Y, K::H, K::I, K::O, K::P, K::X, K::B}},
        {kind::KindSimpleNpc, {K::T, K::Y, K::H, K::I, K::O, K::P, K::X, K::Q, K::B}},
        {kind::KindScriptedNpc, {K::R, K::X}},
        {kind::KindTalker, {K::N, K::E, K::W}},
        {kind::KindExtendingBarrier, {K::H, K::N, K::F, K::R}},
        {kind::KindLeverPanel, {K::N, K::F}},
        {kind::KindChannelSwitch, {K::N, K::F}},
        {kind::KindLevelDoor, {K::A, K::N, K::K}},
        {kind::KindLevelExitZone, {K::N, K::K, K::B, K::W}},
        {kind::KindSlidingDoor, {K::W, K::T}},
        {kind::KindProximityGate, {K::W, K::E}},
        {kind::KindShutter, {K::W, K::E}},
        {kind::KindLinkSwitch, {K::C, K::E}},
        {kind::KindSwitchLinkedObject, {K::C, K::F, K::T, K::E, K::P, K::B, K::K}},
        {kind::KindScriptTrigger, {K::N, K::M, K::B}},
        {kind::KindOscillatingPlatform, {K::E, K::T, K::M, K::B}},
        {kind::KindCrumblingPlatform, {K::E, K::T, K::M, K::B}},
        {kind::KindMovingPlatform, {K::F, K::R}},
        {kind::KindCarryPlatform, {K::Q, K::R, K::T, K::W, K::E}},
        {kind::KindCrusher, {K::W, K::E, K::R, K::T, K::P}},
        {kind::KindRotatingPlatform, {K::T, K::R, K::E, K::W, K::Q}},
        {kind::KindElevator, {K::Q, K::W, K::E, K::T, K::H}},
        {kind::KindLargeInteractiveObjectB, {K::Q, K::W, K::E, K::R, K::T, K::A, K::Y}},
        {kind::KindDropper, {K::E, K::T, K::W, K::Q}},
        {kind::KindFoeWaveSpawner, {K::E, K::W, K::R}},
        {kind::KindKeyProximityObjectLarge, {K::R, K::N, K::F, K::T}},
        {kind::KindTouchSpawner, {K::W, K::E, K::R}},
        {kind::KindLargeInteractiveObject, {K::R, K::W}},
        {kind::KindBreakableObject, {K::N, K::F, K::T}},
        {kind::KindCameraZone, {K::W, K::E, K::R, K::T, K::O, K::X, K::Y, K::V, K::B, K::N, K::M}},
        {kind::KindParticleEmitter, {K::I, K::P, K::T, K::W, K::E, K::R}},
        {kind::KindTimedInteractiveObject, {K::N, K::F, K::T, K::R}},
        {kind::KindMovingHazard, {K::T, K::R, K::E}},
        {kind::KindDeadlyColumn, {K::F, K::G}},
        {kind::KindDebrisHazard, {K::H, K::N, K::T}},
    };
    // Every kind the catalogue tunes with two letters or more has its row, so a new one is not missed.
    std::set<std::string> listed;
    for (const Order& order : orders) listed.insert(order.kind);
    for (const std::string& k : LevelObjectCatalog::Kinds()) {
        std::set<K> letters;
        for (const ObjectProperty& p : LevelObjectCatalog::Properties(k).Values)
            if (p.Key != K::None) letters.insert(p.Key);
        if (letters.size() >= 2) {
            EXPECT_TRUE(listed.count(k)) << k << " tunes several letters but has no row";
        }
    }
    // Everything the file keeps of the object, and its place, box and vector.
    const auto state = [](const LevelObject& o) {
        std::string text;
        for (const auto& [name, value] : LevelObjectWriter::Properties(o)) text += name + "=" + value + ";";
        return text + editor::VectorText(o.Position) + editor::VectorText(o.Size) + editor::VectorText(o.Parameter);
    };
    // The letters pressed this frame (a held letter is down too), with Up and Right.
    const auto after = [&](const char* kindName, std::vector<K> letters) {
        level->Objects.clear();
        MainGame::SharedRandom.Seed(FreshObjectSeed);  // some kinds start from a random look
        auto o = LevelObjectCatalog::CreateAt(kindName, fw::Vector2(640.0f, 320.0f));
        o->Depth = 50.0f;  // some kinds take a random depth
        objectlist::Add(*level, o);
        Select({0});
        letters.push_back(K::Up);
        letters.push_back(K::Right);
        Frame({.pressed = letters});
        return state(*o);
    };
    for (const Order& order : orders) {
        SCOPED_TRACE(order.kind);
        std::set<K> declared;
        for (const ObjectProperty& p : LevelObjectCatalog::Properties(order.kind).Values)
            if (p.Key != K::None) declared.insert(p.Key);
        EXPECT_EQ(declared, std::set<K>(order.letters.begin(), order.letters.end())) << "the kind's letters";
        std::vector<std::string> alone;
        for (K letter : order.letters) alone.push_back(after(order.kind, {letter}));
        for (size_t a = 0; a < order.letters.size(); ++a) {
            for (size_t b = a + 1; b < order.letters.size(); ++b) {
                SCOPED_TRACE(testing::Message() << "letters " << a << " and " << b);
                ASSERT_NE(alone[a], alone[b]) << "the two letters must do something different";
                EXPECT_EQ(after(order.kind, {order.letters[b], order.letters[a]}), alone[a]);
            }
        }
    }
}

}  // namespace
}  // namespace game::test
