// Process groups for helper programs, so that none of their children outlives them.
#include "platform/authoring/process_group.h"

#include <signal.h>
#include <unistd.h>

namespace processgroup {

void leadOwnGroup(QProcess& process) {
    process.setChildProcessModifier([] { ::setpgid(0, 0); });
}

void killGroup(QProcess& process) {
    if (process.state() == QProcess::NotRunning) return;
    const qint64 leader = process.processId();
    if (leader > 0) ::kill(-static_cast<pid_t>(leader), SIGKILL);
    process.kill();
    process.waitForFinished(-1);
}

} // namespace processgroup
