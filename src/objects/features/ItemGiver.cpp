/*
 * Runs a floating gift from its placing to its collection. PickupSize sets the box through
 * ApplySizeClass, which has to be called again after each change of size, as the reading and
 * editing code here does. PickupKind stays as placed, while Update flips ShowsPartner, and both
 * Draw and OnTouch take the kind from ShownKind. Large money is the exception: it plays its own
 * spinning sheet and does not flip.
 */
#include "objects/features/ItemGiver.h"

#include "combat/EffectSupport.h"
#include "fw/SpriteBatch.h"
#include "level/LevelKeys.h"
#include "names/AssetNames.h"
#include "names/KindNames.h"
#include "player/Player.h"
#include "player/PlayerTuning.h"
#include "shared/GameState.h"

namespace game {

namespace {}

ItemGiver::ItemGiver(int pickupSize, int pickupKind, fw::Vector2 position)
    : PickupKind(pickupKind), PickupSize(pickupSize) {
    Kind = kind::KindItemGiver;
    Position = position;
    ApplySizeClass();
    const int whole = GameState::SharedRandom.Next(50, 66);
    // A whole part plus hundredths, so 57 and 25 give 57.25. The spread makes it unlikely that
    // overlapping gifts share a depth.
    Depth = static_cast<float>(whole + static_cast<double>(GameState::SharedRandom.Next(0, 100)) / 100.0);
    BobCounter = static_cast<float>(GameState::SharedRandom.Next(0, 120));
}

void ItemGiver::ApplySizeClass() {
    // Every size other than 0 and 1 gets the 16-unit box.
    const float side = PickupSize == 0 ? 64.0f : (PickupSize == 1 ? 32.0f : 16.0f);
    Size = fw::Vector2(side, side);
}

// A gift read from a file takes the box of its size class; givers of kinds 0, 1, 6 and 7 are not
// placed from a level file.
void ItemGiver::FinishReading(Level&, LevelFileContext&) {
    // The constructor sized the box before the file's values were read, so it is worked out again
    // from the size now held.
    ApplySizeClass();
    if (PickupKind == 0 || PickupKind == 1 || PickupKind == 6 || PickupKind == 7) Alive = false;
}

// Even kinds step up and the rest step down, so 4 gives 5 and 5 gives 4. Applying it twice returns
// the original kind; it expects 0 to 7.
int ItemGiver::PartnerOf(int kind) {
    const bool first = kind == 0 || kind == 2 || kind == 4 || kind == 6;
    return first ? kind + 1 : kind - 1;
}

bool ItemGiver::IsMoney() const {
    // Tests the placed kind against both halves of the pair, so the flip does not affect the
    // answer.
    return PickupKind == playertuning::PickupMoney || PickupKind == playertuning::PickupMoney + 1;
}

void ItemGiver::OnTouch(const std::string&) {
    if (!Alive) return;
    if (IsMoney()) RecordUsed();
    Alive = false;
    // Passes the kind on show at that moment, which may be the partner, so CollectPickup has to
    // accept either kind of a pair.
    if (GameState::PlayerInstance) GameState::PlayerInstance->CollectPickup(ShownKind(), PickupSize);
}

void ItemGiver::Update(const fw::GameTime& gameTime) {
    // At a rate of 0.7 a 200 ms picture stays up for about 286 ms of real time.
    const float ms = TimerRate * static_cast<float>(FrameMs(gameTime));
    if (IsLargeMoney())
        Advance(Clock(), LargeMoneySheet, ms);
    else if (StepDue(Clock(), FlipPlay, ms))
        ShowsPartner = !ShowsPartner;
    // The float counts updates, not milliseconds, so TimerRate does not touch it. Up to a count of
    // 30 the offset moves by -0.05 each update, above that by +0.05, and 61 wraps to 0. Only the
    // picture moves; Position and the box stay put.
    BobCounter += 1.0f;
    if (BobCounter > static_cast<float>(BobPeriod)) BobCounter = 0.0f;
    BobOffset.Y += BobCounter <= static_cast<float>(BobPeriod / 2) ? -BobStep : BobStep;
}

void ItemGiver::DrawPreview(fw::SpriteBatch& batch, fw::Vector2 at) {
    const float half = Size.X / 2.0f;
    // Uses the placed kind and the common sheet, even for large money.
    DrawFrame(batch, fx::RegistryTexture(asset::AssetPickupSheet), PickupSheet, at + fw::Vector2(half, half),
              {PickupKind, PickupSize}, {.Depth = Depth});
}

void ItemGiver::Draw(fw::SpriteBatch& batch) {
    if (!Alive) return;
    const float half = Size.X / 2.0f;
    // The sheets draw about their centres, so half the box is added: 32 units for a large gift.
    const fw::Vector2 at = Position + BobOffset + fw::Vector2(half, half);
    if (IsLargeMoney()) {
        DrawFrame(batch, fx::RegistryTexture(asset::AssetLargeMoney), LargeMoneySheet, at, Frame, {.Depth = Depth});
        return;
    }
    DrawFrame(batch, fx::RegistryTexture(asset::AssetPickupSheet), PickupSheet, at, {ShownKind(), PickupSize},
              {.Depth = Depth});
}

namespace {
namespace item_giver {

constexpr int LastPickupKind = 7;  // four pairs: throwables, health, money, energy
constexpr int LastPickupSize = 2;

// G: Right and Left step the gift by a pair, Up and Down its size; each wraps round.
void GiftKeys(ItemGiver& g, const EditArrows& k) {
    // Steps of two pass from pair to pair: 6 goes to 8 and wraps to 0, while 0 goes to -2 and
    // wraps to 6.
    if (k.Right) g.PickupKind += 2;
    if (k.Left) g.PickupKind -= 2;
    if (k.Up) g.PickupSize -= 1;
    if (k.Down) g.PickupSize += 1;
    if (g.PickupKind < 0) g.PickupKind = LastPickupKind - 1;
    if (g.PickupKind > LastPickupKind) g.PickupKind = 0;
    if (g.PickupSize > LastPickupSize) g.PickupSize = 0;
    if (g.PickupSize < 0) g.PickupSize = LastPickupSize;
    g.ApplySizeClass();
}

}  // namespace item_giver
}  // namespace

const ObjectPropertyList& ItemGiver::FileProperties() {
    static const ObjectPropertyList Properties{{
        ObjectProperty::Of(&ItemGiver::PickupSize)
            .File(key::KeyGiverSize, Stored::Int)
            .Held(fw::Keys::G, item_giver::GiftKeys)
            .AlsoOnThePreview()
            .ShowsText(panel::Line1, "Gift: G with the arrows"),
        ObjectProperty::Of(&ItemGiver::PickupKind).File(key::KeyGiverItem, Stored::Int),
    }};
    return Properties;
}

std::shared_ptr<LevelObject> ItemGiver::PlacedFromPreview(LevelObject& preview, fw::Vector2 at, Level&,
                                                          const EditArrows& keys) {
    constexpr float TileInset = 28.0f;
    const auto* giver = dynamic_cast<const ItemGiver*>(&preview);
    const fw::Vector2 place = keys.LeftShift ? at + fw::Vector2(TileInset, TileInset) : at;
    // A preview that is not an ItemGiver yields size 0 and kind 0. With left Shift, a click at
    // 100, 100 places the gift at 128, 128.
    return std::make_shared<ItemGiver>(giver ? giver->PickupSize : 0, giver ? giver->PickupKind : 0, place);
}

}  // namespace game
