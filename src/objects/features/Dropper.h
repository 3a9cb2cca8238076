// A conveyor column: at a fixed rhythm it lets a small platform out at one end, which travels along
// the column at the column's speed and carries whoever stands on it. The level reader fills the
// column with platforms, so it starts already in motion.
#pragma once

#include "objects/LevelObject.h"
#include "objects/ObjectFileProperties.h"

namespace game {

class Dropper : public LevelObject {
public:
    static const ObjectPropertyList& FileProperties();
    static constexpr int TickMs = 500;      // one step of the rhythm
    static constexpr int StripFrames = 14;  // the scrolling strip's frames
    // The strip steps a frame each time it has scrolled a tile, forwards or backwards as it runs.
    static constexpr SpriteSheet StripSheet{
        .FrameWidth = 12, .FrameHeight = 14, .Animation = {.Last = StripFrames - 1}};
    static constexpr float ScrollWrap = 4.0f;
    static constexpr float StripStep = 56.0f;  // world units between strip tiles
    // Most objects one dropper places in its column when the level is read.
    static constexpr int MaxDroppedObjects = 256;
    static constexpr float SpeedLimit = 64.0f;  // world units per frame a platform may travel

    explicit Dropper(fw::Vector2 position);

    void DrawPreview(fw::SpriteBatch& batch, fw::Vector2 at) override;
    void Draw(fw::SpriteBatch& batch) override;
    void Update(const fw::GameTime& gameTime) override;
    void OnTouch(const std::string&) override {}
    // Places its column of platforms along its height, each appended to the level's objects.
    void FinishReading(Level& level, LevelFileContext& context) override;

    // World units between the platforms the level reader places: the period scaled by the speed's
    // factor, in whole ticks of 64 units. 0 or less places none.
    long long PrefillSpacing() const;

    int DropCount = 0;  // ticks since the last wrap
    int Period = 10;    // ticks per cycle
    int DropAt = 1;     // the tick of the cycle that lets a platform out
    int TickTimer = 0;  // milliseconds toward the next tick
    float Scroll = 0.0f;

private:
    // A platform at the column's entry end (the top when it runs down).
    std::shared_ptr<LevelObject> MakePlatform() const;
    void DrawColumn(fw::SpriteBatch& batch, fw::Vector2 at) const;
};

}  // namespace game
