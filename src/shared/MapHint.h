// What the timed hint asks of the area map's overlay, which lives above the shared layer: whether
// the map is open, the zoom it opens at, and how it opens in the wording of the input used last.
// The application implements it over the map view it makes and registers it in
// GameState::MapHintInstance (at start-up and in the shared-state reset).
#pragma once

#include <string>

namespace game {

class MapHint {
public:
    virtual ~MapHint() = default;

    virtual bool MapOpen() const = 0;
    virtual void SetMapZoom(float zoom) = 0;
    virtual std::string OpenHint() const = 0;
};

}  // namespace game
