// What a room asks of the kinds in it beyond what they do everywhere: the sentries of one hall drop
// nothing, the hoppers of the vaults wait for the player to climb, the maw's arena swallows bombs.
// A kind with such rules declares them in its own header as a struct of plain values, every one off
// by default (`Sentry::Rules`); the room's set-up (src/rooms/) gives them to its level on each load,
// and the kind reads those of the level it is in. The rules belong to the level, not to an object:
// what the room's foes, bosses and the player make there later follows them too.
//
// They hold while the level keeps the name they were given under. A lost life's mark on the level (for
// the respawn's reload, Level::MarkForReload) suspends them, as it suspends the room's frame steps,
// and taking the mark off again (Level::TakeOffReloadMark) brings them back.
#pragma once

#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>

namespace game {

class RoomRules {
public:
    // The rules of kind R that a room gives nothing: every value off.
    template <class R>
    static const R& None() {
        static const R Empty{};
        return Empty;
    }

    // The rules of kind R given under `name`, made with every value off on first use. Rules given
    // under another name before are dropped: a level's rules are one room's.
    template <class R>
    R& Give(const std::string& name) {
        if (name != heldUnder_) {
            given_.clear();
            heldUnder_ = name;
        }
        std::shared_ptr<void>& slot = given_[std::type_index(typeid(R))];
        if (!slot) slot = std::make_shared<R>();
        return *static_cast<R*>(slot.get());
    }

    // The rules of kind R while the level is named `name` as they were given; none otherwise.
    template <class R>
    const R& Of(const std::string& name) const {
        if (name != heldUnder_) return None<R>();
        const auto it = given_.find(std::type_index(typeid(R)));
        return it == given_.end() ? None<R>() : *static_cast<const R*>(it->second.get());
    }

private:
    std::string heldUnder_;
    std::unordered_map<std::type_index, std::shared_ptr<void>> given_;
};

}  // namespace game
