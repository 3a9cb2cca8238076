#include "level/LevelSetup.h"

#include <memory>

#include "fw/Log.h"
#include "level/Level.h"
#include "objects/features/FoeWaveSpawner.h"
#include "objects/features/ScriptedNpc.h"
#include "objects/features/ShootableNpc.h"
#include "objects/features/SimpleNpc.h"
#include "objects/features/TalkingNpc.h"
#include "objects/structures/CameraZone.h"
#include "objects/structures/ChannelSwitch.h"
#include "objects/structures/Elevator.h"
#include "objects/structures/LevelExitZone.h"
#include "objects/structures/ProximityGate.h"
#include "objects/structures/ScriptTrigger.h"
#include "player/Player.h"
#include "shell/Camera.h"
#include "shell/CueNames.h"
#include "shell/LevelNames.h"
#include "shell/MainGame.h"
#include "shell/ProgressRecord.h"
#include "shell/TextNames.h"
#include "ui/Hud.h"
#include "ui/WarpMenu.h"

namespace game {

namespace {

using namespace levelname;

template <class T, class Pred>
std::shared_ptr<T> FirstWhere(Level& level, Pred pred) {
    for (size_t i = 0; i < level.Objects.size(); ++i)
        if (auto o = std::dynamic_pointer_cast<T>(level.Objects[i]); o && pred(*o)) return o;
    return nullptr;
}

template <class T>
std::shared_ptr<T> First(Level& level) {
    return FirstWhere<T>(level, [](const T&) { return true; });
}

void Remove(Level& level, const std::shared_ptr<LevelObject>& object) {
    if (!object) return;
    auto& list = level.Objects;
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i] == object) {
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
            return;
        }
}

// Removes every object of kind T that the predicate picks, never skipping its neighbour.
template <class T, class Pred>
void RemoveEvery(Level& level, Pred pred) {
    auto& list = level.Objects;
    for (size_t i = 0; i < list.size();) {
        auto o = std::dynamic_pointer_cast<T>(list[i]);
        if (o && pred(*o))
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
        else
            ++i;
    }
}

template <class T, class F>
void ForEvery(Level& level, F f) {
    for (size_t i = 0; i < level.Objects.size(); ++i)
        if (auto o = std::dynamic_pointer_cast<T>(level.Objects[i])) f(*o);
}

bool LooksAny(const TalkingNpc& npc, std::initializer_list<int> looks) {
    for (int look : looks)
        if (npc.Look == look) return true;
    return false;
}

void ChainDeveloperRooms(Level& level, ProgressRecord& p) {
    const std::string& name = level.Name;
    if (name == LevelNameStart) {
        if (p.StoryProgress != 0) Remove(level, First<TalkingNpc>(level));
    } else if (name == LevelNameCharacter208Room) {
        if (p.StoryFlag0) Remove(level, FirstWhere<SimpleNpc>(level, [](const SimpleNpc& n) { return n.AutoScriptId == 208; }));
    } else if (name == LevelNameTerminalRoom) {
        // The terminal itself is one of the interactive objects still to come.
        if (p.StoryProgress != 1) Remove(level, First<ScriptedNpc>(level));
    } else if (name == LevelNameCharacter132Room) {
        if (p.StoryProgress != 2)
            Remove(level, FirstWhere<SimpleNpc>(level, [](const SimpleNpc& n) { return n.AutoScriptId == 132; }));
        else if (!p.StoryFlag6)
            ForEvery<TalkingNpc>(level, [](TalkingNpc& n) {
                if (n.Position.Y > 750.0f) n.AutoScriptId = 1015;
            });
    } else if (name == LevelNameScript1010Room) {
        if (p.StoryProgress > 4)
            if (auto n = FirstWhere<TalkingNpc>(level, [](const TalkingNpc& t) { return t.AutoScriptId == 1010; })) {
                n->AutoScriptId = 0;
                n->AutoScriptRadius = 0;
                n->ScriptCount = 1;
                n->ScriptIds[0] = 1010;
            }
        if (auto lift = First<Elevator>(level)) lift->Enabled = false;
    } else if (name == LevelNameProgressSevenRoom) {
        if (p.StoryProgress != 7) Remove(level, First<SimpleNpc>(level));
    } else if (name == LevelNameProgressCapRoom) {
        if (p.StoryProgress > 9) p.StoryProgress = 9;
    } else if (name == LevelNameFlightRoom) {
        if (p.StoryProgress > 12)
            Remove(level, FirstWhere<SimpleNpc>(level, [](const SimpleNpc& n) { return n.AutoScriptId == 220; }));
    } else if (name == LevelNameProgress20Room) {
        if (p.StoryProgress > 20) Remove(level, First<ScriptedNpc>(level));
    } else if (name == LevelNameProgress21Room) {
        if (p.StoryProgress < 21) p.StoryProgress = 21;
    }
}

void DetourRoom(Level& level, ProgressRecord& p) {
    const int progress = p.StoryProgress;
    if (progress > 13) {
        RemoveEvery<ShootableNpc>(level, [](const ShootableNpc&) { return true; });
        ForEvery<LevelExitZone>(level, [](LevelExitZone& z) {
            if (z.Position.X > 640.0f) z.TargetLevel = LevelNameDetourTarget;
        });
    }
    if (progress == 57) {
        ForEvery<TalkingNpc>(level, [](TalkingNpc& n) {
            if (n.Look == 15) {
                n.AutoScriptId = 0;
                n.ScriptCount = 1;
                n.ScriptIds[0] = 2003;
            } else if (n.Look == 13) {
                n.AutoScriptId = 1002;
            }
        });
    } else if (progress == 30) {
        RemoveEvery<TalkingNpc>(level, [](const TalkingNpc& n) { return n.Look == 15; });
    } else if (progress < 10) {
        RemoveEvery<TalkingNpc>(level, [](const TalkingNpc& n) { return n.Look == 13; });
    } else {
        RemoveEvery<TalkingNpc>(level, [](const TalkingNpc& n) { return LooksAny(n, {13, 15}); });
    }
    if (progress > 30)
        ForEvery<ProximityGate>(level, [](ProximityGate& g) {
            g.Side = 0;
            g.Closed = false;
            g.BarHeight = 0;
        });
}

void ChainDeveloperStory(Level& level, ProgressRecord& p) {
    const std::string& name = level.Name;
    if (name == LevelNameWarpRoom6) {
        if (p.StoryProgress != 58) Remove(level, First<ScriptedNpc>(level));
    } else if (name == LevelNameProgress64Room) {
        if (p.StoryProgress > 64) {
            RemoveEvery<TalkingNpc>(level, [](const TalkingNpc& n) { return LooksAny(n, {20, 13, 15}); });
            RemoveEvery<CameraZone>(level, [](const CameraZone&) { return true; });
            level.CameraZones.clear();
        } else {
            p.StoryProgress = 64;
        }
    } else if (name == LevelNameWarpRoom5) {
        if (p.StoryProgress == 56)
            if (auto t = First<ScriptTrigger>(level)) {
                t->ProximityScript = 1004;
                t->ActionScript = -1;
                t->OverlayRow = 1;
            }
    } else if (name == LevelNameWarpRoom3) {
        if (p.StoryProgress == 29)
            if (auto t = First<ScriptTrigger>(level)) {
                t->ProximityScript = 1000;
                t->ActionScript = -1;
                t->OverlayRow = 2;
            }
        fw::Log::Line(p.CheckpointSong);
    } else if (name == LevelNameProgress49Room) {
        if (p.StoryProgress != 49) Remove(level, First<ScriptedNpc>(level));
    } else if (name == LevelNameDetourRoom) {
        DetourRoom(level, p);
    } else if (name == LevelNameProgress24Room) {
        if (p.StoryProgress > 24) Remove(level, First<ScriptedNpc>(level));
    }
}

void ChainStory(Level& level, ProgressRecord& p) {
    const std::string& name = level.Name;
    if (name == LevelNameLivesRoom) {
        if (p.StoryProgress < 6) p.StoryProgress = 6;
        if (MainGame::PlayerInstance) MainGame::PlayerInstance->Lives = 21;
    } else if (name == LevelNameFlagCheckRoom) {
        if (p.StoryFlag2) Remove(level, First<ScriptedNpc>(level));
    } else if (name == LevelNameFlagSetRoom) {
        p.StoryFlag2 = true;
    }
}

void WarpUnlocks(const Level& level) {
    static const std::pair<const char*, int> rooms[] = {{LevelNameWarpUnlockRoom, 0},
                                                        {LevelNameWarpRoom3, 2},
                                                        {LevelNameWarpRoom4, 3},
                                                        {LevelNameWarpRoom5, 4},
                                                        {LevelNameWarpRoom7, 6}};
    const std::shared_ptr<WarpMenu> menu = MainGame::WarpMenuInstance;
    if (!menu) return;
    for (const auto& [room, flag] : rooms) {
        if (level.Name != room) continue;
        bool& unlocked = menu->Unlocked[static_cast<size_t>(flag)];
        if (unlocked) return;
        unlocked = true;
        if (MainGame::HudInstance) MainGame::HudInstance->ShowNotification(text::TextWarpUnlocked, fw::Color(255, 255, 255));
        const fw::Vector2 at = MainGame::CameraInstance ? MainGame::CameraInstance->Position : fw::Vector2(0.0f, 0.0f);
        MainGame::PlaySound(cue::CueWarpUnlocked, at);
        return;
    }
}

void ChainCharacters(Level& level, ProgressRecord& p) {
    const std::string& name = level.Name;
    auto proximityForAll = [&level](int script) {
        ForEvery<TalkingNpc>(level, [script](TalkingNpc& n) {
            n.AutoScriptId = script;
            n.AutoScriptRadius = 128;
        });
    };
    if (name == LevelNameTurretRoom) {
        if (p.StoryProgress > 40)
            Remove(level, FirstWhere<TalkingNpc>(level, [](const TalkingNpc& n) { return n.ScriptIds[0] == 890; }));
        else if (!p.StoryFlag10)
            ForEvery<TalkingNpc>(level, [](TalkingNpc& n) {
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
    }
}

// The gates of a boss room: open, or shut at once with the side they open to by a split X.
void OpenGates(Level& level) {
    ForEvery<ProximityGate>(level, [](ProximityGate& g) {
        g.Side = 0;
        g.Closed = false;
        g.BarHeight = 0;
    });
}

template <class SideOf, class SlideOf>
void CloseGates(Level& level, SideOf side, SlideOf slide) {
    ForEvery<ProximityGate>(level, [&](ProximityGate& g) {
        g.Side = side(g);
        g.Closed = true;
        g.BarHeight = slide(g);
    });
}

void CloseGatesSplit(Level& level, float splitX, int slide) {
    CloseGates(
        level, [splitX](const ProximityGate& g) { return g.Position.X < splitX ? -1 : 1; },
        [slide](const ProximityGate&) { return slide; });
}

bool Is(const std::string& name, const char* a, const char* b) { return name == a || name == b; }

// Entering a boss room records the health the fight starts with; a developer run starts the fight.
void EntryRecord(ProgressRecord& p, int developerProgress) {
    if (MainGame::PlayerInstance) p.HealthAtLevelStart = MainGame::PlayerInstance->Health;
    if (!MainGame::DevelopmentFlag && developerProgress >= 0) p.StoryProgress = developerProgress;
}

// The fights' rooms. The bosses themselves join when they exist; until then a room before its fight
// closes its gates and marks the fight as under way, and after it opens them.
void ChainBossRooms(Level& level, ProgressRecord& p) {
    const std::string& name = level.Name;
    auto fight = [&](int developer, int lastFought) {
        EntryRecord(p, developer);
        return p.StoryProgress <= lastFought;
    };
    if (Is(name, LevelNameWaveRoom, LevelNameWaveRoomAlt)) {
        if (fight(17, 18)) {
            p.StoryProgress = 16;
            CloseGates(
                level, [](const ProximityGate&) { return -1; },
                [](const ProximityGate& g) { return g.Position.Y < 300.0f ? 192 : 128; });
        } else {
            OpenGates(level);
            ForEvery<FoeWaveSpawner>(level, [](FoeWaveSpawner& s) {
                s.WaveCount = 9;
                s.Phase = 1.0f;
            });
            RemoveEvery<TalkingNpc>(level, [](const TalkingNpc&) { return true; });
        }
    } else if (Is(name, LevelNameGateRoom, LevelNameGateRoomAlt)) {
        if (fight(22, 23)) {
            p.StoryProgress = 21;
            CloseGatesSplit(level, 1000.0f, 192);
        } else {
            OpenGates(level);
            if (p.StoryProgress > 21) Remove(level, First<ScriptedNpc>(level));
        }
    } else if (Is(name, LevelNameBoss87Room, LevelNameBoss87RoomAlt)) {
        if (fight(27, 28)) {
            p.StoryProgress = 26;
            CloseGatesSplit(level, 1000.0f, 192);
        } else {
            OpenGates(level);
            RemoveEvery<ScriptedNpc>(level, [](const ScriptedNpc&) { return true; });
        }
    } else if (Is(name, LevelNameGateBossRoom, LevelNameGateBossRoomAlt)) {
        if (fight(47, 48)) {
            p.StoryProgress = 46;
            CloseGatesSplit(level, 1000.0f, 192);
        } else {
            OpenGates(level);
            RemoveEvery<ScriptedNpc>(level, [](const ScriptedNpc&) { return true; });
        }
    } else if (Is(name, LevelNameBoss93Room, LevelNameBoss93RoomAlt)) {
        if (fight(54, 55)) {
            p.StoryProgress = 53;
            ForEvery<ProximityGate>(level, [](ProximityGate& g) {
                if (g.Position.X >= 1280.0f) return;
                g.Side = -1;
                g.Closed = true;
                g.BarHeight = 192;
            });
        } else {
            OpenGates(level);
        }
    } else if (Is(name, LevelNameBoss101Room, LevelNameBoss101RoomAlt)) {
        if (fight(61, 62)) {
            p.StoryProgress = 60;
            CloseGatesSplit(level, 1000.0f, 128);
        } else {
            OpenGates(level);
        }
    } else if (Is(name, LevelNameSplitterRoom, LevelNameSplitterRoomAlt)) {
        if (!fight(67, 68))
            ForEvery<LevelExitZone>(level, [](LevelExitZone& z) {
                if (z.Position.X <= 640.0f) return;
                z.TargetLevel = LevelNameSplitterRoomB;
                z.EntryId = 9;
            });
    } else if (name == LevelNameDescentRoom || name == LevelNameAscentRoom) {
        if (auto sw = First<ChannelSwitch>(level)) sw->On = false;
    } else if (name == LevelNameCredits) {
        if (MainGame::PlayerInstance) MainGame::PlayerInstance->Frozen = true;
    }
}

void ChainLateRooms(Level& level, ProgressRecord& p) {
    const std::string& name = level.Name;
    if (name == LevelNameTurretRoom) {
        if (p.StoryProgress > 31) {
            level.Foes.clear();
        } else {
            p.StoryProgress = 32;
            if (MainGame::PlayerInstance) MainGame::PlayerInstance->ControlsLocked = true;
        }
    } else if (name == LevelNameAmbushRoom) {
        if (p.StoryProgress <= 43) p.StoryProgress = 43;
    }
}

}  // namespace

void LevelSetup::Run(Level& level) {
    const std::shared_ptr<ProgressRecord> progress = MainGame::ProgressRecordInstance;
    if (!progress) return;
    if (MainGame::DevelopmentFlag) {
        ChainDeveloperRooms(level, *progress);
        ChainDeveloperStory(level, *progress);
    }
    ChainStory(level, *progress);
    ChainBossRooms(level, *progress);
    ChainLateRooms(level, *progress);
    WarpUnlocks(level);
    ChainCharacters(level, *progress);
}

}  // namespace game
