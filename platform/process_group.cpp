// setpgid in the child before it runs the program; SIGKILL to the group.
#include "platform/process_group.h"

#include <signal.h>
#include <unistd.h>

#include <QProcess>

namespace processgroup {

void startInOwnGroup(QProcess& process) {
    process.setChildProcessModifier([] { ::setpgid(0, 0); });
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

} // namespace processgroup
