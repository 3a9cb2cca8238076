// Slots the tests write as the game would have saved them: the figures a slot load gives
// (SlotLoadFigures), with the card's words saying the same, so that the tests hold no copy of them.
#pragma once

#include <string>
#include <vector>

#include "fw/Storage.h"
#include "player/StartingFigures.h"
#include "progress/SlotData.h"
#include "shell/SaveFolder.h"
#include "shell/SavePassphrase.h"
#include "shell/SlotFile.h"

namespace game::test {

// A slot holding what a slot load gives (but for its lives and health, when given); the card's first
// three words are the caller's.
inline SlotData SlotHoldingLoadFigures(const std::string& date, const std::string& playTime,
                                       const std::string& completion, int lives = SlotLoadFigures.Lives,
                                       int health = SlotLoadFigures.Health) {
    StartingFigures figures = SlotLoadFigures;
    figures.Lives = lives;
    figures.Health = health;
    SlotData d;
    d.Summary = {date,
                 playTime,
                 completion,
                 std::to_string(figures.Lives),
                 std::to_string(figures.Health),
                 std::to_string(figures.Energy),
                 std::to_string(figures.Throwables)};
    d.Lives = figures.Lives;
    d.MaxHealth = figures.Health;
    d.MaxEnergy = figures.Energy;
    d.MaxThrowables = figures.Throwables;
    return d;
}

// The slot's file as the game writes it, in the documents folder set now.
inline bool WriteSlotFile(const SlotData& d, int slot) {
    return fw::Storage::WriteAllBytes(SaveFolder::SlotPath(slot), SlotFile::Write(d, SavePassphrase::Get()));
}

}  // namespace game::test
