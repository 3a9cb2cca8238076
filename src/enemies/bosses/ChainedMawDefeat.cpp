// The conveyor hall's boss: contact, its defeat (which ends every other foe, stops the conveyors and
// breaks the arena section it hangs beside) and its drawing.
#include <cmath>

#include "combat/EffectSupport.h"
#include "enemies/LevelFoes.h"
#include "enemies/bosses/ChainedMaw.h"
#include "enemies/contact/FallingCrate.h"
#include "fw/SpriteBatch.h"
#include "level/GlowTextures.h"
#include "level/Level.h"
#include "names/AcquiredItem.h"
#include "names/CueNames.h"
#include "objects/features/FlyingItemPickup.h"
#include "objects/structures/ConveyorBlock.h"
#include "player/Player.h"
#include "progress/ClearRecords.h"
#include "progress/ProgressRecord.h"
#include "progress/StorySteps.h"
#include "shared/GameState.h"

namespace game {

namespace {
namespace mawdefeat {

constexpr int SlamContactDamage = 4;
const fw::Vector2 SlamKnock{-25.0f, -15.0f};
constexpr int BodyContactDamage = 2;
const fw::Vector2 BodyKnock{-12.0f, -12.0f};
constexpr int RewardOffer = AcquiredItem::BeamGun;
const fw::Vector2 RewardThrow{-4.0f, -3.0f};  // always towards the way in
constexpr float BeamDepthAbove = 0.24f;
constexpr float FlareBig = 0.75f;
constexpr float FirstGlowEndMs = 1750.0f;  // the first beam glows from 2500 ms left down to this

float RandomBetween(int min, int max) { return static_cast<float>(GameState::SharedRandom.Next(min, max)); }

}  // namespace mawdefeat
}  // namespace

void ChainedMaw::TouchPlayer() {
    Player* player = GameState::PlayerInstance.get();
    if (!player) return;
    if (CurrentAction == Slam)
        player->TakeDamage(mawdefeat::SlamContactDamage, 0, mawdefeat::SlamKnock);
    else
        player->TakeDamage(mawdefeat::BodyContactDamage, 0, mawdefeat::BodyKnock);
}

// Besides the frame's: the story moves on here, the clear time is kept, every other foe ends (the
// crates burst first), the player turns to face the way out and the conveyors stop.
void ChainedMaw::OnDie() {
    story::Take(DefeatStoryValue, story::ByFoe);
    if (GameState::ClearRecordsInstance) GameState::ClearRecordsInstance->RecordClear(ClearRecords::KeyChainedMaw);
    Level* level = GameState::CurrentLevel.get();
    if (level) {
        ForEachFoeOfOtherKind(*level, *this, [](Enemy& foe) {
            if (auto* crate = dynamic_cast<FallingCrate*>(&foe)) crate->Burst();
            foe.Die();
        });
    }
    if (Player* player = GameState::PlayerInstance.get()) player->Facing = 1;
    if (level)
        for (size_t i = 0; i < level->Objects.size(); ++i)
            if (auto* belt = dynamic_cast<ConveyorBlock*>(level->Objects[i].get())) belt->Parameter = {0.0f, 0.0f};
}

void ChainedMaw::LeaveReward() {
    Level* level = GameState::CurrentLevel.get();
    if (!level) return;
    auto giver = std::make_shared<FlyingItemPickup>(Position);
    giver->Parameter = mawdefeat::RewardThrow;
    giver->ItemId = mawdefeat::RewardOffer;
    level->Objects.push_back(giver);
}

// The head's plates about its centre, its core where it hung, and the arena section beside it.
void ChainedMaw::AfterDefeat() {
    std::vector<DebrisPiece> pieces;
    std::vector<fw::Vector2> starts;
    auto add = [&](int kind, int w, int h, bool hard, fw::Vector2 at) {
        pieces.push_back({kind, w, h, hard, 0});
        starts.push_back(at);
    };
    auto near = [&](int kind, int w, int h, bool hard) {
        const float ox = mawdefeat::RandomBetween(-64, 64);
        add(kind, w, h, hard, Position + fw::Vector2(ox, mawdefeat::RandomBetween(-64, 64)));
    };
    for (int kind = 450; kind <= 453; ++kind) near(kind, 48, 48, true);
    near(454, 32, 52, false);
    near(455, 64, 64, false);
    near(456, 48, 48, false);
    near(457, 28, 24, false);
    near(458, 64, 52, false);
    for (int kind = 459; kind <= 469; ++kind) near(kind, 32, 32, false);
    for (int kind = 490; kind <= 499; ++kind) add(kind, 32, 32, false, Position);
    for (int kind = 470; kind <= 485; ++kind) {
        const float x = ArenaSectionAt.X + mawdefeat::RandomBetween(0, 128);
        add(kind, 32, 32, false, fw::Vector2(x, ArenaSectionAt.Y + mawdefeat::RandomBetween(0, 192)));
    }
    ThrowWreck(pieces, starts);
}

std::vector<const char*> ChainedMaw::AfterBurstCues() const { return {cue::CueMawFinal}; }

void ChainedMaw::DrawBeam(fw::SpriteBatch& batch, float angle, fw::Color tint) const {
    const fw::Vector2 muzzle(static_cast<float>(static_cast<int>(Position.X) - 32),
                             static_cast<float>(static_cast<int>(Position.Y) + 64));
    DrawFrame(batch, BeamTexture, BeamSheet, muzzle, 0,
              {.Colour = tint, .Rotation = angle - fw::Pi / 2.0f, .Depth = Depth + mawdefeat::BeamDepthAbove});
}

void ChainedMaw::Draw(fw::SpriteBatch& batch) {
    const fw::Color white = fw::Color::White();
    const fw::Vector2 at(static_cast<float>(static_cast<int>(Position.X) + Recoil),
                         static_cast<float>(static_cast<int>(Position.Y)));
    const int top = HitFlash > 0.0f ? FlashRows : 0;
    DrawFrame(batch, Texture, BodySheet.WithFirst({0, top}), at, Frame, {.Colour = white, .Depth = Depth});
    for (int i = 0; i < Links; ++i)
        DrawFrame(batch, PartTexture, LinkSheet, Chain[i].Position, 0,
                  {.Colour = white, .Depth = Depth + static_cast<float>(i) + 0.1f});
    if (BeamTimer > 0.0f && BeamTimer < FirstBeamMs)
        DrawBeam(batch, BeamAngle1, white * (mawdefeat::RandomBetween(50, 200) / 100.0f));
    if (BeamTimer > 0.0f && BeamTimer < SecondBeamMs)
        DrawBeam(batch, BeamAngle2, white * (mawdefeat::RandomBetween(50, 200) / 100.0f));
    DrawFrame(batch, ArenaSectionTexture, ArenaSectionSheet, ArenaSectionAt, 0, {.Colour = white, .Depth = Depth});
}

// In the beam attack one beam at a time shines again in the glow layer: the first beam early in
// its firing, then after a dark gap the second one at the end; two flares at the muzzle while the
// attack runs.
void ChainedMaw::DrawGlow(fw::SpriteBatch& batch, const GlowTextures& renderer) {
    if (CurrentAction != Beams) return;
    const fw::Color beam(255, 255, 255, 200);
    if (BeamTimer > 0.0f && BeamTimer < SecondBeamMs)
        DrawBeam(batch, BeamAngle2, beam);
    else if (BeamTimer > mawdefeat::FirstGlowEndMs && BeamTimer < FirstBeamMs)
        DrawBeam(batch, BeamAngle1, beam);
    if (BeamTimer <= 0.0f) return;
    fw::Random& random = GameState::SharedRandom;
    const fw::Vector2 muzzle = Muzzle();
    const float big = 0.1f + static_cast<float>(random.NextDouble());
    DrawFrame(batch, renderer.FlareGlow, fx::FlareGlowSheet.WithScale(big), muzzle, 0);
    const float small = 0.1f + mawdefeat::FlareBig * static_cast<float>(random.NextDouble());
    DrawFrame(batch, renderer.FlareGlow, fx::FlareGlowSheet.WithScale(small), muzzle, 0);
}

}  // namespace game
