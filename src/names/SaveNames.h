// File names, separators and stored identifiers of the save slots, the settings file and the
// achievements file. Changing a stored identifier makes old slot files lose that weapon.
#pragma once

namespace game::save {

inline constexpr const char* PathSeparator = "/";
inline constexpr const char* FileSlot1 = "slot1.sav";
inline constexpr const char* FileSlot2 = "slot2.sav";
inline constexpr const char* FileSlot3 = "slot3.sav";
inline constexpr const char* FileSlotTemp1 = "slot1.tmp";
inline constexpr const char* FileSlotTemp2 = "slot2.tmp";
inline constexpr const char* FileSlotTemp3 = "slot3.tmp";
// The previous slot file, kept by every replace
inline constexpr const char* SuffixBackup = ".bak";
// A slot file that failed to load, kept aside instead of deleted
inline constexpr const char* SuffixDamaged = ".damaged";
// An achievements or settings file that could not be read, kept aside
inline constexpr const char* SuffixUnreadable = ".unreadable";
// The game slot 3 held when a prepared save took its place, kept where no save writes
inline constexpr const char* SuffixReplaced = ".replaced";
// Content folder of the prepared save files (relative to the content root)
inline constexpr const char* PathPreparedSaves = "saves/";
inline constexpr const char* FileSettings = "settings.dat";
inline constexpr const char* FileAchievements = "achievements.dat";

// Slot summary texts
inline constexpr const char* SummaryDateSeparator = "/";
inline constexpr const char* SummaryDateTimeSeparator = "  ";
inline constexpr const char* SummaryTimeSeparator = ":";
inline constexpr const char* SummaryMorning = " AM";
inline constexpr const char* SummaryAfternoon = " PM";
inline constexpr const char* SummaryZeroDigit = "0";
inline constexpr const char* SummaryHoursUnit = "h ";
inline constexpr const char* SummaryMinutesUnit = "m ";
inline constexpr const char* SummarySecondsUnit = "s";
inline constexpr const char* SummaryPercentSign = "%";

// Stored identifiers of the list weapons
inline constexpr const char* WeaponIdScatterGun = "scatter";
inline constexpr const char* WeaponIdAutoGun = "auto";
inline constexpr const char* WeaponIdTripleShotGun = "triple";
inline constexpr const char* WeaponIdGrenadeLauncher = "grenade";
inline constexpr const char* WeaponIdHeavyGun = "heavy";
inline constexpr const char* WeaponIdClusterGun = "cluster";
inline constexpr const char* WeaponIdSpreadGun = "spread";
inline constexpr const char* WeaponIdBeamGun = "beam";
inline constexpr const char* WeaponIdBombGun = "bomb";
inline constexpr const char* WeaponIdMissileGun = "missile";
inline constexpr const char* WeaponIdChargeGun = "charge";  // the special weapon: never in the list, saved as a flag

// Environment variable that overrides the save passphrase
inline constexpr const char* EnvSavePassphrase = "EMBER_SAVE_PASSPHRASE";

}  // namespace game::save
