#pragma once

// The program's icon, which both windows carry: a clock dial with its hands at three.

#include <QIcon>

QIcon ProgramIcon();
