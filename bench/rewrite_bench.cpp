// SPDX-License-Identifier: GPL-3.0-or-later
// Prints how long RewriteSaveFile takes, with a line of report for each file,
// against the fewest system calls that do the same work, and whether its cost
// grows with the file's length.
//
//   build/bench/rewrite_bench [FOLDER]
//
// FOLDER (default: the current one) should be on the disk that holds saves:
// on a memory file system fsync costs nothing.

#include "rewrite/rewrite_save_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
namespace fs = std::filesystem;

const zolt::RewriteOptions AllOptions = zolt::RewriteOptions{}.set();

// Where each rewrite's line goes, as a driver's output would.
const int Report = open("/dev/null", O_WRONLY | O_CLOEXEC);

void ReportLine(const fs::path& file) {
    const std::string line = file.string() + ": rewritten\n";
    if (write(Report, line.data(), line.size()) != ssize_t(line.size())) {
        throw std::runtime_error("cannot report " + file.string());
    }
}

// open, pread, patch, pwrite, fsync, close and a line: the floor for
// rewriting a block and saying so.
void RewriteWithSystemCalls(const fs::path& file) {
    const int fd = open(file.c_str(), O_RDWR);
    zolt::SaveBlock block;
    if (fd < 0 || pread(fd, block.data(), block.size(), 0) != ssize_t(block.size())) {
        throw std::runtime_error("cannot read " + file.string());
    }
    zolt::PatchSaveBlock(block, AllOptions);
    if (pwrite(fd, block.data(), block.size(), 0) != ssize_t(block.size()) || fsync(fd) != 0 ||
        close(fd) != 0) {
        throw std::runtime_error("cannot write " + file.string());
    }
    ReportLine(file);
}

void RewriteWithTool(const fs::path& file) {
    if (zolt::RewriteSaveFile(file, AllOptions) != zolt::Notices::Done) {
        throw std::runtime_error("cannot rewrite " + file.string());
    }
    ReportLine(file);
}

void MakeFile(const fs::path& file, std::uintmax_t size) {
    std::FILE* stream = std::fopen(file.c_str(), "wb");
    if (!stream) {
        throw std::runtime_error("cannot make " + file.string());
    }
    std::fclose(stream);
    fs::resize_file(file, size); // sparse beyond what is written
}

double SecondsFor(const fs::path& file, const std::function<void(const fs::path&)>& rewrite) {
    const auto start = Clock::now();
    rewrite(file);
    return std::chrono::duration<double>(Clock::now() - start).count();
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Runs the two ways in turn, file after file (as many of each), round after
// round, so that both see the same load and the same state of the disk;
// returns the median time of one call for each.
std::pair<double, double> Compare(const std::vector<fs::path>& first,
                                  const std::function<void(const fs::path&)>& firstWay,
                                  const std::vector<fs::path>& second,
                                  const std::function<void(const fs::path&)>& secondWay) {
    constexpr int Rounds = 7;
    std::vector<double> firstTimes;
    std::vector<double> secondTimes;
    for (int round = 0; round < Rounds; ++round) {
        double firstSeconds = 0;
        double secondSeconds = 0;
        for (std::size_t index = 0; index < first.size(); ++index) {
            firstSeconds += SecondsFor(first[index], firstWay);
            secondSeconds += SecondsFor(second[index], secondWay);
        }
        firstTimes.push_back(firstSeconds / double(first.size()));
        secondTimes.push_back(secondSeconds / double(second.size()));
    }
    return {Median(firstTimes), Median(secondTimes)};
}

} // namespace

int main(int argc, char** argv) {
    const fs::path base = argc > 1 ? fs::path(argv[1]) : fs::current_path();
    const fs::path folder = base / "zolt-rewrite-bench";
    fs::remove_all(folder);
    fs::create_directories(folder);

    constexpr int FileCount = 500;
    std::vector<fs::path> tool;
    std::vector<fs::path> floor;
    for (int index = 0; index < FileCount; ++index) {
        tool.push_back(folder / ("T" + std::to_string(index) + ".USG"));
        floor.push_back(folder / ("F" + std::to_string(index) + ".USG"));
        MakeFile(tool.back(), zolt::SaveBlockSize);
        MakeFile(floor.back(), zolt::SaveBlockSize);
    }
    const auto [toolSeconds, floorSeconds] =
        Compare(tool, RewriteWithTool, floor, RewriteWithSystemCalls);
    std::printf("%d files of %zu bytes, median of 7 rounds, per file:\n", FileCount,
                zolt::SaveBlockSize);
    std::printf("  RewriteSaveFile       %8.1f us\n", toolSeconds * 1e6);
    std::printf("  system calls alone    %8.1f us\n", floorSeconds * 1e6);
    std::printf("  ratio                 %8.3f\n", toolSeconds / floorSeconds);

    const fs::path small = folder / "SMALL.USG";
    const fs::path huge = folder / "HUGE.USG";
    MakeFile(small, zolt::SaveBlockSize);
    MakeFile(huge, std::uintmax_t(2) << 30);
    const std::vector<fs::path> smallRuns(FileCount, small);
    const std::vector<fs::path> hugeRuns(FileCount, huge);
    const auto [hugeSeconds, smallSeconds] =
        Compare(hugeRuns, RewriteWithTool, smallRuns, RewriteWithTool);
    std::printf("RewriteSaveFile on one file, %d times, median per call:\n", FileCount);
    std::printf("  3014 bytes            %8.1f us\n", smallSeconds * 1e6);
    std::printf("  2 GiB (sparse)        %8.1f us\n", hugeSeconds * 1e6);
    std::printf("  ratio                 %8.3f\n", hugeSeconds / smallSeconds);

    fs::remove_all(folder);
}
