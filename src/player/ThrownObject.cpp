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

void ThrownObject::WakeRestingOn(fw::Vector2 blockTopLeft) {
    const fw::Rectangle band(static_cast<int>(blockTopLeft.X) - 8, static_cast<int>(blockTopLeft.Y) - 16, 80, 32);
    for (size_t i = 0; i < MainGame::ThrownObjects.size(); ++i) {
        ThrownObject& bomb = *MainGame::ThrownObjects[i];
        if (!bomb.Resting) continue;
        if (!band.Contains(static_cast<int>(bomb.Position.X), static_cast<int>(bomb.Position.Y))) continue;
        bomb.Velocity = fw::Vector2(0.0f, 0.0f);
        bomb.Resting = false;
    }
}

}  // namespace game
