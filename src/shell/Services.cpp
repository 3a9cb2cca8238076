#include "shell/Services.h"

#include "editor/EditorModes.h"
#include "player/Player.h"
#include "shared/GameState.h"
#include "shared/MapHint.h"
#include "shared/PlayerFigures.h"
#include "shell/LootDrops.h"
#include "shell/SaveProgress.h"
#include "ui/Hud.h"
#include "ui/MapView.h"
#include "ui/PauseMenu.h"
#include "world/LevelObjectCatalog.h"

namespace game {

namespace {

// The timed hint's view of the map overlay the content load made.
class MapViewHint final : public MapHint {
public:
    bool MapOpen() const override {
        const std::shared_ptr<MapView> map = GameState::MapViewInstance;
        return map && map->IsOpen;
    }
    void SetMapZoom(float zoom) override {
        if (const std::shared_ptr<MapView> map = GameState::MapViewInstance) map->Zoom = zoom;
    }
    std::string OpenHint() const override { return MapView::OpenHint(); }
};

MapViewHint gMapViewHint;

Notices* HudNotices() { return GameState::HudInstance.get(); }

PlayerFigures FiguresOf(const Player& player) {
    return {player.Health, player.MaxHealth, player.MaxEnergy, player.MaxThrowables};
}

bool PlayerControlsLocked() {
    const std::shared_ptr<Player> player = GameState::PlayerInstance;
    if (!player || !player->ControlsLocked) return false;
    const std::shared_ptr<PauseMenu> menu = GameState::PauseMenuInstance;
    return !(menu && menu->IsOpen);
}

}  // namespace

void RegisterShellServices() {
    GameState::MapHintService = &gMapViewHint;
    GameState::LootServiceInstance = &LootDrops::Service();
    GameState::SaveServiceInstance = &SaveProgressService();
    GameState::HudNoticesLookup = &HudNotices;
    GameState::CatalogueKindMaker = &LevelObjectCatalog::Create;
    GameState::PlayerFiguresReading = &FiguresOf;
    GameState::ControlsLockedLookup = &PlayerControlsLocked;
    RegisterEditorModes(&GameEditorModes());
}

}  // namespace game
