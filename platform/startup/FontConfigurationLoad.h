#pragma once

// Reads fontconfig's configuration on a second thread. Its files are parsed on the first font
// lookup, which waits for them; started before the application object, the parse runs while
// Qt connects to the window system and loads its plugins. A lookup that came before the end of
// the load would parse the files once more on its own; the first load to finish is kept.

#include <thread>

class FontConfigurationLoad
{
public:
    FontConfigurationLoad();
    // Returns once the configuration is loaded.
    ~FontConfigurationLoad();

    FontConfigurationLoad(const FontConfigurationLoad &) = delete;
    FontConfigurationLoad &operator=(const FontConfigurationLoad &) = delete;

private:
    std::thread worker_;
};
