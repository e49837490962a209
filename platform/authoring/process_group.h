// Helper programs that start helpers of their own (soffice starts oosplash, which starts
// soffice.bin): run in a process group of their own so that stopping them stops them all.
#pragma once

#include <QProcess>

namespace processgroup {

/// Makes `process`, when started, lead a new process group.
void leadOwnGroup(QProcess& process);

/// Kills `process` and every process in the group it leads, and waits for it to end. Only
/// while it runs: once it has been waited for, its number may name someone else's group.
void killGroup(QProcess& process);

} // namespace processgroup
