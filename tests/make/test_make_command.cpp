// start-make's command line: the options, their values and what it refuses; its progress.
#include <gtest/gtest.h>

#include <sstream>

#include "check/make/make_command_line.h"
#include "check/make/progress_bar.h"

namespace {

// Pins how start-make's arguments become options, the exact words of its refusals, and what its
// progress display prints. parseCommandLine takes the arguments and a default number of jobs; on a
// refusal it returns nothing and puts the reason into `error`. The display writes to a stream
// given to it, so string streams stand for the terminal and the log.
TEST(MakeCommandLine, Parses) {
    std::string error;
    // Options stand before, between and after the two folders, with values given separately, after
    // "=" or joined on as in "-j3". A repeated --archive adds a pattern instead of replacing the
    // first.
    const auto line = make::parseCommandLine({"--archive", "*.xls", "Quelle", "--archive=*.ods",
                                              "--title", "Vorlagen", "-j3", "--fullexpand",
                                              "--no-doubleclick", "--tips=tipps.md", "Medium"},
                                             4, error);
    ASSERT_TRUE(line) << error;
    const auto& o = line->options;
    EXPECT_EQ(o.source, "Quelle");
    EXPECT_EQ(o.medium, "Medium");
    EXPECT_EQ(o.archiveGlobs, (std::vector<std::string>{"*.xls", "*.ods"}));
    EXPECT_EQ(o.title, "Vorlagen");
    EXPECT_EQ(o.tipsFile, "tipps.md");
    EXPECT_EQ(o.jobs, 3);
    EXPECT_TRUE(o.fullExpand && o.noDoubleClick);
    // Without --jobs the number is the default passed as second argument, here 4.
    EXPECT_EQ(make::parseCommandLine({"a", "b"}, 4, error)->options.jobs, 4);
    EXPECT_EQ(make::parseCommandLine({"--jobs", "2", "a", "b"}, 4, error)->options.jobs, 2);
    // Help is accepted without the two folders that are otherwise required.
    EXPECT_TRUE(make::parseCommandLine({"--help"}, 4, error)->help);
    // After "--" a leading dash no longer marks an option, so "-a" is the source folder.
    EXPECT_EQ(make::parseCommandLine({"--", "-a", "b"}, 4, error)->options.source, "-a");
}

TEST(MakeCommandLine, NamesWhatItRefuses) {
    // "-j" is reported under its long name, and an empty value, as in "--tips=", counts as a
    // missing one.
    const struct {
        std::vector<std::string> args;
        const char* says;
    } cases[] = {
        {{"--colour", "a", "b"}, "unknown option '--colour'"},
        {{"a"}, "give the folder of templates and the medium folder"},
        {{"a", "b", "c"}, "give the folder of templates and the medium folder"},
        {{"-j", "0", "a", "b"}, "--jobs takes a number from 1 to 256"},
        {{"--jobs=x", "a", "b"}, "--jobs takes a number from 1 to 256"},
        {{"a", "b", "--archive"}, "--archive needs a pattern"},
        {{"a", "b", "--title"}, "--title needs a text"},
        {{"a", "b", "--tips="}, "--tips needs a file"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(make::parseCommandLine(c.args, 2, error)) << c.says;
        EXPECT_EQ(error, c.says);
    }
}

TEST(MakeProgress, ABarOnATerminalLinesElsewhere) {
    std::ostringstream terminal;
    make::ProgressBar bar(terminal, true);
    // The bar has 30 cells, so 1 of 3 fills 10. Each call starts with "\r" to draw over the one
    // before; only the call that reaches the total ends the line.
    bar.show(1, 3);
    bar.show(3, 3);
    EXPECT_EQ(terminal.str(), "\r[##########....................] 1/3 Vorschauen"
                              "\r[##############################] 3/3 Vorschauen\n");
    std::ostringstream log;
    make::ProgressBar lines(log, false);
    // Elsewhere each call prints a line of its own, as a carriage return would only clutter a log.
    lines.show(12, 240);
    EXPECT_EQ(log.str(), "12/240 Vorschauen\n");
}

} // namespace
