/*
 * Flies and draws the returning shot by handing the motion and the breaking to the returnshot
 * functions, while the axis, catch size and return timer stay here as the shot's own state. Draw
 * adds the fading trail.
 */
#include "combat/TripleShot.h"

#include <algorithm>

#include "combat/ReturnShotSteps.h"
#include "combat/ShotSupport.h"
#include "fw/SpriteBatch.h"
#include "names/AssetNames.h"

namespace game {

namespace {
namespace tripleshot {

// The copies in the order they draw: how many velocities behind the shot, and their shade.
struct Copy {
    float Back;
    float Shade;
};
// Back multiplies the current velocity: at (10, 0) the copies sit 0, 30 and 60 units behind, and
// they close up as the shot slows.
constexpr Copy TrailCopies[TripleShot::MostCopies] = {{0.0f, 1.0f}, {3.0f, 0.7f}, {6.0f, 0.4f}};

}  // namespace tripleshot
}  // namespace

// The clamp keeps Draw's loop inside TrailCopies: 0 copies become 1, and 5 become 3.
TripleShot::TripleShot(fw::Vector2 position, fw::Vector2 velocity, bool horizontal, int catchHalf, int copies)
    : PlayerWeaponShot(position, velocity, 69.0),
      horizontal_(horizontal),
      catchHalf_(catchHalf),
      copies_(std::clamp(copies, 1, MostCopies)) {
    FrameWidth = returnshot::FrameSize;
    FrameHeight = returnshot::FrameSize;
    Damage = DefaultDamage;
}

void TripleShot::Update(const fw::GameTime& gameTime) {
    returnshot::Update(*this, ReturnTimer, horizontal_, catchHalf_, gameTime);
}

void TripleShot::Draw(fw::SpriteBatch& batch) {
    const auto sheet = shot::Sheet(asset::AssetReturnShot);
    for (int i = 0; i < copies_; ++i) {
        const tripleshot::Copy& c = tripleshot::TrailCopies[i];
        DrawFrame(batch, sheet, returnshot::Sheet, shot::Snapped(Position) - Velocity * c.Back, Frame,
                  {.Colour = fw::Color::White() * c.Shade, .Depth = Depth});
    }
}

void TripleShot::OnHitWall(int, int) {}

void TripleShot::BreakOnTiles() { returnshot::BreakOnTiles(*this); }

void TripleShot::Break(int, int) { returnshot::Break(*this); }

}  // namespace game
