/*
 * Plays a short ceiling collapse that lets one foe into the level. Frame is the whole state: below
 * 1 the spawner waits for the player, and from 1 to 10 Update takes one action per step, dropping
 * rubble, releasing the foe or ending the object. Chunks go into the shared debris list and the
 * foe into the current level's list, so neither needs the spawner afterwards. The level file and
 * the editor choose FoeKind through the property list, which brings a value read from the file
 * into range.
 */
#include "objects/features/FoeSpawner.h"

#include <array>
#include <memory>
#include <string>

#include "combat/TumblingDebris.h"
#include "enemies/contact/DartingHornet.h"
#include "enemies/contact/SwarmHopper.h"
#include "enemies/shooters/DropPod.h"
#include "enemies/shooters/Sentry.h"
#include "fw/SpriteBatch.h"
#include "level/Level.h"
#include "level/LevelKeys.h"
#include "level/LevelValues.h"
#include "names/AssetNames.h"
#include "names/KindNames.h"
#include "objects/features/PropSupport.h"
#include "player/Player.h"
#include "shared/GameState.h"

namespace game {

namespace {
namespace foe_spawner {
const fw::Vector2 Outlet{32.0f, 64.0f};  // where the foe and the first chunk leave the ceiling
constexpr int FirstChunkKind = 199;      // the plank that breaks first
constexpr int RubbleKinds = 190;         // 190..198
constexpr int RubbleFallThrough = 20;    // updates a chunk falls through the tiles

// A coarse draw plus a fraction in thousandths, such as 24 + 0.371 = 24.371, so that two chunks
// seldom share a depth.
float RubbleDepth() { return props::NextF(20, 30) + props::NextF(0, 1000) / 1000.0f; }

void AddChunk(fw::Vector2 at, fw::Vector2 velocity, int width, int height, int kind, float spin) {
    const float depth = RubbleDepth();
    auto chunk = std::make_shared<TumblingDebris>(at, velocity, width, height, spin, depth, kind);
    chunk->NoCollisionFrames = RubbleFallThrough;
    GameState::Debris.push_back(chunk);
}
}  // namespace foe_spawner
}  // namespace

FoeSpawner::FoeSpawner(fw::Vector2 position) {
    Kind = kind::KindFoeSpawner;
    Texture = LoadSheet(asset::AssetSpawnerMarker);
    Position = position;
    Size = fw::Vector2(64.0f, 64.0f);
    Depth = RandomDepth(64.0, 1000, 1000.0);
}

void FoeSpawner::Update(const fw::GameTime& gameTime) {
    if (Frame < 1) {
        const Player* player = GameState::PlayerInstance.get();
        if (!player) return;
        const fw::Vector2 p = player->Position;
        // Both edges of the 64-unit column are excluded and any height below counts: with the
        // spawner at X 100, a player at 130 sets it off and one at exactly 164 does not.
        if (!(p.X > Position.X && p.X < Position.X + 64.0f && p.Y > Position.Y)) return;
        // Setting Frame to 1 closes the waiting branch, so the plank falls once.
        Restart(Clock(), Steps.First);
        foe_spawner::AddChunk(Position + foe_spawner::Outlet, fw::Vector2(0.0f, 0.0f), 96, 16,
                              foe_spawner::FirstChunkKind, 0.0f);
        return;
    }
    // Past this line a step has just been taken, so an action happens once per step and not once
    // per update. Steps 2 to 7 and step 9 drop rubble, 8 releases the foe and 10 ends the spawner.
    if (!Advance(Clock(), Steps, static_cast<float>(FrameMs(gameTime)))) return;
    if (Frame == LastStep)
        Alive = false;
    else if (Frame == FoeStep)
        ReleaseFoe();
    else
        DropRubble();
}

void FoeSpawner::DropRubble() const {
    const fw::Vector2 at = Position + fw::Vector2(props::NextF(-32, 96), 48.0f);
    const fw::Vector2 velocity(props::NextF(-10, 10) / 10.0f, props::NextF(0, 50) / 10.0f);
    const int kind = foe_spawner::RubbleKinds + props::Next(0, 9);
    const float spin = props::NextF(-3, 3);
    foe_spawner::AddChunk(at, velocity, 32, 32, kind, spin);
}

void FoeSpawner::ReleaseFoe() const {
    Level* level = GameState::CurrentLevel.get();
    // Without a level the step passes with no foe, for Frame moves on and step 8 does not come
    // again.
    if (!level) return;
    const fw::Vector2 at = Position + foe_spawner::Outlet;
    std::shared_ptr<Enemy> foe;
    switch (FoeKind) {
        case Carrier:
            foe = std::make_shared<DropPod>(at);
            break;
        case Hopper:
            foe = std::make_shared<SwarmHopper>(at);
            break;
        case Hornet: {
            auto hornet = std::make_shared<DartingHornet>(at);
            hornet->Row = 1;  // out at once, without its emergence
            foe = hornet;
            break;
        }
        // Takes VentFoe and any number without a case, so foe is set on every path to the push
        // below.
        default: {
            auto ventFoe = std::make_shared<Sentry>(at);
            ventFoe->State = 0;  // waits for the player to come near
            foe = ventFoe;
            break;
        }
    }
    level->Foes.push_back(foe);
}

void FoeSpawner::DrawEditorMarks(fw::SpriteBatch& batch) { DrawPreview(batch, Position); }

void FoeSpawner::DrawPreview(fw::SpriteBatch& batch, fw::Vector2 at) {
    DrawFrame(batch, Texture, PreviewSheet, at, 0, {.Depth = Depth});
}

namespace {
namespace foe_spawner {

// T: Down picks the foe before while above the first, else Up the one after while below the last.
void KindKeys(int& foe, const EditArrows& k) {
    if (k.Down && foe > 0) {
        --foe;
        return;
    }
    if (k.Up && foe < FoeSpawner::VentFoe) ++foe;
}

// A code the spawner does not know releases the vent foe.
void KnownFoeKind(FoeSpawner& s) {
    // A -1 or a 7 from the file becomes 3, while 0 to 2 stay as they are.
    if (s.FoeKind < FoeSpawner::Carrier || s.FoeKind >= FoeSpawner::VentFoe) s.FoeKind = FoeSpawner::VentFoe;
}

std::string KindName(FoeSpawner& s) {
    // Indexed by FoeKind, so the names must stand in the order of the enum's values.
    static constexpr std::array<const char*, 4> Names{"Carrier", "Hopper", "Hornet", "VentFoe"};
    const bool named = s.FoeKind >= 0 && s.FoeKind < static_cast<int>(Names.size());
    return named ? std::string(Names[static_cast<size_t>(s.FoeKind)]) : levelvalue::IntText(s.FoeKind);
}

}  // namespace foe_spawner
}  // namespace

const ObjectPropertyList& FoeSpawner::FileProperties() {
    static const ObjectPropertyList Properties{{
        ObjectProperty::Of(&FoeSpawner::FoeKind)
            .File(key::KeySpawnerKind, Stored::Int)
            .ThenOnRead(foe_spawner::KnownFoeKind)
            .Held(fw::Keys::T, foe_spawner::KindKeys)
            .ShowsMade(panel::Line1, "Foe: ", foe_spawner::KindName),
    }};
    return Properties;
}

}  // namespace game
