// A level file, read the way a level load reads it: the player placed at its start cell and at
// each kind of entry, the camera snapped onto him inside the playfield, and the tile layers drawn
// around him into a recording batch. Fast, for the reader itself; levelplay plays the level.
#include "level/Level.h"

#include "FuzzSupport.h"
#include "FuzzTarget.h"
#include "fw/SpriteBatch.h"
#include "fw/Texture2D.h"
#include "player/Player.h"
#include "shared/Camera.h"
#include "shell/MainGame.h"
#include "world/LevelEntry.h"
#include "world/LevelReader.h"

EMBER_FUZZ_TARGET(level) {
    using game::MainGame;
    fuzz::ResetGameState();
    static const bool Tilesets = [] {
        for (auto& texture : MainGame::TilesetTextures) texture = std::make_shared<fw::Texture2D>("tiles", 960, 960);
        return true;
    }();
    (void)Tilesets;
    const std::string path = fuzz::WriteScratchFile("fuzz.tmx", data, size);
    std::shared_ptr<game::Level> level = game::LevelReader::LoadFile("fuzz", path);
    if (!level) return 0;
    MainGame::CurrentLevel = level;
    game::Player& player = *MainGame::PlayerInstance;
    game::Camera& camera = *MainGame::CameraInstance;
    fw::SpriteBatch batch(nullptr);
    for (int entry : {game::LevelEntry::EntryRespawn, 1, 2, 30, 35, game::LevelEntry::EntryWarp, 50, 53,
                      game::LevelEntry::EntryDrop}) {
        game::LevelEntry::PlaceAtStartCell(*level, player);
        game::LevelEntry::PlaceAtEntry(*level, player, entry);
        camera.SetView(player.Position, 1.0f);
        camera.Update(player.Position);
        batch.Begin();
        level->DrawTiles(batch);
        batch.End();
        batch.ClearRecorded();
    }
    MainGame::CurrentLevel.reset();
    return 0;
}
