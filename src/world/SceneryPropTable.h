// The scenery prop catalogue's table: the 218 rows of the scenery editor's kind list, each with the
// frame cell size (texture pixels), frame count, frame rate, draw depth and animation flags that
// SceneryPropCatalog::Create gives the kind, and the number of cells its texture must hold
// (content/props/<name>.png: cells of W x H side by side, 15 per row, at most two rows).
//
// Handling: Configured rows are set from the table; FromName rows take their size from the
// WxH part of their name and show cell 0 only; Unknown rows are in the editor's list but Create
// treats them like any unknown name (the plain default prop). Rows 15/126 and 204/205 repeat a name.
#pragma once

#include <array>

namespace game {

// Decides which path a row takes through the catalogue. KnownKinds leaves Unknown rows out of its
// map, so Create finds no entry for them and does not read their numbers; Kinds drops them as
// well, while Names still returns them. For the other two, Create tests for FromName and sends
// everything else down the Configured branch, so a new value added here would be copied from the
// table unless it gets a test of its own. Configured is 0, which is also what a zero-initialised
// row holds.
enum class SceneryRowHandling { Configured, FromName, Unknown };

// One row of constants, filled by position in the table below, so the order of the members is part
// of the data. Swapping two neighbours of the same type, such as FrameWidth and FrameHeight, still
// compiles and silently changes each row where the two differ, whereas a float landing in an int
// member is rejected as a narrowing conversion. KnownKinds keeps pointers to these rows, which
// stay valid because the table and the two extra rows exist for the whole run.
struct SceneryPropRow {
    // Serves as the lookup key, as the texture's name under the prop folder and as the key of the
    // texture cache, except for rows 138 and 139, whose props are renamed through SceneryAliases
    // before the texture is fetched. It must not be null, since the lookup and the kind list turn
    // it into a std::string. Giving two rows the same name makes the later one unreachable through
    // Create: "prop204" leads to row 204, and the values of row 205 are not read.
    const char* Name;
    // Also settles which of the members below matter to Create. For a Configured row it reads them
    // all except Cells; for a FromName row it reads none of them and works from the name.
    SceneryRowHandling Handling;
    // In Configured rows this runs from 1, as in row 0, to 200 in row 214. Create also uses it as
    // the collision width when the prop has none set, so changing it here changes both. In a
    // FromName row the value only mirrors the name: row 16 says 16 because the name is
    // "still-16x32", and editing the number without the name leaves the prop 16 wide.
    int FrameWidth;
    // Runs from 1, as in row 207, to 344 in row 11 for Configured rows, and doubles as the
    // collision height in the same way as the width. A sheet with two rows of cells is twice this
    // high: row 43 has 32 x 32 cells, so its 30 cells fill 15 x 32 = 480 by 2 x 32 = 64 pixels.
    int FrameHeight;
    // Copied as it stands, including 0, which many rows with a single cell use: row 44 has a count
    // of 0 and 1 cell. Rows 5 and 11 write 1 for the same case, so code that divides by the count
    // must allow for 0. It is independent of FrameListLength: row 57 has 3 frames beside a list of
    // 4, and row 72 has 10 beside a list of 22. In a row without a list it must not exceed Cells,
    // or the last frames would have no cell.
    int FrameCount;
    // Rate and count do not imply each other. Row 4 has 4 frames and row 55 has 14 at a rate of 0,
    // while rows 98 and 127 have a rate of 15 and a count of 0. The span is wide: row 214 has 20
    // frames at 60 per second, one pass in a third of a second, and row 5 carries 10000 with a
    // single frame. Dividing by the rate needs a check for 0 first.
    float FramesPerSecond;
    // Four values occur in the table: 11 in the rows up to 154 and in a number of later ones, 23
    // from row 155 on, 20 in row 182 and 61 in rows 180 and 181. Configured rows pass theirs on to
    // the prop. A FromName row also says 11, but its props keep the depth that SceneryProp starts
    // with, so editing the number there changes nothing.
    float Depth;
    // Set in 13 rows, the first being row 160 and the last row 212, none of which has more than 9
    // frames. Create hands the flag over and does no mirroring itself: row 196 sets it together
    // with a list of 7, and that list is still just cells 0 to 6 in rising order.
    bool PingPong;
    // Nonzero in row 181 alone, with 25, where it is combined with PingPong. Create draws no
    // random number; it stores the value in the prop, so two props of the kind leave it with equal
    // settings.
    int RandomFrameChance;
    // True in row 185 alone, a row of 7 frames without a list. Create picks no start frame itself
    // and only carries the flag to the prop.
    bool RandomStartFrame;
    // Create sizes the prop's Frames to this length and fills entry i from SceneryFrameListCell,
    // which wraps at 30, the most cells a texture can hold; row 183 takes i as it is. Row 43 has
    // 40 entries: 0 to 29 show cells 0 to 29, and 30 to 39 go back to cells 0 to 9. In row 38 the
    // 31st entry shows cell 0 again. A new row needs no list data of its own, but a list in
    // another order means extending SceneryFrameListCell, which receives the row number for that.
    int FrameListLength;  // 0: no frame list; otherwise the list in SceneryFrameList
    // Follows from the other members. Without a list it equals FrameCount, or 1 when a known
    // kind's count is 0; with a list it is the list's length capped at 30, since longer lists
    // repeat cells. Row 79 has a list of 45 and 30 cells, row 63 a list of 12 and 12 cells.
    // Unknown rows hold 0. Create does not copy it into the prop; it states what the image has to
    // provide: row 49, with 29 cells of 94 x 13, needs a full row of 15 and a second row of 14.
    int Cells;            // cells the texture holds
};

// Fixes the length of the table and of the array Names returns, and ends the loop in KnownKinds,
// so it must change together with the rows. A number smaller than the rows written fails to
// compile, but a larger one compiles and leaves zeroed rows at the end, with a null Name and the
// Handling value of Configured. New rows belong at the end: rows 15, 138, 139 and 183 are referred
// to by number in code, and inserting a row above them would shift those references to a
// neighbour.
inline constexpr int SceneryRowCount = 218;

// clang-format off
inline constexpr std::array<SceneryPropRow, SceneryRowCount> SceneryPropRows{{
    {"prop000", SceneryRowHandling::Configured, 1, 7, 26, 14.0f, 11.0f, false, 0, false, 26, 26},  // 0
    {"prop001", SceneryRowHandling::Configured, 66, 20, 4, 1.0f, 11.0f, false, 0, false, 0, 4},  // 1
    {"prop002", SceneryRowHandling::Configured, 26, 40, 8, 8.0f, 11.0f, false, 0, false, 0, 8},  // 2
    {"prop003", SceneryRowHandling::Configured, 16, 48, 26, 8.0f, 11.0f, false, 0, false, 26, 26},  // 3
    {"prop004", SceneryRowHandling::Configured, 139, 45, 4, 0.0f, 11.0f, false, 0, false, 0, 4},  // 4
    {"prop005", SceneryRowHandling::Configured, 139, 45, 1, 10000.0f, 11.0f, false, 0, false, 0, 1},  // 5
    {"prop006", SceneryRowHandling::Configured, 88, 54, 5, 10.0f, 11.0f, false, 0, false, 0, 5},  // 6
    {"prop007", SceneryRowHandling::Configured, 88, 54, 5, 10.0f, 11.0f, false, 0, false, 0, 5},  // 7
    {"prop008", SceneryRowHandling::Configured, 88, 54, 5, 10.0f, 11.0f, false, 0, false, 0, 5},  // 8
    {"prop009", SceneryRowHandling::Configured, 88, 54, 5, 10.0f, 11.0f, false, 0, false, 0, 5},  // 9
    {"prop010", SceneryRowHandling::Configured, 88, 54, 9, 10.0f, 11.0f, false, 0, false, 0, 9},  // 10
    {"prop011", SceneryRowHandling::Configured, 156, 344, 1, 0.0f, 11.0f, false, 0, false, 0, 1},  // 11
    {"prop012", SceneryRowHandling::Unknown, 0, 0, 0, 0.0f, 11.0f, false, 0, false, 0, 0},  // 12
    {"prop013", SceneryRowHandling::Configured, 11, 10, 10, 10.0f, 11.0f, false, 0, false, 0, 10},  // 13
    {"prop014", SceneryRowHandling::Configured, 38, 46, 4, 2.0f, 11.0f, false, 0, false, 0, 4},  // 14
    {"prop015", SceneryRowHandling::Configured, 1, 1, 2, 15.0f, 11.0f, false, 0, false, 0, 2},  // 15
    {"still-16x32", SceneryRowHandling::FromName, 16, 32, 0, 0.0f, 11.0f, false, 0, false, 0, 1},  // 16
    {"still-32x16", SceneryRowHandling::FromName, 32, 16, 0, 0.0f, 11.0f, false, 0, false, 0, 1},  // 17
    {"still-24x24", SceneryRowHandling::FromName, 24, 24, 0, 0.0f, 11.0f, false, 0, false, 0, 1},  // 18
    {"still-8x40", SceneryRowHandling::FromName, 8, 40, 0, 0.0f, 11.0f, false, 0, false, 0, 1},  // 19
    {"still-40x8", SceneryRowHandling::FromName, 40, 8, 0, 0.0f, 11.0f, false, 0, false, 0, 1},  // 20
    {"panel-48x32", SceneryRowHandling::FromName, 48, 32, 0, 0.0f, 11.0f, false, 0, false, 0, 1},  // 21
    {"panel-32x48", SceneryRowHandling::FromName, 32, 48, 0, 0.0f, 11.0f, false, 0, false, 0, 1},  // 22
    {"panel-64x16", SceneryRowHandling::FromName, 64, 16, 0, 0.0f, 11.0f, false, 0, false, 0, 1},  // 23
    {"panel-16x64", SceneryRowHandling::FromName, 16, 64, 0, 0.0f, 11.0f, false, 0, false, 0, 1},  // 24
    {"prop025", SceneryRowHandling::Configured, 32, 30, 11, 15.0f, 11.0f, false, 0, false, 0, 11},  // 25
    {"prop026", SceneryRowHandling::Unknown, 0, 0, 0, 0.0f, 11.0f, false, 0, false, 0, 0},  // 26
    {"prop027", SceneryRowHandling::Configured, 46, 2, 15, 15.0f, 11.0f, false, 0, false, 0, 15},  // 27
    {"prop028", SceneryRowHandling::Configured, 30, 2, 11, 15.0f, 11.0f, false, 0, false, 0, 11},  // 28
    {"prop029", SceneryRowHandling::Configured, 64, 4, 15, 15.0f, 11.0f, false, 0, false, 0, 15},  // 29
    {"prop030", SceneryRowHandling::Configured, 6, 4, 20, 8.0f, 11.0f, false, 0, false, 20, 20},  // 30
    {"prop031", SceneryRowHandling::Configured, 16, 16, 22, 8.0f, 11.0f, false, 0, false, 22, 22},  // 31
    {"prop032", SceneryRowHandling::Configured, 152, 76, 14, 8.0f, 11.0f, false, 0, false, 14, 14},  // 32
    {"prop033", SceneryRowHandling::Configured, 101, 75, 14, 8.0f, 11.0f, false, 0, false, 14, 14},  // 33
    {"prop034", SceneryRowHandling::Configured, 127, 84, 12, 7.0f, 11.0f, false, 0, false, 12, 12},  // 34
    {"prop035", SceneryRowHandling::Configured, 59, 36, 8, 5.0f, 11.0f, false, 0, false, 8, 8},  // 35
    {"prop036", SceneryRowHandling::Configured, 12, 14, 13, 5.0f, 11.0f, false, 0, false, 0, 13},  // 36
    {"prop037", SceneryRowHandling::Configured, 15, 18, 4, 5.0f, 11.0f, false, 0, false, 4, 4},  // 37
    {"prop038", SceneryRowHandling::Configured, 89, 104, 31, 25.0f, 11.0f, false, 0, false, 31, 30},  // 38
    {"prop039", SceneryRowHandling::Configured, 22, 34, 22, 25.0f, 11.0f, false, 0, false, 22, 22},  // 39
    {"prop040", SceneryRowHandling::Configured, 22, 34, 3, 25.0f, 11.0f, false, 0, false, 0, 3},  // 40
    {"prop041", SceneryRowHandling::Configured, 64, 48, 27, 7.0f, 11.0f, false, 0, false, 27, 27},  // 41
    {"prop042", SceneryRowHandling::Configured, 16, 16, 32, 17.0f, 11.0f, false, 0, false, 32, 30},  // 42
    {"prop043", SceneryRowHandling::Configured, 32, 32, 40, 20.0f, 11.0f, false, 0, false, 40, 30},  // 43
    {"prop044", SceneryRowHandling::Configured, 32, 16, 0, 0.0f, 11.0f, false, 0, false, 0, 1},  // 44
    {"prop045", SceneryRowHandling::Configured, 8, 12, 5, 4.0f, 11.0f, false, 0, false, 0, 5},  // 45
    {"prop046", SceneryRowHandling::Configured, 5, 5, 6, 5.0f, 11.0f, false, 0, false, 0, 6},  // 46
    {"prop047", SceneryRowHandling::Configured, 17, 18, 10, 10.0f, 11.0f, false, 0, false, 0, 10},  // 47
    {"prop048", SceneryRowHandling::Configured, 64, 16, 15, 7.0f, 11.0f, false, 0, false, 0, 15},  // 48
    {"prop049", SceneryRowHandling::Configured, 94, 13, 29, 7.0f, 11.0f, false, 0, false, 0, 29},  // 49
    {"prop050", SceneryRowHandling::Configured, 16, 16, 4, 7.0f, 11.0f, false, 0, false, 0, 4},  // 50
    {"prop051", SceneryRowHandling::Configured, 28, 4, 13, 7.0f, 11.0f, false, 0, false, 0, 13},  // 51
    {"prop052", SceneryRowHandling::Configured, 19, 22, 0, 0.0f, 11.0f, false, 0, false, 0, 1},  // 52
    {"prop053", SceneryRowHandling::Configured, 16, 17, 0, 0.0f, 11.0f, false, 0, false, 0, 1},  // 53
    {"prop054", SceneryRowHandling::Configured, 16, 17, 0, 0.0f, 11.0f, false, 0, false, 0, 1},  // 54
    {"prop055", SceneryRowHandling::Configured, 50, 32, 14, 0.0f, 11.0f, false, 0, false, 0, 14},  // 55
    {"prop056", SceneryRowHandling::Configured, 18, 4, 0, 0.0f, 11.0f, false, 0, false, 0, 1},  // 56
    {"prop057", SceneryRowHandling::Configured, 12, 17, 3, 6.0f, 11.0f, false, 0, false, 4, 4},  // 57
    {"prop058", SceneryRowHandling::Configured, 3, 3, 2, 2.0f, 11.0f, false, 0, false, 0, 2},  // 58
    {"prop059", SceneryRowHandling::Configured, 5, 3, 8, 8.0f, 11.0f, false, 0, false, 0, 8},  // 59
    {"prop060", SceneryRowHandling::Configured, 8, 7, 2, 2.0f, 11.0f, false, 0, false, 0, 2},  // 60
    {"prop061", SceneryRowHandling::Configured, 64, 64, 6, 22.0f, 11.0f, false, 0, false, 0, 6},  // 61
    {"prop062", SceneryRowHandling::Configured, 14, 3, 3, 2.0f, 11.0f, false, 0, false, 4, 4},  // 62
    {"prop063", SceneryRowHandling::Configured, 24, 4, 7, 3.0f, 11.0f, false, 0, false, 12, 12},  // 63
    {"prop064", SceneryRowHandling::Configured, 16, 9, 12, 4.0f, 11.0f, false, 0, false, 0, 12},  // 64
    {"prop065", SceneryRowHandling::Configured, 4, 4, 2, 2.0f, 11.0f, false, 0, false, 0, 2},  // 65
    {"prop066", SceneryRowHandling::Configured, 3, 3, 3, 3.0f, 11.0f, false, 0, false, 4, 4},  // 66
    {"prop067", SceneryRowHandling::Configured, 17, 6, 15, 13.0f, 11.0f, false, 0, false, 0, 15},  // 67
    {"prop068", SceneryRowHandling::Configured, 32, 15, 2, 1.0f, 11.0f, false, 0, false, 0, 2},  // 68
    {"prop069", SceneryRowHandling::Configured, 4, 31, 19, 15.0f, 11.0f, false, 0, false, 0, 19},  // 69
    {"prop070", SceneryRowHandling::Configured, 8, 8, 13, 7.0f, 11.0f, false, 0, false, 0, 13},  // 70
    {"prop071", SceneryRowHandling::Configured, 29, 39, 6, 7.0f, 11.0f, false, 0, false, 10, 10},  // 71
    {"prop072", SceneryRowHandling::Configured, 12, 29, 10, 15.0f, 11.0f, false, 0, false, 22, 22},  // 72
    {"prop073", SceneryRowHandling::Configured, 18, 7, 0, 0.0f, 11.0f, false, 0, false, 0, 1},  // 73
    {"prop074", SceneryRowHandling::Configured, 44, 5, 0, 0.0f, 11.0f, false, 0, false, 0, 1},  // 74
    {"prop075", SceneryRowHandling::Configured, 58, 65, 0, 0.0f, 11.0f, false, 0, false, 0, 1},  // 75
    {"prop076", SceneryRowHandling::Configured, 44, 44, 4, 2.0f, 11.0f, false, 0, false, 0, 4},  // 76
    {"prop077", SceneryRowHandling::Configured, 22, 15, 36, 10.0f, 11.0f, false, 0, false, 36, 30},  // 77
    {"prop078", SceneryRowHandling::Configured, 33, 46, 0, 0.0f, 11.0f, false, 0, false, 0, 1},  // 78
    {"prop079", SceneryRowHandling::Configured, 12, 22, 45, 15.0f, 11.0f, false, 0, false, 45, 30},  // 79
    {"prop080", SceneryRowHandling::Configured, 15, 10, 0, 0.0f, 11.0f, false, 0, false, 0, 1},  // 80
    {"prop081", SceneryRowHandling::Configured, 22, 6, 0, 0.0f, 11.0f, false, 0, false, 0, 1},  // 81
    {"prop082", SceneryRowHandling::Configured, 177, 64, 0, 0.0f, 11.0f, false, 0, false, 0, 1},  // 82
    {"prop083", SceneryRowHandling::Configured, 44, 57, 0, 0.0f, 11.0f, false, 0, false, 0, 1},  // 83
    {"slab-20x12", SceneryRowHandling::FromName, 20, 12, 0, 0.0f, 11.0f, false, 0, false, 0, 1},  // 84
    {"slab-12x20", SceneryRowHandling::FromName, 12, 20, 0, 0.0f, 11.0f, false, 0, false, 0, 1},  // 85
    {"slab-28x28", SceneryRowHandling::FromName, 28, 28, 0, 0.0f, 11.0f, false, 0, false, 0, 1},  // 86
    {"trim-36x10", SceneryRowHandling::FromName, 36, 10, 0, 0.0f, 11.0f, false, 0, false, 0, 1},  // 87
    {"trim-10x36", SceneryRowHandling::FromName, 10, 36, 0, 0.0f, 11.0f, false, 0, false, 0, 1},  // 88
    {"trim-44x22", SceneryRowHandling::FromName, 44, 22, 0, 0.0f, 11.0f, false, 0, false, 0, 1},  // 89
    {"still-22x44-trim", SceneryRowHandling::FromName, 22, 44, 0, 0.0f, 11.0f, false, 0, false, 0, 1},  // 90
    {"rockslab-30x18", SceneryRowHandling::FromName, 30, 18, 0, 0.0f, 11.0f, false, 0, false, 0, 1},  // 91
    {"metalpanel-18x30", SceneryRowHandling::FromName, 18, 30, 0, 0.0f, 11.0f, false, 0, false, 0, 1},  // 92
    {"still-52x26", SceneryRowHandling::FromName, 52, 26, 0, 0.0f, 11.0f, false, 0, false, 0, 1},  // 93
    {"prop094", SceneryRowHandling::Unknown, 0, 0, 0, 0.0f, 11.0f, false, 0, false, 0, 0},  // 94
    {"still-26x52", SceneryRowHandling::FromName, 26, 52, 0, 0.0f, 11.0f, false, 0, false, 0, 1},  // 95
    {"prop096", SceneryRowHandling::Configured, 8, 3, 2, 2.0f, 11.0f, false, 0, false, 0, 2},  // 96
    {"prop097", SceneryRowHandling::Configured, 14, 19, 27, 15.0f, 11.0f, false, 0, false, 27, 27},  // 97
    {"prop098", SceneryRowHandling::Configured, 29, 31, 0, 15.0f, 11.0f, false, 0, false, 0, 1},  // 98
    {"prop099", SceneryRowHandling::Configured, 47, 53, 0, 0.0f, 11.0f, false, 0, false, 0, 1},  // 99
    {"prop100", SceneryRowHandling::Configured, 27, 62, 0, 0.0f, 11.0f, false, 0, false, 0, 1},  // 100
    {"prop101", SceneryRowHandling::Configured, 154, 18, 0, 0.0f, 11.0f, false, 0, false, 0, 1},  // 101
    {"prop102", SceneryRowHandling::Configured, 18, 24, 16, 15.0f, 11.0f, false, 0, false, 16, 16},  // 102
    {"prop103", SceneryRowHandling::Configured, 8, 8, 4, 4.0f, 11.0f, false, 0, false, 0, 4},  // 103
    {"prop104", SceneryRowHandling::Configured, 32, 8, 0, 0.0f, 11.0f, false, 0, false, 0, 1},  // 104
    {"prop105", SceneryRowHandling::Configured, 43, 29, 2, 2.0f, 11.0f, false, 0, false, 0, 2},  // 105
    {"prop106", SceneryRowHandling::Configured, 52, 127, 0, 0.0f, 11.0f, false, 0, false, 0, 1},  // 106
    {"prop107", SceneryRowHandling::Configured, 42, 3, 4, 3.0f, 11.0f, false, 0, false, 0, 4},  // 107
    {"prop108", SceneryRowHandling::Configured, 42, 3, 4, 3.0f, 11.0f, false, 0, false, 0, 4},  // 108
    {"prop109", SceneryRowHandling::Configured, 3, 16, 21, 4.0f, 11.0f, false, 0, false, 21, 21},  // 109
    {"prop110", SceneryRowHandling::Configured, 7, 59, 23, 21.0f, 11.0f, false, 0, false, 23, 23},  // 110
    {"prop111", SceneryRowHandling::Configured, 5, 31, 18, 21.0f, 11.0f, false, 0, false, 18, 18},  // 111
    {"prop112", SceneryRowHandling::Configured, 1, 20, 17, 21.0f, 11.0f, false, 0, false, 17, 17},  // 112
    {"prop113", SceneryRowHandling::Configured, 1, 44, 24, 21.0f, 11.0f, false, 0, false, 24, 24},  // 113
    {"prop114", SceneryRowHandling::Configured, 1, 33, 24, 21.0f, 11.0f, false, 0, false, 24, 24},  // 114
    {"prop115", SceneryRowHandling::Configured, 27, 13, 25, 8.0f, 11.0f, false, 0, false, 0, 25},  // 115
    {"prop116", SceneryRowHandling::Configured, 21, 15, 0, 0.0f, 11.0f, false, 0, false, 0, 1},  // 116
    {"prop117", SceneryRowHandling::Configured, 25, 15, 0, 0.0f, 11.0f, false, 0, false, 0, 1},  // 117
    {"prop118", SceneryRowHandling::Configured, 12, 15, 15, 15.0f, 11.0f, false, 0, false, 0, 15},  // 118
    {"prop119", SceneryRowHandling::Configured, 12, 10, 0, 0.0f, 11.0f, false, 0, false, 0, 1},  // 119
    {"prop120", SceneryRowHandling::Configured, 11, 15, 0, 0.0f, 11.0f, false, 0, false, 0, 1},  // 120
    {"prop121", SceneryRowHandling::Configured, 87, 40, 0, 0.0f, 11.0f, false, 0, false, 0, 1},  // 121
    {"prop122", SceneryRowHandling::Configured, 67, 35, 0, 0.0f, 11.0f, false, 0, false, 0, 1},  // 122
    {"prop123", SceneryRowHandling::Configured, 10, 5, 0, 0.0f, 11.0f, false, 0, false, 0, 1},  // 123
    {"prop124", SceneryRowHandling::Configured, 9, 8, 7, 10.0f, 11.0f, false, 0, false, 0, 7},  // 124
    {"prop125", SceneryRowHandling::Configured, 9, 8, 7, 10.0f, 11.0f, false, 0, false, 0, 7},  // 125
    {"prop015", SceneryRowHandling::Configured, 1, 1, 2, 15.0f, 11.0f, false, 0, false, 0, 2},  // 126
    {"prop127", SceneryRowHandling::Configured, 23, 19, 0, 15.0f, 11.0f, false, 0, false, 0, 1},  // 127
    {"prop128", SceneryRowHandling::Configured, 43, 15, 0, 0.0f, 11.0f, false, 0, false, 0, 1},  // 128
    {"prop129", SceneryRowHandling::Configured, 48, 24, 0, 0.0f, 11.0f, false, 0, false, 0, 1},  // 129
    {"prop130", SceneryRowHandling::Configured, 19, 15, 20, 5.0f, 11.0f, false, 0, false, 0, 20},  // 130
    {"prop131", SceneryRowHandling::Configured, 98, 44, 0, 0.0f, 11.0f, false, 0, false, 0, 1},  // 131
    {"prop132", SceneryRowHandling::Configured, 3, 4, 0, 0.0f, 11.0f, false, 0, false, 0, 1},  // 132
    {"prop133", SceneryRowHandling::Configured, 52, 48, 0, 0.0f, 11.0f, false, 0, false, 0, 1},  // 133
    {"prop134", SceneryRowHandling::Configured, 10, 7, 0, 0.0f, 11.0f, false, 0, false, 0, 1},  // 134
    {"prop135", SceneryRowHandling::Configured, 12, 12, 0, 0.0f, 11.0f, false, 0, false, 0, 1},  // 135
    {"prop136", SceneryRowHandling::Configured, 13, 14, 0, 0.0f, 11.0f, false, 0, false, 0, 1},  // 136
    {"prop137", SceneryRowHandling::Configured, 19, 22, 0, 0.0f, 11.0f, false, 0, false, 0, 1},  // 137
    {"prop138", SceneryRowHandling::Configured, 16, 22, 0, 0.0f, 11.0f, false, 0, false, 0, 1},  // 138
    {"prop139", SceneryRowHandling::Configured, 16, 22, 0, 0.0f, 11.0f, false, 0, false, 0, 1},  // 139
    {"prop140", SceneryRowHandling::Configured, 29, 9, 0, 0.0f, 11.0f, false, 0, false, 0, 1},  // 140
    {"prop141", SceneryRowHandling::Configured, 11, 6, 2, 4.0f, 11.0f, false, 0, false, 0, 2},  // 141
    {"prop142", SceneryRowHandling::Configured, 26, 11, 0, 0.0f, 11.0f, false, 0, false, 0, 1},  // 142
    {"prop143", SceneryRowHandling::Configured, 26, 7, 0, 0.0f, 11.0f, false, 0, false, 0, 1},  // 143
    {"prop144", SceneryRowHandling::Configured, 80, 44, 0, 0.0f, 11.0f, false, 0, false, 0, 1},  // 144
    {"prop145", SceneryRowHandling::Configured, 8, 9, 2, 15.0f, 11.0f, false, 0, false, 0, 2},  // 145
    {"prop146", SceneryRowHandling::Configured, 16, 16, 16, 15.0f, 11.0f, false, 0, false, 0, 16},  // 146
    {"prop147", SceneryRowHandling::Configured, 16, 16, 7, 15.0f, 11.0f, false, 0, false, 0, 7},  // 147
    {"prop148", SceneryRowHandling::Configured, 16, 16, 7, 15.0f, 11.0f, false, 0, false, 0, 7},  // 148
    {"prop149", SceneryRowHandling::Configured, 16, 16, 7, 15.0f, 11.0f, false, 0, false, 0, 7},  // 149
    {"prop150", SceneryRowHandling::Configured, 160, 48, 26, 15.0f, 11.0f, false, 0, false, 26, 26},  // 150
    {"prop151", SceneryRowHandling::Unknown, 0, 0, 0, 0.0f, 11.0f, false, 0, false, 0, 0},  // 151
    {"prop152", SceneryRowHandling::Configured, 32, 32, 18, 6.0f, 11.0f, false, 0, false, 0, 18},  // 152
    {"prop153", SceneryRowHandling::Configured, 16, 16, 8, 6.0f, 11.0f, false, 0, false, 0, 8},  // 153
    {"prop154", SceneryRowHandling::Configured, 9, 18, 2, 8.0f, 11.0f, false, 0, false, 0, 2},  // 154
    {"prop155", SceneryRowHandling::Configured, 43, 100, 12, 15.0f, 23.0f, false, 0, false, 0, 12},  // 155
    {"prop156", SceneryRowHandling::Configured, 43, 16, 9, 15.0f, 23.0f, false, 0, false, 0, 9},  // 156
    {"prop157", SceneryRowHandling::Configured, 11, 62, 6, 8.0f, 11.0f, false, 0, false, 0, 6},  // 157
    {"prop158", SceneryRowHandling::Configured, 25, 72, 0, 0.0f, 11.0f, false, 0, false, 0, 1},  // 158
    {"prop159", SceneryRowHandling::Configured, 88, 146, 0, 0.0f, 23.0f, false, 0, false, 0, 1},  // 159
    {"prop160", SceneryRowHandling::Configured, 22, 27, 3, 5.0f, 23.0f, true, 0, false, 0, 3},  // 160
    {"prop161", SceneryRowHandling::Configured, 32, 47, 10, 15.0f, 23.0f, false, 0, false, 0, 10},  // 161
    {"prop162", SceneryRowHandling::Configured, 88, 146, 0, 0.0f, 23.0f, false, 0, false, 0, 1},  // 162
    {"prop163", SceneryRowHandling::Configured, 88, 146, 0, 0.0f, 23.0f, false, 0, false, 0, 1},  // 163
    {"prop164", SceneryRowHandling::Configured, 88, 146, 0, 0.0f, 23.0f, false, 0, false, 0, 1},  // 164
    {"prop165", SceneryRowHandling::Configured, 88, 146, 0, 0.0f, 23.0f, false, 0, false, 0, 1},  // 165
    {"prop166", SceneryRowHandling::Configured, 30, 16, 13, 15.0f, 23.0f, false, 0, false, 0, 13},  // 166
    {"prop167", SceneryRowHandling::Configured, 110, 121, 9, 15.0f, 23.0f, true, 0, false, 0, 9},  // 167
    {"prop168", SceneryRowHandling::Configured, 19, 59, 5, 8.0f, 23.0f, true, 0, false, 0, 5},  // 168
    {"prop169", SceneryRowHandling::Configured, 9, 9, 4, 3.0f, 23.0f, false, 0, false, 0, 4},  // 169
    {"prop170", SceneryRowHandling::Configured, 32, 48, 10, 15.0f, 23.0f, false, 0, false, 0, 10},  // 170
    {"prop171", SceneryRowHandling::Configured, 17, 100, 6, 8.0f, 11.0f, false, 0, false, 0, 6},  // 171
    {"prop172", SceneryRowHandling::Configured, 17, 32, 10, 6.0f, 11.0f, false, 0, false, 0, 10},  // 172
    {"prop173", SceneryRowHandling::Configured, 32, 32, 10, 8.0f, 11.0f, false, 0, false, 0, 10},  // 173
    {"prop174", SceneryRowHandling::Configured, 64, 16, 30, 10.0f, 11.0f, false, 0, false, 0, 30},  // 174
    {"prop175", SceneryRowHandling::Configured, 64, 16, 30, 10.0f, 11.0f, false, 0, false, 0, 30},  // 175
    {"prop176", SceneryRowHandling::Configured, 55, 61, 9, 5.0f, 11.0f, false, 0, false, 0, 9},  // 176
    {"prop177", SceneryRowHandling::Configured, 16, 16, 8, 5.0f, 11.0f, false, 0, false, 0, 8},  // 177
    {"prop178", SceneryRowHandling::Configured, 16, 16, 13, 5.0f, 11.0f, false, 0, false, 0, 13},  // 178
    {"prop179", SceneryRowHandling::Configured, 48, 96, 1, 8.0f, 11.0f, false, 0, false, 0, 1},  // 179
    {"prop180", SceneryRowHandling::Configured, 16, 16, 3, 8.0f, 61.0f, false, 0, false, 0, 3},  // 180
    {"prop181", SceneryRowHandling::Configured, 13, 15, 5, 8.0f, 61.0f, true, 25, false, 0, 5},  // 181
    {"prop182", SceneryRowHandling::Configured, 7, 29, 7, 8.0f, 20.0f, false, 0, false, 0, 7},  // 182
    {"prop183", SceneryRowHandling::Configured, 13, 41, 3, 15.0f, 23.0f, false, 0, false, 3, 3},  // 183
    {"prop184", SceneryRowHandling::Configured, 17, 66, 13, 5.0f, 23.0f, false, 0, false, 0, 13},  // 184
    {"prop185", SceneryRowHandling::Configured, 16, 19, 7, 5.0f, 23.0f, false, 0, true, 0, 7},  // 185
    {"prop186", SceneryRowHandling::Configured, 48, 68, 1, 1.0f, 23.0f, false, 0, false, 0, 1},  // 186
    {"prop187", SceneryRowHandling::Configured, 48, 68, 1, 1.0f, 23.0f, false, 0, false, 0, 1},  // 187
    {"prop188", SceneryRowHandling::Configured, 60, 80, 1, 1.0f, 23.0f, false, 0, false, 0, 1},  // 188
    {"prop189", SceneryRowHandling::Unknown, 0, 0, 0, 0.0f, 11.0f, false, 0, false, 0, 0},  // 189
    {"prop190", SceneryRowHandling::Configured, 37, 21, 3, 1.0f, 23.0f, true, 0, false, 0, 3},  // 190
    {"prop191", SceneryRowHandling::Configured, 32, 32, 4, 2.0f, 23.0f, false, 0, false, 0, 4},  // 191
    {"prop192", SceneryRowHandling::Configured, 32, 32, 4, 4.0f, 23.0f, false, 0, false, 0, 4},  // 192
    {"prop193", SceneryRowHandling::Configured, 48, 9, 2, 4.0f, 23.0f, false, 0, false, 0, 2},  // 193
    {"prop194", SceneryRowHandling::Configured, 48, 10, 0, 0.0f, 23.0f, false, 0, false, 0, 1},  // 194
    {"prop195", SceneryRowHandling::Configured, 21, 20, 0, 0.0f, 23.0f, false, 0, false, 0, 1},  // 195
    {"prop196", SceneryRowHandling::Configured, 32, 30, 7, 4.0f, 23.0f, true, 0, false, 7, 7},  // 196
    {"prop197", SceneryRowHandling::Configured, 16, 16, 1, 1.0f, 23.0f, false, 0, false, 0, 1},  // 197
    {"prop198", SceneryRowHandling::Configured, 19, 7, 24, 12.0f, 11.0f, false, 0, false, 0, 24},  // 198
    {"prop199", SceneryRowHandling::Configured, 3, 3, 2, 2.0f, 23.0f, false, 0, false, 0, 2},  // 199
    {"prop200", SceneryRowHandling::Configured, 2, 4, 4, 2.0f, 23.0f, true, 0, false, 0, 4},  // 200
    {"prop201", SceneryRowHandling::Configured, 2, 6, 6, 2.0f, 23.0f, true, 0, false, 0, 6},  // 201
    {"prop202", SceneryRowHandling::Configured, 2, 8, 8, 2.0f, 23.0f, true, 0, false, 0, 8},  // 202
    {"prop203", SceneryRowHandling::Configured, 5, 3, 3, 2.0f, 23.0f, true, 0, false, 0, 3},  // 203
    {"prop204", SceneryRowHandling::Configured, 7, 3, 5, 2.0f, 23.0f, true, 0, false, 0, 5},  // 204
    {"prop204", SceneryRowHandling::Configured, 7, 3, 5, 2.0f, 23.0f, true, 0, false, 0, 5},  // 205
    {"prop206", SceneryRowHandling::Configured, 98, 50, 4, 2.0f, 23.0f, false, 0, false, 0, 4},  // 206
    {"prop207", SceneryRowHandling::Configured, 34, 1, 16, 3.0f, 23.0f, false, 0, false, 0, 16},  // 207
    {"prop208", SceneryRowHandling::Configured, 4, 3, 9, 3.0f, 23.0f, false, 0, false, 0, 9},  // 208
    {"prop209", SceneryRowHandling::Configured, 3, 3, 2, 3.0f, 23.0f, false, 0, false, 0, 2},  // 209
    {"prop210", SceneryRowHandling::Configured, 3, 4, 4, 5.0f, 23.0f, false, 0, false, 0, 4},  // 210
    {"prop211", SceneryRowHandling::Configured, 18, 1, 10, 5.0f, 23.0f, false, 0, false, 0, 10},  // 211
    {"prop212", SceneryRowHandling::Configured, 18, 18, 4, 5.0f, 23.0f, true, 0, false, 0, 4},  // 212
    {"prop213", SceneryRowHandling::Configured, 120, 99, 0, 0.0f, 23.0f, false, 0, false, 0, 1},  // 213
    {"prop214", SceneryRowHandling::Configured, 200, 1, 20, 60.0f, 23.0f, false, 0, false, 20, 20},  // 214
    {"prop215", SceneryRowHandling::Configured, 32, 32, 24, 15.0f, 11.0f, false, 0, false, 0, 24},  // 215
    {"prop216", SceneryRowHandling::Configured, 11, 18, 2, 2.0f, 11.0f, false, 0, false, 0, 2},  // 216
    {"prop217", SceneryRowHandling::Configured, 24, 24, 11, 17.0f, 11.0f, false, 0, false, 0, 11},  // 217
}};
// clang-format on

// Kinds Create knows beyond the table: one configured like row 176 with a nine-entry frame list,
// one that takes its size from its name.
inline constexpr SceneryPropRow SceneryExtraConfigured{
    "prop218", SceneryRowHandling::Configured, 55, 61, 9, 5.0f, 11.0f, false, 0, false, 9, 9};
// It has no place in SceneryPropRows, so its row number in the lookup is -1 and Names does not
// list it, while Kinds puts it last. SizeFromName splits the name into "still", "40x24" and
// "slab", skips the first and the last, and gets 40 by 24 from the middle. The numbers written
// here repeat that result and are not what Create uses, so a change of size has to be made in both
// places. The texture is looked up under the full name, "-slab" included.
inline constexpr SceneryPropRow SceneryExtraFromName{
    "still-40x24-slab", SceneryRowHandling::FromName, 40, 24, 0, 0.0f, 11.0f, false, 0, false, 0, 1};

// Rows kept under another kind name, which load and cache their texture under it.
struct SceneryAliasRow {
    // Used in two directions: KnownKinds reads the row at this index to give the alias its
    // settings, and Create compares it with the index of the row it found to decide on renaming.
    // It must lie between 0 and 217, as KnownKinds indexes the array without a bounds check. The
    // kinds beyond the table carry -1 in the lookup and therefore never match.
    int Row;           // the row of SceneryPropRows
    // Accepted as input and given as output. Asking Create for "prop138" or for "prop138b" finds
    // row 138 either way, and both props leave with the Kind "prop138b". It must differ from the
    // names in the table: KnownKinds adds the aliases after the rows and does not replace an
    // entry, so an alias equal to another row's name would lead to that row's settings.
    const char* Kind;  // the kind name its props get
};
// Rows 138 and 139 hold the same values, one 16 x 22 cell each, so their props differ only in kind
// name and texture. Create walks this whole list for each Configured prop, and if a row stood here
// twice the last entry would win. "prop138" and "prop139" do not become texture names in Create,
// so the image files have to carry the names ending in "b".
inline constexpr std::array<SceneryAliasRow, 2> SceneryAliases{{{138, "prop138b"}, {139, "prop139b"}}};

// Words of a FromName kind that are not sizes: a part equal to the first, or containing another.
inline constexpr const char* ScenerySizeSkipWhole = "still";
// SizeFromName searches for these with find, so the word may stand anywhere in a part:
// "rockslab-30x18" drops "rockslab" through "slab", and "metalpanel-18x30" drops "metalpanel"
// through "panel". The test runs before the split at 'x', so a part such as "slab8x8" is skipped
// although it contains a size. A word without an 'x' is passed over in any case for lack of a
// second piece, but a new word that contains one, such as "box", would be read as a size unless it
// is added here.
inline constexpr std::array<const char*, 3> ScenerySizeSkipParts{"panel", "slab", "trim"};

// The frame list of a row with FrameListLength > 0: the cell shown for animation frame i.
inline constexpr int SceneryFrameListCell(int row, int i) { return row == 183 ? i : i % 30; }

}  // namespace game
