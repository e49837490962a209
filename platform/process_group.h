// Helper programs that start programs of their own (LibreOffice's launcher starts its office
// process): run in a process group of their own, so that one stuck is ended whole.
#pragma once

class QProcess;

namespace processgroup {

/// Makes `process`, once started, the leader of a new process group.
void startInOwnGroup(QProcess& process);

/// Kills every process in the group that the still running `process` leads, and waits for it.
void killGroup(QProcess& process);

} // namespace processgroup
