// Helper programs that start programs of their own (LibreOffice's launcher starts its office
// process): run in a process group of their own, so that one stuck is ended whole, and so that
// none goes on working for a program that was stopped.
#pragma once

class QProcess;

namespace processgroup {

/// Makes `process`, once started, the leader of a new process group, known as running until
/// it has finished (or `process` is gone).
void startInOwnGroup(QProcess& process);

/// Kills every process in the group that the still running `process` leads, and waits for it.
void killGroup(QProcess& process);

/// From now on, SIGINT, SIGTERM and SIGHUP first kill the groups of every running process
/// started by startInOwnGroup, then end the program as the signal would have.
void endGroupsWithProgram();

} // namespace processgroup
