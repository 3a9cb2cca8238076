// The GameState requests that the application carries out, each handed to the service the
// application registered (shell/Services), so the layers that ask need nothing of it.
#include <utility>

#include "shared/GameState.h"
#include "shared/LootService.h"
#include "shared/SaveService.h"

namespace game {

// The registered service is called without a null test, so LootServiceInstance must be set before
// loot is dropped.
void GameState::DropLoot(int rolls, fw::Vector2 position) { LootServiceInstance->DropLoot(rolls, position); }

void GameState::DropPickup(int count, fw::Vector2 position) { LootServiceInstance->DropPickup(count, position); }

// The save requests go straight through SaveServiceInstance in the same way, and their results
// come back as the service gives them.
GameState::SaveOutcome GameState::SaveProgress() { return SaveServiceInstance->SaveProgress(); }

GameState::SaveOutcome GameState::FinishSaves() { return SaveServiceInstance->FinishSaves(); }

// The flags are the shared state's own: whichever thread saved set them.
bool GameState::TakeSaveFailure() {
    // Reading clears the flag in one exchange, so a failure set by a saving thread cannot be lost
    // between the read and the clear. While SaveNewsAtSettlePoints is on, a fresh failure waits
    // here until SettleSaveNews has moved it.
    return SaveNewsAtSettlePoints ? std::exchange(SaveFailureSettled, false) : SaveFailureUntold.exchange(false);
}

bool GameState::TakeSettingsFailure() {
    return SaveNewsAtSettlePoints ? std::exchange(SettingsFailureSettled, false)
                                  : SettingsFailureUntold.exchange(false);
}

void GameState::SettleSaveNews() {
    // Only a true flag is carried over, so a settled failure not yet taken survives a later call
    // that finds nothing new. Two failures before a take are told as one.
    if (SaveFailureUntold.exchange(false)) SaveFailureSettled = true;
    if (SettingsFailureUntold.exchange(false)) SettingsFailureSettled = true;
}

// Told at once, whatever SaveNewsAtSettlePoints says.
bool GameState::TakeSlotRestored() { return SlotRestoredUntold.exchange(false); }

void GameState::LoadProgress() { SaveServiceInstance->LoadProgress(); }

void GameState::LoadSlot() { SaveServiceInstance->LoadSlot(); }

std::string GameState::StartFromSlot(const std::string& fileName) {
    return SaveServiceInstance->StartFromSlot(fileName);
}

std::string GameState::ReplacedSlotPath() { return SaveServiceInstance->ReplacedSlotPath(); }

bool GameState::SetAsideDamagedSlot(int slot) { return SaveServiceInstance->SetAsideDamagedSlot(slot); }

void GameState::ResetForSlotLoad() { SaveServiceInstance->ResetForSlotLoad(); }

bool GameState::SlotLoadable(int slot) { return SaveServiceInstance->SlotLoadable(slot); }

bool GameState::ReadPreparedSave(const std::string& fileName, std::string& checkpointLevel, std::string& completion) {
    return SaveServiceInstance->ReadPreparedSave(fileName, checkpointLevel, completion);
}

bool GameState::PreparedSaveNameAllowed(const std::string& fileName) {
    return SaveServiceInstance->PreparedSaveNameAllowed(fileName);
}

void GameState::EraseSlot(int slot) { SaveServiceInstance->EraseSlot(slot); }

}  // namespace game
