// The level-object mode's property-key fixture: each case of a table is run on a fixture object made by
// the catalogue at one spot and selected alone, one frame of the case's keys, then its check (and
// whether the arrows reached the move keys).
#pragma once

#include <functional>
#include <vector>

#include "EditorTestSupport.h"
#include "objects/LevelObject.h"
#include "objects/LevelObjectList.h"
#include "world/LevelObjectCatalog.h"

namespace game::test {

struct KeyCase {
    const char* name;
    const char* kind;
    std::function<void(LevelObject&)> setup;
    EditorInput input;
    std::function<void(LevelObject&)> check;
    bool moves = false;  // the arrows reach the move keys (no block took the frame)
};

template <class T>
T& As(LevelObject& o) {
    return dynamic_cast<T&>(o);
}

class PropertyKeysTest : public EditorTest {
protected:
    void Run(const std::vector<KeyCase>& cases) {
        for (const KeyCase& c : cases) {
            SCOPED_TRACE(c.name);
            level->Objects.clear();
            auto o = LevelObjectCatalog::CreateAt(c.kind, fw::Vector2(640.0f, 320.0f));
            objectlist::Add(*level, o);
            if (c.setup) c.setup(*o);
            const fw::Vector2 before = o->Position;
            Select({0});
            Frame(c.input);
            c.check(*o);
            EXPECT_EQ(o->Position != before, c.moves);
        }
    }
};

}  // namespace game::test
