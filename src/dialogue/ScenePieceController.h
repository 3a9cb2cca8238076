// The staged scene of one level: it darkens the view, clears the level's scenery, decorations and
// cut-scene sprites, sets out a crowd, three actors and two walkers before a painted backdrop, lets the
// view brighten with particles drifting across it, and once an outer actor is on its mark counts the
// steps of the figure on the stage, which start the scene's talk and wait for it to end.
#pragma once

#include <memory>

#include "objects/LevelObject.h"

namespace game {

class ScenePieceController : public LevelObject {
public:
    static constexpr int NotStarted = -6;  // the step waits here for an actor
    static constexpr int FirstStep = -5;
    static constexpr int TalkStep = 4;   // the scene's talk starts at this step
    static constexpr int LoopFrom = 12;  // while the talk goes on, the figure loops back here
    static constexpr int LoopAt = 19;
    static constexpr int LastStep = 20;
    static constexpr int StepMs = 151;
    static constexpr int SceneScript = 693;

    explicit ScenePieceController(fw::Vector2 position);

    void Update(const fw::GameTime& gameTime) override;
    void Draw(fw::SpriteBatch& batch) override;
    bool DrawnOffView() const override { return true; }  // its veil and backdrop cover the view
    // Once the scene is set: the hall's four lamps and the two shafts of light on the stage.
    void DrawGlow(fw::SpriteBatch& batch, const GlowTextures& renderer) override;

    std::shared_ptr<fw::Texture2D> BackLayer;
    std::shared_ptr<fw::Texture2D> FrontLayer;
    std::shared_ptr<fw::Texture2D> FigureSheet;
    std::shared_ptr<fw::Texture2D> LampGlow;
    std::shared_ptr<fw::Texture2D> WideBeamGlow;
    std::shared_ptr<fw::Texture2D> NarrowBeamGlow;
    float Darkness = 0.0f;  // 0..1
    int State = 0;          // 0 darkening, 1 the scene is set
    int Step = NotStarted;
    float StepTimer = 0.0f;  // ms toward the figure's next step

private:
    void BuildScene();
    void AddParticles(int ms);
    void CountSteps(int ms);
};

}  // namespace game
