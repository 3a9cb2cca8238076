/*
 * Feeds small level files, put together from object elements, through the level loader and checks
 * the objects that come out. The tests cover an object's placing at four times its map pixels, its
 * typed and bounded properties, the rules its kind applies to them, and the player's progress,
 * which may drop, retire or alter it. Progress lives in the global MainGame, so a test writes its
 * records and flags there before it reads a level. Refused values show up as log lines and in the
 * level's warning count.
 */
#include <gtest/gtest.h>

#include "level/LevelKeys.h"
#include "level/LevelTestSupport.h"
#include "names/AcquiredItem.h"
#include "names/KindNames.h"
#include "names/StoryBeat.h"
#include "objects/features/DeadlyColumn.h"
#include "objects/features/DroppedObject.h"
#include "objects/features/Dropper.h"
#include "objects/features/FoeSpawner.h"
#include "objects/features/ItemGiver.h"
#include "objects/features/ItemPickup.h"
#include "objects/features/OpenableChest.h"
#include "objects/features/ParticleEmitter.h"
#include "objects/features/ScriptedNpc.h"
#include "objects/features/ShootableNpc.h"
#include "objects/features/Talker.h"
#include "objects/features/TalkingNpc.h"
#include "objects/features/TouchHazard.h"
#include "objects/structures/BeamEmitter.h"
#include "objects/structures/CameraZone.h"
#include "objects/structures/ChannelSwitch.h"
#include "objects/structures/Checkpoint.h"
#include "objects/structures/Crusher.h"
#include "objects/structures/Elevator.h"
#include "objects/structures/ExtendingBarrier.h"
#include "objects/structures/FadingCover.h"
#include "objects/structures/HitBreakBlock.h"
#include "objects/structures/LevelDoor.h"
#include "objects/structures/LeverPanel.h"
#include "objects/structures/ProximityGate.h"
#include "objects/structures/RotatingPlatform.h"
#include "objects/structures/Shutter.h"
#include "objects/structures/SwitchLinkedObject.h"
#include "progress/ProgressRecord.h"
#include "world/LevelObjectReader.h"

namespace game {
namespace {

using test::LevelFile;
using test::Object;

// Gives each test a way to load a level from object elements and to reach the progress record.
// Level names matter: a progress record names its file, so records for room.tmx act on levels read
// under the default name.
class LevelObjectReaderTest : public ::testing::Test {
protected:
    // The objects read from a group holding the given object elements.
    std::shared_ptr<Level> Read(const std::string& objects, const std::string& name = "room") {
        LevelFile file;
        file.Objects = objects;
        auto level = test::LoadLevel(file, name);
        EXPECT_NE(level, nullptr);
        return level;
    }
    // Returns the first object of type T, or null if the level failed to load or holds none. The
    // search is by type, so T must fit the kind name given.
    template <class T>
    std::shared_ptr<T> ReadOne(const std::string& kind, int x, int y,
                               const std::vector<std::pair<std::string, std::string>>& properties = {}) {
        auto level = Read(Object(kind, x, y, properties));
        if (!level) return nullptr;
        return test::First<T>(level->Objects);
    }
    ProgressRecord& Progress() {
        // Created on first use and then shared through MainGame, so the records a test adds are
        // the ones the reader consults on the next Read.
        if (!MainGame::ProgressRecordInstance) MainGame::ProgressRecordInstance = std::make_shared<ProgressRecord>();
        return *MainGame::ProgressRecordInstance;
    }

    test::LogCapture log;
};

TEST_F(LevelObjectReaderTest, ObjectsStandAtFourTimesTheirMapPixels) {
    auto door = ReadOne<LevelDoor>(kind::KindLevelDoor, 10, 3);
    ASSERT_NE(door, nullptr);
    EXPECT_EQ(door->Position, fw::Vector2(40, 12));
    // Kinds that keep their placed position as a home.
    auto hazard = ReadOne<TouchHazard>(kind::KindTouchHazard, 5, 6);
    // The home must come from the scaled place, not from the raw map pixels: (5, 6) gives (20,
    // 24), and further down a y of 7 gives a BaseY of 28.
    EXPECT_EQ(hazard->StartPosition, fw::Vector2(20, 24));
    auto crusher = ReadOne<Crusher>(kind::KindCrusher, 5, 6);
    EXPECT_EQ(crusher->Origin, fw::Vector2(20, 24));
    auto rotating = ReadOne<RotatingPlatform>(kind::KindRotatingPlatform, 5, 6);
    EXPECT_EQ(rotating->Centre, fw::Vector2(20, 24));
    auto scripted = ReadOne<ScriptedNpc>(kind::KindScriptedNpc, 5, 7);
    EXPECT_EQ(scripted->BaseY, 28);
    auto shootable = ReadOne<ShootableNpc>(kind::KindShootableNpc, 5, 7);
    EXPECT_EQ(shootable->Target, fw::Vector2(20, 28));
}

TEST_F(LevelObjectReaderTest, PropertiesSetTheirFieldsByType) {
    auto npc = ReadOne<TalkingNpc>(kind::KindTalkingNpc, 1, 1,
                                   {{key::KeyTalkWaypoint2X, "5"},
                                    {key::KeyTalkPose3, "-2"},
                                    {key::KeyTalkScript5, "771"},
                                    {key::KeyTalkScriptCount, "2"},
                                    {key::KeyTalkAnimRate, "12"},
                                    {key::KeyDepth, "58.0562"},
                                    {key::KeyVectorX, "100.5"},
                                    {key::KeyTalkLook, "3"},
                                    {key::KeyTalkLook, "4"}});  // a later property overwrites
    ASSERT_NE(npc, nullptr);
    // Numbers in property names start at 1 and the arrays at 0: waypoint 2 lands in Waypoints[1],
    // pose 3 in WaypointPoses[2] and script 5 in ScriptIds[4]. The values are not multiplied by 4
    // as the position is, so a waypoint of 5 stays 5.
    EXPECT_EQ(npc->Waypoints[1].X, 5.0f);
    EXPECT_EQ(npc->WaypointPoses[2], -2);
    EXPECT_EQ(npc->ScriptIds[4], 771);
    EXPECT_EQ(npc->ScriptCount, 2);
    EXPECT_EQ(npc->AnimFps, 12.0f);
    EXPECT_FLOAT_EQ(npc->Depth, 58.0562f);
    EXPECT_FLOAT_EQ(npc->Parameter.X, 100.5f);
    EXPECT_EQ(npc->Look, 4);
    EXPECT_EQ(npc->Position, fw::Vector2(4, 4));  // built without a position, placed by the reader

    auto zone =
        ReadOne<CameraZone>(kind::KindCameraZone, 0, 0,
                            {{key::KeyCamFollowX, " True "}, {key::KeyCamMaxY, "-7"}, {key::KeyCamSmoothB, "0.3"}});
    EXPECT_TRUE(zone->FollowX);
    EXPECT_EQ(zone->MaxY, -7);
    EXPECT_FLOAT_EQ(zone->FollowSmoothing, 0.3f);
    EXPECT_EQ(log.Lines().size(), 0u);
}

// Each case holds a single property its kind cannot accept as written, and each must leave exactly
// one line and one warning while the level still loads. Some values are dropped; others are
// replaced by the nearest allowed one, as the reads after the loop show.
TEST_F(LevelObjectReaderTest, ValuesThatWouldBreakAKindAreLoggedAndSkipped) {
    struct Case {
        const char* kind;
        const char* property;
        const char* value;
    } cases[] = {
        {kind::KindTalkingNpc, key::KeyTalkWaypoint2X, "5.5"},    // not an integer
        {kind::KindTalkingNpc, key::KeyTalkScriptCount, "6"},     // only five script ids
        {kind::KindTalkingNpc, key::KeyTalkAnimRate, "0"},        // a frame rate of 0
        {kind::KindSwitchLinkedObject, key::KeyFrameCount, "0"},  // a frame count of 0
        {kind::KindSwitchLinkedObject, key::KeyFps, "0"},         // a frame rate of 0
        {kind::KindSwitchLinkedObject, key::KeyLinkedId, "5"},    // only two sheets
        {kind::KindLinkSwitch, key::KeyLinkSwitchId, "-1"},
        {kind::KindProximityGate, key::KeyGateOffset, "-64"},          // an extent below nothing
        {kind::KindElevator, key::KeyElevatorStart, "3"},              // only stops 0 to 2
        {kind::KindTalker, key::KeyTalkerExtraLines, "9"},             // at most four further entries
        {kind::KindParticleEmitter, key::KeyCount, "100000"},          // a burst without end
        {kind::KindBreakableObject, key::KeyBreakStepCount, "0"},      // a cycle of no steps
        {kind::KindLevelDoor, key::KeyLeverChannel, "2"},              // a property of another kind
        {kind::KindParticleEmitter, key::KeyEmitterMode, "Sparkles"},  // no such mode
        {kind::KindCameraZone, key::KeyCamFollowX, "yes"},             // not a boolean
        {kind::KindLevelDoor, key::KeyBoxWidth, "99999999999"},        // beyond 32 bits
    };
    for (const Case& c : cases) {
        // A fresh capture per case keeps the count at one; the fixture's log would add up the
        // lines of the cases before.
        test::LogCapture captured;
        auto level = Read(Object(c.kind, 1, 1, {{c.property, c.value}}));
        ASSERT_NE(level, nullptr) << c.kind << " " << c.property;
        EXPECT_EQ(level->LoadWarnings, 1) << c.kind << " " << c.property;
        auto lines = captured.Lines();
        ASSERT_EQ(lines.size(), 1u) << c.kind << " " << c.property;
        EXPECT_NE(lines[0].find(std::string("'") + c.property + "'"), std::string::npos) << lines[0];
        EXPECT_NE(lines[0].find(std::string("'") + c.kind + "'"), std::string::npos) << lines[0];
    }
    // A frame rate of 0 or less counts as 1, a link number outside the sheets is the nearest sheet's,
    // an extent below nothing is nothing.
    auto linked =
        ReadOne<SwitchLinkedObject>(kind::KindSwitchLinkedObject, 0, 0, {{key::KeyFps, "-3"}, {key::KeyLinkedId, "5"}});
    EXPECT_EQ(linked->FramesPerSecond, 1);
    EXPECT_EQ(linked->LinkId, SwitchLinkedObject::SheetCount - 1);
    auto gate = ReadOne<ProximityGate>(kind::KindProximityGate, 0, 0, {{key::KeyGateOffset, "-64"}});
    EXPECT_EQ(gate->BarHeight, 0);
}

// An unknown kind still takes its place in the level as a plain object, (3, 4) standing at (12,
// 16). Unknown property names pass in silence, unlike a known property on the wrong kind, such as
// the lever channel on a door in the test above, which is logged.
TEST_F(LevelObjectReaderTest, UnknownNamesAndPropertiesAreInert) {
    auto level = Read(Object("NoSuchKind", 3, 4, {{"NoSuchProperty", "1"}}) + Object(kind::KindPlainObject, 1, 1) +
                      Object(kind::KindLevelDoor, 0, 0, {{"Nonsense", "x"}}));
    ASSERT_EQ(level->Objects.size(), 3u);
    EXPECT_EQ(typeid(*level->Objects[0]), typeid(LevelObject));
    EXPECT_EQ(level->Objects[0]->Position, fw::Vector2(12, 16));
    EXPECT_EQ(typeid(*level->Objects[1]), typeid(LevelObject));
    // The unknown kind name is logged (the plain object's name is no unknown kind); properties are not.
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_NE(log.Lines()[0].find("'NoSuchKind' is unknown"), std::string::npos) << log.Lines()[0];
}

TEST_F(LevelObjectReaderTest, ObjectsWithoutNameOrPositionAreSkipped) {
    auto level = Read(
        "<object x=\"1\" y=\"1\"/><object name=\"LevelDoor\" y=\"1\"/>"
        "<object name=\"LevelDoor\" x=\"ten\" y=\"1\"/><object name=\"LevelDoor\" x=\"2.75\" y=\"1\"/>");
    ASSERT_EQ(level->Objects.size(), 1u);
    // The cut comes before the scaling: 2.75 becomes 2 and then 8, where scaling first would give
    // 11.
    EXPECT_EQ(level->Objects[0]->Position, fw::Vector2(8, 4));  // a fractional position is cut
    // One warning for each element: no name, no x, an x that is no number, and the cut fraction,
    // which is reported although its object loads.
    EXPECT_EQ(level->LoadWarnings, 4);
}

TEST_F(LevelObjectReaderTest, SettingsObjectsSetParallaxAndTexts) {
    auto level =
        Read(Object(kind::KindLevelSettings, 0, 0,
                    {{key::KeyLayerParallaxX3, "0.5"}, {key::KeyLayerParallaxY9, "-0.25"}, {key::KeyLevelTextA, "A"}}) +
             Object(kind::KindLevelSettings, 0, 0, {{key::KeyLayerParallaxX3, "0.75"}, {key::KeyLevelTextB, "B"}}));
    // Settings objects hand their values to the level and are not kept as objects. The second
    // changes only what it names, so X3 goes from 0.5 to 0.75 while Y9 and text A from the first
    // remain.
    EXPECT_EQ(level->Objects.size(), 0u);
    EXPECT_EQ(level->LayerParallax[2].X, 0.75f);
    EXPECT_EQ(level->LayerParallax[8].Y, -0.25f);
    EXPECT_EQ(level->SettingsTextA, "A");
    EXPECT_EQ(level->SettingsTextB, "B");
}

TEST_F(LevelObjectReaderTest, KindRulesAfterTheProperties) {
    // A deadly column in mode 1 rests at home and rises.
    auto column =
        ReadOne<DeadlyColumn>(kind::KindDeadlyColumn, 10, 20, {{key::KeyVectorY, "3"}, {key::KeyColumnMode, "1"}});
    EXPECT_EQ(column->Parameter.Y, -1.0f);
    EXPECT_EQ(column->PauseFrames, 30);
    // An elevator starts at its start stop as the file gives it, wherever the start comes in the file.
    auto elevator = ReadOne<Elevator>(kind::KindElevator, 1, 1,
                                      {{key::KeyElevatorStop2X, "300"},
                                       {key::KeyElevatorStop2Y, "400"},
                                       {key::KeyElevatorStart, "1"},
                                       {key::KeyElevatorStop2X, "500"}});
    // The start counts from 0, so 1 means stop 2; that stop's x is given twice, and the later 500
    // holds although the start stands between the two.
    EXPECT_EQ(elevator->Position, fw::Vector2(500, 400));
    EXPECT_EQ(elevator->TargetStop, 1);
    // A crusher in start state 1 starts at its far end along its velocity.
    auto crusher =
        ReadOne<Crusher>(kind::KindCrusher, 100, 50,
                         {{key::KeyBoxWidth, "320"}, {key::KeyVectorX, "2"}, {key::KeyCrusherStartState, "1"}});
    EXPECT_EQ(crusher->State, 1);
    // Placed at (400, 200) and moving right, the crusher starts 192 further right, which is its
    // box width of 320 less 128.
    EXPECT_EQ(crusher->Position, fw::Vector2(400 + 192, 200));
    // Foe spawner kinds other than 0 to 2 become 3.
    EXPECT_EQ(ReadOne<FoeSpawner>(kind::KindFoeSpawner, 0, 0, {{key::KeySpawnerKind, "2"}})->FoeKind, 2);
    EXPECT_EQ(ReadOne<FoeSpawner>(kind::KindFoeSpawner, 0, 0, {{key::KeySpawnerKind, "-5"}})->FoeKind, 3);
    // A shutter's start frame follows its height.
    EXPECT_EQ(ReadOne<Shutter>(kind::KindShutter, 0, 0, {{key::KeyBoxHeight, "256"}})->Frame, 11);
    EXPECT_EQ(ReadOne<Shutter>(kind::KindShutter, 0, 0, {{key::KeyBoxHeight, "100"}})->Frame, 13);
    // An item giver takes the box of its size class; kinds 0, 1, 6 and 7 give nothing.
    auto giver = ReadOne<ItemGiver>(kind::KindItemGiver, 0, 0, {{key::KeyGiverSize, "1"}, {key::KeyGiverItem, "6"}});
    EXPECT_EQ(giver->Size, fw::Vector2(32, 32));
    EXPECT_FALSE(giver->Alive);
    EXPECT_TRUE(ReadOne<ItemGiver>(kind::KindItemGiver, 0, 0, {{key::KeyGiverItem, "2"}})->Alive);
    // A beam emitter on a rectangle path starts at the rectangle's corner.
    auto beam = ReadOne<BeamEmitter>(kind::KindLargeInteractiveObjectB, 100, 100,
                                     {{key::KeyLiftRange, "50"}, {key::KeyLiftRangeX, "80"}});
    // The ranges are taken off the placed position, giving (320, 350). Unlike the position they
    // are not scaled by 4.
    EXPECT_EQ(beam->Position, fw::Vector2(400 - 80, 400 - 50));
    // Emitter modes by name.
    EXPECT_EQ(ReadOne<ParticleEmitter>(kind::KindParticleEmitter, 0, 0, {{key::KeyEmitterMode, kind::KindEmitterMode4}})
                  ->Mode,
              4);
}

TEST_F(LevelObjectReaderTest, ADropperPlacesAColumnOfFallingObjects) {
    auto level = Read(Object(kind::KindDropper, 25, 0,
                             {{key::KeyBoxHeight, "1000"}, {key::KeyVectorY, "2"}, {key::KeyDropperInterval, "5"}}));
    // Spacing 5 x 0.8 = 4 steps of 64: objects at offsets 256, 512 and 768 under the top.
    std::vector<std::shared_ptr<DroppedObject>> dropped;
    for (const auto& o : level->Objects)
        if (auto d = std::dynamic_pointer_cast<DroppedObject>(o)) dropped.push_back(d);
    // The next offset, 1024, lies past the height of 1000, so the column ends at three; none is
    // placed at the dropper's own height of 0.
    ASSERT_EQ(dropped.size(), 3u);
    EXPECT_EQ(dropped[0]->Position, fw::Vector2(100 - 40, 256));
    EXPECT_EQ(dropped[2]->Position, fw::Vector2(100 - 40, 768));
    EXPECT_EQ(dropped[0]->EndY, 1000) << "it ends where the column ends, wherever it starts";
    EXPECT_NE(test::First<Dropper>(level->Objects), nullptr);

    // An upward column starts from the bottom.
    level = Read(Object(kind::KindDropper, 0, 0,
                        {{key::KeyBoxHeight, "200"}, {key::KeyVectorY, "-1"}, {key::KeyDropperInterval, "1"}}));
    auto up = test::First<DroppedObject>(level->Objects);
    ASSERT_NE(up, nullptr);
    // The bottom is at 200 and the first object stands one step of 64 above it, at 136. The
    // interval of 1 that gives this step upward is refused in the downward column below, so the
    // direction matters to the rounding.
    EXPECT_EQ(up->Position, fw::Vector2(-40, 200 - 64));

    // A spacing that rounds to 0 would never end the column: it is logged and left out.
    test::LogCapture captured;
    level = Read(Object(kind::KindDropper, 0, 0,
                        {{key::KeyBoxHeight, "640"}, {key::KeyVectorY, "1"}, {key::KeyDropperInterval, "1"}}));
    EXPECT_EQ(test::First<DroppedObject>(level->Objects), nullptr);
    EXPECT_EQ(captured.Count("'DropperInterval'"), 1);
    // A negative spacing likewise; a huge column is cut short.
    level = Read(Object(kind::KindDropper, 0, 0, {{key::KeyBoxHeight, "640"}, {key::KeyDropperInterval, "-3"}}));
    EXPECT_EQ(test::First<DroppedObject>(level->Objects), nullptr);
    level = Read(Object(kind::KindDropper, 0, 0,
                        {{key::KeyBoxHeight, "65536"}, {key::KeyVectorY, "3"}, {key::KeyDropperInterval, "1"}}));
    // The one added is the dropper itself. An interval of 1 is refused at speed 1 but fills the
    // column at speed 3, so the spacing depends on the speed as well; MaxDroppedObjects then ends
    // the column before its height does.
    EXPECT_EQ(level->Objects.size(), static_cast<size_t>(Dropper::MaxDroppedObjects) + 1);
}

TEST_F(LevelObjectReaderTest, CoversAndCameraZonesAreListedTwice) {
    auto level = Read(Object(kind::KindFadingCover, 0, 0) + Object(kind::KindCameraZone, 0, 0) +
                      Object(kind::KindFadingCover, 8, 0));
    EXPECT_EQ(level->Objects.size(), 3u);
    ASSERT_EQ(level->Covers.size(), 2u);
    // The second list shares the object rather than copying it, so a change made through Covers
    // shows in Objects too.
    EXPECT_EQ(level->Covers[1], std::dynamic_pointer_cast<TileCover>(level->Objects[2]));
    EXPECT_EQ(level->Objects[2]->Position.X, 32.0f);
    ASSERT_EQ(level->CameraZones.size(), 1u);
    EXPECT_EQ(level->CameraZones[0], level->Objects[1]);
}

TEST_F(LevelObjectReaderTest, UsedObjectsOfThisLevelStayAway) {
    // Records name the file, the kind and the scaled position: (40, 12) is the object placed at
    // (10, 3).
    Progress().UsedObjects.emplace_back("room.tmx", kind::KindHitBreakBlock, fw::Vector2(40, 12));
    Progress().UsedObjects.emplace_back("other.tmx", kind::KindHitBreakBlock, fw::Vector2(80, 12));
    auto level = Read(Object(kind::KindHitBreakBlock, 10, 3) + Object(kind::KindHitBreakBlock, 20, 3) +
                      Object(kind::KindItemGiver, 10, 3, {{key::KeyGiverItem, "2"}}));
    // The record at (40, 12) names a break block, yet the item giver at that place stays away too,
    // so for the giver the file and the position decide.
    ASSERT_EQ(level->Objects.size(), 1u);
    EXPECT_EQ(level->Objects[0]->Position, fw::Vector2(80, 12));
    // In the other level the first block is used and the second stands.
    level = Read(Object(kind::KindHitBreakBlock, 10, 3) + Object(kind::KindHitBreakBlock, 20, 3), "other");
    ASSERT_EQ(level->Objects.size(), 1u);
    // The record for other.tmx lies at (80, 12), so the block placed at x 20 is gone and the one
    // at x 10 remains.
    EXPECT_EQ(level->Objects[0]->Position, fw::Vector2(40, 12));
}

// A stretch of the story past its values is refused: the character keeps his whole-story stretch.
TEST_F(LevelObjectReaderTest, ACharactersStretchOfTheStoryIsReadWithinTheStory) {
    auto npc =
        ReadOne<TalkingNpc>(kind::KindTalkingNpc, 1, 1, {{key::KeyTalkFromStory, "6"}, {key::KeyTalkToStory, "500"}});
    ASSERT_NE(npc, nullptr);
    // The two ends are read apart: 6 is taken while 500 is refused, and LastStory keeps the value
    // it had from the start.
    EXPECT_EQ(npc->FirstStory, 6);
    EXPECT_EQ(npc->LastStory, StoryBeat::StoryEnded);
    EXPECT_EQ(log.Lines().size(), 1u);
}

TEST_F(LevelObjectReaderTest, SavedStatesChangeSwitchesGatesAndChests) {
    auto& p = Progress();
    p.SwitchStates.emplace_back("room.tmx", "True", fw::Vector2(40, 12));
    p.SwitchStates.emplace_back("room.tmx", "False", fw::Vector2(40, 12));  // the later record wins
    p.SwitchStates.emplace_back("room.tmx", "True", fw::Vector2(0, 0));
    p.UsedObjects.emplace_back("room.tmx", kind::KindProximityGate, fw::Vector2(8, 8));
    p.UsedObjects.emplace_back("room.tmx", kind::KindOpenableChest, fw::Vector2(12, 12));
    auto level = Read(Object(kind::KindLeverPanel, 10, 3) + Object(kind::KindChannelSwitch, 0, 0) +
                      Object(kind::KindExtendingBarrier, 10, 3) + Object(kind::KindProximityGate, 2, 2) +
                      Object(kind::KindOpenableChest, 3, 3));
    // The lever panel finds two records for (40, 12), True and then False, and ends up off; the
    // extending barrier at the same place follows the same records and is not extended.
    EXPECT_FALSE(test::First<LeverPanel>(level->Objects)->On);
    EXPECT_TRUE(test::First<ChannelSwitch>(level->Objects)->On);
    EXPECT_FALSE(test::First<ExtendingBarrier>(level->Objects)->Extended);
    auto gate = test::First<ProximityGate>(level->Objects);
    // Unlike a used break block, a used gate or chest stays in the level and is shown as already
    // used: the gate open with no bar left, the chest at frame 10.
    EXPECT_FALSE(gate->Closed);
    EXPECT_EQ(gate->BarHeight, 0);
    EXPECT_EQ(test::First<OpenableChest>(level->Objects)->Frame, 10);
}

TEST_F(LevelObjectReaderTest, CollectedNotesAndAcquiredItemsRetireTheirObjects) {
    Progress().CollectedNotes = {7};
    Progress().AcquiredItems = {AcquiredItem::EnergyTank};
    auto level = Read(Object(kind::KindTalker, 0, 0, {{key::KeyTalkerNote, "7"}}) +
                      Object(kind::KindTalker, 0, 0, {{key::KeyTalkerNote, "8"}}) +
                      Object(kind::KindNpcShop, 0, 0, {{key::KeyShopItemId, "21"}}));
    // Retired objects stay in the list with Alive false, so the count is still three and the order
    // is that of the file.
    ASSERT_EQ(level->Objects.size(), 3u);
    EXPECT_FALSE(level->Objects[0]->Alive);
    EXPECT_TRUE(level->Objects[1]->Alive);
    EXPECT_FALSE(level->Objects[2]->Alive);
    // Past 89 notes every note retires.
    for (int i = 100; i < 190; ++i) Progress().CollectedNotes.push_back(i);
    level = Read(Object(kind::KindTalker, 0, 0, {{key::KeyTalkerNote, "8"}}));
    // The loop adds 90 notes to the one already there, 91 in all, so note 8 retires though it is
    // not in the list.
    EXPECT_FALSE(level->Objects[0]->Alive);
}

TEST_F(LevelObjectReaderTest, AMarkedCheckpointStandsOnlyWhereTheSlotWasSaved) {
    // A horizontal vector of 999 marks the checkpoint; placed at (25, 50), it stands at (100,
    // 200).
    const std::string marked = Object(kind::KindSwingingCheckpoint, 25, 50, {{key::KeyVectorX, "999"}});
    MainGame::MenuOptionFlag = false;  // the option that keeps every marked checkpoint is off
    Progress().CheckpointPosition = {0, 0};
    EXPECT_EQ(Read(marked)->Objects.size(), 0u);
    // The saved position that matches lies 4 left of the checkpoint and 64 above it, at (96, 136).
    Progress().CheckpointPosition = {100 - 4, 200 - 64};
    EXPECT_EQ(Read(marked)->Objects.size(), 1u);
    Progress().CheckpointPosition = {0, 0};
    MainGame::MenuOptionFlag = true;
    EXPECT_EQ(Read(marked)->Objects.size(), 1u);
    MainGame::MenuOptionFlag = false;
    // Without the mark the checkpoint stands, though the option is off and the saved position is
    // still (0, 0).
    EXPECT_EQ(Read(Object(kind::KindSwingingCheckpoint, 25, 50))->Objects.size(), 1u);
}

TEST_F(LevelObjectReaderTest, TheDeveloperConfigurationIgnoresProgress) {
    Progress().UsedObjects.emplace_back("room.tmx", kind::KindHitBreakBlock, fw::Vector2(40, 12));
    Progress().SwitchStates.emplace_back("room.tmx", "False", fw::Vector2(40, 12));
    // With this flag false the reader passes over the records: the used block stays and the lever
    // is on, although both records match the file and the place.
    MainGame::DevelopmentFlag = false;
    auto level = Read(Object(kind::KindHitBreakBlock, 10, 3) + Object(kind::KindLeverPanel, 10, 3));
    ASSERT_EQ(level->Objects.size(), 2u);
    EXPECT_TRUE(test::First<LeverPanel>(level->Objects)->On);
}

}  // namespace
}  // namespace game
