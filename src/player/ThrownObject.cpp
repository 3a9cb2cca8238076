#include "player/ThrownObject.h"

#include "shell/MainGame.h"

namespace game {

ThrownObject::ThrownObject() {
    Trail.fill(fw::Vector2(-100.0f, -100.0f));
    Spin = static_cast<float>(MainGame::SharedRandom.Next(30, 60));
    Depth = 69.0f - static_cast<float>(MainGame::SharedRandom.Next(100)) / 100.0f;
}

ThrownObject::~ThrownObject() = default;

void ThrownObject::Draw(fw::SpriteBatch&) {}

void ThrownObject::HitObjects(const std::string&) {}

void ThrownObject::HitTiles(const std::string&) {}

void ThrownObject::Update(const fw::GameTime&) {}

void ThrownObject::Detonate() {}

}  // namespace game
