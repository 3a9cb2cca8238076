// A hovering character that always faces the player. Spoken to (or when the player first comes
// near) it fades a panel in beside itself, the conversation runs, the panel fades out, and it may
// then fly off beyond an edge of the playfield and stay there.
#pragma once

#include <array>
#include <memory>

#include "objects/LevelObject.h"
#include "objects/ObjectFileProperties.h"

namespace game {

class WanderingNpc : public LevelObject {
public:
    static const ObjectPropertyList& FileProperties();
    static constexpr int MaxScripts = 5;
    // Its pictures about their centres: the lantern's body (a column and row per pose), the panel it
    // opens, and the panel's beam in the glow layer, from the lantern's middle.
    // Its body blinks between two columns, or shows a random one while it talks.
    static constexpr SpriteSheet BodySheet{
        .FrameWidth = 18, .FrameHeight = 20, .Origin = {9.0f, 10.0f}, .Animation = {.FrameMs = 333.0f, .Last = 1}};
    static constexpr SpriteSheet PanelSheetCell{.FrameWidth = 32, .FrameHeight = 32, .Origin = {16.0f, 16.0f}};
    static constexpr SpriteSheet BeamGlowSheet{.WholeTexture = true, .Origin = {0.0f, 13.0f}};
    static constexpr float PanelReach = 176.0f;  // the panel and the script point stand this far in front
    static constexpr float OpenStep = 0.04f;     // panel level per update
    static constexpr float CloseStep = 0.02f;
    static constexpr float Closed = 0.01f;  // below this the panel counts as closed
    static constexpr int LeaveSpeedCap = 6;
    static constexpr float LeaveMargin = 100.0f;  // beyond the playfield's edge, world units

    explicit WanderingNpc(fw::Vector2 position);

    void FinishReading(Level& level, LevelFileContext& context) override;
    void DrawPreview(fw::SpriteBatch& batch, fw::Vector2 at) override;
    void Draw(fw::SpriteBatch& batch) override;
    void DrawGlow(fw::SpriteBatch& batch, const GlowTextures& renderer) override;
    void Update(const fw::GameTime& gameTime) override;
    void OnTouch(const std::string& axis) override;

    std::shared_ptr<fw::Texture2D> PanelSheet;
    std::array<fw::Vector2, 3> Waypoints{};  // flight targets
    std::array<int, 3> WaypointPoses{};      // body row taken on arrival
    std::array<int, MaxScripts> ScriptIds{};
    int SpeedCap = 3;  // largest horizontal speed per update
    SheetClock Body;   // its frame is the body cell's column
    int Row = 1;
    int WaypointIndex = 0;
    float WaitTimer = 0.0f;
    int Facing = 1;
    bool Talking = false;
    bool AutoScriptDone = false;
    int AutoScriptId = 0;
    int ScriptIndex = 0;
    int ScriptCount = 0;
    fw::Vector2 Bob;
    float BobSpeed = 0.1f;
    fw::Vector2 Target;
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
    float Cooldown = 0.0f;      // ms; above 0 while a proximity opening is pending
    fw::Vector2 ExitDirection;  // signs choose the side it leaves by; (0, 0) stays
    bool Appearing = false;     // panel opening
    float PanelLevel = 0.0f;    // 0..1
    bool Leaving = false;       // panel closing after a conversation
    int AutoScriptRadius = 350;

private:
    void Talk();
    void Open();
    void Close();
    void Fly();
    void LeaveThePlayfield();
};

}  // namespace game
