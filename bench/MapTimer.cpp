// Starts programs on the X display one after the other and measures for each the time until its
// first top-level window is mapped and the time until something is first drawn into that window
// (its first damage). Once all of them idle side by side, so that the pages they share are
// split fairly among them, it reads each one's memory: resident, proportional (Pss) and private
// dirty; then it ends them. Repeats, taking the programs in turn first, and prints the medians
// and their ratio to the first program's, then the median of the ratios run by run.
//
//   MapTimer RUNS PROGRAM...
//
// A PROGRAM may start with variables for its environment: "XDG_CURRENT_DESKTOP=GNOME ./Orvanix".

#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

struct Sample
{
    double toMap = -1;
    double toPaint = -1;
    long residentKiB = -1;
    long proportionalKiB = -1;
    long privateDirtyKiB = -1;
};

int damageEventBase = 0;

// Windows that a program creates and destroys at once may be gone before they are watched.
int IgnoreErrors(Display *, XErrorEvent *)
{
    return 0;
}

// What the process pays in memory, from the kernel's sums over all its mappings.
void ReadMemory(pid_t pid, Sample &sample)
{
    std::ifstream rollup("/proc/" + std::to_string(pid) + "/smaps_rollup");
    const struct
    {
        const char *field;
        long Sample::*value;
    } fields[] = {{"Rss:", &Sample::residentKiB}, {"Pss:", &Sample::proportionalKiB},
        {"Private_Dirty:", &Sample::privateDirtyKiB}};
    for (std::string line; std::getline(rollup, line);)
        for (const auto &[field, value] : fields)
            if (line.rfind(field, 0) == 0)
                sample.*value = std::strtol(line.c_str() + std::strlen(field), nullptr, 10);
}

// Starts the program and waits for its first drawing; it goes on running.
pid_t Start(Display *display, const char *program, Sample &sample)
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
        // The words before the program's path are NAME=value settings.
        std::istringstream words(program);
        std::string word;
        while (words >> word && word.find('=') != std::string::npos)
            putenv(strdup(word.c_str()));
        execl(word.c_str(), word.c_str(), static_cast<char *>(nullptr));
        _exit(127);
    }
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
    return pid;
}

template<class T> std::vector<double> Values(const std::vector<Sample> &samples, T Sample::*field)
{
    std::vector<double> values;
    for (const Sample &sample : samples)
        values.push_back(static_cast<double>(sample.*field));
    return values;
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
    std::vector<std::vector<Sample>> samples(programs);
    for (int run = 0; run < runs; ++run) {
        std::vector<Sample> sample(programs);
        std::vector<pid_t> pids(programs);
        // Each program in turn starts first, so that none always starts beside the others.
        for (int i = 0; i < programs; ++i) {
            const int p = (run + i) % programs;
            pids[p] = Start(display, argv[p + 2], sample[p]);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(700));
        for (int p = 0; p < programs; ++p)
            ReadMemory(pids[p], sample[p]);
        for (int p = 0; p < programs; ++p) {
            kill(pids[p], SIGTERM);
            waitpid(pids[p], nullptr, 0);
            samples[p].push_back(sample[p]);
        }
    }

    const struct
    {
        const char *name;
        std::vector<double> (*of)(const std::vector<Sample> &);
    } figures[] = {
        {"to map ms", [](const std::vector<Sample> &s) { return Values(s, &Sample::toMap); }},
        {"to paint ms", [](const std::vector<Sample> &s) { return Values(s, &Sample::toPaint); }},
        {"RSS KiB", [](const std::vector<Sample> &s) { return Values(s, &Sample::residentKiB); }},
        {"Pss KiB",
            [](const std::vector<Sample> &s) { return Values(s, &Sample::proportionalKiB); }},
        {"priv dirty KiB",
            [](const std::vector<Sample> &s) { return Values(s, &Sample::privateDirtyKiB); }},
    };
    std::printf("%-32s", "medians, and ratio to the first");
    for (const auto &figure : figures)
        std::printf(" %14s %6s", figure.name, "ratio");
    std::printf("\n");
    for (int p = 0; p < programs; ++p) {
        std::printf("%-32s", argv[p + 2]);
        for (const auto &figure : figures) {
            const double value = Median(figure.of(samples[p]));
            std::printf(" %14.1f %6.3f", value, value / Median(figure.of(samples[0])));
        }
        std::printf("\n");
    }
    std::printf("\n%-32s", "paired ratios (median per run)");
    for (const auto &figure : figures)
        std::printf(" %21s", figure.name);
    std::printf("\n");
    for (int p = 1; p < programs; ++p) {
        std::printf("%-32s", argv[p + 2]);
        for (const auto &figure : figures)
            std::printf(" %21.3f", PairedRatio(figure.of(samples[p]), figure.of(samples[0])));
        std::printf("\n");
    }
    XCloseDisplay(display);
    return 0;
}
