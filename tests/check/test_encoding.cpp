// start-check on start-up files saved as UTF-8, --fix-encoding, and the report's own words.
#include <gtest/gtest.h>

#include <QFile>
#include <sstream>

#include "catalogue/catalogue_model.h"
#include "check/encoding_fix.h"
#include "check/text_report.h"
#include "check_medium.h"

namespace {

// Names are relative, so they resolve against the current folder. A file that won't open gives
// "(none)", which keeps a missing file apart from an empty one, for which the result is "".
std::string contents(const char* name) {
    QFile file(QString::fromLatin1(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string("(none)");
}

// Each round starts from sound start files and then overwrites one of them, so a "utf-8" finding
// on that file can come only from the case's bytes.
TEST(EncodingCheck, Utf8WithUmlautsWarnsOnItsFirstLine) {
    struct Case {
        const char* name;
        const char* file;
        std::string bytes;
        int line; // 0: no warning
    };
    const Case cases[] = {
        {"tree.dat as UTF-8", "tree.dat", "Finanzen\r\n\tGesch\xC3\xA4\x66tlich\r\n", 2},
        {"tree.dat as UTF-8 with a mark", "tree.dat", "\xEF\xBB\xBFGr\xC3\xBC\xC3\x9F\x65\n", 1},
        {"tree.dat in cp1252", "tree.dat", "Finanzen\r\n\tGesch\xE4\x66tlich\r\n", 0},
        {"tree.dat in ASCII with a mark", "tree.dat", "\xEF\xBB\xBFTop\r\n", 0},
        {"start.inf as UTF-8", "start.inf", "Title=M\xC3\xBCster\r\n", 1},
        {"plain tips as UTF-8", "tips.rtf", "Tipp\r\nSch\xC3\xB6n\r\n", 2},
        {"RTF tips with UTF-8 bytes", "tips.rtf", "{\\rtf1\\ansi Sch\xC3\xB6n}", 0},
    };
    for (const Case& c : cases) {
        CheckMedium medium;
        medium.writeStartFiles("A\r\n");
        medium.write(c.file, c.bytes);
        const auto report = medium.check(false);
        // The 0 stays when no finding matches, which is how a case without a warning is compared.
        int line = 0;
        for (const auto& f : report.findings)
            if (f.kind == "utf-8" && f.file == c.file) line = f.line;
        EXPECT_EQ(line, c.line) << c.name;
    }
    CheckMedium medium;
    medium.writeStartFiles("Finanzen\r\n\tGesch\xC3\xA4\x66tlich\r\n");
    const auto report = medium.check(false);
    // This has to stop the test when the kind is absent, because the iterator found below is
    // dereferenced without a check of its own.
    ASSERT_TRUE(hasKind(report, "utf-8"));
    const auto found = std::find_if(report.findings.begin(), report.findings.end(),
                                    [](const auto& f) { return f.kind == "utf-8"; });
    // The message quotes the word as meant and as the window draws it: the two UTF-8 bytes C3 A4
    // of ä, read one by one as cp1252, are Ã and ¤.
    EXPECT_TRUE(
        found->message.contains(QStringLiteral("\"Geschäftlich\" shows as \"GeschÃ¤ftlich\"")))
        << found->message.toStdString();
    EXPECT_EQ(found->severity, check::Severity::Warning);
}

// --source-utf8: tree.dat as its author wrote it in UTF-8 is checked as the cp1252 the window
// needs; what cp1252 cannot hold is an error on its line, and no UTF-8 warning fires.
TEST(SourceUtf8, ChecksTheAuthorsUtf8AsItsCp1252Conversion) {
    struct Case {
        const char* name;
        std::string tree;
        std::vector<std::pair<int, std::string>> findings; // the catalogue's: line, kind
        std::size_t entries;
    };
    const Case cases[] = {
        {"umlauts, mark and CR LF",
         "\xEF\xBB\xBFGr\xC3\xBC\xC3\x9F\x65\r\n\tAbo [\xC3\x84nderung.txt]\r\n",
         {{0, "source-utf-8"}},
         2},
        {"characters cp1252 lacks",
         "A\r\n\tPfeil \xE2\x86\x92 \xE2\x9C\x93 \xE2\x86\x92\r\n\tB\n",
         {{0, "source-utf-8"}, {2, "no-cp1252"}},
         3},
        {"cp1252 bytes", "A\r\nGr\xFCn\r\n", {{2, "not-utf-8"}}, 2},
        {"ASCII", "A\r\n B\r\n", {}, 2},
        {"line ends kept for the loader",
         "A\r\r\xE2\x86\x92\n\n\t\tC\nD\n",
         {{0, "source-utf-8"},
          {2, "empty-entry"},
          {3, "no-cp1252"},
          {4, "empty-entry"},
          {5, "indentation"}},
         4},
    };
    for (const Case& c : cases) {
        CheckMedium medium;
        medium.writeStartFiles(c.tree);
        // The file name on disk is UTF-8, while the converted tree.dat names it with the cp1252
        // byte C4; the first case has an entry for it.
        medium.write("\xC3\x84nderung.txt", "x");
        // The second argument is the option under test; with false in its place the same tree
        // gives the "utf-8" warning, as the end of this test shows.
        const auto report = check::checkMedium(false, true);
        std::vector<std::pair<int, std::string>> findings;
        // Findings of other groups are left out, so the missing templates and previews of these
        // trees don't disturb the comparison. The order of the remaining ones counts.
        for (const auto& f : report.findings)
            if (f.file == "tree.dat" && f.group == check::Group::Catalogue)
                findings.emplace_back(f.line, f.kind);
        EXPECT_EQ(findings, c.findings) << c.name;
        EXPECT_EQ(report.entries, c.entries) << c.name;
    }

    CheckMedium medium;
    medium.writeStartFiles(cases[0].tree);
    medium.write("\xC3\x84nderung.txt", "x");
    auto report = check::checkMedium(false, true);
    // The text is held in cp1252, one byte per character and without the mark: FC is ü and DF is
    // ß.
    EXPECT_EQ(report.catalogue->textOf(1), "Gr\xFC\xDF\x65");
    EXPECT_EQ(entryAt(report, 2).source, check::Source::File) << "the converted name finds it";
    EXPECT_TRUE(hasKind(check::checkMedium(false, false), "utf-8")) << "without the option";

    medium.write("tree.dat", cases[1].tree);
    report = check::checkMedium(false, true);
    const auto found = std::find_if(report.findings.begin(), report.findings.end(),
                                    [](const auto& f) { return f.kind == "no-cp1252"; });
    ASSERT_NE(found, report.findings.end());
    EXPECT_EQ(found->severity, check::Severity::Error);
    // The arrow stands twice in the line but is named once.
    EXPECT_EQ(found->message, QStringLiteral("\"→\" (U+2192), \"✓\" (U+2713) cannot be written in "
                                             "cp1252, the window's code page: the entry shows "
                                             "\"?\" in their places"));
    // In the text each occurrence is replaced, so arrow, tick and arrow become three question
    // marks.
    EXPECT_EQ(report.catalogue->textOf(2), "Pfeil ? ? ?");
}

TEST(FixEncoding, WritesCp1252CopiesBesideTheFiles) {
    CheckMedium medium;
    // The second argument is the content of start.inf. The F of "Finanzen" is written \x46 because
    // it is a hex digit and would otherwise join the escape before it.
    medium.writeStartFiles("\xEF\xBB\xBF\x46inanzen\r\n\tGesch\xC3\xA4\x66tlich \xE2\x82\xAC\r\n",
                           "Title=M\xC3\xBCster\r\n");
    // The ö is an RTF escape made of ASCII characters, so this file has nothing to convert and
    // gets no copy.
    medium.write("tips.rtf", "{\\rtf1\\ansi Sch\\'f6n}");
    std::ostringstream out, err;
    EXPECT_EQ(check::fixEncoding(out, err), 0) << err.str();
    // The mark goes, the euro sign becomes 0x80, the files themselves stay as they were.
    EXPECT_EQ(contents("tree.dat.cp1252"), "Finanzen\r\n\tGesch\xE4\x66tlich \x80\r\n");
    EXPECT_EQ(contents("start.inf.cp1252"), "Title=M\xFCster\r\n");
    EXPECT_EQ(contents("tips.rtf.cp1252"), "(none)");
    EXPECT_EQ(contents("start.inf"), "Title=M\xC3\xBCster\r\n");
    EXPECT_NE(out.str().find("wrote tree.dat.cp1252"), std::string::npos) << out.str();

    // A copy checks clean once it is in place.
    QFile::remove(QStringLiteral("tree.dat"));
    // QFile::rename does not replace an existing file, so the old tree.dat has to be removed
    // first.
    QFile::rename(QStringLiteral("tree.dat.cp1252"), QStringLiteral("tree.dat"));
    EXPECT_FALSE(kindsAt(medium.check(false), "tree.dat", 2) == std::vector<std::string>{"utf-8"});
}

// One character without a cp1252 code is enough to refuse the whole file: the status is 2 and no
// partial copy is left behind. The ü and ß on the same line can be converted and are not named.
TEST(FixEncoding, RefusesWhatCp1252CannotHoldAndNamesTheLine) {
    CheckMedium medium;
    medium.writeStartFiles("A\r\nB\r\n\tPfeil \xE2\x86\x92 Gr\xC3\xBC\xC3\x9F\x65\r\n");
    std::ostringstream out, err;
    EXPECT_EQ(check::fixEncoding(out, err), 2);
    EXPECT_EQ(err.str(), "start-check: tree.dat:3: \"\xE2\x86\x92\" (U+2192) has no cp1252 code: "
                         "no copy written\n");
    EXPECT_EQ(contents("tree.dat.cp1252"), "(none)");

    // Pure ASCII is the same in both encodings, so there is no copy to write and the status is 0.
    CheckMedium ascii;
    ascii.writeStartFiles("A\r\n");
    std::ostringstream quiet, none;
    EXPECT_EQ(check::fixEncoding(quiet, none), 0);
    EXPECT_TRUE(quiet.str().starts_with("nothing to fix")) << quiet.str();
}

TEST(TextReport, EnglishSentencesQuoteTheWindowsGermanAndCountRight) {
    CheckMedium medium;
    medium.writeStartFiles("Abo [Abo.txt]\r\n"); // no Abo.txt: selecting it beeps
    std::ostringstream one;
    // The second argument selects the brief form, the third takes the text.
    check::writeTextReport(medium.check(false), true, one);
    EXPECT_NE(one.str().find("1 entry, 1 template, 0 headings"), std::string::npos) << one.str();
    EXPECT_NE(one.str().find("1 entry beeps when selected"), std::string::npos) << one.str();
    EXPECT_NE(one.str().find("  note tree.dat:1: selecting [Abo.txt] beeps: no file Abo.txt"),
              std::string::npos)
        << one.str();

    // Without tree.dat the report quotes the window's German error box. The sentence is matched in
    // three pieces, leaving out the parts between them, such as the file's name.
    QFile::remove(QStringLiteral("tree.dat"));
    std::ostringstream missing;
    check::writeTextReport(medium.check(false), true, missing);
    EXPECT_NE(missing.str().find("error tree.dat: the error box says \"Datei "), std::string::npos)
        << missing.str();
    EXPECT_NE(missing.str().find(" kann nicht geöffnet werden. "), std::string::npos);
    EXPECT_NE(missing.str().find(".\": the catalogue stays empty;"), std::string::npos)
        << missing.str();
}

TEST(TextReport, BriefShowsTenFindingsOfEachKindAndCountsTheRest) {
    CheckMedium medium;
    std::string tree = "Themen\r\n";
    // None of V1.doc to V12.doc exists, so each entry gives three findings: it opens nothing, it
    // beeps and it has no preview. That makes 12 errors, and 12 preview warnings plus 2 for the
    // frames make the verdict's 14.
    for (int i = 1; i <= 12; ++i)
        tree += "\tVorlage " + std::to_string(i) + " [V" + std::to_string(i) + ".doc]\r\n";
    medium.writeStartFiles(tree);
    const check::MediumReport report = medium.check(false);
    std::ostringstream brief, full;
    check::writeTextReport(report, true, brief);
    check::writeTextReport(report, false, full);
    // Counts by searching again one character after each hit, until nothing is found.
    const auto count = [](const std::string& text, const std::string& part) {
        std::size_t n = 0;
        for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
            ++n;
        return n;
    };
    // Each kind is cut on its own: nowhere, beep and missing preview, twelve entries each.
    EXPECT_EQ(count(brief.str(), "opens nothing"), 10u) << brief.str();
    EXPECT_EQ(count(brief.str(), "beeps: no file"), 10u);
    EXPECT_EQ(count(brief.str(), "shows no preview"), 10u);
    // Twelve findings less the ten shown leave 2. Matching on into "Previews: " pins the line to
    // the end of its section.
    EXPECT_NE(brief.str().find("  ... and 2 more template-nowhere findings, left out by --brief\n"
                               "Previews: "),
              std::string::npos)
        << brief.str();
    // Beeps and missing previews share a section, yet each kind gets its own count of what was
    // left out.
    EXPECT_NE(brief.str().find("  ... and 2 more beep findings, left out by --brief\n"
                               "  ... and 2 more preview-missing findings, left out by --brief\n"
                               "Frames: "),
              std::string::npos);
    // The verdict still counts every finding (with the two missing frames, but not the beeps,
    // which are notes), and the full report lists each.
    EXPECT_NE(brief.str().find("Verdict: 12 errors, 14 warnings"), std::string::npos);
    EXPECT_EQ(count(full.str(), "opens nothing"), 12u);
    EXPECT_EQ(full.str().find("left out"), std::string::npos);
}

} // namespace
