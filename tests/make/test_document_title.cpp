// Documents' own titles: the XML readers and the cleaning, on bytes alone.
#include <gtest/gtest.h>

#include "check/make/document_title.h"

namespace {

// Checks the title readers and the cleaning of titles on literal strings, without files or tools.
// Each XML sample goes through both readers, so a title must be found by the reader of its own
// format and missed by the other. The cleaning turns a title into text for a catalogue line, where
// square brackets enclose a file name.
TEST(DocumentTitle, ReadsOnlyTheMetadataTitle) {
    // An empty optional means no title was found, which is also the answer to broken or empty XML.
    // "title elsewhere" puts dc:title beside office:meta instead of inside it; "other namespace"
    // keeps the prefix dc but binds it to another URI, so matching on the prefix would wrongly
    // find it.
    const struct {
        const char* name;
        const char* xml;
        std::optional<std::string> odf;
        std::optional<std::string> ooxml;
    } cases[] = {
        {"odf",
         R"(<office:document-meta xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0" xmlns:dc="http://purl.org/dc/elements/1.1/"><office:meta><dc:title>Mahnung &amp; Co</dc:title></office:meta></office:document-meta>)",
         "Mahnung & Co", std::nullopt},
        {"ooxml",
         R"(<cp:coreProperties xmlns:cp="http://schemas.openxmlformats.org/package/2006/metadata/core-properties" xmlns:dc="http://purl.org/dc/elements/1.1/"><dc:creator>X</dc:creator><dc:title>Kündigung</dc:title></cp:coreProperties>)",
         std::nullopt, "Kündigung"},
        {"title elsewhere",
         R"(<office:document-meta xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0" xmlns:dc="http://purl.org/dc/elements/1.1/"><dc:title>no</dc:title><office:meta/></office:document-meta>)",
         std::nullopt, std::nullopt},
        {"other namespace",
         R"(<office:document-meta xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0" xmlns:dc="urn:x"><office:meta><dc:title>no</dc:title></office:meta></office:document-meta>)",
         std::nullopt, std::nullopt},
        {"broken", "<office:meta><dc:title>unclosed", std::nullopt, std::nullopt},
        {"empty", "", std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(make::odfTitle(c.xml), c.odf) << c.name;
        EXPECT_EQ(make::ooxmlTitle(c.xml), c.ooxml) << c.name;
    }
}

// A run of whitespace and control characters becomes one blank, both ends are trimmed, and square
// brackets become round ones.
TEST(DocumentTitle, CleansForACatalogueLine) {
    EXPECT_EQ(make::cleanTitle("  Brief\r\n an\t\tdie [Bank]  "), "Brief an die (Bank)");
    // The literal is split because "\x01B" would be read as the single character 0x1B.
    EXPECT_EQ(make::cleanTitle("\nA\x01"
                               "B"),
              "A B");
    // Nothing but whitespace leaves an empty title, so a caller needs another name to fall back
    // on.
    EXPECT_EQ(make::cleanTitle(" \t\n"), "");
    // C1 controls, as a title pasted from an old terminal or a mis-decoded file brings them.
    EXPECT_EQ(make::cleanTitle("Brief\u0081an\u0090die\u009dBank\u0080"), "Brief an die Bank");
}

} // namespace
