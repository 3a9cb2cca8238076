/*
 * Animates and draws a spout from two sheets, the head on the object's own clock and the stream on
 * a second one. Update advances both; Draw picks row, place and stream frames from them and from
 * the pouring direction.
 */
#include "objects/features/AnimatedDecoration.h"

#include "fw/SpriteBatch.h"
#include "level/LevelKeys.h"
#include "names/AssetNames.h"
#include "names/KindNames.h"

namespace game {

AnimatedDecoration::AnimatedDecoration(fw::Vector2 position) {
    Kind = kind::KindAnimatedDecoration;
    Texture = LoadSheet(asset::AssetSpout);
    StreamTexture = LoadSheet(asset::AssetSpoutStream);
    Position = position;
    // A Y of -1 makes a new spout pour down.
    Parameter = fw::Vector2(0.0f, -1.0f);
    Size = fw::Vector2(64.0f, 72.0f);
    Depth = RandomDepth(60.0, 1000, 100.0);
}

void AnimatedDecoration::Update(const fw::GameTime& gameTime) {
    const int ms = FrameMs(gameTime);
    RunCycle(Stream, StreamSheet, ms);
    Advance(Clock(), HeadSheet, ms);
}

// The head, then three layers of the stream a third of its cycle apart.
void AnimatedDecoration::Draw(fw::SpriteBatch& batch) {
    const int x = static_cast<int>(Position.X);
    const int y = static_cast<int>(Position.Y);
    const bool down = PoursDown();
    const int row = down ? 0 : 1;
    DrawFrame(batch, Texture, HeadSheet, fw::Vector2(static_cast<float>(x), static_cast<float>(y + 4)), {Frame, row},
              {.Depth = Depth});
    // Against the head at y + 4, the stream starts 64 units lower when pouring down, or 192 higher
    // when pouring up.
    const fw::Vector2 at = down ? fw::Vector2(static_cast<float>(x), static_cast<float>(y + 68))
                                : fw::Vector2(static_cast<float>(x + 4), static_cast<float>(y - 188));
    // 15 frames over 3 layers give 5, so the layers are 0, 5 and 10 frames apart.
    const int apart = StreamSheet.Cycle.Frames / StreamLayers;
    for (int layer = 0; layer < StreamLayers; ++layer) {
        // Each layer lies 0.1 deeper in value than the one before, the first 0.1 above the head's.
        DrawFrame(batch, StreamTexture, StreamSheet, at, {StreamSheet.Cycle.FrameAt(Stream, apart * layer), row},
                  {.Depth = Depth + 0.1f * static_cast<float>(layer + 1)});
    }
}

void AnimatedDecoration::DrawPreview(fw::SpriteBatch& batch, fw::Vector2 at) {
    DrawFrame(batch, Texture, HeadSheet, at, 0, {.Depth = Depth});
}

const ObjectPropertyList& AnimatedDecoration::FileProperties() {
    static const ObjectPropertyList Properties{{
        objectfile::KeptVector(objectfile::VectorKept::Y)
            .Pressed(fw::Keys::R, edit::Negate())
            .ShowsText(panel::Line1, "Look: R"),
    }};
    return Properties;
}

}  // namespace game
