// A raft that drifts by its velocity only while the player rides it. Ridden into a solid cell or
// another raft it throws him up and drops; dropping onto a solid cell it explodes. Left alone after a
// ride it beeps faster and faster and explodes. An exploded raft blinks back at its home and is idle
// there again 140 frames later.
#pragma once

#include "objects/LevelObject.h"
#include "objects/ObjectFileProperties.h"

namespace game {

class EffectPlatform : public LevelObject {
public:
    static const ObjectPropertyList& FileProperties();
    explicit EffectPlatform(fw::Vector2 position);

    void PlacedFromFile() override { Home = Position; }  // where the file put it

    void DrawPreview(fw::SpriteBatch& batch, fw::Vector2 at) override;
    void Draw(fw::SpriteBatch& batch) override;
    // Countdown, return, drift or drop, then the collisions while ridden or dropping.
    void Update(const fw::GameTime& gameTime) override;
    // The one-way landing while idle or ridden: he rides it.
    void OnTouch(const std::string& axis) override;
    // The burst, its sound and debris; exploded until it returns home.
    void Explode();

    static constexpr int Idle = 0;
    static constexpr int Ridden = 2;  // at each landing; one less per frame
    static constexpr int Dropping = 10;
    static constexpr int Exploded = -140;     // counts up to the return
    static constexpr int ExplodeCount = 240;  // idle frames after a ride before it explodes
    static constexpr float Width = 140.0f;
    static constexpr float Height = 44.0f;

    std::shared_ptr<fw::Texture2D> IndicatorTexture;
    fw::Vector2 Home;  // where it returns after an explosion
    // The file keeps its home; the editor carries it along.
    void EditorMoved(fw::Vector2 delta) override { Home += delta; }
    fw::Vector2 FilePosition() const override { return Home; }
    fw::Vector2 SavedVelocity{-1.0f, 0.0f};  // the velocity at the last landing
    int State = Idle;
    bool SoundReady = true;  // the landing sound plays at the next landing
    int IdleCount = 0;       // frames since the rider left; 0 after an explosion

private:
    void CountDown();
    void Move(int ms);
    // The raft's box against the solid cells around it; on one it drops, or explodes when dropping.
    // Answers false once it has exploded (nothing more is tested in that frame).
    bool HitCells(bool vertical);
    void HitOtherRafts();
    void StartDrop();
    bool FellOutOfPlayfield() const;
    fw::Rectangle Box() const;
    void DrawAt(fw::SpriteBatch& batch, fw::Vector2 at, int bodyRow, int arrowColumn, fw::Vector2 velocity) const;
};

}  // namespace game
