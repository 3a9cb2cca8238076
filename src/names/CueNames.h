// Sound-bank cue names. Others may append constants at the end of the block.
#pragma once

namespace game::cue {

inline constexpr const char* CueUiSelect = "ui_select";
inline constexpr const char* CueHint = "hint";
inline constexpr const char* CueNotification = "notify";
inline constexpr const char* CueSwitchSet = "switch_set";
// Looping cues taken (not played) by the content thread
inline constexpr const char* CueLoopPowerUp = "loop_powerup";
inline constexpr const char* CueLoopLevel = "loop_level";
inline constexpr const char* CueLoopPlayer = "loop_warp";
inline constexpr const char* CueLoopBoss = "loop_boss";

// --- loot drops ---
inline constexpr const char* CueLootObject = "loot_object";

// --- the player ---
inline constexpr const char* CuePlayerHover = "player_hover";
inline constexpr const char* CuePlayerWallSlide = "player_wallslide";
inline constexpr const char* CuePlayerLand = "player_land";
inline constexpr const char* CuePlayerDash = "player_dash";
inline constexpr const char* CuePlayerSkid = "player_skid";
inline constexpr const char* CuePlayerJump = "player_jump";
inline constexpr const char* CuePlayerHazard = "player_hazard";
inline constexpr const char* CuePlayerWheel = "player_wheel";
inline constexpr const char* CuePlayerAlarm = "player_alarm";
inline constexpr const char* CuePlayerStep = "player_step";
inline constexpr const char* CuePlayerWarpArrive = "player_warp_arrive";
inline constexpr const char* CuePlayerWarpLand = "player_warp_land";
inline constexpr const char* CuePlayerRespawn = "player_respawn";
inline constexpr const char* CuePlayerFootstep1 = "player_foot1";
inline constexpr const char* CuePlayerFootstep2 = "player_foot2";
inline constexpr const char* CuePlayerThrow = "player_throw";
inline constexpr const char* CuePlayerDrop = "player_drop";
inline constexpr const char* CuePlayerTeleport = "player_teleport";
inline constexpr const char* CuePlayerBeacon = "player_beacon";
inline constexpr const char* CuePlayerExtraLife = "player_extra_life";
inline constexpr const char* CuePlayerShock = "player_shock";
inline constexpr const char* CuePlayerHurt = "player_hurt";
inline constexpr const char* CuePlayerPickup = "player_pickup";
inline constexpr const char* CueWheelTick = "wheel_tick";
inline constexpr const char* CueWheelClose = "wheel_close";

// Doors, exits and drop entrances
inline constexpr const char* CueDoorOpen = "door_open";
inline constexpr const char* CueDoorClose = "door_close";

// The map view's close button
inline constexpr const char* CueUiBack = "ui_back";

// A warp destination unlocked by entering its room
inline constexpr const char* CueWarpUnlocked = "warp_unlocked";

// The ending's jingle when the continue prompt comes up
inline constexpr const char* CueGameOver = "game_over";

// --- level script ---
inline constexpr const char* CueSwitchReset = "switch_reset";
inline constexpr const char* CueFoesCleared = "clear";
inline constexpr const char* CueCrash = "crash";

// --- the foes' shots ---
inline constexpr const char* CueOrbBounce = "orb_bounce";        // a boss orb bounces off a floor or ceiling
inline constexpr const char* CuePillarStruck = "pillar_struck";  // a large orb knocks a pillar platform down
inline constexpr const char* CueShellBurst = "shell_burst";      // a splitting shell bursts into its ring
inline constexpr const char* CueShellPop = "shell_pop";          // a lobbed shot pops into three droplets
inline constexpr const char* CueShellDrop = "shell_drop";        // a lobbed bomb drops a droplet
inline constexpr const char* CueBallBurst = "ball_burst";        // the bouncing ball bursts
inline constexpr const char* CueShotBreak = "shot_break";        // an arcing shot breaks into pieces

// --- shots, weapons and bombs ---
inline constexpr const char* CueShotWall = "shot_wall";  // a shot's wall impact; also a closed gate or a deflector
inline constexpr const char* CueHazardBurst = "hazard_burst";    // a touch hazard spent by a shot or a touch
inline constexpr const char* CueLootBreak = "loot_break";        // a breakable prop broken by a shot
inline constexpr const char* CuePlatformGrow = "platform_grow";  // a shot extends a carry platform
inline constexpr const char* CueBlockBreak = "block_break";      // a hit-counting or shatter block breaks

// --- blocks, switches, doors, gates and shutters ---
// (levers and channel switches sound CueSwitchSet when turned on, CueSwitchReset when turned off)
inline constexpr const char* CueBreakableBreak = "breakable_break";  // a shootable breakable bursts
inline constexpr const char* CuePhaseIn = "phase_in";
inline constexpr const char* CuePhaseOut = "phase_out";
inline constexpr const char* CueLeverSpring = "lever_spring";  // the spring-back levers' off cue
inline constexpr const char* CueSlidingDoorOpen = "slide_open";
inline constexpr const char* CueSlidingDoorClose = "slide_close";
inline constexpr const char* CueBarrierOpen = "bar_open";  // gates and shutters
inline constexpr const char* CueBarrierClose = "bar_close";
// Carry platforms, collapsing ledges and rafts.
inline constexpr const char* CuePlatformClick = "platform_click";  // a carry platform's reel; a raft's countdown
inline constexpr const char* CueLedgeCollapse = "ledge_collapse";  // a collapsing ledge gives way
// Generators, timed hazards and vents.
inline constexpr const char* CueGeneratorHatch = "generator_hatch";  // a platform generator's hatch moves
inline constexpr const char* CueGeneratorEmit = "generator_emit";    // ...and sends out a platform
inline constexpr const char* CueTimedHazardOn = "timed_hazard_on";
inline constexpr const char* CueTimedHazardOff = "timed_hazard_off";
inline constexpr const char* CueVentErupt = "JetVent";  // the same text as the jet vent's kind name
inline constexpr const char* CueVentDieDown = "vent_die_down";
// Capsules, elevators, springs, checkpoints and orbiting platforms.
inline constexpr const char* CueCapsuleClose = "capsule_close";      // the capsule's cover closes over the player
inline constexpr const char* CueElevatorStart = "elevator_start";    // a ride starts: the door closes
inline constexpr const char* CueElevatorArrive = "elevator_arrive";  // a car bringing the player in stops
inline constexpr const char* CueElevatorRefuse = "elevator_refuse";  // a switched-off car refuses the ride
inline constexpr const char* CueSpringBounce = "spring_bounce";
inline constexpr const char* CueCheckpoint = "checkpoint";   // a checkpoint is reached
inline constexpr const char* CueOrbitBurst = "orbit_burst";  // a charged orbiting platform bursts

// The warp menu
inline constexpr const char* CueWarpSelect = "warp_select";
inline constexpr const char* CueWarpClose = "warp_close";
inline constexpr const char* CueWarpTravel = "warp_travel";
inline constexpr const char* CueWarpRefuse = "warp_refuse";
// The credits roll
inline constexpr const char* CueCreditsOpening = "credits_open";
inline constexpr const char* CueSpreadShotStop = "spread_stop";  // a spread shot stopped by a shield
inline constexpr const char* CueExplosion = "explosion";         // the common explosion of missiles and bombs
inline constexpr const char* CueMissileBurst = "missile_burst";  // the orb missile: its launch and its burst
inline constexpr const char* CueFoeDeath = "foe_death";          // a foe dies; also the bomb gun's shot bursting
inline constexpr const char* CueBombBounce = "bomb_bounce";      // a bouncing bomb meets a wall or a floor
inline constexpr const char* CuePlayerBlast = "player_blast";    // the player's bomb and grenade explode
inline constexpr const char* CueExplosionB = "explosion_b";      // the second explosion (one foe's bomb)

inline constexpr const char* CueEmptyGun = "empty_gun";            // a press with too little energy
inline constexpr const char* CueAutoGunShot = "autogun_shot";      // each automatic-gun shot
inline constexpr const char* CueGunShot = "gun_shot";              // the scatter, spread, triple-shot and cluster guns
inline constexpr const char* CueHeavyGunShot = "heavy_shot";       // the heavy gun
inline constexpr const char* CueGrenadeLaunch = "grenade_launch";  // the grenade launcher
inline constexpr const char* CueBombGunShot = "bombgun_shot";      // the bomb gun
inline constexpr const char* CueBeamShot = "beam_shot";            // the beam gun lays a beam
inline constexpr const char* CueMissileLaunch = "missile_launch";  // the missile gun
inline constexpr const char* CueChargeTap = "charge_tap";          // the charge gun's tap shot
inline constexpr const char* CueChargedShot = "charged_shot";      // a full charge released
inline constexpr const char* CueCharging = "charging";             // a charge building
inline constexpr const char* CueFullCharge = "full_charge";        // a full charge held (looping)

// --- dialogue ---
inline constexpr const char* CueDialogueTick = "dialogue_tick";    // every sixth character typed
inline constexpr const char* CueDialogueClose = "dialogue_close";  // a line or page put away
inline constexpr const char* CueAltBoxSignal = "dialogue_signal";  // a line of the ending's box
inline constexpr const char* CueBossArrives = "dialogue_boss_arrives";
inline constexpr const char* CueGateOpens = "dialogue_gate_opens";
inline constexpr const char* CueBandLaunch = "dialogue_band_launch";
inline constexpr const char* CueCollapseStarts = "dialogue_collapse";
inline constexpr const char* CueStoryChime = "dialogue_chime";  // a story step (two actions share it)
inline constexpr const char* CueFoundSomething = "dialogue_found";
inline constexpr const char* CueScriptSting = "dialogue_sting";    // shared by a script and an action
inline constexpr const char* CueScriptBeacon = "dialogue_beacon";  // a beacon speaks
inline constexpr const char* CueScriptAlert = "dialogue_alert";
inline constexpr const char* CueCutsceneWake = "cutscene_wake";          // the waker's eighth frame
inline constexpr const char* CueCutsceneCollapse = "cutscene_collapse";  // the long collapse's twentieth frame
inline constexpr const char* CueLiftWhistle = "dialogue_whistle";        // the call of the lift (three scripts)
inline constexpr const char* CueLiftStarts = "dialogue_lift";            // a lift set going by a script
inline constexpr const char* CueHomecoming = "dialogue_homecoming";      // back in camp after the depths
inline constexpr const char* CueMountainShakes = "dialogue_quake";
inline constexpr const char* CueDoorKnock = "dialogue_knock";  // three times, 300 ms apart

// --- the hatch carrier, the crate, the turret and the beam drone ---
inline constexpr const char* CueCarrierHatch = "carrier_hatch";      // the carrier's hatch swings open
inline constexpr const char* CueCarrierRelease = "carrier_release";  // a minion drops out of the hatch
inline constexpr const char* CueCrateBurst = "crate_burst";          // a crate splinters
inline constexpr const char* CueCrateLand = "crate_land";            // a crate strikes the floor
inline constexpr const char* CueTurretPellet = "turret_pellet";      // the fixed turret fires its pellet
inline constexpr const char* CueDroneLock = "beam_drone_lock";       // the beam drone locks on

// --- the hive's foes ---
inline constexpr const char* CueGunnerBurst = "gunner_burst";  // a hovering gunner opens a burst
inline constexpr const char* CueShuttleStop = "shuttle_stop";  // a shot stops the shuttle
inline constexpr const char* CueShuttleWarn = "shuttle_warn";  // the stopped shuttle is about to move

// --- the armour yard's foes ---
inline constexpr const char* CueHeavyGunnerLaunch = "heavy_gunner_launch";  // a heavy gunner lobs its bomb...
inline constexpr const char* CueHeavyGunnerThump = "heavy_gunner_thump";    // ...with a deep thump under it
inline constexpr const char* CueHatcheryHatch = "hatchery_hatch";           // a hatchery lets hatchlings out
inline constexpr const char* CueHatchlingHit = "hatchling_hit";             // a hatchling is shot
inline constexpr const char* CueVolleyGunnerShot = "volley_gunner_shot";    // each shot of the volley gunner

// --- foes (the base's shared cues, then the first foes' own) ---
inline constexpr const char* CueFoeHit = "foe_hit";                 // the common foe hit
inline constexpr const char* CueFoeDeathHeavy = "foe_death_heavy";  // a large foe dies
inline constexpr const char* CueFoeDeathSmall = "foe_death_small";  // a small foe or a cell bursts
inline constexpr const char* CueFoeDeflect = "foe_deflect";         // a shot glances off armour
inline constexpr const char* CueFoeShot = "foe_shot";               // the common foe shot
inline constexpr const char* CueTurretShot = "turret_shot";         // the bobbing turret's ball shot
inline constexpr const char* CueBouncerBounce = "bouncer_bounce";   // the diagonal bouncer meets a cell or a barrier
inline constexpr const char* CueBlockRumble = "block_rumble";       // the dropping block trembles
inline constexpr const char* CueBlockDrop = "block_drop";           // the dropping block lets go
inline constexpr const char* CueBlockImpact = "block_impact";       // the dropping block lands
inline constexpr const char* CueBlockLift = "block_lift";           // the dropping block climbs back
// the gun gallery's foes
inline constexpr const char* CueRiflemanAlert = "rifleman_alert";      // the rifleman raises its gun
inline constexpr const char* CueRiflemanShot = "rifleman_shot";        // its dart leaves (with the turret shot)
inline constexpr const char* CueRiflemanRecover = "rifleman_recover";  // it is up again after a stomp
inline constexpr const char* CueRiflemanStomp = "rifleman_stomp";      // a player lands on its head
inline constexpr const char* CueRailTurretShot = "rail_turret_shot";   // the rail turret fires a side
inline constexpr const char* CueCannonShot = "mounted_cannon_shot";    // the mounted cannon's volley shot

// --- the beam hall's foes ---
inline constexpr const char* CueHoverWarning = "hover_warning";        // the beam hoverer is about to fire below
inline constexpr const char* CueHoverOpen = "hover_open";              // its emitter opens
inline constexpr const char* CueHoverBeam = "hover_beam";              // its beam strikes down
inline constexpr const char* CueBeamWalkerAlert = "beamwalker_alert";  // the beam walker plants itself to fire
inline constexpr const char* CueDeflectorShot = "deflector_shot";      // the deflecting shooter fires a wave shot
inline constexpr const char* CueDeflectorStep = "deflector_step";      // its heavy footfall
inline constexpr const char* CueBomberDrop = "bomber_drop";            // the hanging bomber lets go of its thread
inline constexpr const char* CueBomberThrow = "bomber_throw";          // it throws its bomb
inline constexpr const char* CueBomberClimb = "bomber_climb";          // it climbs back up its thread
inline constexpr const char* CueBomberLand = "bomber_land";            // it lands with a thud
// the big crawler, its hive and hatch, and the leaping splasher
inline constexpr const char* CueCrawlerImpact = "crawler_impact";     // the big crawler is hit, or lands from a drop
inline constexpr const char* CueCrawlerShot = "crawler_shot";         // it lobs a shot
inline constexpr const char* CueCrawlerBreakUp = "crawler_breakup";   // it cracks apart
inline constexpr const char* CueCrawlerDropFirst = "crawler_drop1";   // it lets go of the ceiling
inline constexpr const char* CueCrawlerDropSecond = "crawler_drop2";  // ...and falls
inline constexpr const char* CueCrawlerRise = "crawler_rise";         // a crawler starts rising out of a hatch
inline constexpr const char* CueSplasherSplash = "splasher_splash";   // the leaping splasher leaves or meets its pool
inline constexpr const char* CueHopperHop = "hopper_hop";             // a swarm hopper springs
inline constexpr const char* CueHopperLand = "hopper_land";           // ...and lands after standing
inline constexpr const char* CueHopperDeath = "hopper_death";
inline constexpr const char* CueHornetBuzz = "hornet_buzz";  // an awake hornet's wing beat
inline constexpr const char* CueHornetDeath = "hornet_death";
inline constexpr const char* CueSwarmToss = "swarm_toss";    // a gunner lobs its bomb; the mortar loads
inline constexpr const char* CueMortarFire = "mortar_fire";  // the mortar carrier's lob
inline constexpr const char* CueSentryShot = "sentry_shot";  // the sentry throws its boomerang
inline constexpr const char* CueSentryDeath = "sentry_death";

// --- title screen ---
inline constexpr const char* CueMenuCursor = "ui_cursor";
inline constexpr const char* CueMenuErase = "ui_erase";
inline constexpr const char* CueTitleIntro = "title_intro";
inline constexpr const char* CueTitleSecret = "title_secret";
inline constexpr const char* CueTitleCaption = "title_caption";
inline constexpr const char* CueTitleLaunch = "title_launch";

// --- hazards, spawners, props and decorations of the level objects ---
inline constexpr const char* CueChargeFuse = "charge_fuse";            // a lit charge's fuse (looping)
inline constexpr const char* CueChargeBlast = "charge_blast";          // the charge goes off
inline constexpr const char* CueStripBeam = "strip_beam";              // a strip hazard's beam crackles
inline constexpr const char* CueJetFire = "jet_fire";                  // a debris hazard's jet leaves the floor
inline constexpr const char* CueColumnSlam = "column_slam";            // a crushing column lands
inline constexpr const char* CueHatchOpen = "hatch_open";              // a floor hatch is stepped on
inline constexpr const char* CueHatchRelease = "hatch_release";        // it lets a foe out
inline constexpr const char* CueTransform = "transform";               // a character turns into a foe
inline constexpr const char* CueWaveWake = "wave_wake";                // a wave hatch wakes (also the boss opening it)
inline constexpr const char* CueWaveRelease = "wave_release";          // a wave hatch lets its foe out
inline constexpr const char* CueDroneRelease = "drone_release";        // a generator releases its drone
inline constexpr const char* CueDroneFire = "drone_fire";              // the drone fires a burst
inline constexpr const char* CueDroneCountdown = "drone_countdown";    // the drone's last seconds
inline constexpr const char* CueDroneVanish = "drone_vanish";          // the drone is gone
inline constexpr const char* CueSplitterRide = "splitter_ride";        // a ride on a splitting platform starts
inline constexpr const char* CueMechanismExtend = "mechanism_extend";  // a sliding mechanism starts out
inline constexpr const char* CueMechanismRetract = "mechanism_retract";  // and starts back

// --- item pickups and boosts ---
inline constexpr const char* CueItemReceived = "item_received";
inline constexpr const char* CueBoostMusic = "boost_music";  // looping: replaces the shared loop

// --- characters, text items, givers and terminals ---
inline constexpr const char* CueTextItemFound = "textitem_found";    // a text item touched
inline constexpr const char* CueTextItemRideBy = "textitem_rideby";  // ...or collected from the vehicle
inline constexpr const char* CueHoverNpcHit = "hover_npc_hit";       // the hovering character takes a shot
inline constexpr const char* CueHoverNpcDeath = "hover_npc_death";   // ...and the third brings it down
inline constexpr const char* CueVisitorAppear = "visitor_appear";    // a scripted character comes or goes
inline constexpr const char* CueVisitorSummon = "visitor_summon";    // the summoning spot is used
inline constexpr const char* CueDispenser = "dispenser_upgrade";     // an upgrade station is used
inline constexpr const char* CueChestOpen = "chest_open";
inline constexpr const char* CueDeadlyPool = "deadly_pool";      // the player falls into the pool
inline constexpr const char* CueTerminalOpen = "terminal_open";  // the terminal text and the warp menu open
inline constexpr const char* CueTerminalBack = "terminal_back";  // the terminal text closes
inline constexpr const char* CueKeypadOpen = "keypad_open";
inline constexpr const char* CueKeypadMove = "keypad_move";
inline constexpr const char* CueKeypadClose = "keypad_close";
inline constexpr const char* CueKeypadSubmit = "keypad_submit";

// --- the rideable vehicle (its engine is the player's dash cue) ---
inline constexpr const char* CueVehicleBoard1 = "vehicle_board1";  // the hatch opens for a rider
inline constexpr const char* CueVehicleBoard2 = "vehicle_board2";  // and seals behind him
inline constexpr const char* CueVehicleLeave = "vehicle_leave";    // the rider climbs out
inline constexpr const char* CueVehicleSmash = "vehicle_smash";    // the ground smash
inline constexpr const char* CueVehicleFire = "vehicle_fire";      // a volley of five shots
inline constexpr const char* CueVehicleJump = "vehicle_jump";
inline constexpr const char* CueVehicleLand = "vehicle_land";  // a hard landing

// --- the bosses' shared cues ---
inline constexpr const char* CueBossHit = "boss_hit";        // a player shot strikes a boss
inline constexpr const char* CueBossBlast = "boss_blast";    // a blast on a dying boss
inline constexpr const char* CueBossDefeat = "boss_defeat";  // the defeat sequence opens
inline constexpr const char* CueBossBurst = "boss_burst";    // the wreck bursts apart
inline constexpr const char* CueBossWreck = "boss_wreck";    // the pieces clatter down

// --- the final boss ---
inline constexpr const char* CueFinalFortressHit = "final_hit";
inline constexpr const char* CueFinalFortressSweep = "final_sweep";  // the six beams wind up
inline constexpr const char* CueFinalFortressAim = "final_aim";      // a pod locks its beam on the player
inline constexpr const char* CueFinalFortressSplitter = "final_splitter";
inline constexpr const char* CueFinalFortressBurst = "final_burst";  // one aimed orb
inline constexpr const char* CueFinalFortressFloorShot = "final_floor_shot";
inline constexpr const char* CueFinalFortressFan = "final_fan";      // a fan of orbs
inline constexpr const char* CueFinalFortressBlast = "final_blast";  // the dying blasts
// --- the gate boss ---
inline constexpr const char* CueGateBossBeam = "gateboss_beam";        // the beam hatch opens
inline constexpr const char* CueGateBossRise = "gateboss_rise";        // it rides a gate up
inline constexpr const char* CueGateBossDescend = "gateboss_descend";  // and back down
inline constexpr const char* CueGateBossAim = "gateboss_aim";          // each beam cycle takes aim
inline constexpr const char* CueGateBossHatch = "gateboss_hatch";      // a hatch shuts
inline constexpr const char* CueGateBossVolley = "gateboss_volley";    // the missile racks open
inline constexpr const char* CueGateBossMissile = "gateboss_missile";  // one missile leaves
inline constexpr const char* CueGateBossThrow = "gateboss_throw";      // a bomb is lobbed
inline constexpr const char* CueGateBossStep = "gateboss_step";        // a heavy footstep

// --- the collapse scene ---
inline constexpr const char* CueCollapseRise = "collapse_rise";  // the machine starts to rise
inline constexpr const char* CueCollapseStep = "collapse_step";  // its run-up steps
inline constexpr const char* CueCollapseRoar = "collapse_roar";  // its engine roars

// --- the flying warden ---
inline constexpr const char* CueWardenAlarm = "warden_alarm";      // it picks a new place to go
inline constexpr const char* CueWardenZap = "warden_zap";          // its arc crackles over the floor
inline constexpr const char* CueWardenOpen = "warden_open";        // the launcher opens
inline constexpr const char* CueWardenReady = "warden_ready";      // and is ready
inline constexpr const char* CueWardenLaunch = "warden_launch";    // a missile leaves
inline constexpr const char* CueWardenCharge = "warden_charge";    // it charges the floor strips
inline constexpr const char* CueWardenCrackle = "warden_crackle";  // a dying blast crackles

// --- the rider of the travelling arena ---
inline constexpr const char* CueRiderCrash = "rider_crash";            // it crashes in from above
inline constexpr const char* CueRiderReposition = "rider_reposition";  // it moves to a bound for the beam
inline constexpr const char* CueRiderFan = "rider_fan";                // a gun fires a fan
inline constexpr const char* CueRiderCannon = "rider_cannon";          // the cannon fires
inline constexpr const char* CueRiderMissile = "rider_missile";        // a tube fires
inline constexpr const char* CueRiderZap = "rider_zap";                // the beam catches the player

// --- the maw of the conveyor hall ---
inline constexpr const char* CueMawRoar = "maw_roar";        // it opens the fight and each roar
inline constexpr const char* CueMawBeam = "maw_beam";        // a beam takes aim
inline constexpr const char* CueMawShot = "maw_shot";        // a volley or an aimed shot
inline constexpr const char* CueMawCrate = "maw_crate";      // a crate breaks loose from the ceiling
inline constexpr const char* CueMawCeiling = "maw_ceiling";  // it butts the ceiling
inline constexpr const char* CueMawCycle = "maw_cycle";      // its engine cycles
inline constexpr const char* CueMawSpawn = "maw_spawn";      // a flyer leaves its mouth
inline constexpr const char* CueMawBurst = "maw_burst";      // something bursts inside it
inline constexpr const char* CueMawFinal = "maw_final";      // the wreck comes down

// --- the crusher of the gatehouse ---
inline constexpr const char* CueCrusherLand = "crusher_land";        // it lands
inline constexpr const char* CueCrusherTakeOff = "crusher_takeoff";  // it leaps
inline constexpr const char* CueCrusherStun = "crusher_stun";        // it lies stunned
inline constexpr const char* CueCrusherWall = "crusher_wall";        // it rams a wall
inline constexpr const char* CueCrusherStep = "crusher_step";        // a charging step
inline constexpr const char* CueCrusherTaunt = "crusher_taunt";
inline constexpr const char* CueCrusherShot = "crusher_shot";
inline constexpr const char* CueCrusherWindUp = "crusher_windup";    // it paws before a charge
inline constexpr const char* CueCrusherDeflect = "crusher_deflect";  // a shot glances off its armour
inline constexpr const char* CueCrusherBlast = "crusher_blast";      // a dying blast
// --- the warden of the rotating platforms ---
inline constexpr const char* CueDeepWardenVanish = "deep_vanish";  // it fades out
inline constexpr const char* CueDeepWardenReappear = "deep_reappear";
inline constexpr const char* CueDeepWardenDrop = "deep_drop";  // the slam starts falling
inline constexpr const char* CueDeepWardenRingWarn = "deep_ring_warn";
inline constexpr const char* CueDeepWardenRing = "deep_ring";      // one ring of six orbs
inline constexpr const char* CueDeepWardenVolley = "deep_volley";  // a fan of three orbs
inline constexpr const char* CueDeepWardenArming = "deep_arming";  // the shared loop while a platform is armed
inline constexpr const char* CueDeepWardenWreck = "deep_wreck";    // after the defeat's burst
// --- the burrowing wyrm and its scripted first appearance ---
inline constexpr const char* CueWyrmDive = "wyrm_dive";             // it drops back into the ground
inline constexpr const char* CueWyrmRise = "wyrm_rise";             // it bursts up out of the ground
inline constexpr const char* CueWyrmRumble = "wyrm_rumble";         // the ground shakes under a dive or a rise
inline constexpr const char* CueWyrmFan = "wyrm_fan";               // a fan of five spit shots
inline constexpr const char* CueWyrmBrood = "wyrm_brood";           // one hornet leaves its mouth
inline constexpr const char* CueWyrmWake = "wyrm_wake";             // its cry wakes a wall hatch
inline constexpr const char* CueWyrmShed = "wyrm_shed";             // a body segment bursts off
inline constexpr const char* CueWyrmShedCrack = "wyrm_shed_crack";  // and cracks apart
inline constexpr const char* CueWyrmExplode = "wyrm_explode";       // the head blows apart
inline constexpr const char* CueWyrmShake = "wyrm_shake";           // the buried wyrm shakes the floor
inline constexpr const char* CueWyrmScreech = "wyrm_screech";       // its screech
inline constexpr const char* CueWyrmRattle = "wyrm_rattle";         // its plates rattle
inline constexpr const char* CueWyrmRattleLow = "wyrm_rattle_low";  // a deeper rattle
inline constexpr const char* CueWyrmClose = "wyrm_close";           // its jaws snap shut
inline constexpr const char* CueWyrmStrike = "wyrm_strike";         // it lunges and strikes
// --- the hive mother of the shaft ---
inline constexpr const char* CueHiveStep = "hive_step";           // a footfall of her charge
inline constexpr const char* CueHiveJump = "hive_jump";           // she springs up
inline constexpr const char* CueHiveTakeOff = "hive_takeoff";     // her wings catch her in the air
inline constexpr const char* CueHiveBomb = "hive_bomb";           // a bomb drops from her belly
inline constexpr const char* CueHiveLand = "hive_land";           // she lands hard
inline constexpr const char* CueHiveWaveShot = "hive_wave_shot";  // a weaving shot of a wave volley
inline constexpr const char* CueHiveShot = "hive_shot";           // a shot of the straight volleys
inline constexpr const char* CueHiveHit = "hive_hit";             // a player shot strikes her
inline constexpr const char* CueHiveBlast = "hive_blast";         // a blast while she dies
inline constexpr const char* CueHiveDefeat = "hive_defeat";       // her defeat opens
inline constexpr const char* CueHiveBurst = "hive_burst";         // and she bursts apart

}  // namespace game::cue
