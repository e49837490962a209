// The LibreOffice batch's watchdog, with a stand-in soffice that hangs over one file.
#include "check/make/office_batch.h"
#include "preview_checks.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QPainter>
#include <QPdfWriter>
#include <map>

namespace {

// Prints LibreOffice's lines and writes a PDF for each file, but hangs (with a child of its
// own) over a file that says HANG, and ends as LibreOffice's launcher does when its office
// process crashes over one that says CRASH, with status 139 (dies of SIGSEGV at once, when a
// file "broken" lies beside it).
constexpr const char* kStandIn = R"(#!/bin/bash
echo $$ >> "$(dirname "$0")/starts"
if [ -e "$(dirname "$0")/broken" ]; then kill -SEGV $$; fi
outdir=; files=()
while [ $# -gt 0 ]; do
  case "$1" in
    --outdir) outdir=$2; shift 2;;
    --convert-to) shift 2;;
    -*) shift;;
    *) files+=("$1"); shift;;
  esac
done
for f in "${files[@]}"; do
  if grep -q HANG "$f"; then sleep 600 & wait; fi
  if grep -q CRASH "$f"; then exit 139; fi
  if grep -q BROKEN "$f"; then echo "Error: source file could not be loaded"; continue; fi
  name=$(basename "$f")
  echo "convert $f -> $outdir/${name%.*}.pdf using filter : writer_pdf_Export"
  cp "$(dirname "$0")/page.pdf" "$outdir/${name%.*}.pdf"
done
)";

// Templates holding `contents` converted by the stand-in with the watchdog at `limit`: how
// each ended, by job, and the process groups of its starts.
struct Batch {
    std::map<std::size_t, std::string> outcome;
    QList<QByteArray> starts;
};

Batch convert(const TempFolder& folder, const std::vector<std::string>& contents,
              std::chrono::seconds limit) {
    folder.write("bin/soffice", kStandIn);
    QFile::setPermissions(QString::fromStdString(folder.path() + "/bin/soffice"),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    {
        QPdfWriter page(QString::fromStdString(folder.path() + "/bin/page.pdf"));
        QPainter(&page).drawText(100, 100, "Seite");
    }
    std::vector<make::OfficeFile> files;
    for (std::size_t i = 0; i < contents.size(); ++i) {
        folder.write("t" + std::to_string(i) + ".odt", contents[i]);
        files.push_back({i * 10, folder.path() + "/t" + std::to_string(i) + ".odt"});
    }
    Batch batch;
    {
        const PathSetTo standIn(folder.path() + "/bin:/usr/bin:/bin");
        make::OfficeBatch office(files, limit);
        office.run(
            {[&](std::size_t job, const std::string& pdf) {
                 EXPECT_TRUE(QFile::exists(QString::fromStdString(pdf)));
                 batch.outcome[job] = "converted";
             },
             [&](std::size_t job, const std::string& reason) { batch.outcome[job] = reason; },
             {}});
    }
    QFile starts(QString::fromStdString(folder.path() + "/bin/starts"));
    if (starts.open(QIODevice::ReadOnly)) batch.starts = starts.readAll().trimmed().split('\n');
    for (const auto& pid : batch.starts)
        EXPECT_TRUE(groupGone(pid.toInt())) << "left behind: group " << pid.toStdString();
    return batch;
}

TEST(OfficeWatchdog, HungAndDeadFilesNamedTheRestConverted) {
    const TempFolder folder;
    const Batch batch = convert(folder, {"eins", "HANG", "zwei", "BROKEN", "CRASH", "drei"},
                                std::chrono::seconds(5));
    const std::map<std::size_t, std::string> expected = {
        {0, "converted"},
        {10, "LibreOffice did not finish converting it in 5 s"},
        {20, "converted"},
        {30, "LibreOffice could not convert it: source file could not be loaded"},
        {40, "LibreOffice stopped while converting it"},
        {50, "converted"}};
    EXPECT_EQ(batch.outcome, expected);
    // Started once, again after the hang, again after the crash.
    EXPECT_EQ(batch.starts.size(), 3);
}

TEST(OfficeWatchdog, LibreOfficeDyingAtOnceIsNotBlamedOnEveryFile) {
    const TempFolder folder;
    folder.write("bin/broken", "");
    const Batch batch = convert(folder, {"eins", "zwei", "drei", "vier"}, std::chrono::seconds(5));
    const std::map<std::size_t, std::string> expected = {
        {0, "LibreOffice stopped while converting it"},
        {10, "LibreOffice stopped before it converted anything"},
        {20, "LibreOffice stopped before it converted anything"},
        {30, "LibreOffice stopped before it converted anything"}};
    EXPECT_EQ(batch.outcome, expected);
    EXPECT_EQ(batch.starts.size(), 2);
}

} // namespace
