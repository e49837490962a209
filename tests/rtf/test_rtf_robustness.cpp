// Tests the RTF reader on hostile and damaged input: it neither crashes, hangs nor hoards memory.
#include "tests/rtf/rtf_test_support.h"

#include <QTextTable>
#include <gtest/gtest.h>
#include <random>
#include <string>

using rtftest::load;

TEST(RtfRobustness, DeepNestingKeepsTheText) {
    const std::string deep =
        "{\\rtf1 " + std::string(200000, '{') + "\\b x" + std::string(200000, '}') + " y}";
    const auto loaded = load(deep);
    EXPECT_EQ(loaded.text(), QStringLiteral("x y"));
}

TEST(RtfRobustness, HugeBinaryCountsStopAtTheEnd) {
    for (const char* rtf : {"{\\rtf1 a\\bin999999999999 xyz}", "{\\rtf1 a\\bin-5 b}",
                            "{\\rtf1 a{\\pict\\pngblip\\bin2147483647 x}}"}) {
        const auto loaded = load(rtf);
        EXPECT_TRUE(loaded.text().startsWith(u'a')) << rtf;
    }
}

TEST(RtfRobustness, OutOfRangeNumbersAreHarmless) {
    const auto loaded = load("{\\rtf1\\fs99999999999999\\li-2147483648\\sl99999999\\uc99999999 "
                             "\\u99999999 a\\par\\f-1\\cf-7\\highlight99999 b\\picscalex0 c}");
    EXPECT_TRUE(loaded.text().endsWith(QStringLiteral("bc")));
    EXPECT_LE(rtftest::charFormatOf(*loaded.document, "b").fontPointSize(), 1638.0);
}

TEST(RtfRobustness, ManyCellsAreCapped) {
    std::string rtf = "{\\rtf1\\trowd";
    for (int i = 1; i <= 5000; ++i)
        rtf += "\\cellx" + std::to_string(i * 10);
    rtf += "\\intbl ";
    for (int i = 0; i < 5000; ++i)
        rtf += "z\\cell ";
    rtf += "\\row}";
    const auto loaded = load(rtf);
    const auto tables = rtftest::tables(*loaded.document);
    ASSERT_EQ(tables.size(), 1u);
    EXPECT_LE(tables[0]->columns(), 64);
    EXPECT_EQ(loaded.text().count(u'z'), 5000);
}

TEST(RtfRobustness, PicturesBeyondTheLimitsAreSkipped) {
    // A PNG header that claims 100000 × 100000 pixels, and a megabyte of hex that is no picture.
    const std::string claim = "89504e470d0a1a0a0000000d49484452000186a0000186a00806000000";
    const auto loaded = load("{\\rtf1 a{\\pict\\pngblip " + claim + "}b{\\pict\\jpegblip " +
                             std::string(1 << 20, 'f') + "}c}");
    EXPECT_EQ(loaded.text(), QStringLiteral("abc"));
    EXPECT_TRUE(rtftest::pictureNames(*loaded.document).isEmpty());
}

TEST(RtfRobustness, EveryTruncationOfARealFileReads) {
    const std::string word = rtftest::fixture("word.rtf");
    ASSERT_FALSE(word.empty());
    // A file cut short shows the start of what the whole file shows; only its last character
    // may differ, where the cut falls inside an escape.
    const QString whole = load(word).text();
    for (std::size_t size = 5; size < word.size(); size += 37) {
        const QString shown = load(std::string_view(word).substr(0, size)).text();
        EXPECT_TRUE(whole.startsWith(shown.chopped(std::min<qsizetype>(1, shown.size()))))
            << size << ": " << shown.toStdString();
    }
    const auto half = load(std::string_view(word).substr(0, word.size() / 2));
    EXPECT_TRUE(half.text().contains(QStringLiteral("Word")));
}

TEST(RtfRobustness, BinaryJunkKeepsTheTextReadBeforeIt) {
    std::mt19937 random(4711);
    std::uniform_int_distribution<int> byte(0, 255);
    // Junk weighted towards RTF's own markup reaches more of the parser.
    const std::string markup = "{}\\'*0123456789abcdefuclinpar;";
    for (int round = 0; round < 300; ++round) {
        std::string rtf = "{\\rtf1 Anfang\\par ";
        for (int i = 0; i < 2000; ++i) {
            const int b = byte(random);
            rtf += b < 128 ? markup[static_cast<std::size_t>(b) % markup.size()]
                           : static_cast<char>(b);
        }
        const auto loaded = load(rtf);
        // Damage shows what could be read: the paragraph in front of it, and never more
        // characters than there were bytes.
        const QString text = loaded.text();
        EXPECT_TRUE(text == QStringLiteral("Anfang") || text.startsWith(QStringLiteral("Anfang\n")))
            << round;
        EXPECT_LE(text.size(), static_cast<qsizetype>(rtf.size())) << round;
    }
}

TEST(RtfRobustness, TablesBeyondTheLimitBecomeLinesOfText) {
    std::string rtf = "{\\rtf1";
    for (int i = 0; i < 300; ++i)
        rtf += "\\trowd\\cellx1000\\cellx2000\\pard\\intbl a\\cell b\\cell\\row\\pard x\\par";
    const auto loaded = load(rtf + "}");
    EXPECT_EQ(rtftest::tables(*loaded.document).size(), 100u);
    EXPECT_TRUE(loaded.text().endsWith(QStringLiteral("x\na\tb\t\nx")))
        << loaded.text().right(40).toStdString();
}
