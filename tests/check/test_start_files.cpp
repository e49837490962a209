// start-check on tree.dat, tips.rtf and start.inf: line numbers, start-up order, options' traps.
#include <gtest/gtest.h>

#include "check/options_check.h"
#include "check/verdict.h"
#include "check_medium.h"
#include "startup/title_plate.h"
#include "templates/template_reference.h"

using check::Severity;

namespace {

// A wrong indentation ends the loading and with it the start-up, so start.inf is not reached.
TEST(CatalogueCheck, IndentationErrorNamesItsLineAndTheLinesLost) {
    struct Case {
        const char* name;
        const char* tree;
        int line;
        std::size_t lost;
    };
    // Blank lines are entries and CR, LF and CR LF each end one line, so entry k is line k.
    const Case cases[] = {
        {"crlf", "A\r\n B\r\n   C\r\nD\r\n", 3, 2},
        {"cr and lf mixed", "A\r\rB\n\n\t\tC\nD", 5, 2},
        {"first line indented", "  A\r\n  B\r\n", 2, 1},
        {"blank line of blanks", "A\n\n   \nB\n", 3, 2},
    };
    for (const Case& c : cases) {
        CheckMedium medium;
        medium.writeStartFiles(c.tree);
        const auto report = medium.check();
        EXPECT_EQ(kindsAt(report, "tree.dat", c.line), std::vector<std::string>{"indentation"})
            << c.name;
        // Compared apart from the line number, since a right line with a wrong count would tell
        // the author too little about what is missing from the tree.
        EXPECT_EQ(report.linesLost, c.lost) << c.name;
        EXPECT_FALSE(report.optionsReached) << c.name;
    }
}

// The finding says how the line is indented, which level that asks for and the deepest the line
// before allows, so an author sees that each blank or tab is one level.
TEST(CatalogueCheck, IndentationFindingShowsTheLinesIndentation) {
    struct Case {
        const char* name;
        const char* tree;
        int line;
        // A part of the message that must occur in it, not the whole text.
        const char* says;
    };
    // The level is the number of leading blanks and tabs, and a line may go one deeper than the
    // line before it. In the last case the levels are 0, 1, 2, 1 and 4: what counts for E is D at
    // level 1, not the deeper C, so at most 2 is allowed.
    const Case cases[] = {
        {"blanks", "A\r\n B\r\n   C\r\n", 3,
         "the line is indented by 3 blanks, and each blank or tab is one level: it asks for level "
         "3, but the deepest it may have after the line before it is 2"},
        {"a blank and tabs", "A\n \t\tB\n", 2, "indented by 1 blank and 2 tabs"},
        {"one tab too many", "A\n\tB\n\t\t\tC\n", 3,
         "asks for level 3, but the deepest it may "
         "have after the line before it is 2"},
        {"indented first line", "  A\r\n  B\r\n", 2, "by 2 blanks, and each"},
        {"back up, then too deep", "A\n B\n  C\n D\n    E\n", 5,
         "by 4 blanks, and each blank or tab is one level: it asks for level 4, but the deepest "
         "it may have after the line before it is 2"},
    };
    for (const Case& c : cases) {
        CheckMedium medium;
        medium.writeStartFiles(c.tree);
        const auto report = medium.check();
        const auto found = std::find_if(report.findings.begin(), report.findings.end(),
                                        [](const auto& f) { return f.kind == "indentation"; });
        // Ends the test before the iterator is used if no such finding exists.
        ASSERT_NE(found, report.findings.end()) << c.name;
        EXPECT_EQ(found->line, c.line) << c.name;
        EXPECT_TRUE(found->message.startsWith(QStringLiteral("the error box says \"Ungültige "
                                                             "Ebene (")))
            << c.name;
        EXPECT_TRUE(found->message.contains(QString::fromUtf8(c.says)))
            << c.name << ": " << found->message.toStdString();
        EXPECT_TRUE(found->message.contains(QStringLiteral("; loading stops here")))
            << found->message.toStdString();
    }
}

TEST(CatalogueCheck, TemplateEntriesCarryTheirFileLines) {
    CheckMedium medium;
    medium.writeStartFiles("Heading\r\n\r x [a.txt]\n\n y [b.txt]\r\n\tz [c.txt]");
    const auto report = medium.check();
    ASSERT_EQ(report.templates.size(), 3u);
    EXPECT_EQ(report.templates[0].line, 3);
    EXPECT_EQ(report.templates[1].line, 5);
    EXPECT_EQ(report.templates[2].line, 6);
    EXPECT_EQ(kindsAt(report, "tree.dat", 2), std::vector<std::string>{"empty-entry"});
    EXPECT_EQ(kindsAt(report, "tree.dat", 4), std::vector<std::string>{"empty-entry"});
}

TEST(CatalogueCheck, ByteOrderMarkNulAndMissingFile) {
    CheckMedium medium;
    // The length is passed along because the literal holds a NUL, where a string built from the
    // pointer alone would end.
    medium.writeStartFiles(std::string("\xEF\xBB\xBFTop\r\nNext\r\n Cut\0after\r\nLost\r\n", 33));
    auto report = medium.check();
    EXPECT_EQ(kindsAt(report, "tree.dat", 1), std::vector<std::string>{"byte-order-mark"});
    EXPECT_EQ(kindsAt(report, "tree.dat", 3), std::vector<std::string>{"nul"});
    // Top, Next and Cut are loaded. The NUL ends the text, so "Lost" is not an entry.
    EXPECT_EQ(report.entries, 3u);

    // With the file gone there is no line to name: the finding is "unreadable", start.inf is not
    // reached and the exit status is that of an error, 2.
    QFile::remove(QStringLiteral("tree.dat"));
    report = medium.check();
    EXPECT_TRUE(hasKind(report, "unreadable"));
    EXPECT_FALSE(report.optionsReached);
    EXPECT_EQ(check::exitStatus(report, false), 2);
}

TEST(CatalogueCheck, EmptyCatalogueGivesTheInvalidIndexBox) {
    CheckMedium medium;
    medium.writeStartFiles("");
    const auto report = medium.check();
    ASSERT_TRUE(hasKind(report, "empty"));
    // Checked on the first finding, so the empty catalogue has to be reported ahead of what
    // follows from it.
    EXPECT_TRUE(report.findings.front().message.startsWith(
        QStringLiteral("the error box says \"Ungültiger Index.\"")));
}

// The start-up goes through tree.dat, tips.rtf and start.inf in this order, and a failure in one
// keeps the later ones from taking effect. The test breaks the first, then the second, then
// neither, with the same Path= line throughout.
TEST(StartUpOrder, OptionsTakeNoEffectAfterAnEarlierFailure) {
    CheckMedium medium;
    medium.writeStartFiles("A\r\n\t\tB [x.txt]\r\nC [x.txt]\r\n", "Path=vorlagen\r\n");
    // The template lies only below the folder that Path= names, so whether an entry finds it shows
    // whether the option was applied.
    medium.write("vorlagen/x.txt", "x");
    auto report = medium.check();
    EXPECT_EQ(report.options.templatePath, "vorlagen"); // what the file says...
    EXPECT_TRUE(hasKind(report, "not-applied"));        // ...but the window never applies it
    EXPECT_TRUE(report.templates.empty());              // C never reached the catalogue

    medium.write("tree.dat", "A\r\n C [x.txt]\r\n");
    QFile::remove(QStringLiteral("tips.rtf"));
    report = medium.check();
    EXPECT_TRUE(hasKind(report, "not-applied"));
    EXPECT_EQ(entryAt(report, 2).source, check::Source::Nowhere);

    // With readable tips start.inf takes effect, and the same entry opens from the file in
    // "vorlagen".
    medium.write("tips.rtf", "{\\rtf1 t}");
    report = medium.check();
    EXPECT_EQ(entryAt(report, 2).source, check::Source::File);
    EXPECT_TRUE(TemplatePath.empty()) << "the check leaves the process-wide setting as it was";
}

// A key is recognised anywhere in a line and in any letter case, but the value is cut off at a
// fixed place, as if the key stood at the start. Most of the cases below follow from these two
// rules.
TEST(OptionsCheck, LinesThatActElsewhereThanMeant) {
    struct Case {
        const char* name;
        std::string inf;
        std::vector<std::string> kinds; // of the file's findings, in order
        std::string title;
        bool fullExpand;
        bool doubleClickOff;
    };
    // "Title=" has 6 characters, so the value starts at the seventh: "; Title=abc" gives "e=abc",
    // and a three-byte mark before the key gives "le=abc". The later line replaces the "X" set
    // before it. "nofullexpand" contains "fullexpand" and so turns it on. "Title = abc" does not
    // contain "Title=" and is no key at all. Lines without a title leave it empty, while a file
    // with no lines keeps "Start".
    const Case cases[] = {
        {"sound",
         "Title=Vorlagen\r\nfullexpand\r\nDoubleclick=off\r\nPath=D:\\V\r\n",
         {"template-folder-missing"},
         "Vorlagen",
         true,
         true},
        {"key case", "TITLE=A\r\ndoubleclick=OFF\r\n", {}, "A", false, true},
        {"commented title", "Title=X\r\n; Title=abc\r\n", {"key-misplaced"}, "e=abc", false, false},
        {"nofullexpand", "Title=X\r\nnofullexpand\r\n", {"key-misplaced"}, "X", true, false},
        {"byte-order mark",
         "\xEF\xBB\xBFTitle=abc\r\n",
         {"byte-order-mark", "key-misplaced"},
         "le=abc",
         false,
         false},
        {"blanks around =",
         "Title = abc\r\nDoubleclick = off\r\n",
         {"no-title", "no-key", "no-key"},
         "",
         false,
         false},
        {"value blanks", "Title= Vorlagen \r\n", {"value-blanks"}, " Vorlagen ", false, false},
        {"TemplatePath=",
         "Title=X\r\nTemplatePath=V\r\n",
         {"template-folder-missing", "key-misplaced"},
         "X",
         false,
         false},
        {"blank lines only", "\r\n  \r\n", {"no-title"}, "", false, false},
        {"no lines", "", {"no-lines"}, "Start", false, false},
    };
    for (const Case& c : cases) {
        CheckMedium medium;
        medium.writeStartFiles("A\r\n", c.inf);
        const auto report = medium.check();
        std::vector<std::string> kinds;
        // Findings of other files are skipped, such as those on the one-line tree. The order is
        // kept and is part of what is compared.
        for (const auto& f : report.findings)
            if (f.file == "start.inf") kinds.push_back(f.kind);
        EXPECT_EQ(kinds, c.kinds) << c.name;
        EXPECT_EQ(report.options.title, c.title) << c.name;
        EXPECT_EQ(report.options.fullExpand, c.fullExpand) << c.name;
        EXPECT_EQ(report.options.doubleClickOff, c.doubleClickOff) << c.name;
    }
}

TEST(OptionsCheck, MisplacedKeyShowsTheValueTheWindowTakes) {
    CheckMedium medium;
    medium.writeStartFiles("A\r\n", "Title=X\r\n; Title=abc\r\n");
    const auto report = medium.check();
    ASSERT_EQ(kindsAt(report, "start.inf", 2), std::vector<std::string>{"key-misplaced"});
    const auto& finding = *std::find_if(report.findings.begin(), report.findings.end(),
                                        [](const auto& f) { return f.line == 2; });
    // Columns count from 1: after the semicolon and the blank, "Title=" begins at 3.
    EXPECT_TRUE(finding.message.contains(QStringLiteral("column 3")))
        << finding.message.toStdString();
    EXPECT_TRUE(finding.message.contains(QStringLiteral("\"e=abc\"")))
        << finding.message.toStdString();
}

// The plate's own measure: the longest title that fits passes, one character more is a warning
// on the line that set it, naming how many characters fit.
TEST(OptionsCheck, TitleWiderThanThePlateIsAWarning) {
    std::string title = "Vorlagen f\xFCr Haus & Garten";
    // Adds one character at a time, so the loop ends with a title exactly one too long. The
    // assertion below stops the test if the measure does not agree, for example because the
    // starting title was already much too wide.
    while (titleplate::charactersThatFit(title) == title.size())
        title += 'W';
    const std::size_t fitting = title.size() - 1;
    ASSERT_EQ(titleplate::charactersThatFit(title), fitting);

    CheckMedium medium;
    // The longest title that fits is the boundary and must pass without a warning.
    medium.writeStartFiles("A\r\n", "Title=" + title.substr(0, fitting) + "\r\n");
    EXPECT_FALSE(hasKind(medium.check(), "title-too-wide"));

    medium.writeStartFiles("A\r\n", "Title=Alt\r\nTitle=" + title + "\r\nfullexpand\r\n");
    const auto report = medium.check();
    EXPECT_EQ(kindsAt(report, "start.inf", 2), std::vector<std::string>{"title-too-wide"});
    // With true as second argument a warning alone gives status 1; with false it would give 0, as
    // the tips test shows for its own warning.
    EXPECT_EQ(check::exitStatus(report, true), 1);
    const auto& finding = *std::find_if(report.findings.begin(), report.findings.end(),
                                        [](const auto& f) { return f.kind == "title-too-wide"; });
    EXPECT_EQ(finding.severity, Severity::Warning);
    // The ü is one cp1252 byte in the title but has to appear as a proper character in the
    // message.
    EXPECT_TRUE(finding.message.startsWith(QStringLiteral("the title plate shows %1 of the "
                                                          "title's %2 characters: \"Vorlagen für")
                                               .arg(fitting)
                                               .arg(title.size())))
        << finding.message.toStdString();
}

TEST(TipsCheck, RtfPlainTextAndUnreadable) {
    CheckMedium medium;
    medium.writeStartFiles("A\r\n");
    EXPECT_EQ(medium.check().tips, check::TipsFormat::Rtf);

    // RTF is recognised by its first bytes. The mark in front moves "{\rtf1" away from there, so
    // the window would show the source as plain text; this is a warning, not an error.
    medium.write("tips.rtf", "\xEF\xBB\xBF{\\rtf1 Tipps}");
    auto report = medium.check();
    EXPECT_EQ(report.tips, check::TipsFormat::Plain);
    EXPECT_TRUE(hasKind(report, "plain-text"));
    EXPECT_EQ(check::exitStatus(report, false), 0);
    EXPECT_EQ(check::exitStatus(report, true), 1);

    // Missing tips, unlike plain ones, end the start-up before start.inf.
    QFile::remove(QStringLiteral("tips.rtf"));
    report = medium.check();
    EXPECT_TRUE(hasKind(report, "unreadable"));
    EXPECT_FALSE(report.optionsReached);
}

} // namespace
