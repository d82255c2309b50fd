// Starts a program on the X display, measures the time until its first top-level window is
// mapped and its resident memory once it has idled, then ends it. Repeats, alternating between
// the programs given, and prints the medians and their ratio to the first program's.
//
//   MapTimer RUNS PROGRAM...

#include <X11/Xlib.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

struct Sample
{
    double milliseconds;
    long residentKiB;
};

long ResidentKiB(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0)
            return std::strtol(line.c_str() + 6, nullptr, 10);
    return -1;
}

Sample Measure(Display *display, const char *program)
{
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, True);
    const auto start = Clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        execl(program, program, static_cast<char *>(nullptr));
        _exit(127);
    }
    Sample sample {-1, -1};
    while (sample.milliseconds < 0) {
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == MapNotify)
            sample.milliseconds
                = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(700));
    sample.residentKiB = ResidentKiB(pid);
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    return sample;
}

template<class T> T Median(std::vector<T> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s RUNS PROGRAM...\n", argv[0]);
        return 2;
    }
    Display *display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "no X display\n");
        return 2;
    }
    const int runs = std::atoi(argv[1]);
    const int programs = argc - 2;
    std::vector<std::vector<double>> times(programs);
    std::vector<std::vector<long>> memory(programs);
    for (int run = 0; run < runs; ++run) {
        for (int p = 0; p < programs; ++p) {
            const Sample sample = Measure(display, argv[p + 2]);
            times[p].push_back(sample.milliseconds);
            memory[p].push_back(sample.residentKiB);
        }
    }
    const double baseTime = Median(times[0]);
    const double baseMemory = static_cast<double>(Median(memory[0]));
    std::printf(
        "%-40s %12s %8s %12s %8s\n", "program", "to map (ms)", "ratio", "idle RSS KiB", "ratio");
    for (int p = 0; p < programs; ++p) {
        const double time = Median(times[p]);
        const long rss = Median(memory[p]);
        std::printf("%-40s %12.1f %8.3f %12ld %8.3f\n", argv[p + 2], time, time / baseTime, rss,
            static_cast<double>(rss) / baseMemory);
    }
    XCloseDisplay(display);
    return 0;
}
