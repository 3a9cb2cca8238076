// The player's drawing: the beacon, the body in the pose of its state, the weapon in hand, the
// power-up afterimages and the developer's breadcrumb trail.

#include <algorithm>

#include "fw/SpriteBatch.h"
#include "player/ChargeGun.h"
#include "player/Player.h"
#include "shell/MainGame.h"

namespace game {

namespace {

fw::Color WhiteTimes(float factor) { return fw::Color::White() * factor; }

bool InWindow(int v, int lo, int hi) { return v >= lo && v <= hi; }

// Draws one frame of the player's body: the colour block of the body sheet (hit blink, power-up,
// shield) and the flip are chosen once per draw.
class PlayerPainter {
public:
    PlayerPainter(const Player& player, fw::SpriteBatch& batch, fw::SpriteEffects flip)
        : p_(player), batch_(batch), flip_(flip) {
        ChooseColourBlock();
        bootRow_ = p_.JumpAbility > 0 ? 24 : 0;
        centre_ = fw::Vector2(static_cast<float>(static_cast<int>(p_.Position.X) + 32),
                              static_cast<float>(static_cast<int>(p_.Position.Y) + 32));
    }

    // The body cell at (cx, cy) of the colour block.
    void Body(int cx, int cy, fw::SpriteEffects effects, float depth) const {
        batch_.Draw(p_.BodySheet, centre_, fw::Rectangle(bx_ + cx, by_ + cy, 24, 24), fw::Color::White(), 0.0f, Mid(),
                    4.0f, effects, depth);
    }
    void Afterimages() const {
        if (p_.PowerUpTimer <= 0) return;
        for (size_t i = 0; i < p_.Afterimages.size(); ++i) {
            const float f = 1.0f - 0.3f * static_cast<float>(i);
            batch_.Draw(p_.BodySheet, p_.Afterimages[i], fw::Rectangle(bx_ + 24 * p_.RunFrame, by_ + 48, 24, 24),
                        WhiteTimes(f), 0.0f, Mid(), 4.0f, flip_, 67.0f - static_cast<float>(i) / 100.0f);
        }
    }
    void DashStreak() const {
        for (int i = 0; static_cast<float>(i) < 20.0f - 1.5f * static_cast<float>(p_.DashCounter); ++i) {
            batch_.Draw(p_.BodySheet, fw::Vector2(centre_.X - static_cast<float>(10 * i * p_.Facing), centre_.Y),
                        fw::Rectangle(bx_ + 96, by_, 24, 24), WhiteTimes(static_cast<float>(215 - 15 * i) / 255.0f),
                        0.0f, Mid(), 4.0f, flip_, 68.83f - static_cast<float>(i) / 10.0f);
        }
    }
    // The body in the pose of a state that shows instead of the ordinary pose; false when none does.
    bool StatePose() const;
    // The body in its ordinary pose: standing, running, in the air, on a wall or a ladder, idle, turning.
    void OrdinaryPose(bool dialogueOpen) const;

private:
    static fw::Vector2 Mid() { return {12.0f, 12.0f}; }
    void ChooseColourBlock();
    void ItemPose() const;

    const Player& p_;
    fw::SpriteBatch& batch_;
    fw::SpriteEffects flip_;
    int bx_ = 0;
    int by_ = 0;
    int bootRow_ = 0;
    fw::Vector2 centre_;
};

void PlayerPainter::ChooseColourBlock() {
    const int inv = p_.Invulnerable;
    if (InWindow(inv, 66, 69) || InWindow(inv, 76, 79) || InWindow(inv, 86, 89) || InWindow(inv, 96, 99) ||
        InWindow(inv, 106, 109) || InWindow(inv, 116, 119)) {
        bx_ = 192;
        by_ = 0;
    }
    if (p_.PowerUpTimer >= 1) {
        const int k = std::clamp(p_.AfterimageIndex, 0, 5);
        bx_ = 192 * (k % 3);
        by_ = 192 * (1 + k / 3);
        if (InWindow(p_.PowerUpTimer, 31, 59) || InWindow(p_.PowerUpTimer, 91, 119) ||
            InWindow(p_.PowerUpTimer, 151, 179)) {
            bx_ = 192;
            by_ = 0;
        }
    } else if (p_.Shield >= 1) {
        bx_ = (3 - std::min(p_.Shield, 3)) * 192;
        by_ = 576;
    }
}

bool PlayerPainter::StatePose() const {
    using fw::Rectangle;
    using fw::Vector2;
    const fw::SpriteEffects none = fw::SpriteEffects::None;
    const float d = 69.001f;
    if (p_.ShockTimer > 0.0f) {
        const int frame = MainGame::SharedRandom.Next(0, 2);
        batch_.Draw(p_.ShockSheet, p_.Position - Vector2(64.0f, 64.0f), Rectangle(48 * frame, 0, 48, 48),
                    fw::Color::White(), 0.0f, Vector2(), 4.0f, none, 69.0f);
        return true;
    }
    if (p_.HazardTimer > 0.0f) {
        if (p_.HazardTimer > 500.0f) {
            const int frame = 9 - (static_cast<int>(p_.HazardTimer) - 450) / 50;
            batch_.Draw(p_.HazardSheet, p_.Position, Rectangle(16 * frame, 0, 16, 16), fw::Color::White(), 0.0f,
                        Vector2(), 4.0f, flip_, 69.758f);
        }
        return true;
    }
    if (p_.RewardTimer > 0.0f) {
        // Captured.
        const int frame = static_cast<int>(1000.0f - p_.RewardTimer) / 83;
        batch_.Draw(p_.RewardSheet, p_.Position, Rectangle(16 * frame, 0, 16, 16), fw::Color::White(), 0.0f, Vector2(),
                    4.0f, none, 69.0f);
        return true;
    }
    if (p_.ShopTimer > 0.0f) {
        ItemPose();
        return true;
    }
    if (p_.RespawnTimer > 40.0f) {
        // Arrival after a respawn; the last 40 ms show the ordinary body.
        const int frame = static_cast<int>((1000.0f - p_.RespawnTimer) / 40.0f);
        batch_.Draw(p_.RespawnSheet, p_.Position - Vector2(20.0f, 76.0f), Rectangle(frame * 26, 0, 26, 36),
                    fw::Color::White(), 0.0f, Vector2(), 4.0f, none, 70.099f);
    } else if (p_.TeleportTimer > 0.0f) {
        if (p_.TeleportPhase != 0)
            batch_.Draw(p_.TeleportSheet, p_.Position - Vector2(64.0f, 64.0f),
                        Rectangle(48 * p_.TeleportTicks, p_.TeleportPhase == 2 ? 0 : 48, 48, 48), fw::Color::White(),
                        0.0f, Vector2(), 4.0f, flip_, 70.099f);
    } else if (p_.PoseTimer > 0.0f) {
        // Lever or chest pose.
        Body(24 * p_.PoseFrame, 144, flip_, d);
    } else if (p_.Scripted) {
        Body(0, 0, flip_, d);
    } else if (p_.Warping) {
        // Behind the scenery once the warp goes up or down.
        Body(0, 0, flip_, static_cast<int>(p_.Position.X) == static_cast<int>(p_.WarpTarget.X) ? 38.76f : d);
    } else {
        return false;
    }
    Afterimages();
    return true;
}

void PlayerPainter::ItemPose() const {
    // Item received: the item rises above the player and fades in and out.
    const float t = p_.ShopTimer;
    const fw::SpriteEffects none = fw::SpriteEffects::None;
    if (t <= 500.0f || t >= 2500.0f)
        Body(0, 0, none, 69.48f);
    else
        batch_.Draw(p_.RewardSheet, p_.Position, fw::Rectangle(0, 0, 16, 16), fw::Color::White(), 0.0f, fw::Vector2(),
                    4.0f, none, 69.47f);
    const float alpha = std::min(1.0f, t < 1500.0f ? t / 1000.0f : (3000.0f - t) / 1000.0f);
    batch_.Draw(p_.ItemIconSheet, p_.Position + fw::Vector2(32.0f, -16.0f - t / 120.0f),
                fw::Rectangle((p_.ShopItem % 10) * 22, (p_.ShopItem / 10) * 22, 22, 22), WhiteTimes(alpha), 0.0f,
                fw::Vector2(11.0f, 11.0f), 4.0f, none, 69.48f);
}

void PlayerPainter::OrdinaryPose(bool dialogueOpen) const {
    const float d = 69.001f;
    const int r = bootRow_;
    if (p_.Frozen) {
        Body(0, 96, fw::SpriteEffects::None, d);
    } else if (p_.Climbing) {
        Body(24 * p_.RunFrame, 96, flip_, d);
    } else if (dialogueOpen && p_.Velocity.X == 0.0f) {
        Body(144, r, flip_, d);
    } else if (p_.ActivityTimer < 1 && p_.IdleFrame < 0) {
        Body(0, 0, flip_, d);
    } else if (p_.ActivityTimer < 1) {
        batch_.Draw(p_.IdleSheet, centre_, fw::Rectangle(24 * p_.IdleFrame, 24 * p_.IdleVariant, 24, 24),
                    fw::Color::White(), 0.0f, Mid(), 4.0f, flip_, d);
    } else if (p_.TurnFrame < 0 && !p_.OnGround && (p_.WallLeft || p_.WallRight)) {
        Body(72, r, flip_, d);
    } else if (p_.TurnFrame < 0 && !p_.OnGround && p_.Boosting) {
        Body(0, 72, flip_, d);
        if (p_.JetFrames > 0)
            batch_.Draw(p_.FlameSheet,
                        p_.Position + (p_.Facing == 1 ? fw::Vector2(-4.0f, 49.0f) : fw::Vector2(44.0f, 49.0f)),
                        fw::Rectangle(6 * p_.FlameFrame, 0, 6, 11), fw::Color::White(), 0.0f, fw::Vector2(), 4.0f,
                        fw::SpriteEffects::None, 70.0111f);
    } else if (p_.TurnFrame < 0 && !p_.OnGround) {
        Body(48, r, flip_, d);
    } else if (p_.TurnFrame < 0 && p_.WeaponShowFrames > 0 && p_.Velocity.X == 0.0f) {
        Body(24, r, flip_, d);
    } else if (p_.TurnFrame < 0) {
        Body(24 * p_.RunFrame, 48 + r, flip_, d);
    } else if (p_.TurnFrame == 0) {
        Body(144, r, fw::SpriteEffects::FlipHorizontally, d);
    } else if (p_.TurnFrame == 1) {
        Body(0, 0, flip_, d);
    } else {
        Body(144, r, flip_, d);
    }
    Afterimages();
}

}  // namespace

void Player::Draw(fw::SpriteBatch& batch) {
    // 1. The beacon shows even while the player is dead or hidden.
    if (BeaconPlaced && TeleportPhase < 2)
        batch.Draw(BeaconSheet, BeaconPosition - fw::Vector2(64.0f, 64.0f), fw::Rectangle(48 * BeaconFrame, 0, 48, 48),
                   fw::Color::White(), 0.0f, fw::Vector2(), 4.0f, fw::SpriteEffects::None, 69.0f);
    const fw::SpriteEffects flip = Facing == -1 ? fw::SpriteEffects::FlipHorizontally : fw::SpriteEffects::None;
    this->SpriteEffects = static_cast<int>(flip);
    // 2. Nothing more while dying.
    if (DeathTimer > 0.0f) return;
    // 3. The colour block and the body.
    const PlayerPainter painter(*this, batch, flip);
    if (Dashing) {
        painter.DashStreak();
        return;
    }
    if (painter.StatePose()) return;
    // 4. The weapon in hand, then the body in its ordinary pose.
    if (WeaponShowFrames > 0 && !DialogueOpen() && !BubbleOpen() && !Frozen) {
        if (ChargeAllowed) {
            if (ChargeGun) ChargeGun->Draw(batch);
        } else if (CurrentWeapon) {
            CurrentWeapon->Draw(batch);
        }
    }
    painter.OrdinaryPose(DialogueOpen());
}

void Player::DrawTrail(fw::SpriteBatch& batch) {
    if (TrailOn <= 0) return;
    for (size_t i = 0; i < Trail.size(); ++i) {
        batch.Draw(BodySheet, Trail[i] + fw::Vector2(32.0f, 32.0f), fw::Rectangle(0, 48, 24, 24), WhiteTimes(0.4f),
                   0.0f, fw::Vector2(12.0f, 12.0f), 4.0f, fw::SpriteEffects::None,
                   60.0f - static_cast<float>(i) / 10000.0f);
    }
}

}  // namespace game
