// What some kinds show only to the editors (a talk spot, a visitor's cell, a beam's sweep, a gunner's
// spawn point, the resting splasher, the spawners', zones' and hidden things' markers), in a developer run: each room with its editor off and then on,
// the view on the kind. The screenshots in the run's folder show the marks.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "InProcessRun.h"
#include "editor/EnemyEditor.h"
#include "editor/LevelObjectEditor.h"
#include "enemies/Enemy.h"
#include "enemies/contact/LeapingSplasher.h"
#include "enemies/shooters/HoveringGunner.h"
#include "fw/Texture2D.h"
#include "gameplay/EditorMode.h"
#include "level/Level.h"
#include "objects/LevelObject.h"
#include "objects/features/FoeSpawner.h"
#include "objects/features/FoeWaveSpawner.h"
#include "objects/features/ParticleEmitter.h"
#include "objects/features/ScriptedNpc.h"
#include "objects/features/SimpleNpc.h"
#include "objects/features/TouchSpawner.h"
#include "objects/structures/BeamEmitter.h"
#include "objects/structures/CameraZone.h"
#include "objects/structures/FadingCover.h"
#include "objects/structures/HiddenLedge.h"
#include "objects/structures/LevelExitZone.h"
#include "objects/structures/LinkSwitch.h"

namespace game::test {
namespace {

// The place of one of the editor's marks: the view goes there, and a draw there of that texture
// counts as the mark.
struct Mark {
    fw::Vector2 At;
    std::string Texture;
};

struct MarkedRoom {
    const char* Name;
    const char* LevelFile;
    fw::Keys ModeKey;  // F3 the object editor, F4 the foe editor
    std::function<std::optional<Mark>(const Level&)> Find;
};

template <class T>
std::shared_ptr<T> FirstObject(const Level& level) {
    for (const auto& o : level.Objects)
        if (auto t = std::dynamic_pointer_cast<T>(o)) return t;
    return nullptr;
}

template <class T>
std::shared_ptr<T> FirstFoe(const Level& level) {
    for (const auto& f : level.Foes)
        if (auto t = std::dynamic_pointer_cast<T>(f)) return t;
    return nullptr;
}

std::string NameOf(const std::shared_ptr<fw::Texture2D>& texture) { return texture ? texture->Name() : std::string(); }

// A marker the object editor shows of the first object of kind T: drawn with the object's own sheet
// or the blank texture, at its position moved by `offset`.
template <class T>
MarkedRoom ObjectMarkRoom(const char* name, const char* levelFile, bool ownSheet,
                          std::function<fw::Vector2(const T&)> offset = nullptr) {
    return {name, levelFile, fw::Keys::F3, [ownSheet, offset](const Level& level) -> std::optional<Mark> {
                auto object = FirstObject<T>(level);
                if (!object) return std::nullopt;
                const fw::Vector2 at = object->Position + (offset ? offset(*object) : fw::Vector2());
                return Mark{at, NameOf(ownSheet ? object->Texture : MainGame::BlankTexture)};
            }};
}

std::vector<MarkedRoom> MarkedRooms() {
    return {
        ObjectMarkRoom<TouchSpawner>("touch spawner", "spawn_yard.tmx", false),
        ObjectMarkRoom<FoeSpawner>("foe spawner", "spawn_yard.tmx", true),
        ObjectMarkRoom<FoeWaveSpawner>(
            "wave trigger", "spawn_yard.tmx", false,
            [](const FoeWaveSpawner& s) { return fw::Vector2(0.0f, static_cast<float>(s.TriggerDepth)); }),
        ObjectMarkRoom<ParticleEmitter>("particle emitter", "ember_pool.tmx", false),
        ObjectMarkRoom<LevelExitZone>("exit zone", "ember_pool.tmx", true),
        ObjectMarkRoom<LinkSwitch>("link switch", "switch_works.tmx", false),
        ObjectMarkRoom<CameraZone>("camera zone", "switch_works.tmx", true),
        ObjectMarkRoom<FadingCover>("fading cover", "switch_works.tmx", false),
        ObjectMarkRoom<HiddenLedge>("hidden ledge", "sky_course.tmx", true),
        {"talk spot", "camp_market.tmx", fw::Keys::F3,
         [](const Level& level) -> std::optional<Mark> {
             auto npc = FirstObject<SimpleNpc>(level);
             if (!npc) return std::nullopt;
             return Mark{npc->TalkPosition, NameOf(npc->Texture)};
         }},
        {"visitor cell", "camp_market.tmx", fw::Keys::F3,
         [](const Level& level) -> std::optional<Mark> {
             auto npc = FirstObject<ScriptedNpc>(level);
             if (!npc) return std::nullopt;
             return Mark{fw::Vector2(static_cast<float>(static_cast<int>(npc->Position.X)),
                                     static_cast<float>(static_cast<int>(npc->Position.Y))),
                         NameOf(npc->Texture)};
         }},
        {"beam sweep", "lift_low.tmx", fw::Keys::F3,
         [](const Level& level) -> std::optional<Mark> {
             auto emitter = FirstObject<BeamEmitter>(level);
             if (!emitter) return std::nullopt;
             return Mark{fw::Vector2(static_cast<float>(static_cast<int>(emitter->Start.X)),
                                     static_cast<float>(static_cast<int>(emitter->Start.Y))),
                         NameOf(MainGame::BlankTexture)};
         }},
        {"gunner spawn", "spike_gully.tmx", fw::Keys::F4,
         [](const Level& level) -> std::optional<Mark> {
             auto gunner = FirstFoe<HoveringGunner>(level);
             if (!gunner) return std::nullopt;
             return Mark{gunner->SpawnPosition, NameOf(MainGame::BlankTexture)};
         }},
        {"resting splasher", "crawler_hive.tmx", fw::Keys::F4,
         [](const Level& level) -> std::optional<Mark> {
             auto splasher = FirstFoe<LeapingSplasher>(level);
             if (!splasher) return std::nullopt;
             return Mark{fw::Vector2(static_cast<float>(static_cast<int>(splasher->Position.X)),
                                     static_cast<float>(static_cast<int>(splasher->Position.Y))),
                         NameOf(splasher->Texture)};
         }},
    };
}

class OverlayMarksRunTest : public InProcessRun {
protected:
    OverlayMarksRunTest() : InProcessRun("overlay-marks-run") {}

    // Draws of the mark's texture at its place in the next frame.
    int MarkDraws(const Mark& mark) {
        MainGame::Batch->ClearRecorded();
        game.Step();
        int n = 0;
        for (const fw::DrawRecord& r : MainGame::Batch->Recorded())
            if (r.Texture == mark.Texture && r.Position == mark.At) ++n;
        return n;
    }
};

TEST_F(OverlayMarksRunTest, EachMarkShowsWithItsEditorOnly) {
    ASSERT_TRUE(StartDeveloperRun());
    MainGame::Batch->SetRecording(true);
    for (const MarkedRoom& room : MarkedRooms()) {
        SCOPED_TRACE(room.Name);
        ASSERT_TRUE(EnterLevel(room.LevelFile, 0));
        const std::optional<Mark> mark = room.Find(*MainGame::CurrentLevel);
        ASSERT_TRUE(mark.has_value()) << room.LevelFile;
        const int inPlay = MarkDraws(*mark);
        Tap(room.ModeKey);
        EditorMode* mode = room.ModeKey == fw::Keys::F3
                               ? static_cast<EditorMode*>(MainGame::LevelObjectEditorMode.get())
                               : static_cast<EditorMode*>(MainGame::EnemyEditorMode.get());
        ASSERT_TRUE(mode && mode->Enabled);
        mode->ViewPosition = mark->At;
        game.Step();
        EXPECT_GT(MarkDraws(*mark), inPlay);
        Screenshot(std::string(room.Name));
        Tap(room.ModeKey);
        ASSERT_FALSE(mode->Enabled);
    }
}

}  // namespace
}  // namespace game::test
