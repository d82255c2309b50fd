#pragma once

// Pictures compiled into the program as XPM data.

#include <QImage>

// The picture that `xpm` describes. The plain form, one character a pixel and each colour given
// as "#RRGGBB" or "None", is read here into ARGB32, with no parser or image reader loaded at
// start-up; any other form is left to Qt's reader.
QImage PictureFromXpm(const char *const *xpm);
