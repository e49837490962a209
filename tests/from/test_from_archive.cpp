// libfrom.so's archive calls, through the C interface, on ZIPs written by zip, bsdtar, zipfile.
#include "from/from.h"
#include "from_blocks.h"
#include "test_paths.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <string>
#include <sys/resource.h>
#include <vector>
#include <zip.h>

namespace {

// A new folder under the tests' temporary folder: two runs of the suite at once share none.
std::filesystem::path freshFolder(const std::string& name) {
    // `mkdtemp` needs the six X at the very end and overwrites them in place, so afterwards
    // `pattern` holds the real path of the folder.
    std::string pattern = testing::TempDir() + name + "-XXXXXX";
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make " + pattern);
    return pattern;
}

const std::string kZipDir = START_TEST_DATA_DIR "/from/zip/";

// Builds 8000 lines of 31 bytes, 248,000 bytes in all. The text must stay byte for byte what the
// test archives hold and what the Python script in the last test generates; changing the wording
// or the count here breaks those comparisons.
std::string bigText() {
    std::string text;
    char line[64];
    for (int i = 0; i < 8000; ++i) {
        std::snprintf(line, sizeof line, "line %06d of a long template\n", i);
        text += line;
    }
    return text;
}

/// What the lookup finds in the archive, read out; nullopt when nothing is found.
std::optional<std::string> lookUp(const std::string& archive, const std::string& lookup) {
    // A positive handle says nothing about the archive being readable; a file that is no ZIP gets
    // one too and simply has no entries.
    const int32_t handle = From_OpenFile(archive.c_str());
    EXPECT_GT(handle, 0);
    const int32_t index = From_FindFirstFile(handle, lookup.c_str());
    std::optional<std::string> found;
    // A negative index leaves `found` as nullopt, while an entry that is empty or cannot be read
    // gives an empty string. The cases rely on telling the two apart.
    if (index >= 0) {
        void* block = From_RetrieveFile(handle, index);
        EXPECT_NE(block, nullptr) << lookup;
        // `takeBlock` must not be given nullptr, which is what an entry too big to hold returns.
        if (block) found = takeBlock(block);
    }
    EXPECT_EQ(From_CloseFile(handle), 0);
    return found;
}

// Exits 0 when retrieving the entry, with only 64 MiB of address space to spare, gives no block.
[[noreturn]] void retrieveWithoutRoom(const std::string& zip) {
    // Opening and finding come before the limit is set, so only the retrieval has to cope with the
    // shortage. The limit cannot be raised again by an ordinary process, which is why this runs in
    // a child that ends here.
    const int32_t handle = From_OpenFile(zip.c_str());
    const int32_t index = From_FindFirstFile(handle, "zeros.bin");
    unsigned long pages = 0;
    std::FILE* statm = std::fopen("/proc/self/statm", "r");
    if (!statm || std::fscanf(statm, "%lu", &pages) != 1) std::exit(2);
    // RLIMIT_AS counts the whole address space, so the 64 MiB are added to what the process
    // already has mapped. The first number in `statm` is that size in pages, taken here as 4096
    // bytes each.
    const rlimit limit{pages * 4096 + (64ul << 20), pages * 4096 + (64ul << 20)};
    setrlimit(RLIMIT_AS, &limit);
    // Exit code 1 means that the entry was not found or a block did come back; 2 above means that
    // the memory figure could not be read.
    std::exit(index >= 0 && From_RetrieveFile(handle, index) == nullptr ? 0 : 1);
}

struct LookupCase {
    const char* name;
    std::string lookup;
    // nullopt expects no match at all; an empty string expects a match whose block has no bytes.
    std::optional<std::string> content;
};

} // namespace

TEST(FromArchive, FindsEntriesByTheLookupRuleInEveryTool) {
    // The entry sharing the most trailing path components wins. "D:\Vorlagen\Sub\Abo.xls" shares
    // two with Sub/Abo.xls and one with the top Abo.xls, so it gives "abo in sub".
    // "Vorlagen\Abo.xls" shares only the file name with both, and then the entry in fewer folders
    // is taken.
    const std::vector<LookupCase> cases = {
        {"exact", "Abo.xls", "abo at top"},
        {"case ignored", "aBO.XLS", "abo at top"},
        {"exact path in a subfolder", "Sub\\Abo.xls", "abo in sub"},
        {"longest trailing run", "D:\\Vorlagen\\Sub\\Abo.xls", "abo in sub"},
        {"file name only, shallowest wins", "Vorlagen\\Abo.xls", "abo at top"},
        {"two components", "c:\\x\\Other\\Deep\\Brief.doc", "brief other"},
        {"tie goes to the first", "Brief.doc", "brief deep"},
        {"forward slashes", "Other/Deep/Brief.doc", "brief other"},
        {"non-ASCII name, cp1252 lookup",
         "\xDC"
         "bersicht.txt",
         "uebersicht"},
        {"non-ASCII, other case",
         "\xFC"
         "BERSICHT.TXT",
         "uebersicht"},
        {"empty entry", "empty.txt", ""},
        {"deflated text", "BIG.TXT", bigText()},
        {"whole components only", "bo.xls", std::nullopt},
        {"longer name", "Abo.xls.bak", std::nullopt},
        {"missing", "Missing.xls", std::nullopt},
        {"empty lookup", "", std::nullopt},
        {"folder part without a file name", "Nowhere\\", std::nullopt},
    };
    // glued*: behind 4 KiB of other bytes, offsets as written before (cat) and adjusted (zip -A).
    // *trailing: stray bytes behind the end record, which unzip and Python's zipfile read past.
    for (const char* archive : {"zip_deflate.zip", "zip_stored.zip", "bsdtar.zip", "py_zip64.zip",
                                "glued.zip", "glued_adjusted.zip", "glued_zip64.zip",
                                "trailing.zip", "glued_trailing.zip", "glued_zip64_trailing.zip"}) {
        // `lookUp` opens the archive anew for each case, so this loop tests only the first lookup
        // after opening.
        for (const auto& c : cases)
            EXPECT_EQ(lookUp(kZipDir + archive, c.lookup), c.content) << archive << ": " << c.name;
        // The first lookup of an opened archive walks its entries; later ones use the index
        // built on the second, and must find the same.
        const int32_t handle = From_OpenFile((kZipDir + archive).c_str());
        // The first case of the first pass is the walk, and all cases after it go through the
        // index. The second pass asks that first case again, so it too is answered by the index.
        for (int pass = 0; pass < 2; ++pass) {
            for (const auto& c : cases) {
                const int32_t index = From_FindFirstFile(handle, c.lookup.c_str());
                // `takeBlock` frees each block at once, so the one handle can serve all the cases
                // without blocks piling up.
                const auto found = index < 0
                                       ? std::nullopt
                                       : std::optional(takeBlock(From_RetrieveFile(handle, index)));
                EXPECT_EQ(found, c.content) << archive << ", one handle: " << c.name;
            }
        }
        From_CloseFile(handle);
    }
}

TEST(FromArchive, ReadsEveryMethodAndNameEncoding) {
    const std::string methods = kZipDir + "py_methods.zip";
    EXPECT_EQ(lookUp(methods, "bzip2.txt"), bigText());
    // Method 14 only where this libzip has it; otherwise the entry reads as empty.
    const bool lzma = zip_compression_method_supported(ZIP_CM_LZMA, 0);
    EXPECT_EQ(lookUp(methods, "lzma.txt"), lzma ? bigText() : std::string());
    // Lookups are given in cp1252, whatever encoding the archive uses for its names. Here the
    // single byte E4 has to match a name stored as UTF-8, and below DC has to match one stored as
    // cp437.
    EXPECT_EQ(lookUp(methods, "sub\\\xE4nderung.doc"), "utf8 flagged");
    EXPECT_EQ(lookUp(methods, "\xDC"
                              "bersicht.txt"),
              "cp437 name");
    EXPECT_EQ(lookUp(methods, "README.txt"), "lower case") << "names differing in case: first";
    EXPECT_EQ(lookUp(methods, "README.TXT"), "upper case") << "exact case wins";
    // `zip` calls an entry packed from standard input "-". Its sizes and CRC follow the data
    // instead of standing in the local header.
    EXPECT_EQ(lookUp(kZipDir + "zip_stream.zip", "-"), bigText()) << "data descriptors";
}

TEST(FromArchive, ExactLetterCaseWinsAmongEqualMatches) {
    // Case.txt, case.txt, A/Brief.doc, B/brief.doc, in this order.
    const std::vector<LookupCase> cases = {
        {"whole name, second entry exact", "case.txt", "small"},
        {"whole name, first entry exact", "Case.txt", "capital"},
        {"whole name, neither exact: first", "CASE.TXT", "capital"},
        {"file name, second entry exact", "x\\brief.doc", "small in B"},
        {"file name, neither exact: first", "BRIEF.DOC", "capital in A"},
        {"more components beat exact case", "a\\brief.doc", "capital in A"},
    };
    // Letter case only breaks ties. "a\brief.doc" shares two components with A/Brief.doc when case
    // is ignored, but only the file name with B/brief.doc, so the first wins although the second
    // matches that name exactly.
    for (const auto& c : cases)
        EXPECT_EQ(lookUp(kZipDir + "case_twins.zip", c.lookup), c.content) << c.name;
    const int32_t handle = From_OpenFile((kZipDir + "case_twins.zip").c_str());
    // As above, the second pass repeats the cases on the index, which must settle ties between
    // equal names in the same way as the walk.
    for (int pass = 0; pass < 2; ++pass)
        for (const auto& c : cases)
            EXPECT_EQ(
                takeBlock(From_RetrieveFile(handle, From_FindFirstFile(handle, c.lookup.c_str()))),
                c.content)
                << "one handle: " << c.name;
    From_CloseFile(handle);
}

TEST(FromArchive, RefusesDamagedAndOversizedEntries) {
    const std::string methods = kZipDir + "py_methods.zip";
    // The entry is found and a block comes back, but without bytes: damaged content is dropped
    // whole, never handed out in part.
    EXPECT_EQ(lookUp(methods, "stored.txt"), "") << "CRC mismatch reads as empty";
    EXPECT_EQ(lookUp(methods, "short.txt"), "") << "more data than declared";

    const int32_t handle = From_OpenFile(methods.c_str());
    // This entry is retrieved by hand because `lookUp` expects a block, and here there must be
    // none.
    const int32_t bomb = From_FindFirstFile(handle, "bomb.txt");
    ASSERT_GE(bomb, 0);
    EXPECT_EQ(From_RetrieveFile(handle, bomb), nullptr) << "3 GiB declared: cannot be held";
    From_CloseFile(handle);
}

// The last error tells an entry that could not be read from one that holds no bytes.
TEST(FromArchive, TheLastErrorSaysWhetherTheEntryCameWhole) {
    struct Case {
        const char* name;
        std::string archive;
        std::string lookup;
        int32_t outcome;
    };
    const std::string methods = kZipDir + "py_methods.zip";
    const std::string hostile = START_TEST_DATA_DIR "/hostile/archives/";
    const std::vector<Case> cases = {
        {"whole", kZipDir + "zip_deflate.zip", "Abo.xls", FROM_ENTRY_WHOLE},
        {"CRC mismatch", methods, "stored.txt", FROM_ENTRY_UNREADABLE},
        {"more data than declared", methods, "short.txt", FROM_ENTRY_UNREADABLE},
        {"3 GiB declared", methods, "bomb.txt", FROM_ENTRY_TOO_BIG},
        {"encrypted", hostile + "encrypted.zip", "Abo.startrec", FROM_ENTRY_UNREADABLE},
        {"overlapping", hostile + "overlap_shared.zip", "second.txt", FROM_ENTRY_UNREADABLE},
        {"no index", kZipDir + "zip_deflate.zip", "fehlt.xls", FROM_ENTRY_UNREADABLE},
    };
    // Retrieval has three outcomes: a block with the content, an empty block for an unreadable
    // entry, and nullptr for one too big. The error code also separates an unreadable entry from a
    // truly empty one, which the block alone cannot do.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const int32_t handle = From_OpenFile(c.archive.c_str());
        // In the "no index" case the lookup gives -1, which is passed straight on as the index and
        // must be reported as unreadable.
        void* block = From_RetrieveFile(handle, From_FindFirstFile(handle, c.lookup.c_str()));
        // The error is read directly after the retrieval, before `takeBlock` makes further calls
        // into the library.
        EXPECT_EQ(From_GetLastError(), c.outcome);
        if (block) takeBlock(block);
        From_CloseFile(handle);
    }
}

// The directory was read when the archive was opened; the file shrinks before the entry is
// taken out, as a medium changed or pulled meanwhile: the entry is unreadable, nothing ends.
TEST(FromArchive, AnArchiveThatShrinksAfterOpeningGivesAnUnreadableEntry) {
    const std::filesystem::path folder = freshFolder("from-shrinking");
    const std::filesystem::path copy = folder / "shrinking.zip";
    // The file is cut short below, so the test works on a copy and leaves the shared test data as
    // it is.
    std::filesystem::copy_file(kZipDir + "zip_deflate.zip", copy,
                               std::filesystem::copy_options::overwrite_existing);
    const int32_t handle = From_OpenFile(copy.c_str());
    // The index has to be found while the file is still whole, so that the retrieval alone meets
    // the shortened file.
    const int32_t index = From_FindFirstFile(handle, "big.txt");
    ASSERT_GE(index, 0);
    std::filesystem::resize_file(copy, 100);
    void* block = From_RetrieveFile(handle, index);
    EXPECT_EQ(From_GetLastError(), FROM_ENTRY_UNREADABLE);
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(takeBlock(block), "");
    From_CloseFile(handle);
    std::filesystem::remove_all(folder);
}

TEST(FromArchive, AnEntryOfNoBytesComesWhole) {
    const std::filesystem::path folder = freshFolder("from-empty-entry");
    // Opening and closing the stream is enough to create a file of zero bytes.
    std::ofstream(folder / "leer.txt").close();
    const std::string zip = (folder / "leer.zip").string();
    std::filesystem::remove(zip);
    const std::string command = "cd '" + folder.string() + "' && zip -q leer.zip leer.txt";
    ASSERT_EQ(std::system(command.c_str()), 0);
    const int32_t handle = From_OpenFile(zip.c_str());
    void* block = From_RetrieveFile(handle, From_FindFirstFile(handle, "leer.txt"));
    // The block is as empty as that of an unreadable entry, as in the test above; only this code
    // tells that nothing was lost.
    EXPECT_EQ(From_GetLastError(), FROM_ENTRY_WHOLE);
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(takeBlock(block), "");
    From_CloseFile(handle);
    std::filesystem::remove_all(folder);
}

TEST(FromArchive, UnreadableArchivesAreEmpty) {
    // The list covers a ZIP cut short, a file of another kind, a missing file, a folder and an
    // empty path.
    for (const std::string& path : {kZipDir + "truncated.zip", kZipDir + "not_a_zip.zip",
                                    kZipDir + "missing.zip", kZipDir, std::string()}) {
        const int32_t handle = From_OpenFile(path.c_str());
        EXPECT_GT(handle, 0) << path;
        EXPECT_EQ(From_FindFirstFile(handle, "Abo.xls"), -1) << path;
        // Even an archive without entries answers index 0 with an empty block, so a caller can
        // release the result in the usual way.
        void* block = From_RetrieveFile(handle, 0);
        ASSERT_NE(block, nullptr) << path;
        EXPECT_EQ(takeBlock(block), "") << path;
        EXPECT_EQ(From_CloseFile(handle), 0) << path;
    }
    // Handles start above 0, so 0 never names an open archive.
    EXPECT_EQ(From_FindFirstFile(0, "Abo.xls"), -1);
    EXPECT_EQ(From_OpenFile(nullptr) > 0, true);
}

TEST(FromArchive, HandlesAreSmallReusedAndBlocksOutliveThem) {
    const std::string path = kZipDir + "zip_deflate.zip";
    const int32_t first = From_OpenFile(path.c_str());
    const int32_t second = From_OpenFile(path.c_str());
    EXPECT_GT(first, 0);
    EXPECT_NE(first, second);
    // Handles are small numbers counted up from the lowest free one, not addresses cut down to 32
    // bits.
    EXPECT_LT(second, 100);

    // The block is taken before the archive is closed and read only afterwards, so it must own its
    // bytes and not point into the archive.
    void* block = From_RetrieveFile(second, From_FindFirstFile(second, "Abo.xls"));
    EXPECT_EQ(From_CloseFile(second), 0);
    EXPECT_EQ(From_CloseFile(second), -1) << "closed twice";
    EXPECT_EQ(From_FindFirstFile(second, "Abo.xls"), -1) << "closed handle";
    EXPECT_EQ(takeBlock(block), "abo at top") << "block valid after close";

    // An index out of range, on either side, gives an empty block and not nullptr, so `takeBlock`
    // can be called on the result.
    EXPECT_EQ(takeBlock(From_RetrieveFile(first, 100000)), "") << "index out of range";
    EXPECT_EQ(takeBlock(From_RetrieveFile(first, -1)), "");
    // `first` is still open, so the number freed by closing `second` is the lowest one available.
    // The new archive therefore has to be closed through `second` as well.
    EXPECT_EQ(From_OpenFile(path.c_str()), second) << "lowest free handle again";
    From_CloseFile(second);
    From_CloseFile(first);
}

TEST(FromArchive, ProgramPathsAreResolvedWithoutRegardToCase) {
    // Backslashes and other letter case in a program's path must still lead to
    // from/zip/zip_deflate.zip on a file system that tells cases apart.
    std::string path = START_TEST_DATA_DIR "\\from\\ZIP\\Zip_Deflate.ZIP";
    EXPECT_EQ(lookUp(path, "Abo.xls"), "abo at top");
}

TEST(FromArchive, EntryTooBigForMemoryGivesNoBlock) {
    // A real 256 MiB entry, retrieved by a process that may not have that much address space.
    const auto dir = ownTemporaryFolder("from_archive_oom");
    const std::string zip = (dir / "zeros.zip").string();
    // The zeros deflate to a small file, so the archive itself is cheap to open and only the
    // unpacked 256 MiB exceed the room.
    const std::string make = "/usr/bin/python3 -c \"import zipfile; "
                             "zipfile.ZipFile('" +
                             zip +
                             "','w',zipfile.ZIP_DEFLATED)"
                             ".writestr('zeros.bin', bytes(256 << 20))\"";
    ASSERT_EQ(std::system(make.c_str()), 0);
    // EXPECT_EXIT runs the call in a child process, so the memory limit ends with it and does not
    // touch the tests that follow.
    EXPECT_EXIT(retrieveWithoutRoom(zip), ::testing::ExitedWithCode(0), "");
    std::filesystem::remove_all(dir);
}

// A deflated entry is inflated in one pass into a block of its declared size; a declared size
// or CRC that the stream does not bear out must still give an empty block.
TEST(FromArchive, DeflatedEntriesMustMatchTheirDeclaredSizeAndCrc) {
    const std::filesystem::path folder = freshFolder("from-deflate-lies");
    struct Case {
        const char* name;
        // In a central record the CRC starts at byte 16 and the unpacked size at byte 24. With `n`
        // at 248,000, the two size cases declare 248,001 and 247,999 bytes.
        const char* patch; // Python applied to the central record `r` of the one entry
        int32_t outcome;
    };
    const std::vector<Case> cases = {
        {"honest", "pass", FROM_ENTRY_WHOLE},
        {"CRC off by one bit", "r[16] ^= 1", FROM_ENTRY_UNREADABLE},
        {"declared one byte longer", "struct.pack_into('<I', r, 24, n + 1)", FROM_ENTRY_UNREADABLE},
        {"declared one byte shorter", "struct.pack_into('<I', r, 24, n - 1)",
         FROM_ENTRY_UNREADABLE},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string zip = (folder / "lies.zip").string();
        // The script packs the same text as `bigText()`, finds the central record by its signature
        // from the end, patches it and writes the file back. The compressed data stays untouched,
        // so a failure can only come from comparing it with the declared values. Mode 'w' starts
        // the archive afresh for each case.
        const std::string make =
            "/usr/bin/python3 -c \"import struct, zipfile\n"
            "text = b''.join(b'line %06d of a long template\\n' % i for i in range(8000))\n"
            "with zipfile.ZipFile('" +
            zip +
            "', 'w', zipfile.ZIP_DEFLATED) as z: z.writestr('lies.txt', text)\n"
            "d = bytearray(open('" +
            zip +
            "', 'rb').read()); at = d.rfind(b'PK\\x01\\x02'); n = len(text)\n"
            "r = d[at:]\n" +
            c.patch + "\nd[at:] = r; open('" + zip + "', 'wb').write(d)\"";
        ASSERT_EQ(std::system(make.c_str()), 0);
        const int32_t handle = From_OpenFile(zip.c_str());
        void* block = From_RetrieveFile(handle, From_FindFirstFile(handle, "lies.txt"));
        EXPECT_EQ(From_GetLastError(), c.outcome);
        ASSERT_NE(block, nullptr);
        // A wrong declaration must give no bytes at all, even though the stream itself inflates
        // without error.
        EXPECT_EQ(takeBlock(block), c.outcome == FROM_ENTRY_WHOLE ? bigText() : std::string());
        From_CloseFile(handle);
    }
    std::filesystem::remove_all(folder);
}
