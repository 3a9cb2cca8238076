// The level load of MainGame: runs on the level-loading thread (LevelLoadJob), after the gameplay
// frame has gone idle; the frame loop neither updates nor draws the gameplay screen meanwhile.
#include <algorithm>
#include <chrono>
#include <thread>

#include "dialogue/DialogueBox.h"
#include "dialogue/DialogueBoxAlt.h"
#include "dialogue/FlightSequence.h"
#include "dialogue/SpeechBubble.h"
#include "fw/ContentManager.h"
#include "fw/Cue.h"
#include "fw/Log.h"
#include "fw/MediaPlayer.h"
#include "fw/Song.h"
#include "gameplay/GameplayScreen.h"
#include "level/Level.h"
#include "level/LevelQuery.h"
#include "level/LevelValues.h"
#include "level/SceneryProp.h"
#include "names/KindNames.h"
#include "names/LevelNames.h"
#include "names/LogNames.h"
#include "names/StoryBeat.h"
#include "names/TextNames.h"
#include "objects/LevelEffectLayer.h"
#include "objects/ScreenEffectLayer.h"
#include "objects/features/ItemGiver.h"
#include "objects/features/RideableVehicle.h"
#include "objects/structures/CameraZone.h"
#include "objects/structures/Checkpoint.h"
#include "player/Player.h"
#include "progress/Achievements.h"
#include "progress/ProgressRecord.h"
#include "progress/SongTable.h"
#include "progress/StoryRooms.h"
#include "rooms/LevelSetup.h"
#include "shared/Camera.h"
#include "shared/Notices.h"
#include "shell/CheckpointTrial.h"
#include "shell/MainGame.h"
#include "ui/CreditsSequence.h"
#include "ui/Hud.h"
#include "world/ContinueLanding.h"
#include "world/LevelEntry.h"
#include "world/LevelReader.h"

namespace game {

namespace {
namespace load_level {

bool RespawnAtCheckpoint() {
    const std::shared_ptr<ProgressRecord> progress = MainGame::ProgressRecordInstance;
    return progress && progress->CheckpointMarker == ProgressCheckpointMark &&
           MainGame::NextEntryId == LevelEntry::EntryRespawn;
}

void PauseIfPlaying(const std::shared_ptr<fw::Cue>& cue) {
    if (cue && cue->IsPlaying()) cue->Pause();
}

void ClearTransientPlayerState(Player& p) {
    p.PromptAlpha = 0;
    p.DashCounter = 0;
    Show(p.Run, 0);
    p.ActivityTimer = 0;
    p.JetFrames = 0;
    p.Dashing = false;
    p.Scripted = false;
    p.Frozen = false;
    p.BeaconPlaced = false;
    p.Boosting = false;
    p.DeathTimer = 0.0f;
    p.Facing = 1;
    p.TeleportPhase = 0;
    p.Velocity = p.PushVelocity = p.BeaconPosition = fw::Vector2(0.0f, 0.0f);
    p.CameraOffset = p.CameraOffsetTarget = fw::Vector2(0.0f, 0.0f);
    p.ResetAbilities();
}

// The fresh life's health, energy and bombs, given before the room's setup runs: a room that records
// the health he enters with (for the boss achievement) reads what he arrives with, not what the death
// or the slot's load left.
void FillForAFreshLife(Player& p) {
    p.Health = p.MaxHealth;
    p.Energy = p.MaxEnergy;
    p.Throwables = p.MaxThrowables;
}

// A respawn after game over: back to the marked checkpoint with a fresh life.
void RestoreCheckpoint(Level& level, Player& p, fw::Vector2 where) {
    p.Position = where;
    p.Checkpoint = p.Position;
    p.Velocity = p.PushVelocity = fw::Vector2(0.0f, 0.0f);
    p.CameraOffset = p.CameraOffsetTarget = fw::Vector2(0.0f, 0.0f);
    p.RespawnTimer = 1001.0f;
    p.DeathTimer = 0.0f;
    p.HazardTimer = 0.0f;
    p.Dashing = false;
    p.DashCounter = 0;
    p.Invulnerable = 0;
    p.BeaconPlaced = false;
    p.TeleportTimer = 0.0f;
    p.TeleportPhase = 0;
    p.ActivityTimer = 0;
    p.ShockTimer = 0.0f;
    p.PowerUpTimer = 0;
    p.AfterimageTimer = 0.0f;
    p.AfterimageIndex = 0;
    p.Lives -= 1;
    const auto reached = levelquery::FirstWhere<Checkpoint>(level, [&p](const Checkpoint& cp) {
        const fw::Vector2 c = cp.Position;
        return c.X - 32.0f < p.Position.X && p.Position.X < c.X + 64.0f && c.Y - 96.0f < p.Position.Y &&
               p.Position.Y < c.Y;
    });
    if (reached) reached->Activated = 1;
    levelquery::ForEvery<ItemGiver>(level, [](ItemGiver& giver) {
        if (giver.PickupKind == 2 || giver.PickupKind == 3) giver.Alive = false;
    });
}

// A respawn at the slot's checkpoint. One that the last life begun there could not stand at (he fell
// out of the playfield or died before he ever stood) gives way to where this load placed him, the
// level's start cell or arrival, which the slot keeps from now on: one retry, never a loop of reloads
// and saves. When that place is the one that failed, the level has none to stand at: back to the title.
void RespawnAtTheCheckpoint(Level& level, Player& p, ProgressRecord& progress, bool checkpointsLevel) {
    // In a level other than the checkpoint's (the story keeps that one shut) the checkpoint's place
    // means nothing: the fresh life starts where this load placed him.
    if (!checkpointsLevel) {
        RestoreCheckpoint(level, p, p.Position);
        return;
    }
    const std::string file = level.FileName();
    const fw::Vector2 failed = progress.CheckpointPosition;
    if (CheckpointTrial::Lost(file, failed)) {
        const std::string where =
            file + " " + std::to_string(fw::Trunc(failed.X)) + "," + std::to_string(fw::Trunc(failed.Y));
        if (p.Position == failed) {
            fw::Log::Line(std::string(log::LogNoPlaceToStand) + where);
            MainGame::BackToTitleRequest = true;
        } else {
            fw::Log::Line(std::string(log::LogCheckpointNotStandable) + where);
            progress.CheckpointPosition = p.Position;
        }
    }
    RestoreCheckpoint(level, p, progress.CheckpointPosition);
    CheckpointTrial::Begin(file, progress.CheckpointPosition);
}

// A respawn brings back the song saved with the checkpoint; a name that is no song of ours leaves the
// level's own song playing.
void ResumeCheckpointSong(const ProgressRecord& progress) {
    const std::string& name = progress.CheckpointSong;
    if (!songtable::Contains(name)) return;
    if (const std::shared_ptr<fw::Song> current = MainGame::CurrentSong; current && current->Name() == name) return;
    if (MainGame::Content == nullptr) return;
    fw::MediaPlayer::Stop();
    MainGame::CurrentSong = fw::Song::Load(MainGame::Content->RootDirectory(), name);
    if (MainGame::CurrentSong) fw::MediaPlayer::Play(MainGame::CurrentSong);
}

void RemountVehicle(Level& level, Player& p) {
    if (const auto old = levelquery::First<RideableVehicle>(level))
        level.Objects.erase(std::find(level.Objects.begin(), level.Objects.end(), old));
    auto vehicle = std::make_shared<RideableVehicle>(p.Position - fw::Vector2(16.0f, 64.0f));
    vehicle->State = RideableVehicle::Idle;
    vehicle->Riding = true;
    if (p.Facing == 1) vehicle->Facing = 1;
    level.Objects.push_back(vehicle);
}

// Snaps the camera onto the player, then lets every camera zone the player stands in decide. The
// frame thread applies the placements when the level is taken in.
std::vector<Camera::Placement> SnapCamera(Level& level, Player& p) {
    std::vector<Camera::Placement> placements{{p.Position, 1.0f}};
    const fw::Rectangle bounds = p.Bounds();
    levelquery::ForEvery<CameraZone>(level, [&](const CameraZone& zone) {
        if (!zone.ContactBox().Intersects(bounds)) return;
        placements.push_back({zone.Target(p), zone.Zoom});
    });
    return placements;
}

void ReplaceScreenEffect(const std::string& name) {
    if (levelvalue::HasPart(name, levelname::LevelNamePartNoEffect)) {
        if (MainGame::ScreenEffect) MainGame::ScreenEffect->Enabled = false;
        return;
    }
    const int progress = MainGame::ProgressRecordInstance ? MainGame::ProgressRecordInstance->StoryProgress : 0;
    if (name == levelname::LevelNameEffectRoomA || name == levelname::LevelNameEffectRoomB)
        MainGame::ScreenEffect = std::make_shared<LevelEffectLayer>(false);
    else if (progress > StoryBeat::RepairingTheLaunchPad)
        MainGame::ScreenEffect = std::make_shared<LevelEffectLayer>(true);
    else
        MainGame::ScreenEffect = std::make_shared<ScreenEffectLayer>();
}

// A respawn at the marked checkpoint: counted for its achievement only when he died in play (a continue
// from the title arrives the same way, but nobody died; the title stops play), and the loop a death left
// playing stops.
void EndTheLostLife() {
    if (!RespawnAtCheckpoint()) return;
    if (MainGame::AchievementsInstance && MainGame::PlayRunning)
        MainGame::AchievementsInstance->Check(Achievement::Respawned30Times);
    if (MainGame::LoopingCue && MainGame::LoopingCue->IsPlaying()) MainGame::LoopingCue->Stop(true);
}

// A room of the world that the story keeps shut at its value is no place to load, whichever way asked
// for it (a door, an exit, a drop, a warp, a scene, a continue): the load is refused as a failed one is,
// and the refusal is counted (each way in should have stopped short of it). A name no row of the
// story's rooms names is no room of the world; its load is the reader's to fail or not.
bool ShutByTheStory(const std::string& name, int story) {
    if (!story::ShutAt(name, story)) return false;
    fw::Log::Line(std::string(log::LogRoomShut) + name + " at story " + std::to_string(story));
    ++MainGame::RefusedRoomEntries;
    return true;
}

// A load the story refuses still lands the player in play: in the camp, open at every value (where a
// respawn of a shut room starts too), at its start cell (a respawn's life is taken there as anywhere).
std::string LandInsteadOfShutRoom(const std::string& name, int story, int& nextEntry, bool& instead) {
    instead = ShutByTheStory(name, story);
    if (!instead) return name;
    if (nextEntry != LevelEntry::EntryRespawn) nextEntry = LevelEntry::EntryStartCell;
    return levelname::LevelNameStart;
}

// A respawn or a continue that this load is the one of the checkpoint for: the level a continue asks
// for from there (as a lost life does), by the respawn entry. Its landing decides the level.
bool RespawnOfTheCheckpoint(const std::string& levelName, int entryId, const ProgressRecord& progress, bool refused) {
    if (refused || entryId != LevelEntry::EntryRespawn) return false;
    const std::string asked = ContinueLanding::LevelAskedFor(progress);
    return Level::WithSuffix(levelName) == Level::WithSuffix(asked);
}

// The landing's level, and where the checkpoint's respawn then puts him: a place he cannot stand at
// gives way to the room's start for good (the slot keeps that from the next save on).
std::shared_ptr<Level> LandingLevel(const ContinueLanding& landing, ProgressRecord& progress) {
    if (landing.Landing == ContinueLanding::Where::AtTheRoomsEntry && landing.Position)
        progress.CheckpointPosition = *landing.Position;
    return landing.Map;
}

bool LandsInTheCheckpointsRoom(const ContinueLanding& landing) {
    return landing.Landing == ContinueLanding::Where::AtThePlace ||
           landing.Landing == ContinueLanding::Where::AtTheRoomsEntry;
}

// Said once, on the arrival: a load the story refused, and a respawn or continue that lands elsewhere
// than at its checkpoint (the story keeps it shut or it names a screen's level, its map does not load,
// he cannot stand there).
// A new game's life lost before any checkpoint starts in the camp too, with nothing to tell.
void TellOfTheLanding(bool refused, const ContinueLanding* landing, const ProgressRecord& progress) {
    const char* notice = refused ? text::TextRespawnInCamp : nullptr;
    if (landing && (progress.CheckpointReached || landing->Why != ContinueLanding::Reason::ShutOrScreen))
        notice = landing->Notice() ? landing->Notice() : notice;
    if (notice == nullptr) return;
    fw::Log::Line(std::string(log::LogLandedElsewhere) + notice);
    if (Notices* notices = Notices::Current()) notices->ShowNotification(notice, fw::Color::White());
}

// What the last level and its play leave behind, cleared before the next loads: its shots, effects,
// lines, cues and drop counts, and the player's passing states.
void ClearWhatTheLastLevelLeft(Player* player) {
    // A roll that ended rewinds, so the next ending plays it from its opening.
    if (MainGame::CreditsInstance) MainGame::CreditsInstance->Stop();
    if (player) {
        // A script may have left the player out of the frame's updates; every level starts with him in.
        player->Suspended = false;
        player->ControlsLocked = false;
    }
    MainGame::LootDropCount = 0;
    MainGame::PickupDropCount = 0;
    PauseIfPlaying(MainGame::BossLoopCue);
    PauseIfPlaying(MainGame::LevelLoopCue);
    EndTheLostLife();
    if (MainGame::HudInstance) MainGame::HudInstance->Notifications.clear();
    MainGame::CutsceneSprites.clear();
    MainGame::Pickups.clear();
    if (MainGame::DialogueBoxInstance) MainGame::DialogueBoxInstance->Lines.clear();
    if (MainGame::DialogueBoxAltInstance) MainGame::DialogueBoxAltInstance->Lines.clear();
    MainGame::Debris.clear();
    if (MainGame::SpeechBubbleInstance) MainGame::SpeechBubbleInstance->Lines.clear();
    MainGame::Particles.clear();
    MainGame::SmokeSources.clear();
    MainGame::ThrownObjects.clear();
    MainGame::Projectiles.clear();
    if (MainGame::HudInstance) MainGame::HudInstance->BossBarVisible = false;
    MainGame::EffectPassMode = 0;
    MainGame::LevelTime = 0.0f;
    if (player) ClearTransientPlayerState(*player);
}

// Scenery whose kind name carries the removed-on-load part is taken out of the level as it loads.
void RemoveSceneryRemovedOnLoad(Level& level) {
    auto& scenery = level.Scenery;
    for (size_t i = 0; i < scenery.size();) {
        if (scenery[i] && levelvalue::HasPart(scenery[i]->Kind, kind::KindPartRemovedOnLoad))
            scenery.erase(scenery.begin() + static_cast<std::ptrdiff_t>(i));
        else
            ++i;
    }
}

// Where he comes into the level, before its set-up runs; a respawn's fresh life is given here, so that
// the set-up reads what he arrives with.
void ArriveAtEntry(Level& level, Player& player, int entryId, bool freshLife) {
    LevelEntry::PlaceAtStartCell(level, player);
    LevelEntry::PlaceAtEntry(level, player, entryId);
    if (MainGame::DevelopmentFlag && MainGame::ProgressRecordInstance && freshLife) FillForAFreshLife(player);
}

}  // namespace load_level
}  // namespace

bool MainGame::LoadLevel(int entryId, const std::string& levelName) {
    fw::Log::Line(log::LogLoadLevel);
    // The gameplay frame clears GameplayIdle while it runs; sleep rather than spin until it ends.
    if (!GameplayIdle) fw::Log::Line(log::LogWaitGameplay);
    while (!GameplayIdle) std::this_thread::sleep_for(std::chrono::milliseconds(1));

    const std::shared_ptr<Player> player = PlayerInstance;
    const std::shared_ptr<ProgressRecord> progress = ProgressRecordInstance;
    const int story = progress ? static_cast<int>(progress->StoryProgress) : 0;
    int nextEntry = NextEntryId;
    // A respawn's or a continue's load, read before a story variant gives the entry an id of its own
    // (the beaten hive mother's arena leads to the shaft's foot by one): its fresh life is given and a
    // life taken wherever the story lands him, or every continue there would add one.
    const bool freshLife = load_level::RespawnAtCheckpoint();
    bool refused = false;
    const std::string name = load_level::LandInsteadOfShutRoom(LevelEntry::StoryVariant(levelName, story, nextEntry),
                                                               story, nextEntry, refused);
    // There the checkpoint's place means nothing: he starts where the load puts him.
    const bool variantsEntry = nextEntry != NextEntryId;
    load_level::ClearWhatTheLastLevelLeft(player.get());

    NextEntryId = nextEntry;
    std::vector<Camera::Placement> placements;
    // A continue, or a life lost, lands where the rule every continue keeps says: at the checkpoint, at
    // its room's start when he cannot stand there, or in the camp when the story keeps it shut or its
    // map does not load.
    const bool respawnHere = progress && load_level::RespawnOfTheCheckpoint(levelName, entryId, *progress, refused);
    ContinueLanding landing;
    if (respawnHere) landing = ContinueLanding::OfRecord(*progress, LevelReader::Load);
    std::shared_ptr<Level> level = respawnHere ? load_level::LandingLevel(landing, *progress) : LevelReader::Load(name);
    if (!level) return false;
    CurrentLevel = level;

    // A refused load arrives in the camp at its start: the shut room's entry id means nothing there.
    const int arrival = refused ? nextEntry : entryId;
    if (player) load_level::ArriveAtEntry(*level, *player, arrival, freshLife);
    LevelSetup::Run(*level, arrival);
    if (!(FlightSequenceInstance && FlightSequenceInstance->IsActive)) {
        SelectLevelMusic();
        if (progress && load_level::RespawnAtCheckpoint()) load_level::ResumeCheckpointSong(*progress);
    }
    if (player) {
        player->Checkpoint = player->Position;
        if (DevelopmentFlag && progress && freshLife)
            load_level::RespawnAtTheCheckpoint(
                *level, *player, *progress,
                respawnHere && !variantsEntry && load_level::LandsInTheCheckpointsRoom(landing));
        if (NextEntryId == LevelEntry::EntryDrop) LevelEntry::PlaceAtDropEntrance(*level, *player);
        if (player->Riding) load_level::RemountVehicle(*level, *player);
        LevelEntry::HoldDoorsUntilLeft(*level, *player);
        LevelEntry::HoldExitsUntilLeft(*level, *player);
        placements = load_level::SnapCamera(*level, *player);
    }
    load_level::ReplaceScreenEffect(level->Name);
    if (level->Name != levelname::LevelNameEncounterRoom) load_level::RemoveSceneryRemovedOnLoad(*level);
    if (player) player->ArmAngle = player->Facing == -1 ? 180 : player->Facing == 1 ? 0 : player->ArmAngle;
    if (progress) {
        auto& visited = progress->VisitedLevels;
        if (std::find(visited.begin(), visited.end(), level->Name) == visited.end()) visited.push_back(level->Name);
    }
    if (progress) load_level::TellOfTheLanding(refused, respawnHere ? &landing : nullptr, *progress);
    if (std::dynamic_pointer_cast<GameplayScreen>(CurrentScreen)) SaveProgress();
    if (const std::shared_ptr<Camera> camera = CameraInstance; camera && !placements.empty())
        camera->QueuePlacements(std::move(placements));
    return true;
}

}  // namespace game
