/*
 * Small adapters without state of their own answer the shared layer's interfaces. Those for the
 * map, the HUD and the controls lock look up the current object in GameState at every call, so
 * they can be registered before it exists and follow its replacement. RegisterShellServices puts
 * their addresses into GameState, where callers find them.
 */
#include "shell/Services.h"

#include "editor/EditorModes.h"
#include "player/Player.h"
#include "shared/ApplicationServices.h"
#include "shared/GameState.h"
#include "shared/MapHint.h"
#include "shell/LootDrops.h"
#include "shell/SaveProgress.h"
#include "ui/Hud.h"
#include "ui/MapView.h"
#include "ui/PauseMenu.h"
#include "world/LevelObjectCatalog.h"

namespace game {

namespace {
namespace services {

// The timed hint's view of the map overlay the content load made.
class MapViewHint final : public MapHint {
public:
    bool MapOpen() const override {
        const std::shared_ptr<MapView> map = GameState::MapViewInstance;
        return map && map->IsOpen;
    }
    void SetMapZoom(float zoom) override {
        // With no map view the zoom is dropped, not kept for a later one.
        if (const std::shared_ptr<MapView> map = GameState::MapViewInstance) map->Zoom = zoom;
    }
    std::string OpenHint() const override { return MapView::OpenHint(); }
};

// Not const, unlike the objects below, because SetMapZoom is a non-const member.
MapViewHint mapViewHint;

// The HUD's notices.
class HudNoticesSource final : public NoticesSource {
public:
    // Borrowed: null while there is no HUD, so fetch it anew rather than store it.
    Notices* HudNotices() const override { return GameState::HudInstance.get(); }
};

// The catalogue of every kind.
class CatalogueKindMaker final : public KindMaker {
public:
    std::shared_ptr<LevelObject> MakeKind(const std::string& kindName) const override {
        return LevelObjectCatalog::Create(kindName);
    }
};

class PlayerFieldsReader final : public PlayerFiguresReader {
public:
    PlayerFigures FiguresOf(const Player& player) const override {
        // Filled by position: the order here must match PlayerFigures.
        return {player.Health, player.MaxHealth, player.MaxEnergy, player.MaxThrowables};
    }
};

// The player's own lock, lifted while the pause menu is open over him.
class PlayerControlsLock final : public ControlsLock {
public:
    bool ControlsLocked() const override {
        const std::shared_ptr<Player> player = GameState::PlayerInstance;
        if (!player || !player->ControlsLocked) return false;
        const std::shared_ptr<PauseMenu> menu = GameState::PauseMenuInstance;
        // The player's flag itself stays set, so closing the menu brings the lock back without
        // anyone setting it again.
        return !(menu && menu->IsOpen);
    }
};

const HudNoticesSource ShownNotices;
const CatalogueKindMaker CatalogueKinds;
const PlayerFieldsReader PlayerFields;
const PlayerControlsLock PlayerLock;

}  // namespace services
}  // namespace

// GameState receives bare addresses, which is why the adapters are namespace-scope objects and not
// locals here.
void RegisterShellServices() {
    GameState::MapHintInstance = &services::mapViewHint;
    GameState::LootServiceInstance = &LootDrops::Service();
    GameState::SaveServiceInstance = &SaveProgressService();
    GameState::NoticesSourceInstance = &services::ShownNotices;
    GameState::KindMakerInstance = &services::CatalogueKinds;
    GameState::PlayerFiguresReaderInstance = &services::PlayerFields;
    GameState::ControlsLockInstance = &services::PlayerLock;
    RegisterEditorModes(&GameEditorModes());
}

}  // namespace game
