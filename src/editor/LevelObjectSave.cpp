// The level-object mode's save: the objects the level file holds (those play has taken away among
// them, none that play or the level's set-up made), each at the position the file keeps for it with
// every property the level reader restores, then the settings object with the layer offsets and
// the level's two texts.

#include "editor/GroupRewrite.h"
#include "editor/LevelObjectEditor.h"
#include "level/Level.h"
#include "level/LevelKeys.h"
#include "level/LevelValues.h"
#include "names/KindNames.h"
#include "objects/LevelObject.h"
#include "shared/GameState.h"
#include "world/LevelObjectWriter.h"

namespace game {

namespace {
namespace level_object_save {

void SaveWriteObject(editor::GroupFill& group, LevelObject& object) {
    const std::string kind = LevelObjectWriter::FileKind(object);
    if (kind.empty() || !object.Persist || !object.InLevelFile) return;
    // The box size in world units: the reader takes the size from the properties, not from these.
    pugi::xml_node properties =
        editor::AppendObject(group, kind, object.FilePosition(), levelvalue::FloatText(object.Size.X),
                             levelvalue::FloatText(object.Size.Y), object.FileId);
    for (const auto& [name, value] : LevelObjectWriter::Properties(object))
        editor::AppendProperty(properties, name, value);
}

void SaveWriteSettings(editor::GroupFill& group, const Level& level) {
    using namespace key;
    pugi::xml_node properties = editor::AppendSettings(group, kind::KindLevelSettings);
    for (size_t i = 0; i < level.LayerParallax.size(); ++i)
        editor::AppendProperty(properties, KeyLayerParallaxXs[i], levelvalue::FloatText(level.LayerParallax[i].X));
    for (size_t i = 0; i < level.LayerParallax.size(); ++i)
        editor::AppendProperty(properties, KeyLayerParallaxYs[i], levelvalue::FloatText(level.LayerParallax[i].Y));
    editor::AppendProperty(properties, KeyLevelTextA, level.SettingsTextA);
    // The second text is the reader's too: a file that carries it keeps it.
    if (!level.SettingsTextB.empty()) editor::AppendProperty(properties, KeyLevelTextB, level.SettingsTextB);
}

}  // namespace level_object_save
}  // namespace

void LevelObjectEditor::Save() {
    const Level* level = GameState::CurrentLevel.get();
    if (!level) return;
    editor::RewriteGroup(*level, editor::LevelGroup::Objects, [&](editor::GroupFill& group) {
        for (size_t i = 0; i < level->FileObjects.size(); ++i)
            level_object_save::SaveWriteObject(group, *level->FileObjects[i]);
        level_object_save::SaveWriteSettings(group, *level);
    });
}

}  // namespace game
