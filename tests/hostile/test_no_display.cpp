// Without a display the program says so in one line and ends with status 1, never aborting.
#include <gtest/gtest.h>

#include <QDir>

#include "program/run_program.h"

namespace {

TEST(NoDisplay, OneLineAndStatusOne) {
    struct Case {
        const char* name;
        const char* variable; // set on top of an environment without any display
        const char* value;
        const char* says;
    };
    const Case cases[] = {
        {"no display at all", nullptr, nullptr, "DISPLAY and WAYLAND_DISPLAY are unset"},
        {"an X display nobody serves", "DISPLAY", ":97", "DISPLAY=\":97\""},
        {"a Wayland display nobody serves", "WAYLAND_DISPLAY", "start-test-none",
         "WAYLAND_DISPLAY=\"start-test-none\""},
        {"a platform the user chose", "QT_QPA_PLATFORM", "xcb", "QT_QPA_PLATFORM=\"xcb\""},
    };
    for (const Case& c : cases) {
        QProcessEnvironment env = withoutDisplay();
        if (c.variable) env.insert(QString::fromLatin1(c.variable), QString::fromLatin1(c.value));
        // A writable runtime folder keeps the Wayland client library's own complaint away.
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), QDir::tempPath());
        const ProgramRun run = runProgram("start", {}, env);
        EXPECT_EQ(run.how, QProcess::NormalExit) << c.name;
        EXPECT_EQ(run.status, 1) << c.name;
        EXPECT_TRUE(run.err.startsWith("start: ")) << c.name << ": " << run.err.toStdString();
        EXPECT_TRUE(run.err.contains(c.says)) << c.name << ": " << run.err.toStdString();
        EXPECT_EQ(run.err.count('\n'), 1) << c.name << ": " << run.err.toStdString();
        EXPECT_TRUE(run.out.isEmpty()) << c.name;
    }
}

} // namespace
