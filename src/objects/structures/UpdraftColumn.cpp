#include "objects/structures/UpdraftColumn.h"

#include "fw/SpriteBatch.h"
#include "names/AssetNames.h"
#include "names/KindNames.h"
#include "player/Player.h"
#include "shared/GameState.h"

namespace game {

namespace {
namespace updraft_column {
const fw::Vector2 Size{172.0f, 420.0f};
constexpr int BaseFrames = 9;
constexpr int Frames = 12;
// Its frames from their corners: the base strip and the column of air above it.
constexpr SpriteSheet BaseSheet{
    .FrameWidth = 43, .FrameHeight = 16, .Animation = {.FrameMs = UpdraftColumn::StepMs, .Last = BaseFrames - 1}};
// It steps with the base strip, on the base's clock.
constexpr SpriteSheet Sheet{.FrameWidth = 43, .FrameHeight = 100, .Animation = {.Last = Frames - 1}};
constexpr float BaseOffset = 356.0f;  // the base strip covers the box's bottom 64 units
constexpr float Rise = 80.0f;         // the column starts this far above the box
}  // namespace updraft_column
}  // namespace

UpdraftColumn::UpdraftColumn(fw::Vector2 position) {
    Kind = kind::KindUpdraftColumn;
    Position = position;
    Size = updraft_column::Size;
    Depth = RandomDepth(70.0, 100, 100.0);
    Texture = LoadSheet(asset::AssetUpdraftBase);
    ColumnTexture = LoadSheet(asset::AssetUpdraftColumn);
}

void UpdraftColumn::OnTouch(const std::string&) {
    Player* p = GameState::PlayerInstance.get();
    if (!p) return;
    const float depth = p->Position.Y - Position.Y;
    if (depth > DeepBand)
        p->Velocity.Y -= StrongLift;
    else if (depth > MiddleBand)
        p->PushVelocity.Y -= StrongLift;
    else
        p->Velocity.Y -= GentleLift;
}

void UpdraftColumn::Update(const fw::GameTime& gameTime) {
    if (Advance(Base, updraft_column::BaseSheet, FrameMs(gameTime))) StepFrame(Column, updraft_column::Sheet.Animation);
}

void UpdraftColumn::Draw(fw::SpriteBatch& batch) { DrawPreview(batch, Position); }

void UpdraftColumn::DrawPreview(fw::SpriteBatch& batch, fw::Vector2 at) {
    DrawFrame(batch, Texture, updraft_column::BaseSheet, at + fw::Vector2(0.0f, updraft_column::BaseOffset), Base.Frame,
              {.Depth = Depth});
    DrawFrame(batch, ColumnTexture, updraft_column::Sheet, at - fw::Vector2(0.0f, updraft_column::Rise), Column.Frame,
              {.Depth = Depth});
}

}  // namespace game
