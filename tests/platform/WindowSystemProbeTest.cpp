#include "WindowSystemProbe.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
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

// A listening socket where an X server of the given display number would be: the abstract
// local socket, and the TCP port on the loopback address.
class FakeXServer
{
public:
    explicit FakeXServer(int number)
    {
        local = socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address {};
        address.sun_family = AF_UNIX;
        const std::string name = "/tmp/.X11-unix/X" + std::to_string(number);
        std::memcpy(address.sun_path + 1, name.data(), name.size());
        EXPECT_EQ(bind(local, reinterpret_cast<sockaddr *>(&address),
                      static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + name.size())),
            0);
        EXPECT_EQ(listen(local, 1), 0);
        tcp = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in loopback {};
        loopback.sin_family = AF_INET;
        loopback.sin_port = htons(static_cast<std::uint16_t>(6000 + number));
        loopback.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        EXPECT_EQ(bind(tcp, reinterpret_cast<sockaddr *>(&loopback), sizeof(loopback)), 0);
        EXPECT_EQ(listen(tcp, 1), 0);
    }
    ~FakeXServer()
    {
        close(local);
        close(tcp);
    }

private:
    int local = -1, tcp = -1;
};

TEST(WindowSystemProbe, ADisplayNameMayCarryAScreenNumber)
{
    const int number = 40000 + static_cast<int>(getpid() % 9000);
    const FakeXServer server(number);
    const std::string display = std::to_string(number);
    const std::string other = std::to_string(number + 1);
    const struct
    {
        std::string name;
        bool answers;
    } cases[] = {
        {":" + display, true},
        {":" + display + ".0", true},
        {"unix:" + display + ".1", true},
        {"127.0.0.1:" + display + ".0", true},
        {"localhost:" + display, true},
        {":" + other + ".0", false},
        {"127.0.0.1:" + other + ".0", false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(X11ServerAnswers(c.name), c.answers) << '"' << c.name << '"';
}

TEST(WindowSystemProbe, ADisplayNameWithoutANumberReachesNothing)
{
    for (const char *display : {"", "0", ":", ":x", "unix:", ":123456", "host:1x"})
        EXPECT_FALSE(X11ServerAnswers(display)) << '"' << display << '"';
}

} // namespace
