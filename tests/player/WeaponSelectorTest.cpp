/*
 * Checks the weapon wheel: which gun the Left and Right keys put in the player's hand, how the
 * wheel opens, and what it draws. Neither Cycle nor Draw is handed a player, so the fixture
 * publishes a fresh one with two guns through the static MainGame::PlayerInstance. Keys travel
 * through the two static snapshots in InputState, and drawing is read back from a recording
 * SpriteBatch.
 */
#include <memory>

#include <gtest/gtest.h>

#include "fw/KeyboardState.h"
#include "fw/SpriteBatch.h"
#include "fw/Texture2D.h"
#include "player/AutoGun.h"
#include "player/BombGun.h"
#include "player/Player.h"
#include "player/ScatterGun.h"
#include "player/WeaponSelector.h"
#include "shared/InputState.h"
#include "shell/MainGame.h"

using fw::Keys;
using game::InputState;
using game::MainGame;

namespace {

class WeaponSelectorTest : public ::testing::Test {
protected:
    void SetUp() override {
        player = std::make_shared<game::Player>();
        MainGame::PlayerInstance = player;
        player->Weapons = {std::make_shared<game::ScatterGun>(), std::make_shared<game::AutoGun>()};
        selector.IconSheet = std::make_shared<fw::Texture2D>("icons", 288, 48);
        selector.WheelTexture = std::make_shared<fw::Texture2D>("wheel", 60, 32);
    }
    // Shifts the snapshots before the selector looks, so a key named in two calls running reads as
    // held, not as newly pressed.
    void Cycle(std::initializer_list<Keys> keys = {}) {
        InputState::PreviousKeyboardState = InputState::CurrentKeyboardState;
        InputState::CurrentKeyboardState = fw::KeyboardState(keys);
        selector.Cycle(fw::GameTime());
    }

    std::shared_ptr<game::Player> player;
    game::WeaponSelector selector;
};

TEST_F(WeaponSelectorTest, LeftAndRightWrapAndTheMiddleWeaponIsInHand) {
    player->CurrentWeapon = player->Weapons[1];
    Cycle();
    EXPECT_EQ(player->CurrentWeapon, player->Weapons[0]);  // the stored index, even without a press
    EXPECT_FALSE(player->ChargeAllowed);
    // Left from index 0 has nothing before it and wraps to the last of the two guns, index 1.
    Cycle({Keys::Left});
    EXPECT_EQ(selector.Index, 1);
    // An empty frame releases Left before the next press.
    Cycle();
    Cycle({Keys::Right});
    EXPECT_EQ(selector.Index, 0);
    EXPECT_EQ(player->CurrentWeapon, player->Weapons[0]);
}

TEST_F(WeaponSelectorTest, ListThatShrinksUnderTheIndexWrapsToItsStart) {
    selector.Index = 1;
    player->Weapons.pop_back();
    Cycle();
    EXPECT_EQ(selector.Index, 0);
    EXPECT_EQ(player->CurrentWeapon, player->Weapons[0]);
    player->Weapons.clear();
    // With no weapons left, a press must neither index the list nor divide by its size.
    Cycle({Keys::Right});
    fw::SpriteBatch batch(nullptr);
    batch.SetRecording(true);
    batch.Begin();
    selector.Scale = 4.0f;
    selector.Draw(batch);  // only the background, nothing indexed
    EXPECT_EQ(batch.Recorded().size(), 1u);
}

TEST_F(WeaponSelectorTest, OpensOverEightFramesAndDrawsThreeIconsWhenOpen) {
    for (int i = 0; i < 8; ++i) Cycle();
    EXPECT_FLOAT_EQ(selector.Scale, 4.0f);
    player->Energy = 1;
    player->Facing = -1;
    player->Position = {100.0f, 200.0f};
    fw::SpriteBatch batch(nullptr);
    batch.SetRecording(true);
    batch.Begin();
    selector.Draw(batch);
    const auto& draws = batch.Recorded();
    ASSERT_EQ(draws.size(), 4u);  // background and three icons (no dialogue font here)
    // The wheel sits at 100 + 32 and 200 - 20.
    EXPECT_EQ(draws[0].Position, fw::Vector2(132.0f, 180.0f));
    // Index 0 of two: weapons 1, 0, 1; the middle one highlighted; both red below 2 energy.
    EXPECT_EQ(draws[1].Source, fw::Rectangle(72, 0, 24, 24));
    // The scatter gun's column 1 gives x = 24 and the highlighted row y = 24; its neighbours' x =
    // 72 is column 3.
    EXPECT_EQ(draws[2].Source, fw::Rectangle(24, 24, 24, 24));
    EXPECT_EQ(draws[3].Source, fw::Rectangle(72, 0, 24, 24));
    EXPECT_EQ(draws[1].Color, fw::Color(255, 0, 0));
    EXPECT_EQ(draws[2].Color, fw::Color(255, 0, 0));
    EXPECT_EQ(draws[1].Effects, fw::SpriteEffects::FlipHorizontally);
    EXPECT_EQ(draws[1].Position, fw::Vector2(132.0f - 92.0f, 70.0f));
    player->Energy = 2;
    batch.ClearRecorded();
    selector.Draw(batch);
    // Exactly 2 energy is enough, so the red limit is strict.
    EXPECT_EQ(batch.Recorded()[1].Color, fw::Color(255, 255, 255));
}

TEST_F(WeaponSelectorTest, IconTable) {
    EXPECT_EQ(game::WeaponSelector::IconColumn(player->Weapons[0].get()), 1);
    game::BombGun bomb;
    EXPECT_EQ(game::WeaponSelector::IconColumn(&bomb), 2);
    EXPECT_EQ(game::WeaponSelector::RedBelow(&bomb), 8);
}

}  // namespace
