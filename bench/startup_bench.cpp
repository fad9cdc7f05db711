// SPDX-License-Identifier: GPL-3.0-or-later
// Prints the time from process start to the first paint of the main window,
// and the peak memory, for zolt, for the least Qt Widgets window and for that
// window with zolt's components, started in turn, and their ratios to the
// least window.
//
//   xvfb-run -a build/bench/startup_bench [RUNS]

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

namespace {

// Each sample is one run, as a child process, of the startup_probe that lies beside this program.
// Measure takes its own clock reading from the one the child prints, which works because both read
// the same monotonic clock, and gets the peak memory as it reaps the child. main discards one run
// of each mode, then interleaves the modes, so that a change in the machine's load falls on all
// three, and compares medians.
struct Start {
    double milliseconds;
    long peakKilobytes;
};

long long Now() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1000000000LL + now.tv_nsec;
}

Start Measure(const std::string& probe, const char* mode) {
    int output[2];
    if (pipe(output) != 0) {
        std::perror("pipe");
        std::exit(1);
    }
    // Read before the fork, so that creating the process and loading the program count as part of
    // the start.
    const long long started = Now();
    const pid_t child = fork();
    if (child == 0) {
        dup2(output[1], STDOUT_FILENO);
        close(output[0]);
        execl(probe.c_str(), probe.c_str(), mode, static_cast<char*>(nullptr));
        // Reached only when execl fails. _exit does not flush the stdio buffers copied from the
        // parent, and the nonzero status makes the parent report the failure.
        _exit(127);
    }
    // While the parent held this end open, read would never see the end of output from a child
    // that ends without printing.
    close(output[1]);
    // Zeroed, and read one byte short, so that atoll finds a terminator.
    char line[64] = {};
    const ssize_t length = read(output[0], line, sizeof line - 1);
    close(output[0]);
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    if (length <= 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "%s %s did not paint (is there a display?)\n", probe.c_str(), mode);
        std::exit(1);
    }
    // Nanoseconds to milliseconds: 5250000000 printed after a start at 5000000000 gives 250.
    return {double(std::atoll(line) - started) / 1e6, usage.ru_maxrss};
}

template <class T> T Median(std::vector<T> values) {
    std::sort(values.begin(), values.end());
    // The middle of 21 values is index 10; an even count gives the upper of the middle two.
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char** argv) {
    const int runs = argc > 1 ? std::atoi(argv[1]) : 21;
    std::string probe = argv[0];
    // Without a slash find_last_of gives npos, which plus 1 is 0, so the prefix is empty.
    probe = probe.substr(0, probe.find_last_of('/') + 1) + "startup_probe";

    // This order is also the index into times and peaks, and the printing below relies on it.
    constexpr const char* modes[] = {"zolt", "floor", "components"};
    std::vector<double> times[3];
    std::vector<long> peaks[3];
    for (const char* mode : modes) {
        Measure(probe, mode); // warm the file cache for each
    }
    for (int run = 0; run < runs; ++run) {
        for (int mode = 0; mode < 3; ++mode) {
            const Start start = Measure(probe, modes[mode]);
            times[mode].push_back(start.milliseconds);
            peaks[mode].push_back(start.peakKilobytes);
        }
    }
    double time[3];
    long peak[3];
    for (int mode = 0; mode < 3; ++mode) {
        time[mode] = Median(times[mode]);
        peak[mode] = Median(peaks[mode]);
    }
    std::printf("start to first paint, median of %d runs each:\n", runs);
    std::printf("  zolt                %8.1f ms   peak %6ld KiB\n", time[0], peak[0]);
    std::printf("  least Qt window     %8.1f ms   peak %6ld KiB\n", time[1], peak[1]);
    std::printf("  ratio               %8.3f      peak %6.3f\n", time[0] / time[1],
                double(peak[0]) / double(peak[1]));
    std::printf("  least Qt window with zolt's components:\n");
    std::printf("                      %8.1f ms   peak %6ld KiB\n", time[2], peak[2]);
    std::printf("  ratio to least      %8.3f      peak %6.3f\n", time[2] / time[1],
                double(peak[2]) / double(peak[1]));
}
