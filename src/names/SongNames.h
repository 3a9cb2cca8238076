// Song asset names. Others may append constants at the end of the block.
#pragma once

namespace game::song {

inline constexpr const char* SongTitle = "music/title";

// --- save slots ---
inline constexpr const char* SongOpening = "music/opening";
inline constexpr const char* SongVictory = "music/victory";

// --- music areas: each part is contained in its own song's name and in no other song's ---
inline constexpr const char* SongPartOpening = "opening";
inline constexpr const char* SongArea1 = "music/area01";
inline constexpr const char* SongPartArea1 = "area01";
inline constexpr const char* SongArea2 = "music/area02";
inline constexpr const char* SongPartArea2 = "area02";
inline constexpr const char* SongArea3 = "music/area03";
inline constexpr const char* SongPartArea3 = "area03";
inline constexpr const char* SongArea4 = "music/area04";
inline constexpr const char* SongPartArea4 = "area04";
inline constexpr const char* SongArea5 = "music/area05";
inline constexpr const char* SongPartArea5 = "area05";
inline constexpr const char* SongArea7 = "music/area07";
inline constexpr const char* SongPartArea7 = "area07";
inline constexpr const char* SongArea8 = "music/area08";
inline constexpr const char* SongPartArea8 = "area08";
inline constexpr const char* SongArea9 = "music/area09";
inline constexpr const char* SongPartArea9 = "area09";
inline constexpr const char* SongArea10 = "music/area10";
inline constexpr const char* SongPartArea10 = "area10";
inline constexpr const char* SongCredits = "music/credits";
inline constexpr const char* SongPartCredits = "credits";

// --- per-level setup ---
inline constexpr const char* SongFinale = "music/finale";
inline constexpr const char* SongPartFinale = "finale";

// --- level script: a boss room's fight starts ---
inline constexpr const char* SongBoss = "music/boss";

// --- dialogue actions: the fights their lines start, one song each pair of fights ---
inline constexpr const char* SongBossWarden = "music/boss_warden";  // the warden
inline constexpr const char* SongBossGate = "music/boss_gate";      // the gatekeeper and the maw
inline constexpr const char* SongBossRider = "music/boss_rider";    // the rider and the twins

// --- heard only on the jukebox ---
inline constexpr const char* SongJukeboxRover = "music/rover_run";
inline constexpr const char* SongJukeboxBlues = "music/crawler_blues";
inline constexpr const char* SongJukeboxNeedle = "music/needle_drop";

// --- the collapse scene: the ceiling comes down ---
inline constexpr const char* SongCollapse = "music/collapse";
inline constexpr const char* SongPartCollapse = "collapse";

// --- the rider lands before its fight ---
inline constexpr const char* SongRiderIntro = "music/rider_intro";

// --- the burrowing wyrm's fight, after its scripted first appearance ---
inline constexpr const char* SongWyrm = "music/wyrm";
// --- the hive mother lands in the shaft and speaks ---
inline constexpr const char* SongHiveIntro = "music/hive_intro";

}  // namespace game::song
