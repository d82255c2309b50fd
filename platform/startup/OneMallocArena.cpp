#include "OneMallocArena.h"

// Any header of the C library tells which one it is.
#include <cstdlib>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

void UseOneMallocArena()
{
#if defined(__GLIBC__)
    mallopt(M_ARENA_MAX, 1);
#endif
}
