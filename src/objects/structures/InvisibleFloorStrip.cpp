#include "objects/structures/InvisibleFloorStrip.h"

#include "names/AssetNames.h"
#include "names/KindNames.h"
#include "objects/SolidBlockContact.h"

namespace game {

InvisibleFloorStrip::InvisibleFloorStrip(fw::Vector2 position, fw::Vector2 size) {
    Kind = kind::KindBreakableBlock;
    Position = position;
    Size = size;
    Depth = RandomDepth(75.0, 1000, 1000.0);
    Texture = LoadSheet(asset::AssetShatterBlock);  // never drawn
}

// No alive test: only the collapse, which takes it out of the list, ends it.
void InvisibleFloorStrip::OnTouch(const std::string& axis) {
    SolidBlockContact::Variant v;
    v.LandingClearsBoost = false;
    // Its own extent, so a sideways push to the right clears the whole strip.
    v.Extent = Size;
    SolidBlockContact::Apply(axis, Position, v);
}

}  // namespace game
