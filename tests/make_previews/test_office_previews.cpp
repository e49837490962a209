// Office templates through the real LibreOffice: one process for all, each page framed by
// its orientation, and the files it cannot convert named.
#include "check/make/preview_renderer.h"
#include "preview_checks.h"
#include "support/temp_folder.h"
#include "test_paths.h"

#include <gtest/gtest.h>

#include <QFile>
#include <map>
#include <sys/stat.h>

namespace {

// Starts the real LibreOffice, noting each start.
constexpr const char* kCountingSoffice = R"(#!/bin/sh
echo $$ >> "$(dirname "$0")/starts"
exec /usr/bin/soffice "$@"
)";

// A PDF made by LibreOffice itself, with its own profile: `filter` after "pdf:" when given.
void convertToPdf(const TempFolder& folder, const QString& source, const QString& filter = {}) {
    // The full path keeps these conversions out of the count of starts, which only the script in
    // the test's own bin folder keeps. A failed ASSERT here returns from this helper alone; the
    // calling test goes on.
    ASSERT_EQ(runTool("/usr/bin/soffice",
                      {"-env:UserInstallation=file://" + QString::fromStdString(folder.path()) +
                           "/profile",
                       "--headless", "--norestore", "--convert-to",
                       filter.isEmpty() ? "pdf" : "pdf:" + filter, "--outdir",
                       QString::fromStdString(folder.path() + "/pdf"),
                       QString::fromStdString(folder.path() + "/" + source.toStdString())}),
              0);
}

TEST(OfficePreviews, OneLibreOfficeForAllPagesFramedFailuresNamed) {
    const TempFolder folder;
    ASSERT_EQ(
        runTool("/usr/bin/python3", {START_SOURCE_DIR "/tests/make_previews/make_office_files.py",
                                     QString::fromStdString(folder.path())}),
        0);
    // LibreOffice names its result after the source's base name, so this becomes pdf/Quer.pdf,
    // which is then moved up beside the templates as Seite.pdf. It comes from the landscape
    // document, hence the true for Seite.pdf below.
    convertToPdf(folder, "Quer.DOCX");
    convertToPdf(folder, "Notiz.txt",
                 R"(writer_pdf_Export:{"EncryptFile":{"type":"boolean","value":"true"},)"
                 R"("DocumentOpenPassword":{"type":"string","value":"geheim"}})");
    QFile::rename(QString::fromStdString(folder.path() + "/pdf/Quer.pdf"),
                  QString::fromStdString(folder.path() + "/Seite.pdf"));
    QFile::rename(QString::fromStdString(folder.path() + "/pdf/Notiz.pdf"),
                  QString::fromStdString(folder.path() + "/Geheim.pdf"));
    // Opening a named pipe for reading waits until someone writes to it, so this template has to
    // be refused by its file type, not by trying to read it.
    ASSERT_EQ(mkfifo((folder.path() + "/Rohr.odt").c_str(), 0600), 0);
    // The script writes its own process id and then uses exec, which keeps that id: the number
    // noted is that of the real soffice launcher.
    folder.write("bin/soffice", kCountingSoffice);
    QFile::setPermissions(QString::fromStdString(folder.path() + "/bin/soffice"),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    // Portrait or landscape by each template's first page.
    const std::map<std::string, bool> made = {
        {"Brief.docx", false}, {"Brief.odt", false}, {"Quer.DOCX", true},  {"Tabelle.ods", false},
        {"Folien.odp", true},  {"Notiz.txt", false}, {"Daten.csv", false}, {"Seite.pdf", true}};
    const std::vector<std::string> refused = {"Kaputt.docx", "Rohr.odt", "Geheim.pdf"};
    std::vector<make::PreviewJob> jobs;
    // ".png" is added to the full name, so Brief.docx and Brief.odt get separate pictures.
    for (const auto& [name, _] : made)
        jobs.push_back({folder.path() + "/" + name, folder.path() + "/" + name + ".png"});
    for (const auto& name : refused)
        jobs.push_back({folder.path() + "/" + name, folder.path() + "/" + name + ".png"});
    std::size_t calls = 0;
    std::vector<make::PreviewFailure> failures;
    {
        // The test's bin folder comes first in PATH, so a soffice looked up by name is the
        // counting script. The block puts the old PATH back as soon as the previews are done.
        const PathSetTo counting(folder.path() + "/bin:/usr/bin:/bin");
        // Progress must rise by one with each call, and refused files count too: 8 made and 3
        // refused give 11 calls, the last with done at 11.
        failures = make::renderPreviews(jobs, 2, [&](std::size_t done, std::size_t total) {
            EXPECT_EQ(done, ++calls);
            EXPECT_EQ(total, jobs.size());
        });
    }
    EXPECT_EQ(calls, jobs.size());

    std::map<std::string, std::string> reasons;
    for (const auto& failure : failures)
        reasons[failure.source.substr(failure.source.rfind('/') + 1)] = failure.reason;
    // Checked before the lookups below, since operator[] would add a missing name with an empty
    // reason. A template that should have been made but failed also shows up here, as a fourth
    // entry.
    ASSERT_EQ(reasons.size(), refused.size());
    EXPECT_EQ(reasons["Kaputt.docx"],
              "LibreOffice could not convert it: source file could not be loaded");
    EXPECT_EQ(reasons["Rohr.odt"], "it is not a plain file");
    EXPECT_EQ(reasons["Geheim.pdf"], "the PDF file is encrypted");
    for (const auto& [name, landscape] : made)
        expectPreview(folder.path() + "/" + name + ".png", landscape);
    // Brief.docx and Brief.odt would both be Brief.pdf: each keeps its own page.
    EXPECT_NE(decodedAsTheWindowDoes(folder.path() + "/Brief.docx.png"),
              decodedAsTheWindowDoes(folder.path() + "/Brief.odt.png"));

    QFile starts(QString::fromStdString(folder.path() + "/bin/starts"));
    ASSERT_TRUE(starts.open(QIODevice::ReadOnly));
    const auto pids = starts.readAll().trimmed().split('\n');
    ASSERT_EQ(pids.size(), 1);
    // The noted id is used as a process group id; groupGone polls for about ten seconds before it
    // gives up.
    EXPECT_TRUE(groupGone(pids[0].toInt())) << "a LibreOffice process was left behind";
}

} // namespace
