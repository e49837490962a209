// Opening a template in the application the desktop associates with its type.
#pragma once

#include <string>

#include "platform/windows_types.h"

/// The window that owns what opening shows (the start window); nullptr until it is set.
void setOpenWithShellOwner(HWND owner);

/// Asks the shell to open the program path `path`. When no application is associated with the
/// file's type, shows the modal warning and returns once it is closed; every other outcome is
/// silent.
void OpenWithShell(const std::string& path);
