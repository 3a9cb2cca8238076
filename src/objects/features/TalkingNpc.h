// A character of the world: walks between three waypoints, waits there in a pose, and talks when the
// player stands next to it and presses the action input, running the next of its dialogue scripts.
// It can also carry a script that runs by itself the first time the player comes near. Scripts and
// dialogue actions find characters by their look and rewrite the fields below to move the story on.
#pragma once

#include <array>
#include <memory>

#include "names/StoryBeat.h"
#include "objects/LevelObject.h"
#include "objects/ObjectFileProperties.h"

namespace game {

class TalkingNpc : public LevelObject {
public:
    static const ObjectPropertyList& FileProperties();
    // Placed from the preview: standing at the click, its three walk points there too, in pose 0.
    static std::shared_ptr<LevelObject> PlacedFromPreview(LevelObject& preview, fw::Vector2 at, Level& level,
                                                          const EditArrows& keys);
    static constexpr int LookCount = 43;
    static constexpr int MaxScripts = 5;

    TalkingNpc();

    void DrawPreview(fw::SpriteBatch& batch, fw::Vector2 at) override;
    void Draw(fw::SpriteBatch& batch) override;
    void Update(const fw::GameTime& gameTime) override;
    // The talk prompt while the player stands in its box, and the talk on the action input.
    void OnTouch(const std::string& axis) override;

    std::array<fw::Vector2, 3> Waypoints{};  // walk targets; only X is used
    fw::Vector2 PlacedAt;  // where the file or the editor put it: it walks off in play, the file keeps this
    // The editor carries its place and walk points with it; a snap puts all of them on it.
    void EditorMoved(fw::Vector2 delta) override {
        for (fw::Vector2& p : Waypoints) p += delta;
        PlacedAt += delta;
    }
    void EditorSnapped(GridSnap) override {
        Waypoints.fill(Position);
        PlacedAt = Position;
    }
    // The walk points start at its place (a file may give only their X, for one who walks sideways).
    void PlacedFromFile() override {
        Waypoints.fill(Position);
        PlacedAt = Position;
    }
    fw::Vector2 FilePosition() const override { return PlacedAt; }
    std::array<int, 3> WaypointPoses{};       // pose taken on arriving at each waypoint
    std::array<int, MaxScripts> ScriptIds{};  // dialogue scripts run in turn
    float AnimFps = 6.0f;
    PlacedValue<float> PlacedAnimFps;  // as placed, which the file keeps: a conversation may slow AnimFps
    int Pose = 1;                      // animation row: 0 idle, 1 walk, 2 and up the look's own
    int Look = 0;                      // which character, 0..42
    int WaypointIndex = 0;
    float WaitTimer = 0.0f;  // updates to wait before walking on
    int Facing = 1;
    bool Talking = false;  // a conversation it started is showing
    bool AutoScriptDone = false;
    int AutoScriptId = 0;        // proximity script; 0 none
    int ScriptIndex = 0;         // next entry of ScriptIds
    int ScriptCount = 0;         // entries of ScriptIds in use, 0..5
    float TalkCooldown = 0.0f;   // ms before the prompt may return after a talk
    int AutoScriptRadius = 200;  // proximity square half side, world units
    bool HoldPose = false;       // draws the fixed hold cell instead of the animation
    // The stretch of the story in which it stands in its room: the room's set-up takes it out at any
    // other story value, so that one character stands in one place at a time (a room may hold him
    // twice, over two stretches).
    int FirstStory = StoryBeat::NewGame;
    int LastStory = StoryBeat::StoryEnded;
    bool StandsAt(int story) const { return story >= FirstStory && story <= LastStory; }

    // The sheet a look is drawn from: looks 6..9 share sheets 0..3.
    static int SheetOf(int look) { return look >= 6 && look <= 9 ? look - 6 : look; }

    // The look's sheet (SheetOf), loaded when the look is first drawn.
    const std::shared_ptr<fw::Texture2D>& Sheet();

private:
    void Talk();
    void StepAnimation(int ms);
    bool TalkingStance();
    void TryProximityScript();
    void Walk();

    std::shared_ptr<fw::Texture2D> sheet_;  // the look's sheet, loaded when first drawn
    int sheetLook_ = -1;
};

}  // namespace game
