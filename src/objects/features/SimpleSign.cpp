/*
 * Plays a looping sprite until the first touch clears Alive, the flag that its update, touch and
 * drawing all test.
 */
#include "objects/features/SimpleSign.h"

#include "fw/SpriteBatch.h"
#include "names/AssetNames.h"
#include "names/KindNames.h"
#include "names/TextNames.h"
#include "shared/GameState.h"
#include "shared/Notices.h"

namespace game {

SimpleSign::SimpleSign(fw::Vector2 position) {
    Kind = kind::KindSimpleSign;
    Position = position;
    Size = fw::Vector2(40.0f, 40.0f);
    Depth = RandomDepth(70.0, 100, 100.0);
    Texture = LoadSheet(asset::AssetNote);
}

void SimpleSign::Update(const fw::GameTime& gameTime) {
    if (Alive) Advance(Clock(), BodySheet, FrameMs(gameTime));
}

void SimpleSign::OnTouch(const std::string&) {
    // Keeps a further touch from showing the message twice.
    if (!Alive) return;
    if (Notices* hud = Notices::Current()) hud->ShowNotification(text::TextNote, fw::Color::White());
    // Cleared even when there is no notice display, so the note is used up either way.
    Alive = false;
}

void SimpleSign::Draw(fw::SpriteBatch& batch) {
    if (Alive) DrawPreview(batch, Position);
}

void SimpleSign::DrawPreview(fw::SpriteBatch& batch, fw::Vector2 at) {
    if (!Texture) return;
    // Shifts the sprite up and left: a note at (100, 100) is drawn from (88, 88).
    DrawFrame(batch, Texture, BodySheet, at - fw::Vector2(DrawInset, DrawInset), Frame, {.Depth = Depth});
}

}  // namespace game
