#include "windows/ProgramIcon.h"

#include "desktop/SharpIcon.h"

// Compiled in, the picture is read without a file or a resource at start-up.
#include "Orvanix.xpm"

QIcon ProgramIcon()
{
    return SharpIcon(QImage(Orvanix_xpm));
}
