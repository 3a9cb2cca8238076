// A small bobbing mine. The first touch, or a shot, sets it off: the touch hurts the player, and
// either way a burst of eight foe shots leaves it. A spent mine keeps bobbing, unseen and harmless.
#pragma once

#include "objects/LevelObject.h"
#include "objects/ObjectFileProperties.h"

namespace game {

class TouchHazard : public LevelObject {
public:
    static const ObjectPropertyList& FileProperties();
    static constexpr int Armed = 0;
    static constexpr int Spent = -1;  // neither hurts nor reacts any more
    static constexpr int StepMs = 18;
    static constexpr SpriteSheet BodySheet{
        .FrameWidth = 16, .FrameHeight = 18, .Animation = {.FrameMs = StepMs, .Last = 3}};
    static constexpr float BobReach = 2.0f;  // units above and below its centre

    explicit TouchHazard(fw::Vector2 position);

    void PlacedFromFile() override { StartPosition = Position; }  // where the file put it
    void DrawPreview(fw::SpriteBatch& batch, fw::Vector2 at) override;
    void Draw(fw::SpriteBatch& batch) override;
    void Update(const fw::GameTime& gameTime) override;
    void OnTouch(const std::string& axis) override;
    void DrawGlow(fw::SpriteBatch& batch, const GlowTextures& renderer) override;

    // An armed hazard that a shot meets bursts: the shot ends, the hazard is spent.
    ShotScan ReactToShot(Projectile& shot, const fw::Rectangle& shotBox) override;
    ShotRole RoleForShots() const override { return State == Armed ? ShotRole::ArmedHazard : ShotRole::None; }
    void Disarm() override { State = Spent; }

    fw::Vector2 StartPosition;  // bobbing centre
    // The file keeps its bobbing centre; the editor carries it along.
    void EditorMoved(fw::Vector2 delta) override { StartPosition += delta; }
    // A snap puts the centre on the grid too, as it does the position.
    void EditorSnapped(GridSnap snap) override { StartPosition = snap(StartPosition); }
    fw::Vector2 FilePosition() const override { return StartPosition; }
    int State = Armed;

private:
    void Burst();
};

}  // namespace game
