#include "rooms/RoomScript.h"

#include <memory>

#include "level/Level.h"
#include "player/Player.h"
#include "progress/ProgressRecord.h"
#include "rooms/Room.h"
#include "shared/GameState.h"

namespace game {

void RoomScript::Update(const fw::GameTime& gameTime) {
    const std::shared_ptr<Level> levelHeld = GameState::CurrentLevel;
    const std::shared_ptr<Player> playerHeld = GameState::PlayerInstance;
    const std::shared_ptr<ProgressRecord> progressHeld = GameState::ProgressRecordInstance;
    if (!levelHeld || !playerHeld || !progressHeld) return;
    // A lost life's room waits for its reload: its steps start again with the room.
    if (levelHeld->MarkedForReload()) return;
    const rooms::Room* room = rooms::Find(levelHeld->Name);
    if (!room || !room->Frame) return;
    rooms::RoomFrame frame{*levelHeld, *playerHeld, *progressHeld, Timer, gameTime.ElapsedGameTime.Milliseconds()};
    room->Frame(frame);
}

}  // namespace game
