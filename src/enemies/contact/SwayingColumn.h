// The cell column: a stack of five swaying cells that creeps along the floor under gravity. A shot
// damages the cell it strikes; a destroyed cell bursts into two sideways shots and the column
// shrinks; destroying the core bursts every cell and ends the column.
#pragma once

#include <memory>
#include <vector>

#include "enemies/Enemy.h"

namespace game {

// One cell of the column. Its Frame (a SheetClock stepped on the column's sway): 0 and 1 alternate;
// 2 shows a hit until the next sway.
struct ColumnCell : SheetClock {
    ColumnCell(int offset, int direction) : Offset(offset), Direction(direction) {}
    int Offset = 0;     // sideways sway from the centre line, -8 to 8 units
    int Direction = 1;  // change of Offset per sway step
    int Health = 20;
    bool IsCore = false;
};

// Stored kind name: "Foe108".
class SwayingColumn : public Enemy {
public:
    static constexpr int CellHeight = 56;  // units
    // The pictures of its cells: an ordinary cell and the core, a row of frames each. Every sway
    // step shows the next of the two swaying frames, which a hit's frame leaves for the first.
    static constexpr SheetAnimation Swaying{.FrameMs = 140.0f, .Last = 1};
    static constexpr SpriteSheet CellSheet{
        .FrameWidth = 19, .FrameHeight = 15, .Origin = {10.0f, 1.0f}, .Animation = Swaying};
    static constexpr SpriteSheet CoreSheet{
        .FrameWidth = 20, .FrameHeight = 16, .Origin = {10.0f, 2.0f}, .Animation = Swaying};
    static constexpr int HitFrame = 2;
    static constexpr float HitLookMs = 80.0f;  // a hit sets the sway clock here: the next step comes 60 ms later
    static constexpr float Creep = 0.5f;       // units per sway step toward the top cell's side
    static constexpr float Gravity = 0.5f;
    static constexpr float MaxFall = 10.0f;
    static constexpr float WallTurnSpeed = 0.5f;
    static constexpr float BurstShotSpeed = 8.0f;
    static constexpr int BurstShotDamage = 10;
    static constexpr int ContactDamage = 2;

    explicit SwayingColumn(fw::Vector2 position);

    void DrawPreview(fw::SpriteBatch& batch, fw::Vector2 at) override;
    void Draw(fw::SpriteBatch& batch) override;
    // The struck cell takes the damage; the shot always ends.
    void TakeHit(Projectile& shot) override;
    void Update(const fw::GameTime& gameTime) override;
    // Leaves the list; the bursts are the cells' own.
    void Die() override;

    std::shared_ptr<fw::Texture2D> CoreTexture;
    std::vector<ColumnCell> Cells;  // from the top down

private:
    void Sway();
    void Fall();
    void Walk();
    // Two sideways shots at the point.
    void BurstShots(fw::Vector2 at) const;
    void BurstCore(int top);
    void BurstCell(size_t index, int top);
};

}  // namespace game
