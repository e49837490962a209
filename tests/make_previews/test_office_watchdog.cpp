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
// own) over a file that says HANG, and dies over one that says CRASH.
constexpr const char* kStandIn = R"(#!/bin/bash
echo $$ >> "$(dirname "$0")/starts"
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
  if grep -q CRASH "$f"; then kill -SEGV $$; fi
  if grep -q BROKEN "$f"; then echo "Error: source file could not be loaded"; continue; fi
  name=$(basename "$f")
  echo "convert $f -> $outdir/${name%.*}.pdf using filter : writer_pdf_Export"
  cp "$(dirname "$0")/page.pdf" "$outdir/${name%.*}.pdf"
done
)";

TEST(OfficeWatchdog, HungAndDeadFilesNamedTheRestConvertedNothingLeft) {
    const TempFolder folder;
    folder.write("bin/soffice", kStandIn);
    QFile::setPermissions(QString::fromStdString(folder.path() + "/bin/soffice"),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    {
        QPdfWriter page(QString::fromStdString(folder.path() + "/bin/page.pdf"));
        QPainter(&page).drawText(100, 100, "Seite");
    }
    const std::vector<std::string> contents = {"eins", "HANG", "zwei", "BROKEN", "CRASH", "drei"};
    std::vector<make::OfficeFile> files;
    for (std::size_t i = 0; i < contents.size(); ++i) {
        folder.write("t" + std::to_string(i) + ".odt", contents[i]);
        files.push_back({i * 10, folder.path() + "/t" + std::to_string(i) + ".odt"});
    }
    std::map<std::size_t, std::string> outcome;
    {
        const PathSetTo standIn(folder.path() + "/bin:/usr/bin:/bin");
        make::OfficeBatch batch(files, std::chrono::seconds(2));
        batch.run({[&](std::size_t job, const std::string& pdf) {
                       EXPECT_TRUE(QFile::exists(QString::fromStdString(pdf)));
                       outcome[job] = "converted";
                   },
                   [&](std::size_t job, const std::string& reason) { outcome[job] = reason; },
                   {}});
    }
    const std::map<std::size_t, std::string> expected = {
        {0, "converted"},
        {10, "LibreOffice did not finish converting it in 2 s"},
        {20, "converted"},
        {30, "LibreOffice could not convert it: source file could not be loaded"},
        {40, "LibreOffice stopped while converting it"},
        {50, "converted"}};
    EXPECT_EQ(outcome, expected);

    // Started once, again after the hang, again after the crash; no process of any is left.
    QFile starts(QString::fromStdString(folder.path() + "/bin/starts"));
    ASSERT_TRUE(starts.open(QIODevice::ReadOnly));
    const auto pids = starts.readAll().trimmed().split('\n');
    EXPECT_EQ(pids.size(), 3);
    for (const auto& pid : pids)
        EXPECT_TRUE(groupGone(pid.toInt())) << pid.toStdString();
}

} // namespace
