// The editors ask each kind for the marks only an editor shows of it: every level object while the
// level-object editor is on, every live foe while the foe editor is on, nothing while off.
#include <memory>

#include <gtest/gtest.h>

#include "EditorTestSupport.h"
#include "ExpectedDraws.h"
#include "editor/EnemyEditor.h"
#include "enemies/Enemy.h"

namespace game::test {
namespace {

struct CountingObject : LevelObject {
    void DrawEditorMarks(fw::SpriteBatch&) override { ++Asked; }
    int Asked = 0;
};

struct CountingFoe : Enemy {
    void DrawEditorMarks(fw::SpriteBatch&) override { ++Asked; }
    int Asked = 0;
};

class OverlayHookTest : public EditorTest {
protected:
    template <class T>
    std::shared_ptr<T> AddFoe() {
        auto foe = std::make_shared<T>();
        level->Foes.push_back(foe);
        return foe;
    }
};

TEST_F(OverlayHookTest, TheObjectEditorAsksEveryObjectOncePerFrameAndOnlyWhileOn) {
    auto first = Add(std::make_shared<CountingObject>(), {0.0f, 0.0f});
    auto far = Add(std::make_shared<CountingObject>(), {90000.0f, 90000.0f});  // far outside the view
    auto foe = AddFoe<CountingFoe>();
    RecordDraws([&](fw::SpriteBatch& batch) { editor->DrawKindMarks(batch); });
    EXPECT_EQ(first->Asked, 1);
    EXPECT_EQ(far->Asked, 1);
    EXPECT_EQ(foe->Asked, 0) << "foes are the foe editor's";
    editor->Enabled = false;
    RecordDraws([&](fw::SpriteBatch& batch) { editor->DrawKindMarks(batch); });
    EXPECT_EQ(first->Asked, 1);
}

TEST_F(OverlayHookTest, TheFoeEditorAsksEveryLiveFoeOncePerFrameAndOnlyWhileOn) {
    editor->Enabled = false;
    auto foes = std::make_shared<EnemyEditor>();
    MainGame::EnemyEditorMode = foes;
    foes->Enabled = true;
    auto live = AddFoe<CountingFoe>();
    auto dead = AddFoe<CountingFoe>();
    dead->Alive = false;  // gone from sight, as in the level pass
    level->Foes.push_back(nullptr);
    auto object = Add(std::make_shared<CountingObject>(), {0.0f, 0.0f});
    RecordDraws([&](fw::SpriteBatch& batch) { foes->DrawKindMarks(batch); });
    EXPECT_EQ(live->Asked, 1);
    EXPECT_EQ(dead->Asked, 0);
    EXPECT_EQ(object->Asked, 0) << "objects are the object editor's";
    foes->Enabled = false;
    RecordDraws([&](fw::SpriteBatch& batch) { foes->DrawKindMarks(batch); });
    EXPECT_EQ(live->Asked, 1);
}

}  // namespace
}  // namespace game::test
