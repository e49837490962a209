// setpgid in the child before it runs the program; SIGKILL to the group, also from a signal.
#include "platform/process_group.h"

#include <signal.h>
#include <unistd.h>

#include <QProcess>
#include <array>
#include <atomic>

namespace processgroup {
namespace {

// The running leaders, read by the signal handler: plain atomics, no allocation there.
std::array<std::atomic<pid_t>, 32> g_leaders{};

void watch(pid_t leader) {
    for (auto& slot : g_leaders) {
        pid_t empty = 0;
        if (slot.compare_exchange_strong(empty, leader)) return;
    }
}

void unwatch(pid_t leader) {
    for (auto& slot : g_leaders) {
        pid_t was = leader;
        if (slot.compare_exchange_strong(was, 0)) return;
    }
}

extern "C" void endGroupsAndDie(int signal) {
    for (auto& slot : g_leaders)
        if (const pid_t leader = slot.load(); leader > 0) ::kill(-leader, SIGKILL);
    ::signal(signal, SIG_DFL);
    ::raise(signal);
}

} // namespace

void startInOwnGroup(QProcess& process) {
    process.setChildProcessModifier([] { ::setpgid(0, 0); });
    QObject::connect(&process, &QProcess::started, &process, [&process] {
        const auto leader = static_cast<pid_t>(process.processId());
        if (leader <= 0) return;
        watch(leader);
        QObject::connect(&process, &QProcess::finished, &process, [leader] { unwatch(leader); });
        QObject::connect(&process, &QObject::destroyed, [leader] { unwatch(leader); });
    });
}

void killGroup(QProcess& process) {
    // Once waited for, its number may name someone else's group.
    if (process.state() == QProcess::NotRunning) return;
    // A leader not yet waited for keeps its id: the group cannot be another's.
    if (const qint64 leader = process.processId(); leader > 0)
        ::kill(-static_cast<pid_t>(leader), SIGKILL);
    process.kill();
    process.waitForFinished(-1);
}

void endGroupsWithProgram() {
    for (const int signal : {SIGINT, SIGTERM, SIGHUP})
        ::signal(signal, endGroupsAndDie);
}

} // namespace processgroup
