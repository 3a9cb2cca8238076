// The decoration mode's save: every decoration the level file keeps (not those the tile layers
// make), each at its place with every value the decoration reader restores, then the settings
// object with the effect pass.
#include <algorithm>

#include "editor/DecorEditor.h"
#include "editor/GroupRewrite.h"
#include "level/DecorSprite.h"
#include "level/KindNames.h"
#include "level/Level.h"
#include "level/LevelKeys.h"
#include "shell/MainGame.h"
#include "world/LevelObjectWriter.h"

namespace game {

namespace DecorSaveFile {
namespace {

using DW = LevelObjectWriter;

}  // namespace
}  // namespace DecorSaveFile

std::vector<std::pair<std::string, std::string>> DecorEditor::SavedProperties(const DecorSprite& d) {
    using namespace DecorSaveFile;
    using namespace key;
    std::vector<std::pair<std::string, std::string>> out{
        {KeyRed, DW::IntText(d.Colour.R)},
        {KeyGreen, DW::IntText(d.Colour.G)},
        {KeyBlue, DW::IntText(d.Colour.B)},
        // A hold below nothing is nothing: the reader's random start draws below it.
        {KeyHiddenTime, DW::IntText(std::max(0, d.HiddenTime))},
        {KeyShownTime, DW::IntText(std::max(0, d.ShownTime))},
        {KeyFadeOutStep, DW::FloatText(d.FadeOutStep)},
        {KeyFadeInStep, DW::FloatText(d.FadeInStep)},
        {KeyAlphaHigh, DW::IntText(d.AlphaHigh)},
        {KeyAlphaLow, DW::IntText(d.AlphaLow)},
        {KeyRotating, DW::BoolText(d.Rotating)},
        {KeyRandomFrameChance, DW::IntText(d.RandomFrameChance)},
        {KeyFlipHorizontal, DW::BoolText(d.FlipHorizontal)},
        {KeyFlipVertical, DW::BoolText(d.FlipVertical)},
        {KeyFps, DW::IntText(DW::WholeNumber(d.FramesPerSecond))},  // read as a whole number
        {KeyStartFrame, DW::IntText(d.StartFrame)},
        {KeyRandomStartFrame, DW::BoolText(d.RandomStartFrame)},
        {KeyName, d.Kind},
        {KeyPingPong, DW::BoolText(d.PingPong)},
        {KeyRotation, DW::FloatText(d.Rotation)},
        {KeyRotationSpeed, DW::FloatText(d.RotationSpeed)},
        {KeyFrameCount, DW::IntText(d.FrameCount)},
    };
    if (!d.Frames.empty()) out.emplace_back(KeyFrameList, DW::IntListText(d.Frames));
    out.emplace_back(KeyAlpha, DW::FloatText(d.Alpha));
    out.emplace_back(KeyCount, DW::IntText(d.DrawCount));
    out.emplace_back(KeyParallaxX, DW::FloatText(d.Parallax.X));
    out.emplace_back(KeyParallaxY, DW::FloatText(d.Parallax.Y));
    // The frame size is the reader's too: a file that gave one keeps it.
    out.emplace_back(KeyWidth, DW::IntText(d.FrameWidth));
    out.emplace_back(KeyHeight, DW::IntText(d.FrameHeight));
    return out;
}

void DecorEditor::Save() {
    using namespace DecorSaveFile;
    const Level* level = MainGame::CurrentLevel.get();
    if (!level) return;
    editor::RewriteGroup(*level, editor::LevelGroup::Decorations, [&](editor::GroupFill& group) {
        for (size_t i = 0; i < level->Decorations.size(); ++i) {
            DecorSprite& d = *level->Decorations[i];
            if (d.FromTiles) continue;  // the tile layers make it again at every load
            pugi::xml_node properties = editor::AppendObject(group, d.Kind, d.Position, DW::IntText(d.FrameWidth),
                                                             DW::IntText(d.FrameHeight), d.FileId);
            for (const auto& [name, value] : SavedProperties(d)) editor::AppendProperty(properties, name, value);
        }
        pugi::xml_node settings = editor::AppendSettings(group, kind::KindDecorSettings);
        editor::AppendProperty(settings, key::KeyDecorEffectMode, DW::IntText(MainGame::EffectPassMode));
    });
}

}  // namespace game
