#pragma once

// Reads fontconfig's configuration on a second thread. Its files are parsed on the first font
// lookup, which waits for them; started before the application object, the parse runs while
// Qt connects to the window system and loads its plugins.

#include <thread>

class FontConfigurationLoad
{
public:
    FontConfigurationLoad();
    // Waits for the load, as wait() does.
    ~FontConfigurationLoad();

    FontConfigurationLoad(const FontConfigurationLoad &) = delete;
    FontConfigurationLoad &operator=(const FontConfigurationLoad &) = delete;

    // Returns once the configuration is loaded. A lookup that came first would parse the files
    // once more on its own; the first load to finish is the one kept.
    void wait();

private:
    std::thread worker_;
};
