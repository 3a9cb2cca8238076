/*
 * Moves a platform by a fixed velocity at each update and ends it when a ready generator at its
 * height takes it in or when it has left the playfield far behind. Parameter holds that velocity,
 * and a touch that lands the player shifts him by the same amount. Ending the platform means
 * clearing Alive; a generator that takes it in is also marked occupied.
 */
#include "objects/structures/GeneratedPlatform.h"

#include "fw/SpriteBatch.h"
#include "level/Level.h"
#include "names/AssetNames.h"
#include "names/KindNames.h"
#include "objects/structures/PlatformGenerator.h"
#include "player/Player.h"
#include "shared/GameState.h"

namespace game {

namespace {
namespace generatedplatform {
const fw::Vector2 Size{192.0f, 16.0f};
}  // namespace generatedplatform
}  // namespace

GeneratedPlatform::GeneratedPlatform(fw::Vector2 position, fw::Vector2 velocity) {
    Kind = kind::KindGeneratedPlatform;
    Position = position;
    Parameter = velocity;
    Size = generatedplatform::Size;
    Depth = RandomDepth(55.0, 100, 100.0);
    Texture = LoadSheet(asset::AssetGeneratedPlatform);
}

void GeneratedPlatform::OnTouch(const std::string&) {
    if (!PlatformGenerator::LandPlayer(*this)) return;
    if (Player* p = GameState::PlayerInstance.get()) p->Position = p->Position + Parameter;
}

void GeneratedPlatform::Update(const fw::GameTime& gameTime) {
    // The move comes first, so both tests below judge the place reached in this frame.
    Position = Position + Parameter;
    TakenInByGenerators();
    if (FarOutsidePlayfield()) Alive = false;
    Advance(Clock(), BodySheet, FrameMs(gameTime));
}

// Any ready generator at its height takes it in, however far away; every one of them is marked.
void GeneratedPlatform::TakenInByGenerators() {
    Level* level = GameState::CurrentLevel.get();
    if (!level) return;
    for (size_t i = 0; i < level->Objects.size(); ++i) {
        auto* g = dynamic_cast<PlatformGenerator*>(level->Objects[i].get());
        if (!g || g->Cooldown >= 1) continue;
        // Both bounds are strict: a generator at Y 200 takes in a platform between 197 and 203,
        // but not one exactly at either.
        if (g->Position.Y - AbsorbBand < Position.Y && Position.Y < g->Position.Y + AbsorbBand) {
            Alive = false;
            g->Occupied = true;
            Show(*g, 0);  // its hatch shuts at once
        }
    }
}

// A platform that missed every generator would otherwise travel for ever.
bool GeneratedPlatform::FarOutsidePlayfield() const {
    const Level* level = GameState::CurrentLevel.get();
    // Without a level or a playfield size there is no outside to measure, so the platform stays.
    if (!level || level->PlayfieldWidth <= 0 || level->PlayfieldHeight <= 0) return false;
    const fw::Rectangle field = level->PlayfieldBounds();
    // The corner moves out by 1024 and the size grows by twice that, so every side gains the same
    // margin: a field from 0 to 800 reaches from -1024 to 1824.
    const fw::Rectangle reach(field.X - FarOutside, field.Y - FarOutside, field.Width + 2 * FarOutside,
                              field.Height + 2 * FarOutside);
    return !ContactBox().Intersects(reach);
}

void GeneratedPlatform::Draw(fw::SpriteBatch& batch) {
    const fw::Vector2 at(static_cast<float>(static_cast<int>(Position.X)),
                         static_cast<float>(static_cast<int>(Position.Y)));
    DrawFrame(batch, Texture, BodySheet, at, Frame, {.Depth = Depth});
}

void GeneratedPlatform::DrawPreview(fw::SpriteBatch& batch, fw::Vector2 at) {
    DrawFrame(batch, Texture, PreviewBox, at, 0, {.Depth = Depth});
}

}  // namespace game
