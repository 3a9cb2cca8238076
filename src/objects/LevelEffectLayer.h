// A level's own full-screen effect layer (kind 0 in the two effect rooms, kind 1 late in the story).
#pragma once

#include "objects/ScreenEffectLayer.h"

namespace game {

class LevelEffectLayer : public ScreenEffectLayer {
public:
    explicit LevelEffectLayer(int kind);

    int Kind = 0;
};

}  // namespace game
