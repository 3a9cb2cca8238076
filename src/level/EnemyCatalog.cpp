#include "level/EnemyCatalog.h"

#include <functional>
#include <string>
#include <unordered_map>

#include "enemies/foes1/BounceFoe.h"
#include "enemies/foes1/FlyerNest.h"
#include "enemies/foes1/Foe105.h"
#include "enemies/foes1/Foe107.h"
#include "enemies/foes1/Foe108.h"
#include "enemies/foes1/Foe110.h"
#include "enemies/foes1/Foe113.h"
#include "enemies/foes1/Foe114.h"
#include "enemies/foes1/Foe116.h"
#include "enemies/foes1/Foe119.h"
#include "enemies/foes1/Foe122.h"
#include "enemies/foes1/Foe123.h"
#include "enemies/foes1/Foe129.h"
#include "enemies/foes1/Foe132.h"
#include "enemies/foes1/Foe133.h"
#include "enemies/foes1/Foe134.h"
#include "enemies/foes1/Foe138.h"
#include "enemies/foes1/Foe139.h"
#include "enemies/foes1/Foe142.h"
#include "enemies/foes1/Hatchery141.h"
#include "enemies/foes1/HeavyFoe136.h"
#include "enemies/foes1/PopUpShooter.h"
#include "enemies/foes1/ShieldWalker.h"
#include "enemies/foes1/ShuttleHazard.h"
#include "enemies/foes1/SpawnerNest.h"
#include "enemies/foes1/SweepHazard.h"
#include "enemies/foes1/WallCrawler.h"
#include "enemies/foes2/BigFoe144.h"
#include "enemies/foes2/BigFoe158.h"
#include "enemies/foes2/Foe147.h"
#include "enemies/foes2/Foe148.h"
#include "enemies/foes2/Foe150.h"
#include "enemies/foes2/Foe152.h"
#include "enemies/foes2/Foe155.h"
#include "enemies/foes2/Foe157.h"
#include "enemies/foes2/Foe159.h"
#include "enemies/foes2/Foe160.h"
#include "enemies/foes2/Foe161.h"
#include "enemies/foes2/Foe162.h"
#include "enemies/foes2/Foe163.h"
#include "enemies/foes2/Foe165.h"
#include "enemies/foes2/Foe166.h"
#include "enemies/foes2/Foe168.h"
#include "enemies/foes2/Foe169.h"
#include "enemies/foes2/Foe170.h"
#include "enemies/foes2/Foe172.h"
#include "enemies/foes2/HeavyFoe153.h"
#include "level/KindNames.h"

namespace game {

namespace {

using Factory = std::function<std::shared_ptr<Enemy>()>;

const std::unordered_map<std::string, Factory>& Factories() {
    static const std::unordered_map<std::string, Factory> factories = [] {
        const fw::Vector2 zero;
        std::unordered_map<std::string, Factory> f;
        f[kind::KindFoe159] = [zero] { return std::make_shared<Foe159>(zero); };
        f[kind::KindFoe161] = [zero] { return std::make_shared<Foe161>(zero); };
        f[kind::KindBigFoe158] = [zero] { return std::make_shared<BigFoe158>(zero, 1, fw::Vector2(1.5f, 0.0f)); };
        f[kind::KindFoe162] = [zero] { return std::make_shared<Foe162>(zero); };
        f[kind::KindFoe168] = [zero] { return std::make_shared<Foe168>(zero); };
        f[kind::KindFoe172] = [zero] { return std::make_shared<Foe172>(zero); };
        f[kind::KindFoe170] = [zero] { return std::make_shared<Foe170>(zero); };
        f[kind::KindFoe169] = [zero] { return std::make_shared<Foe169>(zero); };
        f[kind::KindFoe163] = [zero] { return std::make_shared<Foe163>(zero); };
        f[kind::KindFoe166] = [zero] { return std::make_shared<Foe166>(zero); };
        f[kind::KindFoe165] = [zero] { return std::make_shared<Foe165>(zero); };
        f[kind::KindFoe160] = [zero] { return std::make_shared<Foe160>(zero); };
        f[kind::KindFoe138] = [zero] { return std::make_shared<Foe138>(zero, 0.0f); };
        f[kind::KindFoe139] = [zero] { return std::make_shared<Foe139>(zero); };
        f[kind::KindFoe119] = [zero] { return std::make_shared<Foe119>(zero); };
        f[kind::KindFoe132] = [zero] { return std::make_shared<Foe132>(zero); };
        f[kind::KindFoe134] = [zero] { return std::make_shared<Foe134>(zero); };
        f[kind::KindFoe123] = [zero] { return std::make_shared<Foe123>(zero); };
        f[kind::KindFoe114] = [zero] { return std::make_shared<Foe114>(zero); };
        f[kind::KindFoe133] = [zero] { return std::make_shared<Foe133>(zero); };
        f[kind::KindFoe122] = [zero] { return std::make_shared<Foe122>(zero); };
        f[kind::KindPopUpShooter] = [zero] { return std::make_shared<PopUpShooter>(zero); };
        f[kind::KindShuttleHazard] = [zero] { return std::make_shared<ShuttleHazard>(zero); };
        f[kind::KindBounceFoe] = [zero] { return std::make_shared<BounceFoe>(zero); };
        f[kind::KindShieldWalker] = [zero] { return std::make_shared<ShieldWalker>(zero); };
        f[kind::KindFoe129] = [zero] { return std::make_shared<Foe129>(zero); };
        f[kind::KindWallCrawler] = [zero] { return std::make_shared<WallCrawler>(zero); };
        f[kind::KindFoe105] = [zero] { return std::make_shared<Foe105>(zero); };
        f[kind::KindFoe108] = [zero] { return std::make_shared<Foe108>(zero); };
        f[kind::KindFoe107] = [zero] { return std::make_shared<Foe107>(zero); };
        f[kind::KindHeavyFoe136] = [zero] { return std::make_shared<HeavyFoe136>(zero); };
        f[kind::KindFoe110] = [zero] { return std::make_shared<Foe110>(zero); };
        f[kind::KindSpawnerNest] = [zero] { return std::make_shared<SpawnerNest>(zero); };
        f[kind::KindFlyerNest] = [zero] { return std::make_shared<FlyerNest>(zero); };
        f[kind::KindHatchery141] = [zero] { return std::make_shared<Hatchery141>(zero); };
        f[kind::KindFoe155] = [zero] { return std::make_shared<Foe155>(zero); };
        f[kind::KindFoe148] = [zero] { return std::make_shared<Foe148>(zero); };
        f[kind::KindFoe147] = [zero] { return std::make_shared<Foe147>(zero); };
        f[kind::KindFoe157] = [zero] { return std::make_shared<Foe157>(zero); };
        f[kind::KindBigFoe144] = [zero] { return std::make_shared<BigFoe144>(zero); };
        f[kind::KindFoe142] = [zero] { return std::make_shared<Foe142>(zero); };
        f[kind::KindFoe150] = [zero] { return std::make_shared<Foe150>(zero); };
        f[kind::KindHeavyFoe153] = [zero] { return std::make_shared<HeavyFoe153>(zero); };
        f[kind::KindFoe152] = [zero] { return std::make_shared<Foe152>(zero); };
        f[kind::KindFoe116] = [zero] { return std::make_shared<Foe116>(zero); };
        f[kind::KindSweepHazard] = [zero] { return std::make_shared<SweepHazard>(zero); };
        f[kind::KindFoe113] = [zero] { return std::make_shared<Foe113>(zero); };
        return f;
    }();
    return factories;
}

}  // namespace

const std::array<const char*, EnemyCatalog::NameCount>& EnemyCatalog::Names() {
    static const std::array<const char*, NameCount> names{
        kind::KindFoe159,       kind::KindFoe161,       kind::KindBigFoe158,     kind::KindFoe162,
        kind::KindFoe168,       kind::KindFoe172,       kind::KindFoe170,        kind::KindFoe169,
        kind::KindFoe163,       kind::KindFoe166,       kind::KindFoe165,        kind::KindFoe160,
        kind::KindFoe138,       kind::KindFoe139,       kind::KindFoe119,        kind::KindFoe132,
        kind::KindFoe134,       kind::KindFoe123,       kind::KindFoe114,        kind::KindFoe133,
        kind::KindFoe122,       kind::KindPopUpShooter, kind::KindShuttleHazard, kind::KindBounceFoe,
        kind::KindShieldWalker, kind::KindFoe129,       kind::KindWallCrawler,   kind::KindFoe105,
        kind::KindFoe108,       kind::KindFoe107,       kind::KindHeavyFoe136,   kind::KindFoe110,
        kind::KindSpawnerNest,  kind::KindFlyerNest,    kind::KindHatchery141,   kind::KindFoe155,
        kind::KindFoe148,       kind::KindFoe147,       kind::KindFoe157,        kind::KindBigFoe144,
        kind::KindFoe142,       kind::KindFoe150,       kind::KindHeavyFoe153,   kind::KindFoe152,
    };
    return names;
}

const std::shared_ptr<Enemy>& EnemyCatalog::Preview() {
    static const std::shared_ptr<Enemy> preview = std::make_shared<Foe123>(fw::Vector2());
    return preview;
}

std::shared_ptr<Enemy> EnemyCatalog::Create(const std::string& kindName) {
    const auto& factories = Factories();
    auto it = factories.find(kindName);
    if (it == factories.end()) return std::make_shared<Enemy>();
    return it->second();
}

}  // namespace game
