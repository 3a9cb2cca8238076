// The order in which the level-object editor tries the classes' property blocks and read-outs. Each
// object is of one class, so for objects the order decides nothing; it is kept as one list so a
// new class's block has one place.
#include "editor/ObjectProperties.h"

#include <array>

#include "editor/ObjectBlocks.h"

namespace game::editor {

namespace ObjectPropertiesFile {
namespace {

using namespace blocks;

constexpr std::array KeyBlocks{
    OscillatingKeys,
    TouchHazardKeys,
    CrumblingKeys,
    LevelDoorKeys,
    DeadlyColumnKeys,
    ExitZoneKeys,
    EmitterKeys,
    TalkingNpcKeys,
    ShootableNpcKeys,
    WanderingNpcKeys,
    SimpleNpcKeys,
    DebrisHazardKeys,
    CameraZoneKeys,
    PhasingBlockKeys,
    BarrierKeys,
    LeverPanelKeys,
    ChannelSwitchKeys,
    TimedTrapKeys,
    MovingPlatformKeys,
    ItemGiverKeys,
    TalkerKeys,
    LinkSwitchKeys,
    LinkedObjectKeys,
    TintedPlatformKeys,
    FadingCoverKeys,
    ElevatorKeys,
    ShutterKeys,
    RewardObjectKeys,
    CarryPlatformKeys,
    SlidingDoorKeys,
    DispenserKeys,
    TouchSpawnerKeys,
    NpcShopKeys,
    ScriptTriggerKeys,
    DeflectorKeys,
    CrusherKeys,
    MovingHazardKeys,
    EffectPlatformKeys,
    HitBreakBlockKeys,
    FoeSpawnerKeys,
    WaveSpawnerKeys,
    RotatingPlatformKeys,
    ArrowBlockKeys,
    LargeVentKeys,
    ProximityGateKeys,
    AnimatedDecorationKeys,
    BeamEmitterKeys,
    DropperKeys,
    PlatformGeneratorKeys,
    ScriptedNpcKeys,
};

constexpr std::array ReadoutBlocks{
    OscillatingLines,       CrumblingLines,     LevelDoorLines,          ExitZoneLines,       EmitterLines,
    TouchHazardLines,       TalkingNpcLines,    ShootableNpcLines,       WanderingNpcLines,   SimpleNpcLines,
    DebrisHazardLines,      PhasingBlockLines,  CameraZoneLines,         ItemGiverLines,      BarrierLines,
    LeverPanelLines,        ChannelSwitchLines, TimedTrapLines,          MovingPlatformLines, TalkerLines,
    LinkedObjectLines,      LinkSwitchLines,    TintedPlatformLines,     ElevatorLines,       DeadlyColumnLines,
    CarryPlatformLines,     SlidingDoorLines,   DispenserLines,          ShutterLines,        ProximityGateLines,
    TouchSpawnerLines,      NpcShopLines,       ScriptTriggerLines,      MovingHazardLines,   EffectPlatformLines,
    CrusherLines,           FoeSpawnerLines,    HitBreakBlockLines,      WaveSpawnerLines,    RotatingPlatformLines,
    ArrowBlockLines,        LargeVentLines,     AnimatedDecorationLines, BeamEmitterLines,    DropperLines,
    PlatformGeneratorLines, ScriptedNpcLines,
};

}  // namespace
}  // namespace ObjectPropertiesFile

bool RunPropertyKeys(LevelObject& object) {
    for (const auto& block : ObjectPropertiesFile::KeyBlocks)
        if (block(object)) return true;
    return false;
}

ReadoutLines ClassLines(LevelObject& object) {
    for (const auto& block : ObjectPropertiesFile::ReadoutBlocks)
        if (std::optional<ReadoutLines> lines = block(object)) return *lines;
    return {};
}

}  // namespace game::editor
