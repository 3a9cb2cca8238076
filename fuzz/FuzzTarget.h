// One fuzz target per reader of outside input: each takes the bytes of one input through the reader
// the way the game reads that kind of file, and then uses what was read the way the game does, so
// that the sanitizers see overflows and bad conversions in the uses too.
//
// A target is defined once with EMBER_FUZZ_TARGET(name) { ... data, size ... return 0; } in
// fuzz/targets/<name>.cpp. The same file builds two ways: into one libFuzzer binary per target
// (clang, `make fuzz`) and into the plain corpus runner of the normal test build, which runs every
// target over its seeds and saved reproducers (CTest entry fuzz.corpus).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace fuzz {

using TargetFunction = int (*)(const uint8_t* data, size_t size);

struct Target {
    const char* Name;
    TargetFunction Run;
};

// Every target linked into the binary, in registration order.
std::vector<Target>& Targets();

struct Registration {
    Registration(const char* name, TargetFunction run) { Targets().push_back({name, run}); }
};

}  // namespace fuzz

#define EMBER_FUZZ_TARGET(name)                                                               \
    int EmberFuzz_##name(const uint8_t* data, size_t size);                                   \
    static const ::fuzz::Registration emberFuzzRegistration_##name(#name, &EmberFuzz_##name); \
    int EmberFuzz_##name(const uint8_t* data, size_t size)
