#include "objects/features/Jukebox.h"

#include "level/KindNames.h"

namespace game {

Jukebox::Jukebox(fw::Vector2 position) {
    Kind = kind::KindJukebox;
    Position = position;
    Size = fw::Vector2(64.0f, 64.0f);
    Depth = 60.8f;
}

}  // namespace game
