// start-check as a program: its arguments, exit statuses, --json and --dump on built media.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sys/wait.h>

#include "check/command_line.h"
#include "check/terminal_text.h"
#include "support/temp_folder.h"
#include "test_paths.h"

namespace {

// Both streams stay raw bytes, so the tests can compare encodings exactly and search for single
// control bytes.
struct Outcome {
    int status;
    QByteArray out;
    QByteArray err;
};

Outcome startCheck(const QStringList& args) {
    QProcess process;
    process.start(QStringLiteral(START_MEDIUM_DIR "/start-check"), args);
    // EXPECT and not ASSERT: the fatal form returns without a value and does not compile in a
    // function that returns an Outcome.
    EXPECT_TRUE(process.waitForFinished(60000));
    return {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
}

// Tests parsing alone, without starting the program. The arguments mix the --dump=tips form with
// the --program-folder form, whose value is the next argument, and put the medium's folder between
// options.
TEST(CommandLine, Parses) {
    std::string error;
    auto line = check::parseCommandLine({"--json", "--strict", "media/cd", "--dump=tips",
                                         "--program-folder", "/opt/start", "--source-utf8"},
                                        error);
    ASSERT_TRUE(line);
    EXPECT_TRUE(line->json && line->strict && line->sourceUtf8);
    EXPECT_EQ(line->mediumFolder, "media/cd");
    EXPECT_EQ(line->dump, check::Dump::Tips);
    EXPECT_EQ(line->programFolder, "/opt/start");

    // In order: a dump name that does not exist, a dump without a name, two medium folders, an
    // unknown option, and an option whose folder is absent.
    const std::vector<std::vector<std::string>> bad = {
        {"--dump", "pictures"}, {"--dump"}, {"a", "b"}, {"--colour"}, {"--program-folder"}};
    for (const auto& args : bad)
        EXPECT_FALSE(check::parseCommandLine(args, error)) << args.front();
}

TEST(CommandLine, DemoMediumBesideTheProgramChecksCleanAsJson) {
    // The demo medium is sound, also with --strict; its only findings are the beeps of the
    // templates that lie in the archive alone, which the window sounds by design: notes.
    const Outcome run = startCheck(
        {QStringLiteral("--json"), QStringLiteral("--strict"), QStringLiteral(START_MEDIUM_DIR)});
    EXPECT_EQ(run.status, 0) << run.out.toStdString();
    const QJsonObject root = QJsonDocument::fromJson(run.out).object();
    EXPECT_EQ(root[QStringLiteral("verdict")].toString(), QStringLiteral("sound"));
    const QJsonObject counts = root[QStringLiteral("counts")].toObject();
    EXPECT_EQ(counts[QStringLiteral("nowhere")].toInt(), 0);
    EXPECT_GT(counts[QStringLiteral("fromArchive")].toInt(), 0);
    EXPECT_EQ(counts[QStringLiteral("notes")].toInt(), counts[QStringLiteral("beeps")].toInt());
    // QJsonValue::toInt() gives 0 for an absent key, so without this line the equality above could
    // hold for two counts that are not there.
    EXPECT_GT(counts[QStringLiteral("beeps")].toInt(), 0);
    for (const auto finding : root[QStringLiteral("findings")].toArray()) {
        const QJsonObject f = finding.toObject();
        EXPECT_EQ(f[QStringLiteral("kind")].toString(), QStringLiteral("beep"))
            << f[QStringLiteral("message")].toString().toStdString();
        EXPECT_EQ(f[QStringLiteral("severity")].toString(), QStringLiteral("note"));
    }
    const QJsonArray templates = root[QStringLiteral("templates")].toArray();
    EXPECT_EQ(templates.size(), counts[QStringLiteral("templates")].toInt());
    EXPECT_EQ(templates.first().toObject()[QStringLiteral("line")].toInt(), 3);
}

// A stick written by an old system: the medium's folder name is not UTF-8. Its previews and
// archive are found as in any other folder, so it checks as the demo medium does.
TEST(CommandLine, MediumFolderWhoseNameIsNotUtf8ChecksLikeAnyOther) {
    TempFolder top;
    const std::string medium = top.path() + "/medium\xFF";
    std::filesystem::copy(START_SOURCE_DIR "/demo/medium", medium,
                          std::filesystem::copy_options::recursive);
    // Bytes on the command line: a QProcess argument is Unicode and would lose the name.
    const std::string report = top.path() + "/report.json";
    // The shell passes bytes inside single quotes unchanged. Running from / keeps relative paths
    // from resolving against the folder the tests were started in, and the report goes beside the
    // medium, not into it.
    const std::string command = "cd / && '" START_MEDIUM_DIR
                                "/start-check' --json --program-folder '" +
                                medium + "' '" + medium + "' > '" + report + "'";
    const int status = std::system(command.c_str());
    // std::system() returns a wait status, not the exit status itself; WEXITSTATUS has a meaning
    // only once WIFEXITED is true.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    std::ifstream in(report, std::ios::binary);
    // The extra parentheses keep this from being parsed as a function declaration.
    const std::string json((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const QJsonObject root = QJsonDocument::fromJson(QByteArray::fromStdString(json)).object();
    EXPECT_EQ(root[QStringLiteral("verdict")].toString(), QStringLiteral("sound")) << json;
    const QJsonObject counts = root[QStringLiteral("counts")].toObject();
    EXPECT_EQ(counts[QStringLiteral("nowhere")].toInt(), 0) << json;
    EXPECT_GT(counts[QStringLiteral("fromArchive")].toInt(), 0);
}

// The statuses seen here: 0 for a medium with warnings only, 1 for the same medium under --strict,
// 2 for a catalogue with a fault in its levels, 3 when the folder does not exist or an option is
// unknown.
TEST(CommandLine, ExitStatusesAndDumps) {
    TempFolder medium;
    // The e is written \x65 because a hex escape takes in every hex digit that follows: \xFCe
    // would be read as one escape too large for a char.
    medium.write("tree.dat", "Finanzen\r\n\tAbo [Abo.txt]\r\n\tGr\xFC\x65n\r\n");
    medium.write("Abo.txt", "a");
    medium.write("tips.rtf", "Erster Tipp\r\nZweiter Tipp");
    medium.write("start.inf", "Title=Vorlagen\r\nnofullexpand\r\n");
    const QString folder = QString::fromStdString(medium.path());
    const QStringList base{QStringLiteral("--program-folder"), folder, folder};

    // Warnings only (plain tips, a misplaced key, a missing preview and frames): 0, or 1 strict.
    EXPECT_EQ(startCheck(base).status, 0);
    const Outcome strict = startCheck(QStringList(base) << QStringLiteral("--strict"));
    EXPECT_EQ(strict.status, 1);
    EXPECT_TRUE(strict.out.trimmed().endsWith("shows less than meant."))
        << strict.out.toStdString();

    // The dump indents by two blanks a level, ends lines with a bare line feed and turns the
    // cp1252 byte 0xFC into the UTF-8 pair C3 BC.
    EXPECT_EQ(
        startCheck(QStringList(base) << QStringLiteral("--dump") << QStringLiteral("catalogue"))
            .out,
        QByteArray("Finanzen\n  Abo [Abo.txt]\n  Gr\xC3\xBC\x65n\n"));
    EXPECT_EQ(startCheck(QStringList(base) << QStringLiteral("--dump=tips")).out,
              QByteArray("Erster Tipp\nZweiter Tipp\n"));
    // The nofullexpand line has no effect in this file: fullexpand is still reported as on.
    // Options that the file leaves out are listed as well.
    EXPECT_EQ(startCheck(QStringList(base) << QStringLiteral("--dump=options")).out,
              QByteArray("title=Vorlagen\nTemplatePath=\nfullexpand=on\ndoubleclick=on\n"));

    // B stands two tabs deep right under A, which skips level 1. The dump still prints A, the part
    // before the fault, and the error goes to the other stream.
    medium.write("tree.dat", "A\r\n\t\tB\r\n");
    const Outcome broken = startCheck(QStringList(base) << QStringLiteral("--dump=catalogue"));
    EXPECT_EQ(broken.status, 2);
    EXPECT_EQ(broken.out, QByteArray("A\n"));
    EXPECT_TRUE(broken.err.contains("Ebene (2)")) << broken.err.toStdString();
    EXPECT_EQ(startCheck(base).status, 2);

    EXPECT_EQ(startCheck({QStringLiteral("/no/such/medium")}).status, 3);
    EXPECT_EQ(startCheck({QStringLiteral("--bogus")}).status, 3);
}

TEST(CommandLine, SourceUtf8ChecksAndDumpsTheCatalogueAsTheAuthorWroteIt) {
    TempFolder medium;
    medium.write("tree.dat", "Finanzen\r\n\tGesch\xC3\xA4\x66tlich\r\n");
    medium.write("tips.rtf", "{\\rtf1 Tipps}");
    medium.write("start.inf", "Title=Vorlagen\r\n");
    const QString folder = QString::fromStdString(medium.path());
    const QStringList base{QStringLiteral("--source-utf8"), QStringLiteral("--json"), folder};

    const Outcome run = startCheck(base);
    // The status is 0 although the catalogue does get one finding, source-utf-8.
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    QStringList kinds;
    for (const auto finding :
         QJsonDocument::fromJson(run.out).object()[QStringLiteral("findings")].toArray())
        if (finding.toObject()[QStringLiteral("file")].toString() == QStringLiteral("tree.dat"))
            kinds << finding.toObject()[QStringLiteral("kind")].toString();
    EXPECT_EQ(kinds, QStringList{QStringLiteral("source-utf-8")});
    EXPECT_EQ(
        startCheck({QStringLiteral("--source-utf8"), QStringLiteral("--dump=catalogue"), folder})
            .out,
        QByteArray("Finanzen\n  Gesch\xC3\xA4\x66tlich\n"));

    medium.write("tree.dat", "Finanzen\r\n\tPfeil \xE2\x86\x92\r\n");
    EXPECT_EQ(startCheck(base).status, 2);
    const Outcome dump =
        startCheck({QStringLiteral("--source-utf8"), QStringLiteral("--dump=catalogue"), folder});
    EXPECT_EQ(dump.status, 2);
    EXPECT_TRUE(dump.err.endsWith("start-check: tree.dat:2: no cp1252 code for a character\n"))
        << dump.err.toStdString();
}

// Well-formed text passes unchanged, tabs and line feeds included. Other control characters are
// spelled with an x and two hex digits or, in the C1 range, a u and four; bytes that form no valid
// UTF-8 are shown one by one. C0 AF would decode to a slash and ED A0 80 to the surrogate U+D800,
// encodings that UTF-8 forbids.
TEST(TerminalText, ShowsControlsAndBrokenBytesVisibly) {
    const struct {
        const char* name;
        // Some literals are split after an escape, as in \x07 followed by b, since b is itself a
        // hex digit and would be taken into the escape.
        std::string in;
        std::string out;
    } cases[] = {
        {"text, umlauts, tabs and line ends stay", "Gr\xC3\xBC\xC3\x9F\te\n",
         "Gr\xC3\xBC\xC3\x9F\te\n"},
        {"escape sequence",
         "a\x1B]0;pwned\x07"
         "b",
         "a\\x1B]0;pwned\\x07b"},
        {"carriage return, backspace, DEL", "x\ry\bz\x7F", "x\\x0Dy\\x08z\\x7F"},
        {"C1 control (CSI)",
         "a\xC2\x9B"
         "2Jb",
         "a\\u009B2Jb"},
        {"no-break space is text",
         "a\xC2\xA0"
         "b",
         "a\xC2\xA0"
         "b"},
        {"byte that is not UTF-8", "K\xF6ln", "K\\xF6ln"},
        {"sequence cut short", "a\xE2\x82", "a\\xE2\\x82"},
        {"overlong slash", "\xC0\xAF", "\\xC0\\xAF"},
        {"surrogate", "\xED\xA0\x80", "\\xED\\xA0\\x80"},
        {"four bytes", "\xF0\x9F\x93\x84", "\xF0\x9F\x93\x84"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(check::terminalText(c.in), c.out) << c.name;
}

TEST(CommandLine, ControlCharactersOfTheMediumReachNoTerminal) {
    TempFolder medium;
    // ESC and BEL in a heading and a template name, and cp1252's unassigned 0x81 (a C1 control).
    medium.write("tree.dat", "Finanzen\x1B]0;x\x07\r\n\tAbo [Abo\x81\x1B[2J\x07.txt]\r\n");
    medium.write("tips.rtf", "Tipp\x1B[31m rot");
    medium.write("start.inf", "Title=Vorlagen\x1B[5m\r\n");
    const QString folder = QString::fromStdString(medium.path());
    const QStringList base{QStringLiteral("--program-folder"), folder, folder};
    // C2 81 is the UTF-8 form of U+0081, the character that byte 0x81 of the catalogue turns into.
    const auto raw = [](const QByteArray& text) {
        return text.contains('\x1B') || text.contains('\x07') || text.contains("\xC2\x81");
    };
    // The empty string stands for the plain report, run without --dump.
    for (const char* dump : {"", "catalogue", "tips", "options"}) {
        SCOPED_TRACE(dump);
        QStringList args = base;
        if (*dump) args << QStringLiteral("--dump") << QString::fromLatin1(dump);
        const Outcome run = startCheck(args);
        EXPECT_FALSE(raw(run.out) || raw(run.err)) << run.out.toStdString();
        // The tips drop control characters of their own accord.
        if (std::string_view(dump) != "tips") {
            // ESC has to show up as visible text; merely finding none raw would also be true of
            // output that lost it.
            EXPECT_TRUE(run.out.contains("\\x1B")) << run.out.toStdString();
        }
    }
    const Outcome report = startCheck(base);
    EXPECT_TRUE(report.out.contains("[Abo\\u0081\\x1B[2J\\x07.txt]")) << report.out.toStdString();
    // JSON escapes them by its own rules.
    const Outcome json = startCheck(QStringList(base) << QStringLiteral("--json"));
    // raw() is not used here: JSON requires escapes for control characters only below U+0020, so
    // U+0081 may stand in the output as it is.
    EXPECT_FALSE(json.out.contains('\x1B') || json.out.contains('\x07'));
    EXPECT_TRUE(QJsonDocument::fromJson(json.out).isObject());
}

} // namespace
