// The wall crawler: clings to solid cells and crawls round them, turning where it runs into a cell
// (an inner corner) and where the cell it clings to ends (an outer corner). It keeps crawling out of
// view. Placed by the editor it clings at once to a solid neighbour; read from a level file (built at
// the origin, then moved) it stays still unless the file gives it a velocity.
#pragma once

#include "enemies/Enemy.h"
#include "enemies/FoeProperties.h"

namespace game {

class Level;

class WallCrawler : public Enemy {
public:
    // The values its level file keeps and the editor tunes.
    static const FoeProperties& FileProperties();
    // Placed in the middle of the cell clicked.
    // The foe a click of the foe editor places from the preview at `at`.
    static std::shared_ptr<Enemy> PlacedFromPreview(const Enemy& preview, fw::Point at, const Level& level);
    // Its sheet, and its light in the glow layer about the same centre.
    static constexpr SpriteSheet BodySheet{
        .FrameWidth = 25, .FrameHeight = 25, .Origin = {13.0f, 13.0f}, .Animation = {.FrameMs = 100.0f, .Last = 3}};
    static constexpr SpriteSheet GlowSheet{.WholeTexture = true, .Origin = {13.0f, 13.0f}};

    static constexpr int CornerRestFrames = 35;  // no outer-corner probe this long after a wrap
    static constexpr float FlashMs = 100.0f;
    static constexpr int ContactDamage = 2;

    // The side of the crawler the cell it clings to lies on.
    enum CrawlSide : int { Unattached = 0, CeilingSide = 1, RightSide = 2, FloorSide = 3, LeftSide = 4 };

    explicit WallCrawler(fw::Vector2 position);

    void DrawPreview(fw::SpriteBatch& batch, fw::Vector2 at) override;
    void Draw(fw::SpriteBatch& batch) override;
    // Its light flickers at a random strength every frame.
    void DrawGlow(fw::SpriteBatch& batch, const GlowTextures& renderer) override;
    void Update(const fw::GameTime& gameTime) override;
    void Die() override;
    bool RunsOffView() const override { return true; }  // a crawler keeps its round out of view

    int CrawlDirection = Unattached;
    int TurnCooldown = 0;  // frames

private:
    void Attach();
    bool Move();
    void TurnAtInnerCorner(fw::Vector2 velocity);
    void TurnAtOuterCorner();
};

}  // namespace game
