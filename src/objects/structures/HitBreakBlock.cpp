#include "objects/structures/HitBreakBlock.h"

#include "combat/TumblingDebris.h"
#include "fw/ContentManager.h"
#include "fw/SpriteBatch.h"
#include "level/KindNames.h"
#include "level/Level.h"
#include "objects/SolidBlockContact.h"
#include "shell/AssetNames.h"
#include "shell/CueNames.h"
#include "shell/ItemRecord.h"
#include "shell/MainGame.h"
#include "shell/ProgressRecord.h"

namespace game {

namespace {

struct Piece {
    int Width;
    int Height;
    int Kind;       // with the sheet row 0
    int OtherKind;  // with any other row
};
constexpr Piece Pieces[] = {{24, 32, 70, 230}, {24, 24, 71, 231}, {28, 20, 72, 232}, {28, 28, 73, 233},
                            {20, 20, 74, 234}, {20, 24, 75, 235}, {28, 28, 76, 236}, {24, 24, 77, 237},
                            {24, 16, 78, 238}, {16, 16, 79, 239}};

float NextF(int low, int high) { return static_cast<float>(MainGame::SharedRandom.Next(low, high)); }

}  // namespace

HitBreakBlock::HitBreakBlock(fw::Vector2 position) {
    Kind = kind::KindHitBreakBlock;
    Position = position;
    Size = fw::Vector2(64.0f, 64.0f);
    Depth = static_cast<float>(75.0 + MainGame::SharedRandom.Next(1000) / 1000.0);
    if (MainGame::Content) Texture = MainGame::Content->LoadTexture(asset::AssetHitBreakBlock);
}

void HitBreakBlock::DrawPreview(fw::SpriteBatch& batch, fw::Vector2 at) {
    batch.Draw(Texture, at - fw::Vector2(4.0f, 0.0f), fw::Rectangle(FrameWidth * Frame, 0, FrameWidth, FrameHeight),
               fw::Color::White(), 0.0f, fw::Vector2(0.0f, 0.0f), 4.0f, fw::SpriteEffects::None, Depth);
}

void HitBreakBlock::Draw(fw::SpriteBatch& batch) {
    if (!Alive) return;
    batch.Draw(Texture, Position - fw::Vector2(4.0f, 0.0f),
               fw::Rectangle(FrameWidth * Frame, static_cast<int>(Parameter.Y), FrameWidth, FrameHeight),
               fw::Color::White(), 0.0f, fw::Vector2(0.0f, 0.0f), 4.0f, fw::SpriteEffects::None, Depth);
}

void HitBreakBlock::Update(const fw::GameTime&) {
    if (!Alive || Frame <= BreakAfter) return;
    if (ProgressRecord* record = MainGame::ProgressRecordInstance.get()) {
        const Level* level = MainGame::CurrentLevel.get();
        record->UsedObjects.emplace_back(level ? level->Name : std::string(), Kind, Position);
    }
    MainGame::PlaySound(cue::CueBlockBreak, Position);
    Alive = false;
    const bool firstSet = static_cast<int>(Parameter.Y) == 0;
    for (const Piece& piece : Pieces) {
        const float ox = NextF(12, 52);
        const float oy = NextF(12, 52);
        const float vx = NextF(-100, 100) / 10.0f;
        const float vy = NextF(-40, -30) / 10.0f;
        const float spin = NextF(-18, 18);
        const float depth = NextF(62, 70) + NextF(0, 100) / 100.0f;
        MainGame::Debris.push_back(std::make_shared<TumblingDebris>(Position + fw::Vector2(ox, oy), fw::Vector2(vx, vy),
                                                                    piece.Width, piece.Height, spin, depth,
                                                                    firstSet ? piece.Kind : piece.OtherKind));
    }
}

void HitBreakBlock::OnTouch(const std::string& axis) {
    if (!Alive) return;
    SolidBlockContact::Apply(axis, Position);
}

}  // namespace game
