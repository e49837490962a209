// Tests the numbered names under which an earlier copy is kept, and the byte comparison.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <fstream>
#include <string>
#include <vector>

#include "platform/earlier_copy.h"

namespace {

// The span only points into `text`, so the string must outlive it. A temporary such as
// `big.substr(1)` lasts until the end of the full expression, long enough for the call.
std::span<const unsigned char> asBytes(const std::string& text) {
    return {reinterpret_cast<const unsigned char*>(text.data()), text.size()};
}

TEST(EarlierCopy, NumberGoesBeforeTheExtension) {
    struct Case {
        const char* name;
        int number;
        const char* expected;
    };
    // The last dot decides: "Brief.2025.odt" with 1 gives "Brief.2025 (1).odt". A dot at the very
    // start begins no extension, while a dot at the end counts as one.
    const std::vector<Case> cases = {
        {"Abo.xls", 1, "Abo (1).xls"},           {"Abo.xls", 12, "Abo (12).xls"},
        {"Liesmich", 2, "Liesmich (2)"},         {"Brief.2025.odt", 1, "Brief.2025 (1).odt"},
        {".versteckt", 1, ".versteckt (1)"},     {"Ende.", 1, "Ende (1)."},
        {"Mit Leer.xls", 1, "Mit Leer (1).xls"}, {"", 1, " (1)"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(earliercopy::numberedName(c.name, c.number), c.expected) << c.name;
}

TEST(EarlierCopy, HoldsBytesOnlyForTheSameBytes) {
    QTemporaryDir dir;
    const std::string path = dir.filePath("copy").toStdString();
    const std::string big(600 * 1024, 'x'); // more than one piece of the comparison
    std::ofstream(path, std::ios::binary) << big;
    EXPECT_TRUE(earliercopy::holdsBytes(path, asBytes(big)));
    std::string changedLate = big;
    // Only the last byte differs, so a comparison that stopped after its first piece would wrongly
    // say yes.
    changedLate.back() = 'y';
    EXPECT_FALSE(earliercopy::holdsBytes(path, asBytes(changedLate)));
    EXPECT_FALSE(earliercopy::holdsBytes(path, asBytes(big.substr(1))));
    // A missing file and a folder hold no bytes at all, not even zero of them.
    EXPECT_FALSE(earliercopy::holdsBytes(dir.filePath("missing").toStdString(), asBytes("")));
    EXPECT_FALSE(earliercopy::holdsBytes(dir.path().toStdString(), asBytes("")));
}

} // namespace
