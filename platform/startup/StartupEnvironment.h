#pragma once

// The program's changes to its own environment, for what start-up loads. They come before any
// thread starts: a setenv while another thread reads the environment is undefined.

// Where Qt's GTK theme still starts GTK (XFCE, MATE, Cinnamon), GTK's accessibility bridge
// would register a second, empty application under the program's name: NO_AT_BRIDGE keeps it
// out, unless the user set it.
void SetStartupEnvironment();
