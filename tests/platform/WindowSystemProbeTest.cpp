#include "WindowSystemProbe.h"

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// A listening socket in a fresh folder, standing in for a compositor.
class ListeningSocket
{
public:
    ListeningSocket()
    {
        char folder[] = "/tmp/probe-XXXXXX";
        dir = mkdtemp(folder);
        path = dir + "/wayland-test";
        fd = socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address {};
        address.sun_family = AF_UNIX;
        std::strncpy(address.sun_path, path.c_str(), sizeof(address.sun_path) - 1);
        EXPECT_EQ(bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof(address)), 0);
        EXPECT_EQ(listen(fd, 1), 0);
    }
    ~ListeningSocket()
    {
        close(fd);
        unlink(path.c_str());
        rmdir(dir.c_str());
    }

    std::string dir, path;
    int fd = -1;
};

TEST(WindowSystemProbe, AnswersOnlyWhereAServerListens)
{
    ListeningSocket server;
    EXPECT_TRUE(WaylandServerAnswers("wayland-test", server.dir));
    EXPECT_TRUE(WaylandServerAnswers(server.path, ""));
    EXPECT_FALSE(WaylandServerAnswers("wayland-none", server.dir));
    EXPECT_FALSE(WaylandServerAnswers("wayland-test", ""));
    EXPECT_FALSE(WaylandServerAnswers("", server.dir));
    EXPECT_TRUE(X11ServerAnswers(server.path + ":0"));
    EXPECT_FALSE(X11ServerAnswers(server.dir + "/none:0"));
}

TEST(WindowSystemProbe, ADisplayNameWithoutANumberReachesNothing)
{
    for (const char *display : {"", "0", ":", ":x", "unix:", ":123456", "host:1x"})
        EXPECT_FALSE(X11ServerAnswers(display)) << '"' << display << '"';
}

} // namespace
