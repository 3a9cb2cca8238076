// The value types of the level files' property texts: integer, decimal (a point as the decimal
// separator whatever the machine's locale; a comma ends the number), boolean and byte.
// Each parser answers nothing for a text its type does not accept; the text forms below write
// what the parsers read back.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game::levelvalue {

// Largest magnitude of an object coordinate in a level file (map pixels or world units): far
// beyond any level, and far enough from the int range that positions made from it (four world
// units per map pixel, sizes and speeds added) convert to integers safely.
inline constexpr int MaxCoordinate = 1 << 20;
// The same for world positions.
inline constexpr int MaxWorldCoordinate = 4 * MaxCoordinate;

// Largest animation rate (frames per second) a decoration or scenery prop may give.
inline constexpr int MaxFramesPerSecond = 10000;

// Longest level name a file may give (a save slot, a door, an exit, a warp): with its suffix it
// stays inside the longest file name a file system takes.
inline constexpr size_t MaxLevelNameBytes = 200;

// Whether a name (a level's, a kind's) holds the part anywhere in it.
inline bool HasPart(std::string_view name, std::string_view part) { return name.find(part) != std::string_view::npos; }

// Optional white space, optional sign, decimal digits, optional white space; must fit 32 bits.
std::optional<int> ParseInt(std::string_view text);
// An unsigned 32-bit decimal number (tile and collision ids), surrounding white space allowed.
std::optional<unsigned> ParseUnsigned(std::string_view text);
// Optional sign, digits with one '.', optional exponent; finite only. A comma ends the number and
// what follows it is ignored ("1,5" reads 1).
std::optional<float> ParseDecimal(std::string_view text);
// true or false in any letter case, surrounding white space allowed.
std::optional<bool> ParseBool(std::string_view text);
// A decimal integer from 0 to 255.
std::optional<int> ParseByte(std::string_view text);
// Comma-separated integers ("0,1,2"); nothing when any part is not an integer.
std::optional<std::vector<int>> ParseIntList(std::string_view text);

// Value texts of every level-file save: floats in the general form of at most seven significant
// digits (64 for 64.0, 257.5, 1E+07), whole numbers plainly, booleans as the reader's words.
std::string FloatText(float value);
std::string IntText(int value);
std::string BoolText(bool value);
// A list of whole numbers as the readers split it: joined by commas.
std::string IntListText(const std::vector<int>& values);

}  // namespace game::levelvalue
