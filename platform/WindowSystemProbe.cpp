#include "WindowSystemProbe.h"

#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// Never blocks for long: a local server whose queue is full still counts as there, a remote one
// has a second to answer.
bool ConnectsTo(const sockaddr *address, socklen_t length, int family)
{
    const int fd = socket(family, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0)
        return false;
    bool connected = connect(fd, address, length) == 0;
    if (!connected && family == AF_UNIX)
        connected = errno == EAGAIN;
    if (!connected && errno == EINPROGRESS) {
        pollfd wait {fd, POLLOUT, 0};
        int error = 0;
        socklen_t size = sizeof(error);
        connected = poll(&wait, 1, 1000) == 1
            && getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &size) == 0 && error == 0;
    }
    close(fd);
    return connected;
}

// A socket path; a leading "@" names one in the abstract namespace.
bool LocalSocketAnswers(const std::string &path)
{
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    if (path.empty() || path.size() >= sizeof(address.sun_path))
        return false;
    std::memcpy(address.sun_path, path.data(), path.size());
    socklen_t length = sizeof(address);
    if (path.front() == '@') {
        address.sun_path[0] = '\0';
        length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + path.size());
    }
    return ConnectsTo(reinterpret_cast<const sockaddr *>(&address), length, AF_UNIX);
}

bool TcpAnswers(const std::string &host, int port)
{
    addrinfo hints {};
    hints.ai_socktype = SOCK_STREAM;
    addrinfo *found = nullptr;
    if (getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found) != 0)
        return false;
    bool answered = false;
    for (const addrinfo *each = found; each != nullptr && !answered; each = each->ai_next)
        answered = ConnectsTo(each->ai_addr, each->ai_addrlen, each->ai_family);
    freeaddrinfo(found);
    return answered;
}

} // namespace

bool X11ServerAnswers(std::string_view display)
{
    const std::size_t colon = display.rfind(':');
    if (colon == std::string_view::npos)
        return false;
    const std::string host(display.substr(0, colon));
    const std::string_view rest = display.substr(colon + 1);
    const std::string number(rest.substr(0, rest.find('.')));
    if (number.empty() || number.find_first_not_of("0123456789") != std::string::npos
        || number.size() > 5)
        return false;
    if (!host.empty() && host.front() == '/')
        return LocalSocketAnswers(host) || LocalSocketAnswers(std::string(display));
    if (host.empty() || host == "unix")
        return LocalSocketAnswers("@/tmp/.X11-unix/X" + number)
            || LocalSocketAnswers("/tmp/.X11-unix/X" + number);
    return TcpAnswers(host, 6000 + std::stoi(number));
}

bool WaylandServerAnswers(std::string_view display, std::string_view runtimeDir)
{
    if (display.empty())
        return false;
    if (display.front() == '/')
        return LocalSocketAnswers(std::string(display));
    if (runtimeDir.empty())
        return false;
    return LocalSocketAnswers(std::string(runtimeDir) + "/" + std::string(display));
}

bool WindowSystemAnswers()
{
    auto variable = [](const char *name) {
        const char *value = std::getenv(name);
        return std::string_view(value != nullptr ? value : "");
    };
    return X11ServerAnswers(variable("DISPLAY"))
        || WaylandServerAnswers(variable("WAYLAND_DISPLAY"), variable("XDG_RUNTIME_DIR"));
}
