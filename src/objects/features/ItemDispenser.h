// An upgrade station: the first touch raises one of the player's maxima by one (health, energy or
// throwables, chosen by the per-kind vector's X: 0, 30 or 60), refills it, announces it and flashes
// the HUD's value. It is used once, and using it also uses up its counterparts in linked levels.
#pragma once

#include <string>
#include <vector>

#include "objects/LevelObject.h"
#include "objects/ObjectFileProperties.h"

namespace game {

class ItemDispenser : public LevelObject {
public:
    // What a room asks of its dispensers (level/RoomRules.h).
    struct Rules {
        std::vector<std::string> LinkedLevels;  // using one here uses up its counterpart in each of these
    };

    static const ObjectPropertyList& FileProperties();
    static constexpr int HealthRow = 0;  // the per-kind vector's X: upgrade and sprite row
    static constexpr int EnergyRow = 30;
    static constexpr int ThrowablesRow = 60;
    static constexpr int Frames = 6;
    // Its frames, a row per upgrade (the per-kind vector's X is the row's top, in sheet pixels),
    // drawn from their corners; its glow is the same frame, faint.
    static constexpr SpriteSheet BodySheet{
        .FrameWidth = 22, .FrameHeight = 30, .Animation = {.FrameMs = 50.0f, .Last = Frames - 1}};

    explicit ItemDispenser(fw::Vector2 position);

    bool UsedUpOnce() const override { return true; }
    void DrawPreview(fw::SpriteBatch& batch, fw::Vector2 at) override;
    void Draw(fw::SpriteBatch& batch) override;
    void DrawGlow(fw::SpriteBatch& batch, const GlowTextures& renderer) override;
    void Update(const fw::GameTime& gameTime) override;
    void OnTouch(const std::string& axis) override;

private:
    void Upgrade() const;
    // Its sheet from the row of its upgrade.
    SpriteSheet UpgradeRow() const { return BodySheet.WithFirst({0, static_cast<int>(Parameter.X)}); }
};

}  // namespace game
