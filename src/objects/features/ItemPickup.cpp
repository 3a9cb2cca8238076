#include "objects/features/ItemPickup.h"

#include "fw/SpriteBatch.h"
#include "level/LevelFileContext.h"
#include "level/LevelKeys.h"
#include "names/AcquiredItem.h"
#include "names/AssetNames.h"
#include "names/KindNames.h"
#include "objects/features/ItemGifts.h"

namespace game {

namespace {
namespace item_pickup {

constexpr fw::Vector2 DrawOffset(16.0f, 16.0f);  // the sprite is centred on the box

}  // namespace item_pickup
}  // namespace

ItemPickup::ItemPickup(fw::Vector2 position) {
    Kind = kind::KindNpcShop;
    Position = position;
    Size = fw::Vector2(32.0f, 32.0f);
    Depth = RandomDepth(70.0, 1000, 1000.0);
    Texture = LoadSheet(asset::AssetPlayerItemIcons);
    DeviceTexture = LoadSheet(asset::AssetItemDevice);
}

void ItemPickup::Update(const fw::GameTime& gameTime) {
    if (!Alive) return;
    if (Advance(Clock(), DeviceSheet, FrameMs(gameTime))) itemgifts::Sparkle(*this);
}

void ItemPickup::OnTouch(const std::string&) {
    // Both contact passes of a frame may touch it: the first takes it out of play.
    if (!Alive) return;
    Alive = false;
    itemgifts::Receive(ItemId, itemgifts::Source::Placed);
}

void ItemPickup::Draw(fw::SpriteBatch& batch) {
    if (!Alive) return;
    const fw::Vector2 at = Position + item_pickup::DrawOffset;
    if (ItemId == AcquiredItem::Teleporter) {  // draws its own animated strip
        if (DeviceTexture) DrawFrame(batch, DeviceTexture, DeviceSheet, at, Frame, {.Depth = Depth});
        return;
    }
    if (Texture) DrawFrame(batch, Texture, itemgifts::IconSheet, at, itemgifts::IconOf(ItemId), {.Depth = Depth});
}

void ItemPickup::DrawPreview(fw::SpriteBatch& batch, fw::Vector2 at) {
    if (!Texture) return;
    DrawFrame(batch, Texture, itemgifts::IconSheet, at + item_pickup::DrawOffset, 0, {.Depth = Depth});
}

namespace {
namespace item_pickup {

constexpr int RewardPreset = 100;  // the period sets it

// N: Up and Down by 1 (10 with Shift), the period sets the preset reward.
void RewardKeys(int& item, const EditArrows& k) {
    const int step = k.Shift ? 10 : 1;
    if (k.Up) item += step;
    if (k.Down) item -= step;
    if (k.Period) item = RewardPreset;
}

void GoneOnceAcquired(ItemPickup& i, LevelFileContext&) {
    if (objectfile::ItemAcquired(i.ItemId)) i.Alive = false;
}

}  // namespace item_pickup
}  // namespace

const ObjectPropertyList& ItemPickup::FileProperties() {
    static const ObjectPropertyList Properties{{
        ObjectProperty::Of(&ItemPickup::ItemId)
            .File(key::KeyShopItemId, Stored::Int)
            .ThenOnRead(item_pickup::GoneOnceAcquired)
            .Held(fw::Keys::N, item_pickup::RewardKeys)
            .Shows(panel::Line1, "Reward: "),
    }};
    return Properties;
}

}  // namespace game
