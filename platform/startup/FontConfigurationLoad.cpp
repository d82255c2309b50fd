#include "FontConfigurationLoad.h"

#include <fontconfig/fontconfig.h>

// Any header of the C library tells which one it is.
#include <cstdlib>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

FontConfigurationLoad::FontConfigurationLoad()
{
#if defined(__GLIBC__)
    // The parse's allocations, which live as long as the program, go to the one heap: a thread
    // of its own would otherwise get a malloc arena of its own, and the process keep both.
    mallopt(M_ARENA_MAX, 1);
#endif
    worker_ = std::thread([] { FcInit(); });
}

FontConfigurationLoad::~FontConfigurationLoad()
{
    worker_.join();
}
