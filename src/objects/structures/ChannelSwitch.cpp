#include "objects/structures/ChannelSwitch.h"

#include "level/KindNames.h"
#include "shell/ItemRecord.h"
#include "shell/ProgressRecord.h"

namespace game {

ChannelSwitch::ChannelSwitch(fw::Vector2 position) {
    Kind = kind::KindChannelSwitch;
    Position = position;
}

bool ChannelSwitch::RestoreSavedState(const ProgressRecord& progress, const std::string& levelName) {
    if (const ItemRecord* r = ItemRecord::LastMatch(progress.SwitchStates, levelName, Position))
        On = ItemRecord::ParseState(r->Tag);
    return true;
}

ShotScan ChannelSwitch::ReactToShot(Projectile& shot, const fw::Rectangle& shotBox) {
    if (!shotBox.Intersects(ContactBox())) return ShotScan::Continue;
    OnShot(shot);
    return ShotScan::Stop;
}

}  // namespace game
