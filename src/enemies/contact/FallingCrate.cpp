/*
 * Drops a crate in two phases told apart by SlideDistance alone. While it emerges, Update only
 * slides it down and makes no grid test; after that FallAndLand adds gravity, and the first solid
 * cell met triggers Burst. Variant, chosen at construction, decides both the picture and the
 * fragment set.
 */
#include "enemies/contact/FallingCrate.h"

#include <algorithm>
#include <memory>

#include "combat/TumblingDebris.h"
#include "enemies/FoeGrid.h"
#include "fw/SpriteBatch.h"
#include "level/CollisionValues.h"
#include "level/Level.h"
#include "names/AssetNames.h"
#include "names/CueNames.h"
#include "names/KindNames.h"
#include "shared/Camera.h"
#include "shared/GameState.h"
#include "shared/RoomRulesHere.h"

namespace game {

namespace {
namespace crate {

constexpr int OrdinaryFragments = 231;  // first kind of each set
constexpr int OtherFragments = 70;
struct Fragment {
    int Width, Height;
};
// Order matters: Burst numbers the kinds upward from the set's first, so entry 0 is kind 231 or 70
// and entry 8 is kind 239 or 78. Moving an entry pairs its size with another kind.
constexpr Fragment Fragments[] = {{24, 24}, {28, 20}, {28, 28}, {20, 20}, {20, 24},
                                  {28, 28}, {24, 24}, {24, 16}, {16, 16}};
constexpr int OffsetMin = 12;  // fragments start below and right of its centre, [min, max)
constexpr int OffsetMax = 52;

}  // namespace crate
}  // namespace

FallingCrate::FallingCrate(fw::Vector2 position) {
    KindName = kind::KindFallingCrate;
    Standard = {.ContactDamage = ContactDamage};
    Position = position;  // SpawnPosition stays (0, 0): nothing reads it
    Velocity = {0.0f, 6.0f};
    Size = {48.0f, 48.0f};
    fw::Random& random = GameState::SharedRandom;
    Depth = 31.0f + static_cast<float>(random.Next(100)) / 100.0f;
    Variant = random.Next(OrdinaryVariants);
    // Needs the room's rules at construction; the second draw replaces the first with 16 to 19.
    if (RoomRulesHere<Rules>().CratesOfItsOwn) Variant = random.Next(OrdinaryVariants, OtherVariantsEnd);
    Texture = LoadSheet(asset::AssetFallingCrate);
}

void FallingCrate::DrawPreview(fw::SpriteBatch& batch, fw::Vector2 at) {
    DrawFrame(batch, Texture, BodySheet, at, Variant, {.Depth = Depth});
}

void FallingCrate::Update(const fw::GameTime&) {
    if (Emerging()) {
        // Steps are 2 to 6 units, so emerging takes 11 to 32 updates and may overshoot the 64
        // units by up to 5.
        const float step = static_cast<float>(GameState::SharedRandom.Next(EmergeStepMin, EmergeStepMax));
        Position.Y += step;
        SlideDistance += step;
        // Runs once, on the update that completes the slide, because later updates skip this
        // branch.
        if (!Emerging()) Depth += EmergedDepthRise;
        return;
    }
    FallAndLand();
}

void FallingCrate::FallAndLand() {
    // The speed starts at 6, so the first falling step is 6.2, and about twenty updates bring it
    // to the limit of 10.
    if (Velocity.Y < MaxFall) Velocity.Y += Gravity;
    Position.Y += Velocity.Y;
    const Level* level = GameState::CurrentLevel.get();
    if (!level) return;
    const CollisionGrid& grid = level->Collision;
    const fw::Rectangle box(static_cast<int>(Position.X) - 24, static_cast<int>(Position.Y) - 24,
                            static_cast<int>(Size.X), static_cast<int>(Size.Y));
    foegrid::ForEachCellMet(grid, CellWindow::Around(Position, 1, 2, grid), box, foegrid::IsSolid, [&](int r, int) {
        // Set before Burst, since the fragments are placed from Position. A cell top at 640 puts
        // the centre at 592.
        Position.Y = static_cast<float>(r * foegrid::Tile) - LandingRise;
        Burst();  // a crate across two solid cells bursts on each
        // Played at the camera's position where there is one, so the crate's distance from the
        // view does not affect this cue; the burst cue uses the crate's own place.
        const fw::Vector2 heard = GameState::CameraInstance ? GameState::CameraInstance->Position : Position;
        GameState::PlaySound(cue::CueCrateLand, heard);
    });
}

void FallingCrate::Burst() {
    Alive = false;
    GameState::PlaySound(cue::CueCrateBurst, Position);
    const int firstKind = Variant <= OrdinaryVariants - 1 ? crate::OrdinaryFragments : crate::OtherFragments;
    fw::Random& random = GameState::SharedRandom;
    int kind = firstKind;
    for (const crate::Fragment& f : crate::Fragments) {
        const float ox = static_cast<float>(random.Next(crate::OffsetMin, crate::OffsetMax));
        const float oy = static_cast<float>(random.Next(crate::OffsetMin, crate::OffsetMax));
        const float vx = static_cast<float>(random.Next(-100, 100)) / 10.0f;
        // Always upward, from -4.0 to -3.1, while the sideways speed may go either way.
        const float vy = static_cast<float>(random.Next(-40, -30)) / 10.0f;
        const float spin = static_cast<float>(random.Next(-18, 18));
        const float whole = static_cast<float>(random.Next(62, 70));
        const float depth = whole + static_cast<float>(random.Next(100)) / 100.0f;
        GameState::Debris.push_back(std::make_shared<TumblingDebris>(
            Position + fw::Vector2(ox, oy), fw::Vector2(vx, vy), f.Width, f.Height, spin, depth, kind++));
    }
}

}  // namespace game
