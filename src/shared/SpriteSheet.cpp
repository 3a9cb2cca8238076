#include "shared/SpriteSheet.h"

#include "fw/SpriteBatch.h"

namespace game {

void DrawFrame(fw::SpriteBatch& batch, const fw::Texture2D* texture, const SpriteSheet& sheet, fw::Vector2 at,
               SheetCell cell, const FrameLook& look) {
    batch.Draw(texture, at, sheet.Source(cell), look.Colour, look.Rotation, sheet.Origin, sheet.Scale, look.Effects,
               look.Depth);
}

void DrawFrame(fw::SpriteBatch& batch, const std::shared_ptr<fw::Texture2D>& texture, const SpriteSheet& sheet,
               fw::Vector2 at, SheetCell cell, const FrameLook& look) {
    batch.Draw(texture, at, sheet.Source(cell), look.Colour, look.Rotation, sheet.Origin, sheet.Scale, look.Effects,
               look.Depth);
}

}  // namespace game
