// Which plan fights which boss in the playthrough runs: one plan a boss kind, each in its own header.
// A boss kind with no row here is fought with the plain fallback.
#pragma once

#include <string>

#include "BossFightPlan.h"
#include "BurrowingWyrmFight.h"
#include "ChainedMawFight.h"
#include "CoreBossFight.h"
#include "DeepWardenFight.h"
#include "FinalFortressFight.h"
#include "ForgeWardenFight.h"
#include "GateBossFight.h"
#include "GatehouseCrusherFight.h"
#include "HiveMotherFight.h"
#include "names/KindNames.h"

namespace game::test {

template <class Run>
BossFightPlan<Run> BossFightPlanFor(const Enemy& boss) {
    struct Row {
        const char* Kind;
        BossFightPlan<Run> (*Make)();
    };
    static constexpr Row Plans[] = {
        {kind::KindBurrowingWyrm, &BurrowingWyrmFight<Run>}, {kind::KindGatehouseCrusher, &GatehouseCrusherFight<Run>},
        {kind::KindForgeWarden, &ForgeWardenFight<Run>},     {kind::KindHiveMother, &HiveMotherFight<Run>},
        {kind::KindGateBoss, &GateBossFight<Run>},           {kind::KindGateBossB, &GateBossFight<Run>},
        {kind::KindChainedMaw, &ChainedMawFight<Run>},       {kind::KindDeepWarden, &DeepWardenFight<Run>},
        {kind::KindCoreBoss, &CoreBossFight<Run>},           {kind::KindFinalFortress, &FinalFortressFight<Run>},
    };
    for (const Row& row : Plans)
        if (boss.KindName == row.Kind) return row.Make();
    return FallbackFight<Run>();
}

}  // namespace game::test
