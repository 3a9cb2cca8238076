#include "objects/features/CrateChute.h"

#include <cmath>
#include <memory>

#include "enemies/contact/FallingCrate.h"
#include "fw/SpriteBatch.h"
#include "level/Level.h"
#include "names/AssetNames.h"
#include "names/KindNames.h"
#include "player/Player.h"
#include "player/PlayerTuning.h"
#include "shared/GameState.h"

namespace game {

CrateChute::CrateChute(fw::Vector2 position) {
    Kind = kind::KindCrateChute;
    Texture = LoadSheet(asset::AssetCrateChute);
    Position = position;
    Size = fw::Vector2(64.0f, 32.0f);
    Depth = 40.0f;  // in front of the crate while it emerges, behind it once out
}

void CrateChute::DrawPreview(fw::SpriteBatch& batch, fw::Vector2 at) {
    const int frame = TickMs < OpenMs && Frame > 0 ? 1 : 0;
    DrawFrame(batch, Texture, HatchSheet, at, frame, {.Depth = Depth});
}

void CrateChute::Update(const fw::GameTime& gameTime) {
    TickMs += FrameMs(gameTime);
    if (TickMs < IntervalMs) return;
    TickMs = 0;
    Level* level = GameState::CurrentLevel.get();
    if (!level || !PlayerNear()) return;
    // The crate starts inside the ceiling and slides out through the hatch.
    level->Foes.push_back(std::make_shared<FallingCrate>(Position + fw::Vector2(Size.X / 2.0f, -Size.Y)));
    Frame = 1;  // it has dropped at least one
}

bool CrateChute::PlayerNear() const {
    const Player* player = GameState::PlayerInstance.get();
    if (!player) return false;
    const float centreX = player->Position.X + playertuning::BodyHalf;
    return std::fabs(centreX - (Position.X + Size.X / 2.0f)) < ReachX && player->Position.Y > Position.Y &&
           player->Position.Y < Position.Y + ReachBelow;
}

}  // namespace game
