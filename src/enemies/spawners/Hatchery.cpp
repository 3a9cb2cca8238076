/*
 * Releases groups of Hatchling foes around itself at a steady pause and bursts into fragments when
 * its health runs out. Update gathers milliseconds into ticks and ticks into a pause, then calls
 * Release with a random count. Velocity.X does not move it: it holds the number of ticks between
 * releases, which is also what FileProperties offers for editing. Update counts down the hit flash
 * and checks for death itself, without calling the base update.
 */
#include "enemies/spawners/Hatchery.h"

#include "enemies/FoeGrid.h"
#include "enemies/contact/Hatchling.h"
#include "fw/Random.h"
#include "fw/SpriteBatch.h"
#include "level/Level.h"
#include "level/LevelKeys.h"
#include "names/AssetNames.h"
#include "names/CueNames.h"
#include "names/KindNames.h"
#include "player/Player.h"
#include "shared/GameState.h"

namespace game {

namespace {

namespace hatchery {
constexpr int FirstFragment = 310;
constexpr int FragmentScatter = 60;  // half its size
}  // namespace hatchery

}  // namespace

Hatchery::Hatchery(fw::Vector2 position) {
    KindName = kind::KindHatchery;
    Standard = {.HitFlashMs = FlashMs, .ContactDamage = ContactDamage, .BlastEmptiesHealth = true};
    Position = SpawnPosition = position;
    Size = {120.0f, 120.0f};
    Velocity = {DefaultTicksPerRelease, 0.0f};
    Depth = 60.0f + static_cast<float>(GameState::SharedRandom.Next(1000)) / 100.0f;
    Facing = -1;
    Health = StartHealth;
    Texture = LoadSheet(asset::AssetHatcherySheet);
}

void Hatchery::Update(const fw::GameTime& gameTime) {
    const float ms = static_cast<float>(gameTime.ElapsedGameTime.Milliseconds());
    TickTimer += ms;
    // The body's animation is timed in updates, not milliseconds, so it is advanced by 1 whatever
    // time has passed.
    Advance(Clock(), BodySheet, 1.0f);  // one update
    if (TickTimer > TickMs) {
        // Reset to zero instead of reduced by TickMs, so time beyond the threshold is dropped and
        // each tick lasts a whole number of updates.
        TickTimer = 0.0f;
        ++ReleaseTicks;
        if (static_cast<float>(ReleaseTicks) >= Velocity.X) {
            ReleaseTicks = 0;
            int count = 0;
            // The first release draws its count from a higher range than the later ones. The flag
            // is set before Release is called, so a first release that finds no living player
            // still counts as done.
            if (!FirstReleaseDone) {
                FirstReleaseDone = true;
                count = GameState::SharedRandom.Next(5, 10);
            } else {
                count = GameState::SharedRandom.Next(1, 4);
            }
            Release(count);
        }
    }
    if (HitFlash > 0.0f) HitFlash -= ms;
    if (HitFlash < 0.0f) HitFlash = 0.0f;
    if (Health < 1) Die();
}

void Hatchery::Release(int count) {
    GameState::PlaySound(cue::CueHatcheryHatch, Position);
    const Player* player = GameState::PlayerInstance.get();
    Level* level = GameState::CurrentLevel.get();
    // Checked after the cue, so the sound plays even when nothing hatches.
    if (!player || player->Health <= 0 || !level) return;
    fw::Random& random = GameState::SharedRandom;
    for (int k = 0; k < count; ++k) {
        const float x = Position.X - static_cast<float>(random.Next(-ScatterRadius, ScatterRadius));
        const float y = Position.Y - static_cast<float>(random.Next(-ScatterRadius, ScatterRadius));
        auto hatchling = std::make_shared<Hatchling>(fw::Vector2(x, y), HatchlingHeadingRight);
        // Most set off downward, the rest mostly to the left.
        if (random.Next(0, 10) >= 4) {
            hatchling->Heading = HatchlingHeadingDown;
        } else if (random.Next(0, 10) > 3) {
            hatchling->Heading = HatchlingHeadingLeft;
        }
        level->Foes.push_back(hatchling);
    }
}

void Hatchery::Die() {
    // Update calls Die whenever health is below 1, so this guard is what keeps the loot and
    // fragments from coming twice.
    if (!BeginDying()) return;
    GameState::DropLoot(LootRolls, Position);
    DeathBurst(cue::CueFoeDeathHeavy);
    fw::Random& random = GameState::SharedRandom;
    for (int k = 0; k < FragmentCount; ++k) {
        // The two offsets are drawn in separate statements to fix their order in the shared random
        // sequence; as arguments of one call their order would be open.
        const float ox = static_cast<float>(random.Next(-hatchery::FragmentScatter, hatchery::FragmentScatter));
        const float oy = static_cast<float>(random.Next(-hatchery::FragmentScatter, hatchery::FragmentScatter));
        AddThrownFragment(hatchery::FirstFragment + k, Position + fw::Vector2(ox, oy), -40, -30);
    }
}

void Hatchery::DrawPreview(fw::SpriteBatch& batch, fw::Vector2 at) {
    DrawFrame(batch, Texture, BodySheet, at, 0, {.Depth = Depth});
}

void Hatchery::Draw(fw::SpriteBatch& batch) {
    DrawFrame(batch, Texture, BodySheet, foegrid::Truncated(Position), Frame, {.Depth = Depth});
}

const FoeProperties& Hatchery::FileProperties() {
    // Built once, on the first call, and shared by all hatcheries. Holding W lets the pause be
    // changed by one tick at a time.
    static const FoeProperties Properties{{
        foefile::Velocity(Axis::X).Held(fw::Keys::W, edit::UpDown(1)).Shows(panel::Line1, "Release pause (W): "),
    }};
    return Properties;
}

}  // namespace game
