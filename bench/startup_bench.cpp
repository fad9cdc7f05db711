// SPDX-License-Identifier: GPL-3.0-or-later
// Prints the time from process start to the first paint of the main window,
// and the peak memory, for zolt and for the least Qt Widgets window, started
// in turn, and their ratios.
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

// Starts a separate program twice per round, once in each mode, and times it from outside. Measure
// notes the clock, forks, runs the probe with its standard output on a pipe, and subtracts the
// noted time from the clock value that the probe prints; the peak memory comes from the kernel
// when the child is reaped. The subtraction works because the monotonic clock is one for all
// processes of the system. main first throws away one start of each mode, then alternates the two,
// so that a change in load falls on both, and compares medians. Any failed start ends the whole
// run with status 1.
struct Start {
    double milliseconds;
    long peakKilobytes;
};

// The probe builds its number with the same clock and the same formula, so the two can be
// subtracted. The LL factor keeps the product in 64 bits: 2 s and 5 ns give 2000000005.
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
    // Taken before fork, so that the cost of fork, exec and loading the libraries counts as part
    // of the start.
    const long long started = Now();
    const pid_t child = fork();
    if (child == 0) {
        // Only standard output goes into the pipe; the probe's error messages still reach the
        // terminal.
        dup2(output[1], STDOUT_FILENO);
        close(output[0]);
        execl(probe.c_str(), probe.c_str(), mode, static_cast<char*>(nullptr));
        // Reached only when execl fails. _exit leaves the copied stdio buffers and exit handlers
        // of the parent alone, and 127 makes the status check below fail.
        _exit(127);
    }
    // The parent must give up its own write end before it reads: while that stays open, a child
    // that dies without printing would leave read waiting for ever instead of returning 0.
    close(output[1]);
    char line[64] = {};
    // Blocks until the probe prints or ends. One byte is held back so that the zeroed buffer still
    // ends in '\0' for atoll.
    const ssize_t length = read(output[0], line, sizeof line - 1);
    close(output[0]);
    int status = 0;
    rusage usage{};
    // wait4 rather than getrusage, whose figure for children is the largest of all those reaped so
    // far and would mix the two modes.
    wait4(child, &status, 0, &usage);
    if (length <= 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "%s %s did not paint (is there a display?)\n", probe.c_str(), mode);
        std::exit(1);
    }
    // Nanoseconds to milliseconds: a printed 5000250000000 against a start of 5000000000000 gives
    // 250.0.
    return {double(std::atoll(line) - started) / 1e6, usage.ru_maxrss};
}

// Sorts its own copy, so the caller's order stays. With 21 values it takes index 10, the middle
// one; with an even count, the upper of the two middle ones. It needs at least one value.
template <class T> T Median(std::vector<T> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char** argv) {
    const int runs = argc > 1 ? std::atoi(argv[1]) : 21;
    std::string probe = argv[0];
    // The probe is looked for beside this program: "build/bench/startup_bench" gives
    // "build/bench/startup_probe". With no slash, npos + 1 wraps to 0 and the prefix is empty.
    probe = probe.substr(0, probe.find_last_of('/') + 1) + "startup_probe";

    std::vector<double> zoltTimes, floorTimes;
    std::vector<long> zoltPeaks, floorPeaks;
    Measure(probe, "zolt"); // warm the file cache for both
    Measure(probe, "floor");
    for (int run = 0; run < runs; ++run) {
        const Start zolt = Measure(probe, "zolt");
        const Start floor = Measure(probe, "floor");
        zoltTimes.push_back(zolt.milliseconds);
        floorTimes.push_back(floor.milliseconds);
        zoltPeaks.push_back(zolt.peakKilobytes);
        floorPeaks.push_back(floor.peakKilobytes);
    }
    const double zoltTime = Median(zoltTimes), floorTime = Median(floorTimes);
    const long zoltPeak = Median(zoltPeaks), floorPeak = Median(floorPeaks);
    std::printf("start to first paint, median of %d runs each:\n", runs);
    std::printf("  zolt                %8.1f ms   peak %6ld KiB\n", zoltTime, zoltPeak);
    std::printf("  least Qt window     %8.1f ms   peak %6ld KiB\n", floorTime, floorPeak);
    std::printf("  ratio               %8.3f      peak %6.3f\n", zoltTime / floorTime,
                double(zoltPeak) / double(floorPeak));
}
