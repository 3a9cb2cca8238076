/*
 * Shows one randomly picked cell of a sheet at a fixed point until its time runs out. The
 * constructor stores the pick in Parameter, Update ages the sprite and clears Alive, and Draw
 * turns Parameter back into a cell.
 */
#include "objects/features/TemporarySprite.h"

#include "fw/SpriteBatch.h"
#include "names/AssetNames.h"
#include "names/KindNames.h"
#include "shared/GameState.h"

namespace game {

TemporarySprite::TemporarySprite(fw::Vector2 position) {
    Kind = kind::KindTemporarySprite;
    Texture = LoadSheet(asset::AssetTemporarySprite);
    Position = position;
    Size = fw::Vector2(64.0f, 72.0f);
    // Five columns by two rows give the ten images; the pick is made once, so the picture stays
    // the same for its whole life.
    const int column = GameState::SharedRandom.Next(5);
    const int row = GameState::SharedRandom.Next(2);
    Parameter = fw::Vector2(static_cast<float>(column), static_cast<float>(row));
    Depth = RandomDepth(60.0, 1000, 200.0);
    Persist = false;
}

void TemporarySprite::Update(const fw::GameTime& gameTime) {
    LifeTimer += static_cast<float>(FrameMs(gameTime));
    // A total of exactly 2000 ms still shows: at 16 ms a frame, the 126th update (2016 ms) ends
    // it.
    if (LifeTimer <= static_cast<float>(LifeMs)) return;
    LifeTimer = 0.0f;
    Alive = false;
}

// Stands on its point: the origin is the image's bottom centre.
void TemporarySprite::Draw(fw::SpriteBatch& batch) {
    if (!Alive) return;
    const int column = static_cast<int>(Parameter.X);
    const int row = static_cast<int>(Parameter.Y);
    DrawFrame(
        batch, Texture, CellSheet,
        fw::Vector2(static_cast<float>(static_cast<int>(Position.X)), static_cast<float>(static_cast<int>(Position.Y))),
        {column, row}, {.Depth = Depth});
}

}  // namespace game
