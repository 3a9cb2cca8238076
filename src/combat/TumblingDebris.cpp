/*
 * Moves, lands and draws the pieces of broken things. A piece in flight leaves smoke, spends life,
 * takes drag and gravity, then moves along x and y in turn with a collision test after each. Once
 * Settled is set, later updates mostly just run its life down. Kind picks both the sprite and the
 * way it lands, and Life sets the opacity as well as the time of removal. The level, the random
 * generator and the particle list are shared through GameState.
 */
#include "combat/TumblingDebris.h"

#include <algorithm>
#include <cmath>

#include "combat/DebrisSprites.h"
#include "combat/EffectSupport.h"
#include "combat/Particle.h"
#include "fw/SpriteBatch.h"
#include "fw/Texture2D.h"
#include "level/CellWindow.h"
#include "level/CollisionValues.h"
#include "level/Level.h"
#include "names/KindNames.h"
#include "objects/LevelObject.h"
#include "objects/structures/InvisibleFloorStrip.h"
#include "shared/GameState.h"

namespace game {

TumblingDebris::TumblingDebris(fw::Vector2 position, fw::Vector2 velocity, int width, int height, float spin,
                               float depth, int kind)
    : Position(position), Velocity(velocity), Width(width), Height(height), Spin(spin), Depth(depth), Kind(kind) {}

bool TumblingDebris::IsFlatKind(int kind) { return kind == 7 || kind == 8 || (kind >= 30 && kind <= 38); }

// Read only by the slow landing in HitFloors, where it makes the angle snap to half turns instead
// of quarter turns.
bool TumblingDebris::IsEndwiseKind(int kind) {
    static constexpr int Endwise[] = {3, 4, 5, 6, 15, 16, 20, 23, 26, 28, 41, 42, 44, 45, 54, 69, 94, 96, 98};
    return std::find(std::begin(Endwise), std::end(Endwise), kind) != std::end(Endwise);
}

// Quarter turns: 130 leaves 40 and gives 90, while 140 leaves 50 and gives 180. The remainder is
// cut to whole degrees, so 135.9 still gives 90. Endwise angles are only cut down, 350 to 180. A
// negative remainder is never above 45, so -80 gives 0.
float TumblingDebris::SnapAngle(float angle, bool endwise) {
    if (endwise) return std::trunc(angle / 180.0f) * 180.0f;
    const float remainder = std::trunc(std::fmod(angle, 90.0f));  // keeps the angle's sign
    return std::trunc(angle / 90.0f) * 90.0f + (remainder > 45.0f ? 90.0f : 0.0f);
}

void TumblingDebris::Update(const fw::GameTime&) {
    // On the update that brings the count to 0 the piece gets a new depth from 20 to below 30, and
    // the grid tests below already apply. A piece created with a count of 0 keeps its given depth.
    if (NoCollisionFrames > 0 && --NoCollisionFrames == 0) {
        const int whole = GameState::SharedRandom.Next(20, 30);
        Depth = static_cast<float>(whole) + static_cast<float>(GameState::SharedRandom.Next(1000)) / 1000.0f;
    }
    // Resting pieces go sooner: from 340, life drops below 90 after 63 updates at 4 each, against
    // 251 in flight at 1 each.
    if (Settled) {
        Life -= RestingLifeStep;
        return;
    }
    // Called before Drift and the move, so the puff starts where the piece stood and takes its
    // velocity before this update's drag and gravity.
    Trail();
    --Life;
    Angle += Spin;
    Drift();
    const Level* level = GameState::CurrentLevel.get();
    if (!level) {
        Position = Position + Velocity;
        return;
    }
    // The cells around where it stood before this frame's moves.
    const int tile = GameState::TileSize;
    const CellWindow cells = CellWindow::Around(Position, 1, 2, level->Collision);
    // Each axis is moved and resolved before the next. HitWalls has already pushed the piece clear
    // sideways when y changes, so a wall beside it is not taken for a floor.
    Position.X += Velocity.X;
    if (NoCollisionFrames < 1) HitWalls(*level, cells);
    Position.Y += Velocity.Y;
    if (NoCollisionFrames < 1) HitFloors(*level, cells);
    HitStrips(*level);
    const float right = static_cast<float>((level->PlayfieldColumn + level->PlayfieldWidth) * tile);
    const float bottom = static_cast<float>((level->PlayfieldRow + level->PlayfieldHeight) * tile);
    // Life 0 is below the owner's limit of 90, so a piece that leaves the area is dropped without
    // fading.
    if (Position.X < 0.0f || Position.X > right || Position.Y < 0.0f || Position.Y > bottom) Life = 0;
}

// Every second frame of its trail, a smoke puff flying back the way it came.
void TumblingDebris::Trail() {
    // The count is lowered before the test, so 5 trail frames give puffs at 4, 2 and 0.
    if (TrailFrames <= 0 || --TrailFrames % 2 != 0) return;
    fw::Random& random = GameState::SharedRandom;
    const int alpha = random.Next(33, 400);
    const int scale = random.Next(4, 7);
    const float depth = static_cast<float>(random.Next(6000, 7000)) / 10.0f;
    GameState::Particles.push_back(std::make_shared<Particle>(Position, -Velocity, 16, 16, static_cast<float>(alpha),
                                                              fw::Color::White(), scale, kind::KindParticleSmokePuff,
                                                              depth, 30));
}

// Drag, gravity and the angle's creep toward 0. Each second test sees the first one's result, so a
// slow sideways slide ends in a small rightward creep.
void TumblingDebris::Drift() {
    // Worked through, 0.03 becomes -0.02 and then 0.03 again, so the speed does not come to rest
    // at zero.
    if (Velocity.X > 0.0f) Velocity.X -= Drag;
    if (Velocity.X < 0.0f) Velocity.X += Drag;
    // The limit is tested before adding, so a fall can end slightly above it: 13.8 becomes 14.3
    // and then stays.
    if (Velocity.Y < MaxFallSpeed) Velocity.Y += Gravity;
    if (Angle > 0.0f) Angle -= AngleCreep;
    if (Angle < 0.0f) Angle += AngleCreep;
}

void TumblingDebris::HitWalls(const Level& level, const CellWindow& cells) {
    const int tile = GameState::TileSize;
    const fw::Rectangle box = fx::CentredBox(Position, Width, Height);
    const bool flat = IsFlatKind(Kind);
    for (int r = cells.FirstRow; r < cells.EndRow; ++r) {
        for (int c = cells.FirstColumn; c < cells.EndColumn; ++c) {
            if (level.Collision(r, c) != collision::Solid ||
                !fw::Rectangle(c * tile, r * tile, tile, tile).Intersects(box))
                continue;
            // Pushed out by its whole width; a flat kind lies down against the wall at half of it.
            const float left = static_cast<float>(c * tile);
            // The side depends on whether the centre lies more than 32 right of the cell's left
            // edge. With that edge at 640 and a width of 20, a piece on the left goes to 620; its
            // box then ends at 630, clear of the wall.
            const bool fromRight = Position.X - 32.0f > left;
            Position.X = fromRight ? left + static_cast<float>(tile + Width) : left - static_cast<float>(Width);
            Velocity.X *= -0.5f;
            // At half the width, 630 in the same example, the box just touches the wall. The y
            // move of this update still follows; the next update returns early.
            if (flat) {
                Angle = 0.0f;
                Settled = true;
                Position.X = Position.X - 32.0f > left ? left + static_cast<float>(tile + Width / 2)
                                                       : left - static_cast<float>(Width / 2);
            }
        }
    }
}

void TumblingDebris::HitFloors(const Level& level, const CellWindow& cells) {
    const int tile = GameState::TileSize;
    // The box is taken once and not renewed after a push, so each touched cell acts on the
    // velocity the one before it left: 8 becomes -4 at the first and counts as slow at the second.
    const fw::Rectangle box = fx::CentredBox(Position, Width, Height);
    const bool flat = IsFlatKind(Kind);
    for (int r = cells.FirstRow; r < cells.EndRow; ++r) {
        for (int c = cells.FirstColumn; c < cells.EndColumn; ++c) {
            if (level.Collision(r, c) != collision::Solid ||
                !fw::Rectangle(c * tile, r * tile, tile, tile).Intersects(box))
                continue;
            const float top = static_cast<float>(r * tile);
            const bool below = Position.Y - 32.0f > top;  // under the cell's middle: a ceiling
            // Negative speeds pass this test too, so a rising piece that meets a ceiling stops
            // here. It is not settled, and gravity pulls it down again.
            if (Velocity.Y < SlowContact) {
                Angle = SnapAngle(Angle, IsEndwiseKind(Kind));
                Spin = 0.0f;
                Velocity.Y = 0.0f;
                if (below) {
                    Position.Y = top + static_cast<float>(tile + Height / 2);
                } else {
                    // Lying on its side (exactly 90 or 270) it rests on its width.
                    const int up = Angle == 90.0f || Angle == 270.0f ? Width : Height;
                    // A piece 24 wide and 10 high rests with its centre 12 above the floor at 90
                    // degrees, but 5 above it at 0.
                    Position.Y = top - static_cast<float>(up / 2);
                    Settled = true;
                }
                continue;
            }
            if (below) {
                Position.Y = top + static_cast<float>(tile + Height / 2);
                Velocity.Y = 0.0f;
            } else {
                // Flat kinds never bounce off a floor, however hard they land.
                if (flat) {
                    Angle = 0.0f;
                    Settled = true;
                } else {
                    Velocity.Y *= -0.5f;
                }
                Position.Y = top - static_cast<float>(Height / 2);
            }
            // A slow slide is sped up by a hard contact, 3 becoming 6, while 5 or more is left
            // alone.
            if (Velocity.X > -5.0f && Velocity.X < 5.0f) Velocity.X *= 2.0f;
            Spin *= 2.0f;
        }
    }
}

// The breakable floor strips hold debris whatever its no-collision frames.
void TumblingDebris::HitStrips(const Level& level) {
    const fw::Rectangle box = fx::CentredBox(Position, Width, Height);
    for (size_t i = 0; i < level.Objects.size(); ++i) {
        const LevelObject* object = level.Objects[i].get();
        if (!dynamic_cast<const InvisibleFloorStrip*>(object)) continue;
        const fw::Rectangle strip = fx::BoxAt(object->Position, object->Size);
        // Skips a piece whose centre is 32 or more above the strip's top. Any other piece touching
        // the strip is put on top of it, even from below.
        if (!strip.Intersects(box) || !(Position.Y + 32.0f > static_cast<float>(strip.Y))) continue;
        Position.Y = static_cast<float>(strip.Y - Height / 2);
        // Kind plays no part on strips: flat pieces bounce as well, and the angle snaps to quarter
        // turns for all.
        if (Velocity.Y < SlowContact) {
            Velocity.Y = 0.0f;
            Settled = true;
            Angle = SnapAngle(Angle, false);
        } else {
            Velocity.Y *= -0.5f;
            if (Velocity.X > -5.0f && Velocity.X < 5.0f) Velocity.X *= 2.0f;
            // Spin is halved here, whereas a hard contact in HitFloors doubles it.
            Spin *= 0.5f;
        }
    }
}

void TumblingDebris::Draw(fw::SpriteBatch& batch) {
    DebrisSprite sprite;
    if (!DebrisSprites::Find(Kind, sprite)) return;
    const std::shared_ptr<fw::Texture2D> sheet = fx::RegistryTexture(*sprite.Sheet);
    if (!sheet) return;
    const bool whole = sprite.Frames.WholeTexture;
    const fw::Rectangle s = sprite.Frames.Frame(sprite.Cell);
    // A cell that reaches past the loaded sheet is not drawn; a whole-texture sprite has no cell
    // to check.
    if (!whole && (s.X < 0 || s.Y < 0 || s.Right() > sheet->Width() || s.Bottom() > sheet->Height())) return;
    // Fully opaque down to life 255, then fading in step: 102 gives 0.4. At 90, the last value
    // kept, it is still about 0.35.
    const float opacity = std::min(static_cast<float>(Life) / 255.0f, 1.0f);
    const fw::Color colour = sprite.Fades ? fw::Color::White() * opacity : fw::Color::White();
    const float rotation = Angle * fw::Pi / 180.0f;
    DrawFrame(batch, sheet, sprite.Frames.WithScale(DrawScale), Position, sprite.Cell,
              {.Colour = colour, .Rotation = rotation, .Depth = Depth});
}

float TumblingDebris::DrawnArea() const {
    DebrisSprite sprite;
    if (!DebrisSprites::Find(Kind, sprite)) return 0.0f;
    // The frame size serves for sheets cut into cells; a whole-texture kind needs its sheet loaded
    // to know its size, and counts as 0 without it.
    fw::Point texels(sprite.Frames.FrameWidth, sprite.Frames.FrameHeight);
    if (sprite.Frames.WholeTexture) {
        const std::shared_ptr<fw::Texture2D> sheet = fx::RegistryTexture(*sprite.Sheet);
        if (!sheet) return 0.0f;
        texels = fw::Point(sheet->Width(), sheet->Height());
    }
    // DrawScale enters twice, once for the width and once for the height.
    return static_cast<float>(texels.X) * static_cast<float>(texels.Y) * DrawScale * DrawScale;
}

}  // namespace game
