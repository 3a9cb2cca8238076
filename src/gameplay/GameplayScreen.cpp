#include "gameplay/GameplayScreen.h"

#include "shell/MainGame.h"

namespace game {

std::shared_ptr<GameplayScreen> GameplayScreen::instance_;

std::shared_ptr<GameplayScreen> GameplayScreen::Instance(MainGame* game) {
    if (!instance_) instance_ = std::make_shared<GameplayScreen>(game);
    return instance_;
}

GameplayScreen::GameplayScreen(MainGame* owner) : Screen(owner) {}

void GameplayScreen::Update(const fw::GameTime&) {
    MainGame::GameplayIdle = false;
    MainGame::PlayRunning = true;
    MainGame::GameplayIdle = true;
}

void GameplayScreen::Draw(fw::SpriteBatch&) {}

}  // namespace game
