// A save slot. The bytes are taken as the data a slot file seals: the fuzzer cannot forge the
// digest, but anyone with the game can, so the input is sealed and continued the way the title
// continues slot 1. The unsealed bytes go through the codec as well. Then the game goes on with the
// values: the play clock runs, every achievement is checked, a prepared-save start adjusts the
// player, the camera goes to the checkpoint, and the slot is saved again.
#include "FuzzSupport.h"
#include "FuzzTarget.h"
#include "fw/BinaryWriter.h"
#include "fw/Crypto.h"
#include "fw/Storage.h"
#include "player/Player.h"
#include "progress/Achievements.h"
#include "progress/ProgressRecord.h"
#include "shared/Camera.h"
#include "shell/MainGame.h"
#include "shell/SaveFolder.h"
#include "shell/SavePassphrase.h"
#include "shell/SlotFile.h"

EMBER_FUZZ_TARGET(slot) {
    using game::MainGame;
    fuzz::ResetGameState();
    std::vector<uint8_t> bytes(data, data + size);
    game::SlotFile::Read(bytes, game::SavePassphrase::Get());
    fw::BinaryWriter digest;
    digest.WriteString(fw::Crypto::Md5Hex(bytes, true));
    bytes.insert(bytes.end(), digest.Data().begin(), digest.Data().end());
    fw::Storage::WriteAllBytes(game::SaveFolder::SlotPath(1), bytes);
    fw::Storage::Delete(game::SaveFolder::BackupPath(1));

    MainGame::LoadProgress();
    MainGame::ResetForSlotLoad();
    MainGame::LoadSlot();
    game::ProgressRecord& record = *MainGame::ProgressRecordInstance;
    game::Player& player = *MainGame::PlayerInstance;
    for (int i = 0; i < 3; ++i) record.AdvancePlayClock(1001);
    for (int n = 1; n <= game::Achievements::Count; ++n) MainGame::AchievementsInstance->Check(n);
    (void)record.ObjectiveLevel(record.StoryProgress);
    (void)record.ObjectiveText(record.StoryProgress);
    player.MaxHealth += 20;
    player.Health += 20;
    player.Lives += 1;
    record.StoryCounter += 1;
    // Continuing places the player at the checkpoint, the camera on him inside a playfield.
    game::Camera& camera = *MainGame::CameraInstance;
    camera.SetView(record.CheckpointPosition, 1.0f);
    camera.Update(record.CheckpointPosition, fw::Rectangle(0, 0, 40, 20));
    camera.Update(record.CheckpointPosition, std::nullopt);
    MainGame::SaveProgress();
    return 0;
}
