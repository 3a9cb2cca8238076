/*
 * Runs a chest whose whole state is its current frame: 0 and 1 are closed, 2 to 9 opening, 10
 * open. OnTouch moves a closed chest to the opening frames when the action is pressed, Update
 * plays them out, and reaching the open frame records the chest as used and throws the coins. A
 * chest found in the saved record starts on the open frame, where Update returns at once, so it
 * pays nothing again.
 */
#include "objects/features/OpenableChest.h"

#include <memory>

#include "combat/Pickup.h"
#include "fw/SpriteBatch.h"
#include "names/AssetNames.h"
#include "names/CueNames.h"
#include "names/KindNames.h"
#include "objects/features/TalkSupport.h"
#include "player/Player.h"
#include "player/PlayerTuning.h"
#include "progress/ItemRecord.h"
#include "progress/ProgressRecord.h"
#include "shared/GameState.h"
#include "shared/InputState.h"

namespace game {

namespace {
namespace openable_chest {

constexpr float SpriteRise = 24.0f;  // the 88-unit sprite stands on the box's bottom edge

// A burst's coins: how many (end excluded) and their size class.
struct CoinBatch {
    int Low, High, SizeClass;
};
constexpr CoinBatch Coins[] = {{3, 10, 1}, {9, 15, 2}};

}  // namespace openable_chest
}  // namespace

OpenableChest::OpenableChest(fw::Vector2 position) {
    Kind = kind::KindOpenableChest;
    Position = position;
    Size = {64.0f, 64.0f};
    Depth = 55.0f;
    Texture = LoadSheet(asset::AssetOpenableChest);
}

// An opened chest stays open.
bool OpenableChest::RestoreSavedState(const ProgressRecord& progress, const std::string& levelName) {
    // Showing OpenFrame is enough to restore the chest: OnTouch refuses frames above 1 and Update
    // stops at this frame.
    if (ItemRecord::LastMatch(progress.UsedObjects, levelName, Position)) Show(Clock(), OpenFrame);
    return true;
}

void OpenableChest::DrawPreview(fw::SpriteBatch& batch, fw::Vector2 at) {
    DrawFrame(batch, Texture, BodySheet, at - fw::Vector2(0.0f, openable_chest::SpriteRise), Frame, {.Depth = Depth});
}

void OpenableChest::Draw(fw::SpriteBatch& batch) {
    DrawFrame(batch, Texture, BodySheet, Position - fw::Vector2(0.0f, openable_chest::SpriteRise), Frame,
              {.Depth = Depth});
}

void OpenableChest::OnTouch(const std::string&) {
    Player* p = GameState::PlayerInstance.get();
    // From frame 2 on there is no prompt and no second opening.
    if (!p || Frame > 1) return;
    p->TalkPrompt = talk::PromptUse;
    if (!InputState::ActionSpacePressed()) return;
    p->Velocity = fw::Vector2(0.0f, 0.0f);
    p->PoseTimer = 1.0f;
    Show(Clock(), OpeningFrame);
    GameState::PlaySound(cue::CueChestOpen, Position);
    InputState::ActionConsumed = true;
}

void OpenableChest::Update(const fw::GameTime& gameTime) {
    if (Frame > OpenFrame - 1) return;
    const int ms = FrameMs(gameTime);
    const bool opening = Frame >= OpeningFrame;
    // Halving the elapsed time makes the closed shimmer run at half speed; opening uses the full
    // time.
    if (!Advance(Clock(), opening ? OpeningPlay : BodySheet.Animation, opening ? ms : ms / 2)) return;
    if (Frame != OpenFrame) return;
    // Recorded when the coins come out, so that leaving while it opens keeps them for the next visit.
    RecordUsed();
    Burst();
}

void OpenableChest::Burst() const {
    fw::Random& random = GameState::SharedRandom;
    for (const openable_chest::CoinBatch& coins : openable_chest::Coins) {
        // The upper bound is excluded, so the batches give 3 to 9 and 9 to 14 coins, 12 to 23
        // together.
        const int n = random.Next(coins.Low, coins.High);
        for (int i = 0; i < n; ++i) {
            const float vx = static_cast<float>(random.Next(-9, 9));
            const float vy = static_cast<float>(random.Next(-10, -8));
            auto coin =
                std::make_shared<Pickup>(Position, fw::Vector2(vx, vy), coins.SizeClass, playertuning::PickupMoney);
            // Whole part 52 to 69 plus hundredths spreads the coins over many depths.
            const int whole = random.Next(52, 70);
            coin->Depth = static_cast<float>(whole) + static_cast<float>(random.Next(0, 100)) / 100.0f;
            GameState::Pickups.push_back(coin);
        }
    }
}

}  // namespace game
