// Mesa's driver is unloaded and loaded again each time a test shuts its window down and opens
// another; it leaks a few bytes on each unload, and the leak checker cannot name code that is gone.
// Keeping the driver resident for the whole test process lets its known reports be suppressed.
#include <dlfcn.h>

namespace {

struct KeepsTheLibraryLoaded {
    KeepsTheLibraryLoaded() {
        const char* libraries[] = {"libEGL_mesa.so.0", "libGLX_mesa.so.0",
                                   "/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so"};
        for (const char* name : libraries) {
            if (void* handle = dlopen(name, RTLD_LAZY | RTLD_LOCAL | RTLD_NODELETE)) dlclose(handle);
        }
    }
};

const KeepsTheLibraryLoaded Resident;

}  // namespace
