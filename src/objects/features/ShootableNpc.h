// A hovering character: a body with an animated strip below it that glides between three waypoints
// in both axes and bobs. It talks like the other characters (its prompt shows even with no script),
// and three hits of the charge gun bring it down in a burst of debris.
#pragma once

#include <array>
#include <memory>

#include "objects/LevelObject.h"
#include "objects/ObjectFileProperties.h"

namespace game {

class ShootableNpc : public LevelObject {
public:
    static const ObjectPropertyList& FileProperties();
    static constexpr int MaxScripts = 5;
    // Its pictures: the drone's body about its centre (a column and row per pose), and the strip of
    // its eyes from their corner (also their light in the glow layer).
    // Its body steps through four columns, or shows random ones while it talks.
    static constexpr SpriteSheet DroneBody{
        .FrameWidth = 40, .FrameHeight = 40, .Origin = {20.0f, 20.0f}, .Animation = {.FrameMs = 333.0f, .Last = 3}};
    static constexpr int StripFrames = 6;
    static constexpr SpriteSheet EyeStrip{
        .FrameWidth = 14, .FrameHeight = 6, .Animation = {.FrameMs = 62.0f, .Last = StripFrames - 1}};
    static constexpr float MaxGlide = 3.0f;  // per update, each axis
    static constexpr float GlideFactor = 0.05f;

    explicit ShootableNpc(fw::Vector2 position);

    void FinishReading(Level& level, LevelFileContext& context) override;
    void DrawPreview(fw::SpriteBatch& batch, fw::Vector2 at) override;
    void Draw(fw::SpriteBatch& batch) override;
    void DrawGlow(fw::SpriteBatch& batch, const GlowTextures& renderer) override;
    void Update(const fw::GameTime& gameTime) override;
    void OnTouch(const std::string& axis) override;
    // The charge gun's shot: three bring it down.
    void OnShot(Projectile& shot) override;
    ShotRole RoleForShots() const override { return ShotRole::ShootableCharacter; }

    std::shared_ptr<fw::Texture2D> StripSheet;
    std::array<fw::Vector2, 3> Waypoints{};  // flight targets
    std::array<int, 3> WaypointPoses{};      // body row taken on arrival
    std::array<int, MaxScripts> ScriptIds{};
    SheetClock Body;  // its frame is the body cell's column
    int Row = 1;      // body cell row
    int WaypointIndex = 0;
    float WaitTimer = 0.0f;  // updates to hover in place
    bool Talking = false;
    bool AutoScriptDone = false;
    int AutoScriptId = 0;
    int ScriptIndex = 0;
    int ScriptCount = 0;
    SheetClock Strip;  // the eyes' strip
    fw::Vector2 Bob;   // drawing offset; only Y changes
    float BobSpeed = 0.1f;
    fw::Vector2 Target;    // point it flies to
    fw::Vector2 PlacedAt;  // where the file or the editor put it: it flies about in play, the file keeps this
    // The editor carries its place, walk points and target with it.
    void EditorMoved(fw::Vector2 delta) override {
        for (fw::Vector2& p : Waypoints) p += delta;
        Target += delta;
        PlacedAt += delta;
    }
    // The walk points start at its place: without walk points in the file, it stays.
    void PlacedFromFile() override {
        Waypoints.fill(Position);
        PlacedAt = Position;
    }
    fw::Vector2 FilePosition() const override { return PlacedAt; }
    float TalkCooldown = 0.0f;
    int AutoScriptRadius = 200;
    int Health = 3;      // hits left
    int FacingLeft = 0;  // 1: drawn mirrored

private:
    void Talk();
    void Fly();
    void Wreck();
};

}  // namespace game
