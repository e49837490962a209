// Tests the start-up loaders on hostile tree.dat, start.inf and tips.rtf files.
#include <gtest/gtest.h>

#include <QTextDocument>
#include <optional>
#include <string>
#include <vector>

#include "catalogue/catalogue_model.h"
#include "startup/apply_options.h"
#include "startup/load_catalogue.h"
#include "startup/load_tips.h"
#include "support/temp_folder.h"
#include "toolkit/toolkit_error.h"

namespace {

// Feeds damaged and extreme bytes to the three start-up loaders and pins what each still delivers.
// Each case writes its bytes into a fresh TempFolder and loads them by bare file name, which works
// because the temporary folder is the current one. The catalogue cases compare the entries, depth
// and error message left in a CatalogueModel; the options cases go through RecordingOptions, which
// keeps what applyOptions calls on it; the tips cases compare the plain text of a QTextDocument. A
// refused file is a result like any other, so whatever was loaded before the refusal is checked
// too.
std::string chain(int depth) {
    std::string text;
    // Line N is indented by N blanks, making each entry the child of the one before: depth 3 gives
    // "E", " E", "  E" with deepest level 2.
    for (int level = 0; level < depth; ++level)
        text += std::string(static_cast<std::size_t>(level), ' ') + "E\r\n";
    return text;
}

// What one tree.dat must leave behind. An error does not imply an empty catalogue, so `entries`
// and `deepestLevel` are given for refused files as well.
struct CatalogueCase {
    const char* name;
    std::string bytes;
    std::size_t entries;
    int deepestLevel;
    QString error; // empty: none
    // Left out of a case, it skips the comparison of the first entry's text.
    std::optional<QString> firstText = std::nullopt;
};

// Gives -1 for an empty catalogue, which sets it apart from one holding only top-level entries
// (0). The loop relies on node ids running from 1 to entryCount() without gaps.
int deepestLevel(const CatalogueModel& catalogue) {
    int deepest = -1;
    for (std::size_t id = 1; id <= catalogue.entryCount(); ++id)
        deepest = std::max(deepest, catalogue.levelOf(static_cast<CatalogueModel::NodeId>(id)));
    return deepest;
}

TEST(HostileCatalogue, EachFileLoadsAsFarAsTheRulesAllow) {
    const std::string longLine(8u << 20, 'x');
    // The junk case passes its length, 12, because a literal alone would end at the NUL. "A" and
    // the three bytes before the NUL make two entries; " B" and "  C" behind it must not appear.
    const std::vector<CatalogueCase> cases = {
        {"zero bytes", "", 0, -1, {}},
        {"truncated in the middle of a line", "A\r\n B\r\n  Ha", 3, 2, {}},
        {"binary junk ends at its NUL",
         std::string("A\n\x01\x02\xff\x00 B\n  C", 12),
         2,
         0,
         {},
         QStringLiteral("A")},
        {"a chain 3000 levels deep", chain(3000), 3000, 2999, {}},
        {"a jump of two levels", "A\n\t\tB\xff\n", 1, 0,
         QString::fromUtf8("Ungültige Ebene (2) für Eintrag \"B\u00ff\"")},
        {"undefined cp1252 bytes show as C1 controls",
         "\x81\x8d\x8f\x90\x9d",
         1,
         0,
         {},
         QString::fromUtf16(u"\u0081\u008d\u008f\u0090\u009d")},
        {"control characters stay text",
         "\x1b[31mRot\x07",
         1,
         0,
         {},
         QString::fromUtf16(u"\u001b[31mRot\u0007")},
        // Texts are views into the loaded file: a long line costs no more than its bytes.
        {"one line of 8 MiB", longLine, 1, 0, {}, QString::fromStdString(longLine)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        folder.write("tree.dat", c.bytes);
        CatalogueModel catalogue;
        QString error;
        try {
            // In the two-level jump "A" is stored before the bad line throws, so the catalogue
            // outside the try block still holds one entry at level 0 when it is checked.
            loadCatalogue("tree.dat", catalogue);
        } catch (const ToolkitError& e) {
            error = e.message();
        }
        EXPECT_EQ(error, c.error);
        EXPECT_EQ(catalogue.entryCount(), c.entries);
        EXPECT_EQ(deepestLevel(catalogue), c.deepestLevel);
        if (c.firstText) {
            EXPECT_EQ(catalogue.data(catalogue.index(0, 0)).toString(), *c.firstText);
        }
    }
}

// Counts the calls without a value and keeps the last value of the others, so a test can tell how
// often and with what applyOptions called its target.
class RecordingOptions final : public OptionsTarget {
public:
    void fullExpand() override { ++expansions; }
    void doubleClickOff() override { ++doubleClickOffs; }
    void setTitleText(const std::string& text) override { title = text; }
    void setTemplatePath(const std::string& path) override { templatePath = path; }
    void refreshTitle() override { ++refreshes; }
    int expansions = 0, doubleClickOffs = 0, refreshes = 0;
    // Optional, so that a title never set differs from one set to an empty text; `templatePath`
    // cannot make that distinction.
    std::optional<std::string> title;
    std::string templatePath;
};

TEST(HostileOptions, EveryByteIsALineOrItsEnd) {
    struct Case {
        const char* name;
        std::string bytes;
        int refreshes;
        std::optional<std::string> title;
        std::string path;
    };
    const std::string longTitle = "Title=" + std::string(1u << 20, 'T');
    // A value starts at its key's length from the start of the line, wherever the key stands. In
    // "PATH=TITLE=…" the path therefore begins after 5 characters ("TITLE=…") and the title after
    // 6 ("ITLE=…").
    const std::vector<Case> cases = {
        {"zero bytes", "", 0, std::nullopt, ""},
        {"junk stops at its NUL", std::string("Title=\x81\xff\r\x00Path=x\n", 17), 1, "\x81\xff",
         ""},
        {"one line holding every key", "PATH=TITLE=FULLEXPAND doubleclick=OFF", 1,
         "ITLE=FULLEXPAND doubleclick=OFF", "TITLE=FULLEXPAND doubleclick=OFF"},
        {"a title of 1 MiB", longTitle, 1, longTitle.substr(6), ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        folder.write("start.inf", c.bytes);
        RecordingOptions target;
        applyOptions("start.inf", target);
        EXPECT_EQ(target.refreshes, c.refreshes);
        EXPECT_EQ(target.title, c.title);
        EXPECT_EQ(target.templatePath, c.path);
    }
}

TEST(HostileTips, EveryFileShowsWhatCanBeRead) {
    struct Case {
        const char* name;
        std::string bytes;
        QString shown;
    };
    // A parser that called itself once per group would need 100000 nested calls to reach the word
    // in the middle.
    const std::string deep =
        "{\\rtf1 " + std::string(100000, '{') + "tief" + std::string(100000, '}') + "}";
    // Unlike the other two loaders, the tips do not end at a NUL: it is dropped along with the
    // 0x01, and "RTF" behind it still shows. The \bin count reaches far past the end of the data,
    // and the text before it must survive.
    const std::vector<Case> cases = {
        {"zero bytes", "", ""},
        {"binary junk is plain text", std::string("\x01Kein\x00RTF\x7f", 10), "KeinRTF\x7f"},
        {"truncated in a group", "{\\rtf1 Hallo {\\b Welt", "Hallo Welt"},
        {"100000 nested groups", deep, "tief"},
        {"a \\bin count of 2 GiB", "{\\rtf1 vorher{\\*\\x\\bin2147483647 abc", "vorher"},
        {"a picture declaring 60000 x 60000 pixels",
         "{\\rtf1 Bild:{\\pict\\pngblip\\picw60000\\pich60000 "
         "89504e470d0a1a0a0000000d49484452 0000ea600000ea600802000000}}",
         "Bild:"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        folder.write("tips.rtf", c.bytes);
        QTextDocument tips;
        loadTips("tips.rtf", tips);
        EXPECT_EQ(tips.toPlainText(), c.shown);
        (void)tips.size(); // laid out as the view would
    }
}

} // namespace
