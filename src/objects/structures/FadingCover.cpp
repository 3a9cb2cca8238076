/*
 * Lowers an opacity on touch and raises it on every update, so the balance of the two decides
 * whether the covered tiles fade or return.
 */
#include "objects/structures/FadingCover.h"

#include "fw/SpriteBatch.h"
#include "level/LevelKeys.h"
#include "names/KindNames.h"
#include "shared/GameState.h"

namespace game {

FadingCover::FadingCover(fw::Vector2 position) {
    Kind = kind::KindFadingCover;
    Position = position;
    Size = fw::Vector2(128.0f, 128.0f);
    Depth = RandomDepth(90.0, 100, 100.0);
}

void FadingCover::OnTouch(const std::string&) {
    // Both steps are multiples of 5, so from 255 the value stays on such multiples: the lowest
    // start here is 5, which ends at -5.
    if (Alpha >= 1) Alpha -= TouchStep;
}

void FadingCover::Update(const fw::GameTime&) {
    if (Alpha <= 254) Alpha += ReturnStep;
}

bool FadingCover::CoversPoint(float x, float y) const {
    // Points exactly on an edge are outside.
    return Position.X < x && x < Position.X + Size.X && Position.Y < y && y < Position.Y + Size.Y;
}

void FadingCover::DrawEditorMarks(fw::SpriteBatch& batch) { DrawPreview(batch, Position); }

void FadingCover::DrawPreview(fw::SpriteBatch& batch, fw::Vector2 at) {
    if (!GameState::BlankTexture) return;
    DrawFrame(batch, GameState::BlankTexture, SizeBox(), at, 0, {.Colour = fw::Color(0, 255, 0, 200), .Depth = Depth});
}

const ObjectPropertyList& FadingCover::FileProperties() {
    static const ObjectPropertyList Properties{{objectfile::AreaSize()}};
    return Properties;
}

}  // namespace game
