// Tests OpenWithShell: the shell's "open", and the warning only when no application fits.
#include <gtest/gtest.h>

#include <string>

#include "desktop_sandbox.h"
#include "platform/desktop_seam.h"
#include "support/recording_seam.h"
#include "templates/open_with_shell.h"

namespace {

// Runs OpenWithShell against the sandbox desktop while a RecordingSeam takes the place of the
// screen, so that dialogs and beeps can be counted. The seam has to exist before the call, because
// its constructor installs it. A successful opening is seen through the recorder's record, which
// is cleared before the call and waited for afterwards.
TEST(OpenWithShell, NoApplicationShowsTheWarningOncePerAttempt) {
    const std::string path = sandbox::makeDocument("Ohne Programm.startnone").string();
    RecordingSeam screen;
    OpenWithShell(path);
    ASSERT_EQ(screen.dialogs.size(), 1u);
    const desktop::Dialog& shown = screen.dialogs.front();
    EXPECT_EQ(shown.kind, desktop::DialogKind::Warning);
    EXPECT_EQ(shown.caption, QStringLiteral("Warnung"));
    EXPECT_EQ(shown.text, QStringLiteral("Leider kann die Vorlage nicht geöffnet werden!\r\n\r\n"
                                         "Auf diesem PC ist keine passende Software installiert, "
                                         "welche diesen Dateityp öffnen kann!"));
    // Independent of how the source file's bytes are read: both umlauts are U+00F6.
    EXPECT_EQ(shown.text.count(QChar(0x00F6)), 2);
    // A second attempt on the same path adds a second dialog, so the warning is not held back once
    // shown.
    OpenWithShell(path);
    EXPECT_EQ(screen.dialogs.size(), 2u);
    EXPECT_TRUE(screen.beeps.empty());
}

TEST(OpenWithShell, OpensTheTemplateWithoutAWord) {
    const auto document = sandbox::makeDocument("Abo.startrec");
    RecordingSeam screen;
    sandbox::clearRecord();
    // Folder and name are joined with a backslash, yet the record must hold the host path that
    // makeDocument returned.
    OpenWithShell(sandbox::documents().string() + "\\Abo.startrec");
    const auto record = sandbox::waitForRecord();
    ASSERT_TRUE(record);
    EXPECT_EQ(record->document, document.string());
    EXPECT_TRUE(screen.dialogs.empty());
}

TEST(OpenWithShell, OtherFailuresAreSilent) {
    RecordingSeam screen;
    // None of the three paths names an existing file, which must be told apart from an existing
    // file without an application.
    OpenWithShell(sandbox::documents().string() + "\\Fehlt.startrec");
    OpenWithShell("D:\\Vorlagen\\Abo.startrec");
    OpenWithShell("");
    EXPECT_TRUE(screen.dialogs.empty());
    EXPECT_TRUE(screen.beeps.empty());
}

} // namespace
