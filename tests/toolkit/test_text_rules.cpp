// The 8-bit text rules, the error box's full-stop rule and the handler guard.
#include <gtest/gtest.h>

#include <QApplication>

#include "support/recording_seam.h"
#include "toolkit/ansi_text.h"
#include "toolkit/application.h"
#include "toolkit/error_box.h"
#include "toolkit/toolkit_error.h"

namespace {

// Pins down the byte-wise text rules, the full stop of an error text, and the way of an exception
// from a handler to the error box. The text rules are plain calls with expected results. The
// guard's test needs its RecordingSeam in place before runGuarded, since the failure arrives there
// as a dialog.
TEST(AnsiCopy, FollowsTheSubstringRules) {
    struct {
        long long position, count;
        const char* expected;
    } cases[] = {{1, 3, "abc"}, {2, 2, "bc"}, {4, 10, "def"}, {6, 1, "f"},  {7, 1, ""},
                 {3, 0, ""},    {3, -2, ""},  {0, 2, "a"},    {-1, 4, "ab"}};
    for (const auto& c : cases)
        EXPECT_EQ(ansi::copy("abcdef", c.position, c.count), c.expected)
            << c.position << "," << c.count;
}

TEST(AnsiText, UpperCasesAsciiOnly) {
    // The brace is the byte right after "z", so it would reveal a range that reaches one too far.
    EXPECT_EQ(ansi::upperAscii("abz\xE4\xFF{"), "ABZ\xE4\xFF{");
    EXPECT_TRUE(ansi::containsIgnoringCase("x nofullexpand", "FULLEXPAND"));
    // These bytes are the small and capital a-umlaut of cp1252, yet they do not match, as only a
    // to z are folded.
    EXPECT_FALSE(ansi::containsIgnoringCase("\xE4", "\xC4"));
}

TEST(AnsiText, DisplaysCp1252) {
    // Byte 81 has no character in cp1252 and comes through as U+0081.
    EXPECT_EQ(ansi::toDisplay("\x80 \xE4\x81\x9F"), QString::fromUtf8("€ ä\u0081Ÿ"));
}

TEST(ErrorBox, AppendsAFullStopOnlyAfterHigherCharacters) {
    struct {
        const char* message;
        const char* shown;
    } cases[] = {{"Ungültiger Index", "Ungültiger Index."},
                 {"Fehler 42", "Fehler 42."},
                 {"Wirklich?", "Wirklich?."},
                 {"[x]", "[x]."},
                 {"Ende.", "Ende."},
                 {"Blank ", "Blank "},
                 {"Zitat\"", "Zitat\""},
                 {"it's'", "it's'"},
                 {"Achtung!", "Achtung!"},
                 {"(Klammer)", "(Klammer)"},
                 {"", ""},
                 {"Datei ä", "Datei ä."}};
    // The rows that stay unchanged end in codes up to that of the full stop (2E), such as a blank,
    // a quote or "!". "2" (32) and "?" (3F) lie above it, hence "Wirklich?.".
    for (const auto& c : cases)
        EXPECT_EQ(errorBoxText(QString::fromUtf8(c.message)), QString::fromUtf8(c.shown));
}

TEST(HandlerGuard, ShowsTheFailureOnceWithTheApplicationTitle) {
    RecordingSeam seam;
    application::setTitle(QStringLiteral("Mustervorlagen"));
    // Stays false because the throw leaves the handler at once, while runGuarded itself returns
    // normally.
    bool after = false;
    runGuarded([&] {
        throw ToolkitError(QStringLiteral("Ungültiger Index"));
        after = true;
    });
    EXPECT_FALSE(after);
    ASSERT_EQ(seam.dialogs.size(), 1u);
    EXPECT_EQ(seam.dialogs[0].kind, desktop::DialogKind::Error);
    EXPECT_EQ(seam.dialogs[0].caption, QStringLiteral("Mustervorlagen"));
    EXPECT_EQ(seam.dialogs[0].text, QStringLiteral("Ungültiger Index."));
}

TEST(ToolkitError, SystemReasonLosesTrailingStopsAndBreaks) {
    // The wording depends on the system, so only its ending is checked.
    const QString reason = systemReason(ENOENT);
    EXPECT_FALSE(reason.isEmpty());
    EXPECT_FALSE(reason.endsWith(u'.') || reason.endsWith(u' ') || reason.endsWith(u'\n'));
}

} // namespace
