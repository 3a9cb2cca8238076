/*
 * A touch with Down pressed sets the player's Scripted flag, and Update, seeing it, moves him one
 * unit a frame, first sideways and then down, before it asks for the level switch. The entrance
 * keeps no progress of its own: the flag and his position carry the drop from frame to frame.
 */
#include "objects/structures/DropEntrance.h"

#include "level/Level.h"
#include "names/CueNames.h"
#include "names/KindNames.h"
#include "names/LevelNames.h"
#include "player/Player.h"
#include "progress/StoryRooms.h"
#include "shared/GameState.h"
#include "shared/InputState.h"
#include "shared/RoomRulesHere.h"

namespace game {

DropEntrance::DropEntrance(fw::Vector2 position) {
    Kind = kind::KindDropEntrance;
    Position = position;
    Size = fw::Vector2(64.0f, 64.0f);
    Depth = 60.0f + static_cast<float>(GameState::SharedRandom.Next(1000)) / 200.0f;
}

const char* DropEntrance::TargetHere() {
    return RoomRulesHere<Rules>().LeadsToTheFirstDrop ? levelname::LevelNameDropFirst : levelname::LevelNameDropSecond;
}

void DropEntrance::OnTouch(const std::string&) {
    if (!InputState::DownPressed() || !GameState::PlayerInstance) return;
    // Over a room the story keeps shut the opening is floor like any other: Down does nothing.
    if (story::ShutNow(TargetHere())) return;
    GameState::PlaySound(cue::CuePlayerStep, Position);
    GameState::PlayerInstance->Scripted = true;
}

void DropEntrance::Update(const fw::GameTime&) {
    Player* p = GameState::PlayerInstance.get();
    if (!p || !p->Scripted) return;
    const int px = static_cast<int>(p->Position.X);
    // Whole numbers are compared so that a fractional X still meets the target: with the entrance
    // at 100, a player at 131.6 takes 11 steps to 120.6, which counts as 120.
    const int x = static_cast<int>(Position.X) + 20;
    if (px > x) {
        p->Position.X -= 1.0f;
    } else if (px < x) {
        p->Position.X += 1.0f;
    } else if (p->Position.Y < Position.Y + 4.0f) {
        p->Position.Y += 1.0f;
    } else {
        GameState::NextLevelName = TargetHere();
        GameState::SwitchPending = true;
        GameState::NextEntryId = DropEntryId;
    }
}

}  // namespace game
