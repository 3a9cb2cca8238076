// The message texts: the number comes from outside (a level's note object, a slot's collected
// notes), so any number and either character variant must give a defined answer.
#include "progress/TextTable.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "FuzzTarget.h"

EMBER_FUZZ_TARGET(texttable) {
    int32_t number = 0;
    std::memcpy(&number, data, std::min(size, sizeof number));
    const bool variant = size > sizeof number && (data[sizeof number] & 1) != 0;
    std::string title, text;
    game::TextTable::Build(number, variant, title, text);
    return 0;
}
