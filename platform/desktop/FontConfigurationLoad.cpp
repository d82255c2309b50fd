#include "FontConfigurationLoad.h"

#include <fontconfig/fontconfig.h>

FontConfigurationLoad::FontConfigurationLoad() : worker_([] { FcInit(); })
{ }

FontConfigurationLoad::~FontConfigurationLoad()
{
    worker_.join();
}
