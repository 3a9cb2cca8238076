#include "objects/structures/JetVent.h"

#include "combat/EffectSupport.h"
#include "fw/SpriteBatch.h"
#include "level/GlowTextures.h"
#include "names/KindNames.h"

namespace game {

JetVent::JetVent(fw::Vector2 position) : JetVentBase(position, kind::KindKeyProximityObject) {}

// Dying down usually returns it to idle by its frames first; a step that comes sooner does it here.
void JetVent::StepPhaseClock(float ms) {
    PhaseTimer += ms;
    if (!(PhaseTimer > PhaseStepMs)) return;
    PhaseTimer = 0.0f;
    if (++Phase > PhaseDyingDown) Phase = PhaseIdle;
}

void JetVent::DrawGlow(fw::SpriteBatch& batch, const GlowTextures& renderer) {
    DrawFrame(batch, renderer.ProximityGlow, GlowSheet, Position + fw::Vector2(2.0f, -36.0f), Vent.Frame,
              {.Colour = fx::GlowWhite(255), .Depth = Depth});
}

}  // namespace game
