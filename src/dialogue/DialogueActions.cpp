// The story steps that lines of the main dialogue box carry: each id belongs to one line of one
// script, and runs when the player puts that line away. A step that names the level's first foe as a
// particular boss acts only when that foe is there and is that boss; the rest of the row still runs.
#include <algorithm>
#include <memory>
#include <string>
#include <type_traits>

#include "dialogue/CutsceneSprite.h"
#include "dialogue/DialogueBox.h"
#include "dialogue/ScenePieceController.h"
#include "dialogue/ScriptSteps.h"
#include "enemies/Enemy.h"
#include "enemies/bosses/BossFrame.h"
#include "enemies/bosses/ChainedMaw.h"
#include "enemies/bosses/CollapseSequence.h"
#include "enemies/bosses/CoreBoss.h"
#include "enemies/bosses/DeepWarden.h"
#include "enemies/bosses/FinalFortress.h"
#include "enemies/bosses/ForgeWarden.h"
#include "enemies/bosses/GateBoss.h"
#include "enemies/bosses/GateBossB.h"
#include "enemies/bosses/GatehouseCrusher.h"
#include "enemies/bosses/HiveMother.h"
#include "enemies/bosses/ScriptedBoss.h"
#include "enemies/contact/FallingCrate.h"
#include "fw/ContentManager.h"
#include "fw/Cue.h"
#include "fw/MediaPlayer.h"
#include "fw/Song.h"
#include "level/Level.h"
#include "level/LevelQuery.h"
#include "names/AcquiredItem.h"
#include "names/CueNames.h"
#include "names/KindNames.h"
#include "names/SongNames.h"
#include "names/StoryBeat.h"
#include "names/TextNames.h"
#include "objects/features/ArenaBackdrop.h"
#include "objects/features/BossEncounter.h"
#include "objects/features/FlyingItemPickup.h"
#include "objects/features/ItemPickup.h"
#include "objects/features/MovingHazard.h"
#include "objects/features/NpcSummonSpot.h"
#include "objects/features/ScriptedNpc.h"
#include "objects/features/TalkingNpc.h"
#include "objects/features/TouchSpawnedObject.h"
#include "objects/structures/CameraZone.h"
#include "objects/structures/ProximityGate.h"
#include "player/Player.h"
#include "progress/ProgressRecord.h"
#include "progress/StorySteps.h"
#include "progress/StoryTriggers.h"
#include "shared/GameQuery.h"
#include "shared/GameState.h"
#include "shared/Notices.h"
#include "ui/CreditsSequence.h"
#include "ui/WarpMenu.h"
#include "world/LateScenery.h"

namespace game {

namespace {
namespace dialogueactions {

namespace trigger = story::trigger;

constexpr int OpenedWarpDestination = 5;  // the warp destination one action opens
constexpr int VanishFrame = 6;            // a scripted character's first vanishing frame
constexpr float LookAheadX = 88.0f;       // world units
constexpr float LookAheadMargin = 32.0f;
constexpr float BossDropSpeed = 4.0f;  // units per frame a boss falls in at
constexpr int SplitStart = 1000;       // an arena backdrop's countdown that starts its cycle
// Written to the boss encounter's FoeTimer by the hive queen's fight line.
constexpr int FoeStreamStart = 1;
// The two chase bands: one from the far right moving left, one from the left edge moving right.
constexpr float ChaseBandRightX = 3660.0f;
const fw::Vector2 ChaseBandRightVelocity{-3.0f, 0.0f};
constexpr float ChaseBandLeftX = 76.0f;
const fw::Vector2 ChaseBandLeftVelocity{5.0f, 0.0f};
constexpr float PlatformDriftX = 2.0f;
constexpr int CollapseFirstStep = 1;
const fw::Vector2 WyrmSceneStart{1400.0f, 720.0f};  // the wyrm's first appearance, under the hall's floor
// The throwing ability, tossed down to the player at the grotto's border; taking it frees him.
const fw::Vector2 ThrowGiftStart{950.0f, 344.0f};
const fw::Vector2 ThrowGiftVelocity{-6.0f, 1.0f};
constexpr float HazardsTurnedDegrees = 180.0f;

// The line's own step of the story (story::Take by the action's number).
void SetStory(int action, int value) { story::Take(value, story::ByLine(action)); }

// Plays at the camera's position, so the sound is not tied to any character's place.
void Cue(const char* name) { GameState::PlaySound(name, query::CameraPosition()); }

// Always from its start, also when it already plays.
void Song(const char* asset) {
    // The old song stops before the new one is looked up, so with no content manager or no loaded
    // song there is silence, and CurrentSong is then null.
    fw::MediaPlayer::Stop();
    GameState::CurrentSong = GameState::Content ? fw::Song::Load(GameState::Content->RootDirectory(), asset) : nullptr;
    if (GameState::CurrentSong) fw::MediaPlayer::Play(GameState::CurrentSong);
}

// With no current song the name is empty, so a search for a part of a name fails and SongUnless
// starts its song.
std::string CurrentSongName() { return GameState::CurrentSong ? GameState::CurrentSong->Name() : std::string(); }

// Left alone when a song whose name holds `part` already plays.
void SongUnless(const char* asset, const char* part) {
    // A match on part of the name is enough, and then the song runs on from where it is instead of
    // starting again.
    if (CurrentSongName().find(part) == std::string::npos) Song(asset);
}

// The first foe when it is of class T.
template <class T>
std::shared_ptr<T> FirstFoe() {
    // Looks at the front entry alone and does not search further. No level, an empty list or a foe
    // of another class all give null, which callers use as their test.
    const Level* level = GameState::CurrentLevel.get();
    if (!level || level->Foes.empty()) return nullptr;
    return std::dynamic_pointer_cast<T>(level->Foes.front());
}

// The bar boss becomes `boss` when one is given; the bar shows with its current health as full.
void BossBar(const std::shared_ptr<Enemy>& boss, const char* name) {
    // A null boss keeps whichever boss the bar already follows and changes just the name and the
    // full mark. The full mark is the health at this moment: a boss at 40 makes 40 a full bar, so
    // its health must be set before this call. With no boss at all the old full mark stays.
    Notices* hud = Notices::Current();
    if (!hud) return;
    if (boss) hud->Boss = boss;
    hud->BossBarVisible = true;
    hud->BossName = name;
    if (hud->Boss) hud->BossMaxHealth = static_cast<float>(hud->Boss->Health);
}

// A waiting boss (action index -1) takes the given place in its action table and fights: its next
// update moves on to the following entry.
template <class T>
void StartFirstBoss(int actionIndex, const char* name) {
    if (auto boss = FirstFoe<T>()) {
        boss->ActionIndex = actionIndex;
        // Settled at compile time for each T: a class not derived from BossFrame gets its index
        // alone, and need not even have an ActionDone member.
        if constexpr (std::is_base_of_v<BossFrame, T>) boss->ActionDone = true;
        BossBar(boss, name);
    }
}

// Appends to the current level's list, which can invalidate iterators into Objects, so do not call
// it from inside a loop that walks that list by iterator. Without a level the object is dropped.
void AddObject(const std::shared_ptr<LevelObject>& object) {
    if (GameState::CurrentLevel) GameState::CurrentLevel->Objects.push_back(object);
}

// The item id is set before the pickup joins the level, so the level does not see it half set up.
void AddItemPickup(fw::Vector2 at, int itemId) {
    auto pickup = std::make_shared<ItemPickup>(at);
    pickup->ItemId = itemId;
    AddObject(pickup);
}

void AddCutscene(int kind, bool clearFirst) {
    // Clearing drops every cut-scene sprite, including one that holds its last frame and would
    // otherwise stay on screen. Without it the new sprite joins those already there.
    if (clearFirst) GameState::CutsceneSprites.clear();
    GameState::CutsceneSprites.push_back(std::make_shared<CutsceneSprite>(kind));
}

// The lock lasts until something clears it. In these rows the wyrm and shaft lines set it, and the
// hive queen, keeper, rider and heart lines clear it.
void SetControlsLocked(bool locked) {
    if (GameState::PlayerInstance) GameState::PlayerInstance->ControlsLocked = locked;
}

// Without a player this gives the world's origin, so a pickup placed by it would land there.
fw::Vector2 PlayerPosition() {
    return GameState::PlayerInstance ? GameState::PlayerInstance->Position : fw::Vector2(0.0f, 0.0f);
}

// A chase band across the playfield's whole height at x, heard at the player; the chase loop resumes.
void LaunchBand(Level& level, float x, fw::Vector2 velocity) {
    // Top and height come from the playfield, so x and the velocity are all that tell one chase
    // from the other.
    const fw::Rectangle field = level.PlayfieldBounds();
    TouchSpawnedObject::Launch(level, fw::Vector2(x, static_cast<float>(field.Y)),
                               fw::Vector2(TouchSpawnedObject::Thickness, static_cast<float>(field.Height)), velocity,
                               PlayerPosition());
    if (GameState::LevelLoopCue) GameState::LevelLoopCue->Resume();
}

template <class T>
void RemoveFirst(Level& level) {
    // Holding the pointer keeps the object alive until the function returns, even when the list
    // held the last other reference.
    const std::shared_ptr<T> first = levelquery::First<T>(level);
    if (!first) return;
    auto& list = level.Objects;
    // Relies on the found object being in level.Objects: erasing at the end position is undefined,
    // so the lookup and the erase must work on the same list.
    list.erase(std::find(list.begin(), list.end(), std::static_pointer_cast<LevelObject>(first)));
}

void SendScriptedAway(ScriptedNpc& npc) {
    // The character stays in the level's list; this clears its presence and starts its vanishing
    // frames at 6.
    npc.Present = false;
    Restart(npc, VanishFrame);
}

void ShowOnMap(int action, int story) {
    // The story step comes first and may be refused by the story's table; the hint is shown either
    // way.
    SetStory(action, story);
    GameState::ShowTimedHint();
}

void OpenFirstGate(Level& level) {
    // Side 0 with Closed false is the open state, the reverse of what
    // ShutEveryGateAndHoldCharacters writes. Other gates keep their state.
    if (auto gate = levelquery::First<ProximityGate>(level)) {
        gate->Side = 0;
        gate->Closed = false;
    }
}

void ShutEveryGateAndHoldCharacters(Level& level) {
    // Every gate is shut here, while OpenFirstGate frees just one, so the two do not undo each
    // other. The held poses are not released by any row here either.
    levelquery::ForEvery<ProximityGate>(level, [](ProximityGate& g) {
        g.Side = -1;
        g.Closed = true;
    });
    levelquery::ForEvery<TalkingNpc>(level, [](TalkingNpc& n) { n.HoldPose = true; });
}

void RepositionCharacters(Level& level) {
    // 13 and 15 are LookPip and LookTally in CastLooks.h. As one look shows one character, each
    // test reaches a single person, and a level without them is left unchanged.
    levelquery::ForEvery<TalkingNpc>(level, [](TalkingNpc& n) {
        if (n.Look == 13) n.WaypointPoses = {0, 6, 0};
        if (n.Look == 15) n.Facing = -1;
    });
}

void RemoveFirstCameraZone(Level& level) {
    // Keeps the pointer, since the zone has to be found again in the second list after it has left
    // the first.
    const std::shared_ptr<CameraZone> zone = levelquery::First<CameraZone>(level);
    if (!zone) return;
    RemoveFirst<CameraZone>(level);
    // A camera zone is held in Objects and in CameraZones, so both must let go of it. The remove
    // and erase pair does nothing if the zone is not in this list.
    auto& zones = level.CameraZones;
    zones.erase(std::remove(zones.begin(), zones.end(), zone), zones.end());
}

void LookAhead(float x) {
    if (Player* p = GameState::PlayerInstance.get()) {
        // Target and current offset get the same value, so there is no distance left to close and
        // the view shifts at once.
        p->CameraOffsetTarget.X = x;
        p->CameraOffset.X = x;
    }
}

// The gatehouse crusher drops in from above the arena, with three crates shaken loose.
void DropCrusher(Level& level) {
    // The crusher goes in ahead of its crates, so it becomes the front foe when the list was
    // empty.
    level.Foes.push_back(std::make_shared<GatehouseCrusher>(GatehouseCrusher::DropPoint));
    Cue(cue::CueBossArrives);
    for (const fw::Vector2 at : {fw::Vector2(1300.0f, 94.0f), fw::Vector2(1450.0f, 84.0f), fw::Vector2(1370.0f, 94.0f)})
        level.Foes.push_back(std::make_shared<FallingCrate>(at));
}

// The crusher's fight: the first crusher of the foe list (the list's first entry when the arena's
// file holds no foes of its own) leaves its waiting pose.
void StartCrusher(Level& level) {
    // Searches the whole list because DropCrusher appends: with two foes already in the level, the
    // crusher sits at index 2 and FirstFoe would miss it.
    for (size_t i = 0; i < level.Foes.size(); ++i)
        if (auto boss = std::dynamic_pointer_cast<GatehouseCrusher>(level.Foes[i])) {
            // Index 0 marked as done makes the next update move on to entry 1. The return below
            // leaves any further crusher waiting.
            boss->ActionIndex = 0;
            boss->ActionDone = true;
            BossBar(boss, text::TextBossNameCrusher);
            return;
        }
}

// Rows 1 to 14.
void EarlyAction(int action, Level& level) {
    // An id with no case here falls to the default and does nothing.
    switch (action) {
        case trigger::CrusherDropsInLine:
            DropCrusher(level);
            break;
        case trigger::CrusherFightLine:
            SetStory(action, StoryBeat::CrusherFightStarted);
            Song(song::SongBoss);
            StartCrusher(level);
            break;
        case trigger::WickGivesHisGunLine:
            SetStory(action, StoryBeat::WickGaveHisGift);
            AddItemPickup(PlayerPosition(), 0);
            break;
        case trigger::BrannHandsOverTheBladeLine:
            RepositionCharacters(level);
            SetStory(action, StoryBeat::SentToTheBeamGuardian);
            AddItemPickup(PlayerPosition(), 12);
            break;
        case trigger::LookoutOpensTheGateLine:
            SetStory(action, StoryBeat::FirstGateOpened);
            OpenFirstGate(level);
            Cue(cue::CueGateOpens);
            break;
        case trigger::ChaseFromTheRightLine:
            LaunchBand(level, ChaseBandRightX, ChaseBandRightVelocity);
            break;
        case trigger::WarpRouteOpensLine:
            // The menu and the notices are tested separately, so a missing one does not stop the
            // other, and the cue plays regardless.
            if (GameState::WarpMenuInstance) GameState::WarpMenuInstance->Unlocked[OpenedWarpDestination] = true;
            if (Notices* notices = Notices::Current())
                notices->ShowNotification(text::TextWarpRouteOpened, fw::Color(255, 255, 255, 255));
            Cue(cue::CueWarpUnlocked);
            break;
        case trigger::CollapseStartsLine:
            // Needs the collapse sequence as the level's front foe; the cue sounds even when it is
            // not.
            if (auto scene = FirstFoe<CollapseSequence>()) scene->State = CollapseFirstStep;
            Cue(cue::CueCollapseStarts);
            break;
        case trigger::WyrmRisesLine:
            // Appended at the back, so any foe already in the level remains the front one that
            // FirstFoe sees.
            level.Foes.push_back(std::make_shared<ScriptedBoss>(WyrmSceneStart));
            SetControlsLocked(true);
            ShutEveryGateAndHoldCharacters(level);
            break;
        case trigger::VisitorLeavesLine:
            // Sends off every scripted character, where VisitorSentAwayLine sends just the first.
            levelquery::ForEvery<ScriptedNpc>(level, SendScriptedAway);
            // Kind 5 plays the hatch at (1384, 1208) from frame 0 to 9 and holds there, so it
            // stays on screen after this row.
            AddCutscene(5, false);
            latescenery::SwapSpentProp(level);
            break;
        case trigger::VisitorMarksTheLastFightLine:
            Cue(cue::CueStoryChime);
            ShowOnMap(action, StoryBeat::SentBackToTheWorkshop);
            // Kind 11 is the same hatch run backwards from frame 9 to 0. The clearing takes away
            // the held kind 5, which would otherwise show at the same place and depth while this
            // one plays.
            AddCutscene(11, true);
            RemoveFirst<NpcSummonSpot>(level);
            break;
        case trigger::ArchivistMarksTheCoreLine:
            RemoveFirstCameraZone(level);
            AddItemPickup(PlayerPosition(), 14);
            // Starts from where the camera now stands relative to the player: with the camera at
            // 1000 and the player at 1200 the offset is 1000 - 1200 + 32 = -168.
            LookAhead(query::CameraPosition().X - PlayerPosition().X + LookAheadMargin);
            ShowOnMap(action, StoryBeat::SentToTheCore);
            break;
        case trigger::HermitMarksHerRoomLine:
            // In the shipped world the story's table takes this step only for a player the elder has sent on.
            ShowOnMap(action, StoryBeat::SentToTheHermit);
            break;
        // The braces keep gift local to this case. Without them the jump to default would pass
        // over its initialisation, which C++ does not allow.
        case trigger::DownTheShaftLine: {
            LookAhead(LookAheadX);
            SetStory(action, StoryBeat::SentDownTheShaft);
            SetControlsLocked(true);
            auto gift = std::make_shared<FlyingItemPickup>(ThrowGiftStart);
            // Parameter serves as the flight velocity here: 6 to the left for each 1 down. It is
            // set before the gift joins the level.
            gift->Parameter = ThrowGiftVelocity;
            gift->ItemId = AcquiredItem::BombBag;
            AddObject(gift);
            break;
        }
        default:
            break;
    }
}

// Rows 15 to 27: the cut-scene sprites and the boss fights.
void BossAction(int action, Level& level) {
    switch (action) {
        case trigger::VisitorMarksTheForgeLine:
            ShowOnMap(action, StoryBeat::SentToTheForge);
            // Kind 10 runs the hatch at (580, 392) backwards from frame 9, the counterpart of kind
            // 7, so sprites still held are cleared first.
            AddCutscene(10, true);
            break;
        case trigger::LookoutVistaLine:
            // Kind 8 plays its 14 frames once and holds the last, so the view stays up while the
            // talk goes on.
            AddCutscene(8, false);
            break;
        case trigger::LookoutVistaEndLine:
            // Kind 9 is a single still cell at the same place. Clearing removes the held kind 8 so
            // that the still picture replaces it.
            AddCutscene(9, true);
            break;
        case trigger::HaskMarksTheDetourLine:
            ShowOnMap(action, StoryBeat::SentThroughTheDetour);
            // Placed at a fixed point, unlike the other pickups of these rows, which appear at the
            // player.
            AddItemPickup(fw::Vector2(412.0f, 276.0f), 20);
            break;
        case trigger::ForgeFightLine:
            SetStory(action, StoryBeat::ForgeFightStarted);
            Song(song::SongBossWarden);
            // Place 1, where the other table-driven fights here start from 0, so the move to the
            // following entry leads to 2 instead of 1.
            StartFirstBoss<ForgeWarden>(1, text::TextBossNameWarden);
            break;
        case trigger::SentinelWalksOffLine:
            // Sets the action directly instead of going through the table. No song, bar or story
            // step belongs to this row.
            if (auto boss = FirstFoe<GateBossB>()) boss->CurrentAction = GateBossB::WalkAway;
            break;
        case trigger::GateBossFightLine:
            SetStory(action, StoryBeat::GateBossFightStarted);
            Song(song::SongBossGate);
            StartFirstBoss<GateBoss>(0, text::TextBossNameGatekeeper);
            break;
        case trigger::HiveQueenFightLine:
            SetStory(action, StoryBeat::HiveQueenFightStarted);
            // No boss is passed, so the bar keeps the one it already follows, and it shows even if
            // the front foe is not the hive mother.
            BossBar(nullptr, text::TextBossNameHive);
            Song(song::SongBoss);
            if (auto boss = FirstFoe<HiveMother>()) {
                boss->ActionDone = true;
                boss->ActionIndex = 0;
                // Restarts the animation at frame 0, so the fight does not begin partway through
                // the waiting animation.
                Restart(*boss, 0);
            }
            // Outside the boss test, so the player gets the controls back even when the boss is
            // not found.
            SetControlsLocked(false);
            if (auto encounter = levelquery::First<BossEncounter>(level)) encounter->FoeTimer = FoeStreamStart;
            break;
        case trigger::KeeperLetsThePlayerOnLine:
            SetStory(action, StoryBeat::TurretYardPassed);
            SetControlsLocked(false);
            break;
        case trigger::RiderFightLine:
            Song(song::SongBossRider);
            if (auto boss = FirstFoe<CoreBoss>()) {
                boss->ActionIndex = 0;
                boss->ActionDone = true;
                // Positive Y is downwards: at 4 units a frame the boss falls 240 units in 60
                // frames unless something stops it.
                boss->Velocity.Y = BossDropSpeed;
                BossBar(boss, text::TextBossNameRider);
            }
            SetControlsLocked(false);
            if (auto backdrop = levelquery::First<ArenaBackdrop>(level)) backdrop->SplitCountdown = SplitStart;
            break;
        case trigger::HeartFightLine:
            // Music already on the finale runs on into the fight without a restart.
            SongUnless(song::SongFinale, song::SongPartFinale);
            if (auto boss = FirstFoe<FinalFortress>()) {
                boss->ActionIndex = 0;
                boss->ActionDone = true;
                boss->Velocity.Y = BossDropSpeed;
                BossBar(boss, text::TextBossNameHeart);
            }
            SetControlsLocked(false);
            break;
        case trigger::MawFightLine:
            BossBar(nullptr, text::TextBossNameMaw);
            // Goes through the whole list because each chained maw must be started, not just the
            // front foe.
            for (const auto& foe : level.Foes)
                if (auto boss = std::dynamic_pointer_cast<ChainedMaw>(foe)) {
                    boss->RepeatCount = 101;
                    boss->ActionIndex = 0;  // it roars first (its action at creation), then takes entry 1
                }
            // Platforms are picked by their kind number, not by class. Both parts of Parameter are
            // overwritten, so any earlier vertical value is lost.
            for (size_t i = 0; i < level.Objects.size(); ++i)
                if (level.Objects[i]->Kind == kind::KindMovingPlatform)
                    level.Objects[i]->Parameter = {PlatformDriftX, 0.0f};
            Song(song::SongBossGate);
            break;
        case trigger::TwinsFightLine:
            // Clears Suspended, a separate flag from ControlsLocked, which this row leaves as it
            // is.
            if (GameState::PlayerInstance) GameState::PlayerInstance->Suspended = false;
            BossBar(nullptr, text::TextBossNameTwins);
            // Every warden is set in the same pass, so neither twin waits for the other.
            for (const auto& foe : level.Foes)
                if (auto boss = std::dynamic_pointer_cast<DeepWarden>(foe)) {
                    boss->ActionIndex = 0;
                    boss->ActionDone = true;
                }
            // Compares the whole name, unlike SongUnless, so any other song gives way, even one
            // whose name merely contains this one.
            if (CurrentSongName() != song::SongBossRider) Song(song::SongBossRider);
            break;
        default:
            break;
    }
}

// Rows 28 to 41.
void LateAction(int action, Level& level) {
    switch (action) {
        case trigger::TallyMarksTheWorkshopLine:
            ShowOnMap(action, StoryBeat::SentToTheWorkshop);
            break;
        case trigger::DorranMarksTheCrossingLine:
            ShowOnMap(action, StoryBeat::SentToTheLaunchPad);
            break;
        case trigger::HaskMarksTheWatchtowerLine:
            // Heard at the player, where Cue would place it at the camera.
            GameState::PlaySound(cue::CueFoundSomething, PlayerPosition());
            ShowOnMap(action, StoryBeat::SentUpTheWatchtower);
            break;
        case trigger::StoryChimeLine:
            Cue(cue::CueStoryChime);
            break;
        case trigger::LookoutMarksTheRoadLine:
            ShowOnMap(action, StoryBeat::SentToTheFirstWarp);
            break;
        case trigger::MachinesStopLine:
            latescenery::StopMachines(level);
            break;
        case trigger::EmberSceneLine:
            AddObject(std::make_shared<ScenePieceController>(fw::Vector2(0.0f, 0.0f)));
            // The area's music is started again only if another song has replaced it.
            SongUnless(song::SongArea10, song::SongPartArea10);
            break;
        case trigger::CreditsRollLine:
            // The roll starts from its opening, also after an earlier roll in this session.
            if (GameState::CreditsInstance) GameState::CreditsInstance->Reset();
            SongUnless(song::SongCredits, song::SongPartCredits);
            break;
        case trigger::ScriptStingLine:
            Cue(cue::CueScriptSting);
            break;
        case trigger::ChaseFromTheLeftLine:
            LaunchBand(level, ChaseBandLeftX, ChaseBandLeftVelocity);
            break;
        case trigger::VisitorSentAwayLine:
            // Sends away just the first scripted character and brings in no cut-scene sprite.
            if (auto npc = levelquery::First<ScriptedNpc>(level)) SendScriptedAway(*npc);
            break;
        case trigger::HazardsTurnLine:
            // Sets the angle outright instead of adding to it, so a second run leaves the hazards
            // at 180 and does not turn them back.
            levelquery::ForEvery<MovingHazard>(level, [](MovingHazard& h) { h.Angle = HazardsTurnedDegrees; });
            break;
        // Two lines share one effect: the hint is shown and no story step is taken.
        case trigger::SmokeHintLine:
        case trigger::QuakeHintLine:
            GameState::ShowTimedHint();
            break;
        default:
            break;
    }
}

}  // namespace dialogueactions
}  // namespace

// Runs the row of a line that has been put away. An id outside FirstAction to LastAction, or a
// missing level, ends it with nothing changed.
void DialogueBox::PerformAction(int action) {
    if (action < FirstAction || action > LastAction) return;
    // A counted copy keeps this level alive until the row ends, even if CurrentLevel is changed on
    // the way, since the helpers hold plain references to it.
    const std::shared_ptr<Level> level = GameState::CurrentLevel;
    if (!level) return;
    // Chosen by number, so the trigger ids must stay in order: 14 goes to EarlyAction, 20 to
    // BossAction and 30 to LateAction. A case added to the wrong function would never be reached.
    if (action <= dialogueactions::trigger::DownTheShaftLine)
        dialogueactions::EarlyAction(action, *level);
    else if (action <= dialogueactions::trigger::TwinsFightLine)
        dialogueactions::BossAction(action, *level);
    else
        dialogueactions::LateAction(action, *level);
}

}  // namespace game
