#include "objects/features/Talker.h"

#include <utility>

#include "level/KindNames.h"

namespace game {

Talker::Talker(std::string firstText, std::string secondText, fw::Vector2 position)
    : FirstText(std::move(firstText)), SecondText(std::move(secondText)) {
    Kind = kind::KindTalker;
    Position = position;
}

}  // namespace game
