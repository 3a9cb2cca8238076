// The level load's choice of song (LevelMusic holds the areas).
#include "fw/ContentManager.h"
#include "fw/Log.h"
#include "fw/MediaPlayer.h"
#include "fw/Song.h"
#include "level/Level.h"
#include "level/LevelMusic.h"
#include "names/LogNames.h"
#include "progress/ProgressRecord.h"
#include "shell/MainGame.h"

namespace game {

void MainGame::SelectLevelMusic() {
    const std::shared_ptr<Level> level = CurrentLevel;
    if (!level) return;
    const int progress = ProgressRecordInstance ? ProgressRecordInstance->StoryProgress : 0;
    const std::shared_ptr<fw::Song> current = CurrentSong;
    const std::string songName = LevelMusic::SongToStart(level->Name, progress, current ? current->Name() : "");
    // The early return comes before Stop, so an empty name leaves the song that is playing
    // untouched.
    if (songName.empty()) return;
    fw::MediaPlayer::Stop();
    // Without a content manager the song is null: the old one has already been stopped, nothing
    // plays, and the next call hands SongToStart an empty current name, as it does before any song
    // has been loaded.
    CurrentSong = Content != nullptr ? fw::Song::Load(Content->RootDirectory(), songName) : nullptr;
    if (CurrentSong) fw::MediaPlayer::Play(CurrentSong);
    const LevelMusic::Area* area = LevelMusic::AreaOf(level->Name, progress);
    if (area != nullptr && area->LogsStart) fw::Log::Line(log::LogMusicArea3);
}

}  // namespace game
