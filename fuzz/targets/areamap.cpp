// The area-map file: its rooms read, then the map view centred on the current and objective rooms
// and the map drawn, with every room visited.
#include "world/AreaMap.h"

#include "FuzzSupport.h"
#include "FuzzTarget.h"
#include "fw/SpriteBatch.h"
#include "progress/ProgressRecord.h"
#include "shell/MainGame.h"
#include "ui/MapView.h"

EMBER_FUZZ_TARGET(areamap) {
    using game::MainGame;
    fuzz::ResetGameState();
    const std::string path = fuzz::WriteScratchFile("areamap.tmx", data, size);
    auto map = std::make_shared<game::AreaMap>(path);
    for (const game::MapRoom& room : map->Rooms)
        if (room.Name) MainGame::ProgressRecordInstance->VisitedLevels.push_back(*room.Name);
    MainGame::AreaMapInstance = map;
    game::MapView view;
    view.CentreOnRooms();
    view.Step(16, fw::Vector2(0.0f, 0.0f), false, std::nullopt);
    fw::SpriteBatch batch(nullptr);
    batch.Begin();
    map->Draw(batch, view.BlinkTimer);
    view.Draw(batch);
    batch.End();
    MainGame::AreaMapInstance.reset();
    return 0;
}
