#pragma once

// Has every thread allocate from the one heap. A thread of its own would otherwise get a malloc
// arena of its own, and the process keep both: start-up's threads allocate what lives as long
// as the program, the fonts' configuration first. A no-op outside the GNU C library.
void UseOneMallocArena();
