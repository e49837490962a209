// Tests OpenWithShell: the shell's "open", and the warning only when no application fits.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "desktop_sandbox.h"
#include "platform/desktop_seam.h"
#include "templates/open_with_shell.h"

namespace {

class RecordingDesktop final : public desktop::Seam {
public:
    RecordingDesktop() { desktop::installSeam(this); }
    ~RecordingDesktop() override { desktop::installSeam(nullptr); }

    void showDialog(const desktop::Dialog& dialog) override { dialogs.push_back(dialog); }
    void beep(UINT type) override { beeps.push_back(type); }
    void setWaitCursor(bool) override {}

    std::vector<desktop::Dialog> dialogs;
    std::vector<UINT> beeps;
};

TEST(OpenWithShell, NoApplicationShowsTheWarningOncePerAttempt) {
    const std::string path = sandbox::makeDocument("Ohne Programm.startnone").string();
    RecordingDesktop desktop;
    OpenWithShell(path);
    ASSERT_EQ(desktop.dialogs.size(), 1u);
    const desktop::Dialog& shown = desktop.dialogs.front();
    EXPECT_EQ(shown.kind, desktop::DialogKind::Warning);
    EXPECT_EQ(shown.caption, QStringLiteral("Warnung"));
    EXPECT_EQ(shown.text, QStringLiteral("Leider kann die Vorlage nicht geöffnet werden!\r\n\r\n"
                                         "Auf diesem PC ist keine passende Software installiert, "
                                         "welche diesen Dateityp öffnen kann!"));
    OpenWithShell(path);
    EXPECT_EQ(desktop.dialogs.size(), 2u);
    EXPECT_TRUE(desktop.beeps.empty());
}

TEST(OpenWithShell, OpensTheTemplateWithoutAWord) {
    const auto document = sandbox::makeDocument("Abo.startrec");
    RecordingDesktop desktop;
    sandbox::clearRecord();
    OpenWithShell(sandbox::documents().string() + "\\Abo.startrec");
    const auto record = sandbox::waitForRecord();
    ASSERT_TRUE(record);
    EXPECT_EQ(record->document, document.string());
    EXPECT_TRUE(desktop.dialogs.empty());
}

TEST(OpenWithShell, OtherFailuresAreSilent) {
    RecordingDesktop desktop;
    OpenWithShell(sandbox::documents().string() + "\\Fehlt.startrec");
    OpenWithShell("D:\\Vorlagen\\Abo.startrec");
    OpenWithShell("");
    EXPECT_TRUE(desktop.dialogs.empty());
    EXPECT_TRUE(desktop.beeps.empty());
}

} // namespace
