#pragma once

// Whether a display server answers at the address that DISPLAY or WAYLAND_DISPLAY names, so that
// a failed start can tell a missing window system from one that is there but could not be used.

#include <string_view>

// DISPLAY as X11 reads it: ":0", "unix:0.0", "host:10.0" or the path of a socket before ":0".
bool X11ServerAnswers(std::string_view display);
// WAYLAND_DISPLAY: a socket name in XDG_RUNTIME_DIR, or an absolute path.
bool WaylandServerAnswers(std::string_view display, std::string_view runtimeDir);
// Either of them, from the environment.
bool WindowSystemAnswers();
