/*
 * Turns a debris kind number into the sheet name, frame layout and cell that draw it. Find answers
 * the few kinds with rules of their own first, then walks a table sorted by each row's last kind
 * and has FrameOf build the sprite from the first row that reaches the kind. The sheet names are
 * built once, on first use, and the sprites point into that shared table rather than holding
 * copies. SheetNames hands out the same table's list without repeats.
 */
#include "combat/DebrisSprites.h"

#include <algorithm>
#include <array>

#include "names/AssetNames.h"

namespace game {

namespace {
namespace debrissprites {

// The kinds above the previous row up to Last: the frame of kind k is (k - Base) frames along the
// row at y = Row of the group's sheet. The plank (199) is a sheet of its own with one frame.
struct Group {
    // Inclusive, and rising from row to row: the search takes the first row whose Last is not
    // below the kind.
    int Last;
    // Mostly the same number as Sheet, but kinds 460 to 469 count from 460 while lying on sheet
    // 450, at y = 16.
    int Base;
    int Sheet;  // sheet number: AssetDebrisFolder + it in three digits; -1 the plank's own sheet
    int Width, Height;
    int Row;
    bool Fades;
};

constexpr int PlankSheet = -1;

constexpr std::array<Group, 54> Groups = {{
    {9, 0, 0, 16, 16, 0, true},        {19, 10, 10, 16, 16, 0, true},     {29, 20, 20, 16, 16, 0, true},
    {39, 30, 30, 16, 16, 0, true},     {49, 40, 40, 22, 22, 0, true},     {59, 50, 50, 16, 16, 0, true},
    {69, 60, 60, 16, 16, 0, true},     {79, 70, 70, 8, 8, 0, true},       {89, 80, 80, 16, 16, 0, true},
    {99, 90, 90, 16, 16, 0, true},     {109, 100, 100, 16, 16, 0, true},  {119, 110, 110, 16, 16, 0, true},
    {129, 120, 120, 16, 16, 0, true},  {139, 130, 130, 16, 16, 0, true},  {149, 140, 140, 16, 16, 0, true},
    {159, 150, 150, 16, 16, 0, true},  {169, 160, 160, 16, 16, 0, true},  {175, 170, 170, 16, 16, 0, true},
    {189, 176, 176, 16, 16, 0, true},  {198, 190, 190, 16, 16, 0, true},  {199, 199, PlankSheet, 35, 4, 0, true},
    {209, 200, 200, 16, 16, 0, true},  {219, 210, 210, 16, 16, 0, true},  {229, 220, 220, 16, 16, 0, true},
    {239, 230, 230, 8, 8, 0, true},    {249, 240, 240, 16, 16, 0, true},  {259, 250, 250, 16, 16, 0, true},
    {273, 260, 260, 16, 16, 0, true},  {289, 280, 280, 16, 16, 0, true},  {299, 290, 290, 16, 16, 0, true},
    {309, 300, 300, 16, 16, 0, true},  {319, 310, 310, 16, 16, 0, true},  {329, 320, 320, 16, 16, 0, true},
    {339, 330, 330, 16, 16, 0, true},  {349, 340, 340, 16, 16, 0, true},  {359, 350, 350, 16, 16, 0, true},
    {369, 360, 360, 16, 16, 0, true},  {379, 370, 370, 16, 16, 0, true},  {389, 380, 380, 16, 16, 0, true},
    {399, 390, 390, 16, 16, 0, false}, {409, 400, 400, 16, 16, 0, false}, {439, 410, 410, 16, 16, 0, false},
    {449, 440, 440, 16, 16, 0, false}, {459, 450, 450, 16, 16, 0, false}, {469, 460, 450, 16, 16, 16, false},
    {489, 470, 470, 16, 16, 0, false}, {499, 490, 490, 16, 16, 0, false}, {519, 500, 500, 16, 16, 0, false},
    {529, 520, 520, 16, 16, 0, false}, {539, 530, 530, 16, 16, 0, false}, {559, 540, 540, 16, 16, 0, false},
    {569, 560, 560, 16, 16, 0, true},  {579, 570, 570, 16, 16, 0, true},  {589, 580, 580, 16, 16, 0, true},
}};

// An index into Groups, so a row added or removed before it must move this number too.
constexpr int LargeBitsGroup = 4;  // kinds 40 to 49, whose sheet also holds 998 and 997
constexpr int CasingKind = 999;
constexpr int SpareFrameKind = 998;  // 998 and 997: frames 10 and 11 of the large bits

std::string SheetName(int sheet) {
    if (sheet == PlankSheet) return asset::AssetDebrisPlank;
    const std::string digits = std::to_string(sheet);
    // Sheet 40 becomes 040. The min keeps the unsigned subtraction from wrapping on a number of
    // more than three digits.
    return std::string(asset::AssetDebrisFolder) + std::string(3 - std::min<size_t>(3, digits.size()), '0') + digits;
}

struct Names {
    std::array<std::string, Groups.size()> PerGroup;
    std::string Casing = asset::AssetDebrisCasing;
    std::vector<std::string> Unique;
};

const Names& NameTable() {
    static const Names Table = [] {
        Names n;
        for (size_t i = 0; i < Groups.size(); ++i) {
            n.PerGroup[i] = SheetName(Groups[i].Sheet);
            // Kinds 450 to 459 and 460 to 469 share a sheet, whose name would otherwise be listed
            // twice.
            if (std::find(n.Unique.begin(), n.Unique.end(), n.PerGroup[i]) == n.Unique.end())
                n.Unique.push_back(n.PerGroup[i]);
        }
        n.Unique.push_back(n.Casing);
        return n;
    }();
    return Table;
}

DebrisSprite FrameOf(size_t group, int frame) {
    const Group& g = Groups[group];
    DebrisSprite s;
    s.Sheet = &NameTable().PerGroup[group];
    // Integer halves put the origin on a whole texel: the 35 by 4 plank turns about (17, 2).
    s.Frames = {.FrameWidth = g.Width,
                .FrameHeight = g.Height,
                .Origin = fw::Vector2(static_cast<float>(g.Width / 2), static_cast<float>(g.Height / 2)),
                .First = {0, g.Row}};
    s.Cell = frame;
    s.Fades = g.Fades;
    return s;
}

}  // namespace debrissprites
}  // namespace

bool DebrisSprites::Find(int kind, DebrisSprite& sprite) {
    if (kind == debrissprites::CasingKind) {
        sprite =
            DebrisSprite{&debrissprites::NameTable().Casing, {.WholeTexture = true, .Origin = {2.0f, 2.0f}}, 0, true};
        return true;
    }
    if (kind == debrissprites::SpareFrameKind || kind == debrissprites::SpareFrameKind - 1) {
        // 998 gives frame 10 and 997 frame 11, just past frames 0 to 9 of kinds 40 to 49.
        sprite = debrissprites::FrameOf(debrissprites::LargeBitsGroup, 10 + debrissprites::SpareFrameKind - kind);
        return true;
    }
    for (size_t i = 0; i < debrissprites::Groups.size(); ++i) {
        // Kind 465 passes the row ending at 459, stops at the one ending at 469 and gets cell 465
        // - 460 = 5.
        if (kind > debrissprites::Groups[i].Last) continue;
        sprite = debrissprites::FrameOf(i, kind - debrissprites::Groups[i].Base);
        return true;
    }
    // Here the caller's sprite is left as it was.
    return false;
}

const std::vector<std::string>& DebrisSprites::SheetNames() { return debrissprites::NameTable().Unique; }

}  // namespace game
