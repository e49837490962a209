// OpenWithShell: the shell's "open", and the one warning when no application fits the type.
#include "templates/open_with_shell.h"

#include <QString>
#include <cstdint>

#include "platform/desktop_seam.h"
#include "platform/shell_execute.h"

namespace {

// Passed to ShellExecuteA alone; the warning dialog is shown without it.
HWND shellOwner = nullptr;

QString noApplicationText() {
    return QStringLiteral("Leider kann die Vorlage nicht geöffnet werden!\r\n\r\n"
                          "Auf diesem PC ist keine passende Software installiert, welche diesen "
                          "Dateityp öffnen kann!");
}

} // namespace

void setOpenWithShellOwner(HWND owner) {
    shellOwner = owner;
}

void OpenWithShell(const std::string& path) {
    const HINSTANCE started =
        ShellExecuteA(shellOwner, "open", path.c_str(), nullptr, nullptr, SW_SHOW);
    // ShellExecuteA returns a status number dressed up as a handle, so it is compared as an
    // integer. Successes and all failures other than a missing association leave here, and the
    // caller cannot tell them apart.
    if (reinterpret_cast<std::intptr_t>(started) != SE_ERR_NOASSOC) return;
    desktop::seam().showDialog(
        {desktop::DialogKind::Warning, QStringLiteral("Warnung"), noApplicationText()});
}
