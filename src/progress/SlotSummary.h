// What the title screen shows of one save slot: whether it holds a game and the slot file's seven
// summary texts.
#pragma once

#include <array>
#include <string>

namespace game {

struct SlotSummary {
    bool Exists = false;
    std::string Date;
    std::string PlayTime;
    std::string Completion;
    std::string Lives;
    std::string MaxHealth;
    std::string MaxEnergy;
    std::string MaxThrowables;
    // The slot's file (and its backup) could not be read and was kept aside, or left in place when
    // it could not be moved: the slot page tells the player once.
    bool SetAside = false;
    // The slot's damaged file could not be moved aside: it stays where it is, no save writes over it
    // and the slot page says so whenever the slot is picked.
    bool LeftInPlace = false;
    // Continue starts in the camp, not at its place: the story keeps that shut at its value (or it is a
    // screen's), or its map does not load.
    bool ContinuesInCamp = false;
    // It cannot stand at its place (outside the room, inside a wall): Continue starts at the room's start.
    bool ContinuesAtEntry = false;
    // Not even the camp's map loads: Continue is refused and says why.
    bool ContinuesNowhere = false;
    // When its file was last written, in seconds of the file system's clock (0 when unknown): the
    // title's Continue picks the slot saved last.
    long long WrittenAt = 0;
};

// The summary texts in the order the slot file keeps them.
inline constexpr std::array<std::string SlotSummary::*, 7> SlotSummaryTexts = {
    &SlotSummary::Date,      &SlotSummary::PlayTime,  &SlotSummary::Completion,   &SlotSummary::Lives,
    &SlotSummary::MaxHealth, &SlotSummary::MaxEnergy, &SlotSummary::MaxThrowables};

}  // namespace game
