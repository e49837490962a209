// The process's peak resident memory, for benchmarks that bound it.
#pragma once

#include <fstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

/// VmHWM of this process in KiB, -1 when it cannot be read.
inline long highWaterKiB() {
    std::ifstream status("/proc/self/status");
    std::string key;
    long kib = 0;
    while (status >> key) {
        if (key == "VmHWM:") {
            status >> kib;
            return kib;
        }
        status.ignore(256, '\n');
    }
    return -1;
}

/// Runs `work` in a fresh child, so that earlier peaks of this process do not count, and
/// returns the MiB by which the child's peak grew, less `expectedMiB(work's result)`; -1 on a
/// failed child.
template <class Work, class Expected>
double peakGrowthInChildMiB(Work&& work, Expected&& expectedMiB) {
    int fds[2];
    if (pipe(fds) != 0) return -1;
    const pid_t child = fork();
    if (child == 0) {
        const long before = highWaterKiB();
        auto result = work();
        const double extra = (highWaterKiB() - before) / 1024.0 - expectedMiB(result);
        _exit(write(fds[1], &extra, sizeof extra) == sizeof extra ? 0 : 1);
    }
    double extra = -1;
    if (read(fds[0], &extra, sizeof extra) != sizeof extra) extra = -1;
    waitpid(child, nullptr, 0);
    close(fds[0]);
    close(fds[1]);
    return extra;
}
