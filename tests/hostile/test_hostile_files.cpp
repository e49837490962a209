// Tests that start-up files and frames which are FIFOs, device links or sparse giants fail
// with the toolkit's messages, quickly and within bounded memory, in the window and in
// start-check alike; and that start-check tells a damaged archive entry from an empty one.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <QTextDocument>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "bounded_probe.h"
#include "catalogue/catalogue_model.h"
#include "check/check_medium.h"
#include "check/medium_check.h"
#include "from/from.h"
#include "platform/file_reading.h"
#include "platform/host_path.h"
#include "startup/apply_options.h"
#include "startup/load_catalogue.h"
#include "startup/load_tips.h"
#include "support/temp_folder.h"
#include "templates/preview_bitmap.h"
#include "test_paths.h"
#include "toolkit/bitmap_file.h"
#include "toolkit/toolkit_error.h"

namespace {

namespace fs = std::filesystem;

class NoOptions final : public OptionsTarget {
public:
    void fullExpand() override {}
    void doubleClickOff() override {}
    void setTitleText(const std::string&) override {}
    void setTemplatePath(const std::string&) override {}
    void refreshTitle() override {}
};

/// How each file is read by the window, and the size beyond which it is refused.
struct Reader {
    const char* file;
    std::uint64_t sparseSize;
    std::function<void()> read;
};

std::vector<Reader> readers() {
    return {
        {"tree.dat", std::uint64_t{4} << 30,
         [] {
             CatalogueModel catalogue;
             loadCatalogue("tree.dat", catalogue);
         }},
        {"start.inf", (std::uint64_t{1} << 30) + 1,
         [] {
             NoOptions options;
             applyOptions("start.inf", options);
         }},
        // Tips are laid out whole before the window appears: 8 MiB take about a second.
        {"tips.rtf", (std::uint64_t{8} << 20) + 1,
         [] {
             QTextDocument tips;
             loadTips("tips.rtf", tips);
         }},
        {"quer.bmp", (std::uint64_t{64} << 20) + 1, [] { loadBitmapFile("quer.bmp"); }},
    };
}

/// Puts a hostile kind of file at `path`.
struct Kind {
    const char* name;
    std::function<void(const fs::path& path, std::uint64_t sparseSize)> make;
    bool refusedAsNoFile; // else: refused as too large
};

const std::vector<Kind> kKinds = {
    {"FIFO", [](const fs::path& path, std::uint64_t) { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); },
     true},
    {"link to /dev/zero",
     [](const fs::path& path, std::uint64_t) { fs::create_symlink("/dev/zero", path); }, true},
    {"link to /dev/urandom",
     [](const fs::path& path, std::uint64_t) { fs::create_symlink("/dev/urandom", path); }, true},
    {"sparse beyond the limit",
     [](const fs::path& path, std::uint64_t size) {
         std::ofstream(path).close();
         fs::resize_file(path, size);
     },
     false},
};

QString expected(const Kind& kind, const std::string& file) {
    if (!kind.refusedAsNoFile) return QStringLiteral("Zu wenig Arbeitsspeicher");
    return ToolkitError::openFailed(hostpath::absolute(file), filereading::NotARegularFile)
        .message();
}

TEST(HostileFiles, EveryFileThatIsNoFileOrTooLargeIsRefusedInTime) {
    for (const auto& reader : readers()) {
        for (const auto& kind : kKinds) {
            SCOPED_TRACE(std::string(reader.file) + " as " + kind.name);
            TempFolder folder;
            kind.make(fs::path(folder.path()) / reader.file, reader.sparseSize);
            const std::string outcome = probe::runBounded([&] {
                try {
                    reader.read();
                    return std::string("read");
                } catch (const ToolkitError& error) {
                    return error.message().toStdString();
                }
            });
            EXPECT_EQ(outcome, expected(kind, reader.file).toStdString());
        }
    }
}

// The checker reads the same files with the same code: it reports instead of hanging.
TEST(HostileFiles, TheCheckerReportsThemInTime) {
    for (const auto& kind : kKinds) {
        SCOPED_TRACE(kind.name);
        TempFolder folder;
        hostpath::setProgramFolder(folder.path() + "/");
        for (const auto& reader : readers())
            kind.make(fs::path(folder.path()) / reader.file, reader.sparseSize);
        const std::string outcome = probe::runBounded([] {
            std::string said;
            for (const auto& finding : check::checkMedium(true).findings)
                said += finding.file + ": " + finding.message.toStdString() + "\n";
            return said;
        });
        hostpath::setProgramFolder({});
        EXPECT_NE(outcome.find("tree.dat: the error box says \"" +
                               expected(kind, "tree.dat").toStdString()),
                  std::string::npos)
            << outcome;
    }
}

// The library's own files: a preview or an archive that is no file gives nothing, in time.
TEST(HostileFiles, PreviewsAndArchivesThatAreNoFilesGiveNothing) {
    for (const auto& kind : kKinds) {
        if (!kind.refusedAsNoFile) continue;
        SCOPED_TRACE(kind.name);
        TempFolder folder;
        kind.make(fs::path(folder.path()) / "Abo.png", 0);
        kind.make(fs::path(folder.path()) / "vorlagen.dat", 0);
        const std::string outcome = probe::runBounded([] {
            const bool shown = !decodePreview("Abo.png", 300).isNull();
            const int32_t archive = From_OpenFile("vorlagen.dat");
            const int32_t index = From_FindFirstFile(archive, "Abo.xls");
            From_CloseFile(archive);
            return std::string(shown ? "preview " : "no preview ") +
                   (index >= 0 ? "entry" : "no entry");
        });
        EXPECT_EQ(outcome, "no preview no entry");
    }
}

TEST(HostileFiles, TheCheckerTellsADamagedEntryFromAnEmptyOne) {
    CheckMedium medium;
    medium.writeStartFiles(
        "V\r\n A [Abo.startrec]\r\n B [Brief.startrec]\r\n L [Leer.startrec]\r\n");
    fs::copy_file(START_TEST_DATA_DIR "/hostile/archives/damaged.zip",
                  fs::path(medium.path()) / "vorlagen.dat");
    const auto report = medium.check();
    EXPECT_EQ(kindsAt(report, "tree.dat", 2).front(), "archive-entry-unreadable") << "bad CRC";
    EXPECT_EQ(kindsAt(report, "tree.dat", 3).front(), "archive-entry-unreadable") << "truncated";
    EXPECT_EQ(kindsAt(report, "tree.dat", 4).front(), "archive-entry-empty");
}

} // namespace
