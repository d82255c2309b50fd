#pragma once

// What assistive technology is told of the program's own controls and windows, through one
// factory, as Qt installs its own widgets' interfaces: the masked field, its notice and every
// form. Any other widget keeps Qt's interface.

// Once, after the application object is made and before any window is built.
void InstallAccessibleFactory();
