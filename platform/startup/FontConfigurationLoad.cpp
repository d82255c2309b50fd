#include "startup/FontConfigurationLoad.h"

#include <fontconfig/fontconfig.h>

FontConfigurationLoad::FontConfigurationLoad()
{
    worker_ = std::thread([] { FcInit(); });
}

FontConfigurationLoad::~FontConfigurationLoad()
{
    worker_.join();
}
