// The fragment of the fused shell's ring: the common foe bullet with its long trail always on, its
// own sheet and a lighter hit.
#pragma once

#include "combat/FoeBullet.h"

namespace game {

class ShellFragment : public FoeBullet {
public:
    static constexpr int FragmentDamage = 2;

    ShellFragment(fw::Vector2 position, fw::Vector2 velocity);

    // The glow layer knows the common bullet by its exact class; the fragment adds no light.
    void DrawGlow(fw::SpriteBatch& batch, const GlowTextures& renderer) override;
};

}  // namespace game
