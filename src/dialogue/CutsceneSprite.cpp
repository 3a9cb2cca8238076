#include "dialogue/CutsceneSprite.h"

namespace game {

CutsceneSprite::CutsceneSprite(int kind) : Kind(kind) {}

void CutsceneSprite::Update(const fw::GameTime&) {}

void CutsceneSprite::Draw(fw::SpriteBatch&) {}

}  // namespace game
