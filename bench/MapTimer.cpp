// Starts a program on the X display, measures the time until its first top-level window is
// mapped, the time until something is first drawn into that window (its first damage), and its
// resident memory once it has idled, then ends it. Repeats, alternating between the programs
// given, and prints the medians and their ratio to the first program's, then the median of the
// ratios run by run.
//
//   MapTimer RUNS PROGRAM...

#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>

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
    double toMap;
    double toPaint;
    long residentKiB;
};

int damageEventBase = 0;

// Windows that a program creates and destroys at once may be gone before they are watched.
int IgnoreErrors(Display *, XErrorEvent *)
{
    return 0;
}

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
    const Window root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, True);
    const auto start = Clock::now();
    auto since = [start] {
        return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    };
    const pid_t pid = fork();
    if (pid == 0) {
        execl(program, program, static_cast<char *>(nullptr));
        _exit(127);
    }
    Sample sample {-1, -1, -1};
    Window mapped = None;
    std::vector<Damage> watched;
    while (sample.toPaint < 0) {
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == CreateNotify && event.xcreatewindow.parent == root) {
            // Watched from its creation, so that no drawing after its mapping is missed.
            watched.push_back(
                XDamageCreate(display, event.xcreatewindow.window, XDamageReportNonEmpty));
        } else if (event.type == MapNotify && mapped == None) {
            sample.toMap = since();
            mapped = event.xmap.window;
        } else if (event.type == damageEventBase + XDamageNotify) {
            const auto *damage = reinterpret_cast<const XDamageNotifyEvent *>(&event);
            if (mapped != None && damage->drawable == mapped)
                sample.toPaint = since();
        }
    }
    for (Damage damage : watched)
        XDamageDestroy(display, damage);
    XSync(display, False);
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

// The median of each run's ratio to the first program's sample of the same run: the two ran
// one after the other, so a drift of the machine's speed over the whole run cancels out.
template<class T> double PairedRatio(const std::vector<T> &values, const std::vector<T> &base)
{
    std::vector<double> ratios;
    for (std::size_t i = 0; i < values.size(); ++i)
        ratios.push_back(static_cast<double>(values[i]) / static_cast<double>(base[i]));
    return Median(ratios);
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
    int damageErrorBase = 0;
    if (!XDamageQueryExtension(display, &damageEventBase, &damageErrorBase)) {
        std::fprintf(stderr, "the X server has no DAMAGE extension\n");
        return 2;
    }
    XSetErrorHandler(IgnoreErrors);
    const int runs = std::atoi(argv[1]);
    const int programs = argc - 2;
    std::vector<std::vector<double>> toMap(programs), toPaint(programs);
    std::vector<std::vector<long>> memory(programs);
    for (int run = 0; run < runs; ++run) {
        for (int p = 0; p < programs; ++p) {
            const Sample sample = Measure(display, argv[p + 2]);
            toMap[p].push_back(sample.toMap);
            toPaint[p].push_back(sample.toPaint);
            memory[p].push_back(sample.residentKiB);
        }
    }
    const double baseMap = Median(toMap[0]);
    const double basePaint = Median(toPaint[0]);
    const double baseMemory = static_cast<double>(Median(memory[0]));
    std::printf("%-32s %11s %6s %13s %6s %12s %6s\n", "program (medians)", "to map (ms)", "ratio",
        "to paint (ms)", "ratio", "idle RSS KiB", "ratio");
    for (int p = 0; p < programs; ++p) {
        const double map = Median(toMap[p]);
        const double paint = Median(toPaint[p]);
        const long rss = Median(memory[p]);
        std::printf("%-32s %11.1f %6.3f %13.1f %6.3f %12ld %6.3f\n", argv[p + 2], map,
            map / baseMap, paint, paint / basePaint, rss, static_cast<double>(rss) / baseMemory);
    }
    std::printf("\n%-32s %11s %13s %12s\n", "paired ratios (median per run)", "to map", "to paint",
        "idle RSS");
    for (int p = 1; p < programs; ++p)
        std::printf("%-32s %11.3f %13.3f %12.3f\n", argv[p + 2], PairedRatio(toMap[p], toMap[0]),
            PairedRatio(toPaint[p], toPaint[0]), PairedRatio(memory[p], memory[0]));
    XCloseDisplay(display);
    return 0;
}
