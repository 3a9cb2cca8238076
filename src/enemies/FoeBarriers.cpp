/*
 * Keeps a foe out of extending barriers by walking the level's whole object list and moving its
 * centre along one axis per call. Without a current level nothing moves and the answer is false.
 */
#include "enemies/FoeBarriers.h"

#include "level/Level.h"
#include "objects/structures/ExtendingBarrier.h"
#include "shared/GameState.h"

namespace game::foegrid {

bool PushOutOfBarriers(fw::Vector2& centre, fw::Vector2 size, bool vertical) {
    const Level* level = GameState::CurrentLevel.get();
    if (!level) return false;
    const int w = static_cast<int>(size.X);
    const int h = static_cast<int>(size.Y);
    const fw::Rectangle box(static_cast<int>(centre.X) - w / 2, static_cast<int>(centre.Y) - h / 2, w, h);
    bool hit = false;
    for (size_t i = 0; i < level->Objects.size(); ++i) {
        const auto* barrier = dynamic_cast<const ExtendingBarrier*>(level->Objects[i].get());
        if (!barrier) continue;
        const int bx = static_cast<int>(barrier->Position.X);
        const int by = static_cast<int>(barrier->Position.Y);
        const fw::Rectangle area(bx, by, static_cast<int>(barrier->Size.X), static_cast<int>(barrier->Size.Y));
        // The overlap uses the box from before any push, while the side below is chosen from the
        // centre as already moved.
        if (!area.Intersects(box)) continue;
        // For a barrier top at 100 and both heights 64, a centre at 90 goes up to 68 and one at
        // 110 goes down to 196.
        if (vertical)
            centre.Y = centre.Y <= static_cast<float>(by) ? static_cast<float>(by - h / 2)
                                                          : static_cast<float>(by + area.Height + h / 2);
        else
            centre.X = centre.X <= static_cast<float>(bx) ? static_cast<float>(bx - w / 2)
                                                          : static_cast<float>(bx + area.Width + w / 2);
        hit = true;
    }
    return hit;
}

}  // namespace game::foegrid
