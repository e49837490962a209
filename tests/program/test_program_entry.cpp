// The command lines of start and start-check without a display, and where start finds its medium.
#include <gtest/gtest.h>

#include <QDir>

#include "platform/host_path.h"
#include "platform/medium_folder.h"
#include "program/run_program.h"
#include "support/temp_folder.h"

namespace {

TEST(ProgramEntry, HelpAndVersionNeedNoDisplay) {
    for (const char* program : {"start", "start-check"}) {
        const ProgramRun help = runProgram(program, {QStringLiteral("--help")}, withoutDisplay());
        EXPECT_EQ(help.how, QProcess::NormalExit) << program;
        EXPECT_EQ(help.status, 0) << program;
        EXPECT_TRUE(help.out.startsWith("Usage: " + QByteArray(program) + " ")) << program;
        EXPECT_TRUE(help.err.isEmpty()) << help.err.toStdString();

        const ProgramRun version =
            runProgram(program, {QStringLiteral("--version")}, withoutDisplay());
        EXPECT_EQ(version.status, 0) << program;
        EXPECT_TRUE(version.out.startsWith(QByteArray(program) + " 1.")) << version.out.data();
        EXPECT_EQ(version.out.count('\n'), 1) << version.out.data();
    }
}

// An option neither program knows is named in one line that points to --help, before anything
// opens; start's status is 2, start-check's its "cannot check" 3. Qt's own options still pass
// start's check (the folder that does not exist is then what ends it).
TEST(ProgramEntry, UnknownOptionsAreNamedInOneLine) {
    struct Case {
        const char* program;
        QStringList args;
        int status;
        QByteArray err;
    };
    const Case cases[] = {
        {"start", {"--unknown"}, 2, "start: unknown option '--unknown'. Try 'start --help'.\n"},
        {"start",
         {"/no/such/medium", "-x"},
         2,
         "start: unknown option '-x'. Try 'start --help'.\n"},
        {"start-check",
         {"--unknown", "/media/cd"},
         3,
         "start-check: unknown option '--unknown'. Try 'start-check --help'.\n"},
        {"start",
         {"-platform", "offscreen", "--style", "fusion", "-reverse", "-qwindowtitle", "-t",
          "-stylesheet=none.qss", "/no/such/medium"},
         1,
         "start: cannot open the medium folder /no/such/medium: No such file or directory\n"},
    };
    for (const Case& c : cases) {
        const ProgramRun run = runProgram(c.program, c.args, withoutDisplay());
        EXPECT_EQ(run.how, QProcess::NormalExit) << c.program;
        EXPECT_EQ(run.status, c.status) << c.args.join(' ').toStdString();
        EXPECT_EQ(run.err, c.err) << c.args.join(' ').toStdString();
        EXPECT_TRUE(run.out.isEmpty()) << run.out.toStdString();
    }
}

// tree.dat in the current folder or in the program folder decides; the start-up files in the
// current folder are found without regard to case, as the loaders find them.
TEST(MediumFolder, ProgramFolderOnlyWhenTheCurrentFolderHoldsNoStartUpFile) {
    struct Case {
        const char* name;
        const char* inCurrent; // nullptr: an empty current folder
        bool treeBesideProgram;
        bool enters;
    };
    const Case cases[] = {
        {"medium beside the program", nullptr, true, true},
        {"nothing anywhere", nullptr, false, false},
        {"tree.dat here", "tree.dat", true, false},
        {"TREE.DAT here", "TREE.DAT", true, false},
        {"only tips.rtf here", "tips.rtf", true, false},
        {"only start.inf here", "start.inf", true, false},
        {"an unrelated file here", "notes.txt", true, true},
    };
    for (const Case& c : cases) {
        TempFolder program;
        if (c.treeBesideProgram) program.write("tree.dat", "A\r\n");
        hostpath::setProgramFolder(program.path() + "/");
        TempFolder current;
        if (c.inCurrent) current.write(c.inCurrent, "x");
        EXPECT_EQ(mediumfolder::enterProgramFolderWhenMediumIsThere(), c.enters) << c.name;
        EXPECT_EQ(QDir::currentPath().toStdString(), c.enters ? program.path() : current.path())
            << c.name;
        hostpath::setProgramFolder({});
    }
}

} // namespace
