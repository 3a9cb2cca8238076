/*
 * Fits a level to the saved story by matching the level's name and then adding, removing or
 * rewiring objects, foes, gates, exits and the player. LevelSetup::Run passes the level and the
 * progress record through a row of chains, and one room can match in several of them. The chains
 * both read and write StoryProgress, so a value set by an earlier chain steers a later one and
 * their order matters. The player, HUD, music and warp menu are reached through MainGame and are
 * checked for null before use. Additions are not checked against what is there, so a second run
 * over one level would double them.
 */
#include "level/LevelSetup.h"

#include <algorithm>
#include <memory>

#include "dialogue/CutsceneSprite.h"
#include "dialogue/DialogueScripts.h"
#include "dialogue/FlightSequence.h"
#include "dialogue/TimedTableSpawner.h"
#include "enemies/bosses/Boss101.h"
#include "enemies/bosses/Boss85.h"
#include "enemies/bosses/Boss87.h"
#include "enemies/bosses/Boss91.h"
#include "enemies/bosses/Boss93.h"
#include "enemies/bosses/CollapseSequence.h"
#include "enemies/bosses/GateBoss.h"
#include "enemies/bosses/GateBossB.h"
#include "enemies/foes2/Foe163.h"
#include "fw/ContentManager.h"
#include "fw/Log.h"
#include "fw/MediaPlayer.h"
#include "fw/Song.h"
#include "level/KindNames.h"
#include "level/LateScenery.h"
#include "level/Level.h"
#include "level/LevelQuery.h"
#include "level/SceneryProp.h"
#include "objects/features/ArenaBackdrop.h"
#include "objects/features/BossEncounter.h"
#include "objects/features/ExplosiveCharge.h"
#include "objects/features/FoeWaveSpawner.h"
#include "objects/features/ItemPickup.h"
#include "objects/features/Jukebox.h"
#include "objects/features/NpcSummonSpot.h"
#include "objects/features/ProjectileTurret.h"
#include "objects/features/ScriptedNpc.h"
#include "objects/features/ShootableNpc.h"
#include "objects/features/SimpleNpc.h"
#include "objects/features/SlidingMechanism.h"
#include "objects/features/SplittingObject.h"
#include "objects/features/TalkingNpc.h"
#include "objects/features/TextTerminal.h"
#include "objects/features/TriggeredAnimProp.h"
#include "objects/structures/ArenaGate.h"
#include "objects/structures/BackdropFloor.h"
#include "objects/structures/BeamEmitter.h"
#include "objects/structures/CameraZone.h"
#include "objects/structures/ChannelSwitch.h"
#include "objects/structures/ConveyorBlock.h"
#include "objects/structures/Elevator.h"
#include "objects/structures/InvisibleFloorStrip.h"
#include "objects/structures/LevelExitZone.h"
#include "objects/structures/PillarPlatform.h"
#include "objects/structures/ProximityGate.h"
#include "objects/structures/RotatingPlatform.h"
#include "objects/structures/ScriptTrigger.h"
#include "objects/structures/TransportCapsule.h"
#include "player/Player.h"
#include "shell/Camera.h"
#include "shell/CueNames.h"
#include "shell/GameQuery.h"
#include "shell/LevelNames.h"
#include "shell/MainGame.h"
#include "shell/ProgressRecord.h"
#include "shell/SongNames.h"
#include "shell/TextNames.h"
#include "ui/Hud.h"
#include "ui/WarpMenu.h"

namespace game {

namespace {

using namespace levelname;

// Compares by identity and erases the first match in Objects; foes are in another list and are not
// reached from here. The shared pointer passed in keeps the object alive during the erase.
void Remove(Level& level, const std::shared_ptr<LevelObject>& object) {
    // Lets callers hand over a search result directly: when the search found nothing, the list
    // stays as it is.
    if (!object) return;
    auto& list = level.Objects;
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i] == object) {
            // The erase shifts the later entries down, so the loop ends here instead of going on
            // with a stale index.
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
            return;
        }
}

void Add(Level& level, std::shared_ptr<LevelObject> object) { level.Objects.push_back(std::move(object)); }

// Foes go into their own list, apart from Objects, so the removals of objects in this setup do not
// touch them.
void AddFoe(Level& level, std::shared_ptr<Enemy> foe) { level.Foes.push_back(std::move(foe)); }

// The player, when there is one; rows that move or lock the player do nothing without.
Player* ThePlayer() { return MainGame::PlayerInstance.get(); }

bool HasItem(const ProgressRecord& p, int id) {
    return std::find(p.AcquiredItems.begin(), p.AcquiredItems.end(), id) != p.AcquiredItems.end();
}

// Stops the music and plays the named song from its start; it stays the current song.
void PlaySong(const char* asset) {
    fw::MediaPlayer::Stop();
    // Without a content manager the current song becomes null, and the music stays stopped because
    // there is nothing to play.
    MainGame::CurrentSong =
        MainGame::Content != nullptr ? fw::Song::Load(MainGame::Content->RootDirectory(), asset) : nullptr;
    if (MainGame::CurrentSong) fw::MediaPlayer::Play(MainGame::CurrentSong);
}

// True as soon as one listed look matches; an empty list matches nobody.
bool LooksAny(const TalkingNpc& npc, std::initializer_list<int> looks) {
    for (int look : looks)
        if (npc.Look == look) return true;
    return false;
}

// The flight room at its story value: the flight sequence starts over the victory song and the player
// rides the capsule. Without a capsule the flight still starts but the story waits.
void StartFlight(Level& level, ProgressRecord& p) {
    if (const std::shared_ptr<FlightSequence> flight = MainGame::FlightSequenceInstance) {
        // The sequence is rewound before it is marked active, so a repeated flight begins from its
        // start.
        flight->Reset();
        flight->IsActive = true;
    }
    PlaySong(song::SongVictory);
    const std::shared_ptr<TransportCapsule> capsule = levelquery::First<TransportCapsule>(level);
    if (!capsule) return;
    capsule->Open = true;
    if (Player* player = ThePlayer()) {
        // The offset is from the capsule's own position: 32 across and 84 - 64 = 20 down, so a
        // capsule at (100, 200) puts the player at (132, 220).
        player->Position = fw::Vector2(capsule->Position.X + 32.0f, capsule->Position.Y + 84.0f - 64.0f);
        player->Scripted = true;
        player->Facing = -1;
        player->Aim = 0;
    }
    // The flight starts at 10 alone, so moving to 11 keeps a second visit from starting it again.
    // This happens even when there is no player to seat.
    p.StoryProgress = 11;
}

// The launch pad's stretch of the story: boarding the capsule, the flight, and the look around the
// landing site; past the last of them the story has moved on from the pad.
constexpr int kPadBoardingStory = 9;
// Both bounds belong to the pad: a story of 10, 11 or 12 goes back to 9 on entering it, while 13
// is kept.
constexpr int kPadLastFlightStory = 12;

// At most one branch runs, chosen by the level's name. Each visit decides again from the record,
// so a character removed here is gone from this level object and not marked as gone anywhere else.
void ChainDeveloperRooms(Level& level, ProgressRecord& p) {
    const std::string& name = level.Name;
    if (name == LevelNameStart) {
        if (p.StoryProgress != 0) Remove(level, levelquery::First<TalkingNpc>(level));
    } else if (name == LevelNameCharacter208Room) {
        // The character is found by its script id and not by its place in the list, because the
        // room may hold other SimpleNpc objects.
        if (p.StoryFlag0)
            Remove(level,
                   levelquery::FirstWhere<SimpleNpc>(level, [](const SimpleNpc& n) { return n.AutoScriptId == 208; }));
    } else if (name == LevelNameTerminalRoom) {
        // The terminal stands here at any story value; the scripted character stays at story 1
        // alone.
        Add(level, std::make_shared<TextTerminal>(fw::Vector2(388.0f, 324.0f)));
        if (p.StoryProgress != 1) Remove(level, levelquery::First<ScriptedNpc>(level));
    } else if (name == LevelNameTerminalRoomB) {
        Add(level, std::make_shared<TextTerminal>(fw::Vector2(388.0f, 324.0f)));
    } else if (name == LevelNameCharacter132Room) {
        // Three outcomes: away from story 2 character 132 goes; at story 2 it stays, and while
        // StoryFlag6 is clear the talkers past Y 750 also get script 1015.
        if (p.StoryProgress != 2)
            Remove(level,
                   levelquery::FirstWhere<SimpleNpc>(level, [](const SimpleNpc& n) { return n.AutoScriptId == 132; }));
        else if (!p.StoryFlag6)
            levelquery::ForEvery<TalkingNpc>(level, [](TalkingNpc& n) {
                if (n.Position.Y > 750.0f) n.AutoScriptId = 1015;
            });
    } else if (name == LevelNameScript1010Room) {
        if (p.StoryProgress > 4)
            if (auto n = levelquery::FirstWhere<TalkingNpc>(
                    level, [](const TalkingNpc& t) { return t.AutoScriptId == 1010; })) {
                // Moves script 1010 out of the automatic slot and makes it the sole entry of the
                // script list. ScriptCount has to be 1 to agree with the one slot written.
                n->AutoScriptId = 0;
                n->AutoScriptRadius = 0;
                n->ScriptCount = 1;
                n->ScriptIds[0] = 1010;
            }
        // The lift is switched off at every story value, not just past 4.
        if (auto lift = levelquery::First<Elevator>(level)) lift->Enabled = false;
    } else if (name == LevelNameProgressSevenRoom) {
        if (p.StoryProgress != 7) Remove(level, levelquery::First<SimpleNpc>(level));
    } else if (name == LevelNameProgressCapRoom) {
        // Back on the pad during the flight's own beats, the boarding comes again; a story past the
        // flight keeps its value (setting it back would throw away everything the player did since).
        if (p.StoryProgress > kPadBoardingStory && p.StoryProgress <= kPadLastFlightStory)
            p.StoryProgress = kPadBoardingStory;
    } else if (name == LevelNameFlightRoom) {
        // Past 12 the character with script 220 is gone, and at 10 the flight starts. At 11 and
        // 12, and below 10, the room is left as it is.
        if (p.StoryProgress > 12)
            Remove(level,
                   levelquery::FirstWhere<SimpleNpc>(level, [](const SimpleNpc& n) { return n.AutoScriptId == 220; }));
        else if (p.StoryProgress == 10)
            StartFlight(level, p);
    } else if (name == LevelNameShopItem5Room) {
        // An item already acquired must not be offered again. Just the first pickup is taken out,
        // so the item has to be the first of its type in this room.
        if (HasItem(p, 5)) Remove(level, levelquery::First<ItemPickup>(level));
    } else if (name == LevelNameProgress20Room) {
        if (p.StoryProgress > 20) Remove(level, levelquery::First<ScriptedNpc>(level));
    } else if (name == LevelNameProgress21Room) {
        // Raises the story to 21 and does not lower it: 15 becomes 21, while 30 stays 30.
        if (p.StoryProgress < 21) p.StoryProgress = 21;
    } else if (name == LevelNameShopItem3Room) {
        if (HasItem(p, 3)) Remove(level, levelquery::First<ItemPickup>(level));
    }
}

// Takes three separate decisions from one story value: shootable characters and exits past 13, the
// talkers by exact stage, and the gates past 30. At 20, for example, the exits change and both
// looks leave, but the gates stay as they were.
void DetourRoom(Level& level, ProgressRecord& p) {
    const int progress = p.StoryProgress;
    if (progress > 13) {
        levelquery::RemoveEvery<ShootableNpc>(level, [](const ShootableNpc&) { return true; });
        levelquery::ForEvery<LevelExitZone>(level, [](LevelExitZone& z) {
            // Exits at X 640 or further left keep their own target, so the way back is unchanged.
            if (z.Position.X > 640.0f) z.TargetLevel = LevelNameDetourTarget;
        });
    }
    // The exact stages 57 and 30 are tested first and the rest falls through: below 10 look 13
    // leaves and look 15 stays, and any other value, such as 20 or 58, removes both.
    if (progress == 57) {
        levelquery::ForEvery<TalkingNpc>(level, [](TalkingNpc& n) {
            if (n.Look == 15) {
                // The automatic script is cleared so that 2003, now the single list entry, is what
                // this character has left.
                n.AutoScriptId = 0;
                n.ScriptCount = 1;
                n.ScriptIds[0] = 2003;
            } else if (n.Look == 13) {
                n.AutoScriptId = 1002;
            }
        });
    } else if (progress == 30) {
        levelquery::RemoveEvery<TalkingNpc>(level, [](const TalkingNpc& n) { return n.Look == 15; });
    } else if (progress < 10) {
        levelquery::RemoveEvery<TalkingNpc>(level, [](const TalkingNpc& n) { return n.Look == 13; });
    } else {
        levelquery::RemoveEvery<TalkingNpc>(level, [](const TalkingNpc& n) { return LooksAny(n, {13, 15}); });
    }
    // Strictly past 30: at 30 itself look 15 is gone already, but the gates keep their state.
    if (progress > 30)
        levelquery::ForEvery<ProximityGate>(level, [](ProximityGate& g) {
            // The three fields describe one open gate and are written together, in the same way as
            // OpenGates does.
            g.Side = 0;
            g.Closed = false;
            g.BarHeight = 0;
        });
}

// The warp room late in the story.
void LateScenery(Level& level) {
    latescenery::StopMachines(level);
    latescenery::SwapSpentProp(level);
}

// Runs under the same flag as the chain before it. A match here does not finish the room: warp
// rooms 3 and 5 are matched again in WarpUnlocks.
void ChainDeveloperStory(Level& level, ProgressRecord& p) {
    const std::string& name = level.Name;
    if (name == LevelNameWarpRoom6) {
        if (p.StoryProgress != 58) Remove(level, levelquery::First<ScriptedNpc>(level));
    } else if (name == LevelNameProgress64Room) {
        // Any story up to 64 is set to 64, so 50 jumps forward. From 65 on, the characters and the
        // camera zones of that scene are taken away instead.
        if (p.StoryProgress > 64) {
            levelquery::RemoveEvery<TalkingNpc>(level, [](const TalkingNpc& n) { return LooksAny(n, {20, 13, 15}); });
            levelquery::RemoveEvery<CameraZone>(level, [](const CameraZone&) { return true; });
            // The level also lists its camera zones separately, so removing the objects alone
            // would leave the zones in that second list.
            level.CameraZones.clear();
        } else {
            p.StoryProgress = 64;
        }
    } else if (name == LevelNameWarpRoom8) {
        // The summon spot and the late scenery exclude each other: 69 still gets the spot, 70 gets
        // the scenery.
        if (p.StoryProgress < 70)
            Add(level, std::make_shared<NpcSummonSpot>(fw::Vector2(1532.0f, 1280.0f)));
        else
            LateScenery(level);
    } else if (name == LevelNameWarpRoom5) {
        // Matches story 56 exactly; at any other value the trigger keeps the scripts it came with.
        if (p.StoryProgress == 56)
            if (auto t = levelquery::First<ScriptTrigger>(level)) {
                t->ProximityScript = 1004;
                t->ActionScript = -1;
                t->OverlayRow = 1;
            }
    } else if (name == LevelNameWarpRoom3) {
        if (p.StoryProgress == 29)
            if (auto t = levelquery::First<ScriptTrigger>(level)) {
                t->ProximityScript = 1000;
                t->ActionScript = -1;
                t->OverlayRow = 2;
            }
        fw::Log::Line(p.CheckpointSong);
    } else if (name == LevelNameProgress49Room) {
        if (p.StoryProgress != 49) Remove(level, levelquery::First<ScriptedNpc>(level));
    } else if (name == LevelNameDetourRoom) {
        DetourRoom(level, p);
    } else if (name == LevelNameProgress24Room) {
        if (p.StoryProgress > 24) Remove(level, levelquery::First<ScriptedNpc>(level));
    }
}

// Runs in both configurations, after the flag-dependent chains, and so sees the story value they
// may have changed.
void ChainStory(Level& level, ProgressRecord& p) {
    const std::string& name = level.Name;
    if (name == LevelNameCollapse) {
        Add(level, std::make_shared<InvisibleFloorStrip>(fw::Vector2(768.0f, 640.0f), fw::Vector2(384.0f, 64.0f)));
        AddFoe(level, std::make_shared<CollapseSequence>(fw::Vector2(956.0f, 464.0f)));
    } else if (name == LevelNameFinale) {
        MainGame::SceneFlag = false;
        if (Player* player = ThePlayer()) player->ControlsLocked = true;
        // These sprites are appended to a list held by MainGame, so the level does not own them
        // and they do not end with it.
        for (int kind : {2, 3, 4}) MainGame::CutsceneSprites.push_back(std::make_shared<CutsceneSprite>(kind));
        const std::shared_ptr<fw::Song> current = MainGame::CurrentSong;
        // The song is matched by part of its name, so a finale song that is already current plays
        // on; PlaySong would stop it and start from the beginning. With no current song the finale
        // song is started.
        if (!current || current->Name().find(song::SongPartFinale) == std::string::npos) PlaySong(song::SongFinale);
    } else if (name == LevelNameLivesRoom) {
        // A floor, not an assignment: 4 becomes 6, while 30 stays 30. The lives, by contrast, are
        // set to 21 on every visit, even from a higher count.
        if (p.StoryProgress < 6) p.StoryProgress = 6;
        if (MainGame::PlayerInstance) MainGame::PlayerInstance->Lives = 21;
    } else if (name == LevelNameFlagCheckRoom) {
        // The flag is set by entering the flag-set room below, so the character is missing from
        // the first visit after that.
        if (p.StoryFlag2) Remove(level, levelquery::First<ScriptedNpc>(level));
    } else if (name == LevelNameFlagSetRoom) {
        p.StoryFlag2 = true;
    }
}

// Pairs a room's name with a slot in the menu's Unlocked list. The slot is not the row's place in
// this table: the second row opens slot 2, for instance.
void WarpUnlocks(const Level& level) {
    static const std::pair<const char*, int> rooms[] = {{LevelNameWarpUnlockRoom, 0},
                                                        {LevelNameWarpRoom3, 2},
                                                        {LevelNameWarpRoom4, 3},
                                                        {LevelNameWarpRoom5, 4},
                                                        {LevelNameWarpRoom7, 6}};
    const std::shared_ptr<WarpMenu> menu = MainGame::WarpMenuInstance;
    // Without a menu there is nowhere to keep the unlock, so nothing is announced either.
    if (!menu) return;
    for (const auto& [room, flag] : rooms) {
        if (level.Name != room) continue;
        // A reference into the menu, so the assignment below changes the menu itself.
        bool& unlocked = menu->Unlocked[static_cast<size_t>(flag)];
        // On later visits the slot is already set, which keeps the notice and the sound to the
        // first one.
        if (unlocked) return;
        // Set before the HUD is looked at, so the unlock holds even when no HUD exists to show it.
        unlocked = true;
        if (MainGame::HudInstance)
            MainGame::HudInstance->ShowNotification(text::TextWarpUnlocked, fw::Color(255, 255, 255));
        const fw::Vector2 at = query::CameraPosition();
        MainGame::PlaySound(cue::CueWarpUnlocked, at);
        return;
    }
}

// Runs after ChainLateRooms, which matters in the turret room: a story of 20 has been raised to 32
// by the time it is read here, and 32 still counts as not past 40.
void ChainCharacters(Level& level, ProgressRecord& p) {
    const std::string& name = level.Name;
    // Gives every talker in the room the same automatic script at radius 128. The callers skip it
    // once the room's own story flag is set, leaving the talkers as they came.
    auto proximityForAll = [&level](int script) {
        levelquery::ForEvery<TalkingNpc>(level, [script](TalkingNpc& n) {
            n.AutoScriptId = script;
            n.AutoScriptRadius = 128;
        });
    };
    if (name == LevelNameJukeboxRoom) {
        Add(level, std::make_shared<Jukebox>(fw::Vector2(832.0f, 512.0f)));
    } else if (name == LevelNameTurretRoom) {
        // The character is known by its first script, 890. Past 40 it is gone; until then, while
        // StoryFlag10 is clear, the same script is also made automatic, with radius 200.
        if (p.StoryProgress > 40)
            Remove(level, levelquery::FirstWhere<TalkingNpc>(
                              level, [](const TalkingNpc& n) { return n.ScriptIds[0] == 890; }));
        else if (!p.StoryFlag10)
            levelquery::ForEvery<TalkingNpc>(level, [](TalkingNpc& n) {
                if (n.ScriptIds[0] != 890) return;
                n.AutoScriptId = 890;
                n.AutoScriptRadius = 200;
            });
    } else if (name == LevelNameScript655Room) {
        if (!p.StoryFlag7) proximityForAll(655);
    } else if (name == LevelNameScript660Room) {
        if (!p.StoryFlag8) proximityForAll(660);
    } else if (name == LevelNameScript771Room) {
        if (!p.StoryFlag9) proximityForAll(771);
    } else if (name == LevelNameChargeRoom) {
        // The charge is added in both states; one that has gone off is just placed at a later
        // frame.
        auto charge = std::make_shared<ExplosiveCharge>(fw::Vector2(512.0f, 512.0f));
        if (p.StoryFlag11) charge->Frame = 8;  // past its last step: already gone off
        Add(level, charge);
    }
}

// The beam emitters of the two lift rooms stand at the low or the high end of their path.
void ChainLiftRooms(Level& level) {
    // The position is worked out from Start and not from the current Y, so it is exact wherever
    // the emitter stands. With Start.Y 300 and Range 128 the lowered room gives 428 and the raised
    // one 172.
    if (level.Name == LevelNameLoweredLiftRoom)
        levelquery::ForEvery<BeamEmitter>(
            level, [](BeamEmitter& b) { b.Position.Y = b.Start.Y + static_cast<float>(b.Range); });
    if (level.Name == LevelNameRaisedLiftRoom)
        levelquery::ForEvery<BeamEmitter>(
            level, [](BeamEmitter& b) { b.Position.Y = b.Start.Y - static_cast<float>(b.Range); });
}

// The gates of a boss room: open, or shut at once with the side they open to by a split X.
void OpenGates(Level& level) {
    // Undoes every field that CloseGates writes, so no gate is left half shut.
    levelquery::ForEvery<ProximityGate>(level, [](ProximityGate& g) {
        g.Side = 0;
        g.Closed = false;
        g.BarHeight = 0;
    });
}

// Side and slide are callables given the gate itself, so a room can choose both from the gate's
// position or return one fixed value.
template <class SideOf, class SlideOf>
void CloseGates(Level& level, SideOf side, SlideOf slide) {
    levelquery::ForEvery<ProximityGate>(level, [&](ProximityGate& g) {
        g.Side = side(g);
        g.Closed = true;
        g.BarHeight = slide(g);
    });
}

// The comparison is strict: with a split of 1000, a gate at X 900 gets side -1, and one at exactly
// 1000 gets side 1. All gates share one bar height.
void CloseGatesSplit(Level& level, float splitX, int slide) {
    CloseGates(
        level, [splitX](const ProximityGate& g) { return g.Position.X < splitX ? -1 : 1; },
        [slide](const ProximityGate&) { return slide; });
}

// Each fight room goes by two level names that must behave alike, so both are tested together.
bool Is(const std::string& name, const char* a, const char* b) { return name == a || name == b; }

// Entering a boss room records the health the fight starts with; a developer run starts the fight.
void EntryRecord(ProgressRecord& p, int developerProgress) {
    // Read from the live player on each entry; without a player the earlier value stays in the
    // record.
    if (MainGame::PlayerInstance) p.HealthAtLevelStart = MainGame::PlayerInstance->Health;
    // With DevelopmentFlag clear, the room's own value replaces whatever story was stored, even a
    // later one. A negative value means the room forces nothing, as the Boss85 and final boss
    // rooms do.
    if (!MainGame::DevelopmentFlag && developerProgress >= 0) p.StoryProgress = developerProgress;
}

// Takes out every pickup in the level, of whatever kind. The boss rooms call it while the fight is
// still to come and leave the pickups in place afterwards.
void RemoveShops(Level& level) {
    levelquery::RemoveEvery<ItemPickup>(level, [](const ItemPickup&) { return true; });
}

// The gate boss's two arena gates; only the arena's setup makes them.
std::pair<std::shared_ptr<ArenaGate>, std::shared_ptr<ArenaGate>> AddArenaGates(Level& level) {
    auto left = std::make_shared<ArenaGate>(fw::Vector2(840.0f, 576.0f));
    auto right = std::make_shared<ArenaGate>(fw::Vector2(1544.0f, 576.0f));
    Add(level, left);
    Add(level, right);
    // The level already holds both gates, so a caller without a boss to link can drop the pair.
    return {left, right};
}

std::shared_ptr<BackdropFloor> AddBackdrop(Level& level, fw::Vector2 at, fw::Vector2 motion) {
    auto floor = std::make_shared<BackdropFloor>(at);
    floor->Parameter = motion;  // X animates, Y is the vertical speed
    Add(level, floor);
    return floor;
}

// Sets the X of the target alone; its Y stays as the constructor left it. The level shares
// ownership, so the returned pointer is there for further tuning.
std::shared_ptr<SplittingObject> AddSplitter(Level& level, fw::Vector2 at, float stopX) {
    auto platform = std::make_shared<SplittingObject>(at);
    platform->Target.X = stopX;
    Add(level, platform);
    return platform;
}

void ShowBoss(const std::shared_ptr<Enemy>& boss) {
    if (MainGame::HudInstance) MainGame::HudInstance->Boss = boss;
}

// The fights' rooms: before the fight the gates close behind the player, the boss takes its place
// and the story marks the fight as under way; after it the gates stand open and no boss comes.
void ChainBossRooms(Level& level, ProgressRecord& p, int entryId) {
    const std::string& name = level.Name;
    // Not a plain test: it records the health and may overwrite the story before comparing. With
    // DevelopmentFlag clear, fight(17, 18) first stores 17 and so holds every time; with it set, a
    // stored 18 still fights and 19 does not.
    auto fight = [&](int developer, int lastFought) {
        EntryRecord(p, developer);
        return p.StoryProgress <= lastFought;
    };
    if (Is(name, LevelNameWaveRoom, LevelNameWaveRoomAlt)) {
        if (fight(17, 18)) {
            // Sets the story just before the fight's own values, so a record saved at 17 or 18
            // begins the fight again from 16. The next boss rooms follow the same pattern with
            // their own numbers.
            p.StoryProgress = 16;
            // All gates take side -1 whatever their X; the bar is 192 for gates above Y 300 and
            // 128 for the others.
            CloseGates(
                level, [](const ProximityGate&) { return -1; },
                [](const ProximityGate& g) { return g.Position.Y < 300.0f ? 192 : 128; });
            RemoveShops(level);
        } else {
            OpenGates(level);
            levelquery::ForEvery<FoeWaveSpawner>(level, [](FoeWaveSpawner& s) { s.ShowOpen(); });
            levelquery::RemoveEvery<TalkingNpc>(level, [](const TalkingNpc&) { return true; });
        }
    } else if (Is(name, LevelNameGateRoom, LevelNameGateRoomAlt)) {
        if (fight(22, 23)) {
            p.StoryProgress = 21;
            CloseGatesSplit(level, 1000.0f, 192);
            RemoveShops(level);
        } else {
            OpenGates(level);
            if (p.StoryProgress > 21) Remove(level, levelquery::First<ScriptedNpc>(level));
        }
    } else if (Is(name, LevelNameBoss87Room, LevelNameBoss87RoomAlt)) {
        if (fight(27, 28)) {
            p.StoryProgress = 26;
            AddFoe(level, std::make_shared<Boss87>(fw::Vector2(1580.0f, 376.0f)));
            CloseGatesSplit(level, 1000.0f, 192);
            RemoveShops(level);
        } else {
            OpenGates(level);
            levelquery::RemoveEvery<ScriptedNpc>(level, [](const ScriptedNpc&) { return true; });
        }
    } else if (Is(name, LevelNameGateBossRoom, LevelNameGateBossRoomAlt)) {
        if (fight(47, 48)) {
            p.StoryProgress = 46;
            auto boss = std::make_shared<GateBoss>(fw::Vector2(932.0f, 524.0f));
            // The gates are made first and linked before the boss joins the foe list, so it does
            // not run without them. Boss and level then share ownership of both.
            auto [left, right] = AddArenaGates(level);
            boss->LeftGate = left;
            boss->RightGate = right;
            AddFoe(level, boss);
            CloseGatesSplit(level, 1000.0f, 192);
            RemoveShops(level);
        } else {
            // The arena gates are not part of the level's own content, so they have to be made
            // after the fight too, this time with no boss attached.
            AddArenaGates(level);
            OpenGates(level);
            levelquery::RemoveEvery<ScriptedNpc>(level, [](const ScriptedNpc&) { return true; });
        }
    } else if (Is(name, LevelNameBoss93Room, LevelNameBoss93RoomAlt)) {
        if (fight(54, 55)) {
            p.StoryProgress = 53;
            levelquery::ForEvery<ProximityGate>(level, [](ProximityGate& g) {
                // Gates at X 1280 or beyond keep the state they came with; just those to the left
                // are shut, which is why CloseGatesSplit is not used.
                if (g.Position.X >= 1280.0f) return;
                g.Side = -1;
                g.Closed = true;
                g.BarHeight = 192;
            });
            RemoveShops(level);
            auto boss = std::make_shared<Boss93>(fw::Vector2(1504.0f, 348.0f));
            AddFoe(level, boss);
            ShowBoss(boss);
        } else {
            OpenGates(level);
        }
        // Done before and after the fight alike: the conveyors get a zero parameter, and the three
        // props below are added at steps of 192.
        levelquery::ForEvery<ConveyorBlock>(level, [](ConveyorBlock& c) { c.Parameter = fw::Vector2(0.0f, 0.0f); });
        for (float x : {772.0f, 964.0f, 1156.0f}) Add(level, std::make_shared<TriggeredAnimProp>(fw::Vector2(x, 0.0f)));
    } else if (Is(name, LevelNameBoss101Room, LevelNameBoss101RoomAlt)) {
        if (fight(61, 62)) {
            p.StoryProgress = 60;
            CloseGatesSplit(level, 1000.0f, 128);
            RemoveShops(level);
            auto boss = std::make_shared<Boss101>(fw::Vector2(748.0f, 530.0f));
            // Listed twice, so the foe loop runs it twice a frame; both entries share the one boss.
            AddFoe(level, boss);
            AddFoe(level, boss);
            ShowBoss(boss);
            if (MainGame::HudInstance) {
                MainGame::HudInstance->BossName = text::TextBoss101Title;
                // Taken from the new boss before it has lost any health, so the HUD has the full
                // amount to measure against.
                MainGame::HudInstance->BossMaxHealth = static_cast<float>(boss->Health);
            }
        } else {
            OpenGates(level);
        }
        // Six platforms on one centre, a sixth of a turn apart, standing still.
        for (int k = 0; k < 6; ++k) {
            auto platform = std::make_shared<RotatingPlatform>(fw::Vector2(872.0f, 450.0f));
            // Both angles get the same value, running 0, 60, 120 and so on to 300, so the current
            // angle agrees with the starting one.
            platform->StartAngle = platform->Angle = 60.0f * static_cast<float>(k);
            platform->Parameter.X = 0.0f;
            Add(level, platform);
        }
    } else if (Is(name, LevelNameSplitterRoom, LevelNameSplitterRoomAlt)) {
        // Start and stop X are both 576, so this platform has no distance to cover. It is added at
        // every story value.
        AddSplitter(level, fw::Vector2(576.0f, 448.0f), 576.0f)->Exhaust = false;
        // Called for its effect as well as its answer, since it records the starting health. Past
        // 68 the exits on the right lead to the second splitter room with entry 9, the entry that
        // room checks for.
        if (!fight(67, 68))
            levelquery::ForEvery<LevelExitZone>(level, [](LevelExitZone& z) {
                if (z.Position.X <= 640.0f) return;
                z.TargetLevel = LevelNameSplitterRoomB;
                z.EntryId = 9;
            });
    } else if (Is(name, LevelNameEncounterRoom, LevelNameEncounterRoomAlt)) {
        EntryRecord(p, 39);
        Add(level, std::make_shared<BossEncounter>(fw::Vector2(-200.0f, 0.0f)));
        if (Player* player = ThePlayer()) player->Position = fw::Vector2(700.0f, 0.0f);
        // The backdrop starts 500 above the player's new position and moves by the speed in its
        // second pair.
        AddBackdrop(level, fw::Vector2(0.0f, -500.0f), fw::Vector2(1.0f, 1.0f));  // sinks with the player
        if (Player* player = ThePlayer()) player->ControlsLocked = true;
    } else if (Is(name, LevelNameDescentRoom, LevelNameDescentRoomAlt)) {
        if (auto sw = levelquery::First<ChannelSwitch>(level)) sw->On = false;
        // Looks at MainGame's pending entry id, not at the entryId argument. Entry 90 gets the
        // moving backdrop; any other gets one at the origin with the motion its constructor gives
        // it.
        if (MainGame::NextEntryId == 90)
            AddBackdrop(level, fw::Vector2(0.0f, -450.0f), fw::Vector2(1.0f, 1.0f));
        else
            Add(level, std::make_shared<BackdropFloor>(fw::Vector2(0.0f, 0.0f)));
    } else if (Is(name, LevelNameAscentRoom, LevelNameAscentRoomAlt)) {
        if (auto sw = levelquery::First<ChannelSwitch>(level)) sw->On = false;
        if (MainGame::NextEntryId == 90) {
            AddBackdrop(level, fw::Vector2(0.0f, 400.0f), fw::Vector2(1.0f, -1.0f));  // rises
            // The player is moved on entry 90 alone; through other entries the position set before
            // this setup stands.
            if (Player* player = ThePlayer()) player->Position = fw::Vector2(400.0f, 720.0f);
        } else {
            Add(level, std::make_shared<BackdropFloor>(fw::Vector2(0.0f, 0.0f)));
        }
    } else if (Is(name, LevelNameBoss85Room, LevelNameBoss85RoomAlt)) {
        EntryRecord(p, -1);
        if (Player* player = ThePlayer()) {
            player->ControlsLocked = true;
            player->Facing = 1;
            player->ActivityTimer = 250;
            // A relative move, unlike the fixed positions in other rooms: it relies on the player
            // having been placed already, and running it again would lift him another 32.
            player->Position.Y -= 32.0f;
        }
        Add(level, std::make_shared<ArenaBackdrop>(fw::Vector2(0.0f, 0.0f)));
        Add(level, std::make_shared<SplittingObject>(fw::Vector2(800.0f, 416.0f)));
        // Two columns at the same two heights. Each platform has 992 to cover, 1632 to 640 and
        // 1952 to 960, so the columns keep their spacing of 320.
        AddSplitter(level, fw::Vector2(1632.0f, 272.0f), 640.0f);
        AddSplitter(level, fw::Vector2(1632.0f, 560.0f), 640.0f);
        AddSplitter(level, fw::Vector2(1952.0f, 272.0f), 960.0f);
        AddSplitter(level, fw::Vector2(1952.0f, 560.0f), 960.0f);
        AddFoe(level, std::make_shared<Boss85>(fw::Vector2(192.0f, -1280.0f)));
    } else if (Is(name, LevelNameSplitterRoomB, LevelNameSplitterRoomBAlt)) {
        // Reached through the exits rewired in the first splitter room. The player is set 32 right
        // of the platform's position and 60 above it; other entries leave the room alone.
        if (entryId == 9) {
            AddSplitter(level, fw::Vector2(64.0f, 448.0f), 768.0f);
            if (Player* player = ThePlayer()) {
                player->Position = fw::Vector2(96.0f, 388.0f);
                player->ControlsLocked = true;
            }
        }
    } else if (Is(name, LevelNameFinalBossRoom, LevelNameFinalBossRoomAlt)) {
        EntryRecord(p, -1);
        if (Player* player = ThePlayer()) {
            player->Position = fw::Vector2(608.0f, 64.0f);
            player->Facing = 1;
            player->ActivityTimer = 400;
            player->ControlsLocked = true;
        }
        // Ids run from 1 to 9 while the offset counts from 0, so pillar 1 stands at X 64, pillar 2
        // at 192 and pillar 9 at 1088.
        for (int id = 1; id <= 9; ++id)
            Add(level,
                std::make_shared<PillarPlatform>(fw::Vector2(64.0f + 128.0f * static_cast<float>(id - 1), 896.0f), id));
        Add(level, std::make_shared<TimedTableSpawner>(fw::Vector2(0.0f, 0.0f)));
        AddFoe(level, std::make_shared<Boss91>(fw::Vector2(640.0f, -1280.0f)));
        Add(level, std::make_shared<SlidingMechanism>(fw::Vector2(0.0f, 448.0f)));
        Add(level, std::make_shared<SlidingMechanism>(fw::Vector2(1216.0f, 448.0f)));
    } else if (name == LevelNameCredits) {
        // The level script sinks him through the shaft; his own update stays out of it.
        if (Player* player = ThePlayer()) player->Suspended = true;
    }
}

// All four edges are excluded: a point exactly on a border counts as outside. Note the argument
// order, left and right before top and bottom.
bool Inside(fw::Vector2 at, float left, float right, float top, float bottom) {
    return left < at.X && at.X < right && top < at.Y && at.Y < bottom;
}

void ChainLateRooms(Level& level, ProgressRecord& p) {
    const std::string& name = level.Name;
    if (name == LevelNameGateBossBRoom) {
        // Has to come before the test below: placed after it, the 35 stored for a first visit
        // would turn into 36 at once. A return at 35 or 37 becomes 36 and so brings no second
        // boss.
        if (p.StoryProgress == 35 || p.StoryProgress == 37) p.StoryProgress = 36;
        if (p.StoryProgress < 35) {
            p.StoryProgress = 35;
            if (Player* player = ThePlayer()) player->ControlsLocked = true;
            auto boss = std::make_shared<GateBossB>(fw::Vector2(628.0f, 464.0f));
            AddFoe(level, boss);
            // The dialogue is placed 64 left of and 64 above the boss, which is (564, 400) here.
            DialogueScripts::Run(666, boss->Position + fw::Vector2(-64.0f, -64.0f));
        } else if (p.StoryProgress > 49) {
            auto& scenery = level.Scenery;
            // Scenery is a list of its own, so it is filtered directly. Props are picked by
            // position, inside two small boxes; null entries are skipped by the test and stay in
            // the list.
            scenery.erase(std::remove_if(scenery.begin(), scenery.end(),
                                         [](const std::shared_ptr<SceneryProp>& prop) {
                                             return prop && (Inside(prop->Position, 860.0f, 905.0f, 260.0f, 300.0f) ||
                                                             Inside(prop->Position, 1115.0f, 1160.0f, 260.0f, 305.0f));
                                         }),
                          scenery.end());
            levelquery::RemoveEvery<SimpleNpc>(level, [](const SimpleNpc&) { return true; });
        }
        // Independent of the branches above: at 50 the scenery is gone but looks 15 and 13 remain,
        // while at 51 they leave as well.
        if (p.StoryProgress != 50)
            levelquery::RemoveEvery<TalkingNpc>(level, [](const TalkingNpc& n) { return LooksAny(n, {15, 13}); });
    } else if (name == LevelNameTurretRoom) {
        // A slot saved during the keeper's warning (32) plays it again: passed, its level script would
        // hold the player at the far end for good.
        const bool warned = p.StoryProgress > 32;
        // Once the warning has passed, every foe already in the level is dropped and the turret is
        // added switched off.
        if (warned) level.Foes.clear();
        auto turret = std::make_shared<ProjectileTurret>(fw::Vector2(3000.0f, 512.0f));
        if (warned) {
            turret->Enabled = 0;
        } else {
            // Any story up to 32 becomes 32, so a value of 20 jumps forward and 32 itself replays
            // the scene with the controls locked.
            p.StoryProgress = 32;
            if (Player* player = ThePlayer()) player->ControlsLocked = true;
            DialogueScripts::Run(670, fw::Vector2(3000.0f, 512.0f));
        }
        Add(level, turret);
    } else if (name == LevelNameAmbushRoom) {
        if (p.StoryProgress > 43) {
            // Each character of the ambush either turns into a foe where it stood or is simply gone.
            levelquery::RemoveEvery<TalkingNpc>(level, [&level](const TalkingNpc& npc) {
                if (npc.Look != 17) return false;
                // The predicate has a side effect, so it must be asked once per character: a
                // second call would draw again and could add another foe. The draw is repeated on
                // each visit, so the number of foes varies.
                if (MainGame::SharedRandom.Next(10) > 4) AddFoe(level, std::make_shared<Foe163>(npc.Position));
                return true;
            });
        } else {
            // Earlier stories are moved up to 43 and the characters stay; they turn or vanish on a
            // visit after the story has gone past it.
            p.StoryProgress = 43;
        }
    }
}

}  // namespace

// The entry id is used by the boss rooms alone. Each chain gets the same record by reference, so
// story changes made here last beyond the level.
void LevelSetup::Run(Level& level, int entryId) {
    // The developer configuration's terminal; the shipped one gets it from the first chain.
    if (!MainGame::DevelopmentFlag && level.Name == LevelNameTerminalRoom)
        Add(level, std::make_shared<TextTerminal>(fw::Vector2(388.0f, 324.0f)));
    const std::shared_ptr<ProgressRecord> progress = MainGame::ProgressRecordInstance;
    // Without a record no story decision can be made, so the level stays as it came, apart from
    // the terminal added above.
    if (!progress) return;
    // Despite its name, the flag being set selects the shipped behaviour: the stored story decides
    // what stands in a room, and EntryRecord leaves that story alone.
    if (MainGame::DevelopmentFlag) {
        ChainDeveloperRooms(level, *progress);
        ChainDeveloperStory(level, *progress);
    }
    ChainStory(level, *progress);
    ChainBossRooms(level, *progress, entryId);
    // Must stay ahead of ChainCharacters, which reads the story value this chain may have just
    // raised in the turret room.
    ChainLateRooms(level, *progress);
    WarpUnlocks(level);
    ChainCharacters(level, *progress);
    ChainLiftRooms(level);
    // No boss is linked to these gates, so the returned pair is dropped and the level keeps them.
    if (level.Name == LevelNameMachineRoom) AddArenaGates(level);  // as the arena stands after its fight
    // The rover's course travels like the core arena, without its splitting platforms.
    if (level.Name == LevelNameJukeboxRoom) Add(level, std::make_shared<ArenaBackdrop>(fw::Vector2(0.0f, 0.0f)));
}

}  // namespace game
