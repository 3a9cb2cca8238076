#include "objects/features/TalkingNpc.h"

#include "level/KindNames.h"

namespace game {

TalkingNpc::TalkingNpc() { Kind = kind::KindTalkingNpc; }

}  // namespace game
