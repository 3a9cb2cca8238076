// What a way out that the story keeps shut tells a player who tries it (a press at a barred door, an
// exit zone that holds him): the refusal buzz a switched-off lift gives, a sound he has heard before,
// and the notice that the way is shut for now. Each way tells the notice once while he stays at it.
#pragma once

#include "fw/Math.h"

namespace game::shutway {

inline constexpr fw::Color NoticeColour = fw::Color::FromInts(255, 170, 120);

// The buzz, heard at `at`.
void Buzz(fw::Vector2 at);
// The buzz and the notice.
void Tell(fw::Vector2 at);

}  // namespace game::shutway
