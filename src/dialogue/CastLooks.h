// Which look shows whom. The scripts, the rooms' set-ups and the room builders (tools/rooms/, which read
// these numbers) find and place the world's characters by them; one look shows one character, and a
// character always wears his look (a look of 6 to 9 is drawn from the sheet of 0 to 3, so those stay
// free). The miners and the guide stones are kinds, each with a look of its own.
#pragma once

namespace game::cast {

inline constexpr int LookWhistler = 1;
inline constexpr int LookOldBrann = 2;
inline constexpr int LookDorran = 3;
inline constexpr int LookLamplighter = 4;
inline constexpr int LookWick = 5;
inline constexpr int LookMiner = 6;  // the miners' sheet is the first
inline constexpr int LookGuideStone = 10;
inline constexpr int LookLittleFen = 11;
inline constexpr int LookTinkerJo = 12;
inline constexpr int LookPip = 13;  // a child of the camp, drawn small
inline constexpr int LookStranger = 14;
inline constexpr int LookTally = 15;
inline constexpr int LookSmithKell = 16;
inline constexpr int LookHoodedStranger = 17;  // the ambush hall's hooded figures, who say nothing
inline constexpr int LookSentry = 18;
inline constexpr int LookGunsmithOde = 19;
inline constexpr int LookLookoutSera = 20;
inline constexpr int LookHermitOda = 21;
inline constexpr int LookPell = 22;
inline constexpr int LookSabine = 23;
inline constexpr int LookForemanHask = 24;
inline constexpr int LookChandler = 25;
inline constexpr int LookOldMotherRue = 26;
inline constexpr int LookTwinLark = 27;
inline constexpr int LookTwinWren = 28;
inline constexpr int LookBaker = 29;
inline constexpr int LookVillager = 30;
inline constexpr int LookDrifter = 31;
inline constexpr int LookLittleRook = 32;
inline constexpr int LookFerryman = 40;
inline constexpr int LookFisher = 41;

}  // namespace game::cast
