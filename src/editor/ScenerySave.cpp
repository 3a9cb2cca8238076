// The scenery mode's save: every prop the level file keeps (not those the tile layers make), each
// at its place with every value the scenery reader restores.
#include "editor/GroupRewrite.h"
#include "editor/SceneryEditor.h"
#include "level/Level.h"
#include "level/LevelKeys.h"
#include "level/SceneryProp.h"
#include "shell/MainGame.h"
#include "world/LevelObjectWriter.h"

namespace game {

namespace ScenerySaveFile {
namespace {

using SW = LevelObjectWriter;

}  // namespace
}  // namespace ScenerySaveFile

std::vector<std::pair<std::string, std::string>> SceneryEditor::SavedProperties(const SceneryProp& p) {
    using namespace ScenerySaveFile;
    using namespace key;
    std::vector<std::pair<std::string, std::string>> out{
        {KeySolid, SW::BoolText(p.Solid)},
        {KeyRotating, SW::BoolText(p.Rotating)},
        {KeyRandomFrameChance, SW::IntText(p.RandomFrameChance)},
        {KeyFlipHorizontal, SW::BoolText(p.FlipHorizontal)},
        {KeyFlipVertical, SW::BoolText(p.FlipVertical)},
        {KeyFps, SW::IntText(SW::WholeNumber(p.FramesPerSecond))},  // whole numbers where the reader reads them
        {KeyStartFrame, SW::IntText(p.StartFrame)},
        {KeyRandomStartFrame, SW::BoolText(p.RandomStartFrame)},
        {KeyName, p.Kind},
        {KeyDrawOffsetX, SW::IntText(SW::WholeNumber(p.DrawOffset.X))},
        {KeyDrawOffsetY, SW::IntText(SW::WholeNumber(p.DrawOffset.Y))},
        {KeyPingPong, SW::BoolText(p.PingPong)},
        {KeyRotation, SW::FloatText(p.Rotation)},
        {KeyRotationSpeed, SW::FloatText(p.RotationSpeed)},
        {KeyFrameCount, SW::IntText(p.FrameCount)},
    };
    if (!p.Frames.empty()) out.emplace_back(KeyFrameList, SW::IntListText(p.Frames));
    out.emplace_back(KeyDepth, SW::FloatText(p.Depth));
    out.emplace_back(KeyCollisionWidth, SW::IntText(p.CollisionWidth));
    out.emplace_back(KeyCollisionHeight, SW::IntText(p.CollisionHeight));
    out.emplace_back(KeyShade, SW::IntText(p.Shade));
    out.emplace_back(KeyAlpha, SW::IntText(p.Alpha));
    out.emplace_back(KeyParallaxX, SW::FloatText(p.Parallax.X));
    out.emplace_back(KeyParallaxY, SW::FloatText(p.Parallax.Y));
    // The frame size is the reader's too: a file that gave one keeps it.
    out.emplace_back(KeyWidth, SW::IntText(p.FrameWidth));
    out.emplace_back(KeyHeight, SW::IntText(p.FrameHeight));
    return out;
}

void SceneryEditor::Save() {
    const Level* level = MainGame::CurrentLevel.get();
    if (!level) return;
    editor::RewriteGroup(*level, editor::LevelGroup::Scenery, [&](editor::GroupFill& group) {
        for (size_t i = 0; i < level->Scenery.size(); ++i) {
            SceneryProp& p = *level->Scenery[i];
            if (p.FromTiles) continue;  // the tile layers make it again at every load
            pugi::xml_node properties =
                editor::AppendObject(group, p.Kind, p.Position, ScenerySaveFile::SW::IntText(p.FrameWidth),
                                     ScenerySaveFile::SW::IntText(p.FrameHeight), p.FileId);
            for (const auto& [name, value] : SavedProperties(p)) editor::AppendProperty(properties, name, value);
        }
    });
}

}  // namespace game
