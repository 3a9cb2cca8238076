#include "world/SceneryReader.h"

#include <algorithm>
#include <functional>
#include <unordered_map>

#include <pugixml.hpp>

#include "level/KindNames.h"
#include "level/Level.h"
#include "level/LevelFileContext.h"
#include "level/LevelKeys.h"
#include "level/SceneryProp.h"
#include "shell/MainGame.h"
#include "world/ObjectGroup.h"
#include "world/SceneryPropCatalog.h"

namespace game {

namespace SceneryReaderFile {
namespace {

using ScenerySetter = std::function<void(SceneryProp&, LevelFileContext&)>;

constexpr int kMaxFramesPerSecond = 10000;

// A start frame past what the prop can show (its frame list, or its texture's cells) starts at the
// last one.
void HoldStartFrame(SceneryProp& p, LevelFileContext& c) {
    const int last = p.LastFrame();
    if (p.StartFrame <= last) return;
    c.Warn("start frame " + std::to_string(p.StartFrame) + " is past the last frame; taken as " + std::to_string(last));
    p.StartFrame = last;
    p.Frame = std::min(p.Frame, last);
}

const std::unordered_map<std::string, ScenerySetter>& SceneryProperties() {
    using namespace key;
    static const std::unordered_map<std::string, ScenerySetter> table = {
        {KeyHeight,
         [](SceneryProp& p, LevelFileContext& c) {
             if (auto v = c.Int(0, LevelFileContext::MaxCellPixels)) p.FrameHeight = *v;
         }},
        {KeyWidth,
         [](SceneryProp& p, LevelFileContext& c) {
             if (auto v = c.Int(0, LevelFileContext::MaxCellPixels)) p.FrameWidth = *v;
         }},
        // Held to the frames once the whole prop is read (the frame count may come later).
        {KeyStartFrame,
         [](SceneryProp& p, LevelFileContext& c) {
             auto v = c.Int();
             if (!v) return;
             p.Frame = p.StartFrame = std::clamp(*v, 0, LevelFileContext::MaxFrames);
             if (p.StartFrame != *v)
                 c.Warn("start frame " + std::to_string(*v) + " taken as " + std::to_string(p.StartFrame));
         }},
        {KeyFrameCount,
         [](SceneryProp& p, LevelFileContext& c) {
             if (auto v = c.Int(0, LevelFileContext::MaxFrames)) p.FrameCount = *v;
         }},
        // A rate of 0 or below stands still (the editor can tune it there).
        {KeyFps,
         [](SceneryProp& p, LevelFileContext& c) {
             if (auto v = c.Int(-kMaxFramesPerSecond, kMaxFramesPerSecond)) p.FramesPerSecond = static_cast<float>(*v);
         }},
        {KeyRotation,
         [](SceneryProp& p, LevelFileContext& c) {
             if (auto v = c.Decimal()) p.Rotation = *v;
         }},
        {KeyRotating,
         [](SceneryProp& p, LevelFileContext& c) {
             if (auto v = c.Bool()) p.Rotating = *v;
         }},
        {KeyRotationSpeed,
         [](SceneryProp& p, LevelFileContext& c) {
             if (auto v = c.Speed()) p.RotationSpeed = *v;
         }},
        {KeyRandomFrameChance,
         [](SceneryProp& p, LevelFileContext& c) {
             if (auto v = c.Int()) p.RandomFrameChance = *v;
         }},
        {KeyPingPong,
         [](SceneryProp& p, LevelFileContext& c) {
             if (auto v = c.Bool()) p.PingPong = *v;
         }},
        {KeySolid,
         [](SceneryProp& p, LevelFileContext& c) {
             if (auto v = c.Bool()) p.Solid = *v;
         }},
        {KeyFlipHorizontal,
         [](SceneryProp& p, LevelFileContext& c) {
             if (auto v = c.Bool()) p.FlipHorizontal = *v;
         }},
        {KeyFlipVertical,
         [](SceneryProp& p, LevelFileContext& c) {
             if (auto v = c.Bool()) p.FlipVertical = *v;
         }},
        {KeyDepth,
         [](SceneryProp& p, LevelFileContext& c) {
             if (auto v = c.Decimal()) p.Depth = *v;
         }},
        {KeyRandomStartFrame,
         [](SceneryProp& p, LevelFileContext& c) {
             if (auto v = c.Bool()) {
                 p.RandomStartFrame = *v;
                 if (*v) p.Frame = MainGame::SharedRandom.Next(0, p.FrameCount);
             }
         }},
        {KeyDrawOffsetX,
         [](SceneryProp& p, LevelFileContext& c) {
             if (auto v = c.Int(-1000000, 1000000)) p.DrawOffset.X += static_cast<float>(*v);
         }},
        {KeyDrawOffsetY,
         [](SceneryProp& p, LevelFileContext& c) {
             if (auto v = c.Int(-1000000, 1000000)) p.DrawOffset.Y += static_cast<float>(*v);
         }},
        {KeyFrameList,
         [](SceneryProp& p, LevelFileContext& c) {
             if (auto v = c.IntList()) {
                 p.Frames = *v;
                 if (v->size() > 1) p.FrameCount = static_cast<int>(v->size());
             }
         }},
        {KeyCollisionHeight,
         [](SceneryProp& p, LevelFileContext& c) {
             if (auto v = c.Int(0, LevelFileContext::MaxCellPixels)) p.CollisionHeight = *v;
         }},
        {KeyCollisionWidth,
         [](SceneryProp& p, LevelFileContext& c) {
             if (auto v = c.Int(0, LevelFileContext::MaxCellPixels)) p.CollisionWidth = *v;
         }},
        {KeyShade,
         [](SceneryProp& p, LevelFileContext& c) {
             if (auto v = c.Int(0, 255)) p.Shade = *v;
         }},
        {KeyAlpha,
         [](SceneryProp& p, LevelFileContext& c) {
             if (auto v = c.Int(0, 255)) p.Alpha = *v;
         }},
        {KeyParallaxX,
         [](SceneryProp& p, LevelFileContext& c) {
             if (auto v = c.Factor()) p.Parallax.X = *v;
         }},
        {KeyParallaxY,
         [](SceneryProp& p, LevelFileContext& c) {
             if (auto v = c.Factor()) p.Parallax.Y = *v;
         }},
    };
    return table;
}

}  // namespace
}  // namespace SceneryReaderFile

bool SceneryReader::ApplyProperty(SceneryProp& prop, const std::string& name, LevelFileContext& context) {
    const auto& table = SceneryReaderFile::SceneryProperties();
    auto it = table.find(name);
    if (it == table.end()) return false;
    it->second(prop, context);
    return true;
}

void SceneryReader::Read(Level& level, const pugi::xml_node& group, LevelFileContext& context) {
    ObjectGroup::ForEachObject(group, "scenery", context, [&](const ObjectGroup::Entry& entry) {
        std::shared_ptr<SceneryProp> prop = SceneryPropCatalog::Create(entry.Kind);
        if (!SceneryPropCatalog::Knows(entry.Kind)) context.UnknownKind(entry.Kind);
        prop->Position = entry.Position * static_cast<float>(Level::MapPixel);
        ObjectGroup::ForEachProperty(*entry.Element, context,
                                     [&](const std::string& name) { ApplyProperty(*prop, name, context); });
        SceneryReaderFile::HoldStartFrame(*prop, context);
        if (entry.Kind == kind::KindSceneryPausing) prop->Frame = MainGame::SharedRandom.Next(0, prop->FrameCount);
        prop->FileId = entry.Id;
        level.Scenery.push_back(prop);
    });
}

}  // namespace game
