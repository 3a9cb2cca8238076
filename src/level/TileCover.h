// A see-through cover over the front tile layers, as the level's tile drawing asks of it: the tiles
// whose centre lies inside its box draw at its opacity. The fading cover (a level object) is one.
#pragma once

namespace game {

class TileCover {
public:
    virtual ~TileCover() = default;

    // The opacity of the covered front tiles: 255 while the cover is closed; it may drop to -5.
    virtual int CoverAlpha() const = 0;
    // Whether a point (world units) lies strictly inside the cover's box.
    virtual bool CoversPoint(float x, float y) const = 0;
};

}  // namespace game
