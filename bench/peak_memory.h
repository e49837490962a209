// The process's peak resident memory, for benchmarks that bound it.
#pragma once

#include <fstream>
#include <string>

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
