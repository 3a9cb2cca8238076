/*
 * One number, State, runs the raft: a landing sets it to 2, each update of a ride takes one off, 0
 * is idle, 10 is dropping, and a negative value is the wait after an explosion. The player must
 * therefore land anew through OnTouch to keep the raft moving. Update counts down, moves and then
 * tests collisions, so hits are found at the place just reached. Parameter is the current velocity
 * and is overwritten by a drop, while SavedVelocity and Home keep what the raft needs to come
 * back.
 */
#include "objects/structures/EffectPlatform.h"

#include <algorithm>

#include "combat/DeathBurstEffect.h"
#include "combat/TumblingDebris.h"
#include "fw/SpriteBatch.h"
#include "level/CellWindow.h"
#include "level/CollisionValues.h"
#include "level/Level.h"
#include "names/AssetNames.h"
#include "names/CueNames.h"
#include "names/KindNames.h"
#include "objects/OneWayLanding.h"
#include "player/Player.h"
#include "shared/GameState.h"

namespace game {

namespace {
namespace effect_platform {
constexpr OneWayRule RaftRule{-10.0f, 54, 14, 7};
constexpr float RaftLandingSpeed = 0.0f;
constexpr float RaftLandingFallTerm = 1.0f;
constexpr int RaftBeeps[] = {100, 150, 175, 195, 210, 220, 225, 232, 234};
constexpr int RaftBeepFrame = 2;
constexpr float RaftDropAccel = 0.3f;
constexpr float RaftDropTopSpeed = 10.0f;
const fw::Vector2 RaftDropStart{0.0f, 3.0f};
constexpr float RaftKick = -10.0f;  // the rider's vertical speed when it hits something
constexpr int RaftCell = CollisionGrid::CellSize;
constexpr float RaftBelowCell = 70.0f;  // a raft hitting a cell from below ends 6 under it
constexpr float RaftAboveCell = 50.0f;  // ...from above, with its bottom 6 above the cell's top
constexpr float RaftRightOfCell = 70.0f;
constexpr float RaftLeftOfCell = 146.0f;
constexpr int RaftFirstDebris = 170;
constexpr int RaftDebrisKinds = 5;
constexpr int RaftDebrisSize = 36;
const fw::Vector2 RaftDebrisAt{64.0f, -32.0f};
const fw::Vector2 RaftBurstAt{72.0f, 0.0f};
// Its pictures from their corners: the body's frames (a row while ridden) and the indicator's arrows
// (a column for ridden and idle, a row per way: up, down, left, right).
constexpr SpriteSheet RaftBodySheet{.FrameWidth = 35, .FrameHeight = 17, .Animation = {.FrameMs = 300.0f, .Last = 1}};
constexpr int RaftRiddenRow = 1;
constexpr SpriteSheet RaftArrowSheet{.FrameWidth = 21, .FrameHeight = 7};
constexpr int RaftArrowRidden = 0;
constexpr int RaftArrowIdle = 1;
const fw::Vector2 RaftBodyOffset{0.0f, -8.0f};
const fw::Vector2 RaftArrowOffset{28.0f, 8.0f};
constexpr int RaftFarBelow = 1024;          // a dropping raft this far below the playfield bursts there
constexpr int RaftHiddenFrom = -70;         // exploded: nothing drawn until the count passes this...
constexpr int RaftBlinkTens[] = {1, 3, 5};  // ...then shown at home in these tens of the count left
}  // namespace effect_platform
}  // namespace

EffectPlatform::EffectPlatform(fw::Vector2 position) {
    Kind = kind::KindEffectPlatform;
    Texture = LoadSheet(asset::AssetRaft);
    IndicatorTexture = LoadSheet(asset::AssetRaftArrow);
    Position = position;
    Parameter = fw::Vector2(-1.0f, 0.0f);
    Size = fw::Vector2(Width, Height);
    Depth = RandomDepth(64.0, 100, 100.0);
    Home = position;
}

void EffectPlatform::OnTouch(const std::string&) {
    Player* p = GameState::PlayerInstance.get();
    // A raft that is dropping (10) or exploded (below 0) cannot be landed on, so no ride can break
    // into either.
    if (!p || State < Idle || State > Ridden || !oneway::Meets(*p, Position, Size.X, effect_platform::RaftRule)) return;
    oneway::Land(*p, Position.Y, effect_platform::RaftLandingSpeed, effect_platform::RaftLandingFallTerm);
    p->Boosting = false;
    // The same step the raft takes in Move, so he keeps his place on it.
    p->Position = p->Position + Parameter;
    SavedVelocity = Parameter;
    State = Ridden;
    // A value above 0 arms the countdown. Landing again starts it over at 1, and it advances only
    // once State is back to 0.
    IdleCount = 1;
    // Landings repeat while he rides. CountDown sets the flag again only when the raft stands
    // idle, so one ride makes the sound once.
    if (!SoundReady) return;
    SoundReady = false;
    GameState::PlaySound(cue::CueFoeShot, Position);
}

void EffectPlatform::Update(const fw::GameTime& gameTime) {
    CountDown();
    // At -1, one frame before idle, the raft is put home while landings are still refused, and the
    // velocity left by a drop gives way to the saved one.
    if (State < 0 && ++State == -1) {
        Position = Home;
        Parameter = SavedVelocity;
    }
    Move(FrameMs(gameTime));
    if (State == Dropping && FellOutOfPlayfield()) {
        // Nothing below it to burst on: it would fall for ever and never come home.
        Explode();
        return;
    }
    if (State <= 0) return;
    // One burst at most: once it has exploded, nothing more is tested in this frame.
    if (!HitCells(true) || !HitCells(false)) return;
    HitOtherRafts();
}

// Left alone after a ride it beeps ever faster and explodes.
void EffectPlatform::CountDown() {
    if (State != Idle || IdleCount <= 0) return;
    SoundReady = true;
    if (std::find(std::begin(effect_platform::RaftBeeps), std::end(effect_platform::RaftBeeps), IdleCount) !=
        std::end(effect_platform::RaftBeeps)) {
        GameState::PlaySound(cue::CuePlatformClick, Position);
        Show(Clock(), effect_platform::RaftBeepFrame);
    } else {
        Show(Clock(), 0);
    }
    // Counting from 1, the 240th idle frame brings the count to 241 and sets the raft off.
    if (++IdleCount > ExplodeCount) Explode();
}

void EffectPlatform::Move(int ms) {
    if (State == Dropping) {
        // The step comes before the speed-up: the fall goes 3, 3.3, 3.6 and so on, and the last
        // addition, made at about 9.9, leaves it at about 10.2.
        Position = Position + Parameter;
        if (Parameter.Y < effect_platform::RaftDropTopSpeed) Parameter.Y += effect_platform::RaftDropAccel;
        return;
    }
    if (State > 0) {
        // A landing is worth two steps, one as State goes to 1 and one as it goes to 0. A fresh
        // landing before the second keeps the raft ridden.
        if (--State == 0) Restart(Clock(), Frame);
        Position = Position + Parameter;
    }
    Advance(Clock(), effect_platform::RaftBodySheet, ms);
}

bool EffectPlatform::FellOutOfPlayfield() const {
    const Level* level = GameState::CurrentLevel.get();
    // Without a level or a playfield size there is no bottom to measure from, so the raft is not
    // taken as lost. With a field from 0 to 2048 it bursts beyond 3072.
    if (!level || level->PlayfieldWidth <= 0 || level->PlayfieldHeight <= 0) return false;
    const fw::Rectangle field = level->PlayfieldBounds();
    return Position.Y > static_cast<float>(field.Y + field.Height + effect_platform::RaftFarBelow);
}

fw::Rectangle EffectPlatform::Box() const {
    return fw::Rectangle(static_cast<int>(Position.X), static_cast<int>(Position.Y), static_cast<int>(Width),
                         static_cast<int>(Height));
}

void EffectPlatform::StartDrop() {
    if (Player* p = GameState::PlayerInstance.get()) p->Velocity.Y = effect_platform::RaftKick;
    State = Dropping;
    // The drop has no sideways part, so the raft falls straight. The velocity it drifted with has
    // been in SavedVelocity since the landing.
    Parameter = effect_platform::RaftDropStart;
}

// Called first to push along Y, then along X from the box the first push left. The first solid
// cell met by a ridden raft starts the drop. The box stays as it was during the walk, so a second
// solid cell overlapped in the same walk finds the raft dropping and explodes it.
bool EffectPlatform::HitCells(bool vertical) {
    const Level* level = GameState::CurrentLevel.get();
    if (!level) return true;
    const CollisionGrid& grid = level->Collision;
    // From one cell before its top-left's: two past it down, three across.
    const CellWindow cells = CellWindow::Around(Position, 1, 3, 1, 4, grid);
    const fw::Rectangle box = Box();  // not rebuilt while the cells are walked
    for (int row = cells.FirstRow; row < cells.EndRow; ++row) {
        for (int col = cells.FirstColumn; col < cells.EndColumn; ++col) {
            const fw::Rectangle cell(col * effect_platform::RaftCell, row * effect_platform::RaftCell,
                                     effect_platform::RaftCell, effect_platform::RaftCell);
            if (grid(row, col) != collision::Solid || !box.Intersects(cell)) continue;
            // Comparing top-left corners picks the side, and the push leaves a gap of 6. For a
            // cell at Y 640, a raft at 600 goes to 590, with its bottom at 634, and one at 660
            // goes to 710, under the cell's bottom at 704.
            if (vertical)
                Position.Y = Position.Y > static_cast<float>(cell.Y)
                                 ? static_cast<float>(cell.Y) + effect_platform::RaftBelowCell
                                 : static_cast<float>(cell.Y) - effect_platform::RaftAboveCell;
            else
                Position.X = Position.X > static_cast<float>(cell.X)
                                 ? static_cast<float>(cell.X) + effect_platform::RaftRightOfCell
                                 : static_cast<float>(cell.X) - effect_platform::RaftLeftOfCell;
            if (State != Dropping) {
                StartDrop();
                continue;
            }
            Explode();
            return false;
        }
    }
    return true;
}

void EffectPlatform::HitOtherRafts() {
    const Level* level = GameState::CurrentLevel.get();
    if (!level) return;
    const fw::Rectangle box = Box();
    for (size_t i = 0; i < level->Objects.size(); ++i) {
        const auto* other = dynamic_cast<const EffectPlatform*>(level->Objects[i].get());
        // Only a ridden raft reacts, its State being 1 here. Once it drops, State is 10 and the
        // remaining objects are passed over. The raft it ran into is left as it was.
        if (!other || other == this || State != 1) continue;
        if (box.Intersects(other->Box())) StartDrop();
    }
}

void EffectPlatform::Explode() {
    // With the count at 0, CountDown leaves the raft alone after its return until someone has
    // ridden it again.
    IdleCount = 0;
    GameState::TimedEffects.push_back(std::make_shared<DeathBurstEffect>(Position + effect_platform::RaftBurstAt));
    GameState::PlaySound(cue::CueFoeDeath, Position);
    State = Exploded;
    fw::Random& random = GameState::SharedRandom;
    for (int i = 0; i < effect_platform::RaftDebrisKinds; ++i) {
        const float vx = static_cast<float>(random.Next(-100, 100)) / 10.0f;
        const float vy = static_cast<float>(random.Next(-40, -30)) / 10.0f;
        const auto spin = static_cast<float>(random.Next(-18, 18));
        const int layer = random.Next(52, 70);
        const float depth = static_cast<float>(layer) + static_cast<float>(random.Next(1000)) / 1000.0f;
        GameState::Debris.push_back(std::make_shared<TumblingDebris>(
            Position + effect_platform::RaftDebrisAt, fw::Vector2(vx, vy), effect_platform::RaftDebrisSize,
            effect_platform::RaftDebrisSize, spin, depth, effect_platform::RaftFirstDebris + i));
    }
}

void EffectPlatform::DrawAt(fw::SpriteBatch& batch, fw::Vector2 at, int bodyRow, int arrowColumn,
                            fw::Vector2 velocity) const {
    DrawFrame(batch, Texture, effect_platform::RaftBodySheet, at + effect_platform::RaftBodyOffset, {Frame, bodyRow},
              {.Depth = Depth});
    int arrowRow = -1;  // up, down, left, right; none for no velocity
    // Vertical speed is looked at first, so a dropping raft shows the down arrow.
    if (velocity.Y < 0.0f)
        arrowRow = 0;
    else if (velocity.Y > 0.0f)
        arrowRow = 1;
    else if (velocity.X < 0.0f)
        arrowRow = 2;
    else if (velocity.X > 0.0f)
        arrowRow = 3;
    if (arrowRow < 0) return;
    DrawFrame(batch, IndicatorTexture, effect_platform::RaftArrowSheet, at + effect_platform::RaftArrowOffset,
              {arrowColumn, arrowRow}, {.Depth = Depth + 0.1f});
}

void EffectPlatform::Draw(fw::SpriteBatch& batch) {
    // Only a State of 2, fresh from a landing, gives the ridden look. At 1 and during a drop the
    // idle row and arrows are used.
    if (State > 1 && State < Dropping) {
        DrawAt(batch, Position, effect_platform::RaftRiddenRow, effect_platform::RaftArrowRidden, Parameter);
    } else if (State >= 0) {
        DrawAt(batch, Position, 0, effect_platform::RaftArrowIdle, Parameter);
    } else if (State >= effect_platform::RaftHiddenFrom + 1) {
        // The raft shows from -59 to -50, -39 to -30 and -19 to -10, and is hidden in the tens
        // between. It is drawn from Home and SavedVelocity because Position and Parameter still
        // belong to the place where it exploded.
        const int tens = -State / 10;
        if (std::find(std::begin(effect_platform::RaftBlinkTens), std::end(effect_platform::RaftBlinkTens), tens) !=
            std::end(effect_platform::RaftBlinkTens))
            DrawAt(batch, Home, 0, effect_platform::RaftArrowIdle, SavedVelocity);
    }
}

void EffectPlatform::DrawPreview(fw::SpriteBatch& batch, fw::Vector2 at) {
    DrawFrame(batch, Texture, effect_platform::RaftBodySheet, at + effect_platform::RaftBodyOffset, 0,
              {.Depth = Depth});
}

namespace {
namespace effect_platform {
constexpr float VelocityStep = 0.5f;

// T and one arrow: the platform moves along that axis alone, its speed there stepped.
void VelocityKeys(EffectPlatform& p, const EditArrows& k) {
    // Each branch sets the other axis to 0, and one arrow counts at a time. From (-1, 0), Right
    // gives (-0.5, 0) and Left gives (-1.5, 0).
    fw::Vector2& v = p.Parameter;
    if (k.Down)
        v = fw::Vector2(0.0f, v.Y - VelocityStep);
    else if (k.Up)
        v = fw::Vector2(0.0f, v.Y + VelocityStep);
    else if (k.Right)
        v = fw::Vector2(v.X + VelocityStep, 0.0f);
    else if (k.Left)
        v = fw::Vector2(v.X - VelocityStep, 0.0f);
}
}  // namespace effect_platform
}  // namespace

const ObjectPropertyList& EffectPlatform::FileProperties() {
    static const ObjectPropertyList Properties{{
        objectfile::KeptVector(objectfile::VectorKept::Both)
            .Held(fw::Keys::T, effect_platform::VelocityKeys)
            .Shows(panel::Line1, "Velocity: "),
    }};
    return Properties;
}

}  // namespace game
