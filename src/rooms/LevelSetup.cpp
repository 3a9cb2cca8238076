#include "rooms/LevelSetup.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "level/Level.h"
#include "level/LevelQuery.h"
#include "names/CueNames.h"
#include "names/LevelNames.h"
#include "names/TextNames.h"
#include "objects/features/ItemDispenser.h"
#include "objects/features/TalkingNpc.h"
#include "progress/ProgressRecord.h"
#include "rooms/Room.h"
#include "shared/GameQuery.h"
#include "shared/GameState.h"
#include "shared/Notices.h"
#include "ui/WarpMenu.h"

namespace game {

namespace {
namespace level_setup {

// Reaching a warp room unlocks its destination in the warp menu, once.
void WarpUnlocks(const Level& level) {
    static const std::pair<const char*, int> Rooms[] = {{levelname::LevelNameWarpUnlockRoom, 0},
                                                        {levelname::LevelNameWarpRoom3, 2},
                                                        {levelname::LevelNameWarpRoom4, 3},
                                                        {levelname::LevelNameWarpRoom5, 4},
                                                        {levelname::LevelNameWarpRoom7, 6}};
    const std::shared_ptr<WarpMenu> menu = GameState::WarpMenuInstance;
    if (!menu) return;
    for (const auto& [room, flag] : Rooms) {
        if (level.Name != room) continue;
        bool& unlocked = menu->Unlocked[static_cast<size_t>(flag)];
        if (unlocked) return;
        unlocked = true;
        if (Notices* notices = Notices::Current())
            notices->ShowNotification(text::TextWarpUnlocked, fw::Color(255, 255, 255));
        const fw::Vector2 at = query::CameraPosition();
        GameState::PlaySound(cue::CueWarpUnlocked, at);
        return;
    }
}

// The dispensers that stand for one another: using one uses up its counterparts in the levels named
// with it. Six one-way links, then a group of three levels in which each names the other two.
void LinkDispensers(Level& level) {
    using namespace levelname;
    static const std::pair<const char*, std::vector<std::string>> Links[] = {
        {LevelNameWarpRoom8, {LevelNameTerminalRoomB}},
        {LevelNameArea1A, {LevelNameArea2A}},
        {LevelNameArea1B, {LevelNameArea3A}},
        {LevelNameArea4A, {LevelNameArea5A}},
        {LevelNameArea7A, {LevelNameArea8A}},
        {LevelNameArea9A, {LevelNameArea10A}},
        {LevelNameWarpRoom3, {LevelNameWarpRoom4, LevelNameWarpRoom5}},
        {LevelNameWarpRoom4, {LevelNameWarpRoom3, LevelNameWarpRoom5}},
        {LevelNameWarpRoom5, {LevelNameWarpRoom3, LevelNameWarpRoom4}},
    };
    for (const auto& [room, others] : Links)
        if (level.Name == room) level.GiveRoomRules<ItemDispenser::Rules>().LinkedLevels = others;
}

// Each character stands in his room only over his stretch of the story: before the room's own set-up
// (which may change who stands there) and again at the story it leaves, so that one who stands through a
// room's arrival scene has both in his stretch. The developer's configuration keeps them all, so that the
// editor writes them back.
void KeepCharactersToTheirStretch(Level& level, int story) {
    if (!GameState::DevelopmentFlag) return;
    levelquery::RemoveEvery<TalkingNpc>(level, [story](const TalkingNpc& n) { return !n.StandsAt(story); });
}

}  // namespace level_setup
}  // namespace

void LevelSetup::Run(Level& level, int entryId) {
    const std::shared_ptr<ProgressRecord> progress = GameState::ProgressRecordInstance;
    if (!progress) return;
    level_setup::LinkDispensers(level);
    level_setup::KeepCharactersToTheirStretch(level, progress->StoryProgress);
    if (const rooms::Room* room = rooms::Find(level.Name); room && room->Setup) room->Setup(level, *progress, entryId);
    // Again after the set-up, which may have moved the story on (an arrival's step).
    level_setup::KeepCharactersToTheirStretch(level, progress->StoryProgress);
    level_setup::WarpUnlocks(level);
}

}  // namespace game
