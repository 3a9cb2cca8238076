/*
 * Plays one row of the effect sheet once, with Frame choosing the column as Tick advances it.
 */
#include "combat/BlastEffect.h"

#include "combat/EffectSupport.h"
#include "fw/SpriteBatch.h"
#include "names/AssetNames.h"
#include "shared/GameState.h"

namespace game {

BlastEffect::BlastEffect(fw::Vector2 position, int row) : Row(row) {
    Position = position;
    // Whole part and thousandths are rolled separately: 83 and 250 give 83.25.
    const int whole = GameState::SharedRandom.Next(70, 90);
    Depth = static_cast<float>(whole) + static_cast<float>(GameState::SharedRandom.Next(0, 1000)) / 1000.0f;
}

void BlastEffect::Update(const fw::GameTime& gameTime) {
    Tick(gameTime, TickMs);
    // Tested after the tick, so frame 4 still shows and frame 5 ends the effect.
    if (Frame > LastFrame) Active = false;
}

void BlastEffect::Draw(fw::SpriteBatch& batch) {
    static const std::string Sheet = asset::AssetEffectSheet;
    DrawFrame(batch, fx::RegistryTexture(Sheet), fx::EffectCells, Position, {Frame, Row}, {.Depth = Depth});
}

}  // namespace game
