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
