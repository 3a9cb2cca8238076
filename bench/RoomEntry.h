// How a benchmark scene enters its room: as a player's continue does. A slot saved in the room is
// written by the game's own slot writer, at the first story value the rooms' table opens the room at,
// and read back by the title's continue step, which enters it (after the flight, once the story has
// boarded the craft). A level only the screens load (the credits, the ending's scene, the editor's
// hall) no slot may name: it is loaded on the gameplay screen by a plain level change, as the ending
// and the developer's keys load it, and the story shuts none of them. Nothing here sets the story, so
// a room the game refuses stays refused and its benchmark fails.
#pragma once

#include <memory>
#include <string>

#include "dialogue/FlightSequence.h"
#include "fw/Storage.h"
#include "progress/ProgressRecord.h"
#include "progress/SlotData.h"
#include "progress/StoryRooms.h"
#include "shell/MainGame.h"
#include "shell/SaveFolder.h"
#include "shell/SavePassphrase.h"
#include "shell/SlotFile.h"
#include "ui/SlotContinue.h"

namespace bench {

// The slot the scenes continue, in the benchmarks' own documents folder.
inline constexpr int SceneSlot = 1;

// The first story value the rooms' table opens the room at; -1 when no row holds it.
inline int OpeningStory(const std::string& room) {
    const game::story::RoomRange* row = game::story::RoomOf(room);
    return row != nullptr ? row->First : -1;
}

// A level the screens load rather than a room of play.
inline bool ScreenLevel(const std::string& room) {
    const game::story::RoomRange* row = game::story::RoomOf(room);
    return row != nullptr && row->Screen;
}

// A slot saved in the room at the story value, continued at the room's start: lives to spare.
inline game::SlotData SlotIn(const std::string& room, int story) {
    game::SlotData slot;
    slot.Summary = {"bench", "0:01:00", "1%", "15", "12", "9", "0"};
    slot.Lives = 15;
    slot.MaxHealth = 12;
    slot.MaxEnergy = 9;
    slot.StoryProgress = story;
    slot.CheckpointLevel = room;
    slot.VisitedLevels = {room};
    return slot;
}

// Writes the room's slot and continues it as the title does (read, checked, its level asked for on the
// gameplay screen); false, with the reason in why, when the game refuses it. Frames then take play in.
inline bool ContinueInto(game::MainGame& g, const std::string& room, int story, std::string& why) {
    using game::MainGame;
    fw::Storage::EnsureDocumentsFolder();
    const std::string path = game::SaveFolder::SlotPath(SceneSlot);
    if (!fw::Storage::WriteAllBytes(path, game::SlotFile::Write(SlotIn(room, story), game::SavePassphrase::Get()))) {
        why = "the slot could not be written";
        return false;
    }
    MainGame::CurrentSlot = SceneSlot;
    if (!MainGame::SlotLoadable(SceneSlot) || !game::slotcontinue::ReadCurrentSlot()) {
        why = "the game refused the room's slot";
        return false;
    }
    if (game::slotcontinue::Landing().Landing != game::ContinueLanding::Where::AtThePlace) {
        why = "the slot does not continue at its place";
        return false;
    }
    game::slotcontinue::EnterCheckpointLevel(&g);
    return true;
}

// A level change as a door asks for it: the room again, by one of its entries.
inline void AskForLevel(const std::string& room, int entry) {
    game::MainGame::NextLevelName = room;
    game::MainGame::NextEntryId = entry;
    game::MainGame::SwitchPending = true;
}

// The level change asked for is over: its level loaded, or the load refused (play then stands where
// it stood).
inline bool LoadDone() { return !game::MainGame::LevelLoading && !game::MainGame::SwitchPending; }

// Play has begun where the last change took it: its load and fade are over, and any flight before it.
inline bool PlaySettled() {
    const std::shared_ptr<game::FlightSequence> flight = game::MainGame::FlightSequenceInstance;
    return LoadDone() && game::MainGame::FadeAlpha == 0 && !(flight && flight->IsActive);
}

// The first step into the room: its slot continued (a screen's level asked for). Once LoadDone holds
// the room is reached or refused (InRoom tells which), and play has begun there once PlaySettled holds;
// an entry other than 0 then asks for the room again by that entry.
inline bool StartEntering(game::MainGame& g, const std::string& room, std::string& why) {
    if (ScreenLevel(room)) {
        game::MainGame::NextLevelName = room;
        game::MainGame::NextEntryId = 0;
        g.ChangeToGameplayScreen();
        return true;
    }
    const int story = OpeningStory(room);
    if (story < 0) {
        why = "the rooms' table has no row for the room";
        return false;
    }
    return ContinueInto(g, room, story, why);
}

// True when play stands in the room: what a scene checks once the load is done, and before it times.
inline bool InRoom(const std::string& room) { return game::MainGame::CurrentLevelName() == room; }

}  // namespace bench
