// A pickup placed in a level: throwables, health, money or energy in three sizes, floating gently in
// place until the player (or the vehicle he rides) touches it. Money stays collected for good; the
// other gifts come back whenever the level is read again.
#pragma once

#include "objects/LevelObject.h"
#include "objects/ObjectFileProperties.h"

namespace game {

class ItemGiver : public LevelObject {
public:
    static const ObjectPropertyList& FileProperties();
    // Placed from the preview: its gift; with the left Shift key (the click on the tile grid) it sits
    // 28 units into its tile.
    static std::shared_ptr<LevelObject> PlacedFromPreview(LevelObject& preview, fw::Vector2 at, Level& level,
                                                          const EditArrows& keys);
    static constexpr int LargeMoneyFrames = 7;
    // Its pictures about their centres: the pickups' sheet (a column per kind, a row per size) and
    // the large money's spin.
    static constexpr SpriteSheet PickupSheet{.FrameWidth = 18, .FrameHeight = 18, .Origin = {9.0f, 9.0f}};
    static constexpr SpriteSheet LargeMoneySheet{.FrameWidth = 24,
                                                 .FrameHeight = 24,
                                                 .Origin = {12.0f, 12.0f},
                                                 .Animation = {.FrameMs = 50.0f, .Last = LargeMoneyFrames - 1}};
    // The other gifts flip between their kind and its partner on the same clock, more slowly.
    static constexpr SheetAnimation FlipPlay{.FrameMs = 200.0f, .Last = 1};
    static constexpr float TimerRate = 0.7f;  // its clock runs at this share of the elapsed milliseconds
    static constexpr int BobPeriod = 60;      // updates
    static constexpr float BobStep = 0.05f;

    ItemGiver(int pickupSize, int pickupKind, fw::Vector2 position);

    void FinishReading(Level& level, LevelFileContext& context) override;
    bool UsedUpOnce() const override { return true; }
    void DrawPreview(fw::SpriteBatch& batch, fw::Vector2 at) override;
    void Draw(fw::SpriteBatch& batch) override;
    void Update(const fw::GameTime& gameTime) override;
    // Collects it, whichever pass (or the vehicle, with an empty axis) touches it first.
    void OnTouch(const std::string& axis) override;

    int PickupKind = 0;  // 0..7 in pairs: throwables, health, money, energy; the file keeps it
    int PickupSize = 0;  // 0 large, 1 medium, 2 small
    // The two kinds of a pair are the two frames of one gift: it shows the other one while this is
    // set (its animation, which leaves PickupKind as placed).
    bool ShowsPartner = false;
    int ShownKind() const { return ShowsPartner ? PartnerOf(PickupKind) : PickupKind; }
    static int PartnerOf(int kind);
    fw::Vector2 BobOffset;
    float BobCounter = 0.0f;

    // Box size of the size class: 64, 32 or 16 units square.
    void ApplySizeClass();

private:
    bool IsMoney() const;
    bool IsLargeMoney() const { return IsMoney() && PickupSize == 0; }
};

}  // namespace game
