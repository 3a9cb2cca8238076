// The one-way platforms' fixture: a room of 40 columns and 20 rows with empty live lists and no cues
// heard, and the helpers the platform kinds' tests share (placing, an update pass, standing the player
// on a platform, a draw pass's records, a sized sheet); the one spot the landing cases put a platform.
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "fw/SpriteBatch.h"
#include "fw/Texture2D.h"
#include "level/CollisionGrid.h"
#include "objects/LevelObject.h"
#include "objects/ObjectTestSupport.h"

namespace game::platformtest {

class OneWayPlatformTest : public test::ObjectTest {
protected:
    void SetUp() override {
        ObjectTest::SetUp();
        level->Collision = CollisionGrid(20, 40);  // 40 columns, 20 rows
        MainGame::Particles.clear();
        MainGame::TimedEffects.clear();
        MainGame::Debris.clear();
        ClearCues();
    }
    template <class T, class... Args>
    std::shared_ptr<T> Place(Args&&... args) {
        auto object = std::make_shared<T>(std::forward<Args>(args)...);
        level->Objects.push_back(object);
        return object;
    }
    // One update pass over the room's objects, as the gameplay frame walks them.
    void UpdatePass(int ms = 16) {
        for (size_t i = 0; i < level->Objects.size(); ++i) level->Objects[i]->Update(Time(ms));
    }
    // The player with his feet on the platform's top (feet box 4 units into a strip of 7 or more).
    void StandOn(const LevelObject& platform, float dx = 40.0f) {
        player->Position = {platform.Position.X + dx, platform.Position.Y - 60.0f};
        player->Velocity = {0.0f, 3.0f};
        player->Boosting = false;
        player->OnGround = false;
    }
    // What one draw pass of the object records (its sheets given sizes, as no content is loaded).
    static std::vector<fw::DrawRecord> Draws(LevelObject& object) {
        fw::SpriteBatch batch(nullptr);
        batch.SetRecording(true);
        batch.Begin();
        object.Draw(batch);
        batch.End();
        return batch.Recorded();
    }
    static std::shared_ptr<fw::Texture2D> Sheet(const char* name, int w, int h) {
        return std::make_shared<fw::Texture2D>(name, w, h);
    }
};

inline const fw::Vector2 PlatformAt{640.0f, 768.0f};

}  // namespace game::platformtest
