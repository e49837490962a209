// The system's warning sounds.
#pragma once

#include "platform/windows_types.h"

/// Sounds the system sound of `type` (MB_ICONEXCLAMATION: the warning sound). Returns non-zero.
BOOL MessageBeep(UINT type);
