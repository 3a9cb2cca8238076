// An unseen starter of a chase: when the player walks into its trigger square it launches a band
// across the playfield; when he reaches its reset square every band is gone. A band that reaches
// that square stops there. Its per-kind vector is the velocity of the bands it launches.
#pragma once

#include "objects/LevelObject.h"
#include "objects/ObjectFileProperties.h"

namespace game {

class TouchSpawner : public LevelObject {
public:
    static const ObjectPropertyList& FileProperties();
    // Placed from the preview: its trigger and reset squares to the right of the click.
    static std::shared_ptr<LevelObject> PlacedFromPreview(LevelObject& preview, fw::Vector2 at, Level& level,
                                                          const EditArrows& keys);
    static constexpr int SquareSize = 192;
    static constexpr int CooldownFrames = 300;

    explicit TouchSpawner(fw::Vector2 position);

    static constexpr float WorldLimit = 1048576.0f;  // world units a square or spawn line may lie out
    static constexpr float SpeedLimit = 64.0f;       // world units per frame a band may move

    // Squares and spawn line far outside any world, or a band faster than a cell a frame, are
    // brought back into range, with one log line.
    void FinishReading(Level& level, LevelFileContext& context) override;
    void DrawPreview(fw::SpriteBatch& batch, fw::Vector2 at) override;
    void DrawEditorMarks(fw::SpriteBatch& batch) override;
    void Update(const fw::GameTime& gameTime) override;
    void OnTouch(const std::string&) override {}

    fw::Rectangle TriggerSquare() const;
    fw::Rectangle ResetSquare() const;

    fw::Vector2 TriggerPoint;  // corner of the trigger square
    fw::Vector2 ResetPoint;    // corner of the reset square
    // X: where a vertical band starts; Y: where a horizontal one does. Its position when made: one
    // the editor puts down starts its bands where it stands, one read from a file that gives no
    // spawn line (made at the origin, then placed) at the origin.
    fw::Vector2 SpawnPoint;
    // The editor carries its band origin with it.
    void EditorMoved(fw::Vector2 delta) override { SpawnPoint += delta; }
    int Cooldown = 0;  // frames before it launches again

private:
    void LaunchBand() const;
};

}  // namespace game
