// The playthrough's plan against the final fortress (chosen for its kind by BossFightPlans.h).
#pragma once

#include "BossFightPlan.h"

namespace game::test {

// No careful plan yet: the plain fight.
template <class Run>
BossFightPlan<Run> FinalFortressFight() {
    return FallbackFight<Run>();
}

}  // namespace game::test
