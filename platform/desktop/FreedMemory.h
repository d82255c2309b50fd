#pragma once

// Memory that the program has freed, which the C library would keep for later requests, given
// back to the system.
void ReleaseFreedMemory();
