// Tests the template reference: names from entry texts, template files and preview files.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/host_path.h"
#include "templates/template_reference.h"

namespace {

// Follows an entry's text to the name in its brackets, and that name to the template file and the
// preview file. The three functions are tested alone against tables first, then chained on whole
// entries. The template file also depends on the global TemplatePath, and the preview file on the
// program's folder. Guards set these for one scope and reset them at its end, so a test does not
// hand its values to the next.
struct NameCase {
    const char* label;
    std::string entry;
    // nullopt stands for a text with no bracket at all; an empty string means there was a bracket
    // but nothing usable as a name.
    std::optional<std::string> name;
};

// The rows fit one rule: the name lies between the first opening and the first closing bracket of
// the whole text, and without an opening one it starts at the first byte. In "x [a[b].xls]" these
// are positions 3 and 7, which gives "a[b". In "x ] y [Abo.xls" the closing bracket comes first,
// so the name is empty.
const NameCase kNameCases[] = {
    {"bracketed name", "Abonnements-Kosten (Euro/sfr/DM) [Abo.xls]", "Abo.xls"},
    {"heading without brackets", "Finanzen", std::nullopt},
    {"empty text", "", std::nullopt},
    {"only a closing bracket", "Abo.xls]", "Abo.xls"},
    {"only an opening bracket", "x [Abo.xls", ""},
    {"closing before opening", "x ] y [Abo.xls", ""},
    {"first of two names", "x [a.xls] [b.xls]", "a.xls"},
    {"second opening belongs to the name", "x [a[b].xls]", "a[b"},
    {"empty brackets", "x []", ""},
    {"backslash kept", "x [Sub\\Abo.xls]", "Sub\\Abo.xls"},
    {"blank before the closing bracket kept", "x [Abo.xls ]", "Abo.xls "},
    {"leading blank kept", "x [ Abo.xls]", " Abo.xls"},
    {"letter case kept", "x [ABO.Xls]", "ABO.Xls"},
    {"8-bit bytes kept",
     "x [\xDC"
     "bersicht.xls]",
     "\xDC"
     "bersicht.xls"},
};

TEST(TemplateReference, NameFromEntryText) {
    for (const auto& c : kNameCases)
        EXPECT_EQ(GetTemplateName(c.entry), c.name) << c.label;
}

class TemplatePathGuard {
public:
    explicit TemplatePathGuard(std::string value) : m_saved(TemplatePath) {
        TemplatePath = std::move(value);
    }
    // Runs on an early return too, such as the one a failed ASSERT makes.
    ~TemplatePathGuard() { TemplatePath = m_saved; }

private:
    std::string m_saved;
};

// A backslash is put between path and name unless the path is empty, and nothing is tidied: a path
// that already ends in one gets a second, and two blanks count as a path.
TEST(TemplateReference, TemplateFileJoinsTemplatePathExactlyAsRead) {
    const struct {
        const char* label;
        std::string templatePath;
        std::string name;
        std::string file;
    } cases[] = {
        {"empty path: current folder", "", "Abo.xls", "Abo.xls"},
        {"folder", "D:\\Vorlagen", "Abo.xls", "D:\\Vorlagen\\Abo.xls"},
        {"subfolder in the name", "D:\\Vorlagen", "Sub\\Abo.xls", "D:\\Vorlagen\\Sub\\Abo.xls"},
        {"trailing separator doubles", "D:\\Vorlagen\\", "Abo.xls", "D:\\Vorlagen\\\\Abo.xls"},
        {"blanks are not empty", "  ", "Abo.xls", "  \\Abo.xls"},
        {"empty name, empty path", "", "", ""},
        {"empty name ends in the separator", "D:\\Vorlagen", "", "D:\\Vorlagen\\"},
    };
    for (const auto& c : cases) {
        // Needs its name: an unnamed temporary would put the old path back before GetTemplateFile
        // runs.
        TemplatePathGuard guard(c.templatePath);
        EXPECT_EQ(GetTemplateFile(c.name), c.file) << c.label;
    }
}

// The program's folder, written out for the expected paths below.
struct ProgramFolderGuard {
    ProgramFolderGuard() { hostpath::setProgramFolder("/media/stick/"); }
    // Leaves an empty folder behind, not the earlier value as TemplatePathGuard does.
    ~ProgramFolderGuard() { hostpath::setProgramFolder({}); }
};

// Four characters go, whatever the extension's length: "Abo.xlsx" keeps "Abo." and becomes
// "Abo..png". A name of four characters or fewer keeps nothing, leaving just ".png".
TEST(TemplateReference, PreviewFileDropsLastFourCharacters) {
    ProgramFolderGuard program;
    const struct {
        const char* label;
        std::string name;
        std::string preview;
    } cases[] = {
        {"three-letter extension", "Abo.xls", "/media/stick/shots\\Abo.png"},
        {"four-letter extension", "Abo.xlsx", "/media/stick/shots\\Abo..png"},
        {"trailing blank counts", "Abo.xls ", "/media/stick/shots\\Abo..png"},
        {"subfolder", "Sub\\Abo.xls", "/media/stick/shots\\Sub\\Abo.png"},
        {"five characters", "a.xls", "/media/stick/shots\\a.png"},
        {"four characters", "Abcd", "/media/stick/shots\\.png"},
        {"one character", "A", "/media/stick/shots\\.png"},
        {"empty name", "", "/media/stick/shots\\.png"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GetPreviewFile(c.name), c.preview) << c.label;
}

// An entry's text through all three: its name, its template file and its preview file.
TEST(TemplateReference, EntryTextToTemplateAndPreview) {
    ProgramFolderGuard program;
    const struct {
        const char* label;
        std::string templatePath;
        std::string entry;
        std::string name;
        std::string file;
        std::string preview;
    } cases[] = {
        {"typical entry", "D:\\Vorlagen", "Ausgaben, monatliche (Euro/sfr/DM) [Ausgab03.xls]",
         "Ausgab03.xls", "D:\\Vorlagen\\Ausgab03.xls", "/media/stick/shots\\Ausgab03.png"},
        {"in a subfolder, beside the medium", "", "Brief [Post\\Brief.doc]", "Post\\Brief.doc",
         "Post\\Brief.doc", "/media/stick/shots\\Post\\Brief.png"},
    };
    for (const auto& c : cases) {
        TemplatePathGuard guard(c.templatePath);
        const auto name = GetTemplateName(c.entry);
        // Fatal because the lines below dereference the name; a nullopt compares unequal to any
        // string and so stops here.
        ASSERT_EQ(name, c.name) << c.label;
        EXPECT_EQ(GetTemplateFile(*name), c.file) << c.label;
        EXPECT_EQ(GetPreviewFile(*name), c.preview) << c.label;
    }
}

} // namespace
