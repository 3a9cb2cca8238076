/*
 * Moves a platform back and forth between PointA and PointB and lands the player on it. Update
 * owns the motion: Direction picks the end to head for, the shared easing helper moves the
 * platform, and reaching an end starts PauseTimer and flips Direction. OnTouch reads the same
 * PauseTimer to decide whether the player has to be carried along. Drawing takes its width from
 * Size.X, which the constructor sets from the number of segments.
 */
#include "objects/structures/OscillatingPlatform.h"

#include "combat/EffectSupport.h"
#include "level/GlowTextures.h"
#include "level/Level.h"
#include "level/LevelKeys.h"
#include "names/AssetNames.h"
#include "names/KindNames.h"
#include "objects/OneWayLanding.h"
#include "objects/structures/ShuttleSupport.h"
#include "player/Player.h"
#include "shared/GameState.h"

namespace game {

namespace {
namespace oscillatingplatform {
constexpr OneWayRule Rule{-8.0f, 50, 14, 7};
constexpr float LandingSpeed = 4.0f;
constexpr float LandingFallTerm = 1.0f;
const fw::Vector2 GlowOffset{16.0f, 44.0f};
constexpr int GlowInset = 32;  // the glow is this much narrower than the platform
constexpr int GlowHeight = 50;
}  // namespace oscillatingplatform
}  // namespace

OscillatingPlatform::OscillatingPlatform(fw::Vector2 pointA, fw::Vector2 pointB, int segments)
    : PointA(pointA), PointB(pointB) {
    Kind = kind::KindOscillatingPlatform;
    Texture = LoadSheet(asset::AssetShuttlePlatform);
    // Starting on A agrees with the initial Direction of -1, which heads for B; changing one
    // without the other would begin with a move to the end it already stands on.
    Position = pointA;
    Size = fw::Vector2(static_cast<float>(segments) * shuttle::Segment, 32.0f);
    Depth = 40.0f;
}

void OscillatingPlatform::Update(const fw::GameTime& gameTime) {
    Advance(Clock(), RowPlay, FrameMs(gameTime));
    // The tile animation above runs on through the stop; only the movement waits. An arrival sets
    // 30, the next 30 updates count down to 0 and return, and the one after them moves again.
    if (PauseTimer >= 1) {
        --PauseTimer;
        return;
    }
    if (shuttle::EaseToward(*this, Direction == -1 ? PointB : PointA, Speed)) {
        PauseTimer = PauseFrames;
        Direction = -Direction;
    }
}

void OscillatingPlatform::OnTouch(const std::string&) {
    Player* p = GameState::PlayerInstance.get();
    // A DropThroughB of 1 or more lets the player fall through, so the landing is skipped before
    // the rule is even tested.
    if (!p || p->DropThroughB >= 1 || !oneway::Meets(*p, Position, Size.X, oscillatingplatform::Rule)) return;
    // Carried by its step; the snap onto its top then keeps only the sideways part.
    if (PauseTimer < 1) p->Position = p->Position + Parameter;
    oneway::Land(*p, Position.Y, oscillatingplatform::LandingSpeed, oscillatingplatform::LandingFallTerm);
}

void OscillatingPlatform::Draw(fw::SpriteBatch& batch) {
    shuttle::DrawTiles(batch, Texture, Position, Size.X, Frame, Depth);
}

void OscillatingPlatform::DrawGlow(fw::SpriteBatch& batch, const GlowTextures& renderer) {
    // The inset is twice the 16 of the offset, which centres the glow: a platform 128 wide gets a
    // glow 96 wide, from 16 to 112.
    DrawFrame(batch, renderer.PlatformGlow,
              PlainBox(static_cast<int>(Size.X) - oscillatingplatform::GlowInset, oscillatingplatform::GlowHeight),
              Position + oscillatingplatform::GlowOffset, 0, {.Colour = fx::GlowWhite(255), .Depth = 1.0f});
}

void OscillatingPlatform::DrawPreview(fw::SpriteBatch& batch, fw::Vector2 at) {
    shuttle::DrawTiles(batch, Texture, at, Size.X, 0, Depth);
}

const ObjectPropertyList& OscillatingPlatform::FileProperties() {
    using namespace key;
    static const ObjectPropertyList Properties = [] {
        ObjectPropertyList list{objectfile::ShuttleValues<OscillatingPlatform>(
            {KeyOscPointAX, KeyOscPointAY, KeyPointBX, KeyPointBY, KeyMaxSpeed})};
        return list;
    }();
    return Properties;
}

std::shared_ptr<LevelObject> OscillatingPlatform::PlacedFromPreview(LevelObject& preview, fw::Vector2 at, Level&,
                                                                    const EditArrows&) {
    constexpr float Reach = 128.0f;
    // The constructor takes a count of segments, so the preview's width is cut down to whole
    // cells; a leftover part of a cell is lost.
    const int tiles = fw::Trunc(preview.Size.X / static_cast<float>(Level::CellSize));
    return std::make_shared<OscillatingPlatform>(at, at + fw::Vector2(Reach, 0.0f), tiles);
}

}  // namespace game
