/*
 * Plays the scripted story beats of particular rooms, one step per update. Update passes the
 * elapsed time to Run, which picks a branch by the level's name and compares the record's
 * StoryProgress with the number that the beat waits for. A beat typically moves that number on in
 * the same step, which keeps it from firing again, and then starts a dialogue, a boss song, a
 * camera hold or a change of level. Apart from the countdown used by the credits, the state lives
 * in the shared MainGame fields, the level and the player, so a beat's effects outlast the step
 * that caused them.
 */
#include "level/LevelScript.h"

#include <algorithm>
#include <memory>
#include <string>

#include "combat/FloatParticle.h"
#include "combat/TumblingDebris.h"
#include "dialogue/CutsceneSprite.h"
#include "dialogue/DialogueBoxAlt.h"
#include "dialogue/DialogueScripts.h"
#include "enemies/Enemy.h"
#include "fw/ContentManager.h"
#include "fw/MediaPlayer.h"
#include "fw/Song.h"
#include "level/Level.h"
#include "level/LevelQuery.h"
#include "objects/features/ScriptedNpc.h"
#include "objects/features/TalkingNpc.h"
#include "objects/features/WanderingNpc.h"
#include "objects/structures/BackdropFloor.h"
#include "objects/structures/ChannelSwitch.h"
#include "objects/structures/ExtendingBarrier.h"
#include "objects/structures/LeverPanel.h"
#include "objects/structures/ProximityGate.h"
#include "objects/structures/RotatingPlatform.h"
#include "objects/structures/SlidingDoor.h"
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

namespace game {

namespace {
// Named, so that these helpers keep their meaning beside other files' helpers in a batched compile.
namespace levelscript {

using namespace levelname;

// Played where the camera is, so that it is always heard.
void SoundAtCamera(const char* cue) { MainGame::PlaySound(cue, query::CameraPosition()); }

// Only switches the hold on. Rooms that need the camera fixed for a while call it again at every
// step, which also lets the point follow something that moves.
void HoldCamera(fw::Vector2 at) {
    MainGame::CameraZoneSettings.Active = true;
    MainGame::CameraZoneSettings.Position = at;
    MainGame::CameraZoneSettings.Zoom = 1.0f;
    MainGame::CameraZoneSettings.Smoothing = 0.105f;
}

// Leaves a request behind and changes nothing at once: the current level stays in place for the
// rest of this step, so code after the call still works on the old room.
void Request(const char* level, int entryId) {
    MainGame::NextLevelName = level;
    MainGame::NextEntryId = entryId;
    MainGame::SwitchPending = true;
}

void BossSong() {
    // The old song stops before the new one is looked for. Without a content manager CurrentSong
    // becomes null and the room stays silent; nothing is played from a null song.
    fw::MediaPlayer::Stop();
    MainGame::CurrentSong =
        MainGame::Content != nullptr ? fw::Song::Load(MainGame::Content->RootDirectory(), song::SongBoss) : nullptr;
    if (MainGame::CurrentSong) fw::MediaPlayer::Play(MainGame::CurrentSong);
}

// The gates shut; each opens again only for a player coming from the side it faces.
void CloseGate(ProximityGate& gate, float at) {
    // Compares the gate's x with the given line: with 1280, a gate at 600 gets side -1, and one at
    // 1900 or exactly at 1280 gets side 1.
    gate.Side = gate.Position.X < at ? -1 : 1;
    gate.Closed = true;
}

void CloseGates(Level& level, float at) {
    levelquery::ForEvery<ProximityGate>(level, [at](ProximityGate& g) { CloseGate(g, at); });
}

void ShowUp(ScriptedNpc& npc) {
    npc.Frame = 0;
    npc.Present = true;
}

// A boss room's opening: the player stands, the boss's talk starts, the story moves on.
void HoldForScene(Player& p, int facing) {
    // The reset comes first, so the velocity, facing and lock set below stand whatever it does to
    // the player.
    p.ResetAbilities();
    p.Velocity = fw::Vector2(0.0f, 0.0f);
    p.Facing = facing;
    p.ControlsLocked = true;
}

int R(int min, int max) { return MainGame::SharedRandom.Next(min, max); }

bool Either(const std::string& name, const char* a, const char* b) { return name == a || name == b; }

// A switch sets the room's floor sinking; while it moves the player waits.
void AscentFloorStep(Level& level, Player& p) {
    for (size_t i = 0; i < level.Objects.size(); ++i) {
        LevelObject* object = level.Objects[i].get();
        if (auto* sw = dynamic_cast<ChannelSwitch*>(object); sw && sw->On) {
            p.ControlsLocked = true;
            p.WeaponShowFrames = 0;
            for (size_t j = 0; j < level.Objects.size(); ++j) {
                auto* floor = dynamic_cast<BackdropFloor*>(level.Objects[j].get());
                if (!floor) continue;
                // Starts one resting floor and ends the step at once, with the controls still
                // locked. Parameter.Y of zero is what marks a floor as resting.
                if (floor->Parameter.Y == 0.0f) {
                    floor->Parameter = fw::Vector2(1.0f, 1.0f);
                    return;
                }
                p.ControlsLocked = false;
                sw->On = false;
            }
            return;
        }
        // Reached only while no switch earlier in the list is on, since that case returns above. A
        // floor above the zero line is set back on it and stopped.
        if (auto* floor = dynamic_cast<BackdropFloor*>(object); floor && floor->Position.Y < 0.0f) {
            floor->Position.Y = 0.0f;
            floor->Parameter = fw::Vector2(0.0f, 0.0f);
        }
    }
}

// Declared ahead because Run calls it and its body comes after Run.
void Credits(int& timer, int milliseconds);

void Run(int& timer, int milliseconds) {
    // Own references to the level, player and record keep all three alive to the end of the step,
    // even if a script started below replaces the shared ones. If one of them is missing, the step
    // does nothing.
    const std::shared_ptr<Level> levelHeld = MainGame::CurrentLevel;
    const std::shared_ptr<Player> playerHeld = MainGame::PlayerInstance;
    const std::shared_ptr<ProgressRecord> progressHeld = MainGame::ProgressRecordInstance;
    if (!levelHeld || !playerHeld || !progressHeld) return;
    Level& level = *levelHeld;
    Player& p = *playerHeld;
    // A reference into the record, so each assignment to story below changes the player's progress
    // directly.
    int& story = progressHeld->StoryProgress;
    const std::string& name = level.Name;
    // The playfield is measured in cells; its first column plus its width, times the cell size,
    // gives the right edge in world units.
    const float rightEdge = static_cast<float>((level.PlayfieldColumn + level.PlayfieldWidth) * Level::CellSize);

    if (name == LevelNameTerminalRoom) {
        p.CameraOffset = fw::Vector2(0.0f, 0.0f);
    } else if (name == LevelNameBigFoeRoom) {
        const auto npc = levelquery::First<TalkingNpc>(level);
        if (story == 6) {
            // Waits for the character to be in pose 4 and past its first frame. It then clears the
            // first waypoint's pose and moves that point 64 to the right, resets the levers and
            // draws the barriers back in. The story number stays at 6, so it is the character
            // leaving pose 4 that ends this.
            if (npc && npc->Frame > 0 && npc->Pose == 4) {
                npc->WaypointPoses[0] = 0;
                npc->Waypoints[0].X += 64.0f;
                npc->WaitTimer = 0.0f;
                levelquery::ForEvery<LeverPanel>(level, [](LeverPanel& l) { l.On = false; });
                levelquery::ForEvery<ExtendingBarrier>(level, [](ExtendingBarrier& b) { b.Extended = false; });
                SoundAtCamera(cue::CueSwitchReset);
            }
        } else if (story < 6 && level.Foes.empty()) {
            // Only a story that has not reached this room's beat moves on: its foes come back on
            // every visit, and clearing them again later must not set a further story back.
            story = 6;
            SoundAtCamera(cue::CueFoesCleared);
            MainGame::ShowTimedHint();
            if (MainGame::HudInstance)
                MainGame::HudInstance->ShowNotification(text::TextFoesCleared, fw::Color::White());
            // Lets the character's automatic script run again, now that the room is clear.
            if (npc) npc->AutoScriptDone = false;
        }
    } else if (name == LevelNameProgressCapRoom) {
        const auto capsule = levelquery::First<TransportCapsule>(level);
        if (capsule && capsule->CoverOffset > -1.0f && p.Scripted) {
            Request(LevelNameFlightRoom, 0);
            story = 10;
        }
    } else if (name == LevelNameFlightRoom) {
        if (story == 11 && p.Position.Y > 50.0f && p.OnGround) {
            p.ResetAbilities();
            DialogueScripts::Run(219, p.Position + fw::Vector2(64.0f, 0.0f));
            story = 12;
            p.ActivityTimer = 250;
        }
    } else if (name == LevelNameEffectRoomA) {
        if (!progressHeld->StoryFlag1 && MainGame::LevelTime > 60000.0f) DialogueScripts::Run(2000, p.Position);
    } else if (name == LevelNameStillCameraRoom) {
        p.CameraOffset = p.CameraOffsetTarget = fw::Vector2(0.0f, 0.0f);
    } else if (name == LevelNameGateBossBRoom) {
        if (story == 35) {
            // Set at every step, so the player stays 64 inside the left edge of the playfield for
            // as long as the story stands at 35.
            p.Position.X = static_cast<float>(level.PlayfieldColumn * Level::CellSize + 64);
            if (!level.Foes.empty()) {
                const fw::Vector2 foe = level.Foes[0]->Position;
                HoldCamera(foe + fw::Vector2(288.0f, 0.0f));
                // While the first foe is more than 350 short of the right edge, the door is kept
                // at height 0. With an edge at 2560, that lasts until the foe reaches 2210. After
                // that the doors are left alone, and the sound plays when one stands at a height
                // of exactly 16.
                if (foe.X < rightEdge - 350.0f) {
                    if (const auto door = levelquery::First<SlidingDoor>(level)) door->Size.Y = 0.0f;
                } else {
                    levelquery::ForEvery<SlidingDoor>(level, [](SlidingDoor& d) {
                        if (d.Size.Y == 16.0f) SoundAtCamera(cue::CueSwitchSet);
                    });
                }
            }
        } else if (story == 36) {
            p.CameraOffset.X = 0.0f;
            if (p.Position.X >= 690.0f) {
                HoldForScene(p, 1);
                DialogueScripts::Run(667, fw::Vector2(754.0f, 448.0f));
                story = 37;
            }
        } else if (story == 37) {
            HoldCamera(fw::Vector2(808.0f, 360.0f));
        }
    } else if (name == LevelNameTurretRoom) {
        if (story == 32) {
            const DialogueBoxAlt* box = MainGame::DialogueBoxAltInstance.get();
            const bool talking = box && !box->Lines.empty();
            if (!level.Foes.empty() || talking) HoldCamera(fw::Vector2(3200.0f, 360.0f));
            // Looking at the first line is possible only because talking already means that the
            // box exists and has lines; the order of the two tests matters.
            if (talking && box->Lines[0].Text.find(text::TextTurretWarning) != std::string::npos) {
                if (p.Position.X >= 3700.0f) {
                    p.Velocity.X = -3.0f;
                    p.ActivityTimer = 250;
                    p.Facing = -1;
                }
            } else {
                // Holds the player 300 short of the right edge at every step until the warning is
                // on screen.
                p.Position.X = rightEdge - 300.0f;
            }
        } else if (story == 33 && p.Position.X < 3200.0f) {
            HoldForScene(p, -1);
            DialogueScripts::Run(671, fw::Vector2(p.Position.X - 4.0f, 512.0f));
            story = 38;
        }
    } else if (name == LevelNameAmbushRoom) {
        if (p.Position.X > 1224.0f && p.Position.X < 1724.0f && story == 43) {
            story = 44;
            p.ResetAbilities();
            if (const auto npc = levelquery::First<WanderingNpc>(level)) {
                npc->Talking = true;
                npc->Appearing = true;
                npc->PanelLevel = 1.0f;
            }
            p.Velocity = fw::Vector2(0.0f, 0.0f);
            p.ControlsLocked = true;
            DialogueScripts::Run(679, fw::Vector2(p.Position.X, 1408.0f));
        }
        // A test of its own and not an else, so the camera is already held in the step that moved
        // the story to 44.
        if (story == 44) {
            p.ActivityTimer = 250;
            HoldCamera(fw::Vector2(1212.0f, 1296.0f));
        }
    } else if (name == LevelNameCollapse) {
        p.ActivityTimer = 400;
        if (p.Position.X > 800.0f && p.Position.X < 1060.0f) {
            // Nobody may stand between 800 and 1060: the player is put at one end, with the split
            // at 950. From 940 he goes to 800, from 960 to 1060. Both ends lie outside the tested
            // range, so the dialogue does not start again while he stands there.
            p.Position.X = p.Position.X > 950.0f ? 1060.0f : 800.0f;
            p.Velocity.X = 0.0f;
            p.ControlsLocked = true;
            p.ActivityTimer = 100000;
            DialogueScripts::Run(692, fw::Vector2(p.Position.X, 1408.0f));
        }
        if (p.Position.Y >= 784.0f) Request(LevelNameFinalBossRoom, 0);
    } else if (name == LevelNameFinale) {
        if (MainGame::SharedRandom.Next(150) == 148) {
            // Each draw has a statement of its own, which fixes their order. Inside one call the
            // order of the arguments is up to the compiler, and the shared random sequence could
            // then give different results.
            const float x = static_cast<float>(R(200, 300));
            const float y = static_cast<float>(R(100, 400));
            const float vx = static_cast<float>(R(3, 8));
            MainGame::Particles.push_back(
                std::make_shared<FloatParticle>(fw::Vector2(x, y), fw::Vector2(vx, 0.0f), 255.0f, 9.0f, 1));
        }
        if (MainGame::SharedRandom.Next(150) == 148) {
            const float x = static_cast<float>(R(800, 900));
            const float y = static_cast<float>(R(100, 400));
            const float vx = static_cast<float>(R(3, 8));
            MainGame::Particles.push_back(
                std::make_shared<FloatParticle>(fw::Vector2(x, y), fw::Vector2(-vx, 0.0f), 255.0f, 9.0f, 1));
        }
    } else if (name == LevelNameCredits) {
        Credits(timer, milliseconds);
    } else if (Either(name, LevelNameWaveRoom, LevelNameWaveRoomAlt)) {
        if (story == 16 && p.Position.X >= 900.0f) {
            story = 17;
            p.ResetAbilities();
            DialogueScripts::Run(1012, p.Position);
            p.ActivityTimer = 250;
            BossSong();
        }
    } else if (Either(name, LevelNameGateRoom, LevelNameGateRoomAlt)) {
        if (story == 21 && p.Position.Y >= 500.0f && p.OnGround) {
            p.ResetAbilities();
            DialogueScripts::Run(224, p.Position);
            story = 23;
            p.ActivityTimer = 250;
            BossSong();
            if (const auto npc = levelquery::First<ScriptedNpc>(level)) ShowUp(*npc);
            CloseGates(level, 1280.0f);
        }
    } else if (Either(name, LevelNameBoss87Room, LevelNameBoss87RoomAlt)) {
        if (story == 26 && p.Position.Y >= 500.0f && p.OnGround) {
            DialogueScripts::Run(232, p.Position);
            story = 28;
            p.ActivityTimer = 250;
            p.ResetAbilities();
            BossSong();
            // Only the first scripted character left of 1700 appears; others further right stay as
            // they are. The gate boss room below uses the same limit but shows every one that
            // matches.
            if (const auto npc = levelquery::FirstWhere<ScriptedNpc>(
                    level, [](const ScriptedNpc& n) { return n.Position.X < 1700.0f; }))
                ShowUp(*npc);
            CloseGates(level, 1280.0f);
        }
    } else if (Either(name, LevelNameAscentRoom, LevelNameAscentRoomAlt)) {
        AscentFloorStep(level, p);
        // The request is made once: while a switch is pending it is not repeated, so a request
        // already made keeps its level and entry.
        if (p.Position.Y >= 720.0f && !MainGame::SwitchPending) Request(LevelNameEncounterRoom, 0);
    } else if (Either(name, LevelNameDescentRoom, LevelNameDescentRoomAlt)) {
        levelquery::ForEvery<BackdropFloor>(level, [](BackdropFloor& f) {
            if (f.Position.Y > 0.0f) {
                f.Position.Y = 0.0f;
                f.Parameter = fw::Vector2(0.0f, 0.0f);
            }
        });
        if (p.Position.Y < 0.0f) p.Position.Y = 0.0f;
    } else if (Either(name, LevelNameEncounterRoom, LevelNameEncounterRoomAlt)) {
        levelquery::ForEvery<BackdropFloor>(level, [](BackdropFloor& f) {
            if (f.Position.Y > 0.0f) {
                f.Position.Y = 0.0f;
                // Stops the vertical movement only and keeps Parameter.X, unlike the descent room
                // above, which clears both.
                f.Parameter.Y = 0.0f;
            }
        });
        if (story > 39 && p.Position.Y < 0.0f) p.Position.Y = 0.0f;
    } else if (Either(name, LevelNameGateBossRoom, LevelNameGateBossRoomAlt)) {
        if (story == 46 && p.Position.Y >= 500.0f && p.OnGround) {
            DialogueScripts::Run(668, p.Position);
            story = 48;
            p.ActivityTimer = 250;
            p.ResetAbilities();
            BossSong();
            levelquery::ForEvery<ScriptedNpc>(level, [](ScriptedNpc& npc) {
                if (npc.Position.X < 1700.0f) ShowUp(npc);
            });
            CloseGates(level, 1280.0f);
        }
    } else if (Either(name, LevelNameBoss93Room, LevelNameBoss93RoomAlt)) {
        if (story == 53 && p.Position.Y >= 430.0f && p.OnGround) {
            story = 54;
            p.ResetAbilities();
            DialogueScripts::Run(1003, p.Position);
            p.ActivityTimer = 250;
            BossSong();
            levelquery::ForEvery<ProximityGate>(level, [](ProximityGate& g) {
                // All gates face the same way here, wherever they stand, so the dividing line that
                // CloseGates uses is not needed.
                g.Side = -1;
                g.Closed = true;
            });
        }
    } else if (name == LevelNameBoss101Room) {
        if (story == 60 && p.Position.X < 1350.0f && p.OnGround) {
            story = 61;
            // The place used when the room has fewer than five rotating platforms. Otherwise the
            // fifth in the level's object order decides, so reordering the objects in the level
            // would move the scene.
            fw::Vector2 point(872.0f, 450.0f);
            int platforms = 0;
            levelquery::ForEvery<RotatingPlatform>(level, [&](RotatingPlatform& r) {
                if (++platforms == 5) point = r.Position + fw::Vector2(96.0f, -128.0f);
            });
            p.ResetAbilities();
            DialogueScripts::Run(1006, point);
            p.ActivityTimer = 250;
            p.Suspended = true;
            BossSong();
            CloseGates(level, 640.0f);
        }
        // Fixes the camera's x at 960 and passes its present height back in, so only the sideways
        // movement is held while the player is suspended.
        if (p.Suspended) HoldCamera(fw::Vector2(960.0f, query::CameraPosition().Y));
    } else if (name == LevelNameSplitterRoom) {
        // Crossing the line is fatal only while the player has control, so a scene that locks the
        // controls can take him past it.
        if (p.Position.X >= 1280.0f && !p.ControlsLocked) p.Die();
    } else if (name == LevelNameBoss85Room) {
        if ((p.Position.X > 1280.0f || p.Position.X < -64.0f) && !p.ControlsLocked) p.Die();
        const fw::Vector2 camera = query::CameraPosition();
        // With the foes gone, leaving by the right side of the view leads on. The player is parked
        // 660 right of the camera's centre, just beyond the 640 tested here, so the test keeps
        // holding until the level changes.
        if (p.Position.X >= camera.X + 640.0f && level.Foes.empty()) {
            p.Position = fw::Vector2(camera.X + 660.0f, camera.Y);
            if (!MainGame::SwitchPending) Request(LevelNameSplitterRoomB, 9);
        }
    } else if (name == LevelNameSplitterRoomB) {
        if (p.Position.X < 192.0f && !p.ControlsLocked) p.Die();
    }
}

// The credits room: a fade-in, then the player sinks through a shaft while debris falls around him.
void Credits(int& timer, int milliseconds) {
    // Used without a null test because Run, the only caller, has checked the player and keeps him
    // alive for the whole step.
    Player& p = *MainGame::PlayerInstance;
    if (MainGame::LevelTime < 2000.0f) {
        MainGame::FadeAlpha = 255;
    } else {
        // The countdown may pass below zero, and the burst comes on the step after that. From 200
        // with steps of 16 it reaches -8 after 13 steps, and the debris falls on the 14th.
        if (timer > 0) {
            timer -= milliseconds;
        } else if (p.Position.Y < 1400.0f) {
            SoundAtCamera(cue::CueCrash);
            timer = R(200, 4000);
            for (int i = 0; i < 5; ++i) {
                // The draws in this order: variant, position x and y, spin, depth and its fraction.
                const int kind = 60 + R(0, 10);
                const float x = static_cast<float>(540 + R(0, 200));
                const float y = static_cast<float>(100 + R(0, 100));
                const float spin = static_cast<float>(R(-9, 9));
                const float whole = static_cast<float>(R(52, 60));
                // A whole number plus thousandths: 55 and a draw of 250 give a depth of 55.25, so
                // pieces of one burst rarely share a depth.
                const float depth = whole + static_cast<float>(R(0, 1000)) / 1000.0f;
                MainGame::Debris.push_back(std::make_shared<TumblingDebris>(fw::Vector2(x, y), fw::Vector2(0.0f, 0.0f),
                                                                            32, 32, spin, depth, kind));
            }
        }
        if (p.Position.Y < 1400.0f) {
            // Held at the floor line, so an odd start still lands on it and the sprite comes once.
            p.Position.Y = std::min(p.Position.Y + 2.0f, 1400.0f);
            // The sprite comes on the step that reaches 1400. From the next step on the outer test
            // fails, which also ends the sinking and the debris.
            if (p.Position.Y >= 1400.0f) MainGame::CutsceneSprites.push_back(std::make_shared<CutsceneSprite>(6));
        }
    }
    // Set at every step, during the black opening as well, so the player cannot drift sideways in
    // the shaft.
    p.Position.X = 1280.0f;
}

}  // namespace levelscript
}  // namespace

// Timer outlives the single step because it is passed by reference; only the credits room counts
// it down, and the other rooms leave it untouched.
void LevelScript::Update(const fw::GameTime& gameTime) {
    levelscript::Run(Timer, gameTime.ElapsedGameTime.Milliseconds());
}

}  // namespace game
