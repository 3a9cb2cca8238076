#include "objects/structures/DropEntrance.h"

#include "level/KindNames.h"
#include "level/Level.h"
#include "player/Player.h"
#include "shell/CueNames.h"
#include "shell/InputState.h"
#include "shell/LevelNames.h"
#include "shell/MainGame.h"

namespace game {

DropEntrance::DropEntrance(fw::Vector2 position) {
    Kind = kind::KindDropEntrance;
    Position = position;
    Size = fw::Vector2(64.0f, 64.0f);
    Depth = 60.0f + static_cast<float>(MainGame::SharedRandom.Next(1000)) / 200.0f;
}

void DropEntrance::OnTouch(const std::string&) {
    if (!InputState::DownPressed() || !MainGame::PlayerInstance) return;
    MainGame::PlaySound(cue::CuePlayerStep, Position);
    MainGame::PlayerInstance->Scripted = true;
}

void DropEntrance::Update(const fw::GameTime&) {
    Player* p = MainGame::PlayerInstance.get();
    if (!p || !p->Scripted) return;
    const int px = static_cast<int>(p->Position.X);
    const int x = static_cast<int>(Position.X) + 20;
    if (px > x) {
        p->Position.X -= 1.0f;
    } else if (px < x) {
        p->Position.X += 1.0f;
    } else if (p->Position.Y < Position.Y + 4.0f) {
        p->Position.Y += 1.0f;
    } else {
        const bool marked = MainGame::CurrentLevel &&
                            MainGame::CurrentLevel->Name.find(levelname::LevelNamePartDropSite) != std::string::npos;
        MainGame::NextLevelName = marked ? levelname::LevelNameDropFirst : levelname::LevelNameDropSecond;
        MainGame::SwitchPending = true;
        MainGame::NextEntryId = DropEntryId;
    }
}

}  // namespace game
