// A shutter 192, 256 or 320 tall that opens for a player coming near from its open side and closes
// again when he leaves; its frames step open and shut one per 80 ms. While closed it pushes him back.
#pragma once

#include "objects/LevelObject.h"
#include "objects/ObjectFileProperties.h"

namespace game {

class Shutter : public LevelObject {
public:
    static const ObjectPropertyList& FileProperties();
    static constexpr int OpenLeft = -1;
    static constexpr int OpenRight = 1;
    static constexpr float NearReach = 300.0f;
    // Its frames slide from open (0) to the closed frame of its height, and back.
    static constexpr SheetAnimation SlidePlay{.FrameMs = 80.0f, .End = SheetEnd::Hold};
    // Its sheets' frames from their corners, one sheet for each height of shutter.
    static constexpr SpriteSheet ShortSheet{.FrameWidth = 16, .FrameHeight = 80};
    static constexpr SpriteSheet MediumSheet{.FrameWidth = 16, .FrameHeight = 96};
    static constexpr SpriteSheet TallSheet{.FrameWidth = 16, .FrameHeight = 112};

    explicit Shutter(fw::Vector2 position);

    // It starts closed: at the closed frame of its height.
    void FinishReading(Level& level, LevelFileContext& context) override;

    void DrawPreview(fw::SpriteBatch& batch, fw::Vector2 at) override;
    void Draw(fw::SpriteBatch& batch) override;
    // Frame steps and the approach rules.
    void Update(const fw::GameTime& gameTime) override;
    // The door push rule while closed.
    void OnTouch(const std::string& axis) override;

    // The closed frame of a shutter of that height: 9, 11, or 13 for any height but 192 and 256.
    static int ClosedFrame(float height);

    std::shared_ptr<fw::Texture2D> MediumTexture;  // the 256-tall sheet (also for odd heights)
    std::shared_ptr<fw::Texture2D> TallTexture;    // the 320-tall sheet
    int Side = OpenRight;                          // any other value never opens it
    bool Closed = true;

    ShotRole RoleForShots() const override { return Closed ? ShotRole::ClosedShutter : ShotRole::None; }

private:
    void StepFrames(int ms);
    void Sound(const char* cue) const;
};

}  // namespace game
