#include "world/DecorReader.h"

#include <functional>
#include <unordered_map>

#include <pugixml.hpp>

#include "level/DecorSprite.h"
#include "level/KindNames.h"
#include "level/Level.h"
#include "level/LevelFileContext.h"
#include "level/LevelKeys.h"
#include "shell/MainGame.h"
#include "world/DecorCatalog.h"
#include "world/ObjectGroup.h"

namespace game {

namespace DecorReaderFile {
namespace {

using DecorSetter = std::function<void(DecorSprite&, LevelFileContext&)>;

constexpr int kLastEffectPassMode = 3;
constexpr int kMaxFramesPerSecond = 10000;

int DecorHold(int ms, LevelFileContext& c) {
    if (ms >= 0) return ms;
    c.Warn("a hold of " + std::to_string(ms) + " ms is taken as 0");
    return 0;
}

const std::unordered_map<std::string, DecorSetter>& DecorProperties() {
    using namespace key;
    static const std::unordered_map<std::string, DecorSetter> table = {
        {KeyHeight,
         [](DecorSprite& d, LevelFileContext& c) {
             if (auto v = c.Int(0, LevelFileContext::MaxCellPixels)) d.FrameHeight = *v;
         }},
        {KeyWidth,
         [](DecorSprite& d, LevelFileContext& c) {
             if (auto v = c.Int(0, LevelFileContext::MaxCellPixels)) d.FrameWidth = *v;
         }},
        {KeyStartFrame,
         [](DecorSprite& d, LevelFileContext& c) {
             if (auto v = c.Int(0, LevelFileContext::MaxFrames)) d.Frame = d.StartFrame = *v;
         }},
        {KeyFrameCount,
         [](DecorSprite& d, LevelFileContext& c) {
             if (auto v = c.Int(0, LevelFileContext::MaxFrames)) d.FrameCount = *v;
         }},
        // A rate of 0 or below stands still (the editor can tune it there).
        {KeyFps,
         [](DecorSprite& d, LevelFileContext& c) {
             if (auto v = c.Int(-kMaxFramesPerSecond, kMaxFramesPerSecond)) d.FramesPerSecond = static_cast<float>(*v);
         }},
        {KeyRotation,
         [](DecorSprite& d, LevelFileContext& c) {
             if (auto v = c.Decimal()) d.Rotation = *v;
         }},
        {KeyRotating,
         [](DecorSprite& d, LevelFileContext& c) {
             if (auto v = c.Bool()) d.Rotating = *v;
         }},
        {KeyRotationSpeed,
         [](DecorSprite& d, LevelFileContext& c) {
             if (auto v = c.Speed()) d.RotationSpeed = *v;
         }},
        {KeyRandomFrameChance,
         [](DecorSprite& d, LevelFileContext& c) {
             if (auto v = c.Int()) d.RandomFrameChance = *v;
         }},
        {KeyPingPong,
         [](DecorSprite& d, LevelFileContext& c) {
             if (auto v = c.Bool()) d.PingPong = *v;
         }},
        {KeyFlipHorizontal,
         [](DecorSprite& d, LevelFileContext& c) {
             if (auto v = c.Bool()) d.FlipHorizontal = *v;
         }},
        {KeyFlipVertical,
         [](DecorSprite& d, LevelFileContext& c) {
             if (auto v = c.Bool()) d.FlipVertical = *v;
         }},
        {KeyRandomStartFrame,
         [](DecorSprite& d, LevelFileContext& c) {
             if (auto v = c.Bool()) {
                 d.RandomStartFrame = *v;
                 if (*v) {
                     d.Frame = MainGame::SharedRandom.Next(0, d.FrameCount);
                     d.HoldTimer = static_cast<float>(MainGame::SharedRandom.Next(0, d.HiddenTime));
                 }
             }
         }},
        // Placed by world units here, unlike the attributes.
        {KeyX,
         [](DecorSprite& d, LevelFileContext& c) {
             if (auto v = c.Int()) d.Position.X = static_cast<float>(*v);
         }},
        {KeyY,
         [](DecorSprite& d, LevelFileContext& c) {
             if (auto v = c.Int()) d.Position.Y = static_cast<float>(*v);
         }},
        {KeyFrameList,
         [](DecorSprite& d, LevelFileContext& c) {
             if (auto v = c.IntList()) {
                 d.Frames = *v;
                 if (v->size() > 1) d.FrameCount = static_cast<int>(v->size());
             }
         }},
        {KeyCount,
         [](DecorSprite& d, LevelFileContext& c) {
             if (auto v = c.Int(0, DecorSprite::MaxDrawCount)) d.DrawCount = *v;
         }},
        {KeyAlpha,
         [](DecorSprite& d, LevelFileContext& c) {
             if (auto v = c.Decimal()) d.Alpha = *v;
         }},
        {KeyRed,
         [](DecorSprite& d, LevelFileContext& c) {
             if (auto v = c.Byte()) d.Colour.R = static_cast<uint8_t>(*v);
         }},
        {KeyGreen,
         [](DecorSprite& d, LevelFileContext& c) {
             if (auto v = c.Byte()) d.Colour.G = static_cast<uint8_t>(*v);
         }},
        {KeyBlue,
         [](DecorSprite& d, LevelFileContext& c) {
             if (auto v = c.Byte()) d.Colour.B = static_cast<uint8_t>(*v);
         }},
        // The holds bound a random draw (the random start): below 0 they are held at 0.
        {KeyHiddenTime,
         [](DecorSprite& d, LevelFileContext& c) {
             if (auto v = c.Int()) d.HiddenTime = DecorHold(*v, c);
         }},
        {KeyShownTime,
         [](DecorSprite& d, LevelFileContext& c) {
             if (auto v = c.Int()) d.ShownTime = DecorHold(*v, c);
         }},
        {KeyFadeOutStep,
         [](DecorSprite& d, LevelFileContext& c) {
             if (auto v = c.Decimal()) d.FadeOutStep = *v;
         }},
        {KeyFadeInStep,
         [](DecorSprite& d, LevelFileContext& c) {
             if (auto v = c.Decimal()) d.FadeInStep = *v;
         }},
        {KeyAlphaHigh,
         [](DecorSprite& d, LevelFileContext& c) {
             if (auto v = c.Int()) d.AlphaHigh = *v;
         }},
        {KeyAlphaLow,
         [](DecorSprite& d, LevelFileContext& c) {
             if (auto v = c.Int()) d.AlphaLow = *v;
         }},
        {KeyParallaxX,
         [](DecorSprite& d, LevelFileContext& c) {
             if (auto v = c.Factor()) d.Parallax.X = *v;
         }},
        {KeyParallaxY,
         [](DecorSprite& d, LevelFileContext& c) {
             if (auto v = c.Factor()) d.Parallax.Y = *v;
         }},
    };
    return table;
}

}  // namespace
}  // namespace DecorReaderFile

bool DecorReader::ApplyProperty(DecorSprite& decor, const std::string& name, LevelFileContext& context) {
    const auto& table = DecorReaderFile::DecorProperties();
    auto it = table.find(name);
    if (it == table.end()) return false;
    it->second(decor, context);
    return true;
}

void DecorReader::Read(Level& level, const pugi::xml_node& group, LevelFileContext& context) {
    ObjectGroup::ForEachObject(group, "decoration", context, [&](const ObjectGroup::Entry& entry) {
        if (entry.Kind == kind::KindDecorSettings) {
            ObjectGroup::ForEachProperty(*entry.Element, context, [&](const std::string& name) {
                if (name != key::KeyDecorEffectMode) return;
                // The mode picks a pass of the composite shader: only 0 to 3 exist.
                if (auto v = context.Int(0, DecorReaderFile::kLastEffectPassMode)) MainGame::EffectPassMode = *v;
            });
            return;
        }
        std::shared_ptr<DecorSprite> decor = DecorCatalog::Create(entry.Kind);
        if (!DecorCatalog::Knows(entry.Kind)) context.UnknownKind(entry.Kind);
        decor->Position = entry.Position * static_cast<float>(Level::MapPixel);
        ObjectGroup::ForEachProperty(*entry.Element, context,
                                     [&](const std::string& name) { ApplyProperty(*decor, name, context); });
        decor->FileId = entry.Id;
        level.Decorations.push_back(decor);
    });
}

}  // namespace game
