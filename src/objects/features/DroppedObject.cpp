/*
 * Moves a platform by a fixed speed each update and clears Alive once it passes EndY or leaves the
 * playfield's rows. Parameter holds the motion as (0, speed), and OnTouch adds that same vector to
 * a player who has landed, which keeps the two in step.
 */
#include "objects/features/DroppedObject.h"

#include "fw/SpriteBatch.h"
#include "level/Level.h"
#include "names/AssetNames.h"
#include "names/KindNames.h"
#include "objects/features/PlatformLanding.h"
#include "player/Player.h"
#include "shared/GameState.h"

namespace game {

DroppedObject::DroppedObject(fw::Vector2 position, int length, float speed, float depth) {
    Kind = kind::KindDroppedObject;
    Texture = LoadSheet(asset::AssetDroppedPlatform);
    Position = position;
    Size = fw::Vector2(128.0f, 16.0f);
    Parameter = fw::Vector2(0.0f, speed);
    Depth = static_cast<float>(static_cast<double>(depth) + 2.0 +
                               static_cast<double>(GameState::SharedRandom.Next(100)) / 100.0);
    // From Y 100 with length 256 a falling platform ends at 356; a rising one from 356 ends at
    // 100. Neither line runs for speed 0.
    if (speed > 0.0f) EndY = static_cast<int>(Position.Y) + length;
    if (speed < 0.0f) EndY = static_cast<int>(Position.Y) - length;
}

void DroppedObject::Update(const fw::GameTime&) {
    const float speed = Parameter.Y;
    Position.Y += speed;
    const float end = static_cast<float>(EndY);
    // The end itself still counts as inside; only a position beyond it removes the platform.
    if ((speed > 0.0f && Position.Y > end) || (speed <= 0.0f && Position.Y < end)) Alive = false;
    if (const Level* level = GameState::CurrentLevel.get()) {
        const float top = static_cast<float>(level->PlayfieldRow * 64);
        const float bottom = static_cast<float>((level->PlayfieldRow + level->PlayfieldHeight) * 64);
        if (Position.Y > bottom || Position.Y < top) Alive = false;
    }
}

// Standing on it, the player travels with it.
void DroppedObject::OnTouch(const std::string&) {
    Player* player = GameState::PlayerInstance.get();
    // Land decides whether this contact counts as standing on top; if it does not, the player is
    // not carried.
    if (!player || !platformlanding::Land(*player, *this, FallTermOnIt)) return;
    player->Position += Parameter;
}

void DroppedObject::Draw(fw::SpriteBatch& batch) {
    DrawFrame(batch, Texture, BodySheet, Position + fw::Vector2(0.0f, -8.0f), 0, {.Depth = Depth});
}

}  // namespace game
