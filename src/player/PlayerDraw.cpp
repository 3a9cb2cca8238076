// The player's drawing: the beacon, the body in the pose of its state, the weapon in hand, the
// power-up afterimages and the developer's breadcrumb trail. The sheets are described in
// PlayerTuning.h (playertuning::sheet); depths are sort keys (the body at 69.001).

#include <algorithm>

#include "dialogue/DialogueQuery.h"
#include "fw/SpriteBatch.h"
#include "objects/features/ItemGifts.h"
#include "player/ChargeGun.h"
#include "player/Player.h"
#include "player/PlayerTuning.h"
#include "shared/GameState.h"

namespace game {

namespace tune = playertuning;

namespace {
namespace playerdraw {

namespace cell = playertuning::bodycell;
namespace depth = playertuning::drawdepth;
namespace sheet = playertuning::sheet;

fw::Color WhiteTimes(float factor) { return fw::Color::White() * factor; }

// Within one of the windows [First, Last] of the list.
template <size_t N>
bool InAnyWindow(int v, const tune::FrameWindow (&windows)[N]) {
    for (const tune::FrameWindow& w : windows)
        if (v >= w.First && v <= w.Last) return true;
    return false;
}

// Draws one frame of the player's body: the colour block of the body sheet (hit blink, power-up,
// shield) and the flip are chosen once per draw.
class Painter {
public:
    Painter(const Player& player, fw::SpriteBatch& batch, fw::SpriteEffects flip)
        : p_(player), batch_(batch), flip_(flip) {
        ChooseColourBlock();
        bootRow_ = p_.JumpAbility > 0 ? cell::BootRow : 0;
        const fw::Point centre = p_.Centre();
        centre_ = fw::Vector2(static_cast<float>(centre.X), static_cast<float>(centre.Y));
        block_ = sheet::Body.WithFirst({bx_, by_});
    }

    // The body cell at (column, row) of the colour block.
    void Body(SheetCell at, fw::SpriteEffects effects, float layer) const {
        DrawFrame(batch_, p_.BodySheet, block_, centre_, at, {.Effects = effects, .Depth = layer});
    }
    // The power-up's afterimages in the running pose, each fainter and further back than the one before.
    void Afterimages() const {
        if (p_.PowerUpTimer <= 0) return;
        for (size_t i = 0; i < p_.Afterimages.size(); ++i) {
            const float f = 1.0f - tune::AfterimageFade * static_cast<float>(i);
            DrawFrame(batch_, p_.BodySheet, block_, p_.Afterimages[i], {p_.Run.Frame, cell::RunRow},
                      {.Colour = WhiteTimes(f),
                       .Effects = flip_,
                       .Depth = depth::Afterimage - static_cast<float>(i) / 100.0f});
        }
    }
    // The dash leaves a streak of fading copies behind the body that shortens as the dash runs out.
    void DashStreak() const {
        const int columnStep = tune::DashStreakSpacing * p_.Facing;
        for (int i = 0; static_cast<float>(i) <
                        tune::DashStreakLength - tune::DashStreakShrink * static_cast<float>(p_.DashCounter);
             ++i) {
            const int alpha = tune::DashStreakAlpha - tune::DashStreakAlphaStep * i;
            DrawFrame(batch_, p_.BodySheet, block_,
                      fw::Vector2(centre_.X - static_cast<float>(columnStep * i), centre_.Y), cell::DashColumn,
                      {.Colour = WhiteTimes(static_cast<float>(alpha) / 255.0f),
                       .Effects = flip_,
                       .Depth = depth::DashStreak - static_cast<float>(i) / 10.0f});
        }
    }
    // The body in the pose of a state that shows instead of the ordinary pose; false when none does.
    bool StatePose() const;
    // The body in its ordinary pose: standing, running, in the air, on a wall or a ladder, idle, turning.
    void OrdinaryPose(bool dialogueOpen) const;

private:
    void ChooseColourBlock();
    void ItemPose() const;
    // A frame of an effect's texture at `at`, unflipped unless `effects` says so.
    void Effect(const std::shared_ptr<fw::Texture2D>& texture, const SpriteSheet& frames, fw::Vector2 at,
                SheetCell frame, fw::SpriteEffects effects, float layer) const {
        DrawFrame(batch_, texture, frames, at, frame, {.Effects = effects, .Depth = layer});
    }

    const Player& p_;
    fw::SpriteBatch& batch_;
    fw::SpriteEffects flip_;
    int bx_ = 0;
    int by_ = 0;
    int bootRow_ = 0;
    fw::Vector2 centre_;
    SpriteSheet block_;  // the body sheet from the corner of the colour block in use
};

void Painter::ChooseColourBlock() {
    // The sheet holds 3 x 4 colour blocks: plain, the hit blink beside it, six power-up colours
    // below, and the shield's three strengths in the last row.
    const int block = cell::ColourBlock;
    if (InAnyWindow(p_.Invulnerable, tune::HitBlinkWindows)) {
        bx_ = block;
        by_ = 0;
    }
    if (p_.PowerUpTimer >= 1) {
        const int k = std::clamp(p_.AfterimageIndex, 0, tune::PowerUpLastColour);
        bx_ = block * (k % 3);
        by_ = block * (1 + k / 3);
        if (InAnyWindow(p_.PowerUpTimer, tune::PowerUpBlinkWindows)) {
            bx_ = block;
            by_ = 0;
        }
    } else if (p_.Shield >= 1) {
        bx_ = (tune::ShieldStrengths - std::min(p_.Shield, tune::ShieldStrengths)) * block;
        by_ = cell::ShieldBlockRow;
    }
}

bool Painter::StatePose() const {
    const fw::SpriteEffects none = fw::SpriteEffects::None;
    const fw::Vector2 effectCorner = p_.Position - tune::EffectFrameOffset;
    if (p_.ShockTimer > 0.0f) {
        const int frame = GameState::SharedRandom.Next(0, 2);
        Effect(p_.ShockSheet, sheet::Effect, effectCorner, frame, none, depth::Effect);
        return true;
    }
    if (p_.HazardTimer > 0.0f) {
        // The crumbling body, until it is gone.
        if (p_.HazardTimer > tune::HazardShownMs) {
            const int frame = tune::HazardLastFrame -
                              (static_cast<int>(p_.HazardTimer) - tune::HazardFramesEndMs) / tune::HazardFrameMs;
            Effect(p_.HazardSheet, sheet::SmallPose, p_.Position, frame, flip_, depth::Hazard);
        }
        return true;
    }
    if (p_.RewardTimer > 0.0f) {
        // Captured.
        const int frame = static_cast<int>(tune::CaptureMs - p_.RewardTimer) / tune::CaptureFrameMs;
        Effect(p_.RewardSheet, sheet::SmallPose, p_.Position, frame, none, depth::Effect);
        return true;
    }
    if (p_.ShopTimer > 0.0f) {
        ItemPose();
        return true;
    }
    if (p_.RespawnTimer > tune::ArrivalFrameMs) {
        // Arrival after a respawn; the last frame's time shows the ordinary body.
        const int frame = static_cast<int>((tune::ArrivalFramesMs - p_.RespawnTimer) / tune::ArrivalFrameMs);
        Effect(p_.RespawnSheet, sheet::Arrival, p_.Position - tune::ArrivalFrameOffset, frame, none, depth::Arrival);
    } else if (p_.TeleportTimer > 0.0f) {
        // Vanishing on the sheet's second row, appearing on its first.
        if (p_.TeleportPhase != 0)
            Effect(p_.TeleportSheet, sheet::Effect, effectCorner, {p_.TeleportTicks, p_.TeleportPhase == 2 ? 0 : 1},
                   flip_, depth::Arrival);
    } else if (p_.PoseTimer > 0.0f) {
        // Lever or chest pose.
        Body({p_.PoseFrame, cell::PoseRow}, flip_, depth::Body);
    } else if (p_.Scripted) {
        Body({0, 0}, flip_, depth::Body);
    } else if (p_.Warping) {
        // Behind the scenery once the warp goes up or down.
        const bool lifting = static_cast<int>(p_.Position.X) == static_cast<int>(p_.WarpTarget.X);
        Body({0, 0}, flip_, lifting ? depth::WarpLift : depth::Body);
    } else {
        return false;
    }
    Afterimages();
    return true;
}

void Painter::ItemPose() const {
    // Item received: the small pose in the middle of it, and the item's icon rising above the player,
    // fading in over its first second and out over its last.
    const float t = p_.ShopTimer;
    const fw::SpriteEffects none = fw::SpriteEffects::None;
    if (t <= tune::ItemPoseStartMs || t >= tune::ItemPoseEndMs)
        Body({0, 0}, none, depth::ItemReceived);
    else
        Effect(p_.RewardSheet, sheet::SmallPose, p_.Position, 0, none, depth::ItemReceivedPose);
    const float alpha = std::min(
        1.0f, t < tune::ItemIconTurnMs ? t / tune::ItemIconFadeMs : (tune::ItemPoseMs - t) / tune::ItemIconFadeMs);
    DrawFrame(batch_, p_.ItemIconSheet, itemgifts::IconSheet,
              p_.Position + fw::Vector2(tune::BodyHalf, -tune::ItemIconRise - t / tune::ItemIconRiseMs), p_.ShopItem,
              {.Colour = WhiteTimes(alpha), .Depth = depth::ItemReceived});
}

void Painter::OrdinaryPose(bool dialogueOpen) const {
    const float d = depth::Body;
    const int r = bootRow_;
    if (p_.Frozen) {
        // The back view, as the climbing pose's first frame.
        Body({0, cell::ClimbRow}, fw::SpriteEffects::None, d);
    } else if (p_.Climbing) {
        Body({p_.Run.Frame, cell::ClimbRow}, flip_, d);
    } else if (dialogueOpen && p_.Velocity.X == 0.0f) {
        Body({cell::FrontColumn, r}, flip_, d);
    } else if (p_.ActivityTimer < 1 && p_.Idle.Frame < 0) {
        Body({0, 0}, flip_, d);
    } else if (p_.ActivityTimer < 1) {
        DrawFrame(batch_, p_.IdleSheet, sheet::Idle, centre_, {p_.Idle.Frame, p_.IdleVariant},
                  {.Effects = flip_, .Depth = d});
    } else if (p_.Turn.Frame < 0 && !p_.OnGround && (p_.WallLeft || p_.WallRight)) {
        Body({cell::WallColumn, r}, flip_, d);
    } else if (p_.Turn.Frame < 0 && !p_.OnGround && p_.Boosting) {
        Body({0, cell::JetRow}, flip_, d);
        if (p_.JetFrames > 0)
            Effect(p_.FlameSheet, sheet::Flame,
                   p_.Position + (p_.Facing == 1 ? tune::FlameOffsetRight : tune::FlameOffsetLeft), p_.Flame.Frame,
                   fw::SpriteEffects::None, depth::Flame);
    } else if (p_.Turn.Frame < 0 && !p_.OnGround) {
        Body({cell::AirColumn, r}, flip_, d);
    } else if (p_.Turn.Frame < 0 && p_.WeaponShowFrames > 0 && p_.Velocity.X == 0.0f) {
        Body({cell::AimColumn, r}, flip_, d);
    } else if (p_.Turn.Frame < 0) {
        Body({p_.Run.Frame, cell::RunRow + r}, flip_, d);
    } else if (p_.Turn.Frame == 0) {
        // Turning: the front view from the old side, the standing frame, the front view again.
        Body({cell::FrontColumn, r}, fw::SpriteEffects::FlipHorizontally, d);
    } else if (p_.Turn.Frame == 1) {
        Body({0, 0}, flip_, d);
    } else {
        Body({cell::FrontColumn, r}, flip_, d);
    }
    Afterimages();
}

}  // namespace playerdraw
}  // namespace

void Player::Draw(fw::SpriteBatch& batch) {
    // 1. The beacon shows even while the player is dead or hidden.
    if (BeaconPlaced && TeleportPhase < 2) {
        DrawFrame(batch, BeaconSheet, playerdraw::sheet::Effect, BeaconPosition - tune::EffectFrameOffset, Beacon.Frame,
                  {.Depth = playerdraw::depth::Effect});
    }
    const fw::SpriteEffects flip = Facing == -1 ? fw::SpriteEffects::FlipHorizontally : fw::SpriteEffects::None;
    this->SpriteEffects = static_cast<int>(flip);
    // 2. Nothing more while dying.
    if (DeathTimer > 0.0f) return;
    // 3. The colour block and the body.
    const playerdraw::Painter painter(*this, batch, flip);
    if (Dashing) {
        painter.DashStreak();
        return;
    }
    if (painter.StatePose()) return;
    // 4. The weapon in hand, then the body in its ordinary pose.
    if (WeaponShowFrames > 0 && !query::DialogueOpen() && !query::SpeechBubbleOpen() && !Frozen) {
        if (ChargeAllowed) {
            if (ChargeGun) ChargeGun->Draw(batch);
        } else if (CurrentWeapon) {
            CurrentWeapon->Draw(batch);
        }
    }
    painter.OrdinaryPose(query::DialogueOpen());
}

void Player::DrawTrail(fw::SpriteBatch& batch) {
    if (TrailOn <= 0) return;
    for (size_t i = 0; i < Trail.size(); ++i) {
        DrawFrame(batch, BodySheet, playerdraw::sheet::Body, Trail[i] + fw::Vector2(tune::BodyHalf, tune::BodyHalf),
                  {0, playerdraw::cell::RunRow},
                  {.Colour = playerdraw::WhiteTimes(tune::TrailAlpha),
                   .Depth = playerdraw::depth::Trail - static_cast<float>(i) / 10000.0f});
    }
}

}  // namespace game
