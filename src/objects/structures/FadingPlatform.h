// A small one-way ledge that collapses after being stood on: it flashes, gives way with a sound,
// falls away fading with fading copies above it, blinks a ghost at its home and is back there, solid,
// 181 frames after the first landing.
#pragma once

#include "objects/LevelObject.h"
#include "objects/ObjectFileProperties.h"

namespace game {

class FadingPlatform : public LevelObject {
public:
    explicit FadingPlatform(fw::Vector2 position);
    static const ObjectPropertyList& FileProperties();
    // A click of the level-object editor places a second one just right of the first.
    static void AfterPlacing(const LevelObject& placed, Level& level);

    void DrawPreview(fw::SpriteBatch& batch, fw::Vector2 at) override;
    void Draw(fw::SpriteBatch& batch) override;
    // The collapse count after the first landing: sound, give way, fall, return.
    void Update(const fw::GameTime& gameTime) override;
    // The one-way landing while it is solid; the first one starts the count.
    void OnTouch(const std::string& axis) override;

    static constexpr int Solid = 1;
    static constexpr int Collapsed = 2;
    static constexpr int CollapseCueCount = 20;
    static constexpr int GiveWayCount = 30;  // from this count it no longer holds him
    static constexpr int ReturnCount = 181;
    static constexpr float FallStep = 10.0f;  // per frame from the count after giving way

    fw::Vector2 Home;  // where the ledge returns to
    // The editor carries its home along.
    void EditorMoved(fw::Vector2 delta) override { Home += delta; }
    void PlacedFromFile() override { Home = Position; }  // the file keeps its home as its place
    // It falls away in play; the file keeps its home.
    fw::Vector2 FilePosition() const override { return Home; }
    int State = Solid;
    int CollapseTimer = 0;  // frames since the first landing; 0 while untouched

private:
    void DrawFrame(fw::SpriteBatch& batch, fw::Vector2 at, int frame, int alpha, float depth) const;
};

}  // namespace game
