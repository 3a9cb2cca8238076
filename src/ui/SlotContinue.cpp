#include "ui/SlotContinue.h"

#include "dialogue/FlightSequence.h"
#include "fw/ContentManager.h"
#include "fw/MediaPlayer.h"
#include "fw/Song.h"
#include "player/Player.h"
#include "progress/ProgressRecord.h"
#include "progress/SongTable.h"
#include "shared/GameState.h"
#include "ui/Screen.h"
#include "world/LevelReader.h"

namespace game::slotcontinue {

bool ReadCurrentSlot() {
    GameState::ResetForSlotLoad();
    GameState::LoadFailed = false;
    GameState::LoadSlot();
    return !GameState::LoadFailed;
}

ContinueLanding Landing() {
    return ContinueLanding::OfRecord(*GameState::ProgressRecordInstance, LevelReader::ReadMap);
}

void EnterCheckpointLevel(ScreenHost* host) {
    const ProgressRecord& record = *GameState::ProgressRecordInstance;
    GameState::NextEntryId = -1;
    // The load lands him by the continue's rule (a checkpoint the story keeps shut, a screen's level,
    // a map that does not load: the camp); the slot keeps its place.
    GameState::NextLevelName = ContinueLanding::LevelAskedFor(record);
    if (host != nullptr) host->ChangeToGameplayScreen();
    if (songtable::ContinuesInFlight(record.StoryProgress) && GameState::FlightSequenceInstance) {
        GameState::FlightSequenceInstance->Reset();
        GameState::FlightSequenceInstance->IsActive = true;
    }
    PlaySong(songtable::ContinueSong(record.StoryProgress));
    GameState::PlayerInstance->Lives += 1;
}

void PlaySong(const char* name) {
    fw::MediaPlayer::Stop();
    if (GameState::Content == nullptr) return;
    GameState::CurrentSong = fw::Song::Load(GameState::Content->RootDirectory(), name);
    if (GameState::CurrentSong) fw::MediaPlayer::Play(GameState::CurrentSong);
}

}  // namespace game::slotcontinue
