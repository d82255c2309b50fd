#pragma once

// The platform's beep for a refused keystroke, replaceable so that a test can count the beeps.

using BeepFunction = void (*)();

void Beep();
// Puts `beep` in place of the current one and gives back the one it replaced.
BeepFunction ReplaceBeep(BeepFunction beep);
