// Runs a probe of hostile input in a child process with bounded time and memory, so that a
// probe that hangs or swallows memory fails the test instead of the machine.
#pragma once

#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <exception>
#include <functional>
#include <string>

namespace probe {

/// How long a probe may take.
inline constexpr std::chrono::seconds kTimeLimit{5};
/// The address space a probe may add to what the test process already has.
inline constexpr unsigned long kExtraAddressSpace = 512ul << 20;

#if defined(__SANITIZE_ADDRESS__)
// AddressSanitizer reserves terabytes of address space of its own: only time is bounded.
inline constexpr bool kBoundsAddressSpace = false;
#else
inline constexpr bool kBoundsAddressSpace = true;
#endif

inline void limitAddressSpace() {
    unsigned long pages = 0;
    std::FILE* statm = std::fopen("/proc/self/statm", "r");
    if (!statm) return;
    const bool read = std::fscanf(statm, "%lu", &pages) == 1;
    std::fclose(statm);
    if (!read) return;
    const rlim_t bytes = pages * static_cast<unsigned long>(sysconf(_SC_PAGESIZE));
    const rlimit limit{bytes + kExtraAddressSpace, bytes + kExtraAddressSpace};
    setrlimit(RLIMIT_AS, &limit);
}

/// What `probe` returned, run in a child process; "timed out" when it took longer than
/// kTimeLimit, "ended by signal N" or "threw ..." when it did not return.
inline std::string runBounded(const std::function<std::string()>& probe) {
    int channel[2];
    if (pipe(channel) != 0) return "no pipe";
    const pid_t child = fork();
    if (child < 0) return "no child";
    if (child == 0) {
        close(channel[0]);
        if (kBoundsAddressSpace) limitAddressSpace();
        std::string said;
        try {
            said = probe();
        } catch (const std::exception& error) {
            said = std::string("threw ") + error.what();
        }
        for (std::size_t done = 0; done < said.size();) {
            const auto wrote = write(channel[1], said.data() + done, said.size() - done);
            if (wrote <= 0) break;
            done += static_cast<std::size_t>(wrote);
        }
        _exit(0);
    }
    close(channel[1]);
    std::string said;
    const auto deadline = std::chrono::steady_clock::now() + kTimeLimit;
    bool late = false;
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        pollfd wait{channel[0], POLLIN, 0};
        if (left.count() <= 0 || poll(&wait, 1, static_cast<int>(left.count())) == 0) {
            late = true;
            break;
        }
        char piece[4096];
        const auto got = read(channel[0], piece, sizeof piece);
        if (got <= 0) break;
        said.append(piece, static_cast<std::size_t>(got));
    }
    close(channel[0]);
    if (late) kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    if (late) return "timed out";
    if (WIFSIGNALED(status)) return "ended by signal " + std::to_string(WTERMSIG(status));
    return said;
}

} // namespace probe
