/*
 * Fills a level's decorations from one group of its file. Each object passes through one lambda in
 * Read: a settings object changes only GameState, and any other becomes a decoration that is
 * created, placed, given its properties and then appended to level.Decorations. Property names are
 * matched against the values DecorSprite declares, through the same kindfile helpers the foes use.
 */
#include "world/DecorReader.h"

#include <pugixml.hpp>

#include "level/DecorSprite.h"
#include "level/Level.h"
#include "level/LevelFileContext.h"
#include "level/LevelKeys.h"
#include "names/KindNames.h"
#include "shared/GameState.h"
#include "world/DecorCatalog.h"
#include "world/KindPropertyFile.h"
#include "world/ObjectGroup.h"

namespace game {

namespace {
namespace decor_reader {

constexpr int LastEffectPassMode = 3;

// A name the decorations do not declare is passed by.
void ApplyDecorProperty(DecorSprite& decor, const std::string& name, LevelFileContext& context) {
    const auto found = kindfile::Find(DecorSprite::FileProperties().Values, name);
    if (found.Property) kindfile::Read(found, decor, context, "decoration");
}

}  // namespace decor_reader
}  // namespace

void DecorReader::Read(Level& level, const pugi::xml_node& group, LevelFileContext& context) {
    ObjectGroup::ForEachObject(group, "decoration", context, [&](const ObjectGroup::Entry& entry) {
        // Tested before the catalogue is asked, which has no row for this kind and would make a
        // default decoration of it. With several settings objects the last accepted mode stands;
        // with none the mode is left as it was.
        if (entry.Kind == kind::KindDecorSettings) {
            ObjectGroup::ForEachProperty(*entry.Element, context, [&](const std::string& name) {
                if (name != key::KeyDecorEffectMode) return;
                // The mode picks a pass of the composite shader: only 0 to 3 exist.
                if (auto v = context.Int(0, decor_reader::LastEffectPassMode)) GameState::EffectPassMode = *v;
            });
            return;
        }
        std::shared_ptr<DecorSprite> decor = DecorCatalog::Create(entry.Kind);
        if (!DecorCatalog::Knows(entry.Kind)) context.UnknownKind(entry.Kind);
        // Map pixels become world units here: with a MapPixel of 4, (10, 20) becomes (40, 80).
        decor->Position = entry.Position * static_cast<float>(Level::MapPixel);
        ObjectGroup::ForEachProperty(*entry.Element, context, [&](const std::string& name) {
            decor_reader::ApplyDecorProperty(*decor, name, context);
        });
        kindfile::TakePlaced(DecorSprite::FileProperties().Values, *decor);  // play spins and fades it from here
        decor->FileId = entry.Id;
        level.Decorations.push_back(decor);
    });
}

}  // namespace game
