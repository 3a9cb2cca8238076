// A hatch in the background, drawn with parallax. When the player comes near (or, in a room that
// leaves it to a boss, when the boss wakes it) it fades open, counts nine steps and lets one foe drop into the
// playfield; sand trickles from it once a second. Its count is its frame; its per-kind vector holds
// the closed picture (X) and the opening value (Y: -100 waiting, 0..1 opening, 1 open).
#pragma once

#include <memory>

#include "objects/LevelObject.h"
#include "objects/ObjectFileProperties.h"

namespace game {

class FoeWaveSpawner : public LevelObject {
public:
    // What a room asks of its hatches (level/RoomRules.h).
    struct Rules {
        // The player's approach wakes none: they wait for the boss, and their foes come out with
        // BossHallFoeHealth.
        bool WaitForTheBoss = false;
    };

    static const ObjectPropertyList& FileProperties();
    static constexpr float Waiting = -100.0f;
    static constexpr float OpeningStep = 0.005f;
    static constexpr int CountStepMs = 100;
    static constexpr int LastCount = 9;  // the foe leaves at this count
    // The hatch's sheets, drawn from their corners: the closed one a frame per variant, the opening
    // one a frame per count. The editor's marks are plain boxes about the points of its reach.
    static constexpr SpriteSheet HatchSheet{.FrameWidth = 32, .FrameHeight = 32};
    // Opening, it counts a frame of the opening sheet a step, and holds the last.
    static constexpr SpriteSheet OpenSheet =
        HatchSheet.WithAnimation({.FrameMs = CountStepMs, .Last = LastCount, .End = SheetEnd::Hold});
    static constexpr SpriteSheet MarkBox = PlainBox(16, 16, {8.0f, 8.0f});
    static constexpr int SandMs = 1000;
    static constexpr int NarrowPlayfield = 21;  // cells: no sideways parallax in a playfield this narrow
    static constexpr int LowPlayfield = 11;     // cells: no vertical parallax in a playfield this low
    static constexpr int BossHallFoeHealth = 11;

    explicit FoeWaveSpawner(fw::Vector2 position);

    bool UsedUpOnce() const override { return true; }
    void DrawPreview(fw::SpriteBatch& batch, fw::Vector2 at) override;
    void Draw(fw::SpriteBatch& batch) override;
    void DrawEditorMarks(fw::SpriteBatch& batch) override;  // its trigger points
    void Update(const fw::GameTime& gameTime) override;
    void OnTouch(const std::string&) override {}

    // Still waiting to open (what the boss looks for).
    bool Dormant() const { return Parameter.Y == Waiting; }
    // Starts opening (the boss wakes it).
    void Wake() { Parameter.Y = 0.0f; }
    // Shown open with its foe already gone: nothing more is released.
    void ShowOpen() {
        Show(Clock(), LastCount);
        Parameter.Y = 1.0f;
    }
    // The parallax shift it is drawn and releases its foe with.
    fw::Vector2 Offset() const;

    std::shared_ptr<fw::Texture2D> OpenTexture;
    // Drawn and releasing its foe shifted by the camera times this; only X is kept by the level file.
    fw::Vector2 ParallaxFactor{0.0f, 0.0f};
    int TriggerDepth = 300;
    int TriggerHalfWidth = 300;
    bool CuePlayed = false;

private:
    void WaitForPlayer();
    // Counts while it is open and its foe not yet out; the clock runs on either way.
    void Count(int ms, bool counting);
    void TrickleSand();
};

}  // namespace game
