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
#include "support/temp_folder.h"
#include "test_paths.h"

namespace {

struct Outcome {
    int status;
    QByteArray out;
    QByteArray err;
};

Outcome startCheck(const QStringList& args) {
    QProcess process;
    process.start(QStringLiteral(START_MEDIUM_DIR "/start-check"), args);
    EXPECT_TRUE(process.waitForFinished(60000));
    return {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
}

TEST(CommandLine, Parses) {
    std::string error;
    auto line = check::parseCommandLine(
        {"--json", "--strict", "media/cd", "--dump=tips", "--program-folder", "/opt/start"}, error);
    ASSERT_TRUE(line);
    EXPECT_TRUE(line->json && line->strict);
    EXPECT_EQ(line->mediumFolder, "media/cd");
    EXPECT_EQ(line->dump, check::Dump::Tips);
    EXPECT_EQ(line->programFolder, "/opt/start");

    const std::vector<std::vector<std::string>> bad = {
        {"--dump", "pictures"}, {"--dump"}, {"a", "b"}, {"--colour"}, {"--program-folder"}};
    for (const auto& args : bad)
        EXPECT_FALSE(check::parseCommandLine(args, error)) << args.front();
}

TEST(CommandLine, DemoMediumBesideTheProgramChecksCleanAsJson) {
    // The demo medium is sound; its only warnings are the beeps of the templates that lie in
    // the archive alone, which the window sounds by design.
    const Outcome run = startCheck({QStringLiteral("--json"), QStringLiteral(START_MEDIUM_DIR)});
    EXPECT_EQ(run.status, 0) << run.out.toStdString();
    const QJsonObject root = QJsonDocument::fromJson(run.out).object();
    EXPECT_EQ(root[QStringLiteral("verdict")].toString(), QStringLiteral("warnings"));
    const QJsonObject counts = root[QStringLiteral("counts")].toObject();
    EXPECT_EQ(counts[QStringLiteral("nowhere")].toInt(), 0);
    EXPECT_GT(counts[QStringLiteral("fromArchive")].toInt(), 0);
    for (const auto finding : root[QStringLiteral("findings")].toArray())
        EXPECT_EQ(finding.toObject()[QStringLiteral("kind")].toString(), QStringLiteral("beep"))
            << finding.toObject()[QStringLiteral("message")].toString().toStdString();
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
    const std::string command = "cd / && '" START_MEDIUM_DIR
                                "/start-check' --json --program-folder '" +
                                medium + "' '" + medium + "' > '" + report + "'";
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    std::ifstream in(report, std::ios::binary);
    const std::string json((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const QJsonObject root = QJsonDocument::fromJson(QByteArray::fromStdString(json)).object();
    EXPECT_EQ(root[QStringLiteral("verdict")].toString(), QStringLiteral("warnings")) << json;
    const QJsonObject counts = root[QStringLiteral("counts")].toObject();
    EXPECT_EQ(counts[QStringLiteral("nowhere")].toInt(), 0) << json;
    EXPECT_GT(counts[QStringLiteral("fromArchive")].toInt(), 0);
}

TEST(CommandLine, ExitStatusesAndDumps) {
    TempFolder medium;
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

    EXPECT_EQ(
        startCheck(QStringList(base) << QStringLiteral("--dump") << QStringLiteral("catalogue"))
            .out,
        QByteArray("Finanzen\n  Abo [Abo.txt]\n  Gr\xC3\xBC\x65n\n"));
    EXPECT_EQ(startCheck(QStringList(base) << QStringLiteral("--dump=tips")).out,
              QByteArray("Erster Tipp\nZweiter Tipp\n"));
    EXPECT_EQ(startCheck(QStringList(base) << QStringLiteral("--dump=options")).out,
              QByteArray("title=Vorlagen\nTemplatePath=\nfullexpand=on\ndoubleclick=on\n"));

    medium.write("tree.dat", "A\r\n\t\tB\r\n");
    const Outcome broken = startCheck(QStringList(base) << QStringLiteral("--dump=catalogue"));
    EXPECT_EQ(broken.status, 2);
    EXPECT_EQ(broken.out, QByteArray("A\n"));
    EXPECT_TRUE(broken.err.contains("Ebene (2)")) << broken.err.toStdString();
    EXPECT_EQ(startCheck(base).status, 2);

    EXPECT_EQ(startCheck({QStringLiteral("/no/such/medium")}).status, 3);
    EXPECT_EQ(startCheck({QStringLiteral("--bogus")}).status, 3);
}

} // namespace
