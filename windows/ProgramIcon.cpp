#include "ProgramIcon.h"

#include "SharpIcon.h"
#include "XpmPicture.h"

// Compiled in, the picture is read without a file, a resource or an image reader at start-up.
#include "Orvanix.xpm"

QIcon ProgramIcon()
{
    return SharpIcon(PictureFromXpm(Orvanix_xpm));
}
