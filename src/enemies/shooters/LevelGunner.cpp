/*
 * Supplies what one kind of hovering gunner adds to the shared build: its numbers, sheets, death
 * fragments, glow and tunable value. Movement and firing stay in the base class, which receives
 * the Traits through the constructor and asks CurrentSheets for the textures at each draw.
 * DrawGlow reads the same Muzzle, Thruster and EmergeFrames that the base class advances, so the
 * lights keep step with the body.
 */
#include "enemies/shooters/LevelGunner.h"

#include "combat/TextureRegistry.h"
#include "fw/Random.h"
#include "fw/SpriteBatch.h"
#include "level/GlowTextures.h"
#include "level/LevelKeys.h"
#include "names/AssetNames.h"
#include "names/KindNames.h"
#include "progress/Achievements.h"
#include "shared/GameState.h"

namespace game {

namespace {
namespace levelgunner {

constexpr float JetOffset = 28.0f;  // the jet's light, left of and below the centre
constexpr int GlowsPerLight = 2;    // each light is added twice: it shines double

// The ten fragments of its death: kind, size and velocity ranges (whole units, upper bounds out).
struct Fragment {
    int Kind;
    int Width, Height;
    int VxMin, VxMax, VyMin, VyMax;
};
// Because the upper bounds are left out, each upward speed here is a single value: the range -4 to
// -3 gives -4, and -3 to -2 gives -3. Only the sideways speeds vary.
constexpr Fragment Pieces[] = {
    {10, 36, 36, -10, -5, -4, -3}, {11, 36, 36, 5, 10, -4, -3}, {12, 36, 36, -6, 6, -3, -2},
    {13, 36, 36, -6, 6, -4, -3},   {14, 36, 36, 4, 6, -4, -3},  {15, 36, 12, 4, 6, -4, -3},
    {16, 36, 12, -3, 3, -4, -3},   {17, 12, 12, -6, 6, -3, -2}, {18, 12, 12, -6, 6, -3, -2},
    {19, 12, 12, -6, 6, -3, -2},
};

// The 0 leaves the shot its own damage, and 1.0 moves the gunner by its full velocity.
const HoveringGunner::Traits Traits{LevelGunner::ContactDamage, 0, 1.0f, true};

}  // namespace levelgunner
}  // namespace

LevelGunner::LevelGunner(fw::Vector2 position) : HoveringGunner(position, kind::KindLevelGunner, levelgunner::Traits) {
    // A single field is set because the base constructor has already put the contact damage into
    // Standard; assigning a whole new value would lose it.
    Standard.BlastEmptiesHealth = true;
    Health = StartHealthSmall;
}

HoveringGunner::Sheets LevelGunner::CurrentSheets() {
    TextureRegistry* registry = GameState::TextureRegistryInstance.get();
    if (!registry) return {};
    // The values fill Sheets by position, so their order must stay body, muzzle, thruster.
    return {registry->Get(asset::AssetLevelGunnerSheet), registry->Get(asset::AssetLevelGunnerMuzzle),
            registry->Get(asset::AssetLevelGunnerThruster)};
}

void LevelGunner::Die() {
    // The achievement check runs before the test inside BeginGunnerDeath, so it needs this one to
    // keep a second call from counting the kill again.
    if (!Alive) return;
    if (GameState::AchievementsInstance) GameState::AchievementsInstance->Check(Achievement::Destroyed1000Gunners);
    BeginGunnerDeath();
    fw::Random& random = GameState::SharedRandom;
    for (const levelgunner::Fragment& f : levelgunner::Pieces) {
        const float vx = static_cast<float>(random.Next(f.VxMin, f.VxMax));
        const float vy = static_cast<float>(random.Next(f.VyMin, f.VyMax));
        AddFragment(f.Kind, Position, fw::Vector2(vx, vy), f.Width, f.Height);
    }
}

void LevelGunner::DrawGlow(fw::SpriteBatch& batch, const GlowTextures& renderer) {
    const fw::Color white = fw::Color::White();
    fw::Vector2 offset;
    // MuzzleOffset fills offset only when it returns true, so offset may be used only under flash.
    const bool flash = Muzzle.Frame != -1 && MuzzleOffset(offset);
    const fw::SpriteEffects flip = Facing == 1 ? fw::SpriteEffects::None : fw::SpriteEffects::FlipHorizontally;
    for (int k = 0; k < levelgunner::GlowsPerLight; ++k) {
        if (flash) {
            DrawFrame(batch, renderer.GunnerFlashGlow, MuzzleSheet, Position + offset, Muzzle.Frame,
                      {.Colour = white, .Effects = flip, .Depth = 1.0f});
        }
        // The jet is dark while the gunner is still inside its nest.
        if (EmergeFrames < 1) {
            // The light is cut with ThrusterSheet and uses the thruster's frame, so its texture
            // must keep the same frame layout.
            DrawFrame(batch, renderer.EyesGlow, ThrusterSheet,
                      Position + fw::Vector2(-levelgunner::JetOffset, levelgunner::JetOffset), Thruster.Frame,
                      {.Colour = white, .Depth = 1.0f});
        }
    }
}

// The table is built on the first call and shared by later ones. The lowest period, 1, gives a new
// wander target on every second update spent wandering.
const FoeProperties& LevelGunner::FileProperties() {
    static const FoeProperties Properties{{
        FoeProperty::Of(&LevelGunner::WanderPeriod)
            .File(key::KeyLevelGunnerInterval, Stored::Int, 1, foefile::MaxWanderPeriod)
            .Held(fw::Keys::R, edit::UpDown(1, 10).Within(1, foefile::MaxWanderPeriod))
            .Shows(panel::Line1, "Wander (R): "),
    }};
    return Properties;
}

}  // namespace game
