// The libFuzzer entry of one target's binary (make fuzz): the binary links exactly one target.
#include "FuzzSupport.h"
#include "FuzzTarget.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::SetUpProcess();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return fuzz::Targets().front().Run(data, size);
}
