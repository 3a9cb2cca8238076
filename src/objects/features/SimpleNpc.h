// An invisible talk spot: it never moves and draws nothing in play, offers the talk prompt while
// the player stands on it, and runs its dialogue scripts in turn, handing the script runner its
// talk position instead of its own. It may carry a proximity script that runs once.
#pragma once

#include <array>

#include "objects/LevelObject.h"
#include "objects/ObjectFileProperties.h"

namespace game {

class SimpleNpc : public LevelObject {
public:
    static const ObjectPropertyList& FileProperties();
    static constexpr int MaxScripts = 5;

    explicit SimpleNpc(fw::Vector2 position);

    void DrawPreview(fw::SpriteBatch& batch, fw::Vector2 at) override;
    // Play shows nothing of it; the editor shows its spot and, in pink, the point its scripts get.
    void DrawEditorMarks(fw::SpriteBatch& batch) override;
    void Update(const fw::GameTime& gameTime) override;
    void OnTouch(const std::string& axis) override;
    // A signpost's spot (its first script is a sign's line) is no character: the rooms whose people leave
    // keep it.
    bool IsSignpost() const;

    std::array<int, MaxScripts> ScriptIds{};
    bool Talking = false;
    bool AutoScriptDone = false;
    int AutoScriptId = 0;       // proximity script; 0 none
    int ScriptIndex = 0;        // next entry of ScriptIds
    int ScriptCount = 0;        // entries in use, 0..5
    fw::Vector2 TalkPosition;   // point handed to its scripts
    float TalkCooldown = 0.0f;  // ms; no prompt while 1 or more
    int AutoScriptRadius = 200;

private:
    void Talk();
};

}  // namespace game
