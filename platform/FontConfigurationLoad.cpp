#include "FontConfigurationLoad.h"

#include <fontconfig/fontconfig.h>

FontConfigurationLoad::FontConfigurationLoad() : worker_([] { FcInit(); })
{ }

FontConfigurationLoad::~FontConfigurationLoad()
{
    wait();
}

void FontConfigurationLoad::wait()
{
    if (worker_.joinable())
        worker_.join();
}
