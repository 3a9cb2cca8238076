#include "objects/structures/ProjectileDeflector.h"

#include "combat/Projectile.h"
#include "fw/SpriteBatch.h"
#include "level/LevelKeys.h"
#include "names/AssetNames.h"
#include "names/CueNames.h"
#include "names/KindNames.h"
#include "shared/GameState.h"

namespace game {

namespace {
namespace projectile_deflector {
const fw::Vector2 Centre{24.0f, 24.0f};
}  // namespace projectile_deflector
}  // namespace

ProjectileDeflector::ProjectileDeflector(fw::Vector2 position) {
    Kind = kind::KindProjectileDeflector;
    Texture = LoadSheet(asset::AssetDeflector);
    Position = position;
    Size = fw::Vector2(48.0f, 48.0f);
    Depth = RandomDepth(65.0, 1000, 1000.0);
}

bool ProjectileDeflector::Turn(int o, fw::Vector2 v, fw::Vector2& turned) {
    // Per orientation: the sign of the X a horizontal shot must have, of the Y a vertical one must
    // have, and whether the face mirrors (swaps X and Y) or turns by a quarter. Screen Y grows down:
    // 0 right -> up and down -> left; 1 left -> up, down -> right; 2 left -> down, up -> right;
    // 3 right -> down, up -> left.
    struct Face {
        int SignX, SignY;
        bool Mirror;
    };
    static constexpr Face Faces[] = {{1, 1, false}, {-1, 1, true}, {-1, -1, false}, {1, -1, true}};
    if (o < 0 || o > 3) return false;
    const Face& face = Faces[o];
    const bool horizontal = static_cast<double>(v.X) * v.X > static_cast<double>(v.Y) * v.Y;  // ties: vertical
    const float along = horizontal ? v.X * static_cast<float>(face.SignX) : v.Y * static_cast<float>(face.SignY);
    if (!(along > 0.0f)) return false;
    if (face.Mirror)
        turned = fw::Vector2(v.Y, v.X);
    else
        turned = horizontal ? fw::Vector2(v.Y, -v.X) : fw::Vector2(-v.Y, v.X);
    return true;
}

void ProjectileDeflector::OnShot(Projectile& shot) {
    fw::Vector2 turned;
    if (!Turn(static_cast<int>(Parameter.X), shot.Velocity, turned)) return;
    shot.Velocity = turned;
    shot.Position = Position + projectile_deflector::Centre + turned * 2.0f;
    GameState::PlaySound(cue::CueShotWall, Position);
    shot.SpawnImpactDebris(Projectile::SideNone, Position + projectile_deflector::Centre);
}

void ProjectileDeflector::Update(const fw::GameTime& gameTime) { Advance(Clock(), BodySheet, FrameMs(gameTime)); }

void ProjectileDeflector::Draw(fw::SpriteBatch& batch) {
    if (!Alive || !Texture) return;
    DrawFrame(batch, Texture, BodySheet, Position + projectile_deflector::Centre, Frame,
              {.Rotation = static_cast<float>(static_cast<int>(Parameter.X)) * fw::PiOver2,
               .Effects = fw::SpriteEffects::FlipHorizontally,
               .Depth = Depth});
}

void ProjectileDeflector::DrawPreview(fw::SpriteBatch& batch, fw::Vector2 at) {
    if (!Texture) return;
    DrawFrame(batch, Texture, BodySheet, at + projectile_deflector::Centre, 0,
              {.Effects = fw::SpriteEffects::FlipHorizontally, .Depth = Depth});
}

ShotScan ProjectileDeflector::ReactToShot(Projectile& shot, const fw::Rectangle& shotBox) {
    if (!shotBox.Intersects(ContactBox())) return ShotScan::Continue;
    OnShot(shot);
    return ShotScan::Stop;
}

namespace {
namespace projectile_deflector {

// R: the next quarter turn, compared as the whole quarter turns it is drawn by: 2.5 steps to 3.5,
// 3.5 wraps to 0.
void NextQuarterTurn(float& turn, const EditArrows&) {
    constexpr int LastQuarter = 3;
    turn += 1.0f;
    if (fw::Trunc(turn) > LastQuarter) turn = 0.0f;
}

}  // namespace projectile_deflector
}  // namespace

const ObjectPropertyList& ProjectileDeflector::FileProperties() {
    static const ObjectPropertyList Properties{{
        objectfile::KeptVector(objectfile::VectorKept::X).Pressed(fw::Keys::R, projectile_deflector::NextQuarterTurn),
    }};
    return Properties;
}

}  // namespace game
