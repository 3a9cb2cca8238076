// The foe mode's save: the foes the level file holds (those play has killed among them, none that
// play made), each at the place the file keeps for it with every property the level reader
// restores (the group has no settings object).
#include "editor/EnemyEditor.h"
#include "editor/FoeWriter.h"
#include "editor/GroupRewrite.h"
#include "enemies/Enemy.h"
#include "level/Level.h"
#include "level/LevelValues.h"
#include "shared/GameState.h"

namespace game {

void EnemyEditor::Save() {
    const Level* level = GameState::CurrentLevel.get();
    if (!level) return;
    editor::RewriteGroup(*level, editor::LevelGroup::Foes, [&](editor::GroupFill& group) {
        for (size_t i = 0; i < level->FileFoes.size(); ++i) {
            Enemy& foe = *level->FileFoes[i];
            const std::string kind = FoeWriter::FileKind(foe);
            if (kind.empty()) continue;
            const fw::Vector2 at = FoeWriter::FilePosition(foe);
            pugi::xml_node properties = editor::AppendWorldObject(group, kind, at, levelvalue::FloatText(foe.Size.X),
                                                                  levelvalue::FloatText(foe.Size.Y), foe.FileId);
            for (const auto& [name, value] : FoeWriter::Properties(foe))
                editor::AppendProperty(properties, name, value);
        }
    });
}

}  // namespace game
