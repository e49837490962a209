// Runs one of the built programs with a chosen environment and collects what it wrote.
#pragma once

#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>

#include "test_paths.h"

struct ProgramRun {
    int status = -1;
    QProcess::ExitStatus how = QProcess::CrashExit;
    QByteArray out;
    QByteArray err;
};

/// The test's environment without any display and without a chosen Qt platform.
inline QProcessEnvironment withoutDisplay() {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        env.remove(QString::fromLatin1(name));
    return env;
}

/// Runs `program` (a file name in the built medium folder) and waits up to 30 s.
inline ProgramRun runProgram(const char* program, const QStringList& args,
                             const QProcessEnvironment& env) {
    QProcess process;
    process.setProcessEnvironment(env);
    process.start(QStringLiteral(START_MEDIUM_DIR "/") + QString::fromLatin1(program), args);
    EXPECT_TRUE(process.waitForFinished(30000)) << program;
    return {process.exitCode(), process.exitStatus(), process.readAllStandardOutput(),
            process.readAllStandardError()};
}
