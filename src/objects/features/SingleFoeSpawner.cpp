/*
 * Uses Frame as its state rather than as a picture: 0 waits for the player, 1 to 4 are the delay,
 * and 5 releases foes until Remaining is 0. Update does all of this, and new foes go into the
 * current level's list. Nothing sets Frame back to 0, so it goes off once.
 */
#include "objects/features/SingleFoeSpawner.h"

#include <memory>

#include "enemies/contact/SwarmHopper.h"
#include "fw/SpriteBatch.h"
#include "level/Level.h"
#include "names/AssetNames.h"
#include "names/CueNames.h"
#include "names/KindNames.h"
#include "objects/features/PropSupport.h"
#include "player/Player.h"
#include "player/PlayerTuning.h"
#include "shared/GameQuery.h"
#include "shared/GameState.h"

namespace game {

SingleFoeSpawner::SingleFoeSpawner(fw::Vector2 position) {
    Kind = kind::KindSingleFoeSpawner;
    Texture = LoadSheet(asset::AssetFloorHatch);
    Position = position;
    Size = fw::Vector2(64.0f, 64.0f);
    Depth = RandomDepth(64.0, 1000, 1000.0);
}

void SingleFoeSpawner::Update(const fw::GameTime& gameTime) {
    if (Frame == 0) {
        const Player* player = GameState::PlayerInstance.get();
        // The player is needed only while it waits; once woken, it runs on without one.
        if (!player) return;
        const fw::Vector2 p = player->Position;
        const bool over =
            p.X + playertuning::BodyHalf > Position.X && p.X + playertuning::BodyHalf < Position.X + 64.0f;
        // Both bounds are exclusive: with the top at Y 500, the feet must lie between 492 and 508.
        const bool feetAtTop = p.Y + 64.0f > Position.Y - FeetReach && p.Y + 64.0f < Position.Y + FeetReach;
        if (over && feetAtTop) {
            // Leaves frame 0, so this test and its sound do not run again.
            Restart(Clock(), Delay.First);
            GameState::PlaySound(cue::CueHatchOpen, query::CameraPosition());
        }
    }
    if (Frame >= Delay.First && Frame < ReleaseStep) Advance(Clock(), Delay, static_cast<float>(FrameMs(gameTime)));
    if (Frame != ReleaseStep || Remaining <= 0) return;
    // The update that reaches the release step already counts as 1, so the first foe comes on the
    // 11th update, not at once.
    if (++ReleaseCounter < ReleaseFrames) return;
    ReleaseCounter = 0;
    --Remaining;
    auto foe = std::make_shared<SwarmHopper>(Position);
    foe->Position.X += props::NextF(0, 64);
    foe->HopTimer = 0.0f;  // hops as soon as it has landed
    GameState::PlaySound(cue::CueHatchRelease, query::CameraPosition());
    if (Level* level = GameState::CurrentLevel.get()) level->Foes.push_back(foe);
}

void SingleFoeSpawner::Draw(fw::SpriteBatch& batch) { DrawPreview(batch, Position); }

void SingleFoeSpawner::DrawPreview(fw::SpriteBatch& batch, fw::Vector2 at) {
    // Draws picture 0 whatever Frame holds, since Frame counts steps here.
    DrawFrame(batch, Texture, PreviewSheet, at - fw::Vector2(20.0f, 20.0f), 0, {.Depth = Depth});
}

}  // namespace game
