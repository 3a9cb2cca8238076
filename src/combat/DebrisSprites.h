// The sprite of each debris kind. Kinds come in groups (mostly of ten), one sheet per group with the
// frames of its kinds side by side; a few single kinds have sheets or frames of their own.
#pragma once

#include <string>
#include <vector>

#include "fw/Math.h"
#include "shared/SpriteSheet.h"

namespace game {

struct DebrisSprite {
    const std::string* Sheet = nullptr;  // texture registry name
    SpriteSheet Frames;                  // its group's row of frames about their centre, or the whole texture
    SheetCell Cell{0};                   // the kind's frame in the row
    bool Fades = true;                   // fades with the fragment's life
};

class DebrisSprites {
public:
    // The sprite of a kind; false for the kinds that draw nothing (590 to 996, and from 1000).
    // Kinds below 0 fall into the first group and address frames left of its sheet.
    static bool Find(int kind, DebrisSprite& sprite);
    // Every sheet's registry name, once each.
    static const std::vector<std::string>& SheetNames();
};

}  // namespace game
